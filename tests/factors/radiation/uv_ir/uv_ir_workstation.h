#pragma once
// A database copy with the ultraviolet and infrared families registered and one workstation
// "Hala" with both factors, the base of their kinds' database and window tests.

#include "factors/radiation/infrared/kinds.h"
#include "factors/radiation/infrared/register.h"
#include "factors/radiation/ultraviolet/kinds.h"
#include "factors/radiation/ultraviolet/register.h"
#include "framework/factor_manager.h"
#include "support/family_workstation.h"

#include <stdexcept>

namespace kelm::test {

class UvIrWorkstation : public FamilyWorkstation {
protected:
    void registerFamily(framework::FamilyRegistry& Registry) override {
        radiation::registerUltraviolet(Registry);
        radiation::registerInfrared(Registry);
    }
    void SetUp() override {
        FamilyWorkstation::SetUp();
        czynnik(radiation::TPomCzynPromNadfiol::IdCzynnika);
        czynnik(radiation::TPomCzynPromPodczerw::IdCzynnika);
    }
    template <class P> static P& pomiar(framework::TSesjaPom& s) {
        auto* p = dynamic_cast<P*>(s.ZnajdzPomiar(P::IdCzynnika));
        if (!p) throw std::runtime_error("no measurement of the factor");
        return *p;
    }
    static radiation::TPomCzynPromNadfiol& uv(framework::TSesjaPom& s) {
        return pomiar<radiation::TPomCzynPromNadfiol>(s);
    }
    static radiation::TPomCzynPromPodczerw& ir(framework::TSesjaPom& s) {
        return pomiar<radiation::TPomCzynPromPodczerw>(s);
    }
    static framework::TGenCzynnik& uvKind() { return *framework::ZarzadcaCzynnikow().DajCzynnik(47); }
    static framework::TGenCzynnik& irKind() { return *framework::ZarzadcaCzynnikow().DajCzynnik(46); }
    // The session factor's id of the factor's measurement in the session.
    int idPom(int IdSesji, int IdCzynn) {
        return scalar(QStringLiteral("SELECT ID FROM PCzynSes WHERE IDSesjaPom = :S AND IDCzynn = :C"),
                      {{QStringLiteral("S"), IdSesji}, {QStringLiteral("C"), IdCzynn}})
            .toInt();
    }
    // An estimate row of the estimator for the measurement (table SZCRYZPRMNADF or SZCRYZPRMPODC).
    void szacowanie(const QString& Tabela, int IdPom) {
        exec(QStringLiteral("INSERT INTO ") + Tabela + QStringLiteral(" (IDPOM, OPIS) VALUES (:P, 'oszacowano')"),
             {{QStringLiteral("P"), IdPom}});
    }
    int liczbaSzacowan(const QString& Tabela) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + Tabela).toInt();
    }
};

} // namespace kelm::test
