#pragma once
// The laser radiation factor's registration: the only place the framework learns of it.

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::radiation {

// The laser kind (type 48), its entry form and its card tables.
void registerLaser(framework::FamilyRegistry& Registry);

} // namespace kelm::radiation
