#pragma once
// The criteria card of the own factors assessed by criteria (5900-7900): TEdKrytForm, the shared
// criteria card on PCZYNNWL_2 with the scored criteria PCZYNNWL_2P, picking from the factor's
// criteria KWCzynnWl (TPickKrytPPForm), and its printout TEdKrytRForm.

#include "factors/electrical/common/criteria_card.h"
#include "factors/electrical/common/criteria_picker.h"
#include "factors/electrical/common/criteria_printout.h"

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::own {

class TPickKrytPPForm : public electrical::TPickKryteriaForm {
public:
    explicit TPickKrytPPForm(QWidget* parent = nullptr);
    // The program's picker (made on first use).
    static TPickKrytPPForm& Forma();
};

class TEdKrytForm : public electrical::TEdKryteriaForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33060201;
    explicit TEdKrytForm(QWidget* parent = nullptr);
    electrical::TPickKryteriaForm& Wybieracz() override;
};

class TEdKrytRForm : public electrical::TEdKryteriaR1Form {
public:
    TEdKrytRForm() : TEdKryteriaR1Form(QStringLiteral("PCZYNNWL_2"), QStringLiteral("PCZYNNWL_2P"), false) {}
};

// The card's editor, printout and tables for the own factors, and the picker.
void registerCriteriaCard(framework::FamilyRegistry& R);

} // namespace kelm::own
