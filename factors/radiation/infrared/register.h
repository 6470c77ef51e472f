#pragma once
// The infrared radiation factor's registration: the only place the framework learns of it.

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::radiation {

// The infrared kind (type 46, factor 50004), its entry form, card tables, editors and printouts.
void registerInfrared(framework::FamilyRegistry& Registry);

} // namespace kelm::radiation
