#include "factors/electrical/highvoltage/register.h"

#include "factors/electrical/highvoltage/input_window.h"
#include "factors/electrical/highvoltage/kinds.h"
#include "factors/electrical/highvoltage/sources.h"

namespace kelm::electrical {

void registerHighVoltage(framework::FamilyRegistry& R) {
    ZarejestrujRodzajPrawd<TCzynnikPradWys>(R, OpisPradWys());
    registerHighVoltageSources(R);
    registerHighVoltageWindows(R);
}

} // namespace kelm::electrical
