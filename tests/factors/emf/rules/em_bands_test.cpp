// The field bands before 2001-07-23: the combined risk codes of each band's entry panel (with the
// rule gaps the method leaves), the admissible exposure times, the highest multiples and the texts
// of the measurements, from tables of cases.

#include "factors/emf/rules/em_bands.h"
#include "factors/emf/rules/em_bands_texts.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::emf;
using namespace Qt::StringLiterals;

namespace {

// Builds one test case on top of NowePasmoEM, so the band's starting values stay wherever a list
// is shorter than its array. The lists are copied by position with no length check, so neither may
// hold more values than its array (seven for Dop).
WartosciPasmaEM wartosci(PasmoEM p, std::initializer_list<float> zm, std::initializer_list<float> dop = {}) {
    WartosciPasmaEM w = NowePasmoEM(p);
    std::copy(zm.begin(), zm.end(), w.Zm.begin());
    // An omitted list keeps the band's own limits. A zero written in the list does overwrite: {0,
    // 0, 0, 0, 0, 0, 2} clears the first six limits and sets the seventh to 2.
    if (dop.size()) std::copy(dop.begin(), dop.end(), w.Dop.begin());
    return w;
}

} // namespace

// Rows sit just below, on and just above each limit, because the rules mix strict and inclusive
// comparisons. A change from < to <= shows up as a different code in one of these rows.
TEST(EMBandRating, StaticAnd50HzCodesWithTheirGaps) {
    const struct {
        float Hc, Hk, Dc, Dk;
        // Code 0 means that no rule matched. Those rows record real gaps between neighbouring
        // rules: with Dc 513, Hc 8 gives 0 while Hc 8.1 gives 31.
        int kod;
        const char* skad;
    } stat[] = {
        {81, 0, 0, 0, 29, "Hc above 80"},
        {2, 2.9f, 0, 0, 13, "both below 3"},
        {7.9f, 3, 0, 0, 14, "both below 8"},
        {8, 10, 256, 6400, 21, "Hc 8, small doses"},
        {8, 10, 512, 12800, 19, "doses at the limits"},
        {8, 10, 513, 0, 0, "Hc exactly 8 with a large dose: a gap"},
        {8.1f, 10, 513, 0, 31, "Hc above 8 with a large dose"},
        {80, 400, 0, 0, 0, "Hk exactly 400 is neither below nor above"},
    };
    // Hc and Hk choose the branch first, then the doses grade it: at Hc 8, doses of 256 and 6400
    // give 21, 512 and 12800 give 19.
    for (const auto& c : stat)
        EXPECT_EQ(OcenaEMstat(c.Hc, c.Hk, c.Dc, c.Dk), c.kod) << c.skad;

    // T decides the code in the rows with Ec between 15 and 20: 0.5 h gives 21, 2 h gives 19 and
    // 2.5 h gives 31, with nothing defined at exactly 1 h. At Hc 400 the dose Dc decides instead:
    // 640000 gives 21, 1280000 gives 19.
    const struct {
        float Hc, Hk, Ec, I, Dc, Dk, T;
        int kod;
        const char* skad;
    } hz50[] = {
        {0, 0, 0, 4.1f, 0, 0, 0, 29, "capacitive current above 4"},
        {199, 199, 10, 0, 0, 0, 8, 13, "small fields"},
        {399, 0, 10, 0, 0, 0, 8, 14, "below 400, Ec up to 10"},
        {400, 0, 5, 0, 1300000, 0, 8, 0, "Hc exactly 400 with Dc above 1 280 000: a gap"},
        {401, 0, 5, 0, 1300000, 0, 8, 31, "Hc 401 with the same dose"},
        {400, 0, 5, 0, 640000, 0, 8, 21, "Hc 400, half the dose"},
        {400, 0, 5, 0, 1280000, 0, 8, 19, "Hc 400, the dose at its limit"},
        {100, 100, 12, 0, 0, 0, 8, 21, "10 < Ec <= 15"},
        {100, 100, 18, 4, 0, 0, 0.5f, 21, "15 < Ec <= 20, T 0.5"},
        {100, 100, 18, 4, 0, 0, 1, 0, "T exactly 1 h: a gap"},
        {100, 100, 18, 4, 0, 0, 2, 19, "T 2"},
        {100, 100, 20, 4, 0, 0, 2.5f, 31, "T 2.5"},
    };
    for (const auto& c : hz50)
        EXPECT_EQ(OcenaEM50(c.Hc, c.Hk, c.Ec, c.I, c.Dc, c.Dk, c.T), c.kod) << c.skad;
}

// Three of these four bands grade by a product of field and time, so their boundary rows are
// chosen to land exactly on the product's limit, which still counts as the better code.
TEST(EMBandRating, KilohertzAndMegahertzCodes) {
    const struct {
        // W grades the fields in the middle range and is ignored outside it: E 99 with H 10 stays
        // at 13 even with W 5, while E 50 with H 20 moves from 21 to 19 to 31 as W passes 0.5 and
        // 1.
        double E, H, W;
        int kod;
        const char* skad;
    } k100[] = {
        {99, 10, 5, 13, "E below 100, H up to 10"},
        {100, 100, 5, 21, "E 100 with any dose"},
        {1000, 50, 9, 21, "E 1000 with any dose"},
        {1001, 0, 0, 29, "E above 1000"},
        {50, 101, 0, 29, "H above 100"},
        {50, 20, 0.5, 21, "W exactly 0.5"},
        {50, 20, 1, 19, "W exactly 1"},
        {50, 20, 1.01, 31, "W above 1"},
    };
    for (const auto& c : k100)
        EXPECT_EQ(OcenaEM100k(c.E, c.H, c.W), c.kod) << c.skad;

    const struct {
        // H comes before E here, the reverse of the table above. The row 10, 70, 8 sits on both
        // limits at once, since 70 * 8 = 560 and 10 * 8 = 80; 80 * 7.1 = 568 is already over and
        // gives 32.
        float H, E, T;
        int kod;
        const char* skad;
    } m10[] = {
        {2, 20, 8, 11, "small"},
        {0, 1001, 0, 41, "E above 1000 alone"},
        {251, 0, 0, 41, "H above 250"},
        {10, 70, 8, 21, "up to 70 V/m and 10 A/m"},
        {0, 80, 7, 21, "E T 560"},
        {0, 80, 7.1f, 32, "E T above 560"},
        {20, 0, 4, 21, "H T 80"},
        {20, 0, 4.5f, 32, "H T above 80"},
    };
    for (const auto& c : m10)
        EXPECT_EQ(OcenaEM10M(c.H, c.E, c.T), c.kod) << c.skad;

    const struct {
        // The limit is E squared times T = 3200: 20 V/m for 8 h and 40 V/m for 2 h both reach it
        // and give 21, while 40 V/m for 2.1 h makes 3360 and gives 32. Above 300 the time no
        // longer matters.
        float E, T;
        int kod;
    } m300[] = {{7, 8, 11}, {301, 0, 41}, {20, 8, 21}, {40, 2, 21}, {40, 2.1f, 32}};
    for (const auto& c : m300)
        EXPECT_EQ(OcenaEM300M(c.E, c.T), c.kod) << c.E << " " << c.T;

    const struct {
        // The kind of field selects the limits, and -1 stands for none chosen, which yields 0. The
        // boundary rows share P squared times T: 32 for kind 0 (2 for 8 h, 4 for 2 h) and 800 for
        // kind 1 (10 for 8 h, 20 for 2 h).
        int rodzaj;
        float P, T;
        int kod;
    } g300[] = {
        {0, 0.1f, 8, 11}, {1, 1, 8, 11},   {0, 2, 8, 21},     {1, 10, 8, 21},  {0, 4, 2, 21},
        {0, 4, 2.1f, 32}, {1, 20, 2, 21},  {1, 20, 2.1f, 32}, {0, 101, 0, 41}, {-1, 50, 8, 0},
    };
    for (const auto& c : g300)
        EXPECT_EQ(OcenaEM300G(c.rodzaj, c.P, c.T), c.kod) << c.rodzaj << " " << c.P << " " << c.T;
}

// The divisor carries a small addend, so a zero field gives a large finite time instead of a
// division by zero: 560 / 0.1 = 5600, which is then cut to 8.
TEST(EMBandRating, AdmissibleTimes) {
    // The 50 Hz time is a step function of Ec with its own text format, which keeps the decimal in
    // "8.0" where CzasDopTekst writes "8".
    EXPECT_EQ(CzasDopEM50Tekst(15), u"8.0"_s);
    EXPECT_EQ(CzasDopEM50Tekst(20), u"2.0"_s);
    EXPECT_EQ(CzasDopEM50Tekst(20.01f), u"0"_s);
    EXPECT_EQ(CzasDopTekst(CzasDopEM10M(100, 5)), u"0.8"_s) << "80 / 100.1 when 560 H > 80 E";
    EXPECT_EQ(CzasDopTekst(CzasDopEM10M(0, 100)), u"5.59"_s) << "560 / 100.1";
    EXPECT_EQ(CzasDopTekst(CzasDopEM10M(0, 0)), u"8"_s) << "capped at 8";
    EXPECT_EQ(CzasDopTekst(CzasDopEM300M(40, 0.001)), u"2"_s);
    // 32 / 4 would be exactly 8; the addend in the divisor brings the text down to 7.98.
    EXPECT_EQ(CzasDopTekst(CzasDopEM300G(2, 0), true), u"7.98"_s);
    EXPECT_EQ(CzasDopTekst(CzasDopEM300G(100, 1), true), u"0.08"_s);
    EXPECT_EQ(CzasDopTekst(CzasDopEM300G(1, -1), true), u"0.0001"_s) << "no field kind chosen";
}

TEST(EMBandMeasurement, HighestMultiples) {
    const struct {
        PasmoEM pasmo;
        WartosciPasmaEM w;
        // The value -1 is a marker for a limit that is missing or zero, not a multiple, so a
        // caller has to test for it before comparing with 1.
        float max;
        const char* skad;
    } cases[] = {
        {PasmoEM::Stat, wartosci(PasmoEM::Stat, {40, 0, 1024, 0}), 2, "Dc / 512"},
        {PasmoEM::Hz50, wartosci(PasmoEM::Hz50, {0, 0, 0, 0, 0, 0, 10}, {0, 0, 0, 0, 0, 0, 2}), 1.25f,
         "T / 8, not T / Td"},
        {PasmoEM::kHz100, wartosci(PasmoEM::kHz100, {50, 500, 0, 0}), 0.5f, "H / 100"},
        {PasmoEM::MHz10, wartosci(PasmoEM::MHz10, {0, 500, 100}, {0, 0, 1}), 0.5f, "the time not included"},
        {PasmoEM::MHz300, wartosci(PasmoEM::MHz300, {60, 2}), -1, "admissible E never set"},
        {PasmoEM::MHz300, wartosci(PasmoEM::MHz300, {60, 2}, {300, 0.5f}), 4, "T / WartTdop"},
        {PasmoEM::GHz300, wartosci(PasmoEM::GHz300, {50, 1}), -1, "admissible time 0"},
        {PasmoEM::GHz300, wartosci(PasmoEM::GHz300, {150, 1}, {100, 8}), 1.5f, "P / Pdop"},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(MaxKrotnoscEM(c.pasmo, c.w), c.max) << c.skad;

    WartosciPasmaEM w = wartosci(PasmoEM::MHz300, {40, 1});
    // Fills Dop in place from the measured E. Without this call a fresh MHz300 record has no
    // admissible E, which is the -1 case in the table above.
    UaktWartDopEM(PasmoEM::MHz300, w);
    EXPECT_FLOAT_EQ(w.Dop[0], 300);
    EXPECT_NEAR(w.Dop[1], 2.0, 1e-6) << "3200 / (E2 + 0.0001), no cap";
    // The comparison covers all seven entries, so the three not listed must be zero. The outer
    // parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(NowePasmoEM(PasmoEM::kHz100).Dop, (std::array<float, 7>{100, 1000, 800, 80000}));
    EXPECT_EQ(NowePasmoEM(PasmoEM::GHz300).Dop[0], 100);
}

TEST(EMBandMeasurement, OneLineTexts) {
    // The first six limits are zero here, yet the expected texts show 4000, 20000 and so on: the
    // 50 Hz texts use fixed limits and take just the time limit from Dop.
    const WartosciPasmaEM t50 = wartosci(PasmoEM::Hz50, {400, 100, 18, 2, 1234567, 0, 10}, {0, 0, 0, 0, 0, 0, 2});
    // Dc equals its limit of 1280000, which prints as 1.3E+6. The multiple must still be 1, which
    // shows that it is worked out from the full value and not from the rounded text.
    const WartosciPasmaEM t50bez = wartosci(PasmoEM::Hz50, {0, 0, 0, 0, 1280000, 0, 1});
    const struct {
        PasmoEM pasmo;
        WartosciPasmaEM w;
        QString pom, nds, krotn;
    } cases[] = {
        {PasmoEM::Hz50, t50, u"Hc= 400, Hk= 100, Ec= 18, l= 2, Dc= 1.2E+6, Dk= 0, T= 10"_s,
         u"Hc= 4000, Hk= 20000, Ec= 20, l= 4, Dc= 1.3E+6, Dk= 3.2E+7, T= 2"_s,
         u"Hc= 0.1, Hk= 0.005, Ec= 0.9, l=  0.5, Dc= 0.96, Dk= 0, T = 5"_s},
        {PasmoEM::Hz50, t50bez, u"Hc= 0, Hk= 0, Ec= 0, l= 0, Dc= 1.3E+6, Dk= 0, T= 1"_s,
         u"Hc= 4000, Hk= 20000, Ec= 20, l= 4, Dc= 1.3E+6, Dk= 3.2E+7, T= 0"_s,
         u"Hc= 0, Hk= 0, Ec= 0, l=  0, Dc= 1, Dk= 0, T = ???"_s},
        {PasmoEM::Stat, wartosci(PasmoEM::Stat, {8, 40, 1024, 0}), u"Hc= 8, Hk= 40, Dc= 1024, Dk= 0"_s,
         u"Hc= 80, Hk= 400, Dc= 512, Dk= 12800"_s, u"Hc= 0.1, Hk= 0.1, Dc= 2, Dk= 0"_s},
        {PasmoEM::kHz100, wartosci(PasmoEM::kHz100, {50, 500, 400, 0}), u"H= 50,  E=500,  DH=400,  DE= 0"_s,
         u"H= 100,  E=1000,  DH=800,  DE=80000"_s, u"a) H= 0.5,  b) E= 0.5,  c) DH= 0.5,  d) DE= 0"_s},
        {PasmoEM::MHz10, wartosci(PasmoEM::MHz10, {25, 100, 4}), u" H= 25,E= 100,T= 4"_s,
         u" H= 250,E= 1000,T= 0"_s, u" H= 0.1, E= 0.1, T= 4"_s},
        {PasmoEM::MHz300, wartosci(PasmoEM::MHz300, {40, 4}), u"E=40,  T=4"_s, u"E=300,  T=2"_s,
         u"E=0.13,  T=2"_s},
        {PasmoEM::GHz300, wartosci(PasmoEM::GHz300, {50, 1}), u"P= 50, T= 1"_s, u"P= 100, T= 0\r\n"_s,
         u"P= 0.5, T= 0\r\n"_s},
    };
    // The records are const, so these functions work out a missing limit for the text without
    // storing it: MHz300 prints E=300 and T=2 although its Dop was never filled.
    for (const auto& c : cases) {
        EXPECT_EQ(WynikPomEM(c.pasmo, c.w), c.pom);
        EXPECT_EQ(WynikNDSEM(c.pasmo, c.w), c.nds);
        EXPECT_EQ(WynikKrotnEM(c.pasmo, c.w), c.krotn);
    }
    WartosciPasmaEM n = NowePasmoEM(PasmoEM::GHz300);
    EXPECT_TRUE(NazwaParamIJednEM(PasmoEM::GHz300, n).startsWith(u"Pole STACJONARNE\r\n"_s));
    // The heading depends on TypPola, whose starting value gives the stationary text.
    n.TypPola = 5;
    EXPECT_TRUE(NazwaParamIJednEM(PasmoEM::GHz300, n).startsWith(u"Pole NIESTACJONARNE\r\n"_s));
    EXPECT_TRUE(NazwaParamIJednEM(PasmoEM::Stat, n).contains(u"Hc [A/m]"_s)) << "the units as the method named them";
}

// The report takes a record it may change, unlike the one-line texts, so the records here are not
// const.
TEST(EMBandMeasurement, ReportTexts) {
    WartosciPasmaEM w50 = wartosci(PasmoEM::Hz50, {4000, 0, 0, 0, 0, 0, 4}, {0, 0, 0, 0, 0, 0, 8});
    const QString r50 = WynikPomRapEM(PasmoEM::Hz50, w50);
    EXPECT_TRUE(r50.startsWith(u"Wartości zmierzone: \r\na) Hc= 4000\r\n"_s)) << r50.toStdString();
    EXPECT_TRUE(r50.contains(u"Wartości dopuszczalne: \r\na) Hc= 4000\r\n"_s));
    EXPECT_TRUE(r50.contains(u"e) Dc= 1.3E+6\r\n"_s));
    EXPECT_TRUE(r50.endsWith(u"Krotności:\r\na) Hc= 1\r\nb) Hk= 0\r\nc) Ec= 0\r\nd)  l= 0\r\ne) Dc= 0\r\n"
                             u"f) Dk= 0\r\ng) T = 0.5\r\n \r\n"_s))
        << r50.toStdString();
    w50.Dop[6] = 0;
    EXPECT_TRUE(WynikPomRapEM(PasmoEM::Hz50, w50).endsWith(u"f) Dk= 0\r\ng) T = ???\r\n"_s));

    WartosciPasmaEM g = wartosci(PasmoEM::GHz300, {50, 4}, {100, 0});
    EXPECT_EQ(WynikPomRapEM(PasmoEM::GHz300, g),
              u"Wartości zmierzone: \r\na) P= 50\r\nb) T= 4\r\nWartości dopuszczalne: \r\na) P= 100\r\nb) T= 8\r\n"
              u"Krotności:\r\na) P= 0.5\r\nb) T= 0.5\r\n"_s);
    EXPECT_FLOAT_EQ(g.Dop[1], 8) << "the admissible time 0 is replaced by 8 and kept";

    // The stored limit of 5 would give 8 / 5 = 1.6. The expected 1.43 is 8 / 5.594, so the report
    // ignores the limit in Dop for this quotient.
    WartosciPasmaEM m10 = wartosci(PasmoEM::MHz10, {0, 100, 8}, {250, 1000, 5});
    EXPECT_TRUE(WynikPomRapEM(PasmoEM::MHz10, m10).endsWith(u"c) T = 1.43\r\n"_s))
        << "T against 560 / (E + 0.1) computed afresh";
    WartosciPasmaEM m300 = wartosci(PasmoEM::MHz300, {40, 4});
    EXPECT_TRUE(WynikPomRapEM(PasmoEM::MHz300, m300).contains(u"Wartości dopuszczalne: \r\n a) E = 300\r\n b) T = 2\r\n"_s));
}

TEST(EMBandTable, SixBandsInTypeOrder) {
    ASSERT_EQ(PasmaEM().size(), size_t(kLiczbaPasmEM));
    // Types and factor ids must both run without a gap in table order, 31 to 36 and 40001 to
    // 40006.
    int typ = 31, id = 40001;
    for (const OpisPasmaEM& o : PasmaEM()) {
        EXPECT_EQ(o.Typ, typ++);
        EXPECT_EQ(o.IdCzynnika, id++);
        // Compares addresses, so the lookup must return the entry inside the shared table and not
        // a copy of it.
        EXPECT_EQ(OpisPasmaDlaCzynnika(o.IdCzynnika), &o);
        for (const KolumnaPasmaEM& k : o.Kolumny) {
            // Columns of these two kinds use Wielkosc as an index into the values, so it must stay
            // below the number of quantities. Other kinds are not held to this.
            if (k.Co == KolumnaPasmaEM::Zmierzona || k.Co == KolumnaPasmaEM::Dopuszczalna) {
                EXPECT_LT(k.Wielkosc, o.LiczbaWielkosci()) << QString::fromUtf16(k.Nazwa).toStdString();
            }
        }
    }
    EXPECT_EQ(OpisPasmaDlaCzynnika(40010), nullptr);
}
