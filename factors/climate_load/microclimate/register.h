#pragma once
// The microclimate factors' registration: the only place the framework learns of them.

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::climate_load {

// The hot, cold and moderate microclimate kinds (types 44, 45, 50) and their entry forms.
void registerMicroclimate(framework::FamilyRegistry& Registry);

} // namespace kelm::climate_load
