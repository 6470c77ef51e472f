#pragma once
// The registration of the electromagnetic field from 0 Hz to 300 GHz: the only place the framework
// learns of it.

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::emf {

// The kind (type 6), its entry form and the card tables of factor 40010 (the points before the
// components, for the deletion and copy of a session's card rows).
void registerEM0300(framework::FamilyRegistry& Registry);

} // namespace kelm::emf
