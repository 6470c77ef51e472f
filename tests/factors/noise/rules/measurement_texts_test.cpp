// The result texts of a harmful-noise measurement, by period, date, uncertainty option and CNP.

#include "factors/noise/rules/measurement_texts.h"

#include "support/printers.h"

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
