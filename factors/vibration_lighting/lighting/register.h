#pragma once
// The lighting family's registration: the only place the framework learns of the family.

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::lighting {

// The five lighting kinds (types 39 to 43), their entry forms and the two room-type dialogs;
// the onerous-factor list clears the workstation room type's confirmed choice when it opens.
void registerLighting(framework::FamilyRegistry& Registry);

} // namespace kelm::lighting
