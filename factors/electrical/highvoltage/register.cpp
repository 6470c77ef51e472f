#include "factors/electrical/highvoltage/register.h"

#include "factors/electrical/highvoltage/kinds.h"

namespace kelm::electrical {

void registerHighVoltage(framework::FamilyRegistry& R) {
    ZarejestrujRodzajPrawd<TCzynnikPradWys>(R, OpisPradWys());
}

} // namespace kelm::electrical
