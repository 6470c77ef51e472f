#include "apps/kelmryz/program_parts.h"

#include "cards/card_data.h"
#include "cards/card_print_dialog.h"
#include "cards/prevention_editor.h"
#include "core/data_mod.h"
#include "core/login_window.h"
#include "core/main_data.h"
#include "core/options_dialog.h"
#include "core/small_windows.h"
#include "factors/chemical/agents/register.h"
#include "factors/chemical/dusts/register.h"
#include "factors/chemical/hcas/register.h"
#include "factors/climate_load/biological/register.h"
#include "factors/climate_load/microclimate/register.h"
#include "factors/climate_load/physical_effort/register.h"
#include "factors/climate_load/psychophysical/register.h"
#include "factors/climate_load/static_monotony/register.h"
#include "factors/electrical/common/thresholds_dialog.h"
#include "factors/electrical/explosion/register.h"
#include "factors/electrical/highvoltage/register.h"
#include "factors/electrical/lowvoltage/register.h"
#include "factors/electrical/mechanical/register.h"
#include "factors/electrical/special/register.h"
#include "factors/emf/bands/register.h"
#include "factors/emf/em0300/register.h"
#include "factors/noise/register.h"
#include "factors/own/register.h"
#include "factors/own/risk_score/measurements.h"
#include "factors/radiation/infrared/register.h"
#include "factors/radiation/ionizing/register.h"
#include "factors/radiation/laser/register.h"
#include "factors/radiation/ultraviolet/register.h"
#include "factors/radiation/visible/register.h"
#include "factors/vibration_lighting/lighting/register.h"
#include "factors/vibration_lighting/vibration/register.h"
#include "framework/family_registry.h"
#include "output/preview_window.h"
#include "registry/main_window.h"
#include "reports/reports_menu.h"

namespace kelm::app {

// The registry belongs to the caller and is only filled here. kelmdemo calls this before it opens
// its database, so a registration added here can't count on an open one.
void registerProgramParts(framework::FamilyRegistry& families) {
    registry::registerStanowiska();
    core::registerMainData();
    core::registerDataMod();
    core::registerSmallWindows();
    core::registerFrmSort();
    output::registerPodglad();
    core::registerLogin();
    noise::registerNoise(families);
    climate_load::registerMicroclimate(families);
    climate_load::registerStaticMonotony(families);
    climate_load::registerPhysicalEffort(families);
    climate_load::registerPsychophysical(families);
    climate_load::registerBiological(families);
    chemical::registerChemical(families);
    chemical::registerDusts(families);
    chemical::registerHCAs(families);
    vibration::registerVibration(families);
    lighting::registerLighting(families);
    own::registerOwnFactors(families);
    ionizing::registerIonizing(families);
    radiation::registerLaser(families);
    radiation::registerVisible(families);
    radiation::registerUltraviolet(families);
    radiation::registerInfrared(families);
    emf::registerEM0300(families);
    emf::registerEMBands(families);
    electrical::registerMechanical(families);
    electrical::registerSpecial(families);
    electrical::registerExplosion(families);
    electrical::registerLowVoltage(families);
    electrical::registerHighVoltage(families);
    electrical::registerThresholdsDialog(families);
    // After the families: stand-ins for the kinds whose families are not part of the program.
    families.registerStandInKinds();
    // The Risk Score cards print the eight pairs of the method's measurements.
    cards::UstawParametryRiskScore(
        [](const framework::TGenPomCzynnika& P) -> std::optional<cards::ParametryRiskScore> {
            // The callback accepts a measurement of any kind. The pointer form of the cast gives
            // null instead of throwing for another kind, and the empty optional then says there
            // are no such values.
            const auto* p = dynamic_cast<const own::TPomCzynnikRiskScore*>(&P);
            if (!p) return std::nullopt;
            // A local copy, which has to outlive the loop below because Pary holds pointers into
            // it.
            const own::ParyRiskScore w = p->Pary();
            cards::ParametryRiskScore Wynik;
            // The position is the only link between a value and its place in the result: 0 to 3
            // are P, E, S, R of the Przed set, 4 to 7 the same of the Po set, so Wynik[5] comes
            // from EPo.
            const own::TWartOpis* Pary[] = {&w.PPrzed, &w.EPrzed, &w.SPrzed, &w.RPrzed,
                                            &w.PPo,    &w.EPo,    &w.SPo,    &w.RPo};
            // The bound is the size of Wynik, not of Pary, so the result type must not hold more
            // than the eight entries listed above, or the loop would read past them.
            for (size_t i = 0; i < Wynik.size(); ++i)
                Wynik[i] = {Pary[i]->Opis, Pary[i]->Wartosc};
            return Wynik;
        });
    cards::registerKartBezpDruk();
    cards::registerProfilaktyka();
    reports::registerReports();
}

} // namespace kelm::app
