#pragma once
// TEdPromWidzR1Form: the printed visible radiation card (50008): the base prints what every card
// shares; this fills the results band (the photochemical hazard with its exposure time, the
// thermal hazard with its single exposure time - left out when the card has none) and one line
// per measured row with the quantity of its hazard.

#include "framework/card_printout.h"

namespace kelm::radiation {

class TEdPromWidzR1Form : public framework::TRepForm {
public:
    TEdPromWidzR1Form();
    // KrotnF and KrotnT of the card row.
    void TblCalcFields();

    report::Label *lParamF = nullptr, *lJedn = nullptr, *lTermSkut = nullptr, *lTermSkutJedn = nullptr,
                  *lParJedn = nullptr;
};

} // namespace kelm::radiation
