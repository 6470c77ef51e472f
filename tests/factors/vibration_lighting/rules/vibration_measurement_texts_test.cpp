/*
 * Checks the texts that describe one vibration measurement: result, limits, multiples, captions,
 * report blocks and the threshold note. A PomiarDrgan is built by a helper, adjusted where a case
 * needs it and passed to the text functions. The wording turns on vibration type, card version,
 * the date 2005-08-27 and the 30-minute border. Spaces and line breaks are part of the expected
 * text, and they differ between whole-body and hand-transmitted vibration.
 */
#include "factors/vibration_lighting/rules/vibration_measurement_texts.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::vibration;
using namespace Qt::Literals::StringLiterals;

namespace {

// The last day without the action threshold and the first day with it.
const QDate przed(2005, 8, 26), od(2005, 8, 27);

// Whole-body: value 0.5 against 0.19 / 0.8, threshold 0.5; hand-transmitted: value 2.1 against
// 1.0 / 2.8, threshold 2.5; threshold exposure 0.3.
PomiarDrgan pomiar(Drgania czynnik, int wersja, QDate data, double czas) {
    const bool o = czynnik == Drgania::Ogolne;
    PomiarDrgan P;
    P.Czynnik = czynnik, P.DataPom = data, P.CzasEksp = czas;
    P.Dane.Wersja = wersja;
    P.Dane.Przysp01 = o ? 0.5f : 2.1f, P.Dane.WartDopK01 = o ? 0.19f : 1.0f,
    P.Dane.WartDopM01 = o ? 0.8f : 2.8f;
    // RownPrzysp differs from Przysp01, so a text that picks the wrong field shows up at once.
    P.Dane.RownPrzysp = 0.3f, P.Dane.ProgDz = o ? 0.5f : 2.5f;
    return P;
}
PomiarDrgan ogolne(int wersja, QDate data, double czas) {
    return pomiar(Drgania::Ogolne, wersja, data, czas);
}
PomiarDrgan miejscowe(int wersja, QDate data, double czas) {
    return pomiar(Drgania::Miejscowe, wersja, data, czas);
}

} // namespace

// From 2005-08-27 the threshold is appended, and up to 30 minutes the daily exposure is put before
// it as item b. The uncertainty needs its flag and also version 3 for whole-body vibration, while
// version 2 is enough for hand-transmitted.
TEST(VibrationMeasurementTexts, Results) {
    PomiarDrgan unc = ogolne(3, od, 20);
    unc.Dane.CNP = 0.05f, unc.RyzykoCNP = true;
    PomiarDrgan uncV2 = unc;
    uncV2.Dane.Wersja = 2;
    PomiarDrgan uncHand = miejscowe(2, od, 480);
    uncHand.Dane.CNP = 0.2f, uncHand.RyzykoCNP = true;
    const struct {
        PomiarDrgan p;
        QString wynik;
    } cases[] = {
        // Version 3 from 2005-08-27 with 20 minutes: value, threshold exposure, threshold.
        {ogolne(3, od, 20), u"a) 0.5\r\nb) 0.3\r\n próg działania  0.5"_s},
        {unc, u"a) 0.5 ± 0.05\r\nb) 0.3\r\n próg działania  0.5"_s},
        {uncV2, u"a) 0.5\r\nb) 0.3\r\n próg działania  0.5"_s}, // no uncertainty in version 2
        {ogolne(3, od, 480), u"a) 0.5\r\n próg działania  0.5"_s},
        {ogolne(2, przed, 20), u"a) 0.5"_s},
        {miejscowe(2, przed, 20), u"2.1"_s},
        {miejscowe(2, od, 480), u"a) 2.1\r\n  próg działania 2.5"_s},
        {uncHand, u"a) 2.1 ± 0.2\r\n  próg działania 2.5"_s},
        {miejscowe(2, od, 30), u"a) 2.1\r\nb) 0.3\r\n   próg działania 2.5"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wynik.toStdString());
        EXPECT_EQ(c.wynik, DajWynikPom(c.p));
    }
    EXPECT_EQ(u"a) 0.19-0.8"_s, DajWynikNDS(ogolne(3, od, 20)));
    // The stricter group comes first: 0.5 / 0.19 = 2.63. The second quotient divides by 0.8f,
    // giving slightly less than 0.625 and so 0.62.
    EXPECT_EQ(u"a) 2.63-0.62"_s, DajWynikKrotn(ogolne(3, od, 20)));
    EXPECT_EQ(u"a) 1-2.8"_s, DajWynikNDS(miejscowe(2, od, 20)));
}

// A negative Przysp marks a card with several crest-factor classes. A single value or limit would
// mislead there, so both texts are empty and the report block drops those lines. The multiples
// remain, taken from the absolute value: 0.63 / 0.2 = 3.15 and 0.63 / 0.63 = 1.
TEST(VibrationMeasurementTexts, VersionOneWithSeveralClasses) {
    PomiarDrgan P = ogolne(1, QDate(2000, 1, 1), 480);
    P.Dane.Przysp = -0.63f, P.Dane.WartDopK = 0.2f, P.Dane.WartDopM = 0.63f;
    EXPECT_EQ(QString(), DajWynikPom(P));
    EXPECT_EQ(QString(), DajWynikNDS(P));
    EXPECT_EQ(u"3.15-1"_s, DajWynikKrotn(P));
    EXPECT_EQ(u" KR-M. 1\r\n KR-K. 3.15\r\n"_s, DajWynikPomRap(P));
    P.Dane.Przysp = 0.63f;
    EXPECT_EQ(u"0.63"_s, DajWynikPom(P));
    EXPECT_EQ(u"0.2-0.63"_s, DajWynikNDS(P));
    EXPECT_EQ(u" WYZN.  0.63\r\n DP-M. 0.63\r\n DP-K. 0.2\r\n KR-M. 1\r\n KR-K. 3.15\r\n"_s,
              DajWynikPomRap(P));
}

// The block lists value, limits and then multiples, here 1 / 0.8 = 1.25 and 1 / 0.19 = 5.26. With
// the threshold the whole-body block ends in a line break; without it there is none.
TEST(VibrationMeasurementTexts, ReportBlocks) {
    PomiarDrgan P = ogolne(3, od, 480);
    P.Dane.Przysp01 = 1.0f;
    EXPECT_EQ(u"a) WYZN.  1\r\n DP-K i M. 0.8\r\n DP-Mł. 0.19\r\n KR-K i M. 1.25\r\n KR-Mł. 5.26\r\n próg "
              u"działania "
              u"0.5\r\n"_s,
              DajWynikPomRap(P));
    // Not late: no threshold; 0.5 against the single-precision 0.8 is shown as 0.62.
    EXPECT_EQ(u"a) WYZN.  0.5\r\n DP-K i M. 0.8\r\n DP-Mł. 0.19\r\n KR-K i M. 0.62\r\n KR-Mł. 2.63"_s,
              DajWynikPomRap(ogolne(3, przed, 480)));
    EXPECT_EQ(u"a) WYZN.  2.1\r\n   DP-K i M. 2.8\r\n   DP-Kc i Mł. 1\r\n   KR-K i M. 0.75\r\n   KR-Kc i Mł. "
              u"2.1\r\nb) 0.3\r\n   próg działania 2.5"_s,
              DajWynikPomRap(miejscowe(2, od, 30)));
    // In the summary block the threshold exposure starts a column of its own.
    const QString zb = DajZbWynikPomRap(miejscowe(2, od, 30));
    // The first line is checked by its two ends, which leaves the width of the padding between the
    // columns open.
    const QString pierwsza = zb.split(u"\r\n"_s).first();
    EXPECT_TRUE(pierwsza.startsWith(u"a) WYZN.  2.1"_s)) << zb.toStdString();
    EXPECT_TRUE(pierwsza.trimmed().endsWith(u"b) 0.3"_s)) << zb.toStdString();
}

// Captions follow the result: two items for a short exposure from 2005-08-27, otherwise one. Units
// and spacing vary by type and version, as in m/s2 against m/s^2.
TEST(VibrationMeasurementTexts, NamesAndTimes) {
    EXPECT_EQ(u"Wartość średnia (DrgaN ogólnych dla: kobiet - mężczyzn)"_s, DajWynikTytul(Drgania::Ogolne));
    EXPECT_EQ(
        u"a) Maksymalne przyspieszenie drgań kierunkowej składowej dominującej dla t<=30 min  [m/s^2]\r\nb) "
        u"Dzienna ekspozycja na drgania [m/s^2]"_s,
        DajNazweParamIJedn(ogolne(3, od, 30)));
    EXPECT_EQ(u"a) Dzienna ekspozycja na drgania [m/s^2]"_s, DajNazweParamIJedn(ogolne(3, przed, 31)));
    EXPECT_EQ(u"a) Maksymalna wartość sumy wektorowej przyśpieszeń drgań [m/s2]\r\nb) Dzienna ekspozycja na "
              u"drgania [m/s^2]\r\n"_s,
              DajNazweParamIJedn(ogolne(2, od, 30)));
    EXPECT_EQ(u" Maksymalna wartość sumy wektorowej przyśpieszeń drgań [m/s^2]"_s,
              DajNazweParamIJedn(miejscowe(2, przed, 30)));
    EXPECT_EQ(u"a) Dzienna ekspozycja na drgania [m/s^2]"_s, DajNazweParamIJedn(miejscowe(2, od, 31)));

    // Version 3 whole-body and version 2 hand cards cut the time to whole minutes and add the
    // unit, so 480.7 becomes 480. The other two show no unit: 480.7 appears as 481, while 20.5
    // keeps its decimal.
    EXPECT_EQ(u"480 [min]"_s, DajCzasEksp(ogolne(3, od, 480.7)));
    EXPECT_EQ(u"481"_s, DajCzasEksp(ogolne(2, od, 480.7)));
    EXPECT_EQ(u"480 [min]"_s, DajCzasEksp(miejscowe(2, od, 480.7)));
    EXPECT_EQ(u"20.5"_s, DajCzasEksp(miejscowe(1, od, 20.5)));
}

// The note needs a value strictly above the threshold, a date from 2005-08-27 and more than 30
// minutes; a rating of 30 suppresses it even then.
TEST(VibrationMeasurementTexts, ThresholdNote) {
    PomiarDrgan powyzej = ogolne(3, od, 480);
    powyzej.Dane.Przysp01 = 0.6f;
    PomiarDrgan reka = miejscowe(2, od, 480);
    reka.Dane.Przysp01 = 2.6f;
    // The copies differ from powyzej in one field, so a failing case points at a single condition.
    PomiarDrgan wczesny = powyzej;
    wczesny.DataPom = przed;
    PomiarDrgan krotki = powyzej;
    krotki.CzasEksp = 30;
    const struct {
        PomiarDrgan p;
        int ocena;
        QString dopisek;
    } cases[] = {
        {powyzej, 20, u"    (przekr. próg działania)"_s},
        {reka, 20, u"  (przekr. próg działania)"_s},
        {powyzej, 30, QString()},
        {wczesny, 20, QString()},
        {krotki, 20, QString()},
        {ogolne(3, od, 480), 20, QString()},    // 0.5 is not above 0.5
        {miejscowe(2, od, 480), 10, QString()}, // 2.1 below the threshold 2.5
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.dopisek, DajDopiskOceny(c.p, c.ocena));
}

// The threshold is shown from version 2 on and from 2005-08-27; an empty date hides it even for
// version 3.
TEST(VibrationMeasurementTexts, PanelRules) {
    EXPECT_FALSE(PokazProgDzialania(1, od));
    EXPECT_FALSE(PokazProgDzialania(2, przed));
    EXPECT_TRUE(PokazProgDzialania(2, od));
    EXPECT_FALSE(PokazProgDzialania(3, QDate()));

    EXPECT_FALSE(PokazNiepewnosc(Drgania::Ogolne, 2, true));
    EXPECT_TRUE(PokazNiepewnosc(Drgania::Ogolne, 3, true));
    EXPECT_TRUE(PokazNiepewnosc(Drgania::Miejscowe, 2, true));
    EXPECT_FALSE(PokazNiepewnosc(Drgania::Miejscowe, 1, true));
    EXPECT_FALSE(PokazNiepewnosc(Drgania::Miejscowe, 2, false));

    // Editing needs a date from 2005-08-27 and at most 30 minutes. With both met, a last argument
    // of 1 allows it, 2 and 3 do not.
    EXPECT_TRUE(RownPrzyspEdytowalne(od, 30, 1));
    EXPECT_FALSE(RownPrzyspEdytowalne(od, 31, 1));
    EXPECT_FALSE(RownPrzyspEdytowalne(od, 30, 2));
    EXPECT_FALSE(RownPrzyspEdytowalne(od, 30, 3));
    EXPECT_FALSE(RownPrzyspEdytowalne(przed, 30, 0));

    // A negative uncertainty is shown as zero, and two decimals are kept.
    EXPECT_EQ(u"0.00"_s, TekstNiepewnosci(-1.0f));
    EXPECT_EQ(u"0.05"_s, TekstNiepewnosci(0.05f));
}
