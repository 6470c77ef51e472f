#include "factors/electrical/explosion/register.h"

#include "factors/electrical/explosion/kinds.h"

namespace kelm::electrical {

void registerExplosion(framework::FamilyRegistry& R) {
    ZarejestrujRodzajPrawd<TCzynnikWybuch>(R, OpisWybuch());
}

} // namespace kelm::electrical
