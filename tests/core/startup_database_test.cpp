// The start-up road against database files: the program connection, the release of this
// computer's locks, the version checks, the login step, the start-up windows, and the
// services of the program connection (module version, busy server, database path, reports).

#include "startup_support.h"

#include "core/data_mod.h"
#include "core/database_connection.h"
#include "core/locks.h"
#include "core/my_ini_file.h"
#include "core/program_state.h"
#include "core/startup.h"
#include "core/window_positions.h"
#include "core/window_registry.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/sys/system.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_db.h"
#include "support/test_env.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm;
using core::programState;

namespace {

// Only the beginning of the message. The cause, such as the alias or the error of the database,
// follows it, so the tests compare with startsWith.
const QString kNoAccess = u"Brak dostępu do bazy danych; Skontaktuj się z administratorem \n\r"_s;

// A program folder with dorw.ini naming the alias "Kelm", an alias file pointing at a fresh copy
// of the template database, and the database prepared by a script before start-up.
class StartupDatabase : public test::StartupTest {
protected:
    // The base class comes first because it provides the folder that the alias file and dorw.ini
    // are written to. Tests with several cases call TearDown and SetUp again by hand, so that each
    // case starts on an untouched copy of the database.
    void SetUp() override {
        StartupTest::SetUp();
        dbPath = test::templateDatabaseCopy();
        ASSERT_FALSE(dbPath.isEmpty());
        qputenv("KELM_ALIASES", test::writeAliasFile(folder, dbPath).toLocal8Bit());
        test::writeTextFile(folder + u"/dorw.ini"_s, u"[Database]\r\nAliasName=Kelm\r\n"_s);
    }
    // Runs statements on an attachment of its own, before the program connects.
    void prepare(const QString& script) {
        // The attachment is closed when the function returns, so the script is finished before the
        // program under test connects.
        auto db = test::openTestDatabase(dbPath);
        db->executeScript(script);
    }
    // Reads over a new attachment, which sees only what the program has committed. A change the
    // start-up left in an open transaction would not show up here. For a value tied to the
    // program's own session this function is of no use.
    QVariant scalar(const QString& sql, const db::Params& params = {}) {
        auto db = test::openTestDatabase(dbPath);
        return db->scalar(sql, params);
    }
    // The start-up checks up to the login; returns the texts shown.
    QStringList runUntilLogin(const QStringList& args = {}) {
        // PrzygotujProgram has to end with FatalStartupError here: a test sets no login step, or
        // one of the earlier checks stops the start. Any message is allowed, so that the test
        // itself can compare the texts returned.
        test::PrompterGuard g;
        g->allowAnyMessage = true;
        EXPECT_THROW(core::PrzygotujProgram(args), core::FatalStartupError);
        return g->texts();
    }
    QString dbPath;
};

TEST_F(StartupDatabase, ChecksPassAndStopAtTheMissingLogin) {
    const QStringList shown = runUntilLogin();
    // The missing login is the last obstacle, so this text as the only message shows that the
    // connection, the lock release and the version checks went through. Many tests below use it as
    // the sign of success.
    EXPECT_EQ(shown, QStringList{core::brakLogowaniaKomunikat()});
    EXPECT_EQ(core::WersjaBazy(), u"8.9"_s);
    EXPECT_FALSE(core::PracaZArchiwum());
    // The connection stays open after the fatal error, so it can still be inspected over
    // DajBazeDanych().
    EXPECT_TRUE(core::hasDatabase());
}

TEST_F(StartupDatabase, ReleasesOnlyThisComputersLocks) {
    // Three kinds of locks are laid out. AdminBlock gets RodzBlok 1 and 5 for TESTPC and one row
    // for INNYPC. In OStanow every row is first opened for INNYPC, then the two lowest ids are
    // opened for TESTPC, and the third is given to TESTPC with an end time in 2020. The statements
    // depend on this order, as each narrows the one before.
    prepare(u"INSERT INTO AdminBlock (CompName, CzasRozp, RodzBlok, FunkBlok) VALUES ('TESTPC', "
            u"CURRENT_TIMESTAMP, 1, 2);\n"
            u"INSERT INTO AdminBlock (CompName, CzasRozp, RodzBlok, FunkBlok) VALUES ('TESTPC', "
            u"CURRENT_TIMESTAMP, 5, 4);\n"
            u"INSERT INTO AdminBlock (CompName, CzasRozp, RodzBlok, FunkBlok) VALUES ('INNYPC', "
            u"CURRENT_TIMESTAMP, 1, 8);\n"
            u"UPDATE OStanow SET CompName = 'INNYPC', CzasRozp = CURRENT_TIMESTAMP, CzasZak = NULL;\n"
            u"UPDATE OStanow SET CompName = 'TESTPC', CzasZak = NULL WHERE ID IN (SELECT FIRST 2 ID FROM "
            u"OStanow ORDER BY ID);\n"
            u"UPDATE OStanow SET CompName = 'TESTPC', CzasZak = '2020-01-02 03:04:05' "
            u"WHERE ID = (SELECT FIRST 1 SKIP 2 ID FROM OStanow ORDER BY ID);\n"_s);
    // Counted before the start, since the number depends on the template. It must be above zero,
    // or the comparison at the end would hold without proving anything.
    const int others = scalar(u"SELECT COUNT(*) FROM OStanow WHERE CompName = 'INNYPC'"_s).toInt();
    ASSERT_GT(others, 0);
    // One second is taken off, so that a stored time with a coarser fraction does not fall before
    // the moment of the start.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

    runUntilLogin();

    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM AdminBlock WHERE CompName = 'TESTPC' AND RodzBlok = 1"_s).toInt(),
              0);
    // RodzBlok 5 is not freed by the start even though it carries this computer's name; the
    // release is limited to the other kind.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM AdminBlock WHERE CompName = 'TESTPC' AND RodzBlok = 5"_s).toInt(),
              1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM AdminBlock WHERE CompName = 'INNYPC'"_s).toInt(), 1);

    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OStanow WHERE CompName = 'TESTPC' AND CzasZak IS NULL"_s).toInt(),
              0);
    // The two open rows are closed with the time of this start, not deleted. The third row had
    // ended already and must keep its time of 2020, which the next check confirms.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OStanow WHERE CompName = 'TESTPC' AND CzasZak >= :T"_s,
                     {{u"T"_s, before}})
                  .toInt(),
              2);
    EXPECT_EQ(
        scalar(
            u"SELECT COUNT(*) FROM OStanow WHERE CompName = 'TESTPC' AND CzasZak = '2020-01-02 03:04:05'"_s)
            .toInt(),
        1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OStanow WHERE CompName = 'INNYPC' AND CzasZak IS NULL"_s).toInt(),
              others);
}

// Locks that carry the attachment of their program: the start-up frees those whose program has
// ended, of any computer, and leaves the live ones, also of another program of this computer.
TEST_F(StartupDatabase, ReleasesTheLocksOfEndedProgramsOnly) {
    // This attachment stays open during the whole start, in the role of a second program that is
    // still running on the same computer.
    auto live = test::openTestDatabase(dbPath);
    const int first = live->scalar(u"SELECT MIN(ID) FROM OStanow"_s).toInt();
    const int second =
        live->scalar(u"SELECT MIN(ID) FROM OStanow WHERE ID > :Id"_s, {{u"Id"_s, first}}).toInt();
    // The service uses the same name TESTPC as the program that starts. If the computer name
    // decided, both locks taken here would be released.
    core::LockService running(*live, u"TESTPC"_s);
    ASSERT_EQ(running.takeWorkstation(first).outcome, core::LockResult::Outcome::Taken);
    ASSERT_EQ(running.takeFunction(1, 512, 0).outcome, core::LockResult::Outcome::Taken);
    // The other two locks carry the attachment number 999999999, which is not connected, and the
    // name of another computer. They must go although the name is foreign, the reverse of the case
    // above.
    prepare(
        u"UPDATE OStanow SET CompName = 'INNYPC', CzasRozp = CURRENT_TIMESTAMP, CzasZak = NULL, "
        u"IdPolaczenia = 999999999 WHERE ID = "_s +
        QString::number(second) +
        u";\n"
        u"INSERT INTO AdminBlock (CompName, CzasRozp, RodzBlok, FunkBlok, IdPolaczenia) VALUES ('INNYPC', "
        u"CURRENT_TIMESTAMP, 1, 8, 999999999);\n"_s);

    runUntilLogin();

    // Tells whether a workstation row is still held: 1 while CzasZak is null, 0 once the lock has
    // been closed.
    auto open = [&](int id) {
        return scalar(u"SELECT COUNT(*) FROM OStanow WHERE ID = :Id AND CzasZak IS NULL"_s, {{u"Id"_s, id}})
            .toInt();
    };
    EXPECT_EQ(open(first), 1) << "another program of this computer still holds it";
    EXPECT_EQ(open(second), 0) << "its program has ended";
    // FunkBlok 512 is the function lock taken by the running service; the row with 8 belongs to
    // the ended program and is checked next.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM AdminBlock WHERE FunkBlok = 512"_s).toInt(), 1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM AdminBlock WHERE CompName = 'INNYPC'"_s).toInt(), 0);
}

TEST_F(StartupDatabase, ComputerNameIsBoundNotPasted) {
    // The apostrophe would end a text literal if the name were put into the statement itself. In
    // the script below it is doubled by hand, while the program has to pass it as a parameter.
    sys::setComputerNameOverride(u"O'HARA"_s);
    prepare(
        u"UPDATE OStanow SET CompName = 'O''HARA', CzasZak = NULL WHERE ID = (SELECT MIN(ID) FROM OStanow);\n"_s);
    runUntilLogin();
    EXPECT_EQ(
        scalar(u"SELECT COUNT(*) FROM OStanow WHERE CompName = 'O''HARA' AND CzasZak IS NULL"_s).toInt(), 0);
}

TEST_F(StartupDatabase, UnsynchronisedRowsSwitchTheTriggerOffForTheLockRelease) {
    struct Case {
        bool unsynchronised;
        bool changeStamped;
    };
    // The pair turns on one row in ASYNSTANBAZY: without it the release runs with the trigger on
    // and DataZmiany is stamped, with it the trigger is off and the stamp stays null.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.unsynchronised);
        TearDown();
        SetUp();
        {
            // An open lock of this computer with no change stamp (written with the trigger off).
            auto db = test::openTestDatabase(dbPath);
            db::Transaction tr(*db);
            // The trigger must be off for this update too, otherwise it would stamp DataZmiany and
            // the row would look changed before the start. It is switched on again while the
            // transaction is still active, then the row is committed.
            core::OStanowTriggerOff off(tr, true);
            db::Query q(tr, u"UPDATE OStanow SET CompName = 'TESTPC', CzasZak = NULL, DataZmiany = NULL "
                            u"WHERE ID = (SELECT MIN(ID) FROM OStanow)"_s);
            q.exec();
            off.restore();
            tr.commit();
        }
        if (c.unsynchronised) prepare(u"INSERT INTO ASYNSTANBAZY (Id, DATASYNCHR) VALUES (0, NULL);\n"_s);
        runUntilLogin();
        EXPECT_EQ(core::WylaczWyzwalaczOStanow(), c.unsynchronised);
        // The row keeps its CompName after the release, so it can still be found by it. The count
        // of stamped rows then tells whether the trigger ran: 1 with the trigger on, 0 with it
        // off.
        EXPECT_EQ(
            scalar(u"SELECT COUNT(*) FROM OStanow WHERE CompName = 'TESTPC' AND DataZmiany IS NOT NULL"_s)
                .toInt(),
            c.changeStamped ? 1 : 0);
        // The switch is for the release only: the program connection has it on again.
        db::Transaction tr(core::DajBazeDanych());
        // USER_SESSION variables belong to one attachment, so the question has to go through the
        // program connection; scalar() would open another and always find null. RDB$GET_CONTEXT
        // gives null for a variable that is not set, which here means that the trigger works.
        db::Query q(tr,
                    u"SELECT RDB$GET_CONTEXT('USER_SESSION', 'KELM_TRIG_OSTANOW_OFF') FROM RDB$DATABASE"_s);
        q.exec();
        ASSERT_TRUE(q.next());
        EXPECT_TRUE(q.value(0).isNull());
    }
}

struct FatalCase {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    const char16_t* script;
    const char16_t* message; // the whole text, or its start when startOnly
    // Set where the text of a database error follows the message; its wording is left out of the
    // comparison.
    bool startOnly;
};

void PrintTo(const FatalCase& c, std::ostream* os) {
    *os << c.name;
}

// StartupDatabase is already a GoogleTest fixture, so only the parameter interface is added.
// Deriving from TestWithParam as well would bring in the Test base class twice.
class StartupFatal : public StartupDatabase, public ::testing::WithParamInterface<FatalCase> {};

TEST_P(StartupFatal, ShowsItsMessageAndEnds) {
    prepare(QString::fromUtf16(GetParam().script));
    bool loginCalled = false;
    // This login would succeed, so a start that stops can only have been stopped by an earlier
    // check. The flag also proves that the user is not asked to log in to a database that has been
    // refused.
    core::setLoginStep([&loginCalled] { return loginCalled = true; });
    const QStringList shown = runUntilLogin();
    ASSERT_EQ(shown.size(), 1) << shown.join(u" | "_s).toStdString();
    const QString expected = QString::fromUtf16(GetParam().message);
    if (GetParam().startOnly) {
        EXPECT_TRUE(shown[0].startsWith(expected)) << shown[0].toStdString();
        // A longer text than the expected start shows that the error itself was appended for the
        // administrator.
        EXPECT_GT(shown[0].size(), expected.size()) << "the error text follows";
    } else {
        EXPECT_EQ(shown[0], expected);
    }
    EXPECT_FALSE(loginCalled);
}

// The order of the checks matters in BlockedBeforeWrongMarker: both conditions hold and the block
// is the one reported. An absent ADostep row counts as a wrong version. Dropping the column
// Blokada makes the check's own query fail, which ends with the version message followed by the
// error and not with an unhandled exception.
INSTANTIATE_TEST_SUITE_P(
    Checks, StartupFatal,
    ::testing::Values(
        FatalCase{"Blocked", u"UPDATE ADostep SET Blokada = 1;",
                  u"Baza danych została zablokowana\r\nSkontaktuj się z administratorem", false},
        FatalCase{"BlockedBeforeWrongMarker", u"UPDATE ADostep SET Blokada = 1, Wersja = 'kelm88';",
                  u"Baza danych została zablokowana\r\nSkontaktuj się z administratorem", false},
        FatalCase{"WrongMarker", u"UPDATE ADostep SET Wersja = 'kelm88';",
                  u"Nieprawidłowa wersja bazy danych\r\nSkontaktuj się z administratorem", false},
        FatalCase{"NoMarkerRow", u"DELETE FROM ADostep;",
                  u"Nieprawidłowa wersja bazy danych\r\nSkontaktuj się z administratorem", false},
        FatalCase{"NoLimitValueRows", u"DELETE FROM DNDSCHEM WHERE Id > 3053 AND Id < 3188;",
                  u"Baza danych wymaga aktualizacji.\r\nSkontaktuj się z administratorem systemu KELM",
                  false},
        FatalCase{"ErrorInVersionCheck", u"ALTER TABLE ADostep DROP Blokada;",
                  u"Nieprawidłowa wersja bazy danych\r\nSkontaktuj się z administratorem\r\n", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupDatabase, LimitValueRowsAtTheEdgesOfTheRange) {
    struct Case {
        int id;
        bool passes;
    };
    // The limits themselves lie outside: 3053 and 3188 do not pass, 3054 and 3187 do. One row
    // inside the range is enough.
    for (const Case c : {Case{3053, false}, Case{3054, true}, Case{3187, true}, Case{3188, false}}) {
        SCOPED_TRACE(c.id);
        TearDown();
        SetUp();
        // The first statement empties the range, then the row with the lowest remaining id is
        // moved to the id under test, so no other row can satisfy the check.
        prepare(u"DELETE FROM DNDSCHEM WHERE Id > 3053 AND Id < 3188;\n"
                u"UPDATE DNDSCHEM SET Id = %1 WHERE Id = (SELECT MIN(Id) FROM DNDSCHEM);\n"_s.arg(c.id));
        const QStringList shown = runUntilLogin();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0] == core::brakLogowaniaKomunikat(), c.passes) << shown[0].toStdString();
    }
}

TEST_F(StartupDatabase, ConfigurationWithoutDatabaseSectionCannotOpenTheDatabase) {
    test::writeTextFile(folder + u"/dorw.ini"_s, u"[SavedSettings]\r\n"_s);
    const QStringList shown = runUntilLogin();
    ASSERT_EQ(shown.size(), 1);
    // The text that stands for an absent alias is used like any alias name, so it turns up in the
    // message and the user sees what is wrong with the configuration.
    EXPECT_TRUE(shown[0].startsWith(kNoAccess + u"Invalid alias name"_s)) << shown[0].toStdString();
    EXPECT_FALSE(core::hasDatabase());
}

TEST_F(StartupDatabase, ArchiveArgumentOpensKelmArch) {
    // Argument 3 "1": the alias "KelmArch", which this alias file does not have.
    const QStringList shown = runUntilLogin({u"0"_s, u""_s, u"1"_s});
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(kNoAccess)) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(u"KelmArch"_s)) << shown[0].toStdString();
    // The flag is set when the alias is chosen, before the database is opened, so it holds even
    // though this start fails.
    EXPECT_TRUE(core::PracaZArchiwum());
}

TEST_F(StartupDatabase, UnreadableDatabaseFile) {
    // The alias is found this time, but it points to a file that does not exist, so the failure
    // comes from opening the database and not from looking up the name.
    qputenv("KELM_ALIASES", test::writeAliasFile(folder, folder + u"/brak.fdb"_s).toLocal8Bit());
    const QStringList shown = runUntilLogin();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(kNoAccess)) << shown[0].toStdString();
    EXPECT_GT(shown[0].size(), kNoAccess.size());
}

TEST_F(StartupDatabase, ProgramConnectionIsOpenedOnceAndSharedByKarty) {
    test::writeTextFile(folder + u"/dorw.ini"_s, u"[Database]\r\nAliasName=Kelm\r\n"_s);
    core::InicjujKonfiguracje({});
    db::Database& first = core::DajBazeDanych();
    // The addresses are compared: the second call must return the same connection and not an equal
    // one. openSecondConnection() by contrast makes a separate connection to the same database.
    EXPECT_EQ(&core::DajBazeDanych(), &first);
    EXPECT_EQ(core::programAlias().name, u"Kelm"_s);
    auto karty = core::openSecondConnection();
    EXPECT_EQ(karty->connectionString(), first.connectionString());
}

// An installed copy in a folder the user may not write to: the configuration file and the
// window positions go to the per-user folder, copied there once from the program folder, and the
// program starts.
TEST_F(StartupDatabase, AReadOnlyProgramFolderUsesThePerUserConfigurationAndStarts) {
    // Root may write to a folder whatever its permissions say, so the test would prove nothing
    // there. The helper runs it again as another user, and this process stops here.
    if (test::rerunAsNobodyWhenRoot()) return;
    const QString home = test::freshDir(u"home"_s);
    qputenv("XDG_CONFIG_HOME", (home + u"/.config"_s).toLocal8Bit());
    const QString user = home + u"/.config/kelm"_s;
    ASSERT_EQ(core::userConfigFolder(), user);
    // Kept to compare twice: with the copy in the user's folder after the start, and with the
    // installed file after the user's settings have been saved.
    const QString programCopy = test::readTextFile(folder + u"/dorw.ini"_s);
    test::writeTextFile(folder + u"/kelmryz.ini"_s, u"[frmStanowiska]\r\nfrmStanowiska.Width=640\r\n"_s);
    // The execute bits stay set because a folder without them cannot be entered and dorw.ini could
    // not be read; only the right to write is taken away.
    const QFile::Permissions readOnly =
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(folder, readOnly));
    // The destructor gives the owner the right to write back however the test ends, including a
    // return from a failed ASSERT. Otherwise the files in the folder could not be removed.
    struct Writable {
        QString folder;
        ~Writable() { QFile::setPermissions(folder, QFile::permissions(folder) | QFile::WriteOwner); }
    } restore{folder};
    ASSERT_FALSE(QFileInfo(folder).isWritable());

    // Unlike the tests above, this start has to run to its end, so it needs a login that succeeds
    // and a main window that can be created.
    core::setLoginStep([] { return true; });
    core::windowRegistry().add(u"TfrmStanowiska"_s, []() -> QObject* {
        auto* w = new QWidget;
        w->setObjectName(u"frmStanowiska"_s);
        return w;
    });
    test::PrompterGuard g;
    QWidget* main = core::PrzygotujProgram({});
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(core::WersjaBazy(), u"8.9"_s);
    EXPECT_EQ(core::IniFile().fileName(), user + u"/dorw.ini"_s);
    EXPECT_EQ(test::readTextFile(user + u"/dorw.ini"_s), programCopy);
    EXPECT_EQ(core::plikRozmiarowForm(), user + u"/kelmryz.ini"_s);
    // The width 640 was in the installed file, so finding it here shows that kelmryz.ini was
    // copied with its contents and not started empty.
    EXPECT_TRUE(test::readTextFile(user + u"/kelmryz.ini"_s).contains(u"frmStanowiska.Width=640"_s));

    // The user's settings and window positions are written to the user's copies.
    EXPECT_TRUE(core::IniFile().ZapiszUstawienie(u"GLOBAL"_s, u"NumStr"_s, u"T"_s));
    main->resize(700, 500);
    EXPECT_TRUE(core::ZapiszRozmiarFormy(main));
    EXPECT_TRUE(test::readTextFile(user + u"/kelmryz.ini"_s).contains(u"frmStanowiska.Width=700"_s));
    EXPECT_EQ(test::readTextFile(folder + u"/dorw.ini"_s), programCopy)
        << "the installed copy stays as it is";
    core::windowRegistry().destroyAll();

    // Copied once: the next start keeps the user's copy.
    core::InicjujKonfiguracje({});
    // The installed file has no NumStr. The value T is therefore still the one saved in the user's
    // copy, and a second copying would have lost it.
    EXPECT_EQ(core::IniFile().CzytajUstawienie(u"GLOBAL"_s, u"NumStr"_s), u"T"_s);

    // A configuration file found in neither folder ends the program naming it.
    g->expectMessage();
    EXPECT_THROW(core::InicjujKonfiguracje({u"4"_s}), core::FatalStartupError);
    // The guard has been in place since before the first start, so a single call also shows that
    // the successful start displayed nothing.
    ASSERT_EQ(g->calls.size(), 1);
    EXPECT_EQ(g->calls.last().text, u"Brak pliku konfiguracyjnego : dorw_4.ini"_s);
    qunsetenv("XDG_CONFIG_HOME");
}

TEST_F(StartupDatabase, LoginRefusedEndsWithoutWindows) {
    core::setLoginStep([] { return false; });
    bool created = false;
    core::windowRegistry().add(u"TfrmStanowiska"_s, [&created]() -> QObject* {
        created = true;
        return new QWidget;
    });
    test::PrompterGuard g;
    EXPECT_THROW(core::PrzygotujProgram({}), core::FatalStartupError);
    // A refused login ends without a message, in contrast to a login step that is not set, which
    // shows brakLogowaniaKomunikat().
    EXPECT_TRUE(g->calls.isEmpty());
    EXPECT_FALSE(created);
}

TEST_F(StartupDatabase, LoggedInCreatesTheRegisteredWindowsAndReturnsTheMainWindow) {
    QStringList order;
    core::setLoginStep([&order] {
        order << u"login"_s;
        return true;
    });
    core::registerDataMod();
    core::windowRegistry().add(u"TfrmStanowiska"_s, [&order]() -> QObject* {
        order << u"TfrmStanowiska"_s;
        // The main window is in group 1 and TDataMod in group 2, so a main window must not use
        // DataMod() in its constructor.
        EXPECT_EQ(core::DataMod(), nullptr) << "data modules come after the main window";
        auto* w = new QWidget;
        w->setObjectName(u"frmStanowiska"_s);
        // The title is put together while the window is being created, so the version must have
        // been read from the database by then.
        w->setWindowTitle(u"Rejestr"_s + u" - wersja "_s + core::WersjaBazy());
        return w;
    });
    test::PrompterGuard g;
    QWidget* main = core::PrzygotujProgram({u"0"_s});
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->objectName(), u"frmStanowiska"_s);
    EXPECT_TRUE(main->windowTitle().endsWith(u" - wersja 8.9"_s));
    EXPECT_EQ(order, (QStringList{u"login"_s, u"TfrmStanowiska"_s}));
    ASSERT_NE(core::DataMod(), nullptr);
    EXPECT_EQ(core::DataMod()->objectName(), u"DataMod"_s);
    core::windowRegistry().destroyAll();
    // The accessor goes back to null when the registry destroys its windows and does not keep the
    // old pointer.
    EXPECT_EQ(core::DataMod(), nullptr);
}

// ---------------------------------------------------------------------------------------
// Services of the program connection

using ProgramConnection = StartupDatabase;

TEST_F(ProgramConnection, ModuleVersionCheck) {
    struct Case {
        const char* name;
        const char16_t* script; // before the check
        bool result;
        const char16_t* message; // empty: none
        int storedAfter;         // -1: no row
    };
    // The built-in number of kelmryz is 2. A lower stored number is raised to 2, an equal one is
    // left, and a higher one means this program is outdated: it is refused and 3 stays. Without a
    // row the check passes with a message, and no row is added.
    const Case cases[] = {
        {"stored 1 raised to 2", u"UPDATE AWersjaMod SET Numer = 1 WHERE Modul = 'kelmryz';", true, u"", 2},
        {"stored 2 equal", u"UPDATE AWersjaMod SET Numer = 2 WHERE Modul = 'kelmryz';", true, u"", 2},
        {"stored 3 refused", u"UPDATE AWersjaMod SET Numer = 3 WHERE Modul = 'kelmryz';", false,
         u" Wykryto niewłaściwą (niezaktualizowaną) wersję modułu! \n\r Skontaktuj się z administratorem "
         u"systemu KELM. ",
         3},
        {"no row", u"DELETE FROM AWersjaMod WHERE Modul = 'kelmryz';", true,
         u" Brak możliwości sprawdzenia wersji modułu! \n\r Skontaktuj się z administratorem systemu KELM. ",
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        prepare(QString::fromUtf16(c.script));
        core::InicjujKonfiguracje({});
        test::PrompterGuard g;
        const QString message = QString::fromUtf16(c.message);
        if (!message.isEmpty()) g->expectMessage(message);
        EXPECT_EQ(core::SprawdzWersjeModulu(u"kelmryz"_s), c.result);
        if (!message.isEmpty()) {
            ASSERT_EQ(g->calls.size(), 1);
            EXPECT_EQ(g->calls[0].text, message);
        }
        const QVariant stored = scalar(u"SELECT Numer FROM AWersjaMod WHERE Modul = 'kelmryz'"_s);
        // A missing row gives a null value, which is turned into -1 so that it differs from any
        // stored number.
        EXPECT_EQ(stored.isNull() ? -1 : stored.toInt(), c.storedAfter);
    }
}

TEST(ModuleVersions, BuiltInTable) {
    // The name is compared with its case: KELMRYZ is as unknown as a module outside the table, and
    // both give 0.
    const std::pair<QString, int> cases[] = {{u"kelmryz"_s, 2},   {u"kelmadmin"_s, 1},
                                             {u"kelmsynch"_s, 1}, {u"kelmbadania"_s, 1},
                                             {u"KELMRYZ"_s, 0},   {u"kelmaktual"_s, 0}};
    for (const auto& [name, number] : cases)
        EXPECT_EQ(core::wbudowanaWersjaModulu(name), number) << name.toStdString();
}

TEST_F(ProgramConnection, BusyServerIsAnsweredOnlyForLockConflicts) {
    core::InicjujKonfiguracje({});
    db::Database& program = core::DajBazeDanych();
    auto other = test::openTestDatabase(dbPath);
    // The update is left uncommitted, so the row stays locked until this transaction ends with the
    // test. As both connections work in the same thread, the program's update has to fail with a
    // conflict; waiting for the lock would hang the test.
    db::Transaction holder(*other);
    db::Query hold(holder, u"UPDATE OPARAM SET StopkaOg = 'A'"_s);
    hold.exec();

    test::PrompterGuard g;
    g->expectMessage(u"Server bazy danych zajęty! Spróbuj powtórzyć operację"_s);
    try {
        db::Transaction tr(program);
        db::Query q(tr, u"UPDATE OPARAM SET StopkaOg = 'B'"_s);
        q.exec();
        ADD_FAILURE() << "no lock conflict";
    } catch (const db::DbError& e) {
        core::PokazZajetoscSerwera(e);
    }
    try {
        db::Transaction tr(program);
        // The unknown column is already reported when the query is constructed, which is why there
        // is no exec() here.
        db::Query q(tr, u"SELECT Brak FROM OPARAM"_s);
        ADD_FAILURE() << "no error";
    } catch (const db::DbError& e) {
        core::PokazZajetoscSerwera(e); // not a lock conflict: nothing shown
    }
    EXPECT_EQ(g->calls.size(), 1);
}

TEST_F(ProgramConnection, DatabasePath) {
    // The content is no database. For DajSciezkeBazy it matters that the file exists, not what is
    // in it.
    const QString existing = test::writeTextFile(folder + u"/inna.fdb"_s, u"x"_s);
    struct Case {
        QString settings; // the [SavedSettings] lines
        QString path;
    };
    // An absent key and a path to a file that does not exist both give an empty result. A key that
    // is present but empty means the database of the alias, so the path comes from the alias file.
    const Case cases[] = {
        {QString(), QString()},
        {u"GLOBAL.path.Str="_s + existing, existing},
        {u"GLOBAL.path.Str="_s + folder + u"/nie_ma.fdb"_s, QString()},
        {u"GLOBAL.path.Str="_s, dbPath},
    };
    for (const Case& c : cases) {
        test::writeTextFile(folder + u"/dorw.ini"_s,
                            u"[Database]\r\nAliasName=Kelm\r\n[SavedSettings]\r\n"_s + c.settings +
                                u"\r\n"_s);
        // The reset drops the configuration of the previous case, and the program folder with it.
        // The folder has to be set again before InicjujKonfiguracje looks for dorw.ini.
        core::resetProgramState();
        programState().ProgramFolder = folder;
        core::InicjujKonfiguracje({});
        EXPECT_EQ(core::DajSciezkeBazy(), c.path) << c.settings.toStdString();
    }
}

TEST_F(ProgramConnection, ServerAliasHasNoDatabasePath) {
    // The database is given with a host in front, so its path is one on the server. The empty
    // setting, which would otherwise give the alias's path, must yield nothing here.
    qputenv("KELM_ALIASES", test::writeTextFile(folder + u"/aliases.ini"_s,
                                                u"[Kelm]\nDatabase=dbhost:/srv/kelm.fdb\nUser=dorw\n"_s)
                                .toLocal8Bit());
    test::writeTextFile(folder + u"/dorw.ini"_s,
                        u"[Database]\r\nAliasName=Kelm\r\n[SavedSettings]\r\nGLOBAL.path.Str=\r\n"_s);
    core::InicjujKonfiguracje({});
    EXPECT_EQ(core::DajSciezkeBazy(), QString());
}

TEST_F(ProgramConnection, ReportQueries) {
    prepare(
        u"UPDATE OPARAM SET StopkaOg = 'Stopka ogólna', WydrTytSpraw = 'T';\n"
        u"INSERT INTO OLab (ID, SkrotNazwa, Nazwa, Telefon, Fax, PlikLogo) VALUES (0, 'Lab', 'Laboratorium', '123', '456', 'lab.bmp');\n"_s);
    const int firmId = scalar(u"SELECT MIN(Id) FROM OStrukt WHERE NrPoz = 0"_s).toInt();
    const QString firmName =
        scalar(u"SELECT SkrotNazwa FROM OStrukt WHERE Id = :Id"_s, {{u"Id"_s, firmId}}).toString();
    // The row was inserted with ID 0, but the test reads the id back and does not rely on 0 being
    // kept.
    const int labId = scalar(u"SELECT MAX(ID) FROM OLab"_s).toInt();
    core::InicjujKonfiguracje({});
    core::TDataMod dm;
    EXPECT_EQ(dm.DajStopkeOg(), u"Stopka ogólna"_s);
    EXPECT_EQ(dm.qryTytSpraw(), u"T"_s);
    const auto firm = dm.qryFirma(firmId);
    ASSERT_TRUE(firm.has_value());
    EXPECT_EQ(firm->SKROTNAZWA, firmName);
    // An id without a row gives an empty optional, so callers have to test the result before they
    // read a field.
    EXPECT_FALSE(dm.qryFirma(-5).has_value());
    const auto lab = dm.qryLab(labId);
    ASSERT_TRUE(lab.has_value());
    EXPECT_EQ(lab->SKROTNAZWA, u"Lab"_s);
    EXPECT_EQ(lab->TELEFON, u"123"_s);
    EXPECT_EQ(lab->PLIKLOGO, u"lab.bmp"_s);
    const auto rows =
        dm.qryPomoc(u"SELECT Numer FROM AWersjaMod WHERE Modul = :M"_s, {{u"M"_s, u"kelmadmin"_s}});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(u"NUMER"_s).toInt(), 1);
}

TEST_F(ProgramConnection, TriggerSwitchIsRestoredAfterARollback) {
    core::InicjujKonfiguracje({});
    db::Database& database = core::DajBazeDanych();
    // Runs in a transaction of its own but on the same attachment, so it sees the session variable
    // that another transaction has set.
    auto contextValue = [&database] {
        db::Transaction tr(database);
        db::Query q(tr,
                    u"SELECT RDB$GET_CONTEXT('USER_SESSION', 'KELM_TRIG_OSTANOW_OFF') FROM RDB$DATABASE"_s);
        q.exec();
        q.next();
        return q.value(0);
    };
    {
        db::Transaction tr(database);
        core::OStanowTriggerOff off(tr, true);
        EXPECT_EQ(contextValue().toString(), u"1"_s);
        // The rollback comes before the destructor of off, so the switch has to be cleared
        // although the transaction it was given has ended. A variable left at 1 would keep the
        // trigger off for the rest of the program connection.
        tr.rollback();
    }
    EXPECT_TRUE(contextValue().isNull());
    {
        db::Transaction tr(database);
        // With false the object leaves the trigger alone, so callers can create it unconditionally
        // and pass the decision as an argument.
        core::OStanowTriggerOff off(tr, false);
        EXPECT_TRUE(contextValue().isNull());
    }
}

} // namespace
