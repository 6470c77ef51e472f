// Visible radiation: the limits, labels and conversions of both method variants, the
// measurement's texts and multiples, and the card's rows, representatives and report, from
// tables of cases. Each row says where its expected value comes from.

#include "factors/radiation/rules/visible_card.h"
#include "factors/radiation/rules/visible_radiation.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::radiation;
using namespace Qt::StringLiterals;

// The source size picks radiance or irradiance, and the time picks the short or long form. In
// variant 2 the long limits are constants: at 20000 s a large source gets 100, not 1e6 / 20000 =
// 50, and a small one gets 0.01, not 100 / 20000 = 0.005.
TEST(VisibleRadiation, PhotochemicalLabelsAndLimits) {
    const struct {
        int wersja;
        float t, alfa;
        const char16_t* etykieta;
        float limit;
    } cases[] = {
        // variant 1: t = 10000 still counts as short, 10000.5 as long
        {1, 10000, 11, u"Zintegrowana luminancja energetyczna Lzint [Jcm^-2sr^-1]", 100},
        {1, 10000.5f, 11, u"Skuteczna luminancja energetyczna Ls [Wcm^-2sr^-1]", 0.01f},
        {1, 20000, 5, u"Skuteczne natężenie napromienienia Es [µWcm^-2]", 1},
        {1, 100, 5, u"Skuteczne napromienienie Ns [Jcm^-2]", 0.01f},
        // variant 2: 10.9 mrad is small (Eb = 100 / t), 20 mrad large (Lb = 1e6 / t)
        {2, 100, 10.9f, u"Skuteczne natężenie napromienienia Eb [Wm^-2]", 1},
        {2, 100, 20, u"Skuteczna luminancja energetyczna Lb [Wm^-2sr^-1]", 10000},
        {2, 20000, 20, u"Skuteczna luminancja energetyczna Lb [Wm^-2sr^-1]", 100},
        {2, 20000, 5, u"Skuteczne natężenie napromienienia Eb [Wm^-2]", 0.01f},
        // a failing division (t = 0) gives 0; a variant 0 row counts as variant 2
        {2, 0, 20, u"Skuteczna luminancja energetyczna Lb [Wm^-2sr^-1]", 0},
        {0, 100, 5, u"Skuteczne natężenie napromienienia Eb [Wm^-2]", 1},
    };
    for (const auto& c : cases) {
        // Adds the row's arguments to a failure of any of the three checks below, since the
        // messages alone would not tell the rows apart.
        SCOPED_TRACE(testing::Message() << c.wersja << " t " << c.t << " alfa " << c.alfa);
        EXPECT_EQ(DajParJednFotochem(c.wersja, c.t, c.alfa), QString::fromUtf16(c.etykieta));
        // The full label must equal the quantity, one space and the unit, which keeps the three
        // label functions in step when one of them is edited.
        EXPECT_EQ(DajParFotochem(c.wersja, c.t, c.alfa) + u' ' + DajJednFotochem(c.wersja, c.t, c.alfa),
                  QString::fromUtf16(c.etykieta));
        EXPECT_FLOAT_EQ(DajWartDopFotochem(c.wersja, c.t, c.alfa), c.limit);
    }
    // The thermal label depends on the variant alone: per cm2 in variant 1, per m2 in variant 2.
    EXPECT_EQ(DajParJednTerm(1), u"Skuteczna luminancja energetyczna Ls [Wcm^-2sr^-1]"_s);
    EXPECT_EQ(DajParJednTerm(2), u"Skuteczna luminancja energetyczna Lr [Wm^-2sr^-1]"_s);
}

// Alpha is clamped to 1.7..100 in variant 2, but 0 is tested first and gives no limit instead of
// being raised to 1.7. At t = 1 the root is 1, so alpha 0.5 gives 5e7 / 1.7 and alpha 150 gives
// 5e7 / 100.
TEST(VisibleRadiation, ThermalLimitsClampAlphaAndSwitchOnTheSinglePrecisionTime) {
    const struct {
        int wersja;
        // t has to stay a float: 0.000001f widened to double falls just under 1e-6 and takes the
        // shortest-time formula, whereas a double 1e-6 would take the middle one.
        float t, alfa;
        // Held as a double so that the formulas in the table are worked out in full and rounded to
        // single precision once, at the comparison.
        double limit;
        const char* skad;
    } cases[] = {
        {1, 1, 2, 2.5, "variant 1: 5 / (2 x 1^0.25)"},
        {1, 0, 2, 0, "variant 1, t 0: no limit"},
        {2, 1, 0, 0, "alpha 0: no thermal assessment"},
        {2, 1, 0.5f, 50000000 / 1.7, "alpha below 1.7 taken as 1.7"},
        {2, 1, 150, 50000000 / 100.0, "alpha above 100 taken as 100"},
        {2, 0.0000005f, 10, 889000000 / 10.0, "below 1e-6 s"},
        {2, 0.00001f, 10, 50000000 / (10 * std::pow(double(0.00001f), 0.25)), "1e-5 s: the middle formula"},
        {2, 10, 10, 50000000 / (10 * std::pow(10.0, 0.25)), "10 s: still the middle formula"},
        {2, 10.01f, 10, 28000000 / 10.0, "above 10 s"},
        {2, 0.000001f, 10, 889000000 / 10.0, "1e-6 as a single is just below 1e-6"},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(DajWartDopTerm(c.wersja, c.t, c.alfa), float(c.limit)) << c.skad;
}

TEST(VisibleRadiation, VariantsByDateAndUnitConversions) {
    // The second variant applies from 2010-08-21 inclusive.
    EXPECT_EQ(WariantMetodyWidz(QDate(2010, 8, 20)), 1);
    EXPECT_EQ(WariantMetodyWidz(QDate(2010, 8, 21)), 2);
    // x is given in the unit of the old variant and wynik in that of the new one. For Ns, 0.5
    // J/cm2 over 100 s is 0.005 W/cm2, and 1e4 cm2 to the m2 makes it 50 W/m2.
    const struct {
        int stara, nowa;
        float t, alfa, x, wynik;
        const char* skad;
    } cases[] = {
        {1, 2, 100, 5, 0.5f, 50, "Ns 0.5 J/cm2 over 100 s is Eb 50 W/m2"},
        {2, 1, 100, 5, 50, 0.5f, "and back"},
        {1, 2, 20000, 20, 0.01f, 100, "Ls x 1e4"},
        {1, 2, 20000, 5, 1, 0.01f, "Es in uW/cm2 x 0.01"},
        {1, 2, 100, 20, 100, 10000, "Lzint / (1e-4 t)"},
        {1, 2, 0, 20, 100, 0, "division by t = 0"},
        {2, 2, 100, 5, 50, 0, "the same variant: 0"},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(PrzeliczWartFotochem(c.stara, c.nowa, c.t, c.alfa, c.x), c.wynik) << c.skad;
    EXPECT_FLOAT_EQ(PrzeliczWartTerm(1, 2, 0.5f), 5000);
    EXPECT_FLOAT_EQ(PrzeliczWartTerm(2, 1, 5000), 0.5f);
    // Converting to the same variant returns 0, not the value passed in, so a caller must convert
    // only when the variant really changes.
    EXPECT_FLOAT_EQ(PrzeliczWartTerm(1, 1, 5000), 0);
}

// One measurement is changed step by step, so the order of the assignments matters: each group of
// checks relies on the fields set before it.
TEST(VisibleRadiation, MeasurementTextsAndMultiples) {
    PomiarWidzialny p;
    p.Wersja = 2;
    p.T = 100;
    p.WymiarZrF = 5;
    p.WartZm = 2;
    p.WartZmDop = 4;
    // A thermal time, value and limit without WymiarZrT do not switch the thermal part on; the
    // multiple 30 / 10 = 3 stays out of the checks below.
    p.Ti = 5; // without the size: photochemical only
    p.WartZmLs = 30;
    p.WartDopLs = 10;
    EXPECT_EQ(NazwaParamWidz(p), u"Skuteczne natężenie napromienienia Eb [Wm^-2] - zagrożenie fotochemiczne"_s);
    // With one hazard the heading has no letter and the text ends with a line end. With two, the
    // parts are lettered a) and b) and the last one has no line end.
    EXPECT_EQ(WynikPomWidz(p), u"Zagrożenie fotochemiczne: \r\n2\r\n"_s);
    EXPECT_EQ(WynikPomRapWidz(p), u"Zm. - 2\r\nDp. - 4\r\nKr. - 0.5\r\n"_s);
    EXPECT_FLOAT_EQ(MaksKrotnWidz(p), 0.5f);

    // The thermal size is the only field that changes here, and it is enough to bring the second
    // part into the texts and the multiples.
    p.WymiarZrT = 10; // both hazards
    EXPECT_EQ(WynikPomWidz(p),
              u"a) Zagrożenie fotochemiczne siatkówki oka: \r\n2\r\nb) Zagrożenie termiczne siatkówki oka: \r\n30"_s);
    EXPECT_EQ(WynikKrotnWidz(p),
              u"a) Zagrożenie fotochemiczne siatkówki oka: \r\n0.5\r\nb) Zagrożenie termiczne siatkówki oka: \r\n3"_s);
    EXPECT_EQ(WynikPomRapWidz(p),
              u"a) Zm. - 2\r\n   Dp. - 4\r\n   Kr. - 0.5\r\nb) Zm. - 30\r\n   Dp. - 10\r\n   Kr. - 3"_s);
    EXPECT_EQ(NazwaParamWidz(p), u"a) Skuteczne natężenie napromienienia Eb [Wm^-2] - zagrożenie fotochemiczne "
                                 u"siatkówki oka\r\nb) Skuteczna luminancja energetyczna Lr [Wm^-2sr^-1] - "
                                 u"zagrożenie termiczne siatkówki oka"_s);
    const KrotnosciWidz k = ObliczKrotnWidz(p);
    EXPECT_FLOAT_EQ(k.Maks, 3);
    // The chosen multiple stays with the photochemical hazard, 2 / 4 = 0.5, although the thermal
    // one is larger at 30 / 10 = 3.
    EXPECT_FLOAT_EQ(k.Wybrana, 0.5f);
    EXPECT_FLOAT_EQ(MaksKrotnWidz(p), 3);

    p.WartZmDop = 0; // no photochemical limit: -1 everywhere, 0 in the texts
    // Without a photochemical limit the largest multiple is -1 as well, even though the thermal 30
    // / 10 is still available.
    EXPECT_FLOAT_EQ(ObliczKrotnWidz(p).Maks, -1);
    EXPECT_FLOAT_EQ(ObliczKrotnWidz(p).Wybrana, -1);
    EXPECT_TRUE(WynikKrotnWidz(p).startsWith(u"a) Zagrożenie fotochemiczne siatkówki oka: \r\n0\r\n"_s));
    p.WartDopLs = 0; // the thermal part left out of the multiples
    // The thermal size is still 10, so heading a) keeps its letter, but the text now stops after
    // the first part and its line end.
    EXPECT_EQ(WynikKrotnWidz(p), u"a) Zagrożenie fotochemiczne siatkówki oka: \r\n0\r\n"_s);
}

namespace {

// The numbers go in as time, source size, value. nr becomes PomiarId, by which the representatives
// are reported later; an empty zagr makes a row without a hazard.
WierszKartyWidz w(int nr, const char16_t* zagr, double t, double alfa, double wart) {
    WierszKartyWidz r;
    r.PomiarId = nr;
    r.Zagr = QString::fromUtf16(zagr);
    r.T = t;
    r.WymiarZr = alfa;
    r.WartSr = wart;
    return r;
}

} // namespace

// A photochemical row with alpha 0 still gets a multiple, as a small source: 5 / 0.01 = 500. A
// thermal row with alpha 0 gets none, yet its quantity is still named.
TEST(VisibleCard, RowMultiplesAndQuantities) {
    const struct {
        int wariant;
        WierszKartyWidz wiersz;
        double krotn;
        QString param;
    } cases[] = {
        {1, w(1, kZagrFotochem, 100, 20, 50), 0.5, u"Lzint [Jcm^-2sr^-1]"_s},    // 50 / 100
        {1, w(1, kZagrFotochem, 20000, 20, 50), 5000, u"Ls [Wcm^-2sr^-1]"_s},    // 50 / 0.01
        {1, w(1, kZagrFotochem, 100, 5, 0.2), 20, u"Ns [Jcm^-2]"_s},             // 0.2 / 0.01
        {1, w(1, kZagrFotochem, 20000, 5, 2), 2, u"Es [µWcm^-2]"_s},             // 2 / 1
        {2, w(1, kZagrFotochem, 100, 20, 50), 0.005, u"Lb [Wm^-2sr^-1]"_s},      // 50 / (1e6 / 100)
        {2, w(1, kZagrFotochem, 100, 5, 0.5), 0.5, u"Eb [Wm^-2]"_s},             // 0.5 / (100 / 100)
        {1, w(1, kZagrTerm, 1, 2, 5), 2, u"Ls [Wcm^-2sr^-1]"_s},                 // 5 / 2.5
        {2, w(1, kZagrTerm, 20, 10, 28e5), 1, u"Lr [Wm^-2sr^-1]"_s},              // 28e5 / (28e6 / 10)
        {1, w(1, kZagrTerm, 1, 0, 5), 0, u"Ls [Wcm^-2sr^-1]"_s},                 // alpha 0: no limit
        {1, w(1, kZagrFotochem, 100, 0, 5), 0.5 * 1000, u"stary"_s},             // alpha 0: PARAM kept
        {1, w(1, u"", 100, 5, 5), 0, u"stary"_s},                                // no hazard
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wariant << " " << c.wiersz.Zagr.toStdString() << " t " << c.wiersz.T);
        // The tolerance is relative because the 0.01 limit is a single-precision number, so 50 /
        // 0.01 is not exactly 5000. For an expected 0 the tolerance is 0 too, and the result must
        // match exactly.
        EXPECT_NEAR(KrotnoscWierszaWidz(c.wariant, c.wiersz), c.krotn, c.krotn * 1e-6);
        // "stary" plays the quantity already stored in the row. It comes back unchanged when the
        // row has no hazard or a photochemical row has no angle.
        EXPECT_EQ(ParamWierszaWidz(c.wariant, c.wiersz.Zagr, c.wiersz.T, c.wiersz.WymiarZr, u"stary"_s), c.param);
    }
    EXPECT_EQ(PrzeliczenieDlaParamu(u"Ns [Jcm^-2]"_s).Jednostka, u"[Wcm^-2]"_s);
    EXPECT_EQ(PrzeliczenieDlaParamu(u"Lzint [Jcm^-2sr^-1]"_s).Etykieta, u"Skuteczna luminancja energetyczna"_s);
    // Es is already a rate per area, so there is no conversion to offer and the label is empty,
    // unlike the time-integrated Ns and Lzint.
    EXPECT_TRUE(PrzeliczenieDlaParamu(u"Es [µWcm^-2]"_s).Etykieta.isEmpty());
}

TEST(VisibleCard, RepresentativesByTheCardsOwnVariant) {
    // Equal multiples: the later row; a thermal row of multiple 0 (alpha 0) still represents.
    const QList<WierszKartyWidz> rowne{w(1, kZagrFotochem, 100, 20, 50), w(2, kZagrFotochem, 100, 20, 50),
                                       w(3, kZagrTerm, 5, 0, 7)};
    ReprezentanciWidz r = WybierzReprezentantowWidz(1, rowne);
    // Rows 1 and 2 both give 50 / 100 = 0.5, so the later one replaces the earlier.
    EXPECT_EQ(r.NrF, 2);
    EXPECT_EQ(r.NrT, 3);
    EXPECT_EQ(r.ParametrF, u"Zintegrowana luminancja energetyczna Lzint [Jcm^-2sr^-1]"_s);

    // Row 1: alpha 20 over 20000 s, 1 -> variant 1 1 / 0.01 = 100, variant 2 1 / 100 = 0.01; row 2:
    // alpha 5 over 100 s, 0.5 -> variant 1 50, variant 2 0.5 / 1 = 0.5. The variant-1 limits pick
    // row 1; a variant-2 card picks row 2 by its own limits.
    const QList<WierszKartyWidz> wiersze{w(1, kZagrFotochem, 20000, 20, 1), w(2, kZagrFotochem, 100, 5, 0.5)};
    EXPECT_EQ(WybierzReprezentantowWidz(1, wiersze).NrF, 1);
    EXPECT_EQ(WybierzReprezentantowWidz(2, wiersze).NrF, 2);
    // The card takes its value from the representative, here the 0.5 of row 2, so the choice of
    // variant changes what is stored and not just a row number.
    EXPECT_EQ(ObliczKarteWidz(2, wiersze).Karta.WartZm, 0.5);
}

TEST(VisibleCard, CalculationReportAndCardRow) {
    // The third row has neither a time nor a value, so it raises the error flag while the other
    // two still supply the card.
    const QList<WierszKartyWidz> wiersze{w(1, kZagrFotochem, 100, 5, 0.2), w(2, kZagrTerm, 1, 2, 5),
                                         w(3, kZagrTerm, 0, 2, 0)};
    const WynikKartyWidz k = ObliczKarteWidz(1, wiersze);
    EXPECT_TRUE(k.Blad);
    // The fields run size, time, value, limit, first photochemical and then thermal: 5 / (2 x 1) =
    // 2.5 is the last. double(0.01f) is needed because the limit is computed in single precision,
    // and the outer parentheses keep the braces' commas from splitting the macro's arguments.
    EXPECT_EQ(k.Karta, (KartaWidz{5, 100, 0.2, double(0.01f), 2, 1, 5, 2.5}));
    // The time is that of the photochemical representative, not the thermal row's 1 s or the sum
    // of 101 s.
    EXPECT_DOUBLE_EQ(k.CzasEksp, 100);
    EXPECT_EQ(k.Reprezentanci.NrF, 1);
    EXPECT_EQ(k.Reprezentanci.NrT, 2);
    // The data rows start at index 6 of the report, so row 3 is at index 8; a change to the
    // heading lines shifts both.
    EXPECT_EQ(k.Raport[6], u"|  1|  OK  |         0.0|     0.0|fotochemiczne|  100.00|  5.00|                   |     0.20|"_s);
    EXPECT_EQ(k.Raport[8].left(12), u"|  3|Błąd 4|"_s) << "the last error of the row wins";
    EXPECT_TRUE(k.Raport.contains(u"Numery błędów"_s));
    EXPECT_TRUE(k.Raport.contains(u"Zagrożenie termiczne: "_s));
    EXPECT_TRUE(k.Raport.contains(u"Skuteczna luminancja energetyczna    5.00 Ls [Wcm^-2sr^-1]"_s));
    EXPECT_TRUE(k.Raport.contains(u"Skuteczne napromienienie Ns [Jcm^-2]:    0.20 "_s));
    // Each sentence ends with two spaces, and the second sentence appears only when a row had an
    // error.
    EXPECT_EQ(k.Opis, u"Wykonano obliczenia na danych szczegółowych.  Stwierdzono błąd w danych pomiarowych.  "_s);

    // Photochemical rows only: no thermal block; the thermal limit of alpha = t = 0 is 0.
    const WynikKartyWidz f = ObliczKarteWidz(2, {w(1, kZagrFotochem, 100, 5, 0.5)});
    EXPECT_FALSE(f.Blad);
    // The photochemical limit is 100 / 100 = 1 and the four thermal fields stay 0, as no row
    // represents that hazard.
    EXPECT_EQ(f.Karta, (KartaWidz{5, 100, 0.5, 1, 0, 0, 0, 0}));
    EXPECT_FALSE(f.Raport.contains(u"Zagrożenie termiczne: "_s));
    EXPECT_EQ(f.Opis, u"Wykonano obliczenia na danych szczegółowych.  "_s);
    // No rows at all: zeros and the limits of t = alpha = 0 (single-precision limits).
    EXPECT_EQ(ObliczKarteWidz(1, {}).Karta, (KartaWidz{0, 0, 0, double(0.01f), 0, 0, 0, 0}));
    // The thermal limit is kept to two decimals, halves to even: 5 / (3 x 1) = 1.67.
    EXPECT_DOUBLE_EQ(ObliczKarteWidz(1, {w(1, kZagrTerm, 1, 3, 1)}).Karta.WartDopLs, 1.67);
}
