#pragma once
// TEdHCAsR1Form: the printed measurement card of the fire and explosion hazard of chemical agents
// (98). The base prints what every card shares; this card adds the three levels (OHR, EL, LC) with
// the agents' hazard numbers, and the control questions with their answers and classifications,
// each question in a frame that grows by one line for every further 130 characters.

#include "framework/card_printout.h"

namespace kelm::chemical {

class TEdHCAsR1Form : public framework::TRepForm {
public:
    TEdHCAsR1Form();

    // The frame of a question row: the number cell, the two column lines and the right edge, and
    // the row's bottom line.
    report::Shape *qrsLp = nullptr, *qrsKol1 = nullptr, *qrsKol2 = nullptr, *qrsPrawa = nullptr,
                  *qrsDol = nullptr;

private:
    void wyniki();
    void pytania();
};

} // namespace kelm::chemical
