#pragma once
// The noise family's registration: the only place the framework learns of the family.

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::noise {

// The harmful noise, infrasound and ultrasound kinds (types 10, 11, 12), the card editors and
// printouts of harmful and onerous noise with their card tables.
void registerNoise(framework::FamilyRegistry& Registry);

} // namespace kelm::noise
