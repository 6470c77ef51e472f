#pragma once
// TCzynnikPsych: the psychological-load kind (type 1, factor 20001), one onerous factor behind the
// check box cbPsychPsychospol. Its measurements keep their points in PPsych (the card's table).

#include "factors/climate_load/common/family_kind.h"
#include "factors/climate_load/psychophysical/measurements.h"

namespace kelm::climate_load {

class TCzynnikPsych : public TRodzajKlimObc<TPomCzynnikaPsych> {
public:
    // Bound to the panel gbObcPsych of the dust entry form TkyForm, titled with the factor's name;
    // a measurement of another factor than 20001 is an internal error of the program. A points
    // text that is not a whole number raises the conversion error; the points stay.
    TCzynnikPsych();
};

} // namespace kelm::climate_load
