// Illuminance, uniformity and colour rendering of one session sharing their measuring points
// (first card versions) on a database copy: the comparison, the take-over into empty tables
// with the status it leaves, and the question before own rows are dropped.

#include "core/access_rights.h"
#include "core/main_data.h"
#include "factors/vibration_lighting/lighting/lighting_takeover.h"
#include "factors/vibration_lighting/lighting/lighting_workstation.h"
#include "platform/db/transaction.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::lighting;

namespace {

// The two measurement ids are used both in PCzynSes and in the card rows of POSWNATZ and POSWROWN,
// and the tests store the readings in POSWNP and POSWRP under the same ids.
constexpr int kTkSes = 900061;
constexpr int kTkNat = 900062;  // illuminance
constexpr int kTkRown = 900063; // uniformity

// Each test starts with one session holding an illuminance and a uniformity measurement, both
// without readings, and a user with full rights. The tests add readings to one or both tables and
// then compare or open the card.
class LightingTakeover : public kelm::test::LightingWorkstation {
protected:
    void SetUp() override {
        LightingWorkstation::SetUp();
        // The main data is opened on the connection string of the test database, so the code under
        // test reads the same rows that exec() writes. This has to follow the base set-up, because
        // db() is needed here.
        kelm::core::setMainData(
            std::make_unique<kelm::core::TMainData>(kelm::test::openTestDatabase(db().connectionString())));
        zaloguj(kelm::core::pdPelny);
        exec(
            u"INSERT INTO OSesPom (ID, IDStan, Nazwa, Data) VALUES (:Id, :St, 'Oświetlenie', '2016-03-10')"_s,
            {{u"Id"_s, kTkSes}, {u"St"_s, kStan}});
        // Both measurements start with status 3, so a later -1 shows which of them was changed by
        // the take-over.
        for (const auto& [id, czynnik] : {std::pair{kTkNat, 10300}, std::pair{kTkRown, 10500}})
            exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM) "
                 u"VALUES (:Id, :S, :C, 3, 480, 0)"_s,
                 {{u"Id"_s, id}, {u"S"_s, kTkSes}, {u"C"_s, czynnik}});
        // The measurements' card rows, which the session window stores before a card opens.
        for (const auto& [tabela, id, czynnik] :
             {std::tuple{u"POSWNATZ"_s, kTkNat, 10300}, std::tuple{u"POSWROWN"_s, kTkRown, 10500}})
            exec(u"INSERT INTO "_s + tabela + u" (ID, IDSESJAPOM, IDCZYNN) VALUES (:Id, :S, :C)"_s,
                 {{u"Id"_s, id}, {u"S"_s, kTkSes}, {u"C"_s, czynnik}});
    }
    // The main data and the logged-in user are set through global functions and would outlive the
    // fixture. The main data is dropped before the base class tears down, because it was opened on
    // that fixture's database.
    void TearDown() override {
        kelm::core::setMainData(nullptr);
        kelm::core::resetZalogowanegoUzytkownika();
        LightingWorkstation::TearDown();
    }
    // A user whose right to the lighting measurements is at the level given.
    static void zaloguj(int Poziom) {
        // Only the lighting right is set; the others keep their defaults. A second call replaces
        // the user, which the read-only test uses after SetUp has logged in with full rights.
        auto prawa = std::make_shared<kelm::core::TPrawaDostepu>();
        prawa->POSWIETL = Poziom;
        kelm::core::ustawZalogowanegoUzytkownika({1, u"test"_s, u"test"_s, prawa});
    }
    // The number becomes POMIARID. Activity and plane are the same for every reading, so two
    // tables filled through this helper can differ only in the number of readings and their lux
    // values.
    static void odczyt(const QString& tabela, int id, int nr, double lx) {
        exec(u"INSERT INTO "_s + tabela +
                 u" (ID, POMIARID, OSWNATZ, CZYNNOSC, NRPLASZCZ) VALUES (:Id, :Nr, :Lx, 'Montaż', 1)"_s,
             {{u"Id"_s, id}, {u"Nr"_s, nr}, {u"Lx"_s, lx}});
    }
    static int wiersze(const QString& tabela, int id) {
        return scalar(u"SELECT COUNT(*) FROM "_s + tabela + u" WHERE ID = :Id"_s, {{u"Id"_s, id}}).toInt();
    }
    static int status(int id) {
        return scalar(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, id}}).toInt();
    }
    // The session's measurements as the window lists them (uniformity at the given version).
    static PomiarySesji pomiary(int wersjaRown = 1) {
        // The last member of each entry is the version. Illuminance stays at 1, so passing 2 for
        // uniformity leaves illuminance without a partner of its own version.
        return {{kTkNat, 10300, 1}, {kTkRown, 10500, wersjaRown}};
    }
    // The result is "brak danych" when either side has no rows, "bez zmian" when the rows agree or
    // no partner exists, and otherwise the name of the partner's table that differs.
    static QString porownaj(int F, int Id, int V, const PomiarySesji& p = pomiary()) {
        kelm::db::Transaction Tr(kelm::core::DajBazeDanych());
        return PorownajDaneOswietl(F, Id, V, p, Tr);
    }
    // The version is fixed at 1, the same as both entries of pomiary(), so the other measurement
    // counts as a partner.
    static void otworz(int F, int Id) { PrzejmijDaneOswietl({nullptr, Id, kTkSes, F, 1, pomiary()}); }
};

TEST_F(LightingTakeover, ComparisonOfOwnRowsWithThePartners) {
    struct Przypadek {
        const char* opis;
        // The position in the list plus 1 becomes the reading's number, so {300, 510} is stored as
        // reading 1 with 300 lx and reading 2 with 510 lx.
        QList<double> natezenie, rownomiernosc; // the readings of each table
        int wersjaRown;
        QString wynik; // of illuminance
    };
    const Przypadek przypadki[] = {
        {"own rows missing", {}, {300}, 1, u"brak danych"_s},
        {"the partner's rows missing", {300}, {}, 1, u"brak danych"_s},
        {"the same readings", {300, 500}, {300, 500}, 1, u"bez zmian"_s},
        {"a reading changed", {300, 500}, {300, 510}, 1, u"POSWRP"_s},
        {"a reading added", {300}, {300, 500}, 1, u"POSWRP"_s},
        {"no partner of the same version", {300}, {310}, 2, u"bez zmian"_s},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The cases share the same two ids, so both tables are emptied first; otherwise the
        // readings of the previous case would enter the comparison.
        exec(u"DELETE FROM POSWNP"_s);
        exec(u"DELETE FROM POSWRP"_s);
        for (int i = 0; i < p.natezenie.size(); ++i)
            odczyt(u"POSWNP"_s, kTkNat, i + 1, p.natezenie[i]);
        for (int i = 0; i < p.rownomiernosc.size(); ++i)
            odczyt(u"POSWRP"_s, kTkRown, i + 1, p.rownomiernosc[i]);
        EXPECT_EQ(porownaj(10300, kTkNat, 1, pomiary(p.wersjaRown)), p.wynik);
    }
    // The last case leaves 300 against 310 in the tables, so the answer here comes from the lack
    // of partners and not from equal rows.
    EXPECT_EQ(porownaj(10700, kTkNat, 1), u"bez zmian"_s) << "colour rendering of version 1 has no partners";
}

TEST_F(LightingTakeover, EmptyOwnTablesTakeThePartnersRowsAndTheStatusSaysSo) {
    kelm::test::PrompterGuard prompts; // nothing asked
    odczyt(u"POSWRP"_s, kTkRown, 1, 300);
    odczyt(u"POSWRP"_s, kTkRown, 2, 450);
    otworz(10300, kTkNat);
    EXPECT_EQ(wiersze(u"POSWNP"_s, kTkNat), 2);
    // The two readings have different values, so this also shows that the value 450 stayed with
    // reading number 2 in the copy.
    EXPECT_EQ(
        scalar(u"SELECT OSWNATZ FROM POSWNP WHERE ID = :Id AND POMIARID = 2"_s, {{u"Id"_s, kTkNat}}).toInt(),
        450);
    // Only the measurement that received rows gets -1; the partner it copied from keeps its 3.
    EXPECT_EQ(status(kTkNat), -1);
    EXPECT_EQ(status(kTkRown), 3);
    EXPECT_EQ(porownaj(10300, kTkNat, 1), u"bez zmian"_s);

    // Opened again with the same rows: nothing more happens.
    exec(u"UPDATE PCzynSes SET STATUS = 3 WHERE ID = :Id"_s, {{u"Id"_s, kTkNat}});
    // The status was put back to 3 by hand just before, so a second take-over would show up as -1.
    otworz(10300, kTkNat);
    EXPECT_EQ(wiersze(u"POSWNP"_s, kTkNat), 2);
    EXPECT_EQ(status(kTkNat), 3);
}

// Opening a card only to read it stores nothing: neither the partner's rows nor the status.
TEST_F(LightingTakeover, AReadOnlyUserTakesNothingOver) {
    kelm::test::PrompterGuard prompts; // nothing asked either
    odczyt(u"POSWRP"_s, kTkRown, 1, 300);
    // An empty own table next to a filled partner table leads to a copy in the test above, so here
    // the right alone makes the difference.
    zaloguj(kelm::core::pdOdczyt);
    otworz(10300, kTkNat);
    EXPECT_EQ(wiersze(u"POSWNP"_s, kTkNat), 0);
    EXPECT_EQ(status(kTkNat), 3);
}

TEST_F(LightingTakeover, ChangedPartnerRowsReplaceOwnOnlyAfterYes) {
    kelm::test::PrompterGuard prompts;
    odczyt(u"POSWNP"_s, kTkNat, 1, 300);
    odczyt(u"POSWRP"_s, kTkRown, 1, 320);
    // The question names the changed parameter first, uniformity, and then the one whose rows
    // would be replaced, illuminance.
    const QString pytanie =
        u"Wprowadzono zmiany w danych pomiarowych:\r\noświetlenie - parametr równomierność."
        u"\r\nCzy zaktualizować istniejące dane szczegółowe dla:\r\noświetlenie - parametr "
        u"natężenie?"_s;
    // The answer has to be scripted before the card is opened, because the question is asked
    // during that call.
    prompts->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::No, {}, pytanie);
    otworz(10300, kTkNat);
    EXPECT_EQ(prompts->calls.last().caption, u"Zmodyfikować dane?"_s);
    // After No the own 300 lx and status 3 both stay. There is one reading per measurement, so the
    // query needs no reading number.
    EXPECT_EQ(scalar(u"SELECT OSWNATZ FROM POSWNP WHERE ID = :Id"_s, {{u"Id"_s, kTkNat}}).toInt(), 300);
    EXPECT_EQ(status(kTkNat), 3);

    // No left the difference between 300 and 320 in place, so the next opening asks the same
    // question again. Yes then brings in the 320 and sets the status to -1.
    prompts->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes, {}, pytanie);
    otworz(10300, kTkNat);
    EXPECT_EQ(scalar(u"SELECT OSWNATZ FROM POSWNP WHERE ID = :Id"_s, {{u"Id"_s, kTkNat}}).toInt(), 320);
    EXPECT_EQ(status(kTkNat), -1);
}

} // namespace
