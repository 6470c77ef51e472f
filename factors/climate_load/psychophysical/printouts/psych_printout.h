#pragma once
// TEdPsychR1Form: the printed card of psychological load - the points, then the 20 criteria with
// the stored answers.

#include "framework/card_printout.h"

namespace kelm::climate_load {

class TEdPsychR1Form : public framework::TRepForm {
public:
    TEdPsychR1Form();
};

} // namespace kelm::climate_load
