#pragma once
// TPomCzynPromLaser: the laser radiation measurement (factor 50006) of one session. Its values
// are the columns of PPrmLas (radiation::PomiarLasera); the card version is that of the session
// date for a new measurement and changes only through the kind's re-check. The numbers and texts
// are those of rules/laser_measurement.h and rules/laser_texts.h.

#include "factors/radiation/rules/laser_measurement.h"
#include "framework/column_map.h"
#include "framework/measurement.h"

namespace kelm::radiation {

// The copy group of the values a measurement copy takes over (all but the laser class, the
// exposed organ and the pulse-multiple marker).
constexpr unsigned kKopiaLasera = 1;

class TPomCzynPromLaser : public framework::TGenPomCzynnika, public PomiarLasera {
public:
    static constexpr int IdCzynnika = 50006;

    // Create: the defaults of PomiarLasera, the version of the session date.
    TPomCzynPromLaser(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    // PPrmLas: every column but IMPKROTN, which only a session's read takes.
    static const framework::ColumnMap<TPomCzynPromLaser>& Mapa();

    // The laser's exposure time, not the general part's.
    using PomiarLasera::CzasEksp;

    QString DajNazweParamIJedn() const override;
    QString DajJednCzasuEksp() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
    // The measurement's multiple (a zero limit counts -1); the worker groups are not used.
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override;
    int DajWersjeKarty() const override;
    // The multiple in all eight multiple fields.
    void ObliczKrotn() override;
};

} // namespace kelm::radiation
