#include "factors/climate_load/static_monotony/register.h"

#include "factors/climate_load/static_monotony/kinds.h"
#include "factors/climate_load/static_monotony/panels/monotypia_panel.h"
#include "factors/climate_load/static_monotony/panels/obc_stat_panel.h"
#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

void registerStaticMonotony(framework::FamilyRegistry& r) {
    r.registerKind(16, u"TCzynnikObcStat"_s, [] { return std::make_unique<TCzynnikObcStat>(); });
    r.registerKind(15, u"TCzynnikMonotypia"_s, [] { return std::make_unique<TCzynnikMonotypia>(); });
    r.registerPanelForm(u"TvofrmObcStat"_s, [] { return std::make_unique<TvofrmObcStat>(); });
    r.registerPanelForm(u"TvofrmMonotypia"_s, [] { return std::make_unique<TvofrmMonotypia>(); });
}

} // namespace kelm::climate_load
