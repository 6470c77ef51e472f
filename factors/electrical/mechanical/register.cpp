/*
 * Adds the mechanical factors to the registry passed in: first the probability kind, then the card
 * editor, printout and tables, which share one id range, and last the picker and the criteria
 * window.
 */
#include "factors/electrical/mechanical/register.h"

#include "factors/electrical/common/criteria_picker.h"
#include "factors/electrical/common/criteria_printout.h"
#include "factors/electrical/mechanical/cards/mech_card_editor.h"
#include "factors/electrical/mechanical/dictionary/criteria_window.h"
#include "factors/electrical/mechanical/kinds.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

void registerMechanical(framework::FamilyRegistry& R) {
    ZarejestrujRodzajPrawd<TCzynnikMech>(R, OpisMech());
    // The criteria card of 2000 to 2200, every version.
    using framework::CardVersions;
    // Narrower than the 2000 to 2999 of the kind itself: ids from 2201 up get no card editor,
    // printout or tables here.
    const framework::FactorIds ids{{2000, 2200}};
    R.addCardEditor({ids, CardVersions::any(), u"TEdMechForm"_s, TEdMechForm::KontekstPomocy, true, false,
                     [](QWidget* parent) { return std::make_unique<TEdMechForm>(parent); }});
    R.addCardPrintout({ids, CardVersions::any(), u"TEdMechR1Form"_s, true,
                       [] { return std::make_unique<TEdMechR1Form>(); }});
    R.addCardTables({ids, u"PCZMECH"_s, u"PMECHP"_s});
    registerPickMech(R);
    registerMechCriteriaWindow(R);
}

} // namespace kelm::electrical
