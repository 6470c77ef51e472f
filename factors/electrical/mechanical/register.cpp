#include "factors/electrical/mechanical/register.h"

#include "factors/electrical/mechanical/kinds.h"

namespace kelm::electrical {

void registerMechanical(framework::FamilyRegistry& R) {
    ZarejestrujRodzajPrawd<TCzynnikMech>(R, OpisMech());
}

} // namespace kelm::electrical
