#include "factors/radiation/ionizing/register.h"

#include "core/program_state.h"
#include "factors/radiation/ionizing/cards/ionizing_card_editor.h"
#include "factors/radiation/ionizing/dose_registry/registry_window.h"
#include "factors/radiation/ionizing/kinds.h"
#include "factors/radiation/ionizing/panels/ionizing_panel.h"
#include "factors/radiation/ionizing/printouts/ionizing_printout.h"
#include "framework/family_registry.h"
#include "framework/workstation.h"

using namespace Qt::StringLiterals;

namespace kelm::ionizing {

void registerIonizing(framework::FamilyRegistry& r) {
    r.registerKind(23, u"TCzynnikPromJon"_s, [] { return std::make_unique<TCzynnikPromJon>(); });
    r.registerPanelForm(u"TfrmPromJon"_s, [] { return std::make_unique<TfrmPromJon>(); });

    // The card: its row and its radiation sources (copied and deleted with the measurement), the
    // editor and the printout of its one version.
    using framework::CardVersions;
    constexpr int jon = TPomCzynPromJon::IdCzynnika;
    r.addCardTables({jon, u"PPRMJON"_s, u"PPRMJONP"_s});
    r.addCardEditor({jon, CardVersions::any(), u"TEdPromJonForm"_s, TEdPromJonForm::KontekstPomocy, true, false,
                     [](QWidget* parent) { return std::make_unique<TEdPromJonForm>(parent); }});
    r.addCardPrintout(
        {jon, CardVersions::any(), u"TEdPromJonR1Form"_s, true, [] { return std::make_unique<TEdPromJonR1Form>(); }});

    r.registerPanelForm(u"TfrmOsPromJon"_s, [] { return std::make_unique<TfrmOsPromJon>(); });
    // "Rejestr dawek": the employees of the workstation selected in the main window.
    r.registerWindowCommand(u"TfrmStanowiska.bbOsPromJon"_s, [](QWidget*) {
        if (const framework::TStanowisko* S = core::programState().BiezStanowisko)
            TfrmOsPromJon::Forma().WykonajForm(S->Id);
    });
}

} // namespace kelm::ionizing
