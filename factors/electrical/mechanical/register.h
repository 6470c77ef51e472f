#pragma once

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::electrical {

// The mechanical factors' kind and its panel form.
void registerMechanical(framework::FamilyRegistry& R);

} // namespace kelm::electrical
