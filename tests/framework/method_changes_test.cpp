// A workstation's factor list brought in line with the measuring methods of a session date: the
// abolished factors replaced by their successors after one question, the copy variant's own
// dates and texts, the old-form lighting definitions before 2004-11-09, and a declined question.

#include "core/database_connection.h"
#include "core/program_state.h"
#include "framework/family_registry.h"
#include "framework/method_changes.h"
#include "framework/workstation.h"
#include "framework/workstation_factor.h"
#include "platform/db/query.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "support/families.h"
#include "support/method_change_rows.h"
#include "support/stored_factors.h"
#include "support/scripted_prompter.h"
#include "support/test_db.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using kelm::ui::Answer;
using kelm::ui::PromptKind;

namespace {

// Stored factor lists are run through AktualizujCzynnikiDoDaty for a chosen date and variant, and
// the consent flag, the stored rows and the list in memory are compared with what is expected. The
// fixture builds fresh families, a fresh database copy and one workstation for each test, so no
// test sees another's factors. Answers and messages are queued in the prompter before the call,
// because the questions come up while it runs. The table of cases covers replacements and
// refusals; a separate test adds the rows of the old-form lighting definitions, for which the
// table has no column.
constexpr int kStanMetod = 900020;

// Filled by position in the table below, so a new field belongs at the end with a default, or all
// rows have to change.
struct Przypadek {
    const char* opis;
    QList<int> czynniki;
    QDate data;
    WariantZmianMetod wariant;
    QList<Answer> odpowiedzi; // one per question asked
    // May be written in any order, since the test sorts it before comparing. After a refusal it
    // equals czynniki.
    QList<int> wynik;         // the stored factors afterwards
    bool zgoda;
    QString komunikat;        // a message shown (part of its text), empty: none
    // When this is empty, neither the text nor the caption of the question is checked, so a tytul
    // given without it has no effect.
    QString pytanie = {};     // part of the first question's text
    // Compared whole, unlike pytanie, so a blank counts: the table has both "Utworzyć nową listę?"
    // and "Utworzyć nową listę ?".
    QString tytul = {};       // the first question's caption
};

// Shared by parameterised tests and a plain one. GetParam() has no value in the plain test, so
// SetUp and the helpers must not call it.
class MethodChanges : public ::testing::TestWithParam<Przypadek> {
protected:
    void SetUp() override {
        kelm::core::resetProgramState();
        kelm::framework::FamilyRegistry& r = kelm::test::freshFamilies();
        r.registerStandInKinds();
        // The old-form definitions as the lighting family registers them.
        r.addOldFormDefinition({10300, {2004, 11, 9}, u"OOSWNATZ"_s, u"natężenie oświetlenia nie są zgodne"_s});
        r.addOldFormDefinition({10400, {2004, 11, 9}, u"OOSWOLSN"_s, u"olśnienie oświetlenia nie są zgodne"_s});
        kelm::test::registerMethodChangeRows(r);
        kelm::core::setDatabaseForTests(kelm::test::openTestDatabase(kelm::test::templateDatabaseCopy()));
        // The SQL here and in the tests repeats the number of kStanMetod as a literal; all of them
        // have to change together.
        exec(u"INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, DataUtw) "
             u"VALUES (900020, 0, 0, 1, 'Stanowisko', 'S2', '2000-01-01')"_s);
        exec(u"INSERT INTO OStanow (ID, Lokalizacja, NumerRej, MaKontyn, Opis, Blokada) "
             u"VALUES (900020, 'Hala', 'R-2', 'N', '', 0)"_s);
    }
    void TearDown() override {
        kelm::test::dropFamilies();
        kelm::core::resetProgramState();
    }
    void exec(const QString& sql, const kelm::db::Params& p = {}) { kelm::core::DajBazeDanych().exec(sql, p); }
    // The result is compared with a sorted list without being sorted itself, so storedFactors has
    // to return the ids in ascending order.
    QList<int> stored() { return kelm::test::storedFactors(kStanMetod); }
};

TEST_P(MethodChanges, FactorListFollowsTheMethodsOfTheDate) {
    const Przypadek& p = GetParam();
    // The factors are stored before the workstation object is built, so it finds them whenever it
    // reads its list.
    for (int id : p.czynniki) exec(u"INSERT INTO OCzStan (IDStan, IDCzynn) VALUES (900020, :C)"_s, {{u"C"_s, id}});
    kelm::test::PrompterGuard prompter;
    for (Answer a : p.odpowiedzi) prompter->expect(PromptKind::YesNo, a);
    if (!p.komunikat.isEmpty()) prompter->expectMessage(p.komunikat);

    TStanowisko St(kStanMetod, {}, {}, u"N"_s, 0, {}, 0, 0);
    kelm::db::Transaction Tr(kelm::core::DajBazeDanych());
    const WynikZmianMetod w = AktualizujCzynnikiDoDaty(St, p.data, p.wariant, Tr);
    // Committed even when consent was refused: the rows then show that the call itself wrote
    // nothing, which a rollback would hide.
    Tr.commit();

    EXPECT_EQ(w.Zgoda, p.zgoda);
    QList<int> expected = p.wynik;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(stored(), expected);
    QList<int> inMemory;
    for (const auto& e : St.DajCzynniki()) inMemory << e.Object->ID;
    std::sort(inMemory.begin(), inMemory.end());
    EXPECT_EQ(inMemory, expected) << "the list in memory is what was stored";
    if (!p.pytanie.isEmpty()) {
        // An assertion, not an expectation, because first() must not be called on an empty list.
        ASSERT_FALSE(prompter->calls.isEmpty());
        EXPECT_TRUE(prompter->calls.first().text.contains(p.pytanie)) << p.opis;
        EXPECT_EQ(prompter->calls.first().caption, p.tytul) << p.opis;
    }
}

const QString kMetody = u"W wyniku zmian metod pomiarów"_s;
const auto N = WariantZmianMetod::NowaSesja;
// The variant alone can change the outcome: factor 30005 on 2009-07-16 becomes 30002 under N and
// stays 30005 under K.
const auto K = WariantZmianMetod::Kopia;

// Boundaries are tested from both sides: 40003 stays on 2001-07-22 and becomes 40010 on
// 2001-07-23. Factors with a common successor collapse into one entry, as 40001 and 40006 into a
// single 40010, and a successor already listed is not doubled, as with 30005 beside 30002.
INSTANTIATE_TEST_SUITE_P(
    Cases, MethodChanges,
    ::testing::Values(
        Przypadek{"field band on the day of the combined field", {40003, 30001}, {2001, 7, 23}, N, {Answer::Yes},
                  {40010, 30001}, true, {}, kMetody, u"Utworzyć sesję ?"_s},
        Przypadek{"field band the day before", {40003}, {2001, 7, 22}, N, {}, {40003}, true, {}},
        Przypadek{"two bands, one question", {40001, 40006}, {2005, 1, 1}, K, {Answer::Yes}, {40010}, true, {},
                  kMetody, u"Utworzyć nową listę?"_s},
        Przypadek{"nuisance infrasound on the last day: new session", {30005}, {2009, 7, 16}, N, {Answer::Yes},
                  {30002}, true, {}},
        Przypadek{"nuisance infrasound on the last day: copy keeps it", {30005}, {2009, 7, 16}, K, {}, {30005}, true,
                  {}},
        Przypadek{"nuisance infrasound before the last day: copy", {30005}, {2009, 7, 15}, K, {Answer::Yes}, {30002},
                  true, {}, kMetody, u"Utworzyć nową listę ?"_s},
        Przypadek{"nuisance infrasound with harmful infrasound kept", {30005, 30002}, {2005, 1, 1}, N, {Answer::Yes},
                  {30002}, true, {}},
        Przypadek{"harmful infrasound abolished: new session", {30002, 30001}, {2009, 7, 17}, N, {Answer::Yes},
                  {30001}, true, {}},
        Przypadek{"harmful infrasound abolished: copy asks the nuisance text", {30002}, {2009, 7, 17}, K,
                  {Answer::Yes}, {}, true, {}, u"czynników uciążliwych"_s, u"Utworzyć nową listę ?"_s},
        Przypadek{"two mineral-fibre dusts, one question", {25060, 25140}, {2003, 6, 19}, N, {Answer::Yes}, {25200},
                  true, {}},
        Przypadek{"No to the first question stores nothing", {40003, 25060}, {2004, 1, 1}, N, {Answer::No},
                  {40003, 25060}, false, {}},
        Przypadek{"illuminance without its old-form definition", {10300}, {2004, 11, 8}, N, {}, {10300}, false,
                  u"natężenie oświetlenia nie są zgodne"_s},
        Przypadek{"illuminance on the day of the new method", {10300}, {2004, 11, 9}, N, {}, {10300}, true, {}},
        Przypadek{"the copy checks no lighting definition", {10400}, {2004, 11, 8}, K, {}, {10400}, true,
                  {}}));

// Both lighting factors are present on the day before the new method, but at first only 10300 has
// its definition row. One message is queued, the one for 10400.
TEST_F(MethodChanges, IlluminanceWithItsOldFormDefinitionPasses) {
    exec(u"INSERT INTO OCzStan (IDStan, IDCzynn) VALUES (900020, 10300)"_s);
    exec(u"INSERT INTO OOSWNATZ (IDStan, IDCzynn) VALUES (900020, 10300)"_s);
    exec(u"INSERT INTO OCzStan (IDStan, IDCzynn) VALUES (900020, 10400)"_s);
    kelm::test::PrompterGuard prompter;
    prompter->expectMessage(u"olśnienie oświetlenia nie są zgodne"_s);
    TStanowisko St(kStanMetod, {}, {}, u"N"_s, 0, {}, 0, 0);
    {
        // The inner block ends this transaction, uncommitted, before the missing definition is
        // inserted and the next transaction starts.
        kelm::db::Transaction Tr(kelm::core::DajBazeDanych());
        EXPECT_FALSE(AktualizujCzynnikiDoDaty(St, {2004, 11, 8}, N, Tr).Zgoda) << "glare has no definition";
    }
    exec(u"INSERT INTO OOSWOLSN (IDStan, IDCzynn) VALUES (900020, 10400)"_s);
    kelm::db::Transaction Tr(kelm::core::DajBazeDanych());
    // The same workstation object is used again, so the definitions have to be looked up anew and
    // the first refusal must not be remembered.
    EXPECT_TRUE(AktualizujCzynnikiDoDaty(St, {2004, 11, 8}, N, Tr).Zgoda);
    Tr.commit();
}

} // namespace
