/*
 * Registers the biological kind under type 4, with its entry form and its chooser, as factory
 * lambdas that the registry calls when it needs an object. Both commands end in the same
 * WykonajForm call, and only its argument, a workstation or nullptr, sets them apart.
 */
#include "factors/climate_load/biological/register.h"

#include "factors/climate_load/biological/agent_chooser.h"
#include "factors/climate_load/biological/kinds.h"
#include "factors/climate_load/biological/panels/biol_panel.h"
#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

void registerBiological(framework::FamilyRegistry& r) {
    r.registerKind(4, u"TCzynnikBiol"_s, [] { return std::make_unique<TCzynnikBiol>(); });
    r.registerPanelForm(u"TfrmBiol"_s, [] { return std::make_unique<TfrmBiol>(); });
    r.registerPanelForm(u"TfrmWybZwBiol"_s, [] { return std::make_unique<TfrmWybZwBiol>(); });
    // The command goes through TfrmWybZwBiol::Forma(), not through the factory registered under
    // the same name above.
    r.registerSelectionCommand(u"TfrmWybZwBiol"_s, [](QWidget*, framework::TStanowisko* Stanowisko) {
        TfrmWybZwBiol::Forma().WykonajForm(Stanowisko);
    });
    // "Czynniki biologiczne" of the predefined-factor dialog: the predefined list.
    r.registerWindowCommand(u"TfrmPredefin.bBiologiczne"_s,
                            [](QWidget*) { TfrmWybZwBiol::Forma().WykonajForm(nullptr); });
}

} // namespace kelm::climate_load
