// Weighted criteria: the card result from tables of criteria and times, the working-time rule with
// its texts, the ranges, the special presets and the printed row frames.

#include "factors/electrical/rules/weighted_criteria.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::electrical;

namespace {

// The four results are taken in two steps: SumujKryteria gives W, Z and N from weight and value
// pairs, then WynikOceny combines those sums with the relative time. The row {2, 1} gives Z = 2 *
// 1 / 2 = 1 and N = 1 / 2. An empty list and a list of zero values share N = 0 but not the result:
// 0 without weights, 1 with them, so N alone does not decide it.
TEST(WeightedCriteria, CardResultFromCriteriaAndTimes) {
    const struct {
        const char* why;
        QList<Kryterium> kryteria;
        bool specjalne;
        double eksp, praca;
        int W;
        double Z, N, p;
    } cases[] = {
        // One criterion w 2, a 1, 240 of 480 minutes: k 0.5, z 1, N 0.5, t 0.5.
        {"w 2 a 1, half the shift", {{2, 1}}, false, 240, 480, 2, 1.0, 0.5, 1 - 0.5 * std::pow(1.3, -0.5)},
        {"every criterion at 2", {{1, 2}, {3, 2}}, false, 100, 480, 4, 4.0, 1.0, 0.0},
        {"every criterion at 0", {{1, 0}, {3, 0}}, false, 480, 480, 4, 0.0, 0.0, 1.0},
        {"no criteria", {}, false, 240, 480, 0, 0.0, 0.0, 0.0},
        // Special weights count by their absolute values: -3 and +3 give the same z.
        {"special -3 and 3", {{-3, 1}, {3, 1}}, true, 0, 480, 6, 3.0, 0.5, 0.5},
        {"special weight 0", {{0, 1}, {2, 1}}, true, 0, 480, 2, 1.0, 0.5, 0.5},
    };
    for (const auto& c : cases) {
        const SumyKryteriow S = SumujKryteria(c.kryteria, c.specjalne);
        EXPECT_EQ(S.W, c.W) << c.why;
        EXPECT_DOUBLE_EQ(S.Z, c.Z) << c.why;
        EXPECT_DOUBLE_EQ(S.N, c.N) << c.why;
        EXPECT_NEAR(WynikOceny(S, CzasWzgledny(c.eksp, c.praca)), c.p, 1e-12) << c.why;
    }
    // The first case again as a rounded decimal: 1.3 to the power -0.5 is about 0.87706, half of
    // it 0.43853, which leaves 0.56147.
    EXPECT_NEAR(WynikOceny(SumujKryteria({{2, 1}}, false), 0.5), 0.5615, 5e-5);
    EXPECT_DOUBLE_EQ(ZwazonaWartosc(-3, 1, true), ZwazonaWartosc(3, 1, true));
    EXPECT_DOUBLE_EQ(ZwazonaWartosc(-2, 1, false), -1.0) << "the mechanical z keeps the sign";
}

// The limit is one minute, inclusive: 0.5 gives 0 instead of dividing, while 1 divides and gives
// 240. The ratio is not capped at 1.
TEST(WeightedCriteria, RelativeTimeNeedsAWorkingTimeOfAMinute) {
    EXPECT_DOUBLE_EQ(CzasWzgledny(240, 480), 0.5);
    EXPECT_DOUBLE_EQ(CzasWzgledny(240, 0), 0.0);
    EXPECT_DOUBLE_EQ(CzasWzgledny(240, 0.5), 0.0);
    EXPECT_DOUBLE_EQ(CzasWzgledny(240, 1), 240.0);
}

// Working time is a whole number of minutes and exposure is not, so raising it drops the fraction:
// 90 against 100.7 becomes 100. Equal times give no message, nor does exactly 480. The texts are
// compared whole, including their two trailing spaces.
TEST(WeightedCriteria, WorkingTimeWarnedAboveEightHoursAndRaisedToTheExposure) {
    const QString osiem = u"Wprowadzony czas pracy jest większy od 8 godzin !!!  "_s;
    const QString skorygowano =
        u"Skorygowano wartość czasu pracy, który był krótszy od czasu ekspozycji !!!  "_s;
    const struct {
        int praca;
        double eksp;
        int wynik;
        QString teksty;
    } cases[] = {
        {480, 240, 480, {}},
        {481, 240, 481, osiem}, // warned, kept
        {90, 100.7, 100, skorygowano},
        // 100 is still below 100.7: every later calculation corrects again.
        {100, 100.7, 100, skorygowano},
        {0, 0, 0, {}},
        {0, 30, 30, skorygowano},
        {100, 100, 100, {}},
    };
    for (const auto& c : cases) {
        const CzasPracyKarty k = SprawdzCzasPracy(c.praca, c.eksp);
        EXPECT_EQ(k.CzasPracy, c.wynik) << c.praca << " / " << c.eksp;
        EXPECT_EQ(k.Komunikaty, c.teksty) << c.praca << " / " << c.eksp;
    }
}

// An empty text means accepted. The weight check uses the value's wording with its own range, and
// the special flag is what admits zero and negative weights.
TEST(WeightedCriteria, RangesAndTheirMessages) {
    EXPECT_EQ(SprawdzWartoscKryterium(3), u"Wartość kryterium może być tylko z przedziału: <0;2>"_s);
    EXPECT_EQ(SprawdzWartoscKryterium(-1), u"Wartość kryterium może być tylko z przedziału: <0;2>"_s);
    EXPECT_EQ(SprawdzWageKryterium(0, false), u"Wartość kryterium może być tylko z przedziału: <1;3>"_s);
    EXPECT_EQ(SprawdzWageKryterium(4, false), u"Wartość kryterium może być tylko z przedziału: <1;3>"_s);
    EXPECT_EQ(SprawdzWageKryterium(-4, true), u"Wartość kryterium może być tylko z przedziału: <-3;3>"_s);
    for (int a : {0, 1, 2})
        EXPECT_TRUE(SprawdzWartoscKryterium(a).isEmpty()) << a;
    for (int w : {1, 3})
        EXPECT_TRUE(SprawdzWageKryterium(w, false).isEmpty()) << w;
    for (int w : {-3, 0, 3})
        EXPECT_TRUE(SprawdzWageKryterium(w, true).isEmpty()) << w;
}

// The preset value falls as the weight rises: -3 and -2 give 2, -1 to 1 give 1, 2 and 3 give 0.
// Severity 0 reads as severe, and kind 2 gives an empty text.
TEST(WeightedCriteria, SpecialPresetsAndTexts) {
    const int wagi[] = {-3, -2, -1, 0, 1, 2, 3};
    const int a[] = {2, 2, 1, 1, 1, 0, 0};
    for (size_t i = 0; i < std::size(wagi); ++i)
        EXPECT_EQ(WartoscDomyslnaPolicja(wagi[i]), a[i]) << wagi[i];
    EXPECT_EQ(TypKryteriumKarty(0), u"z listy"_s);
    EXPECT_EQ(TypKryteriumKarty(1), u"własne"_s);
    EXPECT_EQ(RodzajKryterium(2), QString());
    EXPECT_EQ(TekstCiezkosciKarty(2), u"Urazy powodujące absencje"_s);
    EXPECT_EQ(TekstCiezkosciKarty(0), u"Ciężkie urazy"_s);
}

// Each full 132 characters add 16 to the row height and 13 to the position of the lower line. A
// length of 264 holds two such steps: 19 + 32 = 51 and 18 + 26 = 44, while 131 adds nothing.
TEST(WeightedCriteria, PrintedRowGrowsWithEveryFullLineOfTheName) {
    const struct {
        int dlugosc, linia, dol;
    } cases[] = {{0, 19, 18}, {131, 19, 18}, {132, 35, 31}, {264, 51, 44}};
    for (const auto& c : cases) {
        const RamkaKryterium r = RamkaWierszaKryterium(c.dlugosc);
        EXPECT_EQ(r.WysokoscLinii, c.linia) << c.dlugosc;
        EXPECT_EQ(r.GornaLiniaDolna, c.dol) << c.dlugosc;
    }
}

} // namespace
