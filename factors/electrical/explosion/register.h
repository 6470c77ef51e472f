#pragma once

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::electrical {

// The explosion and fire hazard's kind and its panel form.
void registerExplosion(framework::FamilyRegistry& R);

} // namespace kelm::electrical
