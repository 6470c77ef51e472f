#pragma once
// The measurement of the high-voltage electric current (5002) in a session: the final index of the
// harmful consequences of the electrical hazards, the thresholds applied and the date of the next
// test, stored in PCzPradWys (the high-voltage card edits the same row).

#include "factors/electrical/common/probability_measurement.h"

namespace kelm::electrical {

class TPomCzynnPradWys : public TPomCzynnPradu {
public:
    using TPomCzynnPradu::TPomCzynnPradu;
    static const framework::ColumnMap<TPomCzynnPradWys>& Mapa();
};

} // namespace kelm::electrical
