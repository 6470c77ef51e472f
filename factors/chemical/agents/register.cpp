#include "factors/chemical/agents/register.h"

#include "core/delphi.h"
#include "factors/chemical/agents/cards/chem_card_editor.h"
#include "factors/chemical/agents/choosers/register_choosers.h"
#include "factors/chemical/agents/kinds.h"
#include "factors/chemical/agents/panels/cz_chem_panel.h"
#include "factors/chemical/agents/printouts/chem_card_printouts.h"
#include "factors/chemical/common/chem_convert_dialog.h"
#include "factors/chemical/common/summed_exposure_removal.h"
#include "framework/family_registry.h"
#include "framework/session.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;

namespace kelm::chemical {

namespace {

const QString kFormularz = u"TfrmCzChem"_s;

// An agent leaving a session takes its NDS multiple out of the combined exposure of the agents
// still summed; their ratings are recomputed and stored. Returns whether a combined rating
// changed.
framework::FamilyRegistry::FactorRemovalStep
poUsunieciu(framework::TSesjaPom& Sesja, framework::TGenPomCzynnika& Pom, db::Transaction& Tr) {
    auto* usuwany = dynamic_cast<TPomCzynnikaChem*>(&Pom);
    if (!usuwany) return {};
    const double udzial =
        usuwany->NDSZm > 0 && usuwany->NDSWz > 0 ? double(usuwany->NDSZm) / usuwany->NDSWz : 0;
    return ObnizSumeKrotnosci(Sesja, usuwany, udzial, Tr);
}

} // namespace

void registerChemical(framework::FamilyRegistry& r) {
    // The cards print the confidence-level statement.
    r.addConfidenceStatement({{{100, 1999}, {8000, 9999}}});
    TfrmChemPrzel::Zarejestruj(r);
    r.registerKind(2, u"TCzynnikChem"_s, [] { return std::make_unique<TCzynnikChem>(); });
    r.registerPanelForm(kFormularz, [] { return std::make_unique<TfrmCzChem>(); });
    // Nothing of the previous session's combined exposure stays on the panel.
    r.onSessionOpened([&r] {
        if (auto* f = r.madePanelForm<TfrmCzChem>(kFormularz)) f->CzyscSume();
    });
    r.onFactorRemovedFromSession(poUsunieciu);
    registerAgentChoosers(r);

    // The cards of every chemical agent: version 2 from card version 2 on, else the first one.
    using framework::CardVersions;
    const framework::FactorIds chemiczne{{100, 1999}, {8000, 9999}};
    r.addCardEditor({chemiczne, CardVersions::atLeast(2), u"TEdChemSumForm01"_s,
                     TEdChemSumForm01::KontekstPomocy, true, false,
                     [](QWidget* parent) { return std::make_unique<TEdChemSumForm01>(parent); }});
    r.addCardEditor({chemiczne, CardVersions::upTo(1), u"TEdChemSumForm"_s, TEdChemSumForm::KontekstPomocy,
                     true, false, [](QWidget* parent) { return std::make_unique<TEdChemSumForm>(parent); }});
    r.addCardTables({chemiczne, u"PCZCHEM"_s, u"PCHEMP_01"_s, CardVersions::atLeast(2)});
    r.addCardTables({chemiczne, u"PCZCHEM"_s, u"PCHEMP"_s, CardVersions::upTo(1)});
    r.addCardPrintout({chemiczne, CardVersions::atLeast(2), u"TEdChemR1Form01"_s, true,
                       [] { return std::make_unique<TEdChemR1Form01>(); }});
    r.addCardPrintout({chemiczne, CardVersions::upTo(1), u"TEdChemR1Form"_s, true,
                       [] { return std::make_unique<TEdChemR1Form>(); }});
}

} // namespace kelm::chemical
