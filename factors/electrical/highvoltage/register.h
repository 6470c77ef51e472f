#pragma once

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::electrical {

// The high-voltage electric current's kind and its panel form.
void registerHighVoltage(framework::FamilyRegistry& R);

} // namespace kelm::electrical
