/*
 * Enters the special factors in the registry: the kind, the card editor, the printout, the card
 * tables and the criteria picker, with the card entries sharing one range of factor numbers.
 */
#include "factors/electrical/special/register.h"

#include "factors/electrical/common/criteria_picker.h"
#include "factors/electrical/common/criteria_printout.h"
#include "factors/electrical/special/cards/pol_card_editor.h"
#include "factors/electrical/special/kinds.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

void registerSpecial(framework::FamilyRegistry& R) {
    ZarejestrujRodzajPrawd<TCzynnikOper>(R, OpisOper());
    // The criteria card of 5100 to 5500, every version.
    using framework::CardVersions;
    // Repeats the range given in OpisOper, so both must change together; the editor, printout and
    // tables all use this copy.
    const framework::FactorIds ids{{5100, 5500}};
    R.addCardEditor({ids, CardVersions::any(), u"TEdPolForm"_s, TEdPolForm::KontekstPomocy, true, false,
                     [](QWidget* parent) { return std::make_unique<TEdPolForm>(parent); }});
    R.addCardPrintout(
        {ids, CardVersions::any(), u"TEdPolR1Form"_s, true, [] { return std::make_unique<TEdPolR1Form>(); }});
    R.addCardTables({ids, u"PCZOPER"_s, u"POPERP"_s});
    registerPickPolicja(R);
}

} // namespace kelm::electrical
