#include "factors/radiation/laser/register.h"

#include "factors/radiation/laser/kinds.h"
#include "factors/radiation/laser/panels/laser_panel.h"
#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::radiation {

void registerLaser(framework::FamilyRegistry& r) {
    r.registerKind(48, u"TCzynnikPromLaser"_s, [] { return std::make_unique<TCzynnikPromLaser>(); });
    r.registerPanelForm(u"ThofrmPromLaser"_s, [] { return std::make_unique<ThofrmPromLaser>(); });
    // The form keeps the measurement it shows; a new session's window shows its own.
    r.onSessionOpened([] { ThofrmPromLaser::Forma().Odlacz(); });

    // The card rows: version 1 one table of measuring points; version 2 the lasers with their
    // points (the points' pair first).
    using framework::CardVersions;
    r.addCardTables({TPomCzynPromLaser::IdCzynnika, u"PPRMLAS"_s, u"PPRMLASP"_s, CardVersions::upTo(1)});
    r.addCardTables(
        {TPomCzynPromLaser::IdCzynnika, u"PPRMLAS"_s, u"PPRMLASPP_01"_s, CardVersions::exactly(2)});
    r.addCardTables(
        {TPomCzynPromLaser::IdCzynnika, u"PPRMLAS"_s, u"PPRMLASP_01"_s, CardVersions::exactly(2)});
}

} // namespace kelm::radiation
