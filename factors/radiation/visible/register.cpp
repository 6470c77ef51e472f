#include "factors/radiation/visible/register.h"

#include "factors/radiation/visible/cards/visible_card_editor.h"
#include "factors/radiation/visible/kinds.h"
#include "factors/radiation/visible/panels/visible_panel.h"
#include "factors/radiation/visible/printouts/visible_printout.h"
#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::radiation {

void registerVisible(framework::FamilyRegistry& r) {
    r.registerKind(17, u"TCzynnikPromWidz"_s, [] { return std::make_unique<TCzynnikPromWidz>(); });
    r.registerPanelForm(u"TvofrmPromWidz"_s, [] { return std::make_unique<TvofrmPromWidz>(); });
    // The form keeps the measurement it shows; a new session's window shows its own.
    r.onSessionOpened([] {
        if (auto* f = framework::FamilyRegistry::current().madePanelForm<TvofrmPromWidz>(u"TvofrmPromWidz"_s)) f->Odlacz();
    });
    // The card row and its measured rows.
    r.addCardTables({TPomCzynPromWidz::IdCzynnika, u"PPRMWIDZ"_s, u"PPRMWIDZP"_s});
    // One editor and one printout for every variant.
    using framework::CardVersions;
    constexpr int widz = TPomCzynPromWidz::IdCzynnika;
    r.addCardEditor({widz, CardVersions::any(), u"TEdPromWidzForm"_s, TEdPromWidzForm::KontekstPomocy, true, false,
                     [](QWidget* parent) { return std::make_unique<TEdPromWidzForm>(parent); }});
    r.addCardPrintout({widz, CardVersions::any(), u"TEdPromWidzR1Form"_s, true,
                       [] { return std::make_unique<TEdPromWidzR1Form>(); }});
}

} // namespace kelm::radiation
