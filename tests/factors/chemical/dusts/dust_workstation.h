#pragma once
// A database copy with the dust family registered and one workstation (no factors yet), the base
// of the dust family's database and window tests. The sample limit records: the kinds before
// 2018 until 2018-08-21 (coal with four silica ranges, the fibres 25060 and 25140 until
// 2003-06-19, 25200 from then on) and every kind of the 2018 list from 2018-08-21 (cement 25230
// and asbestos 25220 as the list gives them, the others made up).

#include "factors/chemical/dusts/kinds.h"
#include "factors/chemical/dusts/register.h"
#include "framework/factor_manager.h"
#include "support/family_workstation.h"

namespace kelm::test {

class DustWorkstation : public FamilyWorkstation {
protected:
    void registerFamily(framework::FamilyRegistry& Registry) override { chemical::registerDusts(Registry); }

    static chemical::TCzynnikPyly& kind() {
        return dynamic_cast<chemical::TCzynnikPyly&>(*framework::ZarzadcaCzynnikow().DajCzynnik(0));
    }
    static chemical::TPomCzynnikaPylyGen& pomiar(framework::TSesjaPom& s, int id) {
        auto* p = dynamic_cast<chemical::TPomCzynnikaPylyGen*>(s.ZnajdzPomiar(id));
        if (!p) throw std::runtime_error("no dust measurement");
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
