#include "factors/radiation/ionizing/register.h"

#include "core/program_state.h"
#include "factors/radiation/ionizing/dose_registry/registry_window.h"
#include "framework/family_registry.h"
#include "framework/workstation.h"

using namespace Qt::StringLiterals;

namespace kelm::ionizing {

void registerIonizing(framework::FamilyRegistry& r) {
    r.registerPanelForm(u"TfrmOsPromJon"_s, [] { return std::make_unique<TfrmOsPromJon>(); });
    // "Rejestr dawek": the employees of the workstation selected in the main window.
    r.registerWindowCommand(u"TfrmStanowiska.bbOsPromJon"_s, [](QWidget*) {
        if (const framework::TStanowisko* S = core::programState().BiezStanowisko)
            TfrmOsPromJon::Forma().WykonajForm(S->Id);
    });
}

} // namespace kelm::ionizing
