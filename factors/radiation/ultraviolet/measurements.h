#pragma once
// TPomCzynPromNadfiol: the ultraviolet radiation measurement (factor 50005) of one session. Its
// values are the columns of PPrmNadF (radiation::PomiarNadfioletu); the card version is that of
// the session date for a new measurement and follows the measurement date when the panel is read.
// It knows whether the outside estimator stored an estimate for it (JestSzacowanie).

#include "factors/radiation/estimator/estimated_measurement.h"
#include "factors/radiation/rules/uv_ir_measurement.h"
#include "framework/column_map.h"

namespace kelm::radiation {

// The copy group of the values the estimator may rewrite (all but the version).
constexpr unsigned kPoSzacowaniuUV = 1;

class TPomCzynPromNadfiol : public TPomSzacowany<TPomCzynPromNadfiol, RodzajSzacowania::Nadfiolet, kPoSzacowaniuUV>,
                            public PomiarNadfioletu {
public:
    static constexpr int IdCzynnika = 50005;

    // Create: repeated exposure (limit 18), the fixed limits, 1 s, the version of the session date.
    TPomCzynPromNadfiol(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynPromNadfiol>& Mapa();

    // The ultraviolet exposure time, not the general part's.
    using PomiarNadfioletu::CzasEksp;

    // After the estimator ran: its exposure time taken as a whole number of seconds.
    void PoSzacowaniu(bool Wiersz);

    QString DajNazweParamIJedn() const override;
    QString DajJednCzasuEksp() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
    // Version 1 the larger multiple; version 2 also against the quarter limits with the pregnant
    // women's flag.
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override;
    int DajWersjeKarty() const override;
    void ObliczKrotn() override;
};

} // namespace kelm::radiation
