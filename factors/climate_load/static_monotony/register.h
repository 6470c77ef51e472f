#pragma once
// The static-load and monotony factors' registration: the only place the framework learns of
// them.

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::climate_load {

// The static-load and monotony kinds (types 16 and 15) and their entry forms.
void registerStaticMonotony(framework::FamilyRegistry& Registry);

} // namespace kelm::climate_load
