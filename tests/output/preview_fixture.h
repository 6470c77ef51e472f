/*
 * Prepares a fresh copy of the template database and a logged-in user for each test, and undoes
 * the global state afterwards. Tests write and inspect rows through db, while the program code
 * gets a connection of its own once useProgramConnection is called. Both open the same path, so
 * each can see what the other has stored.
 */
#pragma once
// A template database with one report kind in circulation ("KartRyz": the starting stage 10
// leads to stage 11) and the administrator logged in with the roles of both stages.

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/program_state.h"
#include "platform/db/database.h"
#include "support/printers.h"
#include "support/test_db.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

namespace kelm::test {

class CirculationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace Qt::StringLiterals;
        core::resetProgramState();
        path = templateDatabaseCopy();
        ASSERT_FALSE(path.isEmpty());
        db = openTestDatabase(path);
        // A missing row converts to 0, which the next check rejects.
        adminId = db->scalar(u"SELECT Id FROM APRAWADOSTEPU WHERE NAZWAUZYTK = 'admin'"_s).toInt();
        ASSERT_NE(adminId, 0);
        db->exec(u"INSERT INTO LTypDok (Id, Skrot, Nazwa) VALUES (1, 'KartRyz', 'Karta ryzyka')"_s);
        // Id_1 names the following stage: 10 leads to 11. Stage 11 names 12, for which no row is
        // added here.
        db->exec(
            u"INSERT INTO LObiegDok (Id, Id_1, IdTypDok, IdRoli, StanObiekt) VALUES (10, 11, 1, 5, 1)"_s);
        db->exec(
            u"INSERT INTO LObiegDok (Id, Id_1, IdTypDok, IdRoli, StanObiekt) VALUES (11, 12, 1, 6, 0)"_s);
        db->exec(u"INSERT INTO LRoleOsoby (IdRoli, IdOsoby) VALUES (5, :Id)"_s, {{u"Id"_s, adminId}});
        db->exec(u"INSERT INTO LRoleOsoby (IdRoli, IdOsoby) VALUES (6, :Id)"_s, {{u"Id"_s, adminId}});
        core::ustawZalogowanegoUzytkownika({adminId, u"admin"_s, u"admin (Jan Kowalski)"_s, nullptr});
    }
    void TearDown() override {
        core::resetZalogowanegoUzytkownika();
        core::resetProgramState();
    }
    // A document of record idTabeli waiting at stage 11 (role 6); returns its Id.
    int documentWaiting(int idTabeli, const QString& name) {
        using namespace Qt::StringLiterals;
        db->exec(u"INSERT INTO LSesDokum VALUES (0, :N, 1, 1, :T)"_s, {{u"N"_s, name}, {u"T"_s, idTabeli}});
        // Finds the row just inserted as long as new rows get the highest Id and nothing else
        // inserts in between.
        const int id = db->scalar(u"SELECT MAX(Id) FROM LSesDokum"_s).toInt();
        // The sender differs from the logged-in user, so the document counts as sent by somebody
        // else.
        db->exec(u"INSERT INTO LStanObieg VALUES (0, :D, 11, 6, 'inny (A B)', 0, '', 0)"_s, {{u"D"_s, id}});
        return id;
    }
    void useProgramConnection() { core::setDatabaseForTests(openTestDatabase(path)); }

    QString path;
    std::unique_ptr<db::Database> db;
    int adminId = 0;
};

} // namespace kelm::test
