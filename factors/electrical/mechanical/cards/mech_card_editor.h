#pragma once
// TEdMechForm: the criteria card of the mechanical factors (2000-2200, card PCzMech, criteria
// PMECHP), picking from the factor's criteria in KWMECH (TPickMechPPForm).

#include "factors/electrical/common/criteria_card.h"

namespace kelm::electrical {

class TEdMechForm : public TEdKryteriaForm {
public:
    static constexpr int KontekstPomocy = 33031301;
    explicit TEdMechForm(QWidget* parent = nullptr);
    TPickKryteriaForm& Wybieracz() override;
};

} // namespace kelm::electrical
