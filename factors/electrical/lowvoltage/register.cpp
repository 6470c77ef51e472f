#include "factors/electrical/lowvoltage/register.h"

#include "factors/electrical/lowvoltage/input_window.h"
#include "factors/electrical/lowvoltage/kinds.h"
#include "factors/electrical/lowvoltage/sources.h"

namespace kelm::electrical {

void registerLowVoltage(framework::FamilyRegistry& R) {
    ZarejestrujRodzajPrawd<TCzynnikPradNis>(R, OpisPradNis());
    registerLowVoltageSources(R);
    registerInputWindow(R);
}

} // namespace kelm::electrical
