#pragma once
// A database copy with the chemical family registered and one workstation (no factors yet), the
// base of the family's database and window tests. The sample dictionary holds 272 (NDS 80 /
// NDSCh 160 until 2018-08-21, then 62 / 186), 343 (NDS 15), 150 (a carcinogen absorbed through
// the skin, NDS 1.6) and 1500 (no limit values, category C, liquid).

#include "factors/chemical/agents/measurements.h"
#include "factors/chemical/agents/register.h"
#include "support/family_workstation.h"

namespace kelm::test {

class ChemicalWorkstation : public FamilyWorkstation {
protected:
    void registerFamily(framework::FamilyRegistry& Registry) override {
        chemical::registerChemical(Registry);
    }

    static chemical::TPomCzynnikaChem& pomiar(framework::TSesjaPom& s, int id) {
        auto* p = dynamic_cast<chemical::TPomCzynnikaChem*>(s.ZnajdzPomiar(id));
        if (!p) throw std::runtime_error("no chemical measurement");
        return *p;
    }
    // The workstation's newest session read again from the database.
    framework::TSesjaPom& wczytanaSesja() {
        stanowisko.reset();
        framework::TSesjaPom& s = *st().DajSesje().object(0);
        db::Transaction tr(db());
        s.DajListePom(tr);
        tr.commit();
        return s;
    }
};

} // namespace kelm::test
