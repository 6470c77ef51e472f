#pragma once
// TCzynnikPradNis (type 7): the low-voltage electric current, factor 5001 behind the check box
// cbPradNis of the physical-factor list, measured in PCzPradNis, rated 15/25/35 against
// DPrwPradNis on the panel of TfrmCzPradNis (gbPomCzPradNis) with the next-test date the session
// window shows.

#include "factors/electrical/common/probability_kind.h"
#include "factors/electrical/lowvoltage/measurements.h"

namespace kelm::electrical {

const OpisRodzajuPrawd& OpisPradNis();

class TCzynnikPradNis : public TRodzajPrawd<TPomCzynnPradNis> {
public:
    TCzynnikPradNis() : TRodzajPrawd(OpisPradNis()) {}
};

} // namespace kelm::electrical
