#include "factors/electrical/lowvoltage/register.h"

#include "factors/electrical/lowvoltage/kinds.h"

namespace kelm::electrical {

void registerLowVoltage(framework::FamilyRegistry& R) {
    ZarejestrujRodzajPrawd<TCzynnikPradNis>(R, OpisPradNis());
}

} // namespace kelm::electrical
