#pragma once
// The visible radiation factor's registration: the only place the framework learns of it.

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::radiation {

// The visible kind (type 17), its entry form, its card tables, card editor and printout.
void registerVisible(framework::FamilyRegistry& Registry);

} // namespace kelm::radiation
