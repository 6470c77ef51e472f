// The upgrade's steps: the schema changes made only where missing, the entries in list order in
// one transaction (all or none), the dust limit values ended on 2018-08-21, and the methods'
// generator after fixed ids.

#include "upgrade_fixture.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/printers.h"
#include "support/test_db.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm;
using upgrade::Operacja;
using upgrade::PozycjaAktualizacji;

namespace {

// Gives the statement PolecenieZmiany builds for each change in ZmianySchematu, without running
// it. A change with nothing left to do yields an empty string and keeps its place, so the callers
// can address a change by its position in the list.
QStringList schemaStatements(db::Database& db) {
    db::Transaction tr(db);
    QStringList statements;
    for (const upgrade::ZmianaSchematu& z : upgrade::ZmianySchematu())
        statements << upgrade::PolecenieZmiany(tr, z);
    return statements;
}

// One database goes through three states: nothing changed yet, partly changed by hand, and fully
// changed by WykonajZmianySchematu. The statements are compared as text, so the order of the ADD
// parts within one ALTER TABLE matters too.
TEST(UpgradeSchema, MakesOnlyWhatIsMissing) {
    auto previous = test::openTestDatabase(test::previousStateCopy());
    EXPECT_EQ(
        schemaStatements(*previous),
        (QStringList{u"ALTER TABLE DCZYNN ALTER Nazwa TYPE VARCHAR(255)"_s,
                     u"ALTER TABLE WOCENAWIELE ALTER Czynnik TYPE VARCHAR(255)"_s,
                     u"ALTER TABLE DNDSPYLK ADD JEDNCALK VARCHAR(20), ADD JEDNRESP VARCHAR(13), ADD TYPCZYNN "
                     u"INTEGER DEFAULT 0, ADD OZNACZENIE SMALLINT DEFAULT 0"_s,
                     u"ALTER TABLE PPYLY ADD JEDNCALK VARCHAR(20), ADD JEDNRESP VARCHAR(13), ADD OZNACZENIE "
                     u"SMALLINT DEFAULT 0"_s,
                     u"ALTER TABLE WOCENAWIELE ADD IDPOLACZENIA BIGINT"_s}));

    // A column added by hand and a wider name column: those parts are left alone.
    previous->exec(u"ALTER TABLE DNDSPYLK ADD JEDNCALK VARCHAR(20)"_s);
    // 300 is more than the 255 the change asks for. The width is a lower bound: a wider column
    // must not be narrowed, so this change comes out empty.
    previous->exec(u"ALTER TABLE WOCENAWIELE ALTER Czynnik TYPE VARCHAR(300)"_s);
    const QStringList partly = schemaStatements(*previous);
    EXPECT_EQ(partly.at(1), QString());
    // The statement is put together from the columns still absent: JEDNCALK is there already, so
    // three of the four ADD parts remain.
    EXPECT_EQ(partly.at(2),
              u"ALTER TABLE DNDSPYLK ADD JEDNRESP VARCHAR(13), ADD TYPCZYNN INTEGER DEFAULT 0, ADD "
              u"OZNACZENIE SMALLINT DEFAULT 0"_s);
    // The result counts the changes really executed. Of the five, the one at position 1 has
    // nothing to do, and the partly done DNDSPYLK change still counts as one: 5 - 1 = 4.
    EXPECT_EQ(upgrade::WykonajZmianySchematu(*previous), 4);
    // QStringList(5) is a list of five empty strings, that is, no change has anything left to do.
    EXPECT_EQ(schemaStatements(*previous), QStringList(5));

    // A newly created database must already contain whatever the upgrade adds, otherwise new and
    // upgraded databases would differ.
    auto fresh = test::openTestDatabase(test::templateDatabaseCopy());
    EXPECT_EQ(schemaStatements(*fresh), QStringList(5));
}

// A previous-state database with the schema phase done, for running entries.
class UpgradeEntries : public ::testing::Test {
protected:
    // The schema phase has to come first, because the dust entries also carry values for columns
    // that a previous-state database does not have yet.
    void SetUp() override {
        path = test::previousStateCopy();
        db = test::openTestDatabase(path);
        upgrade::WykonajZmianySchematu(*db);
    }
    // Runs the entries as the tool's data phase does: one transaction around the whole list,
    // committed after the last entry. If an entry throws, the commit is not reached and the test
    // fails on the exception.
    void run(const QList<PozycjaAktualizacji>& entries) {
        db::Transaction tr(*db);
        int steps = 0;
        upgrade::WykonajPolecenia(tr, entries, [&steps] { ++steps; });
        tr.commit();
        // The step callback comes once per entry, also for an entry that matches no row, as in
        // RunInListOrder. The window's progress bar relies on this count.
        EXPECT_EQ(steps, entries.size());
    }
    QVariant scalar(const QString& sql) { return db->scalar(sql); }
    QString path;
    std::unique_ptr<db::Database> db;
};

// The values are positional. The first seven stand in the order of the INSERT columns in the limit
// value test below, the last four belong to the columns the schema phase added. The row starts on
// the very day the old ones end.
PozycjaAktualizacji dust(int id, double total, const QString& name = QString()) {
    return {
        u"DNDSPYLK"_s,
        Operacja::Wstaw,
        {id, 0.0, name, total, -1.0, QDate(2018, 8, 21), QDate(2100, 1, 1), u"[mg/m3]"_s, QString(), 0, 0}};
}

TEST_F(UpgradeEntries, RunInListOrder) {
    const QVariantList factor{99001, u"A"_s, u"99001"_s, u"TCzynnikChem"_s, 10, u"PChem"_s, 0, QString()};
    // Two names are set for the same row, so the result shows the order: the later entry wins and
    // leaves C. Running them the other way round would leave B.
    run({{u"DCZYNN"_s, Operacja::Wstaw, factor},
         {u"DCZYNN"_s, Operacja::UstawNazwe, {99001, u"B"_s}},
         {u"DCZYNN"_s, Operacja::UstawNazwe, {99001, u"C"_s}}});
    EXPECT_EQ(scalar(u"SELECT Nazwa FROM DCZYNN WHERE ID = 99001"_s).toString(), u"C"_s);

    // A name set before its row exists changes nothing.
    QVariantList other = factor;
    // Just the id differs from the first factor; the name to be inserted is still A.
    other[0] = 99002;
    // The rename finds no row 99002 and passes without an error, then the insert brings the name
    // A. If inserts were moved ahead of renames, the row would end up as B.
    run({{u"DCZYNN"_s, Operacja::UstawNazwe, {99002, u"B"_s}}, {u"DCZYNN"_s, Operacja::Wstaw, other}});
    EXPECT_EQ(scalar(u"SELECT Nazwa FROM DCZYNN WHERE ID = 99002"_s).toString(), u"A"_s);
}

// Covers both ways of ending a limit value: ZakonczWiersze ends the rows whose ids it is given,
// while ZakonczOtwarte takes no values and ends the dust rows that are still open, those dated to
// 2100-01-01.
TEST_F(UpgradeEntries, EndedLimitValuesEndOn20180821AndTheNewOnesBeginThere) {
    db->executeScript(
        u"INSERT INTO DNDSCHEM (Id, IdCzChem, NDS, DataWpr, DataObow) VALUES "
        u"(2001, 272, 5, '1999-12-31', '2100-01-01');\n"
        u"INSERT INTO DNDSCHEM (Id, IdCzChem, NDS, DataWpr, DataObow) VALUES "
        u"(2002, 343, 5, '1999-12-31', '2100-01-01');\n"
        u"INSERT INTO DNDSPylK (IdCzynn, PrzedzKrzem, NazwaPrzedz, NDSCalk, NDSResp, DataWpr, DataObow) "
        u"VALUES (25050, 0, '', 6, 2, '1990-01-01', '2100-01-01');\n"
        u"INSERT INTO DNDSPylK (IdCzynn, PrzedzKrzem, NazwaPrzedz, NDSCalk, NDSResp, DataWpr, DataObow) "
        u"VALUES (25030, 0, '', 4, -1, '1990-01-01', '2100-01-01');\n"_s);
    // Dust rows that ended earlier must keep their date. Their number is taken before the run for
    // comparison, and it must not be zero, or the later check would prove nothing.
    const int endedBefore = scalar(u"SELECT COUNT(*) FROM DNDSPylK WHERE DataObow = '2003-06-19'"_s).toInt();
    ASSERT_GT(endedBefore, 0);

    // The dust rows are ended before the new ones are added, which would otherwise be ended too.
    run({{u"DNDSCHEM"_s, Operacja::ZakonczWiersze, {2001}},
         {u"DNDSPYLK"_s, Operacja::ZakonczOtwarte, {}},
         dust(25050, 5),
         dust(25030, 3)});

    EXPECT_EQ(scalar(u"SELECT DataObow FROM DNDSCHEM WHERE Id = 2001"_s).toDate(), QDate(2018, 8, 21));
    // Row 2002 was just as open as 2001 but is not named in the entry, so it stays open.
    EXPECT_EQ(scalar(u"SELECT DataObow FROM DNDSCHEM WHERE Id = 2002"_s).toDate(), QDate(2100, 1, 1));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DNDSPylK WHERE DataObow = '2003-06-19'"_s).toInt(), endedBefore);
    // The two rows left open are the ones added by dust(). The seeded rows for 25050 and 25030,
    // and any other open dust row, now end on 2018-08-21.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DNDSPylK WHERE DataObow = '2100-01-01'"_s).toInt(), 2);
    // The limit in force on a date: DataWpr < date <= DataObow.
    const QString inForce =
        u"SELECT NDSCalk FROM DNDSPylK WHERE IdCzynn = 25050 AND DataWpr < :D AND :D <= DataObow"_s;
    // On 2018-08-20 the old row applies, as 1990-01-01 < 08-20 <= 08-21, and the new one has not
    // begun. On 08-22 the old row is over and the new one gives 5. The strict lower bound keeps
    // the two from overlapping on 08-21 itself, which still belongs to the old row.
    EXPECT_EQ(db->scalar(inForce, {{u"D"_s, QDate(2018, 8, 20)}}).toDouble(), 6);
    EXPECT_EQ(db->scalar(inForce, {{u"D"_s, QDate(2018, 8, 22)}}).toDouble(), 5);
}

// Entries insert methods with ids of their own, which does not move the generator by itself.
// Unless it is raised past them, a method added later could be given an id already taken.
TEST_F(UpgradeEntries, MethodsWithFixedIdsRaiseTheGenerator) {
    run({{u"DMETPOM"_s, Operacja::Wstaw, {722, u"PN-Z-04000"_s, QVariant()}},
         {u"DMETCZYN"_s, Operacja::Wstaw, {862, 722}}});
    // An ID of 0 asks the database for a generated one. The highest fixed id is 722, so the next
    // must be 723.
    db->exec(u"INSERT INTO DMetPom (ID, Symbol) VALUES (0, 'nowa')"_s);
    EXPECT_EQ(scalar(u"SELECT ID FROM DMetPom WHERE Symbol = 'nowa'"_s).toInt(), 723);
    // A generator already past the ids stays where it is.
    run({{u"DMETPOM"_s, Operacja::Wstaw, {500, u"PN-Z-05000"_s, QVariant()}}});
    db->exec(u"INSERT INTO DMetPom (ID, Symbol) VALUES (0, 'kolejna')"_s);
    // 500 lies below the generator's 723, so it must not be set back. The next id is 724; a
    // generator lowered to 500 would hand out 501.
    EXPECT_EQ(scalar(u"SELECT ID FROM DMetPom WHERE Symbol = 'kolejna'"_s).toInt(), 724);
}

// Every factor class with measurement cards gets its card-label row, as a new database has them;
// a label the user wrote already stays, and a second run adds nothing.
TEST_F(UpgradeEntries, CardLabelRowsAreAddedWhereMissingAndTheUsersLabelsStay) {
    // The user's label is written before the entries run, so the upgrade meets a row for this
    // class that already exists.
    db->exec(u"INSERT INTO OCZYNETYKKP (NAZWAKLASY, ETYKKARTPOM) VALUES ('TCzynnikChem', 'Stężenie')"_s);
    // Gives one "class=label" line per row, sorted by class, so that two databases can be compared
    // as plain lists.
    const auto labels = [](db::Database& d) {
        db::Transaction tr(d);
        db::Query q(tr, u"SELECT TRIM(NAZWAKLASY), ETYKKARTPOM FROM OCZYNETYKKP ORDER BY 1"_s);
        q.exec();
        QStringList rows;
        while (q.next()) rows << q.value(0).toString() + u'=' + q.value(1).toString();
        return rows;
    };
    run(upgrade::PoleceniaAktualizacji());
    const QStringList upgraded = labels(*db);
    EXPECT_TRUE(upgraded.contains(u"TCzynnikChem=Stężenie"_s));
    auto fresh = test::openTestDatabase(test::templateDatabaseCopy());
    QStringList expected = labels(*fresh);
    ASSERT_GT(expected.size(), 30);
    // The expected list is that of a new database with this one label replaced. The line must be
    // present there: indexOf would otherwise return -1, which is no valid position for replace.
    expected.replace(expected.indexOf(u"TCzynnikChem="_s), u"TCzynnikChem=Stężenie"_s);
    EXPECT_EQ(upgraded, expected);

    // The second run takes just the label entries. The full list also inserts rows with fixed ids,
    // and those would fail on the keys that the first run has left behind.
    QList<PozycjaAktualizacji> labelEntries;
    for (const PozycjaAktualizacji& p : upgrade::PoleceniaAktualizacji())
        if (p.tabela == u"OCZYNETYKKP"_s) labelEntries << p;
    run(labelEntries);
    EXPECT_EQ(labels(*db), upgraded);
}

TEST_F(UpgradeEntries, MalformedEntriesAreRefused) {
    // The cases are a row with too few values, a table the upgrade does not handle, and three
    // operations that are not meant for the table they name.
    const QList<PozycjaAktualizacji> cases[] = {
        {{u"DCZYNN"_s, Operacja::Wstaw, {1, u"za mało"_s}}},
        {{u"OSTANOW"_s, Operacja::Wstaw, {1}}},
        {{u"DCZYNN"_s, Operacja::ZakonczOtwarte, {}}},
        {{u"DMETCZYN"_s, Operacja::UstawNazwe, {1, u"x"_s}}},
        {{u"DMETCZYN"_s, Operacja::WstawBrakujacy, {1, 2}}},
    };
    for (const auto& entries : cases) {
        // A transaction of its own for each case, never committed, so one refused entry cannot
        // influence the next.
        db::Transaction tr(*db);
        EXPECT_THROW(upgrade::WykonajPolecenia(tr, entries), std::runtime_error);
    }
}

// Through the window: a failing entry leaves none of the entries' rows; a run after the cause is
// mended finishes the upgrade without making the schema changes again.
class UpgradeRerun : public test::UpgradeTest {};

TEST_F(UpgradeRerun, AFailedDataPhaseLeavesNothingAndARerunFinishes) {
    const QString path = test::previousStateCopy();
    aliasFor(path);
    QList<PozycjaAktualizacji> entries = upgrade::PoleceniaAktualizacji();
    // The last entry's key exists already: an earlier limit value of the sample set.
    QVariantList clash = entries.first().wartosci;
    // The copied values fit DNDSCHEM because the first compiled-in entry is a row of that table;
    // with another table in first place this clash would have to be built differently. Just the
    // key is changed, so the duplicate is the sole reason for the failure.
    clash[0] = 1001;
    entries.append({u"DNDSCHEM"_s, Operacja::Wstaw, clash});

    open(entries);
    // Two texts appear: Aktualizuj shows the reason and returns false, then bbStartClick adds its
    // general message.
    const QStringList failed = start();
    ASSERT_EQ(failed.size(), 2);
    // In Polish, naming the entry and its table.
    EXPECT_EQ(failed.at(0), u"Pozycja %1 aktualizacji (tabela DNDSCHEM) nie została wykonana.\nTaki wpis już "
                            u"istnieje w bazie danych (mógł zostać właśnie zapisany w innym programie)."_s
                                .arg(entries.size()));
    EXPECT_EQ(
        failed.at(1),
        u"Modyfikacja bazy danych w części NDS NIE powiodła się.\n\rSkontaktuj się z dostawcą oprogramowania"_s);
    // After a failure bbStartClick returns before it sets the bar back to 0, so the value can
    // still be read here.
    EXPECT_EQ(window->ProgressBar->value(), entries.size() - 1) << "a step per entry done before the failing one";

    // Firebird raises RDB$FORMAT whenever a table's structure is altered. Equal numbers before and
    // after a run therefore show that no ALTER TABLE was carried out on these tables.
    auto formats = [&path] {
        auto db = test::openTestDatabase(path);
        QStringList f;
        for (const QString& t : {u"DCZYNN"_s, u"WOCENAWIELE"_s, u"DNDSPYLK"_s, u"PPYLY"_s})
            f << db->scalar(u"SELECT RDB$FORMAT FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :T"_s,
                            {{u"T"_s, t}})
                     .toString();
        return f;
    };
    // Attaches for a single query and detaches again. An attachment kept open would be counted as
    // another user, and the next START would be refused.
    auto count = [&path](const QString& sql) { return test::openTestDatabase(path)->scalar(sql).toInt(); };
    const char* entryRows[] = {"SELECT COUNT(*) FROM DNDSCHEM WHERE Id IN (3054, 3075)",
                               "SELECT COUNT(*) FROM DCZYNN WHERE ID IN (862, 25220, 25230)",
                               "SELECT COUNT(*) FROM DSYNCHEM WHERE IDCzChem = 862",
                               "SELECT COUNT(*) FROM DMETCZYN WHERE IDCzyn = 862",
                               "SELECT COUNT(*) FROM DNDSPYLK WHERE IdCzynn IN (25220, 25230)"};
    for (const char* sql : entryRows)
        EXPECT_EQ(count(QString::fromLatin1(sql)), 0) << sql;
    // The schema changes are committed.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'DNDSPYLK' AND "
                    u"RDB$FIELD_NAME = 'OZNACZENIE'"_s),
              1);
    // Taken after the failed run, whose schema phase is already committed, so the rerun must leave
    // these numbers as they are.
    const QStringList before = formats();

    entries.removeLast();
    // The window receives its entries when it is constructed, so the shortened list needs a new
    // window.
    window.reset();
    open(entries);
    EXPECT_EQ(start(), QStringList{u"Modyfikacja bazy danych: zakończyła się sukcesem."_s});
    EXPECT_EQ(formats(), before) << "no table was changed again";
    EXPECT_EQ(count(QString::fromLatin1(entryRows[0])), 2);
    EXPECT_EQ(count(QString::fromLatin1(entryRows[4])), 2);
}

} // namespace
