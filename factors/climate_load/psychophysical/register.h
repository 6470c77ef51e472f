#pragma once
// The psychological-load factor's registration: the only place the framework learns of it.

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::climate_load {

// The psychological-load kind (type 1), its card editor and printout.
void registerPsychophysical(framework::FamilyRegistry& Registry);

} // namespace kelm::climate_load
