#include "factors/vibration_lighting/vibration/register.h"

#include "factors/vibration_lighting/vibration/kinds.h"
#include "factors/vibration_lighting/vibration/panels/vibration_forms.h"
#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::vibration {

void registerVibration(framework::FamilyRegistry& r) {
    r.registerKind(37, u"TCzynnikDrganiaK"_s, [] { return std::make_unique<TCzynnikDrganiaK>(); });
    r.registerKind(38, u"TCzynnikDrganiaO"_s, [] { return std::make_unique<TCzynnikDrganiaO>(); });
    r.registerPanelForm(u"TuffrmDrgKonc"_s, [] { return std::make_unique<TuffrmDrgKonc>(); });
    r.registerPanelForm(u"TuffrmDrgOgln"_s, [] { return std::make_unique<TuffrmDrgOgln>(); });
}

} // namespace kelm::vibration
