#pragma once
// TPomCzynnikaBiol: the measurement of a biological agent (3000-3998) in a session - the hazard
// group applied, whether it was lowered and the forbidden work of juveniles and pregnant women,
// stored in PCzBiol - and the agent's lowering mark, which always comes from DParBiol at the
// session date. Its texts come from rules/biological.h; it has no multiples.

#include "factors/climate_load/rules/biological.h"
#include "framework/column_map.h"
#include "framework/measurement.h"

namespace kelm::climate_load {

class TPomCzynnikaBiol : public framework::TGenPomCzynnika {
public:
    // Every value 0 (CreateZDanymi of a copy); TCzynnikBiol gives a new measurement its group.
    TPomCzynnikaBiol(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    // GrZagr, OgrZagr and PrWzbrKcMl of PCzBiol.
    static const framework::ColumnMap<TPomCzynnikaBiol>& Mapa();

    int GrZagr = 0;      // the group applied (after any lowering)
    int UszczGrZagr = 0; // 1: the agent's group may be lowered (from DParBiol, never stored)
    int OgrZagr = 0;     // 1: lowered
    int PrWzbrKcMl = 0;  // 0 not asked, 1 no, 2 yes
    PomiarBiol Dane() const;

    QString DajNazweParamIJedn() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
};

} // namespace kelm::climate_load
