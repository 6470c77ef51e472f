// How a factor family plugs in: its registration, the completeness walk over the catalogue, the
// storage of its measurements through its column map, the deletion of card rows through its
// table pairs - and the stand-ins of families that are not there. Also the session's save and
// removal as the database sees them: all or nothing, keys enforced, ids taken back.

#include "core/database_connection.h"
#include "core/program_state.h"
#include "framework/card_dispatch.h"
#include "framework/factor_manager.h"
#include "framework/measurement_bulk.h"
#include "framework/session.h"
#include "framework/stand_in_kind.h"
#include "platform/db/dataset_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/families.h"
#include "support/scripted_prompter.h"
#include "support/test_db.h"
#include "test_family.h"

#include <gtest/gtest.h>
#include <map>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using kelm::test::TCzynnikTestowy;
using kelm::test::TPomTestowy;

namespace {

// Puts a small test family, kind 10 with factor 30001 and tables of its own, through the registry,
// the session code and a database copy. SetUp registers first, then opens the database, then asks
// the manager for the kind. st() makes the workstation on first use, and nowaSesja() adds a
// committed session whose measurement values are still only in memory until Zapisz. Resetting
// stanowisko makes the next st() read everything again, which is how stored values are told from
// remembered ones.
constexpr int kStanRodziny = 900020;

class Family : public ::testing::Test {
protected:
    void SetUp() override {
        kelm::core::resetProgramState();
        FamilyRegistry& r = kelm::test::freshFamilies();
        kelm::test::registerTestFamily(r);
        r.registerStandInKinds();
        kelm::core::setDatabaseForTests(kelm::test::openTestDatabase(kelm::test::templateDatabaseCopy()));
        kelm::test::createTestFamilyTables(db());
        exec(u"INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, DataUtw) "
             u"VALUES (:Id, 0, 0, 1, 'Stanowisko testowe', 'T1', '2020-01-01')"_s,
             {{u"Id"_s, kStanRodziny}});
        exec(u"INSERT INTO OStanow (ID, Lokalizacja, MaKontyn, Blokada) VALUES (:Id, 'Hala', 'N', 0)"_s,
             {{u"Id"_s, kStanRodziny}});
        // Gives the workstation factor 30001, so that a session added later has a measurement of
        // the test kind to fill in.
        exec(u"INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (:Id, 30001, 0)"_s,
             {{u"Id"_s, kStanRodziny}});
        kelm::core::programState().DataStanu = QDate(2024, 6, 30);
        // The cast holds because the test family registered type 10 with this class. The manager
        // owns the kind; the pointer is good until dropFamilies().
        kind = static_cast<TCzynnikTestowy*>(ZarzadcaCzynnikow().DajCzynnik(10));
    }
    void TearDown() override {
        // Goes first, as the workstation's factors and measurements refer to kinds that the next
        // call removes.
        stanowisko.reset();
        kelm::test::dropFamilies();
        kelm::core::resetProgramState();
    }
    static kelm::db::Database& db() { return kelm::core::DajBazeDanych(); }
    static void exec(const QString& sql, const kelm::db::Params& p = {}) { db().exec(sql, p); }
    static int count(const QString& sql, const kelm::db::Params& p = {}) { return db().scalar(sql, p).toInt(); }

    TStanowisko& st() {
        if (!stanowisko) {
            stanowisko = std::make_unique<TStanowisko>(kStanRodziny, u"Hala"_s, QString(), u"N"_s, 0,
                                                       QString(), -1, 0);
        }
        return *stanowisko;
    }
    // A new session of the workstation dated 2024-03-01 with the test measurement filled in.
    TSesjaPom& nowaSesja(const QString& nazwa, float poziom) {
        // Committed before the measurement is looked up: the workstation's list takes the new
        // session at the commit. The values set below are not part of this transaction and reach
        // the database only with Zapisz.
        kelm::db::Transaction tr(db());
        TSesjaPom& s = st().DodajSesje(nazwa, QDate(2024, 3, 1), tr);
        tr.commit();
        auto* p = dynamic_cast<TPomTestowy*>(s.ZnajdzPomiar(30001));
        EXPECT_NE(p, nullptr);
        p->Poziom = poziom;
        p->Klasa = 3;
        // The apostrophe would break a statement put together as text, so the round trip also
        // covers how values are passed.
        p->Opis = u"Tokarka O'Brien"_s;
        p->DataKalibracji = kelm::core::toDateTime(QDate(2023, 12, 1));
        p->DataPom = s.Data;
        return s;
    }

    std::unique_ptr<TStanowisko> stanowisko;
    TCzynnikTestowy* kind = nullptr;
};

TEST_F(Family, TheProgramsRegistrationsAreCompleteAndGapsAreNamed) {
    EXPECT_EQ(kelm::test::familiesHolder()->checkCompleteness(), QStringList());

    // Replaces the registry made in SetUp by an empty one, so only what is registered below
    // counts.
    FamilyRegistry& bez = kelm::test::freshFamilies();
    bez.registerKind(10, u"TCzynnikHalasFiz"_s, [] { return std::make_unique<TCzynnikTestowy>(); });
    bez.addCardEditor({30001, CardVersions::any(), u"TEdTestForm"_s});
    bez.addCardEditor({30002, CardVersions::any(), u"TEdInnyForm"_s, 33000000, false});
    bez.registerStandInKinds();
    const QStringList braki = bez.checkCompleteness();
    EXPECT_TRUE(braki.contains(u"TCzynnikHalasFiz: brak wydruku karty dla 30001"_s)) << braki.join(u'\n').toStdString();
    EXPECT_TRUE(braki.contains(u"TEdTestForm: brak tabel karty dla 30001"_s)) << braki.join(u'\n').toStdString();
    EXPECT_TRUE(braki.contains(u"TEdInnyForm: identyfikatory 30002 bez zarejestrowanego rodzaju"_s))
        << "a stand-in kind does not count as a family";
    EXPECT_TRUE(braki.contains(u"TEdTestForm: brak formularza edytora"_s)) << braki.join(u'\n').toStdString();
    EXPECT_TRUE(braki.contains(u"TEdInnyForm: brak formularza edytora"_s));
    // One missing printout, one missing set of tables, one identifier without a kind and two
    // missing editor forms make five; the count shows that nothing else is reported.
    EXPECT_EQ(braki.size(), 5);
}

TEST_F(Family, CardRoutesAreFoundByFactorAndVersion) {
    const FamilyRegistry& r = FamilyRegistry::current();
    struct Case {
        // Versions 0 and 1 lead to the first printout, 2 and above to the second; 7 stands for a
        // version later than the last change. An unknown factor or identifier 0 gives null,
        // compared here as an empty string.
        int id, version;
        const char16_t* printout; // empty: none
    } cases[] = {{30001, 0, u"TEdTestR1Form"}, {30001, 1, u"TEdTestR1Form"}, {30001, 2, u"TEdTestR2Form"},
                 {30001, 7, u"TEdTestR2Form"}, {30002, 1, u""},               {0, 1, u""}};
    for (const Case& c : cases) {
        const CardPrintoutRoute* p = r.cardPrintout(c.id, c.version);
        EXPECT_EQ(p ? p->printoutClass : QString(), QString::fromUtf16(c.printout)) << c.id << " v" << c.version;
    }
    // The editor was registered without a version limit, so even -3 finds it.
    ASSERT_NE(r.cardEditor(30001, -3), nullptr);
    EXPECT_EQ(r.cardEditor(30001, -3)->helpContext, 33030101);
}

TEST_F(Family, MeasurementsAreStoredOnceAndReadBackThroughTheColumnMap) {
    TSesjaPom& s = nowaSesja(u"Pomiar"_s, 87.5f);
    ASSERT_TRUE(s.Zapisz(db()));
    ASSERT_TRUE(s.Zapisz(db())) << "a second save updates";
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTPOM WHERE IDSESJAPOM = :S"_s, {{u"S"_s, s.ID}}), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTPOM t JOIN PCzynSes p ON p.ID = t.ID AND p.IDSesjaPom = "
                    u"t.IDSESJAPOM WHERE t.IDSESJAPOM = :S"_s,
                    {{u"S"_s, s.ID}}),
              1)
        << "the row's ID is the measurement's PCzynSes ID";

    stanowisko.reset(); // everything read again
    TSesjaPom* wczytana = st().DajSesje().object(0);
    kelm::db::Transaction tr(db());
    auto& lista = wczytana->DajListePom(tr);
    ASSERT_EQ(lista.size(), 1u);
    auto* p = dynamic_cast<TPomTestowy*>(lista.front().get());
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->Poziom, 87.5f);
    EXPECT_EQ(p->Klasa, 3);
    EXPECT_EQ(p->Opis, u"Tokarka O'Brien"_s);
    EXPECT_EQ(kelm::core::toQDate(p->DataKalibracji), QDate(2023, 12, 1));
}

// Read ahead with other sessions (in the second block, the kinds and a kind's own rows one
// statement per block), a session has the measurements it reads on its own: the same factors in
// the same order with the same values, a kind's row there or not, and no statement of its own.
TEST_F(Family, ASessionReadAheadHasTheMeasurementsItReadsOnItsOwn) {
    TSesjaPom& a = nowaSesja(u"Z wierszem"_s, 87.5f);
    ASSERT_TRUE(a.Zapisz(db()));
    TSesjaPom& b = nowaSesja(u"Bez wiersza"_s, 61.0f);
    ASSERT_TRUE(b.Zapisz(db()));
    // The session keeps its general measurement in PCzynSes and loses only the kind's own row, the
    // case in which the kind has to fall back to its initial values.
    exec(u"DELETE FROM PTESTPOM WHERE IDSESJAPOM = :S"_s, {{u"S"_s, b.ID}});
    // Copied now, because a and b refer into the workstation, which is reset before the sessions
    // are read.
    const int idA = a.ID, idB = b.ID;
    const double dataA = a.Data;
    const QList<int> wlasne{idA, idB};
    // The demo's sessions of many kinds (stand-ins, and the test kind in place of noise) and ids of
    // no session before them.
    QList<int> sesje;
    {
        kelm::db::Transaction tr(db());
        kelm::db::Query q(tr, u"SELECT ID FROM OSesPom WHERE IDStan <> :St ORDER BY ID"_s);
        q.bind(u"St"_s, kStanRodziny).exec();
        while (q.next()) sesje << q.value(0).toInt();
    }
    ASSERT_GE(sesje.size(), 20);
    // With the 20 or more demo sessions, at least 120 identifiers stand before the two own ones.
    // The hundred unknown ones also check that a missing session simply gives an empty list both
    // ways.
    for (int i = 0; i < 100; ++i) sesje << 990000 + i;
    sesje << wlasne;
    stanowisko.reset();

    kelm::db::Transaction tr(db());
    const auto czytaj = [&](int Id, const OgolnePomiarow* Ogolne) {
        // Asked by the test itself, and it is the one statement allowed for the own sessions
        // below. For an unknown session no row is found and the workstation becomes 0.
        const int IdStan = db().scalar(u"SELECT IDStan FROM OSesPom WHERE ID = :I"_s, {{u"I"_s, Id}}).toInt();
        // Workstation and session are built anew for each reading, so no list kept from the
        // earlier pass can hide a difference.
        TStanowisko W(IdStan, {}, {}, u"N"_s, 0, {}, -1, 0);
        TSesjaPom S(&W, IdStan, Id, u"S"_s, 0, u'N', {}, {}, {}, {}, {});
        // Null lets the session read for itself; otherwise it takes its measurements from what was
        // read ahead.
        S.Ogolne = Ogolne;
        QStringList l;
        for (const auto& P : S.DajListePom(tr)) {
            QStringList o{QString::number(P->Id), QString::number(P->DajIdCzynn()), P->DajNazweCzynn(),
                          QString::number(P->DataPom), QString::number(P->OcenaKomp), QString::number(P->OcenaKonc),
                          P->Interpretacja, P->OpisBadania, QString::number(P->Metody.size())};
            if (const auto* t = dynamic_cast<const TPomTestowy*>(P.get()))
                o << QString::number(t->Poziom) << QString::number(t->Klasa) << t->Opis;
            l << o.join(u'|');
        }
        return l;
    };
    std::map<int, QStringList> sam;
    int pomiary = 0;
    for (int Id : sesje) pomiary += int((sam[Id] = czytaj(Id, nullptr)).size());
    EXPECT_GT(pomiary, 100);
    // The measurement's Id comes from a generator, so it is taken from the result and not checked;
    // the other fields are. The last three, 87.5, 3 and the description, come from the test kind's
    // own row.
    EXPECT_EQ(sam[idA], QStringList{u"%1|30001|Hałas|%2|-1|-1|||0|87.5|3|Tokarka O'Brien"_s.arg(
                            sam[idA].value(0).section(u'|', 0, 0), QString::number(dataA))});
    EXPECT_TRUE(sam[idB].value(0).endsWith(u"|-1|0|"_s)) << "no row of the kind: its initial values";

    const OgolnePomiarow ogolne(tr, sesje);
    for (int Id : sesje) {
        int wykonane = 0;
        // Only the Executed event is counted, so other events of the same statement do not raise
        // the number.
        kelm::db::setStatementObserver([&](kelm::db::StatementEvent e, const QString&, const kelm::db::Params&) {
            if (e == kelm::db::StatementEvent::Executed) ++wykonane;
        });
        const QStringList l = czytaj(Id, &ogolne);
        // Taken off before anything else runs, as the observer refers to a counter that ends with
        // this pass of the loop.
        kelm::db::setStatementObserver({});
        EXPECT_EQ(l, sam[Id]) << Id;
        if (wlasne.contains(Id)) {
            EXPECT_EQ(wykonane, 1) << "only its workstation's id, asked by the test";
        }
    }
}

TEST_F(Family, ASessionCopyTakesOverTheKindsValues) {
    TSesjaPom& s = nowaSesja(u"Źródło"_s, 91.0f);
    ASSERT_TRUE(s.Zapisz(db()));
    kelm::db::Transaction tr(db());
    // The copy is made without a workstation object, from values held by the source, and has to
    // carry the kind's own fields as well as the general ones.
    auto kopia = TSesjaPom::CreateZKopii(s, nullptr, kStanRodziny, {}, {}, tr);
    ASSERT_EQ(kopia->Pomiary().size(), 1u);
    auto* p = dynamic_cast<TPomTestowy*>(kopia->Pomiary().front().get());
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->Poziom, 91.0f);
    EXPECT_EQ(p->Opis, u"Tokarka O'Brien"_s);
}

TEST_F(Family, RemovingASessionTakesItsCardRowsAndNothingOfAnotherSession) {
    TSesjaPom& a = nowaSesja(u"A"_s, 80.0f);
    ASSERT_TRUE(a.Zapisz(db()));
    TSesjaPom& b = nowaSesja(u"B"_s, 82.0f);
    ASSERT_TRUE(b.Zapisz(db()));
    for (TSesjaPom* s : {&a, &b}) {
        // The card row shares the measurement's Id, and each card gets two rows in the dependent
        // table. Both sessions are built alike, so a deletion that ignores the session would show
        // in the counts for b.
        const int idPom = s->Pomiary().front()->Id;
        exec(u"INSERT INTO PTESTKARTA (ID, IDSESJAPOM, IDCZYNN) VALUES (:Id, :S, 30001)"_s,
             {{u"Id"_s, idPom}, {u"S"_s, s->ID}});
        for (int r = 1; r <= 2; ++r)
            exec(u"INSERT INTO PTESTKARTAP (ID, POMIARID, WARTOSC) VALUES (:Id, :R, 1.5)"_s,
                 {{u"Id"_s, idPom}, {u"R"_s, r}});
    }
    // Kept apart because the session object is not to be used once Usun has removed it.
    const int idA = a.ID;
    ASSERT_TRUE(a.Usun(db()));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTKARTAP WHERE ID IN (SELECT ID FROM PTESTKARTA WHERE "
                    u"IDSESJAPOM = :S)"_s,
                    {{u"S"_s, idA}}),
              0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTPOM WHERE IDSESJAPOM = :S"_s, {{u"S"_s, idA}}), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM OSesPom WHERE ID = :S"_s, {{u"S"_s, idA}}), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTKARTAP WHERE ID IN (SELECT ID FROM PTESTKARTA WHERE "
                    u"IDSESJAPOM = :S)"_s,
                    {{u"S"_s, b.ID}}),
              2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTPOM WHERE IDSESJAPOM = :S"_s, {{u"S"_s, b.ID}}), 1);
}

TEST_F(Family, ASaveThatFailsWithAnyErrorLeavesNothingAndTheNextSaveIsRight) {
    kelm::test::PrompterGuard prompts;
    TSesjaPom& s = nowaSesja(u"Nowa"_s, 85.0f);
    const int idPrzed = s.ID;
    const int idPomPrzed = s.Pomiary().front()->Id;
    // A session row and its measurement exist: remove them so that the next save inserts anew.
    {
        kelm::db::Transaction tr(db());
        s.DBRemoveDaneSesji(0, tr);
        tr.commit();
    }
    // ID -1 and Id 0 mark the session and its measurement as not stored yet, so Zapisz inserts
    // them instead of updating rows that are gone.
    s.ID = -1;
    s.Pomiary().front()->Id = 0;
    // Makes the kind's own store fail once. The session row has a number by then, so the rollback
    // has to undo the row as well as both numbers in memory; the next save works without resetting
    // this.
    kind->failNextStore = true;
    prompts->expectWarning(u"Błąd testowy zapisu"_s);
    EXPECT_FALSE(s.Zapisz(db()));
    EXPECT_EQ(s.ID, -1) << "the generator value of the rolled-back insert is not kept";
    EXPECT_EQ(s.Pomiary().front()->Id, 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM OSesPom WHERE IDStan = :St AND Nazwa = 'Nowa'"_s,
                    {{u"St"_s, kStanRodziny}}),
              0);

    ASSERT_TRUE(s.Zapisz(db()));
    // Differing numbers show that the second save drew new ones and did not reuse those of the
    // removed rows.
    EXPECT_NE(s.ID, idPrzed);
    EXPECT_NE(s.Pomiary().front()->Id, idPomPrzed);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM OSesPom WHERE IDStan = :St AND Nazwa = 'Nowa'"_s,
                    {{u"St"_s, kStanRodziny}}),
              1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PCzynSes WHERE IDSesjaPom = :S"_s, {{u"S"_s, s.ID}}), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTPOM WHERE IDSESJAPOM = :S"_s, {{u"S"_s, s.ID}}), 1);
}

TEST_F(Family, SavingASessionThatAnotherUserDeletedFailsAndWritesNothing) {
    kelm::test::PrompterGuard prompts;
    TSesjaPom& s = nowaSesja(u"Usunięta"_s, 85.0f);
    // The rows go from the dependent tables up to OSesPom, as the keys refuse a deletion that
    // leaves rows without their parent. The session in memory keeps its ID, so Zapisz takes it for
    // a stored one and tries to update a row that is no longer there.
    exec(u"DELETE FROM PTESTPOM WHERE IDSESJAPOM = :S"_s, {{u"S"_s, s.ID}});
    exec(u"DELETE FROM PCzynSesKrotn WHERE Id IN (SELECT ID FROM PCzynSes WHERE IDSesjaPom = :S)"_s, {{u"S"_s, s.ID}});
    exec(u"DELETE FROM PInterPom WHERE IdCzynSes IN (SELECT ID FROM PCzynSes WHERE IDSesjaPom = :S)"_s,
         {{u"S"_s, s.ID}});
    exec(u"DELETE FROM PCzynSes WHERE IDSesjaPom = :S"_s, {{u"S"_s, s.ID}});
    exec(u"DELETE FROM OSesPom WHERE ID = :S"_s, {{u"S"_s, s.ID}});
    prompts->expectWarning(kelm::db::rowConflictMessage());
    EXPECT_FALSE(s.Zapisz(db()));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PCzynSes WHERE IDSesjaPom = :S"_s, {{u"S"_s, s.ID}}), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTPOM WHERE IDSESJAPOM = :S"_s, {{u"S"_s, s.ID}}), 0);
}

TEST_F(Family, RowsThatReferToNothingAreRefused) {
    // 987654 is the parent that does not exist, once for each table; the other values are
    // plausible, so the refusal comes from the key.
    const struct {
        const char16_t* sql;
    } cases[] = {
        {u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN) VALUES (990001, 987654, 30001)"},
        {u"INSERT INTO OSesPom (ID, IDStan, Nazwa) VALUES (990001, 987654, 'X')"},
        {u"INSERT INTO OCzStan (IDStan, IDCzynn) VALUES (987654, 30001)"},
        {u"INSERT INTO OMetPSes (ID, IdSesjaPom, IdCzynn, IdMet) VALUES (990001, 987654, 30001, 1)"},
        {u"INSERT INTO PCzynSesKrotn (Id) VALUES (987654)"},
    };
    for (const auto& c : cases)
        EXPECT_THROW(exec(QString::fromUtf16(c.sql)), kelm::db::DbError) << QString::fromUtf16(c.sql).toStdString();
}

TEST_F(Family, ANewSessionRolledBackLeavesTheListAndTheDeletableMarkAsTheyWere) {
    TSesjaPom& pierwsza = nowaSesja(u"Pierwsza"_s, 80.0f);
    ASSERT_TRUE(pierwsza.MoznaKas);
    {
        // The block ends without a commit, so the transaction's destructor rolls the new session
        // back.
        kelm::db::Transaction tr(db());
        st().DodajSesje(u"Druga"_s, QDate(2024, 4, 1), tr);
        // The mark in memory changes at once, before the commit, while the list waits for it. The
        // rollback therefore has to restore the mark, in memory and in the moznaKas column.
        EXPECT_FALSE(pierwsza.MoznaKas);
        EXPECT_EQ(st().DajSesje().count(), 1) << "the list takes the session at the commit";
        // not committed
    }
    EXPECT_EQ(st().DajSesje().count(), 1);
    EXPECT_TRUE(pierwsza.MoznaKas);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM OSesPom WHERE IDStan = :St"_s, {{u"St"_s, kStanRodziny}}), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM OSesPom WHERE IDStan = :St AND moznaKas = 'T'"_s,
                    {{u"St"_s, kStanRodziny}}),
              1);
}

TEST_F(Family, AFamilyThatIsNotThereListsItsFactorsWithoutAWord) {
    kelm::test::PrompterGuard prompts; // any message fails the test
    // A demo workstation with onerous noise, whose rows carry their own data (Dodatkowe = 1).
    const int idStan = count(u"SELECT FIRST 1 o.IDStan FROM OCzStan o WHERE o.IDCzynn = 30004 AND o.Dodatkowe = 1 "
                             u"AND EXISTS (SELECT 1 FROM PCzynSes p JOIN OSesPom s ON s.ID = p.IDSesjaPom "
                             u"WHERE s.IDStan = o.IDStan AND p.IDCzynn = 30004) ORDER BY o.IDStan"_s);
    // If no workstation fits, the query has no row and count gives 0, which stops the test here
    // instead of letting it pass on an empty workstation.
    ASSERT_GT(idStan, 0);
    kelm::core::programState().DataStanu = QDate::currentDate();
    TStanowisko demo(idStan, QString(), QString(), u"N"_s, 0, QString(), -1, 0);
    EXPECT_TRUE(demo.DajCzynniki().keys().contains(u"Hałas uciążliwy"_s)) << demo.DajCzynniki().keys().join(u", "_s).toStdString();
    // The list is keyed by the factor's name, so the kind is reached through the name's position.
    // The name comes from the factor's data, not from the absent family.
    TGenCzynnik* uc = demo.DajCzynniki().object(demo.DajCzynniki().indexOf(u"Hałas uciążliwy"_s))->Czynnik;
    EXPECT_TRUE(FamilyRegistry::current().isStandIn(uc));
    EXPECT_NE(dynamic_cast<TCzynnikZastepczy*>(uc), nullptr);

    // Its measurements are listed with their general data.
    bool znaleziony = false;
    for (const auto& e : demo.DajSesje()) {
        kelm::db::Transaction tr(db());
        for (const auto& p : e.Object->DajListePom(tr))
            if (p->DajIdCzynn() == 30004) znaleziony = true;
    }
    EXPECT_TRUE(znaleziony);
}

} // namespace
