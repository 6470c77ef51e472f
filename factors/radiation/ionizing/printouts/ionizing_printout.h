#pragma once
// TEdPromJonR1Form: the printed ionizing radiation card (50010). The base prints what every card
// shares; this printout fills the result band with the device's or the substance's risk points
// and their admissible points, a second line for the substance when the card has both, the note
// of an exceeded dose, and one block per source (a device or a substance with its choices).

#include "framework/card_printout.h"

namespace kelm::ionizing {

class TEdPromJonR1Form : public framework::TRepForm {
public:
    TEdPromJonR1Form();

    // The result line of the card row; whether the second line (the substance) prints.
    void PrimaryMeas1BeforePrint();

    report::Band *qrbWynik2 = nullptr, *qrbUwaga = nullptr, *ChildBand1 = nullptr;
    report::Label *lParam = nullptr, *lParamWart = nullptr, *lWartDop = nullptr;

private:
    bool m_drugaLinia = false;
};

} // namespace kelm::ionizing
