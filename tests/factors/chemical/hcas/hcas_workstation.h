#pragma once
// A database copy with the chemical family and the fire and explosion hazard of chemical agents
// registered, one workstation (no factors yet) and a user with every right.

#include "factors/chemical/agents/register.h"
#include "factors/chemical/hcas/register.h"
#include "support/family_workstation.h"

namespace kelm::test {

class HCAsWorkstation : public FamilyWorkstation {
protected:
    void registerFamily(framework::FamilyRegistry& Registry) override {
        chemical::registerChemical(Registry);
        chemical::registerHCAs(Registry);
    }
    // The HCAs factor on the workstation with its numbers, as stored by the kind.
    static void czynnikHCAs(const QString& Numery) {
        exec(QStringLiteral("INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (:Id, 98, 1)"),
             {{QStringLiteral("Id"), kStan}});
        exec(QStringLiteral("INSERT INTO OHCAs (IDStan, IDCzynn, NumZwrotR) VALUES (:Id, 98, :N)"),
             {{QStringLiteral("Id"), kStan}, {QStringLiteral("N"), Numery}});
    }
};

} // namespace kelm::test
