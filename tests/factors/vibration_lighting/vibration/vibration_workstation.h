#pragma once
// A database copy with the vibration family registered and one workstation "Szlifiernia" with
// hand-transmitted (10100) and whole-body vibration (10200), the base of the family's database
// and window tests.

#include "core/database_connection.h"
#include "core/options.h"
#include "core/program_state.h"
#include "factors/vibration_lighting/vibration/measurements.h"
#include "factors/vibration_lighting/vibration/register.h"
#include "framework/family_registry.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "platform/db/transaction.h"
#include "support/families.h"
#include "support/test_db.h"

#include <gtest/gtest.h>

namespace kelm::test {

class VibrationWorkstation : public ::testing::Test {
protected:
    static constexpr int kStan = 900040;

    void SetUp() override {
        core::resetProgramState();
        core::resetOpcje();
        framework::FamilyRegistry& r = freshFamilies();
        vibration::registerVibration(r);
        r.registerStandInKinds();
        core::setDatabaseForTests(openTestDatabase(templateDatabaseCopy()));
        exec(QStringLiteral(
                 "INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, DataUtw) "
                 "VALUES (:Id, 0, 0, 1, 'Szlifiernia', 'S1', '2000-01-01')"),
             {{QStringLiteral("Id"), kStan}});
        exec(QStringLiteral(
                 "INSERT INTO OStanow (ID, Lokalizacja, MaKontyn, Blokada) VALUES (:Id, 'Hala', 'N', 0)"),
             {{QStringLiteral("Id"), kStan}});
        core::programState().DataStanu = QDate(2024, 6, 30);
        for (int id : {10100, 10200})
            exec(QStringLiteral("INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (:Id, :C, 0)"),
                 {{QStringLiteral("Id"), kStan}, {QStringLiteral("C"), id}});
    }
    void TearDown() override {
        stanowisko.reset();
        dropFamilies();
        core::resetProgramState();
        core::resetOpcje();
    }
    static db::Database& db() { return core::DajBazeDanych(); }
    static void exec(const QString& sql, const db::Params& p = {}) { db().exec(sql, p); }
    static QVariant scalar(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p); }

    framework::TStanowisko& st() {
        if (!stanowisko)
            stanowisko = std::make_unique<framework::TStanowisko>(kStan, QStringLiteral("Hala"), QString(),
                                                                  QStringLiteral("N"), 0, QString(), -1, 0);
        return *stanowisko;
    }
    framework::TSesjaPom& nowaSesja(const QDate& data) {
        db::Transaction tr(db());
        framework::TSesjaPom& s = st().DodajSesje(QStringLiteral("Pomiary"), data, tr);
        tr.commit();
        return s;
    }
    template <class P> static P& pomiar(framework::TSesjaPom& s, int id) {
        auto* p = dynamic_cast<P*>(s.ZnajdzPomiar(id));
        if (!p) throw std::runtime_error("no measurement");
        return *p;
    }
    // The measurement of the workstation's session Nr read again from the database.
    template <class P> P& wczytany(int id, int Nr = 0) {
        stanowisko.reset();
        framework::TSesjaPom& s = *st().DajSesje().object(Nr);
        db::Transaction tr(db());
        s.DajListePom(tr);
        return pomiar<P>(s, id);
    }

    std::unique_ptr<framework::TStanowisko> stanowisko;
};

} // namespace kelm::test
