/*
 * Enters the explosion and fire hazard in the family registry: its kind, card editor, card
 * printout, tables and the two activity windows. The registry keeps factories for the editor and
 * the printout, so neither is created here.
 */
#include "factors/electrical/explosion/register.h"

#include "factors/electrical/explosion/cards/explosion_card_editor.h"
#include "factors/electrical/explosion/dictionary/activities_window.h"
#include "factors/electrical/explosion/kinds.h"
#include "factors/electrical/explosion/printouts/explosion_card_printout.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

void registerExplosion(framework::FamilyRegistry& R) {
    ZarejestrujRodzajPrawd<TCzynnikWybuch>(R, OpisWybuch());
    // The card of 4000, every version, with its activities.
    using framework::CardVersions;
    // The same list serves the editor, the printout and the tables, which keeps all three on one
    // factor.
    const framework::FactorIds ids{4000};
    R.addCardEditor({ids, CardVersions::any(), u"TEdWybuchForm"_s, TEdWybuchForm::KontekstPomocy, true, false,
                     [](QWidget* parent) { return std::make_unique<TEdWybuchForm>(parent); }});
    R.addCardPrintout({ids, CardVersions::any(), u"TEdWybuchR1Form"_s, true,
                       [] { return std::make_unique<TEdWybuchR1Form>(); }});
    R.addCardTables({ids, u"PCZWYBUCH"_s, u"PWYBUCHP"_s});
    registerPickCzynnosc(R);
    registerActivities(R);
}

} // namespace kelm::electrical
