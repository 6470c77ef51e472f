#pragma once
// The measurement of the explosion and fire hazard (4000) in a session: the final index, the
// thresholds applied and the total time of the activities in hours, stored in PCzWybuch (the
// explosion activities card edits the same row).

#include "factors/electrical/common/probability_measurement.h"

namespace kelm::electrical {

class TPomCzynnikaWybuch : public TPomKoncowy {
public:
    using TPomKoncowy::TPomKoncowy;
    static const framework::ColumnMap<TPomCzynnikaWybuch>& Mapa();

    float SumCzasPrac = 0.0f; // total time of the activities, hours

    float* CzasPracNaPanelu() override { return &SumCzasPrac; }
};

} // namespace kelm::electrical
