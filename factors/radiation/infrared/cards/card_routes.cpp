/*
 * Tells the registry which tables, editor and printout serve each infrared card version.
 */
#include "factors/radiation/infrared/cards/card_routes.h"

#include "factors/radiation/infrared/cards/infrared_card_editors.h"
#include "factors/radiation/infrared/printouts/infrared_printouts.h"

using namespace Qt::StringLiterals;

namespace kelm::radiation {

void registerInfraredCards(framework::FamilyRegistry& r) {
    using framework::CardVersions;
    constexpr int podczerw = 50004;
    r.addCardTables({podczerw, u"PPRMPODC"_s, u"PPRPODCP"_s, CardVersions::upTo(1)});
    // Versions 2 and 3 share one point table; version 1 and older have their own.
    r.addCardTables({podczerw, u"PPRMPODC"_s, u"PPRPODCP_01"_s, {2, 3}});
    DodajTraseKarty<TEdRadIForm, TEdRadIR1Form>(r, podczerw, CardVersions::upTo(1), u"TEdRadIForm"_s,
                                                u"TEdRadIR1Form"_s);
    // The class suffix trails the card version by one: the _01 editor builds itself for version 2
    // and the _02 editor for version 3, so the versions here must match what those constructors
    // pass on.
    DodajTraseKarty<TEdRadIForm_01, TEdRadIR1Form01>(r, podczerw, CardVersions::exactly(2), u"TEdRadIForm_01"_s,
                                                     u"TEdRadIR1Form01"_s);
    DodajTraseKarty<TEdRadIForm_02, TEdRadIR1Form02>(r, podczerw, CardVersions::exactly(3), u"TEdRadIForm_02"_s,
                                                     u"TEdRadIR1Form02"_s);
}

} // namespace kelm::radiation
