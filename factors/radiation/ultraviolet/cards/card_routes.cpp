#include "factors/radiation/ultraviolet/cards/card_routes.h"

#include "factors/radiation/ultraviolet/cards/ultraviolet_card_editors.h"
#include "factors/radiation/ultraviolet/printouts/ultraviolet_printouts.h"
#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::radiation {

void registerUltravioletCards(framework::FamilyRegistry& r) {
    using framework::CardVersions;
    constexpr int nadfiolet = 50005;
    r.addCardTables({nadfiolet, u"PPRMNADF"_s, u"PPRMNADFP"_s, CardVersions::upTo(1)});
    r.addCardTables({nadfiolet, u"PPRMNADF"_s, u"PPRMNADFP_01"_s, CardVersions::exactly(2)});
    r.addCardEditor({nadfiolet, CardVersions::upTo(1), u"TEdRadUForm"_s, TEdRadUForm::KontekstPomocy, true, false,
                     [](QWidget* p) { return std::make_unique<TEdRadUForm>(p); }});
    r.addCardPrintout({nadfiolet, CardVersions::upTo(1), u"TEdRadUR1Form"_s, true,
                       [] { return std::make_unique<TEdRadUR1Form>(); }});
    r.addCardEditor({nadfiolet, CardVersions::exactly(2), u"TEdRadUForm_01"_s, TEdRadUForm_01::KontekstPomocy, true,
                     false, [](QWidget* p) { return std::make_unique<TEdRadUForm_01>(p); }});
    r.addCardPrintout({nadfiolet, CardVersions::exactly(2), u"TEdRadUR1Form_01"_s, true,
                       [] { return std::make_unique<TEdRadUR1Form_01>(); }});
}

} // namespace kelm::radiation
