// A laser measurement's numbers and texts: the card version by date, the hazard labels, units and
// quantity names, the conversion of the measured value into a limit's quantity, the version-2
// rows' limits (the panel's 1064 nm example, 600 nm, pulses at and below Ti, a frequency of 0),
// the multiples (a zero limit), the groups' ratings and the measurement's texts.

#include "factors/radiation/rules/laser_limits.h"
#include "factors/radiation/rules/laser_measurement.h"
#include "factors/radiation/rules/laser_texts.h"

#include "support/test_values.h"

#include <gtest/gtest.h>

using namespace kelm::radiation;
using namespace Qt::StringLiterals;
using kelm::test::d;

namespace {

// A version-2 measurement with just its identity filled in; the tests set the rows' values and
// limits themselves. Prom 0 stands for continuous and 1 for pulsed radiation. The default organ
// code 1 means the eye here, because version 2 codes the skin as 0.
PomiarLasera v2(qint16 Prom, float DlFali, qint16 OkoSkora = 1) {
    PomiarLasera p;
    p.Wersja = 2;
    p.Prom = Prom;
    p.DlFali = DlFali;
    p.OkoSkora = OkoSkora;
    return p;
}

} // namespace

TEST(LaserMeasurement, CardVersionByDateAndTheNewMeasurement) {
    // The version changes between two consecutive days, so both sides of the bound are checked; a
    // missing date falls to the newer version.
    EXPECT_EQ(WersjaKartyLasera(d(2010, 8, 20)), 1);
    EXPECT_EQ(WersjaKartyLasera(d(2010, 8, 21)), 2);
    EXPECT_EQ(WersjaKartyLasera(QDate()), 2) << "no session date";
    const PomiarLasera p;
    EXPECT_NEAR(p.WartDop, 71.66, 0.005) << "18 x 10^0.6: eye, direct viewing, 1000 nm, 1 s";
    EXPECT_EQ(p.WartZm, 0.f);
    // The three arguments are the stored organ code, the version it was stored under and the
    // version wanted. Crossing between versions 1 and 2 flips the code, so eye 0 becomes 1, while
    // equal versions return it untouched. Copying the code across versions without this call would
    // turn an eye measurement into a skin one.
    EXPECT_EQ(p.KlasaLas, u"II"_s);
    // The organ keeps its meaning across the versions' codings.
    EXPECT_EQ(PomiarLasera::OrganWWersji(0, 1, 2), 1) << "eye";
    EXPECT_EQ(PomiarLasera::OrganWWersji(1, 2, 1), 0) << "eye";
    EXPECT_EQ(PomiarLasera::OrganWWersji(1, 1, 2), 0) << "skin";
    EXPECT_EQ(PomiarLasera::OrganWWersji(1, 2, 2), 1) << "no switch";
}

TEST(LaserMeasurement, LabelsUnitsAndQuantityNames) {
    // Row numbers depend on the mode: row 2 is photochemical for continuous radiation but the
    // thermal pulse group for pulsed, where row 3 is the photochemical one. In these cases the
    // third argument switches the organ word on and the fifth the quantity with its unit.
    EXPECT_EQ(DajOpisParam(1, 1, 0, 1, 1, 1, 1064), u"termiczne - pojedynczy impuls - N [J/m2]"_s);
    EXPECT_EQ(DajOpisParam(0, 0, 1, 0, 0, 2, 500), u"fotochemiczne skóry"_s);
    EXPECT_EQ(DajOpisParam(0, 0, 0, 1, 1, 2, 700), QString()) << "continuous row 2 above 600 nm";
    // The label's wavelength bound includes 600 nm, whereas the limit calculation gives no
    // photochemical row at exactly 600 nm. The two bounds are pinned separately, so changing one
    // must not silently move the other.
    EXPECT_EQ(DajOpisParam(0, 0, 0, 1, 1, 2, 600), u"fotochemiczne  - E [W/m2]"_s) << "600 nm is in";
    EXPECT_EQ(DajOpisParam(1, 0, 1, 1, 0, 2, 800), u"termiczne oka- grupa impulsów"_s);
    EXPECT_EQ(DajOpisParam(1, 1, 1, 1, 0, 3, 400), u"fotochemiczneoka"_s) << "no blank before the word";
    EXPECT_EQ(DajOpisParam(1, 1, 0, 1, 1, 3, 601), QString());
    // The first argument puts the quantity's letter in front and the second picks the quantity: 1
    // for J/m2, 0 for W/m2. Without the letter the leading blank remains.
    EXPECT_EQ(DajJednostke(1, 1), u"N [J/m2]"_s);
    EXPECT_EQ(DajJednostke(0, 0), u" [W/m2]"_s);
    EXPECT_EQ(DajJednostke(1, 0), u"E [W/m2]"_s);
    EXPECT_EQ(DajNazweWielk(1), u"Napromienienie [J/m2]"_s);
    EXPECT_EQ(DajNazweWielk(0), u"Natężenie napromienienia [W/m2]"_s);
}

TEST(LaserMeasurement, TheOrganByTheMeasurementsOwnCardVersion) {
    // The two card versions code the organ oppositely (version 1: 0 eye; version 2: 0 skin).
    const struct {
        // Version 0 reads like version 1 in this text, so code 0 gives the eye there; only version
        // 2 turns the meaning round.
        int OkoSkora, Wersja;
        QString organ;
    } cases[] = {
        {0, 1, u"oko"_s}, {1, 1, u"skóra"_s}, {0, 0, u"oko"_s}, {0, 2, u"skóra"_s}, {1, 2, u"oko"_s}};
    for (const auto& c : cases)
        EXPECT_EQ(TekstOrganuLasera(c.OkoSkora, c.Wersja), c.organ) << c.OkoSkora << " v" << c.Wersja;
}

TEST(LaserMeasurement, MeasuredValueInTheQuantityOfALimit) {
    // The three times differ so that a result shows which of them was used. For the pulse group,
    // 100 / 0.001 = 1e5, then x 0.25 x 10 = 2.5e5; with the total time of 20 s the same steps give
    // 2e7.
    const double W = 100, f = 10, tj = 0.25, ti = 1e-3, tc = 20;
    const int T = kZagrozenieTermiczne, Fc = kZagrozenieFotochemiczne;
    const struct {
        // A continuous value is left alone when flaga is 0 and converted when it is 1; a pulsed
        // value is the reverse, left alone at 1 and converted at 0.
        int m, flaga, zagr, wiersz;
        // The pulse duration is given per row so that the last row can pass 0, where a plain
        // division would give infinity instead of the expected 0.
        double tiPodane, oczek;
        const char* skad;
    } cases[] = {
        {0, 0, T, 1, ti, 100, "continuous in W/m2 unchanged"},
        {0, 1, T, 1, ti, 25, "continuous thermal: W x single exposure time"},
        {0, 1, Fc, 2, ti, 2000, "continuous photochemical: W x total exposure time"},
        {1, 1, T, 2, ti, 100, "pulsed in J/m2 unchanged"},
        {1, 0, T, 1, ti, 1e5, "single pulse: W / pulse duration"},
        {1, 0, T, 2, ti, 2.5e5, "group: W / ti x tj x f"},
        {1, 0, Fc, 3, ti, 2e7, "photochemical row 3: W / ti x tc x f"},
        {1, 0, Fc, 2, ti, 0, "no such combination"},
        {1, 0, T, 1, 0, 0, "a pulse duration of 0 gives 0"},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(PrzeliczWartosc(c.m, c.flaga, c.zagr, c.wiersz, W, f, 1064, tj, c.tiPodane, tc),
                         c.oczek)
            << c.skad;
    // The panel's rows: pulsed rows in J/m2 multiply by the frequency without a conversion.
    const auto v = PrzeliczoneWartosciLasera(1, {1, 1, 1}, W, f, 500, tj, ti, tc);
    // Index 1 is row 2. The conversion alone leaves this pulsed J/m2 value at 100; the list of
    // rows then multiplies by the single exposure time and the frequency: 100 x 0.25 x 10 = 250.
    EXPECT_DOUBLE_EQ(v[1], 250);
    // Row 3 takes the total exposure time instead of the single one: 100 x 20 x 10 = 20000.
    EXPECT_DOUBLE_EQ(v[2], 20000);
    // Continuous radiation uses two rows, so the third stays 0 even with a measured value of 100.
    EXPECT_EQ(PrzeliczoneWartosciLasera(0, {1, 1, 0}, W, f, 500, tj, ti, tc)[2], 0) << "continuous row 3";
}

TEST(LaserMeasurement, RowLimitsOfTheSecondRegulation) {
    WejscieLasera2 we;
    we.Organ = kMDEOko;
    we.DlFali = 1064;
    we.CzasJedn = 0.25;
    auto w = ObliczWartDopLasera(we);
    EXPECT_NEAR(w[0].Wartosc, 31.8198, 1e-3) << "90 x 0.25^0.75";
    EXPECT_EQ(w[0].Flaga, kNapromienienie);
    // Liczony tells whether a row applies at all. It has to be read before Wartosc, because a
    // limit of 0 can also be a computed result, as the zero frequency below shows.
    EXPECT_FALSE(w[1].Liczony) << "1064 nm has no photochemical row";
    EXPECT_FALSE(w[2].Liczony);

    we.DlFali = 600;
    we.CzasCalk = 100;
    EXPECT_FALSE(ObliczWartDopLasera(we)[1].Liczony) << "exactly 600 nm: no photochemical row";
    we.DlFali = 599;
    // Nothing but the wavelength changed since the previous check, so the bound alone brings the
    // row in.
    EXPECT_TRUE(ObliczWartDopLasera(we)[1].Liczony);

    // Pulsed at 1064 nm (Ti = 5e-5 s): a pulse at or above Ti reuses the single-pulse limit.
    we = {};
    // The reset above also dropped the total exposure time, the organ and the wavelength, so what
    // the pulsed case needs is set again from here.
    we.Prom = 1;
    we.Organ = kMDEOko;
    we.DlFali = 1064;
    we.CzasJedn = 10;
    we.CzestPr = 100;
    we.CzasImp = 1e-4;
    w = ObliczWartDopLasera(we);
    const WynikMDE pojedynczy = ObliczMDE(kMDEOko, kZagrozenieTermiczne, 1064, 1e-4, 0);
    EXPECT_DOUBLE_EQ(w[0].Wartosc, pojedynczy.Wartosc);
    // C5 is the number of pulses to the power -0.25, and the number is exposure time x frequency:
    // 10 x 100 = 1000 pulses give about 0.178.
    const double c5 = std::pow(10.0 * 100, -0.25);
    // The group limit is the smaller of two: the single-pulse limit reduced by C5 and the limit
    // for the whole 10 s exposure. Without the second term a group with few pulses could be
    // allowed more than one continuous exposure of that length.
    EXPECT_DOUBLE_EQ(w[1].Wartosc, std::min(c5 * pojedynczy.Wartosc,
                                            ObliczMDE(kMDEOko, kZagrozenieTermiczne, 1064, 10, 0).Wartosc));
    // Shorter than Ti: the limit at Ti.
    we.CzasImp = 1e-6;
    // At 1e-6 s the pulse is shorter than Ti = 5e-5 s, so the base of the group limit is taken at
    // Ti and no longer at the pulse's own duration.
    w = ObliczWartDopLasera(we);
    EXPECT_DOUBLE_EQ(w[1].Wartosc,
                     c5 * ObliczMDE(kMDEOko, kZagrozenieTermiczne, 1064, DajCzasTi(1064), 0).Wartosc);
    // A frequency of 0: C5 = 0, the group limit 0.
    we.CzestPr = 0;
    w = ObliczWartDopLasera(we);
    // Zero pulses to a negative power would be infinite, so C5 is set to 0. The row still counts
    // as computed, which keeps it apart from a row that does not apply.
    EXPECT_TRUE(w[1].Liczony);
    EXPECT_EQ(w[1].Wartosc, 0);
    EXPECT_FALSE(w[2].Liczony) << "no photochemical row at 1064 nm";
}

TEST(LaserMeasurement, MultiplesAndRatings) {
    // At 500 nm continuous radiation has both the thermal and the photochemical row, so both pairs
    // of values take part in the multiple.
    PomiarLasera p = v2(0, 500);
    p.WartZm1 = 1, p.WartDop1 = 2;
    p.WartZm2 = 5, p.WartDop2 = 0;
    EXPECT_FLOAT_EQ(KrotnoscPomiaruLasera(p), 0.5f);
    EXPECT_DOUBLE_EQ(KrotnoscOcenyLasera(p), 0.5);
    p.WartZm1 = 0;
    EXPECT_EQ(KrotnoscPomiaruLasera(p), 0.f) << "row 2 counts -1 stored, the largest wins";
    p.WartDop1 = 0;
    // With both limits at 0 each row counts -1, so the largest is -1 too. This marker must not
    // reach the rating, where the next check expects 0.
    EXPECT_EQ(KrotnoscPomiaruLasera(p), -1.f);
    EXPECT_EQ(KrotnoscOcenyLasera(p), 0) << "a zero limit rates 0";
    PomiarLasera v1;
    v1.Wersja = 1;
    // Version 1 keeps one measured value and one limit instead of numbered rows, but a zero limit
    // is treated the same way: -1 for the stored multiple, 0 for the rating.
    v1.WartZm = 3, v1.WartDop = 0;
    EXPECT_EQ(KrotnoscPomiaruLasera(v1), -1.f);
    EXPECT_EQ(KrotnoscOcenyLasera(v1), 0);
    v1.Wersja = 0;
    v1.WartDop = 1;
    // 3 / 1 would be 3, yet version 0 is not rated, although the organ text accepts it as version
    // 1.
    EXPECT_EQ(KrotnoscOcenyLasera(v1), 0) << "no such version";

    const QDate r2012 = d(2012, 6, 1), r2004 = d(2004, 1, 1);
    const struct {
        double k;
        QDate data;
        bool pusta;
        // The four-digit codes join the risk level with the months to the next measurement: 2012
        // is level 2 after 12 months, 1024 level 1 after 24. The 2004 rows give plain levels
        // without a period. The fourth group's code does not depend on the multiple.
        kelm::core::OcenyGrup oczek;
    } cases[] = {
        {1, r2012, false, {2012, 2012, 2012, 4012}},
        {0.8, r2012, false, {2012, 2012, 2012, 4012}},
        {0.79, r2012, false, {1012, 1012, 1012, 4012}},
        {1.01, r2012, false, {3012, 3012, 3012, 4012}},
        {0.786, r2012, false, {1012, 1012, 1012, 4012}},
        {0.5, r2012, false, {1024, 1024, 1024, 4012}},
        {1, r2004, true, {20, 20, 20, 40}},
        {0.79, r2004, true, {10, 10, 10, 40}},
        {1.5, r2004, true, {30, 30, 30, 40}},
    };
    // No check for a previous measurement is passed. The 2012 multiples start at 0.5, above the
    // 0.4 at which the check would matter.
    for (const auto& c : cases)
        EXPECT_EQ(OcenyLasera(c.k, c.data, c.pusta, nullptr), c.oczek) << c.k << " " << c.data.year();
    // No further measurement: the previous one qualifies too.
    EXPECT_EQ(OcenyLasera(0.3, r2012, false,
                          [](const QString& Prog, int M) { return Prog == u"0.4"_s && M == 24; }),
              (kelm::core::OcenyGrup{1099, 1099, 1099, 4012}));
}

TEST(LaserMeasurement, TextsOfBothVersions) {
    PomiarLasera p = v2(0, 700);
    // The multiple is 25 / 31.8 = 0.786, which the texts show as 0.79.
    p.Jedn1 = 1, p.WartZm1 = 25, p.WartDop1 = 31.8f;
    p.Jedn2 = 0, p.WartZm2 = 5, p.WartDop2 = 0;
    EXPECT_EQ(WynikPomLasera(p), u"Oko:\r\na) Wyzn. 25"_s) << "700 nm: only row a)";
    EXPECT_EQ(NazwaParamLasera(p), u"a) Napromienienie [J/m2] - zagrożenie termiczne \r\n"_s);
    EXPECT_EQ(WynikTytulLasera(p), NazwaParamLasera(p));
    p.DlFali = 500;
    // Moving from 700 to 500 nm is enough to bring row b) into the text; its values were set from
    // the start but stayed hidden.
    EXPECT_EQ(WynikPomLasera(p), u"Oko:\r\na) Wyzn. 25\r\nb) Wyzn. 5"_s);
    EXPECT_EQ(WynikNDSLasera(p), u"Oko:\r\na) Dop.  31.8\r\nb) MDE   0"_s);
    EXPECT_EQ(WynikKrotnLasera(p), u"Oko:\r\na) Kr. 0.79\r\nb) Kr. 0"_s) << "a zero limit shows 0";
    // Lines inside a row end with \r\n, but a lone \r separates row a) from row b). The exact
    // blanks and breaks are part of the expected layout.
    EXPECT_EQ(WynikPomRapLasera(p),
              u"Oko:\r\na)Wyzn. 25\r\n  MDE   31.8\r\n  Kr.   0.79\rb)Wyzn. 5\r\n  MDE   0\r\n  Kr.   0"_s);
    const QString zb = ZbWynikPomRapLasera(p);
    EXPECT_TRUE(zb.contains(u"a) Wyzn. 25"_s)) << zb.toStdString();
    EXPECT_TRUE(zb.contains(u"b) Wyzn. 5"_s)) << "rows side by side: " << zb.toStdString();
    // Four line ends prove the side-by-side layout; the same two rows set one under the other
    // would need more lines.
    EXPECT_EQ(zb.count(u"\r\n"_s), 4) << "one band of columns: head and three lines";
    p.OkoSkora = 0;
    EXPECT_TRUE(WynikPomLasera(p).startsWith(u"Skóra:\r\n"_s));

    PomiarLasera s;
    s.Wersja = 1;
    s.WartZm = 35.83f;
    EXPECT_EQ(WynikTytulLasera(s), u"Wartość maksymalna"_s);
    // The quantity's name comes from the default limit, which the measurement still holds, as only
    // the version and the measured value were set.
    EXPECT_EQ(NazwaParamLasera(s), u"Napromienienie N [J/m2]"_s);
    EXPECT_EQ(WynikPomLasera(s), u"Oko: 35.8 J/m2"_s);
    // The default limit of 71.66 is shown with three digits, and 35.83 / 71.66 gives the multiple
    // 0.5 of the next check.
    EXPECT_EQ(WynikNDSLasera(s), u"Oko: 71.7 J/m2"_s);
    EXPECT_EQ(WynikKrotnLasera(s), u"Oko: 0.5"_s);
    EXPECT_EQ(WynikPomRapLasera(s),
              u"wartość maksymalna\rOko:\rZm. - 35.8 J/m2\r\nDp. - 71.7 J/m2\r\nKr. - 0.5"_s);
    s.WartDop = 0;
    EXPECT_EQ(WynikKrotnLasera(s), u"Oko: 0"_s) << "no first-regulation limit";
}
