#pragma once
// Own factors: the list of own factors and the definition windows, opened from the
// administration menu's "Definiowanie własnych czynników - innych".

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::own {

void registerOwnFactors(framework::FamilyRegistry& Registry);

} // namespace kelm::own
