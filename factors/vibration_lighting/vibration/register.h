#pragma once
// The vibration family's registration: the only place the framework learns of the family.

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::vibration {

// The hand-transmitted and whole-body vibration kinds (types 37, 38) and their entry forms.
void registerVibration(framework::FamilyRegistry& Registry);

} // namespace kelm::vibration
