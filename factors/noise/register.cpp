#include "factors/noise/register.h"

#include "factors/noise/kinds.h"
#include "factors/noise/panels/halas_fiz_panel.h"
#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::noise {

void registerNoise(framework::FamilyRegistry& r) {
    r.registerKind(10, u"TCzynnikHalasFiz"_s, [] { return std::make_unique<TCzynnikHalasFiz>(); });
    r.registerKind(11, u"TCzynnikHalasInfraFiz"_s, [] { return std::make_unique<TCzynnikHalasInfraFiz>(); });
    r.registerKind(12, u"TCzynnikHalasUltraFiz"_s, [] { return std::make_unique<TCzynnikHalasUltraFiz>(); });
    r.registerPanelForm(u"TvofrmHalasFiz"_s, [] { return std::make_unique<TvofrmHalasFiz>(); });
}

} // namespace kelm::noise
