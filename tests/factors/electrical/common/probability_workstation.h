#pragma once
// The five probability-index hazards and the thresholds dialog registered on a database copy with
// the workstation "Hala", a few more dictionary factors (mechanical 2105, special 5101 with the
// details "a" and "b", special 5200) and thresholds of the tests' own (P1 0.3, P2 0.6 for every
// hazard), the special factors offered, and a user with every right full (a test of a right sets
// its own).

#include "core/access_rights.h"
#include "core/options.h"
#include "factors/electrical/common/thresholds_dialog.h"
#include "factors/electrical/explosion/register.h"
#include "factors/electrical/highvoltage/register.h"
#include "factors/electrical/lowvoltage/register.h"
#include "factors/electrical/mechanical/register.h"
#include "factors/electrical/special/register.h"
#include "framework/factor_manager.h"
#include "support/family_workstation.h"

namespace kelm::test {

class ProbabilityWorkstation : public FamilyWorkstation {
protected:
    void registerFamily(framework::FamilyRegistry& r) override {
        electrical::registerMechanical(r);
        electrical::registerSpecial(r);
        electrical::registerExplosion(r);
        electrical::registerLowVoltage(r);
        electrical::registerHighVoltage(r);
        electrical::registerThresholdsDialog(r);
    }
    void SetUp() override {
        FamilyWorkstation::SetUp();
        core::Opcje().Operacyjni = true;
        core::TPrawaDostepu::Wartosci pelne;
        pelne.fill(core::pdPelny);
        core::ustawZalogowanegoUzytkownika({1, QStringLiteral("admin"), QStringLiteral("admin"),
                                            std::make_shared<core::TPrawaDostepu>(pelne)});
        exec(QStringLiteral(
            "INSERT INTO DCzynn VALUES (2105, 'Spadające przedmioty', '2105', 'TCzynnikMech', 120, "
            "'PMech', 0, '')"));
        exec(QStringLiteral("INSERT INTO DCzynn VALUES (5101, 'Praca z bronią', '5101', 'TCzynnikOper', 140, "
                            "'PPolicja', 0, '')"));
        exec(QStringLiteral("INSERT INTO DCzynn VALUES (5200, 'Praca w nocy', '5200', 'TCzynnikOper', 140, "
                            "'PPolicja', 0, '')"));
        exec(QStringLiteral("INSERT INTO DPlUszCzynn (Id, OpisCzyn) VALUES (11, 'a')"));
        exec(QStringLiteral("INSERT INTO DPlUszCzynn (Id, OpisCzyn) VALUES (12, 'b')"));
        exec(QStringLiteral("INSERT INTO DPLPOWCZYNN (IdCzynn, IDUszCzynn, NrTypKryt) VALUES (5101, 11, 1)"));
        exec(QStringLiteral("INSERT INTO DPLPOWCZYNN (IdCzynn, IDUszCzynn, NrTypKryt) VALUES (5101, 12, 1)"));
        for (const char* t :
             {"UPDATE DPrwMech SET MchP1 = 0.3, MchP2 = 0.6",
              "UPDATE DPrwWybuch SET WchP1 = 0.3, WchP2 = 0.6", "UPDATE DPrwPol SET PolP1 = 0.3, PolP2 = 0.6",
              "UPDATE DPrwPradNis SET WPnP1 = 0.3, WPnP2 = 0.6",
              "UPDATE DPrwPradWys SET WPwP1 = 0.3, WPwP2 = 0.6"})
            exec(QString::fromLatin1(t));
    }
    void TearDown() override {
        core::resetZalogowanegoUzytkownika();
        FamilyWorkstation::TearDown();
    }
    static framework::TGenCzynnik& kind(int type) { return *framework::ZarzadcaCzynnikow().DajCzynnik(type); }
    // Puts the factor on the workstation as the program stores it.
    static void naStanowisku(int id, int dodatkowe = 0) {
        exec(QStringLiteral("INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (:S, :C, :D)"),
             {{QStringLiteral("S"), kStan}, {QStringLiteral("C"), id}, {QStringLiteral("D"), dodatkowe}});
    }
    static int liczba(const QString& sql, const db::Params& p = {}) { return scalar(sql, p).toInt(); }
    // The first session read again from the database, its measurements loaded.
    framework::TSesjaPom& wczytana() {
        stanowisko.reset();
        framework::TSesjaPom& s = *st().DajSesje().object(0);
        db::Transaction tr(db());
        s.DajListePom(tr);
        tr.commit();
        return s;
    }
    template <class P> static P& pomiar(framework::TSesjaPom& s, int id) {
        auto* p = dynamic_cast<P*>(s.ZnajdzPomiar(id));
        if (!p) throw std::runtime_error("no measurement of the factor");
        return *p;
    }
};

} // namespace kelm::test
