// The upgrade tool's window driven by keys: a previous-state database upgraded and then accepted
// by the program's start-up, every refusal of START, and the attached users it counts.

#include "upgrade_fixture.h"

#include "core/database_connection.h"
#include "core/program_state.h"
#include "core/startup.h"
#include "platform/db/query.h"
#include "support/printers.h"
#include "support/test_db.h"
#include "support/test_env.h"

#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <csignal>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm;

namespace {

const QString kSukces = u"Modyfikacja bazy danych: zakończyła się sukcesem."_s;
// The line break at the end is part of the text shown, and the comparison includes it.
const QString kAktualna = u"Baza nie wymaga modyfikacji.\n\r"_s;

class UpgradeWindow : public test::UpgradeTest {
protected:
    // The start-up of the main program on the alias "Kelm" up to its login; the texts shown.
    QStringList programStartup() {
        // The program finds its database through this file, which names the same alias the upgrade
        // tool is given.
        test::writeTextFile(folder + u"/dorw.ini"_s, u"[Database]\r\nAliasName=Kelm\r\n"_s);
        test::PrompterGuard g;
        g->allowAnyMessage = true;
        // Start-up ends with this exception both before and after the upgrade, first over the old
        // database and later over the missing login. The texts tell the two apart, not the
        // exception.
        EXPECT_THROW(core::PrzygotujProgram({}), core::FatalStartupError);
        // Lets go of the program's connection. If it stayed open, the tool would count it as
        // another user and refuse to start.
        core::resetDatabase();
        return g->texts();
    }
    // Looks the column up in the system tables, where unquoted names are stored in capitals, so
    // both names must be passed in capitals. The attachment ends with the call and does not get in
    // the way of a later START.
    bool hasColumn(const QString& path, const QString& table, const QString& column) {
        auto db = test::openTestDatabase(path);
        return db->scalar(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T AND "_s
                          u"RDB$FIELD_NAME = :C"_s,
                          {{u"T"_s, table}, {u"C"_s, column}})
                   .toInt() == 1;
    }
};

// The tables the schema changes touch, and the rows of the compiled-in entries.
const QStringList kChangedTables{u"DCZYNN"_s, u"WOCENAWIELE"_s, u"DNDSPYLK"_s, u"PPYLY"_s};
struct Rows {
    QString table, column;
    int value;
};
// Each line must pick out exactly one row, in the upgraded database as in a new one; the test
// compares the two row by row.
const Rows kEntryRows[] = {{u"DNDSCHEM"_s, u"Id"_s, 3054},      {u"DNDSCHEM"_s, u"Id"_s, 3075},
                           {u"DCZYNN"_s, u"ID"_s, 862},         {u"DSYNCHEM"_s, u"IDCzChem"_s, 862},
                           {u"DMETCZYN"_s, u"IDCzyn"_s, 862},   {u"DCZYNN"_s, u"ID"_s, 25220},
                           {u"DCZYNN"_s, u"ID"_s, 25230},       {u"DNDSPYLK"_s, u"IdCzynn"_s, 25220},
                           {u"DNDSPYLK"_s, u"IdCzynn"_s, 25230}};

// The main program refuses the database, the tool upgrades it, and the program then gets as far as
// its login. After that the result is compared with a new database, and a second START must find
// nothing to do.
TEST_F(UpgradeWindow, RaisesAPreviousStateDatabaseToWhatTheProgramAccepts) {
    const QString path = test::previousStateCopy();
    aliasFor(path);
    EXPECT_EQ(
        programStartup(),
        QStringList{u"Baza danych wymaga aktualizacji.\r\nSkontaktuj się z administratorem systemu KELM"_s});

    upgrade::TfrmMain& w = open();
    EXPECT_EQ(w.windowTitle(), u"Aktualizacja bazy danych systemu KELM"_s);
    EXPECT_EQ(w.size(), QSize(401, 238));
    EXPECT_EQ(w.bbStart->text(), u"START"_s);
    EXPECT_EQ(w.Label3->text(), u"- upewnij się, że masz bazę na WYŁĄCZNOŚĆ"_s);
    EXPECT_EQ(w.cmbAlias->currentIndex(), -1);
    // Rows the index statistics do not know of yet (as a database filled through the program has).
    const auto selectivity = [&path] {
        // Returns the stored selectivity of the primary key and the value it should have, 1 /
        // number of rows. If the figure dates from 10 rows it is 0.1, while with seven more rows
        // it should be 1/17, about 0.059.
        auto db = test::openTestDatabase(path);
        return std::pair{db->scalar(u"SELECT RDB$STATISTICS FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'PK_OAKTZATR'"_s)
                             .toDouble(),
                         1.0 / db->scalar(u"SELECT COUNT(*) FROM OAktZatr"_s).toDouble()};
    };
    {
        auto db = test::openTestDatabase(path);
        for (int rok = 3001; rok <= 3007; ++rok)
            db->exec(u"INSERT INTO OAktZatr (Rok) VALUES (:Rok)"_s, {{u"Rok"_s, rok}});
    }
    // Makes sure the figure is really out of date before the upgrade; otherwise the check after it
    // would pass without any recomputing.
    EXPECT_NE(selectivity().first, selectivity().second);

    EXPECT_EQ(start(), QStringList{kSukces});
    EXPECT_NEAR(selectivity().first, selectivity().second, 1e-7) << "the upgrade recomputes the index statistics";
    // On success bbStartClick puts the bar back to 0 after the message has been closed.
    EXPECT_EQ(w.ProgressBar->value(), 0);

    // The message about the database is gone, and start-up now stops at the next hurdle, the login
    // that this test does not supply.
    EXPECT_EQ(programStartup(), QStringList{core::brakLogowaniaKomunikat()});
    const QString freshPath = test::templateDatabaseCopy();
    auto fresh = test::openTestDatabase(freshPath);
    auto upgraded = test::openTestDatabase(path);
    for (const QString& table : kChangedTables) {
        SCOPED_TRACE(table.toStdString());
        // The definitions are listed in column order, so the added columns must also stand in the
        // same places as in a new database.
        EXPECT_EQ(test::tableDefinition(*upgraded, table), test::tableDefinition(*fresh, table));
    }
    for (const Rows& r : kEntryRows) {
        SCOPED_TRACE(QString(r.table + u' ' + QString::number(r.value)).toStdString());
        const QStringList rows = test::rowsOf(*upgraded, r.table, r.column, r.value);
        EXPECT_EQ(rows.size(), 1);
        EXPECT_EQ(rows, test::rowsOf(*fresh, r.table, r.column, r.value));
    }
    // Needed before the next START, which would count this attachment as a user. The one on the
    // new database may stay, as it is a different file.
    upgraded->close();

    // The tool recognises an upgraded database by a DNDSCHEM row with an Id from 3054 to 3187, and
    // the entries have just added 3054.
    EXPECT_EQ(start(), QStringList{kAktualna});
}

// The filter looks for "dorw" in the user name, case-sensitively: dorw2 passes, admin and DORW do
// not. The paths need not exist, because filling the list opens no database.
TEST_F(UpgradeWindow, ListsTheAliasesOfTheSystemsUserSorted) {
    writeAliases(u"[zeta]\nDatabase=/a/z.fdb\nUser=dorw\n"
                 u"[Obcy]\nDatabase=/a/o.fdb\nUser=admin\n"
                 u"[Alfa]\nDatabase=/a/a.fdb\nUser=dorw\n"
                 u"[Duze]\nDatabase=/a/d.fdb\nUser=DORW\n"
                 u"[Bez]\nDatabase=/a/b.fdb\n"
                 u"[kelm_dorw2]\nDatabase=/a/k.fdb\nUser=dorw2\n"_s);
    upgrade::TfrmMain& w = open();
    QStringList items;
    for (int i = 0; i < w.cmbAlias->count(); ++i)
        items << w.cmbAlias->itemText(i);
    // No User= means the system's user.
    EXPECT_EQ(items, (QStringList{u"Alfa"_s, u"Bez"_s, u"kelm_dorw2"_s, u"zeta"_s}));
    EXPECT_EQ(w.cmbAlias->currentIndex(), -1);
    EXPECT_FALSE(w.cmbAlias->isEditable());
}

QString kelmAlias(const QString& database, const QString& user = u"dorw"_s) {
    return u"[Kelm]\nDatabase="_s + database + u"\nUser="_s + user + u"\n"_s;
}

// Each case stops at a different check in bbStartClick: the chosen alias, the connection, the
// version, and the query on ADOSTEP. Where a usable database is involved, it must come out
// unchanged.
TEST_F(UpgradeWindow, RefusesWhatItCannotUpgrade) {
    struct Prepared {
        QString aliases;
        QString keep; // a database that must stay unchanged
    };
    struct Case {
        const char* name;
        std::function<Prepared(const QString& folder)> prepare;
        QString shown; // the text, or its first line
    };
    const Case cases[] = {
        {"no usable alias",
         [](const QString&) {
             const QString path = test::previousStateCopy();
             // The user admin keeps the alias out of the list, so there is nothing to choose and
             // START finds no selection.
             return Prepared{kelmAlias(path, u"admin"_s), path};
         },
         u"Wybierz bazę danych."_s},
        {"unreachable database",
         [](const QString& folder) {
             return Prepared{kelmAlias(folder + u"/nie-ma.fdb"_s), {}};
         },
         u"Brak połączenia z bazą danych"_s},
        {"an earlier version",
         [](const QString&) {
             const QString path = test::previousStateCopy();
             // The version must equal kelm89 exactly; an older one is refused, not upgraded in
             // several stages.
             test::openTestDatabase(path)->exec(u"UPDATE ADOSTEP SET Wersja = 'kelm88'"_s);
             return Prepared{kelmAlias(path), path};
         },
         u"Nieodpowiednia wersja bazy danych"_s},
        {"another database",
         [](const QString& folder) {
             const QString path = folder + u"/inna.fdb"_s;
             // The database belongs to dorw, so the ownership check passes and the refusal comes
             // from the missing ADOSTEP table.
             db::Database::create(path, u"dorw"_s)->exec(u"CREATE TABLE INNA (ID INTEGER)"_s);
             return Prepared{kelmAlias(path), {}};
         },
         u"Niewłaściwa baza danych"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Prepared p = c.prepare(test::freshDir(QString::fromLatin1(c.name).replace(u' ', u'-')));
        writeAliases(p.aliases);
        open();
        const QStringList shown = start();
        ASSERT_EQ(shown.size(), 1);
        // Some refusals put the engine's or the alias file's reason below the first line. That
        // part may vary, so it is left out of the comparison.
        EXPECT_EQ(shown.first().section(u'\n', 0, 0), c.shown);
        if (!p.keep.isEmpty()) {
            EXPECT_FALSE(hasColumn(p.keep, u"DNDSPYLK"_s, u"JEDNCALK"_s)) << "the database is unchanged";
            EXPECT_EQ(test::openTestDatabase(p.keep)
                          ->scalar(u"SELECT COUNT(*) FROM DCZYNN WHERE ID = 862"_s)
                          .toInt(),
                      0);
        }
        // The alias list is filled when a window is first shown, so the next case, with its own
        // alias file, needs a new one.
        window.reset();
    }
}

// A program holding an attachment in a process of its own.
class AttachedProgram {
public:
    // Returns before the program has attached; call waitReady before relying on its attachments.
    // Its error output goes to the test's own, which leaves standard output for the READY mark.
    explicit AttachedProgram(const QString& database, int attachments = 1) {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(test::binaryDir() + u"/tests/upgrade_attach_driver"_s,
                        {database, QString::number(attachments)});
    }
    // Ends the program also when a test stops early, so that its attachments do not outlive the
    // test.
    ~AttachedProgram() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    bool waitReady() {
        QByteArray out;
        // Waits up to 300 times 100 ms, about 30 seconds, and gives up early if the program has
        // ended. The output is collected because READY may arrive in pieces.
        for (int i = 0; i < 300 && !out.contains("READY"); ++i) {
            if (m_process.state() == QProcess::NotRunning) break;
            m_process.waitForReadyRead(100);
            out += m_process.readAllStandardOutput();
        }
        return out.contains("READY");
    }
    // SIGKILL leaves the program no chance to detach. The wait makes sure the process is gone
    // before the caller goes on.
    void killHard() {
        ::kill(pid_t(m_process.processId()), SIGKILL);
        m_process.waitForFinished(10000);
    }

private:
    QProcess m_process;
};

// The same window is used for four STARTs, which works because a refused one closes its connection
// again.
TEST_F(UpgradeWindow, CountsTheOtherProgramsButNotAKilledOne) {
    const QString path = test::previousStateCopy();
    aliasFor(path);
    open();
    const QString refusal =
        u"Brak możliwości modyfikacji bazy danych\n\rDo bazy podłączonych jest 1 użytkownik(ów) !!!"_s;
    {
        // An attachment from the test's own process counts as a user too; it ends with the block.
        auto other = test::openTestDatabase(path);
        EXPECT_EQ(start(), QStringList{refusal});
    }
    EXPECT_FALSE(hasColumn(path, u"DNDSPYLK"_s, u"JEDNCALK"_s));

    // The program holds two attachments (its own and "KARTY"): one user; a second program makes two.
    AttachedProgram program(path, 2);
    ASSERT_TRUE(program.waitReady());
    EXPECT_EQ(start(), QStringList{refusal});
    {
        // Killed by its destructor at the end of the block, which leaves just the first program
        // attached.
        AttachedProgram second(path, 2);
        ASSERT_TRUE(second.waitReady());
        EXPECT_EQ(start(),
                  QStringList{u"Brak możliwości modyfikacji bazy danych\n\rDo bazy podłączonych jest 2 "_s
                              u"użytkownik(ów) !!!"_s});
    }
    program.killHard();
    // The count must drop to 0 although the killed program never detached; otherwise a crashed
    // program would block the upgrade.
    EXPECT_EQ(start(), QStringList{kSukces});
}

} // namespace
