/*
 * Hooks factor kIdPradNis into the family registry: its kind, then the source tables with their
 * deletion and copy handlers, then the input window, the card editor and the card printout. The
 * forms are given as factories, so each is built when a factory is called, not here.
 */
#include "factors/electrical/lowvoltage/register.h"

#include "factors/electrical/lowvoltage/cards/card_editor.h"
#include "factors/electrical/lowvoltage/input_window.h"
#include "factors/electrical/lowvoltage/kinds.h"
#include "factors/electrical/lowvoltage/printouts/card_printout.h"
#include "factors/electrical/lowvoltage/sources.h"
#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

void registerLowVoltage(framework::FamilyRegistry& R) {
    ZarejestrujRodzajPrawd<TCzynnikPradNis>(R, OpisPradNis());
    registerLowVoltageSources(R);
    registerInputWindow(R);
    // The measurement card, whatever the card version.
    using framework::CardVersions;
    R.addCardEditor({kIdPradNis, CardVersions::any(), u"TEdPradNisForm"_s, TEdPradNisForm::KontekstPomocy,
                     true, false, [](QWidget* parent) { return std::make_unique<TEdPradNisForm>(parent); }});
    // Unlike the editor's factory, the printout's takes no parent.
    R.addCardPrintout({kIdPradNis, CardVersions::any(), u"TEdPradNisR1Form"_s, true,
                       [] { return std::make_unique<TEdPradNisR1Form>(); }});
}

} // namespace kelm::electrical
