#pragma once
// A database copy with the noise family registered and one workstation "Hala" (no factors yet),
// the base of the family's database and window tests.

#include "factors/noise/register.h"
#include "support/family_workstation.h"

namespace kelm::test {

class NoiseWorkstation : public FamilyWorkstation {
protected:
    void registerFamily(framework::FamilyRegistry& Registry) override { noise::registerNoise(Registry); }
};

} // namespace kelm::test
