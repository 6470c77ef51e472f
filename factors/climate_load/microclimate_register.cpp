/*
 * Registers the three microclimate kinds with their entry panels as factories, under the type
 * numbers 44, 45 and 50. It also has the panels let go of their measurement whenever a session
 * opens.
 */
#include "factors/climate_load/microclimate_register.h"

#include "factors/climate_load/microclimate_kinds.h"
#include "factors/climate_load/panels/mklim_grc_panel.h"
#include "factors/climate_load/panels/mklim_umiar_panel.h"
#include "factors/climate_load/panels/mklim_zimny_panel.h"
#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

void registerMicroclimate(framework::FamilyRegistry& r) {
    r.registerKind(44, u"TCzynnikMKlimGrc"_s, [] { return std::make_unique<TCzynnikMKlimGrc>(); });
    r.registerKind(45, u"TCzynnikMKlimZimny"_s, [] { return std::make_unique<TCzynnikMKlimZimny>(); });
    r.registerKind(50, u"TCzynnikMKlimUmiar"_s, [] { return std::make_unique<TCzynnikMKlimUmiar>(); });
    r.registerPanelForm(u"ThofrmMKlimGrc"_s, [] { return std::make_unique<ThofrmMKlimGrc>(); });
    r.registerPanelForm(u"ThofrmMKlimZimny"_s, [] { return std::make_unique<ThofrmMKlimZimny>(); });
    r.registerPanelForm(u"ThofrmMKlimUmiar"_s, [] { return std::make_unique<ThofrmMKlimUmiar>(); });
    // The forms keep the measurement they show; a new session's window shows its own.
    r.onSessionOpened([] {
        // The panels are reached through their static Forma(), not through the registry. Odlacz()
        // clears the pointer to the measurement, so a form does not go on writing to one that
        // belongs to the previous session.
        ThofrmMKlimGrc::Forma().Odlacz();
        ThofrmMKlimZimny::Forma().Odlacz();
        ThofrmMKlimUmiar::Forma().Odlacz();
    });
}

} // namespace kelm::climate_load
