/*
 * Enters factor kind 5002 in the registry in one call: the kind itself, its storage services and
 * input windows, then the card editor and the card printout, both under the same identifier and
 * for any card version.
 */
#include "factors/electrical/highvoltage/register.h"

#include "factors/electrical/highvoltage/cards/card_editor.h"
#include "factors/electrical/highvoltage/input_window.h"
#include "factors/electrical/highvoltage/kinds.h"
#include "factors/electrical/highvoltage/printouts/card_printout.h"
#include "factors/electrical/highvoltage/sources.h"
#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

void registerHighVoltage(framework::FamilyRegistry& R) {
    ZarejestrujRodzajPrawd<TCzynnikPradWys>(R, OpisPradWys());
    registerHighVoltageSources(R);
    registerHighVoltageWindows(R);
    // The measurement card, whatever the card version.
    using framework::CardVersions;
    // The factory builds a new form on each call and hands over its ownership, so no form exists
    // at registration.
    R.addCardEditor({kIdPradWys, CardVersions::any(), u"TEdPradWysForm"_s, TEdPradWysForm::KontekstPomocy,
                     true, false, [](QWidget* parent) { return std::make_unique<TEdPradWysForm>(parent); }});
    R.addCardPrintout({kIdPradWys, CardVersions::any(), u"TEdPradWysR1Form"_s, true,
                       [] { return std::make_unique<TEdPradWysR1Form>(); }});
}

} // namespace kelm::electrical
