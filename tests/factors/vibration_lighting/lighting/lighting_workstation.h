#pragma once
// A database copy with the lighting family registered and one workstation with the five lighting
// factors (illuminance and glare marked as keeping their room type), the base of the family's
// database and window tests.

#include "factors/vibration_lighting/lighting/measurements.h"
#include "factors/vibration_lighting/lighting/register.h"
#include "support/family_workstation.h"

#include <stdexcept>

namespace kelm::test {

class LightingWorkstation : public FamilyWorkstation {
protected:
    void registerFamily(framework::FamilyRegistry& Registry) override {
        lighting::registerLighting(Registry);
    }
    void SetUp() override {
        FamilyWorkstation::SetUp();
        for (int id : {10300, 10400})
            exec(QStringLiteral("INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (:Id, :C, 1)"),
                 {{QStringLiteral("Id"), kStan}, {QStringLiteral("C"), id}});
        for (int id : {10500, 10600, 10700})
            czynnik(id);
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
