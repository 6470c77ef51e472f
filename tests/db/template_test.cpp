// The template database: reference rows, identity triggers, keys, the workstation trigger
// switch, the temporary id tables and the demo users.

#include "db/demo/demo_users.h"
#include "platform/db/query.h"
#include "support/printers.h"
#include "support/test_db.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kelm::db::DbError;
using kelm::db::Query;
using kelm::db::Transaction;

namespace {

// Opens a private copy of the template database for each test and checks the reference rows,
// triggers, keys and demo data that come with it. SetUp makes the copy and connects; path stays
// available so that a test can open a second attachment to the same file. Reads mostly go through
// scalar on db, while writes that belong together run in an explicit Transaction and are committed
// before db reads them back. Since the copy is not shared, a test may change rows without cleaning
// up after itself.
class TemplateDb : public ::testing::Test {
protected:
    void SetUp() override {
        path = kelm::test::templateDatabaseCopy();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with an
        // empty path.
        ASSERT_FALSE(path.isEmpty());
        db = kelm::test::openTestDatabase(path);
    }
    QVariant scalar(const QString& sql, const kelm::db::Params& p = {}) { return db->scalar(sql, p); }

    QString path;
    std::unique_ptr<kelm::db::Database> db;
};

TEST_F(TemplateDb, StartUpChecksFindMarkerModulesAndLimitRows) {
    EXPECT_EQ(scalar(u"SELECT Wersja FROM ADostep"_s).toString(), u"kelm89"_s);
    EXPECT_EQ(scalar(u"SELECT Blokada FROM ADostep"_s).toInt(), 0);
    // The two reads above have no WHERE clause, so they have one clear answer only while the table
    // holds exactly one row.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM ADostep"_s).toInt(), 1);
    EXPECT_EQ(scalar(u"SELECT Numer FROM AWersjaMod WHERE Modul = :m"_s, {{u"m"_s, u"kelmryz"_s}}).toInt(),
              2);
    EXPECT_EQ(scalar(u"SELECT Numer FROM AWersjaMod WHERE Modul = :m"_s, {{u"m"_s, u"kelmadmin"_s}}).toInt(),
              1);
    // Both bounds are exclusive: ids 3054 to 3187 count, 3053 and 3188 do not.
    EXPECT_GE(scalar(u"SELECT COUNT(*) FROM DNDSCHEM WHERE Id > 3053 AND Id < 3188"_s).toInt(), 1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OPARAM"_s).toInt(), 1);
    EXPECT_EQ(scalar(u"SELECT PolitykaHasel FROM OPARAM"_s).toInt(), 1);
    EXPECT_EQ(scalar(u"SELECT Nazwa FROM DChorZaw WHERE ID = 99"_s).toString(),
              u"Nie stwierdzono choroby zawodowej"_s);
}

TEST_F(TemplateDb, FactorKindsHaveTheirClassRightsKeyAndGroup) {
    struct Row {
        int id;
        const char16_t* klasa;
        const char16_t* grupaDostep;
    };
    const Row rows[] = {
        {98, u"TCzynnikChemHCAs", u"PChem"},      {4000, u"TCzynnikWybuch", u"PWybPoz"},
        {5001, u"TCzynnikPradNis", u"PPrad"},     {5002, u"TCzynnikPradWys", u"PPrad"},
        {10100, u"TCzynnikDrganiaK", u"PDrgan"},  {10700, u"TCzynnikOswietlB", u"POswietl"},
        {20001, u"TCzynnikPsych", u"PObcPsych"},  {25010, u"TCzynnikPyly", u"PPyly"},
        {25440, u"TCzynnikPyly", u"PPyly"},       {30001, u"TCzynnikHalasFiz", u"PHalas"},
        {30004, u"TCzynnikHalasUc", u"PHalas"},   {30005, u"TCzynnikHalasInfraUc", u"PHalas"},
        {30006, u"TCzynnikObcStat", u"PObcStat"}, {30007, u"TCzynnikMonotypia", u"PMonotyp"},
        {40001, u"TCzynnikEMstat", u"PElektrom"}, {40010, u"TCzynnikEM0_300G", u"PElektrom"},
        {50003, u"TCzynnikWyslFiz", u"PWysFiz"},  {50007, u"TCzynnikMKlimUmiar", u"PMikrokl"},
        {50010, u"TCzynnikPromJon", u"PPromien"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        // The transaction is left without a commit because this loop only reads.
        Transaction tr(*db);
        Query q(tr, u"SELECT NazwaKlasy, GrupaDostep, IdGrupy, Typ, Nazwa FROM DCzynn WHERE ID = :Id"_s);
        q.bind(u"Id"_s, r.id).exec();
        // Values can be read only after next() has found a row. A missing factor id ends the whole
        // test here, not just this pass; the trace above names the id.
        ASSERT_TRUE(q.next());
        // The table holds plain UTF-16 literals; fromUtf16 reads them up to the terminating zero
        // and makes the QString for the comparison.
        EXPECT_EQ(q.value(u"NazwaKlasy"_s).toString(), QString::fromUtf16(r.klasa));
        EXPECT_EQ(q.value(u"GrupaDostep"_s).toString(), QString::fromUtf16(r.grupaDostep));
        EXPECT_EQ(q.value(u"Typ"_s).toInt(), 0);
        EXPECT_FALSE(q.value(u"Nazwa"_s).toString().isEmpty());
        // Every factor's group is a group of the dictionary.
        EXPECT_EQ(
            scalar(u"SELECT COUNT(*) FROM DGrupy WHERE ID = :g"_s, {{u"g"_s, q.value(u"IdGrupy"_s)}}).toInt(),
            1);
    }
    // The four dust codes that the regulation list swaps.
    EXPECT_EQ(scalar(u"SELECT Kod FROM DCzynn WHERE ID = 25280"_s).toString(), u"25310"_s);
    // ID and Kod are not interchangeable for these rows: row 25280 carries code 25310, while row
    // 25310 carries code 25290. A search by code 25310 therefore does not lead to the row with
    // that ID.
    EXPECT_EQ(scalar(u"SELECT Kod FROM DCzynn WHERE ID = 25310"_s).toString(), u"25290"_s);
    // The report group patterns find their groups.
    for (const QString& pattern : {u"fiz%"_s, u"chemiczne"_s, u"pyły"_s, u"uc%"_s, u"biol%"_s}) {
        SCOPED_TRACE(pattern.toStdString());
        // LIKE without a wildcard has to match the whole name, so chemiczne and pyły need a group
        // called just that, while fiz%, uc% and biol% accept longer names.
        EXPECT_GE(
            scalar(u"SELECT COUNT(*) FROM DGrupy WHERE NazwaGrupy LIKE :p"_s, {{u"p"_s, pattern}}).toInt(),
            1);
    }
}

TEST_F(TemplateDb, DemoEnterpriseIsConsistent) {
    // The structure has a single root: one row at level 0 with type 0.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OStrukt WHERE NrPoz = 0 AND TypStrukt = 0"_s).toInt(), 1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OStrukt WHERE TypStrukt = 1"_s).toInt(), 50);
    // Every workstation has its OStanow row and every parent exists.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OStrukt s WHERE TypStrukt = 1 AND NOT EXISTS "
                     u"(SELECT 1 FROM OStanow w WHERE w.ID = s.Id)"_s)
                  .toInt(),
              0);
    // A parent must exist and also lie exactly one level higher, so a row with NrPoz 3 needs a
    // parent with NrPoz 2. This rules out cycles as well. Level 0 is left out because it has no
    // parent.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OStrukt s WHERE NrPoz > 0 AND NOT EXISTS "
                     u"(SELECT 1 FROM OStrukt p WHERE p.Id = s.IDRodzStrukt AND p.NrPoz = s.NrPoz - 1)"_s)
                  .toInt(),
              0);
    // Factors on workstations, sessions and measurements refer to existing rows.
    EXPECT_EQ(
        scalar(
            u"SELECT COUNT(*) FROM OCzStan c WHERE NOT EXISTS (SELECT 1 FROM DCzynn d WHERE d.ID = c.IDCzynn)"_s)
            .toInt(),
        0);
    // DuplicateFactorOnWorkstationIsRefused looks for a workstation with factor 30001 and cannot
    // run without one.
    EXPECT_GE(scalar(u"SELECT COUNT(*) FROM OCzStan WHERE IDCzynn = 30001"_s).toInt(), 1);
    // A factor marked Dodatkowe = 1 needs a matching OHalU row for the same workstation and
    // factor; factors without the mark are not looked at.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OCzStan c WHERE Dodatkowe = 1 AND NOT EXISTS "
                     u"(SELECT 1 FROM OHalU h WHERE h.IDStan = c.IDStan AND h.IDCzynn = c.IDCzynn)"_s)
                  .toInt(),
              0);
    // Counts of orphans are zero on empty tables too, so minimum counts such as this one show that
    // the checks had rows to work on.
    EXPECT_GE(scalar(u"SELECT COUNT(*) FROM OSesPom"_s).toInt(), 2);
    // The measurement is compared with its workstation through the session: the workstation of
    // that session must have the measured factor assigned in OCzStan.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PCzynSes p WHERE NOT EXISTS "
                     u"(SELECT 1 FROM OCzStan c JOIN OSesPom s ON s.IDStan = c.IDStan "
                     u"WHERE s.ID = p.IDSESJAPOM AND c.IDCzynn = p.IDCZYNN)"_s)
                  .toInt(),
              0);
    // PCzynSesKrotn shares the id of the measurement, so a measurement without a row there would
    // drop out of an inner join of the two.
    EXPECT_EQ(
        scalar(
            u"SELECT COUNT(*) FROM PCzynSes p WHERE NOT EXISTS (SELECT 1 FROM PCzynSesKrotn k WHERE k.Id = p.ID)"_s)
            .toInt(),
        0);
    // Only the newest session of a workstation carries the deletable mark.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OSesPom s WHERE moznaKas = 'T' AND EXISTS "
                     u"(SELECT 1 FROM OSesPom n WHERE n.IDStan = s.IDStan AND n.Data > s.Data)"_s)
                  .toInt(),
              0);
    // Both sexes, a pregnant woman and juveniles of both sexes are employed.
    for (int plec : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(plec);
        // DataZak IS NULL keeps only people still employed; someone who has left does not satisfy
        // the check for that Plec value.
        EXPECT_GE(scalar(u"SELECT COUNT(*) FROM ODanOs o JOIN OPracow p ON p.IdPrac = o.IdOsoby "
                         u"WHERE o.Plec = :p AND p.DataZak IS NULL"_s,
                         {{u"p"_s, plec}})
                      .toInt(),
                  1);
    }
    // A few accidents on existing workstations, each with its injured employees; no yearly
    // accident figures or report rows yet.
    EXPECT_GE(scalar(u"SELECT COUNT(*) FROM SkwWypadki"_s).toInt(), 3);
    // Together with the minimum above, this makes sure that the three or more accidents all have
    // somebody injured.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM SkwWypadki w WHERE NOT EXISTS "
                     u"(SELECT 1 FROM SkwPoszkodowani p WHERE p.IdWypadku = w.Id)"_s)
                  .toInt(),
              0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM SkwPoszkodowani p WHERE NOT EXISTS "
                     u"(SELECT 1 FROM OStrukt s WHERE s.Id = p.IdStanow AND s.TypStrukt = 1)"_s)
                  .toInt(),
              0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OZ10"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM WZ10"_s).toInt(), 0);
}

TEST_F(TemplateDb, InsertWithIdZeroTakesTheGeneratorValue) {
    const int stan = db->scalar(u"SELECT MIN(ID) FROM OStanow"_s).toInt();
    // All statements of this test run in one transaction that is never committed. Firebird
    // generators move outside transaction control, so the expected ids do not depend on a commit.
    Transaction tr(*db);
    Query ins(tr, u"INSERT INTO OSesPom (ID, IDStan, Nazwa, Data, moznaKas) "
                  u"VALUES (0, :Stan, :Nazwa, :Data, 'T') RETURNING ID"_s);
    ins.bind(u"Stan"_s, stan).bind(u"Nazwa"_s, u"Sesja 'próbna'"_s).bind(u"Data"_s, QDate(2024, 5, 6)).exec();
    // The row of INSERT ... RETURNING is read straight after exec(), without the next() that the
    // SELECT below needs.
    const int first = ins.value(u"ID"_s).toInt();
    // A step of 0 reads the generator without moving it, so this look does not use up an id.
    Query gen(tr, u"SELECT GEN_ID(GenOSesPom, 0) AS G FROM RDB$DATABASE"_s);
    gen.exec();
    ASSERT_TRUE(gen.next());
    EXPECT_EQ(first, gen.value(u"G"_s).toInt());
    EXPECT_GT(first, 0);
    // Second insert with the same name and date: a new, higher id (no read-back by name needed).
    ins.exec();
    // The bound values are still in place for the second exec(), and the generator moves by one:
    // if first is 8, this row gets 9.
    EXPECT_EQ(ins.value(u"ID"_s).toInt(), first + 1);
    // An explicit id from the generator is kept.
    Query explicitId(
        tr, u"INSERT INTO OSesPom (ID, IDStan, Nazwa) VALUES (GEN_ID(GenOSesPom, 1), :Stan, 'x') RETURNING ID"_s);
    explicitId.bind(u"Stan"_s, stan).exec();
    // The statement itself draws first + 2. Had the trigger drawn again for a non-zero id, the
    // result would be first + 3.
    EXPECT_EQ(explicitId.value(u"ID"_s).toInt(), first + 2);
}

TEST_F(TemplateDb, PositionalInsertsMatchTheColumnOrder) {
    // One transaction covers all the positional inserts, so a statement that fails before the
    // commit leaves none of them behind.
    Transaction tr(*db);
    // As the program writes them: positional VALUES without a column list.
    Query(tr, u"INSERT INTO LSesDokum VALUES (0, :f, 1, :t, :r)"_s)
        .bind(u"f"_s, u"KartPom_1.pdf"_s)
        .bind(u"t"_s, 7)
        .bind(u"r"_s, 99)
        .exec();
    Query(tr, u"INSERT INTO LStanObieg VALUES (0, :d, :o, :r, :n, 0, '', 0)"_s)
        .bind(u"d"_s, 5)
        .bind(u"o"_s, 6)
        .bind(u"r"_s, 7)
        .bind(u"n"_s, u"admin (Jan Nowak)"_s)
        .exec();
    // The last two values, 4 and 5, differ so that the check below can tell their columns apart.
    Query(tr, u"INSERT INTO OZatrudn VALUES (:s, 2024, 3, 2, 1, 0, 4, 5)"_s).bind(u"s"_s, 77).exec();
    Query(tr, u"INSERT INTO BHPDane VALUES (0, 0, 0, :s, 12, 0, :d, NULL, 1)"_s)
        .bind(u"s"_s, 77)
        .bind(u"d"_s, QDate(2024, 1, 2))
        .exec();
    Query(tr, u"INSERT INTO OBadanie VALUES (0, 70, :d, :n)"_s)
        .bind(u"d"_s, QDate(2024, 3, 4))
        .bind(u"n"_s, u"Audiometria"_s)
        .exec();
    // A measurement without an interpretation yet.
    const int pomiar = scalar(u"SELECT MIN(p.ID) FROM PCzynSes p WHERE NOT EXISTS "
                              u"(SELECT 1 FROM PInterPom i WHERE i.IdCzynSes = p.ID)"_s)
                           .toInt();
    Query(tr, u"INSERT INTO PInterPom VALUES (:i, :o)"_s)
        .bind(u"i"_s, pomiar)
        .bind(u"o"_s, u"Interpretacja"_s)
        .exec();
    // The checks below read through db and not through tr, so the rows have to be committed first.
    tr.commit();

    // The insert gave 0 as the first value, so Id > 0 shows that the trigger replaced it. The
    // other conditions find the row only if 7 and 99 landed in the right columns.
    EXPECT_EQ(scalar(u"SELECT NazwaPlik FROM LSesDokum WHERE IdTypDok = 7 AND IdTabeli = 99 AND Id > 0"_s)
                  .toString(),
              u"KartPom_1.pdf"_s);
    EXPECT_EQ(
        scalar(
            u"SELECT Nadawca FROM LStanObieg WHERE IdSesDokum = 5 AND IdObieg = 6 AND IdRoli = 7 AND Stan = 0"_s)
            .toString(),
        u"admin (Jan Nowak)"_s);
    // Packs two columns into one number: 4 * 10 + 5 = 45. Swapped columns would give 54.
    EXPECT_EQ(
        scalar(u"SELECT Zagrozeni * 10 + Uciazliwi FROM OZatrudn WHERE IdStan = 77 AND Rok = 2024"_s).toInt(),
        45);
    EXPECT_EQ(
        scalar(u"SELECT IdOchOs FROM BHPDane WHERE IdStan = 77 AND WersjaOchr = 1 AND Id > 0"_s).toInt(), 12);
    EXPECT_EQ(scalar(u"SELECT Nazwa FROM OBadanie WHERE IdGrupy = 70 AND Data = '2024-03-04'"_s).toString(),
              u"Audiometria"_s);
    EXPECT_EQ(scalar(u"SELECT Opis FROM PInterPom WHERE IdCzynSes = :i"_s, {{u"i"_s, pomiar}}).toString(),
              u"Interpretacja"_s);
}

TEST_F(TemplateDb, DuplicateFactorOnWorkstationIsRefused) {
    const QVariant stan = scalar(u"SELECT FIRST 1 IDStan FROM OCzStan WHERE IDCzynn = 30001"_s);
    // Without this check a null workstation would be bound below, and the insert could fail for a
    // reason other than the duplicate key.
    ASSERT_FALSE(stan.isNull());
    try {
        db->exec(u"INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (:s, 30001, 0)"_s,
                 {{u"s"_s, stan}});
        // FAIL records the failure and returns; the handler below sees only the exception of the
        // refused insert.
        FAIL() << "duplicate (IDStan, IDCzynn) accepted";
    } catch (const DbError& e) {
        // Firebird reports a violated unique or primary key as SQL code -803; isDuplicateKey must
        // recognise the same error.
        EXPECT_EQ(e.sqlCode(), -803);
        EXPECT_TRUE(e.isDuplicateKey());
    }
    // A measurement of the same factor twice in one session is refused too.
    const QVariant ses = scalar(u"SELECT FIRST 1 IDSESJAPOM FROM PCzynSes WHERE IDCZYNN = 30001"_s);
    ASSERT_FALSE(ses.isNull());
    EXPECT_THROW(
        db->exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN) VALUES (0, :s, 30001)"_s, {{u"s"_s, ses}}),
        DbError);
}

TEST_F(TemplateDb, WorkstationTriggerCanBeSwitchedOffPerConnection) {
    const QVariant stan = scalar(u"SELECT MIN(ID) FROM OStanow"_s);
    // DataZmiany has to start as null, otherwise finding it null after the update would prove
    // nothing.
    ASSERT_TRUE(scalar(u"SELECT DataZmiany FROM OStanow WHERE ID = :i"_s, {{u"i"_s, stan}}).isNull());
    {
        Transaction tr(*db);
        // The switch must be set before the UPDATE, because the trigger fires while that statement
        // runs. It is set through the same transaction.
        db->setContext(u"KELM_TRIG_OSTANOW_OFF"_s, u"1"_s, tr);
        Query(tr, u"UPDATE OStanow SET CompName = :c, CzasRozp = :t, CzasZak = NULL WHERE ID = :i"_s)
            .bind(u"c"_s, u"STACJA1"_s)
            .bind(u"t"_s, QDateTime::currentDateTime())
            .bind(u"i"_s, stan)
            .exec();
        tr.commit();
    }
    EXPECT_TRUE(scalar(u"SELECT DataZmiany FROM OStanow WHERE ID = :i"_s, {{u"i"_s, stan}}).isNull());
    // Shows that the UPDATE did reach the row, so the null above comes from the switched-off
    // trigger and not from an update that matched nothing.
    EXPECT_EQ(scalar(u"SELECT CompName FROM OStanow WHERE ID = :i"_s, {{u"i"_s, stan}}).toString(),
              u"STACJA1"_s);

    // Another attachment without the switch: the trigger records the change.
    auto other = kelm::test::openTestDatabase(path);
    other->exec(u"UPDATE OStanow SET CzasZak = :t WHERE ID = :i"_s,
                {{u"t"_s, QDateTime::currentDateTime()}, {u"i"_s, stan}});
    EXPECT_FALSE(scalar(u"SELECT DataZmiany FROM OStanow WHERE ID = :i"_s, {{u"i"_s, stan}}).isNull());
}

TEST_F(TemplateDb, TemporaryIdTablesArePerAttachment) {
    auto other = kelm::test::openTestDatabase(path);
    {
        Transaction tr(*db);
        Query ins(tr, u"INSERT INTO TMPIDSTAN (IdPom) VALUES (:i)"_s);
        // One Query is bound and executed three times, so only the value changes between the rows.
        for (int i : {11, 12, 13})
            ins.bind(u"i"_s, i).exec();
        tr.commit();
    }
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM TMPIDSTAN"_s).toInt(), 3); // kept after commit
    EXPECT_EQ(other->scalar(u"SELECT COUNT(*) FROM TMPIDSTAN"_s).toInt(), 0);
    // The reverse direction, with the other temporary table: rows of the second attachment must
    // not show up in the first.
    other->exec(u"INSERT INTO TMPIDPOZ (Id, Poz) VALUES (5, 1)"_s);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM TMPIDPOZ"_s).toInt(), 0);
}

TEST_F(TemplateDb, DemoUsersHaveArgon2HashesAndRights) {
    struct U {
        QString name;
        QString password;
        int right;
    };
    const U users[] = {{kelm::dbsetup::adminUserName(), kelm::dbsetup::testAdminPassword(), 2},
                       {kelm::dbsetup::readerUserName(), kelm::dbsetup::testReaderPassword(), 1}};
    for (const U& u : users) {
        SCOPED_TRACE(u.name.toStdString());
        Transaction tr(*db);
        // All columns are fetched because the right columns are read by the names that
        // rightColumns() supplies at run time.
        Query q(tr, u"SELECT * FROM APRAWADOSTEPU WHERE NAZWAUZYTK = :n"_s);
        q.bind(u"n"_s, u.name).exec();
        ASSERT_TRUE(q.next());
        const QString hash = q.value(u"HASLO"_s).toString();
        EXPECT_TRUE(hash.startsWith(u"$argon2id$"_s)) << hash.toStdString();
        EXPECT_TRUE(kelm::dbsetup::verifyPassword(hash, u.password));
        // One added character must already fail, which excludes a check that compares only the
        // beginning.
        EXPECT_FALSE(kelm::dbsetup::verifyPassword(hash, u.password + u"x"_s));
        EXPECT_TRUE(q.isNull(u"ZmianaHasla"_s)); // set by the administrator: change at first login
        for (const QString& col : kelm::dbsetup::rightColumns())
            EXPECT_EQ(q.value(col).toInt(), u.right) << col.toStdString();
    }
    EXPECT_EQ(kelm::dbsetup::rightColumns().size(), 68);
    // Works on a copy, since removeDuplicates() changes the list. It returns how many entries it
    // removed, so 0 here and 68 above mean 68 different columns.
    QStringList columns = kelm::dbsetup::rightColumns();
    EXPECT_EQ(columns.removeDuplicates(), 0);
}

} // namespace
