/*
 * Checks which version of the assessment applies to a measurement and which limits the rules give.
 * The version follows from the measurement date: one day separates version 1 from version 2, and a
 * missing date is handled differently depending on who asks. The panel tests combine two steps,
 * whether to ask the user about the change and which version results from the answer. The limit
 * tests walk along the edges of the ranges and through the fallbacks for unset choices.
 */
#include "factors/vibration_lighting/rules/lighting_limits.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::lighting;
using namespace Qt::Literals::StringLiterals;

namespace {

// A default QDate is invalid and stands for a session without a measurement date. The other two
// are the last day of version 1 and the first day of version 2.
const QDate kBrak;
const QDate kPrzed(2004, 11, 8);
const QDate kOd(2004, 11, 9);

} // namespace

TEST(LightingVersions, NewMeasurementsAndDatesChangeOn20041109) {
    EXPECT_EQ(1, WersjaNowegoPomiaru(kPrzed));
    EXPECT_EQ(2, WersjaNowegoPomiaru(kOd));
    // A new measurement without a date gets version 1, while the version derived from the date
    // alone is 0. The two functions cannot be swapped.
    EXPECT_EQ(1, WersjaNowegoPomiaru(kBrak));
    EXPECT_EQ(0, WersjaZDatyPomiaru(kBrak));
    EXPECT_EQ(1, WersjaZDatyPomiaru(QDate(2004, 10, 1)));
    EXPECT_EQ(2, WersjaZDatyPomiaru(QDate(2005, 1, 10)));
    EXPECT_EQ(kOd, DataWersji2());
}

TEST(LightingVersions, ReadingAPanelAfterADateChange) {
    const struct {
        int wersja;
        QDate data;
        // This tells whether the user has just changed the date. Without that no question is
        // asked, even if the version does not fit the date.
        bool zmieniona;
        bool pytaj;
        // No value means that the question was not asked, which keeps the version just as the
        // answer No does.
        std::optional<bool> odpowiedz;
        // The pair is the version to read the panel with and whether the entered values start
        // again from 0. Only the step from 1 to 2 after Yes clears them in these cases.
        OdczytPanelu oczek;
    } cases[] = {
        // Version 2 dated back to 2004-10-01: Yes switches to version 1, nothing cleared.
        {2, QDate(2004, 10, 1), true, true, true, {1, false}},
        // Version 1 dated 2005-01-10: Yes gives version 2 starting from 0.
        {1, QDate(2005, 1, 10), true, true, true, {2, true}},
        // No keeps the version and the entered values.
        {1, QDate(2005, 1, 10), true, true, false, {1, false}},
        {2, QDate(2004, 10, 1), true, true, false, {2, false}},
        // A date not just changed asks nothing and keeps everything.
        {2, QDate(2004, 10, 1), false, false, std::nullopt, {2, false}},
        // The same version asks nothing.
        {2, kOd, true, false, std::nullopt, {2, false}},
        // A removed date implies version 0: Yes reads the version-1 controls.
        {2, kBrak, true, true, true, {0, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.pytaj, PytajOZmianeMetody(c.wersja, c.data, c.zmieniona))
            << c.wersja << " " << c.data.toString().toStdString();
        EXPECT_EQ(c.oczek, WersjaPoOdczycie(c.wersja, c.data, c.odpowiedz))
            << c.wersja << " " << c.data.toString().toStdString();
    }
    EXPECT_EQ(
        u" Uwaga! Nastąpiła zmiana metod pomiaru i oceny ryzyka zawodowego!\n\r Czy dokonać zmian w danych "
        u"pomiarowych tego czynnika?\n\r (Zmiana spowoduje usunięcie wprowadzonych dotychczas danych "
        u"pomiarowych!)"_s,
        PytanieOZmianeMetody());
}

TEST(LightingVersions, FlickerFollowsTheDateSilently) {
    EXPECT_EQ(1, WersjaTetnienia(2, kPrzed));
    EXPECT_EQ(2, WersjaTetnienia(1, kOd));
    // Without a date there is nothing to follow, so the stored version stays.
    EXPECT_EQ(2, WersjaTetnienia(2, kBrak));
    EXPECT_EQ(1, WersjaTetnienia(1, kBrak));
    // A copy into a session without a measurement date counts as before the change.
    EXPECT_EQ(1, WersjaKopiiTetnienia(kBrak));
    EXPECT_EQ(1, WersjaKopiiTetnienia(kPrzed));
    EXPECT_EQ(2, WersjaKopiiTetnienia(kOd));
}

TEST(LightingVersions, VersionTwoPanels) {
    // Illuminance shows the version 2 panel for exactly 2, whereas glare also shows it for 3, so
    // one shared comparison would not do for both.
    EXPECT_TRUE(PanelWersji2(idNatezenie, 2));
    EXPECT_FALSE(PanelWersji2(idNatezenie, 3));
    EXPECT_FALSE(PanelWersji2(idNatezenie, 1));
    EXPECT_TRUE(PanelWersji2(idOlsnienie, 3));
    EXPECT_FALSE(PanelWersji2(idBarwy, 0));
}

// From 750 lx the surroundings need 500, from 500 they need 300 and from 300 they need 200.
// Between 201 and 299 there is no requirement, given as 0, and up to 200 the surroundings need the
// same as the task.
TEST(LightingLimits, SurroundingsRequirementByTaskRequirement) {
    const struct {
        int zadanie;
        float otoczenie;
    } cases[] = {{1000, 500}, {750, 500}, {749, 300}, {500, 300}, {499, 200}, {300, 200},
                 {299, 0},    {250, 0},   {201, 0},   {200, 200}, {150, 150}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.otoczenie, DajWartDopOtoczenia(c.zadanie)) << c.zadanie;
}

TEST(LightingLimits, UniformityAndColourRenderingRequirements) {
    EXPECT_EQ(0.4f, DajWartDopRown(0));
    // Only index 0 gives 0.4; an unset choice of -1 falls to 0.65.
    EXPECT_EQ(0.65f, DajWartDopRown(1));
    EXPECT_EQ(0.65f, DajWartDopRown(-1));
    EXPECT_EQ(u"praca ciągła"_s, TabelaRownomiernosciV1().at(1).Nazwa);

    EXPECT_EQ(85.0f, DajWartDopRa(0));
    EXPECT_EQ(70.0f, DajWartDopRa(1));
    EXPECT_EQ(50.0f, DajWartDopRa(2));
    // An unset category is treated like category 0, the one with the highest limit, while the
    // lookup of category 3 returns a null pointer.
    EXPECT_EQ(85.0f, DajWartDopRa(-1));
    EXPECT_EQ(nullptr, KategoriaBarwV1(3));

    // The limit is the required value minus 20, as in 89 giving 69 and 100 giving 80. The values
    // 90 and 20 are exceptions and stay as they are.
    const struct {
        double wym, granica;
    } ra[] = {{80, 60}, {90, 90}, {20, 20}, {85, 65}, {89, 69}, {100, 80}};
    for (const auto& c : ra)
        EXPECT_EQ(c.granica, GranicaRa(c.wym)) << c.wym;
}

TEST(LightingLimits, LuminaireLuminanceLimits) {
    // These are indexes for the viewing plane, the luminaire type and the angle; -1 stands for a
    // choice not made.
    const int C90 = 0, C0 = 1, A = 0, B = 1, k85 = 0, k75 = 1, k65 = 2, k55 = 3, brak = -1;
    const struct {
        int klasa;
        double natz;
        int pla, typ, kat;
        // An illuminance of 625 still belongs to the lower band, with 2800, and 626 drops to 1900.
        // The 2200 for unset choices is also a regular limit, for example in class 1 at 500 lx, so
        // the number alone does not show that something was missing.
        float limit;
    } cases[] = {
        {2, 600, C0, A, k65, 2800},
        {2, 625, C0, A, k65, 2800},
        {2, 626, C0, A, k65, 1900},
        {1, 700, C90, A, k55, 3400},
        {1, 700, C90, B, k55, 3400},
        {1, 700, C0, B, k55, 3400},
        {3, 100, C90, A, k55, 45000},
        {3, 900, C90, B, k55, 45000},
        {3, 900, C0, A, k55, 10000},
        {1, 500, C90, A, k85, 2200},
        {1, 500, C90, A, k75, 2200},
        {1, 800, C0, A, k75, 1100},
        {2, 800, C90, B, k85, 2200},
        {3, 500, C0, A, k65, 7100},
        {2, 500, C90, A, k55, 16000},
        // Anything unset gives 2200.
        {1, 700, C90, A, brak, 2200},
        {3, 700, C0, A, brak, 2200},
        {0, 700, C90, A, k55, 2200},
        {4, 700, C90, A, k55, 2200},
        {2, 700, brak, A, k55, 2200},
        {2, 700, C0, brak, k55, 2200},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.limit, DajLuminancjeDop(c.klasa, c.natz, c.pla, c.typ, c.kat))
            << c.klasa << " " << c.natz << " " << c.pla << c.typ << c.kat;
    ASSERT_EQ(9, TabelaLuminancjiDop().size());
}
