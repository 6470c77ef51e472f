#pragma once
// A database copy with the static-load and monotony kinds registered and one workstation "Hala"
// (without factors until a test puts them on), the base of their database and window tests.

#include "factors/climate_load/static_monotony/register.h"
#include "support/family_workstation.h"

namespace kelm::test {

class StaticMonotonyWorkstation : public FamilyWorkstation {
protected:
    void registerFamily(framework::FamilyRegistry& Registry) override {
        climate_load::registerStaticMonotony(Registry);
    }
    // Both factors on the workstation.
    static void obaCzynniki() {
        czynnik(30006);
        czynnik(30007);
    }
};

} // namespace kelm::test
