// kelmdb's database builder: sizes, users, and the refusal to touch an existing file.

#include "db/database_builder.h"
#include "platform/db/database.h"
#include "support/printers.h"
#include "support/test_db.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds databases with kelm::dbsetup::createDatabase in fresh directories, then compares the
// returned result and the rows read through openTestDatabase with the options given. The tests
// share no fixture, so each prepares its own path and CreateOptions and does not depend on the
// order of the run. The first needs no database, because it reads the names and text of the
// built-in scripts. The last works the other way round: it puts a file at the path and expects the
// builder to throw.
TEST(DatabaseBuilder, ScriptsAreCompiledInAndOrdered) {
    const QStringList schema = kelm::dbsetup::scriptNames(u"schema"_s);
    // Stops the test on an empty list, because first() below needs at least one element.
    ASSERT_FALSE(schema.isEmpty());
    EXPECT_EQ(schema.first(), u"01_admin.sql"_s);
    // The sort compares text, not numbers, so script prefixes must keep the same width: 02_ sorts
    // before 10_, but 2_ would sort after it.
    QStringList sorted = schema;
    sorted.sort();
    EXPECT_EQ(schema, sorted);
    EXPECT_TRUE(kelm::dbsetup::scriptNames(u"reference"_s).contains(u"90_sample.sql"_s));
    EXPECT_TRUE(
        kelm::dbsetup::scriptText(u"reference"_s, u"90_sample.sql"_s).startsWith(u"-- SAMPLE DATA"_s));
}

TEST(DatabaseBuilder, SizedDemoAndRandomPasswords) {
    const QString path = QDir(kelm::test::freshDir(u"builder-size"_s)).filePath(u"k.fdb"_s);
    kelm::dbsetup::CreateOptions o;
    o.path = path;
    o.workstations = 23;
    const auto r = kelm::dbsetup::createDatabase(o);
    EXPECT_EQ(r.workstations, 23);
    // Fatal on a wrong count, since at(0) and at(1) below do not tolerate a missing user.
    ASSERT_EQ(r.users.size(), 2);
    for (const auto& u : r.users) {
        SCOPED_TRACE(u.name.toStdString());
        EXPECT_EQ(u.password.size(), 10);
        // testPasswords is not set in these options, so the fixed test password must not turn up
        // here.
        EXPECT_NE(u.password, kelm::dbsetup::testAdminPassword());
        EXPECT_TRUE(u.password.contains(QRegularExpression(u"[a-z]"_s)));
        EXPECT_TRUE(u.password.contains(QRegularExpression(u"[A-Z]"_s)));
        EXPECT_TRUE(u.password.contains(QRegularExpression(u"[0-9]"_s)));
    }
    EXPECT_NE(r.users.at(0).password, r.users.at(1).password);

    auto db = kelm::test::openTestDatabase(path);
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM OStanow"_s).toInt(), 23);
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM OStrukt WHERE TypStrukt = 1"_s).toInt(), 23);
    const QString hash =
        db->scalar(u"SELECT HASLO FROM APRAWADOSTEPU WHERE NAZWAUZYTK = 'admin'"_s).toString();
    // A stored hash cannot be compared with the password as text, so verifyPassword checks the
    // pair. This also ties users.at(0) to the row named admin.
    EXPECT_TRUE(kelm::dbsetup::verifyPassword(hash, r.users.at(0).password));
    // The indexes' selectivity follows the rows loaded (made on the empty tables it was 0): the
    // engine finds a workstation's sessions through IX_OSesPom_Stan, not by scanning them all.
    const double selectivity = db->scalar(u"SELECT RDB$STATISTICS FROM RDB$INDICES WHERE RDB$INDEX_NAME = "
                                          u"'IX_OSESPOM_STAN'"_s)
                                   .toDouble();
    // Firebird keeps selectivity as 1 divided by the number of distinct keys: 50 different
    // (IDStan, Data) pairs would give 0.02.
    const int keys = db->scalar(u"SELECT COUNT(*) FROM (SELECT DISTINCT IDStan, Data FROM OSesPom)"_s).toInt();
    ASSERT_GT(keys, 0);
    EXPECT_NEAR(selectivity, 1.0 / keys, 1e-6);
    // The database belongs to the application user: another user has no rights on its tables.
    db.reset();
    auto stranger = kelm::test::openTestDatabase(path, u"obcy"_s);
    // Only the query stands inside EXPECT_THROW: the stranger may connect, and the refusal has to
    // come from the table's rights.
    EXPECT_THROW(stranger->scalar(u"SELECT COUNT(*) FROM APRAWADOSTEPU"_s), kelm::db::DbError);
}

// The benchmarks' enterprise: a prevention record of every session, technical measures (some with
// every text emptied, as the editor leaves CR LF) due after their measurement, and a noise card row
// of every noise measurement; the plain demo has none of them.
TEST(DatabaseBuilder, ReportRecordsOnlyWhenAsked) {
    // The run with false shows that the records come from the option and not from the ordinary
    // demo data.
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        const QString path =
            QDir(kelm::test::freshDir(u"builder-records-"_s + QString::number(int(asked)))).filePath(u"k.fdb"_s);
        kelm::dbsetup::CreateOptions o;
        o.path = path;
        o.workstations = 40;
        o.reportRecords = asked;
        kelm::dbsetup::createDatabase(o);
        auto db = kelm::test::openTestDatabase(path);
        const auto count = [&](const QString& sql) { return db->scalar(sql).toInt(); };
        const int sessions = count(u"SELECT COUNT(*) FROM OSesPom"_s);
        ASSERT_GT(sessions, 0);
        // The join needs both the session and its workstation to match, so a missing or misplaced
        // record lowers the count and a doubled one raises it.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM OProfOrg p JOIN OSesPom s ON s.Id = p.IdSesja AND s.IdStan = p.IdStan"_s),
                  asked ? sessions : 0);
        // Comparing the test for rows with asked works both ways: at least one such row when
        // asked, none otherwise.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM OProfOrg WHERE PosProfIlosc > 0 OR NapojeIlosc > 0 OR DodUrlCzas > 0"_s) > 0,
                  asked);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM OProfTch t JOIN OProfOrg p ON p.Id = t.IdProf JOIN PCzynSes c ON "
                        u"c.IdSesjaPom = p.IdSesja AND c.IdCzynn = t.IdCzynn WHERE t.TermRealiz > c.DataPom"_s) > 0,
                  asked);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM OProfTch WHERE RodzDzial = ASCII_CHAR(13) || ASCII_CHAR(10)"_s) > 0, asked);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM PHalF"_s), asked ? count(u"SELECT COUNT(*) FROM PCzynSes WHERE IdCzynn = 30001"_s) : 0);
    }
}

TEST(DatabaseBuilder, PlainDatabaseHasOnlyTheAdministrator) {
    const QString path = QDir(kelm::test::freshDir(u"builder-plain"_s)).filePath(u"k.fdb"_s);
    kelm::dbsetup::CreateOptions o;
    o.path = path;
    o.testPasswords = true;
    const auto r = kelm::dbsetup::createDatabase(o);
    ASSERT_EQ(r.users.size(), 1);
    EXPECT_EQ(r.users.at(0).name, kelm::dbsetup::adminUserName());
    auto db = kelm::test::openTestDatabase(path);
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM OStrukt"_s).toInt(), 0);
    // Counts the stored users too, as r.users alone would not reveal an extra row.
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM APRAWADOSTEPU"_s).toInt(), 1);
    EXPECT_EQ(db->scalar(u"SELECT Wersja FROM ADostep"_s).toString(), u"kelm89"_s);
}

TEST(DatabaseBuilder, ExistingFileIsNeverOverwritten) {
    const QString path = QDir(kelm::test::freshDir(u"builder-exists"_s)).filePath(u"k.fdb"_s);
    {
        // The inner scope closes this file before the builder runs, so the bytes are on disk and
        // no handle of the test is in the way.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    kelm::dbsetup::CreateOptions o;
    o.path = path;
    EXPECT_THROW(kelm::dbsetup::createDatabase(o), std::runtime_error);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep me"));
}

} // namespace
