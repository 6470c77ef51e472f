#include "factors/chemical/hcas/register.h"

#include "factors/chemical/hcas/kinds.h"
#include "factors/chemical/hcas/list_dialog.h"
#include "factors/chemical/hcas/panels/hcas_panel.h"
#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::chemical {

void registerHCAs(framework::FamilyRegistry& r) {
    r.registerKind(TfrmListaHCAs::TypCzynnika, u"TCzynnikChemHCAs"_s,
                   [] { return std::make_unique<TCzynnikChemHCAs>(); });
    r.registerPanelForm(u"TfrmHCAs"_s, [] { return std::make_unique<TfrmHCAs>(); });
    r.registerPanelForm(u"TfrmListaHCAs"_s, [] { return std::make_unique<TfrmListaHCAs>(); });
    r.registerSelectionCommand(u"TfrmListaHCAs"_s, [](QWidget*, framework::TStanowisko* Stanowisko) {
        TfrmListaHCAs::Forma().WykonajForm(Stanowisko);
    });
}

} // namespace kelm::chemical
