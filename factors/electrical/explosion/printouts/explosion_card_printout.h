#pragma once
// TEdWybuchR1Form: the printed card of the explosion and fire hazard: the final index and the
// total hours, then the activities with their indices, hours and share of the total time.

#include "framework/card_printout.h"

namespace kelm::electrical {

class TEdWybuchR1Form : public framework::TRepForm {
public:
    TEdWybuchR1Form();

    report::Label* qrlUdzial = nullptr;

protected:
    void PrzedDrukiem() override;

private:
    int m_sumaGodzin = 0;
};

} // namespace kelm::electrical
