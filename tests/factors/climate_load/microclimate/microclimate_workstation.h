#pragma once
// A database copy with the microclimate kinds registered and one workstation "Hala" with hot,
// cold and moderate microclimate, the base of their database and window tests.

#include "factors/climate_load/microclimate/register.h"
#include "support/family_workstation.h"

namespace kelm::test {

class MicroclimateWorkstation : public FamilyWorkstation {
protected:
    void registerFamily(framework::FamilyRegistry& Registry) override {
        climate_load::registerMicroclimate(Registry);
    }
    void SetUp() override {
        FamilyWorkstation::SetUp();
        for (int id : {50001, 50002, 50007})
            czynnik(id);
    }
};

} // namespace kelm::test
