#include "factors/emf/em0300/register.h"

#include "factors/emf/em0300/cards/em0300_card_editor.h"
#include "factors/emf/em0300/kinds.h"
#include "factors/emf/em0300/panels/em0300_panel.h"
#include "factors/emf/em0300/printouts/em0300_printout.h"
#include "framework/family_registry.h"
#include "framework/method_changes.h"

using namespace Qt::StringLiterals;

namespace kelm::emf {

void registerEM0300(framework::FamilyRegistry& r) {
    // The six field bands of the old method: the copy of workstation data puts the combined
    // field factor on the target instead.
    r.addFactorCopyRule({{{40001, 40006}}, {}, {}, 40010});
    // From 2001-07-23 a session holds the combined field instead of the six bands.
    using framework::kPytanieZmianMetod;
    using framework::WariantZmianMetod;
    const QDate poleEM(2001, 7, 23);
    r.addMethodChange({WariantZmianMetod::NowaSesja, 1, {{40001, 40006}}, poleEM, {}, 40010, kPytanieZmianMetod,
                       framework::kTytulNowejSesji});
    r.addMethodChange({WariantZmianMetod::Kopia, 1, {{40001, 40006}}, poleEM, {}, 40010, kPytanieZmianMetod,
                       u"Utworzyć nową listę?"_s});
    r.registerKind(6, u"TCzynnikEM0_300G"_s, [] { return std::make_unique<TCzynnikEM0_300G>(); });
    r.registerPanelForm(u"Tfrm0_300G"_s, [] { return std::make_unique<Tfrm0_300G>(); });
    // A point row belongs to a component row, which belongs to the card row.
    r.addCardTables({TPomCzynEM0_300G::IdCzynnika, u"PEM0300"_s, u"PEM0300PP"_s});
    r.addCardTables({TPomCzynEM0_300G::IdCzynnika, u"PEM0300"_s, u"PEM0300P"_s});
    // One card version: the editor with components and their points.
    r.addCardEditor({TPomCzynEM0_300G::IdCzynnika, framework::CardVersions::any(), u"TEdEM0_300Form"_s,
                     TEdEM0_300Form::KontekstPomocy, true, true,
                     [](QWidget* parent) { return std::make_unique<TEdEM0_300Form>(parent); }});
    r.addCardPrintout({TPomCzynEM0_300G::IdCzynnika, framework::CardVersions::any(), u"TEdEM0300R1Form"_s,
                       true, [] { return std::make_unique<TEdEM0300R1Form>(); }});
}

} // namespace kelm::emf
