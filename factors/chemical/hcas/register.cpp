/*
 * Enters the kind, its forms and its checklist card in the family registry. What is handed over
 * are mostly factories, so no widget is built during registration itself. The form names are keys:
 * the Forma methods look up TfrmHCAs and TfrmListaHCAs by the same strings, and a name changed on
 * one side would no longer match.
 */
#include "factors/chemical/hcas/register.h"

#include "factors/chemical/hcas/cards/hcas_card_editor.h"
#include "factors/chemical/hcas/cards/question_dialog.h"
#include "factors/chemical/hcas/kinds.h"
#include "factors/chemical/hcas/list_dialog.h"
#include "factors/chemical/hcas/panels/hcas_panel.h"
#include "factors/chemical/hcas/printouts/hcas_card_printout.h"
#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::chemical {

void registerHCAs(framework::FamilyRegistry& r) {
    // The card prints the confidence-level statement.
    r.addConfidenceStatement({98});
    // The list dialog asks the factor manager for its kind by this same constant.
    r.registerKind(TfrmListaHCAs::TypCzynnika, u"TCzynnikChemHCAs"_s,
                   [] { return std::make_unique<TCzynnikChemHCAs>(); });
    r.registerPanelForm(u"TfrmHCAs"_s, [] { return std::make_unique<TfrmHCAs>(); });
    r.registerPanelForm(u"TfrmListaHCAs"_s, [] { return std::make_unique<TfrmListaHCAs>(); });
    // Runs the registry's shared form and ignores its answer, as WykonajForm has already applied
    // an accepted choice.
    r.registerSelectionCommand(u"TfrmListaHCAs"_s, [](QWidget*, framework::TStanowisko* Stanowisko) {
        TfrmListaHCAs::Forma().WykonajForm(Stanowisko);
    });

    // The checklist card: its editor with the question tree, its tables and its printout.
    using framework::CardVersions;
    r.registerPanelForm(u"TfrmHCAsPyt"_s, [] { return std::make_unique<TfrmHCAsPyt>(); });
    r.addCardEditor({kIdCzynnikaHCAs, CardVersions::any(), u"TEdHCAsForm"_s, TEdHCAsForm::KontekstPomocy,
                     true, false, [](QWidget* parent) { return std::make_unique<TEdHCAsForm>(parent); }});
    // The same two tables that TEdHCAsR1Form reads for its levels and questions.
    r.addCardTables({kIdCzynnikaHCAs, u"PHCAS"_s, u"PHCASP"_s});
    r.addCardPrintout({kIdCzynnikaHCAs, CardVersions::any(), u"TEdHCAsR1Form"_s, true,
                       [] { return std::make_unique<TEdHCAsR1Form>(); }});
}

} // namespace kelm::chemical
