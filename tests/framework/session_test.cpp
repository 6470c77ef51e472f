// A measurement session: creating, saving in one transaction, reading back, removing.

#include "framework/factor_manager.h"
#include "session_test_support.h"
#include "support/families.h"
#include "support/scripted_prompter.h"

#include <QDate>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using kelm::core::toDateTime;
using kelm::test::countRows;
using kelm::test::RecordingKind;

namespace {

// Runs measurement sessions against a real database whose factor kinds are replaced by recording
// ones. SetUp registers the kinds, opens the database and builds a catalogue of factors, both in
// memory and as DCzynn rows; the helpers pick factors from it, build sessions, fill them with
// dependent data and count rows. The tests then save, reread, copy or remove a session and compare
// its in-memory state, the table counts and what the recording kinds noted. Failures are provoked
// through a kind's failAt, which lets a save break after part of its rows were written.
class Session : public ::testing::Test {
protected:
    void SetUp() override {
        kelm::test::freshFamilies();
        registerFactorKind(0, u"TCzynnikPyly"_s,
                           [] { return std::make_unique<RecordingKind>(u"TCzynnikPyly"_s); });
        registerFactorKind(1, u"TCzynnikPsych"_s,
                           [] { return std::make_unique<RecordingKind>(u"TCzynnikPsych"_s); });
        // The casts hold because the factories registered just above produce RecordingKind for
        // numbers 0 and 1; they have to come after the registration.
        pyly = static_cast<RecordingKind*>(ZarzadcaCzynnikow().DajCzynnik(0));
        psych = static_cast<RecordingKind*>(ZarzadcaCzynnikow().DajCzynnik(1));
        // SetUp runs inside a test, so current_test_info() is set here, and the database gets the
        // name of that test.
        db = kelm::test::sessionDatabase(
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        db->exec(
            u"INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, Typ) VALUES (20001, 'Psychofizyczne', 'P', 'TCzynnikPsych', 0)"_s);
        // Ids rise from 25010 to 25039 while names fall from "Pył 30" to "Pył 01", so order by id
        // and order by name are opposites and a test can tell which one was used. The two-digit
        // padding makes text order equal number order.
        for (int i = 0; i < 30; ++i) {
            const int id = 25010 + i;
            // The last argument is 2 for i == 3 alone, that is id 25013, "Pył 27": the factor a
            // new session leaves out.
            fabryka.push_back(std::make_unique<TGenSpecCzynnik>(
                id, u"K"_s, u"Pył %1"_s.arg(30 - i, 2, 10, QLatin1Char('0')), nullptr, pyly, 0, QString(),
                i == 3 ? 2 : 0));
            db->exec(
                u"INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, Typ) VALUES (:Id, :N, 'K', 'TCzynnikPyly', 0)"_s,
                {{u"Id"_s, id}, {u"N"_s, fabryka.back()->Nazwa}});
        }
        // Must stay the last element, because czynniki() takes it through back().
        fabryka.push_back(std::make_unique<TGenSpecCzynnik>(20001, u"P"_s, u"Psychofizyczne"_s, nullptr,
                                                            psych, 0, QString(), 1));
    }
    void TearDown() override { kelm::test::dropFamilies(); }

    // Gives the first n dusts plus the psychophysical factor, so n + 1 entries, with n at most 30.
    // From n = 4 on the list includes "Pył 27", which a session skips: n = 3 gives 4 measurements,
    // n = 5 gives 5 and n = 30 gives 30. The pointers stay owned by fabryka.
    QList<const TGenSpecCzynnik*> czynniki(int n) const {
        QList<const TGenSpecCzynnik*> out;
        for (int i = 0; i < n; ++i)
            out << fabryka[size_t(i)].get();
        out << fabryka.back().get();
        return out;
    }
    std::unique_ptr<TSesjaPom> nowa(int IdStan, const QString& nazwa, int n = 5) {
        return std::make_unique<TSesjaPom>(nullptr, IdStan, nazwa, toDateTime(QDate(2023, 3, 1)),
                                           czynniki(n));
    }
    // Sums a session's rows over eight tables. Each entry ends with the column that holds the
    // session id, so warunek must begin with the operator, for example " = 7".
    int wszystkieWiersze(const QString& warunek) {
        int n = 0;
        for (const QString& t :
             {u"PCzynSes WHERE IDSesjaPom"_s, u"OMetPSes WHERE IdSesjaPom"_s, u"OOchSesZ WHERE IdSesji"_s,
              u"OOchSesO WHERE IdSesji"_s, u"OMetZmRyzSes WHERE IdSesji"_s, u"OProfOrg WHERE IdSesja"_s,
              u"OZalacznik WHERE Typ = 1 AND IDTyp"_s, u"OSesPom WHERE ID"_s})
            n += countRows(*db, u"SELECT COUNT(*) FROM "_s + t + warunek);
        return n;
    }
    // Adds the dictionary rows with the fixed id 1 and then gives each measurement one method, one
    // protection of each sort and one risk measure that refer to them. Meant for one call per
    // test; a second session is filled without repeating the inserts.
    void wypelnij(TSesjaPom& s) {
        db->exec(u"INSERT INTO DMetPom (ID, Symbol) VALUES (1, 'PN')"_s);
        db->exec(u"INSERT INTO DOchrZb (Id, NazwaOchrZb) VALUES (1, 'Osłona')"_s);
        db->exec(u"INSERT INTO DNewOchrOs (Id, NazwaTyp) VALUES (1, 'Maska')"_s);
        db->exec(u"INSERT INTO OMetZmRyz (Id, Nazwa) VALUES (1, 'Rotacja')"_s);
        for (auto& p : s.Pomiary()) {
            p->DataPom = s.Data;
            p->Interpretacja = u"i"_s;
            p->Metody = {{1, u"PN"_s, QString()}};
            p->OchrZb = {{1, u"Osłona"_s}};
            p->OchrOsob = {{1, u"Maska"_s, true}};
            p->MetZmRyz = {{1, 1, u"Rotacja"_s}};
        }
    }
    // Needs a session that is already saved, since the rows refer to its id. The OProfTch inserts
    // look the OProfOrg id up by session instead of relying on the 0 given at insert. The result
    // is two OProfTch rows, for IdCzynn and 20001, while the additional measure belongs to 25010
    // whatever IdCzynn is.
    void dodajProfilaktyke(int IdSes, int IdCzynn) {
        db->exec(u"INSERT INTO OProfOrg (Id, IdSesja, IdStan, PosProfIdCzynn, PosProfIlosc, PosProfKoszt, "
                 u"DodIdCzynn, DodIlosc) "
                 "VALUES (0, :S, 1, :C, 3, 10.5, 25010, 2)"_s,
                 {{u"S"_s, IdSes}, {u"C"_s, IdCzynn}});
        db->exec(u"INSERT INTO OProfTch (IdProf, IdCzynn) SELECT Id, :C FROM OProfOrg WHERE IdSesja = :S"_s,
                 {{u"S"_s, IdSes}, {u"C"_s, IdCzynn}});
        db->exec(
            u"INSERT INTO OProfTch (IdProf, IdCzynn) SELECT Id, 20001 FROM OProfOrg WHERE IdSesja = :S"_s,
            {{u"S"_s, IdSes}});
        db->exec(u"INSERT INTO OZalacznik (ID, IDTYP, TYP, TYTUL) VALUES (0, :S, 1, 'z')"_s,
                 {{u"S"_s, IdSes}});
    }
    bool zapisz(TSesjaPom& s) { return s.Zapisz(*db); }

    RecordingKind* pyly = nullptr;
    RecordingKind* psych = nullptr;
    // Owns the factors; the lists passed to sessions hold raw pointers into it.
    std::vector<std::unique_ptr<TGenSpecCzynnik>> fabryka;
    std::unique_ptr<kelm::db::Database> db;
};

TEST_F(Session, NewSessionSkipsExaminationOnlyFactorsAndKeepsTheOrder) {
    auto s = nowa(1, u"S"_s, 5);
    QStringList nazwy;
    for (auto& p : s->Pomiary())
        nazwy << p->DajNazweCzynn();
    // Six factors went in and "Pył 27" is missing. The descending names show that the given order
    // is kept, not sorted.
    EXPECT_EQ(nazwy, (QStringList{u"Pył 30"_s, u"Pył 29"_s, u"Pył 28"_s, u"Pył 26"_s, u"Psychofizyczne"_s}));
    EXPECT_EQ(s->ID, -1);
    EXPECT_TRUE(s->MoznaKas);
}

TEST_F(Session, SaveTakesTheGeneratorIdUpdatesLaterAndReadsBackByName) {
    auto s = nowa(1, u"Sesja 'wiosenna'"_s, 3);
    s->KtoOcenil = u"Jan O'Hara"_s;
    // A row with the same workstation, name and date exists before the save, so those three values
    // cannot identify the new session; its id has to match the generator.
    db->exec(
        u"INSERT INTO OSesPom (ID, IDStan, Nazwa, Data) VALUES (0, 1, 'Sesja ''wiosenna''', '2023-03-01')"_s);
    ASSERT_TRUE(zapisz(*s));
    // GEN_ID with step 0 reads the generator without advancing it.
    EXPECT_EQ(s->ID, db->scalar(u"SELECT GEN_ID(GenOSesPom, 0) FROM RDB$DATABASE"_s).toInt());
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM PCzynSes WHERE IDSesjaPom = "_s + QString::number(s->ID)),
              4);
    const int id = s->ID;
    s->NrWydania = u"2"_s;
    ASSERT_TRUE(zapisz(*s));
    EXPECT_EQ(s->ID, id);
    // The earlier row and the session: the second save updated its row instead of adding a third.
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM OSesPom"_s), 2);
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM PCzynSes"_s), 4);

    TSesjaPom r(nullptr, 1, id, u"Sesja 'wiosenna'"_s, s->Data, u't', u"Jan O'Hara"_s, {}, {}, u"2"_s, {});
    EXPECT_TRUE(r.MoznaKas);
    kelm::db::Transaction tr(*db);
    auto& lista = r.DajListePom(tr);
    QStringList nazwy;
    for (auto& p : lista)
        nazwy << p->DajNazweCzynn();
    // Reading back sorts by name, the reverse of the dusts' order in the saved session.
    EXPECT_EQ(nazwy, (QStringList{u"Psychofizyczne"_s, u"Pył 28"_s, u"Pył 29"_s, u"Pył 30"_s}));
    EXPECT_EQ(db->scalar(u"SELECT Nazwa FROM OSesPom WHERE ID = "_s + QString::number(id)).toString(),
              u"Sesja 'wiosenna'"_s);
}

TEST_F(Session, RemovingASessionRemovesEveryDependentRowAndNothingElse) {
    auto a = nowa(1, u"A"_s, 3);
    auto b = nowa(1, u"B"_s, 3);
    wypelnij(*a);
    for (auto& p : b->Pomiary()) {
        p->DataPom = b->Data;
        p->Interpretacja = u"i"_s;
        p->Metody = {{1, u"PN"_s, QString()}};
        p->OchrZb = {{1, u"Osłona"_s}};
        p->OchrOsob = {{1, u"Maska"_s, true}};
        p->MetZmRyz = {{1, 1, u"Rotacja"_s}};
    }
    ASSERT_TRUE(zapisz(*a));
    ASSERT_TRUE(zapisz(*b));
    dodajProfilaktyke(a->ID, 25010);
    dodajProfilaktyke(b->ID, 25010);
    const QString wb = u" = "_s + QString::number(b->ID);
    const int przedB = wszystkieWiersze(wb);
    // Both sessions carry the same data, so half of the rows belong to b.
    const int krotnB = countRows(*db, u"SELECT COUNT(*) FROM PCzynSesKrotn"_s) / 2;
    pyly->removals.clear();
    ASSERT_TRUE(a->Usun(*db));
    EXPECT_EQ(wszystkieWiersze(u" = "_s + QString::number(a->ID)), 0);
    EXPECT_EQ(wszystkieWiersze(wb), przedB);
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM PCzynSesKrotn"_s), krotnB);
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM PInterPom"_s), 4);
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM OProfTch"_s), 2);
    // Removing a whole session reaches the kind once per measurement with 0, here for three dusts;
    // removing a single factor passes that factor's id instead.
    EXPECT_EQ(pyly->removals, (QList<int>{0, 0, 0}));
    EXPECT_EQ(psych->removals, (QList<int>{0}));
}

TEST_F(Session, RemovingOneFactorLeavesTheRestAndClearsOnlyItsMeasures) {
    auto s = nowa(1, u"S"_s, 3);
    wypelnij(*s);
    ASSERT_TRUE(zapisz(*s));
    dodajProfilaktyke(s->ID, 25011);
    {
        // Committed and closed before the counts, which are read through the database and not
        // through this transaction.
        kelm::db::Transaction tr(*db);
        s->DBRemoveDaneSesji(25011, tr);
        tr.commit();
    }
    EXPECT_EQ(pyly->removals, (QList<int>{25011}));
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM PCzynSes"_s), 3);
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM PCzynSesKrotn"_s), 3);
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM PInterPom"_s), 3);
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM OMetPSes WHERE IdCzynn = 25011"_s), 0);
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM OMetPSes"_s), 3);
    // Of the two rows only the one for 20001 remains.
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM OProfTch"_s), 1);
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM OZalacznik"_s), 1);
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM OSesPom"_s), 1);
    EXPECT_EQ(countRows(*db, u"SELECT PosProfIdCzynn + PosProfIlosc FROM OProfOrg"_s), 0);
    EXPECT_EQ(db->scalar(u"SELECT PosProfKoszt FROM OProfOrg"_s).toDouble(), 0.0);
    // The additional measure refers to 25010, not to the removed 25011, so its quantity stays.
    EXPECT_EQ(countRows(*db, u"SELECT DodIlosc FROM OProfOrg"_s), 2);
}

TEST_F(Session, AnErrorHalfWayThroughASaveWritesNothing) {
    auto s = nowa(1, u"Duża"_s, 30);
    ASSERT_EQ(s->Pomiary().size(), 30u); // 29 dusts (one examination-only) and one more
    wypelnij(*s);
    // Lands about the middle of the 29 dust measurements, after the session row and many
    // measurements have been written.
    pyly->failAt = 15;
    kelm::test::PrompterGuard g;
    g->expectWarning(u"PRIMARY"_s);
    EXPECT_FALSE(zapisz(*s));
    // The id must return to -1, or the repeated save below would treat the session as already
    // stored.
    EXPECT_EQ(s->ID, -1);
    for (const QString& t : {u"OSesPom"_s, u"PCzynSes"_s, u"PCzynSesKrotn"_s, u"PInterPom"_s, u"OMetPSes"_s,
                             u"OOchSesZ"_s, u"OOchSesO"_s, u"OMetZmRyzSes"_s, u"BHPDane"_s})
        EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM "_s + t), 0) << t.toStdString();
    pyly->failAt = -1;
    // The counter is reset together with failAt so that the same session object can be saved again
    // from the start.
    pyly->stores = 0;
    EXPECT_TRUE(zapisz(*s));
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM PCzynSes"_s), 30);
}

TEST_F(Session, TakingOverThePreviousSessionMarksMeasurementsAsNotMeasured) {
    auto stara = nowa(1, u"Stara"_s, 3);
    for (auto& p : stara->Pomiary()) {
        p->DataPom = stara->Data;
        p->NrKartyPom = 5;
        p->Uwagi = u"u"_s;
    }
    // Its three factors are all present in the older session, so every measurement has a source to
    // copy from.
    auto s = nowa(1, u"Nowa"_s, 2);
    kelm::db::Transaction tr(*db);
    s->KopiujPomZSesji(*stara, tr);
    for (auto& p : s->Pomiary()) {
        EXPECT_EQ(p->Mierzony, 0);
        EXPECT_EQ(p->Status, 1);
        EXPECT_EQ(p->NrKartyPom, 0);
        EXPECT_EQ(p->Uwagi, u"u"_s);
    }
}

TEST_F(Session, CopyOntoAnotherWorkstationFollowsTheOptions) {
    auto z = nowa(1, u"Źródłowa"_s, 3);
    for (auto& p : z->Pomiary()) {
        p->DataPom = z->Data;
        p->IdPracow = 7;
        p->Uwagi = u"u"_s;
    }
    kelm::db::Transaction tr(*db);
    TSesjaPom::OpcjeKopiiSesji o;
    o.TylkoNaDocelowym = true;
    // "Inny" is absent from the source and adds nothing; "Pył 30" and "Pył 28" are absent from
    // this list and are dropped.
    o.CzynnikiDocelowe = {u"Pył 29"_s, u"Psychofizyczne"_s, u"Inny"_s};
    o.DataOdn = QDate(2024, 4, 5);
    auto c = TSesjaPom::CreateZKopii(*z, nullptr, 2, o, {}, tr);
    ASSERT_EQ(c->Pomiary().size(), 2u);
    EXPECT_EQ(c->Pomiary()[0]->DajNazweCzynn(), u"Pył 29"_s);
    EXPECT_EQ(c->Pomiary()[1]->DajNazweCzynn(), u"Psychofizyczne"_s);
    EXPECT_EQ(c->Pomiary()[0]->IdPracow, -1);
    EXPECT_EQ(c->Pomiary()[0]->DataPom, z->Data);
    EXPECT_TRUE(c->Pomiary()[0]->Uwagi.isEmpty());
    // DataOdn is set, but without DataOdniesienia the copy keeps the source date.
    EXPECT_EQ(c->Data, z->Data);
    EXPECT_EQ(c->Nazwa, u"Źródłowa"_s);
    EXPECT_EQ(c->ID, -1);
    EXPECT_EQ(c->IdStan, 2);
    o.TylkoNaDocelowym = false;
    o.DataOdniesienia = true;
    TGenPomCzynnika::OpcjeKopii d;
    d.DodInfo = true;
    auto e = TSesjaPom::CreateZKopii(*z, nullptr, 2, o, d, tr);
    // With the restriction off, the list still held in CzynnikiDocelowe is ignored and all four
    // measurements are copied.
    EXPECT_EQ(e->Pomiary().size(), 4u);
    EXPECT_EQ(e->Data, toDateTime(QDate(2024, 4, 5)));
    EXPECT_EQ(e->Pomiary()[0]->Uwagi, u"u"_s);
}

TEST_F(Session, ABusyServerIsReportedAndTheSaveLeavesNothingBehind) {
    auto s = nowa(1, u"S"_s, 3);
    pyly->failAt = 2;
    // With this code the failure is shown as the busy message, not as a warning with the
    // database's text.
    pyly->failCode = -913;
    kelm::test::PrompterGuard g;
    g->expectMessage(kelm::db::busyMessage());
    EXPECT_FALSE(zapisz(*s));
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM OSesPom"_s), 0);
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM PCzynSes"_s), 0);
    // Ids handed out before the failure must be taken back too, since their rows were rolled back.
    for (auto& p : s->Pomiary())
        EXPECT_EQ(p->Id, 0);
}

} // namespace
