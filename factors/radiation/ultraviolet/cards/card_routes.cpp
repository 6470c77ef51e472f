/*
 * Ties the two generations of the ultraviolet card to their point tables and to their editor and
 * printout classes, with the card row kept in PPRMNADF for both.
 */
#include "factors/radiation/ultraviolet/cards/card_routes.h"

#include "factors/radiation/infrared/cards/card_routes.h"
#include "factors/radiation/ultraviolet/cards/ultraviolet_card_editors.h"
#include "factors/radiation/ultraviolet/printouts/ultraviolet_printouts.h"

using namespace Qt::StringLiterals;

namespace kelm::radiation {

void registerUltravioletCards(framework::FamilyRegistry& r) {
    using framework::CardVersions;
    constexpr int nadfiolet = 50005;
    r.addCardTables({nadfiolet, u"PPRMNADF"_s, u"PPRMNADFP"_s, CardVersions::upTo(1)});
    r.addCardTables({nadfiolet, u"PPRMNADF"_s, u"PPRMNADFP_01"_s, CardVersions::exactly(2)});
    // The version ranges must match those of the tables above, because each editor sets up the
    // fields of its own points table.
    DodajTraseKarty<TEdRadUForm, TEdRadUR1Form>(r, nadfiolet, CardVersions::upTo(1), u"TEdRadUForm"_s,
                                                u"TEdRadUR1Form"_s);
    DodajTraseKarty<TEdRadUForm_01, TEdRadUR1Form_01>(r, nadfiolet, CardVersions::exactly(2), u"TEdRadUForm_01"_s,
                                                      u"TEdRadUR1Form_01"_s);
}

} // namespace kelm::radiation
