#pragma once
// The ultraviolet radiation factor's registration: the only place the framework learns of it.

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::radiation {

// The ultraviolet kind (type 47, factor 50005), its entry form, card tables, editors and printouts.
void registerUltraviolet(framework::FamilyRegistry& Registry);

} // namespace kelm::radiation
