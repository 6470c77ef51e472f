#pragma once
// A database copy with the vibration family registered and one workstation with
// hand-transmitted (10100) and whole-body vibration (10200), the base of the family's database
// and window tests.

#include "factors/vibration_lighting/vibration/measurements.h"
#include "factors/vibration_lighting/vibration/register.h"
#include "support/family_workstation.h"

namespace kelm::test {

class VibrationWorkstation : public FamilyWorkstation {
protected:
    void registerFamily(framework::FamilyRegistry& Registry) override {
        vibration::registerVibration(Registry);
    }
    void SetUp() override {
        FamilyWorkstation::SetUp();
        czynnik(10100);
        czynnik(10200);
    }
    template <class P> static P& pomiar(framework::TSesjaPom& s, int id) {
        auto* p = dynamic_cast<P*>(s.ZnajdzPomiar(id));
        if (!p) throw std::runtime_error("no measurement");
        return *p;
    }
    // The measurement of the workstation's newest session read again from the database.
    template <class P> P& wczytany(int id) {
        stanowisko.reset();
        framework::TSesjaPom& s = *st().DajSesje().object(0);
        db::Transaction tr(db());
        s.DajListePom(tr);
        return pomiar<P>(s, id);
    }
};

} // namespace kelm::test
