// The rating of the probability-index hazards: intervals, the codes of every row, the index as the
// panel shows it, multiples and the measurements' texts.

#include "factors/electrical/rules/probability_rating.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::electrical;

namespace {

using W = WierszOcenyPrawd;
using P = PrzedzialPrawd;

TEST(ProbabilityRating, IntervalsAreClosedBelowAndOpenAbove) {
    const struct {
        float x, P1, P2;
        PrzedzialPrawd przedzial;
    } cases[] = {
        {0.3f, 0.3f, 0.6f, P::Sredni},  // P1 itself is middle
        {0.6f, 0.3f, 0.6f, P::Wysoki},  // P2 itself is high
        {0.29f, 0.3f, 0.6f, P::Niski},  // just below P1
        {0.59f, 0.3f, 0.6f, P::Sredni}, // just below P2
        {1.0f, 0.3f, 0.6f, P::Wysoki},
        {0.0f, 0.0f, 0.0f, P::Wysoki}, // empty thresholds: every index is high
        {0.4f, 0.6f, 0.3f, P::Niski},  // P1 > P2: below P1 low...
        {0.6f, 0.6f, 0.3f, P::Wysoki}, // ...from P1 up high, no middle
    };
    for (const auto& c : cases)
        EXPECT_EQ(DajPrzedzialPrawd(c.x, c.P1, c.P2), c.przedzial) << c.x << " P1 " << c.P1 << " P2 " << c.P2;
}

TEST(ProbabilityRating, CodesOfEveryRow) {
    // Rows: minor, absence, severe, explosion, current; columns low, middle, high.
    const int expected[5][3] = {{10, 10, 20}, {10, 20, 30}, {20, 30, 30}, {10, 20, 30}, {15, 25, 35}};
    for (int w = 0; w < 5; ++w)
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(OcenaPrawd(WierszOcenyPrawd(w), PrzedzialPrawd(p)), expected[w][p]) << w << "/" << p;

    // Mechanical with P1 0.3, P2 0.6: x 0.7 (high) and x 0.1 (low) by severity 1, 2, 3.
    const struct {
        float x;
        int codes[3];
    } mech[] = {{0.7f, {20, 30, 30}}, {0.1f, {10, 10, 20}}};
    for (const auto& m : mech)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(OcenaCiezkosci(c, m.x, 0.3f, 0.6f), m.codes[c - 1]) << m.x << " " << c;
    // Empty threshold tables: 20/30/30 by severity, explosion 30, current 35 - even for p = 0.
    const int puste[3] = {20, 30, 30};
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(OcenaCiezkosci(c, 0.0f, 0.0f, 0.0f), puste[c - 1]);
    EXPECT_EQ(OcenaPrawd(W::Wybuch, DajPrzedzialPrawd(0.0f, 0.0f, 0.0f)), 30);
    EXPECT_EQ(OcenaPrawd(W::Prad, DajPrzedzialPrawd(0.0f, 0.0f, 0.0f)), 35);
    // Severity 0 (a measurement without a stored row) and any other value rate as severe.
    EXPECT_EQ(WierszCiezkosci(0), W::CiezkieUrazy);
    EXPECT_EQ(WierszCiezkosci(7), W::CiezkieUrazy);
}

TEST(ProbabilityRating, TheIndexIsRatedAsThePanelShowsIt) {
    // 0.123456 is shown as 0.12 and so lies below P1 = 0.123.
    EXPECT_EQ(WartoscPanelu(0.123456f), 0.12f);
    EXPECT_EQ(DajPrzedzialPrawd(WartoscPanelu(0.123456f), 0.123f, 0.6f), P::Niski);
    EXPECT_EQ(DajPrzedzialPrawd(0.123456f, 0.123f, 0.6f), P::Sredni)
        << "the stored value itself would be middle";
    // Single precision on both sides: 0.3 typed and 0.3 stored meet exactly.
    EXPECT_EQ(DajPrzedzialPrawd(WartoscPanelu(0.3f), 0.3f, 0.6f), P::Sredni);
    EXPECT_EQ(WartoscPanelu(0.0000123f), 1.2e-5f);
    EXPECT_EQ(WartoscPanelu(0.0f), 0.0f);
}

TEST(ProbabilityRating, MultipleIsTheIndexOverP2AndNoneWithoutP2) {
    EXPECT_FLOAT_EQ(KrotnoscPrawd(0.45f, 0.6f), 0.75f);
    EXPECT_FLOAT_EQ(KrotnoscPrawd(0.6f, 0.6f), 1.0f);
    EXPECT_EQ(KrotnoscPrawd(0.45f, 0.0f), -1.0f);
    EXPECT_EQ(KrotnoscPrawd(0.0f, 0.0f), -1.0f);
}

TEST(ProbabilityRating, TextsOfTheMeasurements) {
    const struct {
        QString actual, expected;
    } cases[] = {
        {TekstCiezkosci(1), u"Znikome urazy"_s},
        {TekstCiezkosci(2), u"Lżejsze urazy"_s},
        {TekstCiezkosci(3), u"Ciężkie urazy"_s},
        {TekstCiezkosci(0), u"Ciężkie urazy"_s},
        {NazwaParamCiezkosci(), u"a) Wskaźnik prawdopodobieństwa []\r\nb) Ciężkość następstw []\r\n"_s},
        {NazwaParamKoncowy(), u"a) Wskaźnik końcowy prawdopodobieństwa []\r\n"_s},
        {NazwaParamPraduNis(),
         u"a) Ryzyko wypadków śmiertelnych wyrażone prawdopodobieństwem zaistnienia takich zdarzeń [1/a]\r\n"_s},
        {WynikPomCiezkosci(0.45f, 2), u"a) 0.45\r\nb) Lżejsze urazy"_s},
        {WynikPomKoncowy(0.123456f), u"a) 0.12\r\n"_s},
        {WynikPomKoncowy(0.0f), u"a) 0\r\n"_s},
        {WynikPomRapCiezkosci(0.7f, 3), u"a)ZM.  0.7\r\n  MAX. 1\r\nb)ZM.  Ciężkie urazy"_s},
        {WynikPomRapKoncowy(2.5e-6f), u"a)ZM.  2.5E-6\r\n  MAX. 1\r\n"_s},
        {NazwaWyswSpecjalna(u"Kontakt z osobami agresywnymi"_s, u"a, b"_s),
         u"Kontakt z osobami agresywnymi\r\n(a, b)"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
    // The summary block: the index block and the severity block side by side, every line laid out.
    EXPECT_EQ(ZbWynikPomRapCiezkosci(0.45f, 1).split(u"\r\n"_s),
              (QStringList{u"a)ZM.  0.45   b)ZM.  Znikome urazy   "_s, u"  MAX. 1                             "_s,
                           QString()}));
}

TEST(ProbabilityRating, ThresholdTablesInTheDialogsOrder) {
    const char16_t* tabele[] = {u"DPrwMech", u"DPrwWybuch", u"DPrwPol", u"DPrwPradNis", u"DPrwPradWys"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(QString::fromUtf16(TabeleProgow()[size_t(i)].Tabela), QString::fromUtf16(tabele[i]));
        EXPECT_EQ(&TabelaProgowRodzaju(ProgiPrawd(i)), &TabeleProgow()[size_t(i)]);
    }
    EXPECT_EQ(QString::fromUtf16(TabelaProgowRodzaju(ProgiPrawd::PradWys).KolumnaP2), u"WPwP2"_s);
}

} // namespace
