#pragma once
// The measurement of the low-voltage electric current (5001) in a session: the yearly probability
// of a fatal accident (the final index), the thresholds applied and the date of the next test,
// stored in PCzPradNis (the low-voltage card edits the same row).

#include "factors/electrical/common/probability_measurement.h"

namespace kelm::electrical {

class TPomCzynnPradNis : public TPomCzynnPradu {
public:
    using TPomCzynnPradu::TPomCzynnPradu;
    static const framework::ColumnMap<TPomCzynnPradNis>& Mapa();

    QString DajNazweParamIJedn() const override;
};

} // namespace kelm::electrical
