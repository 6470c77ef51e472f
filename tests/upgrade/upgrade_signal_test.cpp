// The upgrade tool ends in order on SIGTERM, SIGINT and SIGHUP at any step - its message box, the
// schema changes, the data phase - within a few seconds, exit code 0, with the open transaction
// rolled back (what a step had written is not in the database, the next run finishes the
// upgrade); and a login that cannot see the other users' attachments is refused before anything
// is changed, in Polish.

#include "upgrade_fixture.h"

#include "platform/db/query.h"
#include "support/child_program.h"
#include "support/printers.h"
#include "support/test_db.h"
#include "support/test_env.h"

#include <QElapsedTimer>
#include <csignal>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm;

namespace {

// The upgrade tool as the driver runs it, stopping where the scenario says.
class UpgradeDriver : public test::ChildProgram {
public:
    explicit UpgradeDriver(const QString& scenario)
        : ChildProgram(u"upgrade_driver"_s, {}, {{u"KELM_TEST_SCENARIO"_s, scenario}}) {}
    bool waitReady() { return ChildProgram::waitReady("DONE"); }
};

class UpgradeSignals : public test::UpgradeTest {
protected:
    int length(const QString& path, const QString& table, const QString& column) {
        return test::openTestDatabase(path)
            ->scalar(u"SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON "_s
                     u"F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = :T AND "_s
                     u"RF.RDB$FIELD_NAME = :C"_s,
                     {{u"T"_s, table}, {u"C"_s, column}})
            .toInt();
    }
    int rows(const QString& path, const QString& sql) { return test::openTestDatabase(path)->scalar(sql).toInt(); }
};

TEST_F(UpgradeSignals, EndInOrderAtAnyStepWithTheOpenTransactionRolledBack) {
    struct Case {
        int signal;
        const char* scenario;
        bool schemaDone; // the schema changes were committed before the step
    } cases[] = {
        {SIGTERM, "message", false}, {SIGINT, "schema:1", false}, {SIGHUP, "schema:3", false},
        {SIGTERM, "data:1", true},   {SIGINT, "data:5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scenario) + " " + std::to_string(c.signal));
        const QString path = test::previousStateCopy();
        aliasFor(path);
        {
            UpgradeDriver tool(QString::fromLatin1(c.scenario));
            ASSERT_TRUE(tool.waitReady());
            QElapsedTimer clock;
            clock.start();
            tool.signal(c.signal);
            EXPECT_EQ(tool.waitExit(), 0);
            EXPECT_LT(clock.elapsed(), 5000) << "ended within a few seconds";
        }
        EXPECT_EQ(length(path, u"DCZYNN"_s, u"NAZWA"_s), c.schemaDone ? 255 : 250);
        EXPECT_EQ(length(path, u"DNDSPYLK"_s, u"JEDNCALK"_s), c.schemaDone ? 20 : 0);
        EXPECT_EQ(rows(path, u"SELECT COUNT(*) FROM DNDSCHEM WHERE Id IN (3054, 3075)"_s), 0)
            << "no entry of the interrupted data phase stays";
        EXPECT_EQ(rows(path, u"SELECT COUNT(*) FROM DCZYNN WHERE ID = 862"_s), 0);
        // The next run finishes the upgrade.
        open();
        EXPECT_EQ(start(), QStringList{u"Modyfikacja bazy danych: zakończyła się sukcesem."_s});
        window.reset();
        EXPECT_EQ(rows(path, u"SELECT COUNT(*) FROM DNDSCHEM WHERE Id IN (3054, 3075)"_s), 2);
    }
}

TEST_F(UpgradeSignals, ALoginThatCannotSeeTheOtherUsersIsRefusedInPolish) {
    const QString path = test::previousStateCopy();
    writeAliases(u"[Kelm]\nDatabase="_s + path + u"\nUser=dorw2\n"_s);
    auto other = test::openTestDatabase(path);
    open();
    const QStringList shown = start();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first(),
              u"Brak możliwości modyfikacji bazy danych\n\rUżytkownik bazy danych DORW2 nie jest jej właścicielem "
              u"(DORW): nie można sprawdzić, czy z bazą pracują inni użytkownicy, ani zmienić jej struktury. "
              u"Aktualizację przeprowadza właściciel bazy danych lub jej administrator."_s);
    other.reset();
    EXPECT_EQ(length(path, u"DCZYNN"_s, u"NAZWA"_s), 250) << "nothing changed";
}

} // namespace
