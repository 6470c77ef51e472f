#include "factors/electrical/special/register.h"

#include "factors/electrical/special/kinds.h"

namespace kelm::electrical {

void registerSpecial(framework::FamilyRegistry& R) {
    ZarejestrujRodzajPrawd<TCzynnikOper>(R, OpisOper());
}

} // namespace kelm::electrical
