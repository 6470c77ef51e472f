// The Risk Score rules from tables of cases: the level of R (strict thresholds, T1 ignored), the
// admissible value and the multiples, the checks of an edited definition in their order, what
// counts as a change of a version, the "description (value)" texts and the result texts.

#include "factors/own/rules/risk_score_rules.h"
#include "support/printers.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::own;

namespace {

// Builds the stored, numeric form of a definition. Index 0 of each array belongs to level 1, so a
// threshold, its code and its description share one index. The descriptions are fixed because the
// callers vary only thresholds and codes.
PoziomyRiskScore poziomy(std::array<double, 5> progi, std::array<int, 5> kody) {
    PoziomyRiskScore p;
    p.Ryzyko = progi;
    p.KelmRyz = kody;
    p.Opis = {u"Pomijalne"_s, u"Możliwe"_s, u"Istotne"_s, u"Wysokie"_s, u"Bardzo wysokie"_s};
    return p;
}

// The edited form of a definition, with every cell as text so that a case can put in an entry that
// is no number. These grids pass the definition check unchanged, and a case spoils its own copy.
SiatkiRiskScore siatki() {
    // Filled by position: P, E, S, then the thresholds, then the codes. Reordering the fields of
    // the struct would silently shift the grids.
    return {{u"1"_s, u"3"_s, u"6"_s},
            {u"0.5"_s, u"1"_s},
            {u"1"_s, u"7"_s, u"40"_s},
            {u"0"_s, u"20"_s, u"70"_s, u"200"_s, u"400"_s},
            {u"10"_s, u"20"_s, u"30"_s, u"30"_s, u"40"_s}};
}

} // namespace

// The returned level is a zero-based index into thresholds and codes alike. R has to exceed a
// threshold to take its level: 70 stays at index 1, while 70.04 reaches index 2. With nothing
// exceeded the result is 0, not -1.
TEST(RiskScoreRules, LevelsAreTakenOnlyAboveTheirThresholds) {
    const PoziomyRiskScore p = poziomy({0, 20, 70, 200, 400}, {10, 20, 30, 30, 40});
    const struct {
        double r;
        int poziom, kod;
    } cases[] = {
        {20, 0, 10},  {20.5, 1, 20}, {70, 1, 20}, {70.04, 2, 30},
        {400, 3, 30}, {401, 4, 40},  {0, 0, 10},  {-5, 0, 10}, // a negative R too: T1 takes no part
    };
    for (const auto& c : cases) {
        // Level and code are both compared because levels 2 and 3 share the code 30, so the code
        // alone would not show a wrong level.
        const int poziom = PoziomRiskScore(c.r, p.Ryzyko);
        EXPECT_EQ(poziom, c.poziom) << c.r;
        EXPECT_EQ(p.KelmRyz[size_t(poziom)], c.kod) << c.r;
    }
    // 20 is exact in single precision, so widening it to double keeps it equal to the threshold
    // and the strict comparison still fails.
    EXPECT_EQ(PoziomRiskScore(float(20), p.Ryzyko), 0) << "a single-precision R equal to T2 stays at level 1";
}

TEST(RiskScoreRules, TheAdmissibleValueIsTheFirstThresholdCoded30) {
    // Two levels carry 30 here, with thresholds 70 and 200; the search goes from the lowest level
    // up and gives 70.
    EXPECT_FLOAT_EQ(WartDopRiskScore(poziomy({0, 20, 70, 200, 400}, {10, 20, 30, 30, 40})), 70);
    EXPECT_FLOAT_EQ(WartDopRiskScore(poziomy({0, 1, 2, 3, 4}, {10, 20, 20, 30, 40})), 3) << "Ryzyko4";
    // The 30 may stand at the last level, with no 40 at all; the threshold 4 is then the result.
    EXPECT_FLOAT_EQ(WartDopRiskScore(poziomy({0, 1, 2, 3, 4}, {10, 20, 20, 20, 30})), 4) << "Ryzyko5";

    // 80 / 70 = 1.142857..., and the tolerance covers the digits cut from the literal.
    EXPECT_NEAR(KrotnoscRiskScore(80, 70), 1.142857, 1e-6);
    // -1 replaces a division by 0 and cannot be mistaken for a multiple of values that are not
    // negative.
    EXPECT_FLOAT_EQ(KrotnoscRiskScore(80, 0), -1) << "no admissible value: no multiple";
}

// Each case spoils valid grids and names the one message expected; an empty string means the
// definition is accepted. The texts are compared exactly, and they differ in form: P and E say "w
// tabeli", S and R only "tabeli". A decimal comma, as in "1,5", is not read as a number.
TEST(RiskScoreRules, EditedDefinitionsAreCheckedInOrder) {
    // Shared by two rules, thresholds that do not rise and codes that fall, so the message does
    // not tell which one was broken.
    const QString zalR =
        u"Niepoprawne zależności między kolejnymi wartościami w tabeli Wskaźnik ryzyka [R] !"_s;
    const struct {
        std::function<void(SiatkiRiskScore&)> zmiana;
        QString blad;
    } cases[] = {
        {[](SiatkiRiskScore&) {}, QString()},
        {[](SiatkiRiskScore& s) {
             // Equal neighbours are refused too: values have to rise strictly.
             s.WartP = {u"1"_s, u"3"_s, u"3"_s};
         },
         u"Niepoprawne zależności między kolejnymi wartościami w tabeli Prawdopodobieństwo [P] !"_s},
        {[](SiatkiRiskScore& s) { s.WartP[1] = QString(); },
         u"Niepoprawna wartość liczbowa w tabeli Prawdopodobieństwo [P] !"_s},
        // P is checked before E: both wrong gives P's message.
        {[](SiatkiRiskScore& s) {
             s.WartP[2] = u"x"_s;
             s.WartE[0] = u"y"_s;
         },
         u"Niepoprawna wartość liczbowa w tabeli Prawdopodobieństwo [P] !"_s},
        {[](SiatkiRiskScore& s) {
             s.WartE = {u"2"_s, u"1"_s};
         },
         u"Niepoprawne zależności między kolejnymi wartościami w tabeli Ekspozycja [E] !"_s},
        {[](SiatkiRiskScore& s) { s.WartS[0] = u"1,5"_s; },
         u"Niepoprawna wartość liczbowa tabeli Skutki [S] !"_s},
        // A value the single-precision column cannot hold, a negative one (pasted, not typed).
        {[](SiatkiRiskScore& s) { s.WartS[2] = u"1e39"_s; },
         u"Niepoprawna wartość liczbowa tabeli Skutki [S] !"_s},
        {[](SiatkiRiskScore& s) { s.WartE[0] = u"-5"_s; },
         u"Niepoprawna wartość liczbowa w tabeli Ekspozycja [E] !"_s},
        {[](SiatkiRiskScore& s) { s.Progi[4] = u"1e39"_s; },
         u"Niepoprawna wartość liczbowa tabeli Wskaźnik ryzyka [R] !"_s},
        {[](SiatkiRiskScore& s) {
             // The repeated 70 breaks the strict rise of the thresholds, though the codes are
             // still valid.
             s.Progi = {u"0"_s, u"20"_s, u"70"_s, u"70"_s, u"400"_s};
         },
         zalR},
        {[](SiatkiRiskScore& s) {
             // No level is coded 30, so there would be no threshold to take as the admissible
             // value.
             s.Kody = {u"10"_s, u"20"_s, u"20"_s, u"20"_s, u"40"_s};
         },
         u"Nie wprowadzono wszystkich wymaganych wartości Ryzyka KELM !"_s},
        {[](SiatkiRiskScore& s) {
             // Every required code is present, but 30 is followed by 20; codes may repeat from
             // level to level, not fall.
             s.Kody = {u"10"_s, u"30"_s, u"20"_s, u"30"_s, u"40"_s};
         },
         zalR},
        {[](SiatkiRiskScore& s) { s.Kody[0] = u"5"_s; }, u"Niepoprawne wartości Ryzyka KELM !"_s},
        {[](SiatkiRiskScore& s) { s.Kody[2] = QString(); },
         u"Niepoprawna wartość liczbowa tabeli Wskaźnik ryzyka [R] !"_s},
        {[](SiatkiRiskScore& s) { s.Progi[4] = QString(); },
         u"Niepoprawna wartość liczbowa tabeli Wskaźnik ryzyka [R] !"_s},
        // 40 is optional.
        {[](SiatkiRiskScore& s) {
             // Also shows that neighbouring codes may be equal, unlike neighbouring thresholds.
             s.Kody = {u"10"_s, u"10"_s, u"20"_s, u"30"_s, u"30"_s};
         },
         QString()},
    };
    int i = 0;
    for (const auto& c : cases) {
        // Fresh grids for each case, so one case's damage does not reach the next.
        SiatkiRiskScore s = siatki();
        c.zmiana(s);
        EXPECT_EQ(SprawdzDefinicjeRiskScore(s), c.blad) << "case " << i;
        ++i;
    }
}

// The stored version is held in two parts, the levels and a list of parameter values, and both are
// compared with the edited grids. A difference in the number of rows counts as well as one in a
// cell.
TEST(RiskScoreRules, OnlyThresholdsCodesAndValuesCountAsAChange) {
    PoziomyRiskScore z = poziomy({0, 20, 70, 200, 400}, {10, 20, 30, 30, 40});
    // Pairs of parameter number and value, where 1, 2 and 3 stand for P, E and S. They repeat the
    // values in siatki(), so the untouched grids must compare as equal; a change there has to be
    // made here too.
    const QList<WartoscParametru> par{{1, 1}, {1, 3}, {1, 6}, {2, 0.5f}, {2, 1}, {3, 1}, {3, 7}, {3, 40}};
    const struct {
        const char* co;
        std::function<void(SiatkiRiskScore&)> zmiana;
        bool zmiana_;
    } cases[] = {
        {"nothing (descriptions are not in the grids' compared columns)", [](SiatkiRiskScore&) {}, false},
        {"a threshold", [](SiatkiRiskScore& s) { s.Progi[2] = u"80"_s; }, true},
        {"a code", [](SiatkiRiskScore& s) { s.Kody[3] = u"40"_s; }, true},
        {"a value", [](SiatkiRiskScore& s) { s.WartE[0] = u"0.4"_s; }, true},
        {"a row more", [](SiatkiRiskScore& s) { s.WartS << u"100"_s; }, true},
        {"a row less", [](SiatkiRiskScore& s) { s.WartP.removeLast(); }, true},
    };
    for (const auto& c : cases) {
        SiatkiRiskScore s = siatki();
        c.zmiana(s);
        EXPECT_EQ(CzyBylaZmianaRiskScore(z, par, s), c.zmiana_) << c.co;
    }
}

// Only the last parenthesis holds the value: "Raz (w roku) (0.5)" gives 0.5 and keeps "(w roku)"
// in the description. Text without a value keeps its whole wording and gets 0.
TEST(RiskScoreRules, ValueAndDescriptionTextsSplitAtTheLastParenthesis) {
    const struct {
        QString tekst;
        TWartOpis w;
    } cases[] = {
        {u"Możliwe (3)"_s, {3, u"Możliwe"_s}},          {u"Raz (w roku) (0.5)"_s, {0.5f, u"Raz (w roku)"_s}},
        {u"Istotne (70.04)"_s, {70.04f, u"Istotne"_s}}, {QString(), {0, QString()}},
        {u"Bez wartości"_s, {0, u"Bez wartości"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RozbierzWartOpis(c.tekst), c.w) << c.tekst.toStdString();
    // The way back takes the description first and the value second, the reverse of the order in
    // TWartOpis, and writes 0.5 without trailing zeros.
    EXPECT_EQ(TekstWartOpis(u"Możliwe"_s, 0.5), u"Możliwe (0.5)"_s);
}

TEST(RiskScoreRules, ResultTextsLeaveOutSAfterMeasuresWithoutTheOption) {
    // Four pairs before the measures and four after, each in the order P, E, S, R. The numbers
    // agree with the product: 3 * 6 * 7 = 126 and 1 * 6 * 7 = 42.
    const ParyRiskScore p{{3, u"Możliwe"_s}, {6, u"Częsta"_s}, {7, u"Poważne"_s}, {126, u"Wysokie"_s},
                          {1, u"Rzadkie"_s}, {6, u"Częsta"_s}, {7, u"Poważne"_s}, {42, u"Możliwe"_s}};
    // The printed order differs from the order of the pairs: S comes first as a), then P, E and R.
    const QString przed =
        u"1. Przewidywane\r\n a) Poważne (7)\r\n b) Możliwe (3)\r\n c) Częsta (6)\r\n d) Wysokie (126)\r\n"_s;
    EXPECT_EQ(WynikRiskScore(p, true),
              przed + u"2. Po zastosowaniu środków ochrony\r\n a) Poważne (7)\r\n b) Rzadkie (1)\r\n"
                      u" c) Częsta (6)\r\n d) Możliwe (42)"_s);
    // Without the option only the line a) goes. The other lines keep their letters b) to d), and R
    // stays 42, which still includes S = 7.
    EXPECT_EQ(
        WynikRiskScore(p, false),
        przed +
            u"2. Po zastosowaniu środków ochrony\r\n b) Rzadkie (1)\r\n c) Częsta (6)\r\n d) Możliwe (42)"_s);
    // The summary text lays the two blocks side by side: one line holds both headings; R after the
    // measures, the last line, beside the third line before them.
    const QString zb = WynikRiskScore(p, false, true);
    // The number of padding spaces depends on the layout, so the pattern asks for at least one.
    EXPECT_TRUE(zb.contains(QRegularExpression(u"1\\. Przewidywane +2\\. Po zastosowaniu"_s)))
        << zb.toStdString();
    // The right block has no a) line and is one line shorter, so its d) stands beside c) on the
    // left.
    EXPECT_TRUE(zb.contains(QRegularExpression(u" c\\) Częsta \\(6\\) + d\\) Możliwe \\(42\\) +\r\n"_s)))
        << zb.toStdString();
}
