#pragma once

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::electrical {

// The low-voltage electric current's kind and its panel form.
void registerLowVoltage(framework::FamilyRegistry& R);

} // namespace kelm::electrical
