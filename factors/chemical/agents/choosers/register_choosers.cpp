/*
 * Enters the windows for choosing chemical agents into the family registry under string keys. Each
 * panel form gets a factory, so registering builds no window. The commands reach their window
 * through an accessor such as frmDodChem() when they run, and two of them are tied to buttons of
 * the administration window.
 */
#include "factors/chemical/agents/choosers/register_choosers.h"

#include "core/access_rights.h"
#include "factors/chemical/agents/choosers/own_agents_window.h"
#include "factors/chemical/agents/choosers/phrase_pickers.h"
#include "factors/chemical/agents/choosers/predefined_window.h"
#include "factors/chemical/agents/choosers/substance_chooser.h"
#include "factors/chemical/agents/choosers/substance_search.h"
#include "framework/family_registry.h"
#include "platform/ui/prompter.h"

using namespace Qt::StringLiterals;

namespace kelm::chemical {

void registerAgentChoosers(framework::FamilyRegistry& R) {
    // The key has to equal the one the form's accessor asks for, as frmWybZwChem() does with
    // "TfrmWybZwChem".
    R.registerPanelForm(u"TfrmChemZwrotyH"_s, [] { return std::make_unique<TfrmChemZwrotyH>(); });
    R.registerPanelForm(u"TfrmChemKatZagr"_s, [] { return std::make_unique<TfrmChemKatZagr>(); });
    R.registerPanelForm(u"TfrmWybZwChem"_s, [] { return std::make_unique<TfrmWybZwChem>(); });
    R.registerPanelForm(u"TfrmChemSzuk"_s, [] { return std::make_unique<TfrmChemSzuk>(); });
    R.registerPanelForm(u"TfrmPredefin"_s, [] { return std::make_unique<TfrmPredefin>(); });
    // The selection command passes the workstation on, so the chooser edits that workstation's
    // list and not the predefined one.
    R.registerSelectionCommand(u"TfrmWybZwChem"_s,
                               [](QWidget*, framework::TStanowisko* St) { frmWybZwChem().WykonajForm(St); });
    R.registerPanelForm(u"TfrmDodChem"_s, [] { return std::make_unique<TfrmDodChem>(); });
    R.registerWindowCommand(u"TfrmAdministracja.bDodChem"_s, [](QWidget* Rodzic) {
        // The chemical agents of the workstations are closed to this user.
        if (core::Prawa().ACZYNSTAN == 0)
            return ui::prompter().information(u"Definiowanie czynników chemicznych"_s,
                                              u"Brak uprawnień do czynników chemicznych na stanowiskach."_s,
                                              Rodzic);
        frmDodChem().WykonajForm();
    });
    R.registerWindowCommand(u"TfrmAdministracja.bCzynPredefin"_s,
                            [](QWidget*) { frmPredefin().WykonajForm(); });
}

} // namespace kelm::chemical
