// A workstation and its lists: factors through the kinds, sessions as of the reference date with
// the deletable mark, employees, and the structure element that holds it.

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/program_state.h"
#include "framework/factor_kind_catalog.h"
#include "framework/factor_manager.h"
#include "framework/workstation.h"
#include "session_test_support.h"
#include "support/families.h"
#include "support/scripted_prompter.h"
#include "support/test_db.h"

#include <QDate>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using kelm::core::toDateTime;
using kelm::test::RecordingKind;

namespace {

// Records the workstations whose OCzStan rows it was asked to rewrite.
class StationKind : public RecordingKind {
public:
    using RecordingKind::RecordingKind;
    // Only the workstation id is noted and the transaction is ignored, so ZapiszCzynniki leaves
    // the OCzStan rows as they are in these tests.
    void DBUpdateCzynnNaStan(TStanowisko* S, kelm::db::Transaction&) override { rewrites << S->Id; }
    QList<int> rewrites;
};

constexpr int kStanStanowiska = 900010;

class Workstation : public ::testing::Test {
protected:
    // The order matters: exec goes through the program connection, so the database copy is
    // installed before the first INSERT, and the kinds are registered before a test asks a
    // workstation for its factors.
    void SetUp() override {
        kelm::core::resetProgramState();
        kelm::test::freshFamilies();
        // The factory builds a StationKind for each of the three classes, which is what makes the
        // static_casts in the tests valid. The lambda copies k because it is kept after the loop
        // variable is gone.
        for (const QString& k : {u"TCzynnikHalasFiz"_s, u"TCzynnikOswietlN"_s, u"TCzynnikDrganiaK"_s})
            registerFactorKind(factorTypeForClassName(k), k, [k] { return std::make_unique<StationKind>(k); });
        path = kelm::test::templateDatabaseCopy();
        kelm::core::setDatabaseForTests(kelm::test::openTestDatabase(path));
        // The structure element and the workstation share the id 900010; that is how an element
        // finds its OStanow row.
        exec(u"INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, DataUtw) "
             u"VALUES (900010, 0, 0, 1, 'Stanowisko', 'S1', '2020-01-01')"_s);
        exec(u"INSERT INTO OStanow (ID, Lokalizacja, NumerRej, MaKontyn, Opis, Blokada) "
             u"VALUES (900010, 'Hala A', 'R-1', 'T', 'Opis stanowiska', 0)"_s);
        // No kind is registered for this class name, so the factor exists in the dictionary and on
        // the workstation but cannot be turned into an object.
        exec(u"INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, IDGrupy, GrupaDostep, Typ) "
             u"VALUES (990001, 'Czynnik nieznanej klasy', 'X', 'TNieznanaKlasa', 0, '', 0)"_s);
        // Only 990001 is inserted above; the names expected for 30001 and 10300 come from the
        // dictionary in the template database.
        for (int idCzynn : {30001, 10300, 990001})
            exec(u"INSERT INTO OCzStan (IDStan, IDCzynn) VALUES (900010, :C)"_s, {{u"C"_s, idCzynn}});
        // Sessions and employees are selected against this date, so it has to be set before a test
        // reads either list.
        kelm::core::programState().DataStanu = QDate(2024, 6, 30);
    }
    // The logged-in user and the program state are global; without these resets the rights or
    // flags set by one test would carry over to the next.
    void TearDown() override {
        kelm::test::dropFamilies();
        kelm::core::resetZalogowanegoUzytkownika();
        kelm::core::resetProgramState();
    }
    void exec(const QString& sql, const kelm::db::Params& p = {}) { kelm::core::DajBazeDanych().exec(sql, p); }
    QVariant scalar(const QString& sql, const kelm::db::Params& p = {}) {
        return kelm::core::DajBazeDanych().scalar(sql, p);
    }
    // Writes the row directly, past the workstation's own logic, so the mark is stored exactly as
    // given. The caller has to see to it that at most one session carries "T".
    void session(int id, const QString& name, const QDate& date, const char* mark) {
        exec(u"INSERT INTO OSesPom (ID, IDStan, Nazwa, Data, moznaKas) VALUES (:Id, 900010, :N, :D, :M)"_s,
             {{u"Id"_s, id}, {u"N"_s, name}, {u"D"_s, date}, {u"M"_s, QString::fromLatin1(mark)}});
    }
    // The element is built from the data given here, so the id need not exist in the database; the
    // test of a missing workstation relies on this.
    std::unique_ptr<TStrukt> element(int id) {
        DaneStrukt d;
        d.Id = id;
        d.TypStrukt = 1;
        return TStrukt::CreateZDanymi(d);
    }
    // The tests use two levels: with 0 an unmarked session is refused with a warning, with 2 it
    // can be deleted after a confirmation.
    void loginWithRights(int pUsunSesja) {
        auto prawa = std::make_shared<kelm::core::TPrawaDostepu>();
        prawa->PUsunSesja = pUsunSesja;
        kelm::core::ustawZalogowanegoUzytkownika({7, u"jan"_s, u"jan (Jan Nowak)"_s, prawa});
    }
    QString path;
};

TEST_F(Workstation, ElementReadsItsWorkstationOrAnEmptyOne) {
    auto withRow = element(kStanStanowiska);
    TStanowisko* s = withRow->DajStanowisko();
    EXPECT_EQ(s->Id, kStanStanowiska);
    EXPECT_EQ(s->Lokalizacja, u"Hala A"_s);
    EXPECT_EQ(s->MaKontyn, u"T"_s);
    EXPECT_EQ(s->Opis, u"Opis stanowiska"_s);
    // SetUp's INSERT gives no PoziomRyzyka, so 30 is what a stored workstation reads as without
    // one. It differs from the -1 of a workstation that has no row.
    EXPECT_EQ(s->PoziomRyzyka, 30);
    EXPECT_EQ(withRow->DajStanowisko(), s) << "read once, then kept";

    auto without = element(123456789);
    TStanowisko* e = without->DajStanowisko();
    // A missing row yields an object with Id -1, not a null pointer, so callers must test the Id
    // to tell the two apart.
    EXPECT_EQ(e->Id, -1);
    EXPECT_TRUE(e->Lokalizacja.isEmpty());
    EXPECT_EQ(e->MaKontyn, u"N"_s);
    EXPECT_EQ(e->PoziomRyzyka, -1);
}

TEST_F(Workstation, FactorsOfUnknownKindsAreLeftOutAndTheRestSortedByName) {
    auto el = element(kStanStanowiska);
    TStanowisko* s = el->DajStanowisko();
    auto& c = s->DajCzynniki();
    // Three OCzStan rows go in and two factors come out, 990001 being dropped without an error.
    // The order is by name: by id, 10300 would come before 30001.
    ASSERT_EQ(c.count(), 2);
    EXPECT_EQ(c.key(0), u"Hałas"_s);
    EXPECT_EQ(c.key(1), u"Oświetlenie - natężenie"_s);
    EXPECT_EQ(c.object(0)->ID, 30001);
    EXPECT_EQ(c.object(0)->Stanowisko, s);
    EXPECT_EQ(c.object(0)->Czynnik->ClassName(), u"TCzynnikHalasFiz"_s);
}

TEST_F(Workstation, RemovingTheLastFactorOfAKindStillRewritesThatKind) {
    auto el = element(kStanStanowiska);
    TStanowisko* s = el->DajStanowisko();
    auto& c = s->DajCzynniki();
    // Both kinds are fetched before the removal, because UsunCzynnik(0) shifts the remaining
    // factor to index 0.
    auto* halas = static_cast<StationKind*>(c.object(0)->Czynnik);
    auto* oswietlenie = static_cast<StationKind*>(c.object(1)->Czynnik);
    s->UsunCzynnik(0);
    EXPECT_EQ(c.count(), 1);
    EXPECT_EQ(s->UsunieteCzynniki().key(0), u"Hałas"_s);
    kelm::db::Transaction tr(kelm::core::DajBazeDanych());
    // The kinds to rewrite come from the current and the removed factors together. With the
    // current list alone, the kind of "Hałas" would not be called and its row would stay in
    // OCzStan.
    s->ZapiszCzynniki(tr);
    EXPECT_EQ(halas->rewrites, QList<int>{kStanStanowiska});
    EXPECT_EQ(oswietlenie->rewrites, QList<int>{kStanStanowiska});
    auto* drgania = static_cast<StationKind*>(ZarzadcaCzynnikow().DajCzynnikKlasy(u"TCzynnikDrganiaK"_s));
    EXPECT_TRUE(drgania->rewrites.isEmpty()) << "a kind without factors here is not called";
}

TEST_F(Workstation, SessionsAfterTheReferenceDateAreNotListedAndTheNewestComesFirst) {
    session(900101, u"Pierwsza"_s, QDate(2023, 1, 10), "N");
    session(900102, u"Druga"_s, QDate(2024, 2, 1), "N");
    session(900103, u"Ta sama data"_s, QDate(2024, 2, 1), "T");
    session(900104, u"Przyszła"_s, QDate(2024, 7, 1), "N");
    auto el = element(kStanStanowiska);
    auto& ses = el->DajStanowisko()->DajSesje();
    // 900104 is dated one day after the reference date of 2024-06-30 and drops out, leaving three
    // of the four sessions.
    ASSERT_EQ(ses.count(), 3);
    EXPECT_EQ(ses.key(0), u"Ta sama data (2024-02-01)"_s);
    EXPECT_EQ(ses.key(1), u"Druga (2024-02-01)"_s);
    EXPECT_EQ(ses.key(2), u"Pierwsza (2023-01-10)"_s);
    EXPECT_TRUE(ses.object(0)->MoznaKas);
    EXPECT_FALSE(ses.object(1)->MoznaKas);
}

TEST_F(Workstation, DeletingTheMarkedSessionMovesTheMarkToTheHighestRemainingId) {
    session(900101, u"A"_s, QDate(2023, 1, 10), "N");
    session(900105, u"B"_s, QDate(2022, 1, 10), "N"); // older date, higher id
    session(900103, u"C"_s, QDate(2024, 1, 10), "T");
    auto el = element(kStanStanowiska);
    TStanowisko* s = el->DajStanowisko();
    ASSERT_EQ(s->DajSesje().key(0), u"C (2024-01-10)"_s);
    {
        kelm::db::Transaction tr(kelm::core::DajBazeDanych());
        // The marked session goes without a login or a question. The mark then passes by id, not
        // by date: 900105 gets it although 900101 has the later date.
        EXPECT_TRUE(s->UsunSesje(0, tr));
        tr.commit();
    }
    EXPECT_EQ(s->DajSesje().count(), 2);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OSesPom WHERE ID = 900103"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"SELECT moznaKas FROM OSesPom WHERE ID = 900105"_s).toString(), u"T"_s);
    EXPECT_EQ(scalar(u"SELECT moznaKas FROM OSesPom WHERE ID = 900101"_s).toString(), u"N"_s);

    // The last two: the marked one goes, the other keeps no mark... until it is the only one.
    loginWithRights(2);
    kelm::test::PrompterGuard g;
    g->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes, {}, u"Czy na pewno usunąć wskazaną sesje ?\r!!! operacja usuwania jest nieodwracalna !!!"_s);
    {
        kelm::db::Transaction tr(kelm::core::DajBazeDanych());
        // Picks the row without the mark: 1 if row 0 has it, otherwise 0. Deleting that one is
        // what needs the right and the scripted Yes set up above.
        const int unmarked = s->DajSesje().object(0)->MoznaKas ? 1 : 0;
        EXPECT_TRUE(s->UsunSesje(unmarked, tr));
        EXPECT_EQ(s->DajSesje().count(), 2) << "the list follows the commit";
        tr.commit();
    }
    EXPECT_EQ(s->DajSesje().count(), 1);
    kelm::db::Transaction tr(kelm::core::DajBazeDanych());
    // The session left is the marked one, so no second question is scripted. With no session
    // remaining, there is nothing to pass the mark to.
    EXPECT_TRUE(s->UsunSesje(0, tr));
    tr.commit();
    EXPECT_EQ(s->DajSesje().count(), 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OSesPom WHERE IDStan = 900010"_s).toInt(), 0);
}

TEST_F(Workstation, AnUnmarkedSessionNeedsTheRightAndAConfirmation) {
    session(900101, u"Stara"_s, QDate(2023, 1, 10), "N");
    session(900102, u"Nowa"_s, QDate(2024, 1, 10), "T");
    auto el = element(kStanStanowiska);
    TStanowisko* s = el->DajStanowisko();
    // UsunSesje takes an index into this list. Newest first, "Nowa" is 0 and "Stara" is 1, so both
    // attempts below aim at the unmarked session.
    s->DajSesje();
    kelm::db::Transaction tr(kelm::core::DajBazeDanych());
    {
        loginWithRights(0);
        kelm::test::PrompterGuard g;
        g->expectWarning(u" Tej sesji nie można usunąć !"_s);
        EXPECT_FALSE(s->UsunSesje(1, tr));
    }
    {
        loginWithRights(2);
        kelm::test::PrompterGuard g;
        g->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::No, {}, u"Czy na pewno usunąć wskazaną sesje ?\r!!! operacja usuwania jest nieodwracalna !!!"_s);
        EXPECT_FALSE(s->UsunSesje(1, tr));
    }
    // Committing after both refusals shows that neither left a deletion pending in the
    // transaction.
    tr.commit();
    EXPECT_EQ(s->DajSesje().count(), 2);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OSesPom WHERE IDStan = 900010"_s).toInt(), 2);
}

TEST_F(Workstation, ANewSessionTakesTheMarkAndIsStoredWithAGeneratorId) {
    session(900101, u"Stara"_s, QDate(2023, 1, 10), "T");
    auto el = element(kStanStanowiska);
    TStanowisko* s = el->DajStanowisko();
    kelm::db::Transaction tr(kelm::core::DajBazeDanych());
    // The returned reference is still used after the commit, so the session object must stay in
    // place when the list is updated.
    TSesjaPom& nowa = s->DodajSesje(u"Nowa"_s, QDate(2024, 3, 1), tr);
    tr.commit();
    EXPECT_GT(nowa.ID, 0);
    EXPECT_TRUE(nowa.MoznaKas);
    EXPECT_EQ(nowa.Pomiary().size(), 2u) << "one measurement per factor of the workstation";
    auto& ses = s->DajSesje();
    ASSERT_EQ(ses.count(), 2);
    // The new session is appended, not sorted in: it stands at index 1 although its date is later
    // than that of "Stara", which a fresh newest-first reading would put second.
    EXPECT_EQ(ses.key(1), u"Nowa (2024-03-01)"_s);
    // The old session must lose its mark both in the object and in its row; otherwise two sessions
    // could be deleted without confirmation.
    EXPECT_FALSE(ses.object(0)->MoznaKas);
    EXPECT_EQ(scalar(u"SELECT moznaKas FROM OSesPom WHERE ID = 900101"_s).toString(), u"N"_s);
    EXPECT_EQ(scalar(u"SELECT moznaKas FROM OSesPom WHERE ID = :Id"_s, {{u"Id"_s, nowa.ID}}).toString(), u"T"_s);
}

TEST_F(Workstation, RenamingASessionChangesItsKeyAndRow) {
    session(900101, u"Stara"_s, QDate(2023, 1, 10), "T");
    auto el = element(kStanStanowiska);
    TStanowisko* s = el->DajStanowisko();
    // Fills the list first, so that index 0 refers to session 900101.
    s->DajSesje();
    kelm::db::Transaction tr(kelm::core::DajBazeDanych());
    s->ZmienSesje(0, u"Przemianowana"_s, QDate(2023, 2, 2), tr);
    tr.commit();
    // The key is made of the name and the date, so a change of either must replace it in the list
    // as well as in the row.
    EXPECT_EQ(s->DajSesje().key(0), u"Przemianowana (2023-02-02)"_s);
    EXPECT_EQ(scalar(u"SELECT Nazwa FROM OSesPom WHERE ID = 900101"_s).toString(), u"Przemianowana"_s);
}

TEST_F(Workstation, EmployeesAreThoseEmployedOnTheReferenceDate) {
    // Both ends of the employment count: DataZatr <= 2024-06-30 <= DataZak, with an empty DataZak
    // as still employed. So 990502, leaving on that very day, is listed and 990503, gone a day
    // earlier, is not.
    const struct {
        int id;
        const char16_t* surname;
        QDate from;
        QDate to;
    } people[] = {
        {990501, u"Zawada", QDate(2020, 1, 1), QDate()},           // still employed
        {990502, u"Adamski", QDate(2020, 1, 1), QDate(2024, 6, 30)}, // leaves on the date
        {990503, u"Borek", QDate(2020, 1, 1), QDate(2024, 6, 29)},   // left before
        {990504, u"Cichy", QDate(2024, 7, 1), QDate()},             // comes later
    };
    for (const auto& p : people) {
        exec(u"INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie, Plec) VALUES (:Id, :N, 'Jan', 1)"_s,
             {{u"Id"_s, p.id}, {u"N"_s, QString::fromUtf16(p.surname)}});
        // An invalid QDate is bound as an empty QVariant, which stores NULL in DataZak.
        exec(u"INSERT INTO OPracow (IdPrac, IdStan, DataZatr, DataZak) VALUES (:Id, 900010, :Od, :Do)"_s,
             {{u"Id"_s, p.id}, {u"Od"_s, p.from}, {u"Do"_s, p.to.isValid() ? QVariant(p.to) : QVariant()}});
    }
    auto el = element(kStanStanowiska);
    const auto& prac = el->DajStanowisko()->DajPracownikow();
    ASSERT_EQ(prac.size(), 2);
    // Sorted by name, not by id: 990502 comes before 990501.
    EXPECT_EQ(prac[0], qMakePair(u"Adamski Jan"_s, 990502));
    EXPECT_EQ(prac[1], qMakePair(u"Zawada Jan"_s, 990501));
}

TEST_F(Workstation, ClearingTheEmploymentChangeMark) {
    exec(u"UPDATE OStanow SET ZmStrZatr = 1 WHERE ID = 900010"_s);
    kelm::core::programState().WylaczWyzwalaczOStanow = true;
    auto el = element(kStanStanowiska);
    kelm::db::Transaction tr(kelm::core::DajBazeDanych());
    el->DajStanowisko()->KasujZmStrZatr(tr);
    tr.commit();
    EXPECT_EQ(scalar(u"SELECT ZmStrZatr FROM OStanow WHERE ID = 900010"_s).toInt(), 0);
}

} // namespace
