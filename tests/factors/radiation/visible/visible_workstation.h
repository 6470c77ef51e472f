#pragma once
// A database copy with the visible radiation family registered and one workstation "Hala" with
// visible radiation, the base of the visible kind's database and window tests.

#include "factors/radiation/visible/kinds.h"
#include "factors/radiation/visible/register.h"
#include "framework/factor_manager.h"
#include "support/family_workstation.h"

#include <stdexcept>

namespace kelm::test {

class VisibleWorkstation : public FamilyWorkstation {
protected:
    void registerFamily(framework::FamilyRegistry& Registry) override { radiation::registerVisible(Registry); }
    void SetUp() override {
        FamilyWorkstation::SetUp();
        czynnik(radiation::TPomCzynPromWidz::IdCzynnika);
    }
    static radiation::TPomCzynPromWidz& widz(framework::TSesjaPom& s) {
        auto* p = dynamic_cast<radiation::TPomCzynPromWidz*>(s.ZnajdzPomiar(radiation::TPomCzynPromWidz::IdCzynnika));
        if (!p) throw std::runtime_error("no visible radiation measurement");
        return *p;
    }
    static framework::TGenCzynnik& kind() { return *framework::ZarzadcaCzynnikow().DajCzynnik(17); }
    // The session factor's id of the visible measurement in the session.
    int idPom(int IdSesji) {
        return scalar(QStringLiteral("SELECT ID FROM PCzynSes WHERE IDSesjaPom = :S AND IDCzynn = 50008"),
                      {{QStringLiteral("S"), IdSesji}})
            .toInt();
    }
    void szacowanie(int IdPom) {
        exec(QStringLiteral("INSERT INTO SZCRYZPRMWIDZ (IDPOM, OPIS) VALUES (:P, 'oszacowano')"),
             {{QStringLiteral("P"), IdPom}});
    }
    int liczbaSzacowan() { return scalar(QStringLiteral("SELECT COUNT(*) FROM SZCRYZPRMWIDZ")).toInt(); }
};

} // namespace kelm::test
