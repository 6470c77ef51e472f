#include "factors/radiation/ultraviolet/register.h"

#include "factors/radiation/ultraviolet/cards/card_routes.h"
#include "factors/radiation/ultraviolet/kinds.h"
#include "factors/radiation/ultraviolet/panels/uv_panel.h"
#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::radiation {

void registerUltraviolet(framework::FamilyRegistry& r) {
    r.registerKind(47, u"TCzynnikPromNadfiol"_s, [] { return std::make_unique<TCzynnikPromNadfiol>(); });
    r.registerPanelForm(u"ThofrmPromNadfiol"_s, [] { return std::make_unique<ThofrmPromNadfiol>(); });
    // The form keeps the measurement it shows; a new session's window shows its own.
    r.onSessionOpened([] {
        if (auto* f = framework::FamilyRegistry::current().madePanelForm<ThofrmPromNadfiol>(u"ThofrmPromNadfiol"_s)) f->Odlacz();
    });
    // The card tables, editors and printouts of both card versions.
    registerUltravioletCards(r);
}

} // namespace kelm::radiation
