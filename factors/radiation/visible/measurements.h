#pragma once
// TPomCzynPromWidz: the visible radiation measurement (factor 50008) of one session. Its values
// are the columns of PPrmWidz (radiation::PomiarWidzialny); the method variant is that of the
// session date for a new measurement and changes only through the kind's re-check. It knows
// whether the outside estimator stored an estimate for it (JestSzacowanie).

#include "factors/radiation/estimator/estimated_measurement.h"
#include "factors/radiation/rules/visible_radiation.h"
#include "framework/column_map.h"

namespace kelm::radiation {

// The copy group of the eight measured values (the variant is not in it).
constexpr unsigned kWartosciWidz = 1;
// The copy group of the variant.
constexpr unsigned kWersjaWidz = 2;

class TPomCzynPromWidz : public TPomSzacowany<TPomCzynPromWidz, RodzajSzacowania::Widzialne, kWartosciWidz>,
                         public PomiarWidzialny {
public:
    static constexpr int IdCzynnika = 50008;

    // Create: the values 0, the variant of the session date, no estimate.
    TPomCzynPromWidz(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynPromWidz>& Mapa();


    // A confirmed change of the variant of a measurement with card data: the session save
    // deletes the card's rows (and the measurement's status is 1 from then on).
    bool UsunKarteWZapisie = false;

    QString DajNazweParamIJedn() const override;
    QString DajCzasEksp() const override;
    QString DajJednCzasuEksp() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
    // The largest multiple (-1 when a limit it needs is 0); the worker groups are not used.
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override;
    int DajWersjeKarty() const override;
    void ObliczKrotn() override;
};

} // namespace kelm::radiation
