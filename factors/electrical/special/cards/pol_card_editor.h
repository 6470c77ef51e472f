#pragma once
// TEdPolForm: the criteria card of the special factors (5100-5500, card PCzOper, criteria
// POperP), picking from the KWOper criteria of the factor's criterion types (TPickPolicjaPPForm).

#include "factors/electrical/common/criteria_card.h"

namespace kelm::electrical {

class TEdPolForm : public TEdKryteriaForm {
public:
    static constexpr int KontekstPomocy = 33000000;
    explicit TEdPolForm(QWidget* parent = nullptr);
    TPickKryteriaForm& Wybieracz() override;
};

} // namespace kelm::electrical
