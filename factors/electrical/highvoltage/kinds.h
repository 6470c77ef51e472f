#pragma once
// TCzynnikPradWys (type 8): the high-voltage electric current, factor 5002 behind the check box
// cbPradWys of the physical-factor list, measured in PCzPradWys, rated 15/25/35 against
// DPrwPradWys on the panel of TfrmCzPradWys (gbPomCzPradWys) with the next-test date the session
// window shows. The twin of the low-voltage kind.

#include "factors/electrical/common/probability_kind.h"
#include "factors/electrical/highvoltage/measurements.h"

namespace kelm::electrical {

const OpisRodzajuPrawd& OpisPradWys();

class TCzynnikPradWys : public TRodzajPrawd<TPomCzynnPradWys> {
public:
    TCzynnikPradWys() : TRodzajPrawd(OpisPradWys()) {}
};

} // namespace kelm::electrical
