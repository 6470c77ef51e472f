// Storing and reading the general part of a measurement.

#include "core/options.h"
#include "core/program_state.h"
#include "framework/measurement_bulk.h"
#include "platform/db/query.h"
#include "session_test_support.h"

#include <QDate>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using kelm::core::toDateTime;
using kelm::test::countRows;

namespace {

// Fixture in which each test gets a database named after itself, a few dictionary rows and one
// stored session. A test builds a measurement with pomiar, saves it with zapisz and reads it back
// with wczytaj, so what it compares has passed through the tables and not just through memory.
class MeasurementStorage : public ::testing::Test {
protected:
    void SetUp() override {
        db = kelm::test::sessionDatabase(
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Apostrophes are doubled inside the SQL literals, so 'PN-''A''' is stored as PN-'A', the
        // text the tests expect back. Nauszniki exists only in DNewOchrOs and Kask only in
        // DOchrOs, which lets the tests tell the two catalogues apart.
        db->executeScript(uR"(
            INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, IdGrupy, Typ) VALUES (30001, 'Hałas', 'H', 'TCzynnikPyly', 70, 0);
            INSERT INTO DMetPom (ID, Symbol, Nazwa) VALUES (1, 'PN-''A''', 'Metoda');
            INSERT INTO DOchrZb (Id, NazwaOchrZb) VALUES (7, 'Osłona ''akustyczna''');
            INSERT INTO DNewOchrOs (Id, NazwaTyp) VALUES (8, 'Nauszniki');
            INSERT INTO DOchrOs (Id, Nazwa) VALUES (9, 'Kask');
            INSERT INTO OMetZmRyz (Id, Nazwa, Rodz) VALUES (3, 'Rotacja', 1);
        )"_s);
        sesja = std::make_unique<TSesjaPom>(nullptr, 11, u"S"_s, toDateTime(QDate(2022, 6, 1)),
                                            QList<const TGenSpecCzynnik*>{});
        // The session is committed before the test body runs, so measurements are saved and read
        // against a session that is already stored.
        kelm::db::Transaction tr(*db);
        sesja->DBUpdateSesje(tr);
        tr.commit();
    }
    // The options are shared by the whole process, so a test that switches one must not leave it
    // on for the next. TearDown also runs after a failed assertion.
    void TearDown() override { kelm::core::resetOpcje(); }
    // Id 30001 matches the DCzynn row from SetUp. The measurement receives bare pointers to the
    // session and to kind, so it must not outlive the fixture.
    std::unique_ptr<TGenPomCzynnika> pomiar() {
        return std::make_unique<TGenPomCzynnika>(
            sesja.get(),
            std::make_unique<TGenSpecCzynnik>(30001, u"H"_s, u"Hałas"_s, nullptr, &kind, 70, u""_s, 0));
    }
    void zapisz(TGenPomCzynnika& p) {
        kelm::db::Transaction tr(*db);
        p.DBUpdatePom(tr);
        tr.commit();
    }
    // No measurement id is passed: the session and the factor identify what to load. The
    // transaction only reads and therefore ends without a commit.
    std::unique_ptr<TGenPomCzynnika> wczytaj() {
        kelm::db::Transaction tr(*db);
        return TGenPomCzynnika::CreateZDanymi(
            sesja.get(),
            std::make_unique<TGenSpecCzynnik>(30001, u"H"_s, u"Hałas"_s, nullptr, &kind, 70, u""_s, 0), tr);
    }
    // Members are destroyed in reverse order, so the session goes first and the database last.
    std::unique_ptr<kelm::db::Database> db;
    kelm::test::RecordingKind kind{u"TCzynnikPyly"_s};
    std::unique_ptr<TSesjaPom> sesja;
};

TEST_F(MeasurementStorage, WithoutADateStatusStaysZeroYear1899AndNoMultiples) {
    auto p = pomiar();
    p->MAKS_M = 2.5f;
    p->WYB_K = 1.0f;
    zapisz(*p);
    EXPECT_GT(p->Id, 0);
    EXPECT_EQ(p->Status, 0);
    // Saving changes the object as well as the table: without a measurement date the 2.5 set above
    // is replaced by -1, the mark for no multiple.
    EXPECT_EQ(p->MAKS_M, -1.0f);
    const QString w = u" FROM PCzynSes WHERE ID = "_s + QString::number(p->Id);
    // Day zero of the date type is 30 December 1899, so a measurement without a date is filed
    // under the year 1899 while its date column stays null.
    EXPECT_EQ(countRows(*db, u"SELECT Rok"_s + w), 1899);
    EXPECT_TRUE(db->scalar(u"SELECT DataPom"_s + w).isNull());
    EXPECT_TRUE(db->scalar(u"SELECT TermNastBad"_s + w).isNull());
    EXPECT_EQ(
        db->scalar(u"SELECT MAKS_M FROM PCzynSesKrotn WHERE Id = "_s + QString::number(p->Id)).toDouble(),
        -1.0);
    EXPECT_EQ(
        db->scalar(u"SELECT WYB_K FROM PCzynSesKrotn WHERE Id = "_s + QString::number(p->Id)).toDouble(),
        -1.0);
}

TEST_F(MeasurementStorage, WithADateStatusBecomesOneAndASecondSaveUpdates) {
    auto p = pomiar();
    p->DataPom = toDateTime(QDate(2022, 5, 30));
    p->MAKS_M = 2.5f;
    // 240.5 and 1234.25 are exact in binary, so the float fields can be compared with the doubles
    // from the database without a tolerance.
    p->CzasEksp = 240.5f;
    p->KosztPom = 1234.25f;
    zapisz(*p);
    EXPECT_EQ(p->Status, 1);
    const int id = p->Id;
    // The first save has filled in Id, and the second must reuse it: one row per table remains,
    // now with the new remark.
    p->Uwagi = u"druga"_s;
    zapisz(*p);
    EXPECT_EQ(p->Id, id);
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM PCzynSes"_s), 1);
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM PCzynSesKrotn"_s), 1);
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM PInterPom"_s), 1);
    EXPECT_EQ(countRows(*db, u"SELECT Rok FROM PCzynSes"_s), 2022);
    EXPECT_EQ(db->scalar(u"SELECT CzasEksp FROM PCzynSes"_s).toDouble(), 240.5);
    EXPECT_EQ(db->scalar(u"SELECT KosztPom FROM PCzynSes"_s).toDouble(), 1234.25);
    auto r = wczytaj();
    EXPECT_EQ(r->Id, id);
    EXPECT_EQ(r->Status, 1);
    EXPECT_EQ(r->Uwagi, u"druga"_s);
    EXPECT_EQ(r->DataPom, p->DataPom);
    EXPECT_EQ(r->MAKS_M, 2.5f);
    EXPECT_EQ(r->CzasEksp, 240.5f);
}

TEST_F(MeasurementStorage, TextsListsAndApostrophesRoundTrip) {
    auto p = pomiar();
    p->DataPom = toDateTime(QDate(2022, 5, 30));
    p->Uwagi = u"Uwaga 'cytat' O'Neil"_s;
    p->MiejscePom = u"Hala 'A'"_s;
    // Apostrophes that are already doubled in the text must come back doubled. Escaping that
    // collapsed them would pass the two fields above and fail here.
    p->Interpretacja = u"Wynik ''podwójny''"_s;
    p->TermNastBad = kelm::core::kNoFurtherMeasurement;
    p->Metody = {{1, u"PN-'A'"_s, u"Metoda"_s}};
    // An Id of -1 means the entry is known by name only. The first name is found in DOchrZb and
    // gets Id 7; the second has no match and is left out, so one link row is stored for two
    // entries.
    p->OchrZb = {{-1, u"Osłona 'akustyczna'"_s}, {-1, u"Brak w słowniku"_s}};
    // Nauszniki comes with its Id from the new catalogue, while Kask has to be looked up by name
    // in the old one and comes back with Id 9.
    p->OchrOsob = {{8, u"Nauszniki"_s, true}, {-1, u"Kask"_s, false}};
    p->MetZmRyz = {{-1, 1, u"Rotacja"_s}};
    zapisz(*p);
    zapisz(*p); // the link rows are rewritten, not doubled
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM OMetPSes"_s), 1);
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM OOchSesZ"_s), 1);
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM OOchSesO"_s), 2);
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM OMetZmRyzSes"_s), 1);
    auto r = wczytaj();
    EXPECT_EQ(r->Uwagi, p->Uwagi);
    EXPECT_EQ(r->MiejscePom, p->MiejscePom);
    EXPECT_EQ(r->Interpretacja, p->Interpretacja);
    EXPECT_EQ(r->TermNastBad, kelm::core::kNoFurtherMeasurement);
    // ASSERT stops the test here if the list is short, so the indexing below cannot run past its
    // end.
    ASSERT_EQ(r->Metody.size(), 1);
    EXPECT_EQ(r->Metody[0].Symbol, u"PN-'A'"_s);
    ASSERT_EQ(r->OchrZb.size(), 1);
    EXPECT_EQ(r->OchrZb[0].Id, 7);
    EXPECT_EQ(r->OchrZb[0].NazwaOchrZb, u"Osłona 'akustyczna'"_s);
    ASSERT_EQ(r->OchrOsob.size(), 2);
    EXPECT_TRUE(r->OchrOsob[0].NowyKatalog);
    EXPECT_EQ(r->OchrOsob[1].Id, 9);
    EXPECT_FALSE(r->OchrOsob[1].NowyKatalog);
    ASSERT_EQ(r->MetZmRyz.size(), 1);
    EXPECT_EQ(r->MetZmRyz[0].Id, 3);
}

// Read ahead with other sessions (in the second block of the ids, each block one statement per
// table), a measurement is read as it reads its own, without a statement of its own.
TEST_F(MeasurementStorage, AMeasurementReadAheadWithOtherSessionsIsReadAsItsOwn) {
    db->exec(u"INSERT INTO OBadanie (Id, Data, Nazwa) VALUES (5, '2022-05-01', 'Audiometria')"_s);
    // The second pass removes the multiples row after saving, so a missing row must also read the
    // same both ways.
    for (const bool zKrotnosciami : {true, false}) {
        db->exec(u"DELETE FROM PCzynSesKrotn"_s);
        auto p = pomiar();
        p->DataPom = toDateTime(QDate(2022, 5, 30));
        p->Uwagi = u"Uwaga 'cytat'"_s;
        p->Interpretacja = u"Wynik"_s;
        p->IdBad = 5;
        p->MAKS_K = 3.0f;
        p->GrZatr = 5;
        p->Metody = {{1, u"PN-'A'"_s, u"Metoda"_s}};
        p->OchrZb = {{7, u"Osłona 'akustyczna'"_s}};
        p->OchrOsob = {{8, u"Nauszniki"_s, true}, {9, u"Kask"_s, false}};
        p->MetZmRyz = {{3, 1, u"Rotacja"_s}};
        zapisz(*p);
        if (!zKrotnosciami) db->exec(u"DELETE FROM PCzynSesKrotn"_s);
        // Flattens a measurement into a list of texts so that two reads compare in one step, list
        // order included. The sign after a personal protection name shows its catalogue, as in
        // Nauszniki+ and Kask-.
        const auto opis = [](const TGenPomCzynnika& r) {
            QStringList o{QString::number(r.Id), r.Uwagi, r.Interpretacja, r.OpisBadania,
                          QString::number(r.MAKS_K), QString::number(r.GrZatr), QString::number(r.DataPom)};
            for (const auto& m : r.Metody) o << m.Symbol;
            for (const auto& z : r.OchrZb) o << z.NazwaOchrZb;
            for (const auto& x : r.OchrOsob) o << x.Nazwa + (x.NowyKatalog ? u"+"_s : u"-"_s);
            for (const auto& m : r.MetZmRyz) o << m.Nazwa;
            return o;
        };
        // The reference read has to come before Ogolne is set, while the measurement still fetches
        // its data with its own statements.
        const QStringList wlasny = opis(*wczytaj());
        EXPECT_TRUE(wlasny.contains(u"2022-05-01 Audiometria"_s)) << wlasny.join(u"|"_s).toStdString();

        QList<int> sesje;
        // The real session sits at index 120 of 150, beyond the first block. The other ids, such
        // as 900005 for index 5, merely fill the list.
        for (int i = 0; i < 150; ++i) sesje << (i == 120 ? sesja->ID : 900000 + i);
        kelm::db::Transaction tr(*db);
        const OgolnePomiarow ogolne(tr, sesje);
        // The session only borrows this local object, so the pointer is cleared again before the
        // pass ends.
        sesja->Ogolne = &ogolne;
        int wykonane = 0;
        // The observer is installed after the bulk read, so it counts just the statements of
        // CreateZDanymi. It holds a reference to wykonane and must be removed before that variable
        // goes out of scope.
        kelm::db::setStatementObserver([&](kelm::db::StatementEvent e, const QString&, const kelm::db::Params&) {
            if (e == kelm::db::StatementEvent::Executed) ++wykonane;
        });
        const auto r = TGenPomCzynnika::CreateZDanymi(
            sesja.get(), std::make_unique<TGenSpecCzynnik>(30001, u"H"_s, u"Hałas"_s, nullptr, &kind, 70, u""_s, 0),
            tr);
        kelm::db::setStatementObserver({});
        sesja->Ogolne = nullptr;
        EXPECT_EQ(opis(*r), wlasny) << zKrotnosciami;
        EXPECT_EQ(wykonane, 0) << zKrotnosciami;
    }
}

TEST_F(MeasurementStorage, MissingMultiplesRowReadsAsNoMultiples) {
    auto p = pomiar();
    p->DataPom = toDateTime(QDate(2022, 5, 30));
    p->MAKS_K = 3.0f;
    p->GrZatr = 5;
    zapisz(*p);
    // Only the multiples row goes; the measurement row stays. The saved 3.0 and 5 are lost with
    // it, and the read falls back to -1 and 0 instead of failing.
    db->exec(u"DELETE FROM PCzynSesKrotn"_s);
    auto r = wczytaj();
    EXPECT_EQ(r->MAKS_K, -1.0f);
    EXPECT_EQ(r->GrZatr, 0);
    EXPECT_EQ(r->Wart, -1.0f);
}

TEST_F(MeasurementStorage, CustomerValuesOnlyWithTheOption) {
    for (const bool opcja : {false, true}) {
        kelm::core::Opcje().MetodyKlienta = opcja;
        // The query below has no WHERE clause, so the row of the previous pass must be gone first.
        db->exec(u"DELETE FROM PCzynSesKrotn"_s);
        auto p = pomiar();
        p->DataPom = toDateTime(QDate(2022, 5, 30));
        p->Jedn = u"dB"_s;
        p->Wart = 85.0f;
        p->WartDop_M = 80.0f;
        zapisz(*p);
        const QVariant w = db->scalar(u"SELECT Wart FROM PCzynSesKrotn"_s);
        // With the option off the value is stored as null, not as 85, and reads back as -1 with an
        // empty unit.
        EXPECT_EQ(w.isNull(), !opcja);
        auto r = wczytaj();
        EXPECT_EQ(r->Wart, opcja ? 85.0f : -1.0f);
        EXPECT_EQ(r->Jedn, opcja ? u"dB"_s : QString());
    }
}

TEST_F(MeasurementStorage, SafetyDataKeepsTheEarlierIntroductionDate) {
    kelm::core::programState().DataStanu = QDate(2023, 1, 1);
    // WersjaOchr agrees with the NowyKatalog flags used below: 1 for item 8, 0 for item 9.
    db->exec(
        u"INSERT INTO BHPDane (Id, IdStan, IdOchOs, IdOchZb, DataWpr, WersjaOchr) VALUES (0, 11, 8, 0, '2022-12-01', 1)"_s);
    db->exec(
        u"INSERT INTO BHPDane (Id, IdStan, IdOchOs, IdOchZb, DataWpr, WersjaOchr) VALUES (0, 11, 9, 0, '2020-01-01', 0)"_s);
    auto p = pomiar();
    p->OchrOsob = {{8, u"Nauszniki"_s, true}, {9, u"Kask"_s, false}};
    p->OchrZb = {{7, u"Osłona"_s}};
    zapisz(*p);
    // later date -> the session's date (2022-06-01); earlier left alone; new one -> reference date
    EXPECT_EQ(db->scalar(u"SELECT DataWpr FROM BHPDane WHERE IdOchOs = 8"_s).toDate(), QDate(2022, 6, 1));
    EXPECT_EQ(db->scalar(u"SELECT DataWpr FROM BHPDane WHERE IdOchOs = 9"_s).toDate(), QDate(2020, 1, 1));
    EXPECT_EQ(db->scalar(u"SELECT DataWpr FROM BHPDane WHERE IdOchZb = 7"_s).toDate(), QDate(2023, 1, 1));
    EXPECT_EQ(countRows(*db, u"SELECT WersjaOchr FROM BHPDane WHERE IdOchZb = 7"_s), 0);
    // A repeated save must find the existing rows: the two inserted above plus the one added for
    // IdOchZb 7 make three.
    zapisz(*p);
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM BHPDane"_s), 3);
    // TearDown resets the options but not this shared date, so the test clears it itself.
    kelm::core::programState().DataStanu = QDate();
}

TEST_F(MeasurementStorage, NextExaminationAndAccidentTexts) {
    db->exec(u"INSERT INTO DChorZaw (ID, Nazwa) VALUES (4, 'Głuchota')"_s);
    auto p = pomiar();
    p->TermNastBad = toDateTime(QDate(2024, 1, 1));
    // A next examination date alone gives no text; the measurement needs a date of its own first.
    EXPECT_EQ(p->DajTerminNastBad(*db), u""_s);
    p->DataPom = toDateTime(QDate(2022, 1, 1));
    EXPECT_EQ(p->DajTerminNastBad(*db), kelm::core::DateToStr(QDate(2024, 1, 1)));
    // The table is created only now, so the two calls above also show that an ordinary date needs
    // no OPARAM.
    db->exec(u"CREATE TABLE OPARAM (TxtTerminAuto VARCHAR(32), TxtTerminWlasny VARCHAR(32))"_s);
    db->exec(u"INSERT INTO OPARAM VALUES ('nie dotyczy', 'bez pomiarów')"_s);
    p->TermNastBad = kelm::core::kNoFurtherMeasurement;
    EXPECT_EQ(p->DajTerminNastBad(*db), u"nie dotyczy"_s);
    // ZmTerm selects the text for no further measurement: 0 takes TxtTerminAuto, 1 takes
    // TxtTerminWlasny.
    p->ZmTerm = 1;
    EXPECT_EQ(p->DajTerminNastBad(*db), u"bez pomiarów"_s);
    p->Wypadki = u"W"_s;
    p->InneNast = u"I"_s;
    EXPECT_EQ(p->DajWypadkiChor(*db), u"W\r\nI"_s);
    // The disease name is looked up in DChorZaw and placed between the two texts. Without a
    // disease, as above, no blank line is left in its place.
    p->ChorZawod = 4;
    EXPECT_EQ(p->DajWypadkiChor(*db), u"W\r\nGłuchota\r\nI"_s);
}

} // namespace
