#include "factors/radiation/infrared/register.h"

#include "factors/radiation/infrared/cards/card_routes.h"
#include "factors/radiation/infrared/kinds.h"
#include "factors/radiation/infrared/panels/ir_panel.h"
#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::radiation {

void registerInfrared(framework::FamilyRegistry& r) {
    r.registerKind(46, u"TCzynnikPromPodczerw"_s, [] { return std::make_unique<TCzynnikPromPodczerw>(); });
    r.registerPanelForm(u"ThofrmPromPodczerw"_s, [] { return std::make_unique<ThofrmPromPodczerw>(); });
    // The form keeps the measurement it shows; a new session's window shows its own.
    r.onSessionOpened([] {
        if (auto* f = framework::FamilyRegistry::current().madePanelForm<ThofrmPromPodczerw>(u"ThofrmPromPodczerw"_s)) f->Odlacz();
    });
    // The card tables, editors and printouts of every card version.
    registerInfraredCards(r);
}

} // namespace kelm::radiation
