#pragma once
// A database copy with the laser family registered and one workstation "Hala" with laser
// radiation, the base of the laser kind's database and window tests.

#include "factors/radiation/laser/kinds.h"
#include "factors/radiation/laser/register.h"
#include "framework/factor_manager.h"
#include "support/family_workstation.h"

#include <stdexcept>

namespace kelm::test {

class LaserWorkstation : public FamilyWorkstation {
protected:
    void registerFamily(framework::FamilyRegistry& Registry) override { radiation::registerLaser(Registry); }
    void SetUp() override {
        FamilyWorkstation::SetUp();
        czynnik(radiation::TPomCzynPromLaser::IdCzynnika);
    }
    static radiation::TPomCzynPromLaser& laser(framework::TSesjaPom& s) {
        auto* p = dynamic_cast<radiation::TPomCzynPromLaser*>(
            s.ZnajdzPomiar(radiation::TPomCzynPromLaser::IdCzynnika));
        if (!p) throw std::runtime_error("no laser measurement");
        return *p;
    }
    static framework::TGenCzynnik& kind() { return *framework::ZarzadcaCzynnikow().DajCzynnik(48); }
};

} // namespace kelm::test
