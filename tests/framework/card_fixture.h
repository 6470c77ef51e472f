#pragma once
// A database copy with one workstation, one measurement session and its noise measurement (the
// test family's factor 30001, PCZYNSES row kPom of session kSes), the test family registered,
// the connection "KARTY" open and a user with full right on the factor's group logged in.

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/main_data.h"
#include "core/program_state.h"
#include "platform/db/database.h"
#include "support/families.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_db.h"
#include "support/test_env.h"
#include "test_family.h"

#include <gtest/gtest.h>

namespace kelm::test {

class CardFixture : public ::testing::Test {
protected:
    static constexpr int kStan = 900030;
    static constexpr int kSes = 900031;
    static constexpr int kPom = 900032;

    void SetUp() override {
        using namespace Qt::StringLiterals;
        core::resetProgramState();
        framework::FamilyRegistry& r = freshFamilies();
        registerTestFamily(r);
        r.registerStandInKinds();
        path = templateDatabaseCopy();
        core::setDatabaseForTests(openTestDatabase(path));
        createTestFamilyTables(db());
        exec(u"INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, DataUtw) "
             u"VALUES (:Id, 0, 0, 1, 'Stanowisko kart', 'K1', '2020-01-01')"_s,
             {{u"Id"_s, kStan}});
        exec(u"INSERT INTO OStanow (ID, Lokalizacja, MaKontyn, Blokada) VALUES (:Id, 'Hala', 'N', 0)"_s,
             {{u"Id"_s, kStan}});
        exec(u"INSERT INTO OSesPom (ID, IDStan, Nazwa, Data) VALUES (:Id, :St, 'Sesja kart', '2024-03-01')"_s,
             {{u"Id"_s, kSes}, {u"St"_s, kStan}});
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM) "
             u"VALUES (:Id, :S, 30001, 0, 0, 0)"_s,
             {{u"Id"_s, kPom}, {u"S"_s, kSes}});
        core::setMainData(std::make_unique<core::TMainData>(openTestDatabase(path)));
        core::programState().DataStanu = QDate(2024, 6, 30);
        zaloguj(core::pdPelny);
    }
    void TearDown() override {
        core::setMainData(nullptr);
        dropFamilies();
        core::resetZalogowanegoUzytkownika();
        core::resetProgramState();
    }
    // A user whose right on the noise group (PHalas) is the given one.
    static void zaloguj(int prawo) {
        using namespace Qt::StringLiterals;
        auto prawa = std::make_shared<core::TPrawaDostepu>();
        prawa->PHALAS = prawo;
        core::ustawZalogowanegoUzytkownika({1, u"test"_s, u"test (Jan Test)"_s, prawa});
    }
    static db::Database& db() { return core::DajBazeDanych(); }
    static void exec(const QString& sql, const db::Params& p = {}) { db().exec(sql, p); }
    static int count(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toInt(); }

    QString path;
};

} // namespace kelm::test
