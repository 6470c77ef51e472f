#pragma once
// The physical-effort factor's registration: the only place the framework learns of it.

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::climate_load {

// The physical-effort kind (type 49), its entry form, its card editor and printouts, and the
// update of its worker groups when the employment of a workstation changed.
void registerPhysicalEffort(framework::FamilyRegistry& Registry);

} // namespace kelm::climate_load
