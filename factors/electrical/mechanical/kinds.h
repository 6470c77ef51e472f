#pragma once
// TCzynnikMech (type 3): the mechanical factors 2000-2999, ticked in the check list chlbMech of
// the physical-factor list, measured in PCzMech, rated by severity against the thresholds of
// DPrwMech on the panel of TfrmCzMech (gbPomCzMech). The probability-index kind all five hazards
// share is common/probability_kind.h; this is its row.

#include "factors/electrical/common/probability_kind.h"
#include "factors/electrical/mechanical/measurements.h"

namespace kelm::electrical {

const OpisRodzajuPrawd& OpisMech();

class TCzynnikMech : public TRodzajPrawd<TPomCzynnikaMech> {
public:
    TCzynnikMech() : TRodzajPrawd(OpisMech()) {}
};

} // namespace kelm::electrical
