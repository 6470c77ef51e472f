// The result texts of a harmful-noise measurement, by period, date, uncertainty option and CNP.

#include "factors/noise/rules/measurement_texts.h"

#include "support/printers.h"
#include "support/summary_lines.h"

#include <gtest/gtest.h>

using namespace kelm::noise;
using namespace Qt::Literals::StringLiterals;

namespace {

DaneHalasFiz pomiar(int wersja) {
    DaneHalasFiz d = NowyHalasFiz(QDate(2010, 1, 1));
    d.Wersja = wersja;
    d.ZmPoz = 88;
    d.ZmSzcz = 141;
    d.ZmMaks = 100;
    d.ZmPozNP = 1.5f;
    d.ZmSzczNP = 2;
    d.ZmMaksNP = 0;
    return d;
}

} // namespace

TEST(NoiseMeasurementTexts, ResultsByPeriodUncertaintyAndThresholds) {
    const struct {
        int wersja;
        QDate data;
        bool cnp;
        float markerCNP;
        const char16_t* wynik;
    } cases[] = {
        // Periods 1 and 2: no blank after the parenthesis, no uncertainty, no final CRLF.
        {2, QDate(2004, 1, 1), true, 0, u"a)88\r\nb)141\r\nc)100"},
        // Period 3 before the thresholds: two-sided interval.
        {3, QDate(2005, 8, 26), true, 0, u"a) 88 ± 1.5\r\nb) 141 ± 2\r\nc) 100\r\n"},
        // Period 4 from 2005-08-27: one-sided interval and the threshold lines.
        {4, QDate(2010, 1, 1), true, 0,
         u"a) 88 + 1.5\r\n  próg działania 80\r\nb) 141 + 2\r\n  próg działania 135\r\nc) 100\r\n"},
        // A stored CNP of -1 leaves out the uncertainties of b) and c) only.
        {4, QDate(2010, 1, 1), true, -1,
         u"a) 88 + 1.5\r\n  próg działania 80\r\nb) 141\r\n  próg działania 135\r\nc) 100\r\n"},
        // With the option off no uncertainty is printed.
        {4, QDate(2010, 1, 1), false, 0,
         u"a) 88\r\n  próg działania 80\r\nb) 141\r\n  próg działania 135\r\nc) 100\r\n"},
    };
    for (const auto& c : cases) {
        DaneHalasFiz d = pomiar(c.wersja);
        d.CNP = c.markerCNP;
        EXPECT_EQ((TekstyHalasFiz{d, c.data, c.cnp}.WynikPom()), QString::fromUtf16(c.wynik))
            << c.wersja << " " << c.data.toString(Qt::ISODate).toStdString();
    }
}

TEST(NoiseMeasurementTexts, PeriodOneHasNoLimitsOfPregnantWomenAndJuveniles) {
    DaneHalasFiz d = pomiar(1);
    const TekstyHalasFiz t{d, QDate(2000, 1, 1), true};
    EXPECT_EQ(t.WynikNDS(), u"a) 85\r\n  Kc: 65\r\n  Mł: 80\r\nb) 135\r\nc) 115\r\n"_s);
    EXPECT_FALSE(t.WynikKrotn().contains(u"Kc/Mł"_s));

    d.Wersja = 2;
    EXPECT_EQ(t.WynikNDS(),
              u"a) 85\r\n  Kc: 65\r\n  Mł: 80\r\nb) 135\r\nKc/Mł: 130\r\nc) 115\r\nKc/Mł: 110"_s);
    // 88 against 85 is the energy multiple 1.995, 141 against 135 the pressure multiple 1.995 (both
    // shown as 2); 141 against 130 is 3.548.
    EXPECT_TRUE(t.WynikKrotn().startsWith(u"a)  2\r\n"_s)) << t.WynikKrotn().toStdString();
    EXPECT_TRUE(t.WynikKrotn().contains(u"b)  2\r\n Kc/Mł 3.55\r\n"_s)) << t.WynikKrotn().toStdString();
}

TEST(NoiseMeasurementTexts, ReportBlocksStandSideBySideInTheSummary) {
    const DaneHalasFiz d = pomiar(4);
    const TekstyHalasFiz t{d, QDate(2010, 1, 1), false};
    const QString rap = t.WynikPomRap();
    EXPECT_TRUE(rap.startsWith(u"a)ZM.  88\r\n  DP.  85\r\n"_s)) << rap.toStdString();
    EXPECT_TRUE(rap.contains(u"  próg działania 80\r\nb)ZM.  141\r\n"_s)) << rap.toStdString();
    EXPECT_TRUE(rap.endsWith(u"   Kc./Mł 0.32\r\n"_s)) << rap.toStdString();

    const QString zb = t.ZbWynikPomRap();
    EXPECT_FALSE(zb.contains(u'$'));
    EXPECT_TRUE(zb.section(u"\r\n"_s, 0, 0).contains(u"b)ZM."_s)) << "the b) block is a column beside a)";
}

namespace {

DaneHalasUc pomiarUc(int wersja) {
    DaneHalasUc d = NowyHalasUc(QDate(2010, 1, 1), 2);
    d.Wersja = wersja;
    d.ZmPoz = 70;
    d.ZmSzcz = 136;
    d.ZmMaks = 100;
    d.ZmPozNP = 1.5f;
    return d;
}

} // namespace

TEST(NoiseMeasurementTexts, OnerousNoisePrintsTheKcMlLimitsInPeriodTwoAndTheReportFromTwoOn) {
    const struct {
        int wersja;
        const char16_t *wynik, *nds, *krotn;
    } cases[] = {
        {1, u"a) 70\r\nb) 136\r\nc) 100", u"a) 55\r\nb) 135\r\nc) 115", u"a) 31.6\r\nb) 1.12\r\nc)  0.18"},
        {2, u"a) 70 ± 1.5\r\nb) 136\r\nc) 100", u"a) 55\r\nb) 135\r\nKc/Mł: 130\r\nc) 115\r\nKc/Mł: 110",
         u"a) 31.6\r\nb) 1.12\r\n Kc/Mł 2\r\nc)  0.18\r\n Kc/Mł 0.32"},
        {3, u"a) 70 + 1.5\r\nb) 136\r\nc) 100", u"a) 55\r\nb) 135\r\nc) 115",
         u"a) 31.6\r\nb) 1.12\r\nc)  0.18"},
    };
    for (const auto& c : cases) {
        const DaneHalasUc d = pomiarUc(c.wersja);
        const TekstyHalasUc t{d, true};
        EXPECT_EQ(t.WynikPom(), QString::fromUtf16(c.wynik)) << c.wersja;
        EXPECT_EQ(t.WynikNDS(), QString::fromUtf16(c.nds)) << c.wersja;
        EXPECT_EQ(t.WynikKrotn(), QString::fromUtf16(c.krotn)) << c.wersja;
        EXPECT_EQ(t.WynikPomRap().contains(u"   Kc./Mł "_s), c.wersja >= 2) << c.wersja;
        EXPECT_FALSE(t.WynikPomRap().endsWith(u"\r\n"_s)) << c.wersja;
    }
    // The option off: no uncertainty.
    const DaneHalasUc d = pomiarUc(3);
    EXPECT_EQ((TekstyHalasUc{d, false}).WynikPom(), u"a) 70\r\nb) 136\r\nc) 100"_s);
    EXPECT_TRUE((TekstyHalasUc{d, false}).ZbWynikPomRap().contains(u"b)ZM."_s));
}

TEST(NoiseMeasurementTexts, HarmfulInfrasoundBandsPrintTheLowerOfTiedBandsAndUncertaintyInVersionThree) {
    DaneHalasInfraFiz d = NowyHalasInfraFiz(QDate(2000, 1, 1));
    ASSERT_EQ(d.Wersja, 1);
    // All zero: the multiples are 0, not 10^(-L/20).
    EXPECT_EQ((TekstyHalasInfraFiz{d, true}).WynikKrotn().count(u": 0 Kc/Mł: 0 ) "_s), 4);
    // 8 and 16 Hz the same multiple for men (110 dB against 110): the 8 Hz band is printed.
    d.Pasma[1].ZmPoz = 110;
    d.Pasma[2].ZmPoz = 110;
    const QString rap = (TekstyHalasInfraFiz{d, true}).WynikPomRap();
    EXPECT_TRUE(rap.startsWith(u"a) 8Hz (Mężczyźni): \r\n  ZM. 110\r\n  DP. 110\r\n  KR. 1\r\n"_s))
        << rap.toStdString();
    EXPECT_TRUE(rap.endsWith(u"\r\n\r\n"_s));
    EXPECT_EQ((TekstyHalasInfraFiz{d, true}).WynikPom().left(22), u"a) 4 Hz 0b) 0\r\na) 8 Hz"_s);

    const struct {
        QDate data;
        int wersja;
        const char16_t* wynik;
    } cases[] = {{QDate(2005, 3, 29), 2, u"a) 100\r\nb) 140"},
                 {QDate(2005, 3, 30), 3, u"a) 100 ± 1.5\r\nb) 140"}};
    for (const auto& c : cases) {
        DaneHalasInfraFiz g = NowyHalasInfraFiz(c.data);
        EXPECT_EQ(g.Wersja, c.wersja);
        g.RPozG = 100;
        g.RPozGNP = 1.5f;
        g.SzczPoz = 140;
        EXPECT_EQ((TekstyHalasInfraFiz{g, true}).WynikPom(), QString::fromUtf16(c.wynik));
        EXPECT_EQ((TekstyHalasInfraFiz{g, true}).WynikNDS(),
                  u"a) 102\r\n   Kc/Mł: 86\r\nb) 145\r\n   Kc/Mł: 135"_s);
    }
}

TEST(NoiseMeasurementTexts, OnerousInfrasoundOfTheYearsWithoutAMethodPrintsTheBands) {
    DaneHalasInfraUc d = NowyHalasInfraUc(QDate(2005, 1, 1), 0);
    ASSERT_EQ(d.Wersja, 0);
    const TekstyHalasInfraUc t{d, false};
    EXPECT_TRUE(t.NazwaParamIJedn().startsWith(u"a) Średni poziom"_s));
    EXPECT_EQ(t.WynikNDS().section(u"\r\n"_s, 0, 1), u"a) 4 Hz 0\r\nb) 4 Hz 137"_s);
    EXPECT_TRUE(t.WynikKrotn().endsWith(u"b) 31.5 Hz0"_s)) << "a limit of 0 gives the multiple 0";
    // Version 2: the level during the stay only with conceptual work.
    DaneHalasInfraUc g = NowyHalasInfraUc(QDate(2010, 1, 1), 0);
    g.RPozG8h = 95;
    g.RPozGTe = 100;
    EXPECT_EQ((TekstyHalasInfraUc{g, false}).WynikNDS(), u"a)102\r\n Kc/Mł.86"_s);
    g.PracaKonc = 1;
    EXPECT_EQ((TekstyHalasInfraUc{g, false}).WynikNDS(), u"a)102\r\n Kc/Mł.86\r\nb) 86"_s);
    EXPECT_TRUE((TekstyHalasInfraUc{g, false}).ZbWynikPomRap().contains(u"b) ZM. 100"_s));
}

TEST(NoiseMeasurementTexts, UltrasoundChoosesTheBandThatMattersForEachGroup) {
    // Version 1 with a maximum above its limit: one band, no multiples.
    DaneHalasUltra v1 = NowyHalasUltra(QDate(2000, 1, 1));
    v1.Pasma[0].ZmMaks = 101;
    v1.Pasma[5].ZmMaks = 131;
    PasmaWybraneUltra w;
    const TekstyHalasUltra t1{v1, w, false};
    EXPECT_EQ(t1.WynikPom(), u"10 kHz :\r\n  Zm.      101\r\n"_s);
    EXPECT_TRUE(t1.WynikKrotn().isEmpty());

    // Version 4: before any results text every group names the 10 kHz band.
    DaneHalasUltra v4 = NowyHalasUltra(QDate(2017, 5, 1));
    v4.Pasma[2].Leq = 80;    // E = 1 against 80
    v4.Pasma[3].LMaks = 110; // P = 1 against 110: the maximum-level multiple wins the tie
    v4.Pasma[3].LMaksNP = 2;
    PasmaWybraneUltra w4;
    const TekstyHalasUltra t4{v4, w4, true};
    EXPECT_TRUE(t4.WynikNDS().startsWith(u"10 kHz (Mężczyźni/Kobiety):\r\n"_s));
    const QString pom = t4.WynikPom();
    EXPECT_TRUE(pom.startsWith(u"20 kHz (Mężczyźni/Kobiety):\r\na) 0\r\nb) 110 ± 2\r\n"_s))
        << pom.toStdString();
    EXPECT_EQ(w4.MK, 3);
    EXPECT_TRUE(t4.WynikNDS().startsWith(u"20 kHz (Mężczyźni/Kobiety):\r\na) 90\r\nb) 110\r\n"_s));
    // Version 2: no uncertainty even with the option.
    DaneHalasUltra v2 = NowyHalasUltra(QDate(2003, 1, 1));
    v2.Pasma[0].Leq = 70;
    v2.Pasma[0].LeqNP = 2;
    PasmaWybraneUltra w2;
    EXPECT_TRUE((TekstyHalasUltra{v2, w2, true}).WynikPom().contains(u"a) 70\r\n"_s));
    EXPECT_TRUE((TekstyHalasUltra{v2, w2, true}).ZbWynikPomRap().contains(u"a)Wyzn."_s));

    // The summary keeps every line of the result, the last band's multiple included.
    for (const TekstyHalasUltra& t : {t4, TekstyHalasUltra{v2, w2, false}})
        EXPECT_TRUE(kelm::test::everyLineLaidOut(t.WynikPomRap(), t.ZbWynikPomRap()));
}
