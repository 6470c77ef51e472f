/*
 * Enters the static-load and monotony factors into the family registry: their kinds, entry panels,
 * card editors, card tables and printouts. Nothing is built here; each lambda makes a new object
 * when it is called. The card number ties the parts together, 30006 for static load and 30007 for
 * monotony.
 */
#include "factors/climate_load/static_monotony/register.h"

#include "factors/climate_load/static_monotony/cards/monotony_card_editor.h"
#include "factors/climate_load/static_monotony/cards/static_load_card_editor.h"
#include "factors/climate_load/static_monotony/kinds.h"
#include "factors/climate_load/static_monotony/panels/monotypia_panel.h"
#include "factors/climate_load/static_monotony/panels/obc_stat_panel.h"
#include "factors/climate_load/static_monotony/printouts/static_monotony_printouts.h"
#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

void registerStaticMonotony(framework::FamilyRegistry& r) {
    r.registerKind(16, u"TCzynnikObcStat"_s, [] { return std::make_unique<TCzynnikObcStat>(); });
    r.registerKind(15, u"TCzynnikMonotypia"_s, [] { return std::make_unique<TCzynnikMonotypia>(); });
    // The name must equal the one TvofrmObcStat::Forma asks the registry for.
    r.registerPanelForm(u"TvofrmObcStat"_s, [] { return std::make_unique<TvofrmObcStat>(); });
    r.registerPanelForm(u"TvofrmMonotypia"_s, [] { return std::make_unique<TvofrmMonotypia>(); });

    // The measurement cards, whatever the card version.
    using framework::CardVersions;
    r.addCardEditor({30006, CardVersions::any(), u"TEdStatForm"_s, TEdStatForm::KontekstPomocy, true, false,
                     [](QWidget* parent) { return std::make_unique<TEdStatForm>(parent); }});
    // The card table comes first and the table of its activities second, the same pair that
    // TEdStatR1Form opens as Tbl and PTbl.
    r.addCardTables({30006, u"POBCSTAT"_s, u"PSTATP"_s});
    r.addCardEditor({30007, CardVersions::any(), u"TEdMonotForm"_s, TEdMonotForm::KontekstPomocy, true, false,
                     [](QWidget* parent) { return std::make_unique<TEdMonotForm>(parent); }});
    r.addCardTables({30007, u"PMONOT"_s, u"PMONOTP"_s});
    // A printout is made without a parent, unlike the editors above.
    r.addCardPrintout({30006, CardVersions::any(), u"TEdStatR1Form"_s, true,
                       [] { return std::make_unique<TEdStatR1Form>(); }});
    r.addCardPrintout({30007, CardVersions::any(), u"TEdMonotR1Form"_s, true,
                       [] { return std::make_unique<TEdMonotR1Form>(); }});
}

} // namespace kelm::climate_load
