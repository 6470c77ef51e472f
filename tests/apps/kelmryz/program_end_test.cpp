// The program as a real process on an embedded database (program_driver.cpp): it ends in order
// on SIGTERM, SIGINT and SIGHUP while a message box or a dialog is open (nothing half-written,
// its locks released, exit code 0); the lock of a program killed with -9 is free for another
// one; two programs of one computer share the database file and exclude each other. On a
// database server that has stopped answering, the end is bounded all the same.

#include "core/locks.h"
#include "core/login_ticket.h"
#include "platform/db/database.h"
#include "platform/sys/system.h"
#include "support/child_program.h"
#include "support/test_db.h"
#include "support/test_env.h"
#include "support/test_server.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using namespace kelm;

namespace {

// The whole program on the test's database, as the driver runs it.
class ProgramProcess : public test::ChildProgram {
public:
    ProgramProcess(const QString& folder, const QString& aliases, int userId, const QString& ticket,
                   const QString& scenario)
        : ChildProgram(u"kelmryz_program_driver"_s, {u"0"_s, QString::number(userId)},
                       {{u"KELM_TEST_PROGRAM_FOLDER"_s, folder},
                        {u"KELM_ALIASES"_s, aliases},
                        {u"KELM_LOGIN_TICKET"_s, ticket},
                        {u"KELM_TEST_SCENARIO"_s, scenario}}) {}
};

class ProgramProcesses : public ::testing::Test {
protected:
    void SetUp() override {
        database = test::templateDatabaseCopy();
        ASSERT_FALSE(database.isEmpty());
        db = test::openTestDatabase(database);
        db->exec(u"UPDATE OPARAM SET PolitykaHasel = 0"_s);
        adminId = db->scalar(u"SELECT Id FROM APRAWADOSTEPU WHERE NAZWAUZYTK = 'admin'"_s).toInt();
        station = db->scalar(u"SELECT Id FROM OStrukt WHERE Kod = 'ST-00001'"_s).toInt();
        ASSERT_GT(station, 0);
        description =
            db->scalar(u"SELECT Opis FROM OStanow WHERE ID = :Id"_s, {{u"Id"_s, station}}).toString();
    }
    // Started with a valid launch ticket of the administrator, or (withTicket false) with none;
    // on the test's database file unless an alias file names another.
    std::unique_ptr<ProgramProcess> start(const QString& scenario, bool withTicket = true,
                                          const QString& aliases = {}) {
        const QString folder = test::freshDir(u"program"_s + QString::number(++started));
        QFile ini(folder + u"/dorw.ini"_s);
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Database]\r\nAliasName=Kelm\r\n");
        ini.close();
        const QString ticket = withTicket ? core::UtworzBiletLogowania(*db, adminId) : QString();
        return std::make_unique<ProgramProcess>(
            folder, aliases.isEmpty() ? test::writeAliasFile(folder, database) : aliases, adminId, ticket, scenario);
    }
    QVariant scalar(const QString& sql) { return db->scalar(sql, {{u"Id"_s, station}}); }
    bool workstationLockOpen() {
        return scalar(u"SELECT COUNT(*) FROM OStanow WHERE ID = :Id AND CzasZak IS NULL"_s).toInt() == 1;
    }
    int functionLocks() { return db->scalar(u"SELECT COUNT(*) FROM AdminBlock"_s).toInt(); }
    // Another program of this computer, on an attachment of its own.
    core::LockService sameComputer() { return core::LockService(*db, sys::computerName()); }

    QString database;
    std::unique_ptr<db::Database> db;
    int adminId = 0, station = 0, started = 0;
    QString description;
};

TEST_F(ProgramProcesses, EndsInOrderOnASignalWhateverWindowIsOpen) {
    struct Case {
        int signal;
        const char* scenario;
    } cases[] = {
        {SIGTERM, "message"}, {SIGINT, "message"}, {SIGHUP, "message"}, {SIGTERM, "characteristics"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scenario) + " " + std::to_string(c.signal));
        auto program = start(QString::fromLatin1(c.scenario) + u':' + QString::number(station));
        ASSERT_TRUE(program->waitReady());
        ASSERT_TRUE(workstationLockOpen());
        ASSERT_GE(functionLocks(), 1);
        program->signal(c.signal);
        EXPECT_EQ(program->waitExit(), 0);
        EXPECT_FALSE(workstationLockOpen()) << "the workstation lock is released";
        EXPECT_EQ(functionLocks(), 0) << "the function locks are released";
        EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM AdminBlockBit"_s).toInt(), 0);
        EXPECT_EQ(scalar(u"SELECT Opis FROM OStanow WHERE ID = :Id"_s).toString(), description)
            << "the edit in progress is dropped";
    }
}

// The reports menu in the running program: "&Wydruki" opens it with the buttons of the user's
// rights (a report whose dialog is not built yet stays disabled), the carry-over question comes
// first, and the program still ends in order on a signal.
TEST_F(ProgramProcesses, TheReportsMenuOpensFromTheMainWindow) {
    auto program = start(u"reports"_s);
    ASSERT_TRUE(program->waitReady());
    const QString out = QString::fromUtf8(program->output());
    EXPECT_TRUE(out.contains(u"QUESTION Zaktualizować dane o zatrudnieniu w bieżącym roku ?"_s)) << out.toStdString();
    EXPECT_TRUE(out.contains(u"MENU "_s)) << out.toStdString();
    EXPECT_TRUE(out.contains(u" bOK=1"_s)) << out.toStdString();
    EXPECT_TRUE(out.contains(u" bPlanPom="_s)) << out.toStdString();
    program->signal(SIGTERM);
    EXPECT_EQ(program->waitExit(), 0);
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM OAktZatr"_s).toInt(), 0);
}

// The signal interrupts the program's wait for events; the end must not stall in the database
// engine on what that interruption left behind (the program connection detaches here without
// having looked at the engine's monitoring tables before).
TEST_F(ProgramProcesses, EndsInOrderOnASignalWhileTheLoginWindowIsOpen) {
    auto program = start(u"login"_s, false);
    ASSERT_TRUE(program->waitReady());
    program->signal(SIGTERM);
    EXPECT_EQ(program->waitExit(), 0);
}

// SIGTERM while the database server is stopped (SIGSTOP): the rollback, the release of the locks
// and the detach cannot finish, so the program ends once its limit has passed; when the server
// answers again, the connection is gone and with it the program's locks and open edit.
TEST_F(ProgramProcesses, TheEndIsBoundedWhenTheServerDoesNotAnswer) {
    test::TestServer server;
    ASSERT_TRUE(server.started()) << server.reason().toStdString();
    ASSERT_GT(server.pid(), 0);
    db.reset();
    db = db::Database::open(server.connectionString(database), server.user(), server.password());
    const QString aliases = server.writeAliasFile(test::freshDir(u"server-aliases"_s), database, u"Kelm"_s);
    ASSERT_FALSE(aliases.isEmpty());
    auto program = start(u"message:"_s + QString::number(station), true, aliases);
    ASSERT_TRUE(program->waitReady());
    ASSERT_TRUE(workstationLockOpen());

    ASSERT_EQ(::kill(pid_t(server.pid()), SIGSTOP), 0);
    QElapsedTimer clock;
    clock.start();
    program->signal(SIGTERM);
    const int code = program->waitExit();
    const qint64 took = clock.elapsed();
    ::kill(pid_t(server.pid()), SIGCONT);
    EXPECT_EQ(code, 0);
    EXPECT_LT(took, 20000) << "the end waited for the server";

    // Once the server sees the connection gone, the lock is free for another program.
    bool free = false;
    for (int i = 0; i < 100 && !free; ++i) {
        free = sameComputer().takeWorkstation(station).outcome == core::LockResult::Outcome::Taken;
        if (!free) QThread::msleep(100);
    }
    EXPECT_TRUE(free) << "the lock of the ended program stays";
    EXPECT_EQ(scalar(u"SELECT Opis FROM OStanow WHERE ID = :Id"_s).toString(), description)
        << "the edit in progress is dropped";
    db.reset();
}

TEST_F(ProgramProcesses, TheLockOfAKilledProgramIsFreeForAnother) {
    auto program = start(u"message:"_s + QString::number(station));
    ASSERT_TRUE(program->waitReady());
    ASSERT_EQ(sameComputer().takeWorkstation(station).outcome, core::LockResult::Outcome::HeldElsewhere);
    program->signal(SIGKILL);
    program->waitExit();
    core::LockService other = sameComputer();
    EXPECT_EQ(other.takeWorkstation(station).outcome, core::LockResult::Outcome::Taken);
    EXPECT_EQ(other.takeFunction(1, core::BlokadaFunkcji::Laboratoria, core::TestujIZablokuj).outcome,
              core::LockResult::Outcome::Taken);
    EXPECT_EQ(scalar(u"SELECT Opis FROM OStanow WHERE ID = :Id"_s).toString(), description);
}

TEST_F(ProgramProcesses, TwoProgramsOfOneComputerShareTheFileAndExcludeEachOther) {
    auto first = start(u"message:"_s + QString::number(station));
    ASSERT_TRUE(first->waitReady());
    const core::LockResult refused = sameComputer().takeWorkstation(station);
    EXPECT_EQ(refused.outcome, core::LockResult::Outcome::HeldElsewhere);
    EXPECT_EQ(refused.CompName, sys::computerName());
    EXPECT_EQ(
        sameComputer().takeFunction(1, core::BlokadaFunkcji::Laboratoria, core::TestujIZablokuj).outcome,
        core::LockResult::Outcome::HeldElsewhere);

    // A second program starts on the same file; its start-up leaves the first one's live locks.
    auto second = start(u"start"_s);
    ASSERT_TRUE(second->waitReady()) << "the second program could not open the database";
    EXPECT_TRUE(workstationLockOpen());
    EXPECT_EQ(functionLocks(), 1);

    first->signal(SIGTERM);
    second->signal(SIGTERM);
    EXPECT_EQ(first->waitExit(), 0);
    EXPECT_EQ(second->waitExit(), 0);
    EXPECT_FALSE(workstationLockOpen());
}

} // namespace
