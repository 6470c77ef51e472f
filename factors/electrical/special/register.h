#pragma once

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::electrical {

// The special factors' kind and its panel form.
void registerSpecial(framework::FamilyRegistry& R);

} // namespace kelm::electrical
