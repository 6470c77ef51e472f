#pragma once
// The measurement of a mechanical factor (2000-2999) in a session: the severity and the index of
// the consequences with the thresholds applied, the working time and the criteria card's W, Z
// and N, stored in PCzMech (the mechanical card edits the same row).

#include "factors/electrical/common/probability_measurement.h"

namespace kelm::electrical {

class TPomCzynnikaMech : public TPomCiezkosci {
public:
    using TPomCiezkosci::TPomCiezkosci;
    static const framework::ColumnMap<TPomCzynnikaMech>& Mapa();
};

} // namespace kelm::electrical
