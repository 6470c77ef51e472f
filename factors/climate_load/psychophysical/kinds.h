#pragma once
// TCzynnikPsych: the psychological-load kind (type 1, factor 20001), one onerous factor behind the
// check box cbPsychPsychospol. Its measurements keep their points in PPsych (the card's table).

#include "factors/climate_load/common/family_kind.h"
#include "factors/climate_load/psychophysical/measurements.h"

namespace kelm::climate_load {

class TCzynnikPsych : public TRodzajKlimObc<TPomCzynnikaPsych> {
public:
    TCzynnikPsych();

    // A measurement of another factor than 20001 is an internal error of the program.
    QList<QGroupBox*> DajTabyDlaCzynnika(framework::TGenPomCzynnika& P,
                                         framework::TUstawOcenyGrup Ocena) override;
    void ZczytajTabyDlaCzynnika(framework::TGenPomCzynnika& P) override;
    void OdswiezForm(framework::TGenPomCzynnika& P) override;
};

} // namespace kelm::climate_load
