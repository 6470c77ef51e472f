#pragma once
// TPomCzynPromPodczerw: the infrared radiation measurement (factor 50004) of one session. Its
// values are the columns of PPrmPodc (radiation::PomiarPodczerwieni); the card version is that of
// the session date for a new measurement and changes only through the kind's re-check. It knows
// whether the outside estimator stored an estimate for it (JestSzacowanie).

#include "factors/radiation/estimator/estimated_measurement.h"
#include "factors/radiation/rules/uv_ir_measurement.h"
#include "framework/column_map.h"

namespace kelm::radiation {

// The copy group of the values the estimator may rewrite (all but the version and the stimulus).
constexpr unsigned kPoSzacowaniuIR = 1;

class TPomCzynPromPodczerw : public TPomSzacowany<TPomCzynPromPodczerw, RodzajSzacowania::Podczerwien, kPoSzacowaniuIR>,
                             public PomiarPodczerwieni {
public:
    static constexpr int IdCzynnika = 50004;

    // Create: eye and skin times 1 s with their limits, the version of the session date.
    TPomCzynPromPodczerw(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynPromPodczerw>& Mapa();

    // The infrared exposure time, not the general part's.
    using PomiarPodczerwieni::CzasEksp;

    // After the estimator ran: the stimulus 0 when its row was taken over; a version-1
    // measurement then takes the time of its deciding exposure.
    void PoSzacowaniu(bool Wiersz);

    // A confirmed change of the card version that drops the card's data: the session save
    // deletes the card's rows (the measurement's status is 1 from then on).
    bool UsunKarteWZapisie = false;

    QString DajNazweParamIJedn() const override;
    QString DajJednCzasuEksp() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
    // The largest multiple of the version's quantities; the worker groups are not used.
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override;
    int DajWersjeKarty() const override;
    void ObliczKrotn() override;
};

} // namespace kelm::radiation
