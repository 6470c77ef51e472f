/*
 * Checks how vibration cards turn rows of three axis accelerations and minutes into one result.
 * Rows built by wiersz go into a card function, which returns the chosen value with its time,
 * limits, caption and report text. The recurring question is whether the short-exposure maximum or
 * the eight-hour value wins, because the time, limits and caption switch with it. Version 2 works
 * on vector sums, version 3 on separate axes.
 */
#include "factors/vibration_lighting/rules/vibration_card_v23.h"

#include "factors/vibration_lighting/vibration_cases.h"
#include "platform/report/inspect.h"
#include "support/printers.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kelm::vibration;
using namespace vibration_test;
using namespace Qt::Literals::StringLiterals;

namespace {

WierszDrganV23 wiersz(int id, std::array<double, 3> rms, int t) {
    return {id, rms, t};
}

// d2005 lies before both August 2005 switches tested here, the whole-body limit on the 9th and the
// hand caption on the 27th; d2010 lies after them.
const QDate d2005(2005, 1, 1), d2010(2010, 1, 1);
const QString kMaksSuma = u"Maksymalna suma wektorowa przyspieszeń drgań [m/s^2]"_s;
const QString kRownSuma = u"Równoważna dla 8 godzin wartość sumy wektorowej przyspieszeń drgań [m/s^2]"_s;

} // namespace

// Whole-body X and Y are weighted by 1.4 before squaring, hence 1.96; the hand sum is unweighted,
// sqrt(1 + 4 + 4) = 3.
TEST(VibrationCardV2, VectorSums) {
    EXPECT_DOUBLE_EQ(std::sqrt(1.96 * 0.25 + 1.96 * 0.16 + 1.0),
                     SumaWektorowa(Drgania::Ogolne, {0.5, 0.4, 1.0}));
    EXPECT_EQ(3.0, SumaWektorowa(Drgania::Miejscowe, {1.0, 2.0, 2.0}));
    // 0 is a usable row, 1 a zero time, 2 a zero acceleration. The last row has both errors and
    // gives 2, so the acceleration takes precedence.
    EXPECT_EQ(0, BladWierszaV23(wiersz(1, {1, 1, 1}, 10)));
    EXPECT_EQ(1, BladWierszaV23(wiersz(1, {1, 1, 1}, 0)));
    EXPECT_EQ(2, BladWierszaV23(wiersz(1, {1, 0, 1}, 0)));
}

// Up to 30 minutes in total the largest vector sum is the result. Above that, both candidates are
// compared as multiples of their own limits: at 31 minutes aws = 1.407 gives 1.407 * sqrt(31 /
// 480) / 0.8 = 0.447 against 1.407 / 3.2 = 0.440, so the eight-hour value wins.
TEST(VibrationCardV2, ShortOrEightHourResult) {
    const std::array<double, 3> a{0.5, 0.5, 1.0};
    const double aws = SumaWektorowa(Drgania::Ogolne, a);
    const struct {
        QList<WierszDrganV23> rows;
        bool krotki;
        int czas;
        double przysp;
    } cases[] = {
        {{}, true, 0, 0.0}, // a card without rows
        {{wiersz(1, a, 30)}, true, 30, aws},
        {{wiersz(1, a, 31)}, false, 31, aws * std::sqrt(31.0 / 480)}, // 31 min compares the multiples
        {{wiersz(1, a, 10), wiersz(2, a, 20)}, true, 10, aws},        // the first largest sum keeps its time
        // m8 = 0.75 / 0.8 equals m30 = 3 / 3.2: still the short-exposure result.
        {{wiersz(1, {0, 0, 3.0}, 26), wiersz(2, {0, 0, 1.5}, 16)}, true, 26, 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows.size() << " rows, " << c.czas);
        const WynikKartyV23 R = ObliczKarteOgolneV2(c.rows, 0.0, d2010);
        EXPECT_EQ(c.krotki, R.WynikKrotki);
        EXPECT_EQ(c.czas, R.CzasEksp);
        EXPECT_DOUBLE_EQ(c.przysp, R.Przysp01);
        EXPECT_EQ(c.krotki ? kMaksSuma : kRownSuma, R.OpisWyniku);
        // The limits are widened from single precision, so a plain 3.2 or 0.8 would fail this
        // exact comparison.
        EXPECT_EQ(double(c.krotki ? 3.2f : 0.8f), R.WartDopM01);
        EXPECT_EQ(double(c.krotki ? 0.76f : 0.19f), R.WartDopK01);
    }
}

// A stored 0.25 or 1.0, the long and short form of the older limit, outranks the date, and the
// duration then picks which of the two is returned. A stored 0.19 does not force the newer limit:
// the date still decides.
TEST(VibrationCardV2, StoredLowerLimit) {
    const QList<WierszDrganV23> dlugi{wiersz(1, {0.5, 0.5, 1.0}, 480)};
    const QList<WierszDrganV23> krotki{wiersz(1, {0.5, 0.5, 1.0}, 20)};
    const struct {
        double zapisana;
        QDate data;
        const QList<WierszDrganV23>* rows;
        double wartDopK01;
    } cases[] = {
        {0.25, d2010, &dlugi, 0.25}, // a card storing 0.25 keeps 0.25 and 1.0 whatever its date
        {0.25, d2010, &krotki, 1.0},
        {1.0, d2010, &dlugi, 0.25},
        {0.19, QDate(2005, 8, 8), &dlugi, 0.25}, // the date gives the old limits again
        {0.19, QDate(2005, 8, 8), &krotki, 1.0},
        {0.19, QDate(2005, 8, 9), &dlugi, double(0.19f)},
        {0.19, QDate(2005, 8, 9), &krotki, double(0.76f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zapisana << ' ' << c.data.toString().toStdString());
        EXPECT_EQ(c.wartDopK01, ObliczKarteOgolneV2(*c.rows, c.zapisana, c.data).WartDopK01);
    }
}

TEST(VibrationCardV2, SinglePrecisionLimitLeavesAResultOfTheNominalLimitBelowOne) {
    const WynikKartyV23 R = ObliczKarteOgolneV2({wiersz(1, {0.0, 0.0, 0.8}, 480)}, 0.0, d2010);
    EXPECT_FALSE(R.WynikKrotki);
    EXPECT_DOUBLE_EQ(0.8, R.Przysp01);
    EXPECT_EQ(0.800000011920929, R.WartDopM01);
    EXPECT_LT(R.Przysp01 / R.WartDopM01, 1.0);
}

// Hand cards choose the same way, with limits four times higher for the short result. At 31
// minutes 0.762 / 2.8 = 0.272 beats 3 / 11.2 = 0.268. From 2005-08-27 the eight-hour caption
// changes, but not the number or the limits.
TEST(VibrationCardHandV2, ResultLimitsAndLabel) {
    const std::array<double, 3> a{1.0, 2.0, 2.0}; // vector sum 3
    const struct {
        QList<WierszDrganV23> rows;
        QDate data;
        bool krotki;
        int czas;
        double przysp, dopK, dopM;
        QString opis;
    } cases[] = {
        {{}, d2005, true, 0, 0.0, 4.0, 11.2, kMaksSuma},
        {{wiersz(1, a, 30)}, d2005, true, 30, 3.0, 4.0, 11.2, kMaksSuma},
        {{wiersz(1, a, 31)}, QDate(2005, 8, 26), false, 31, 3.0 * std::sqrt(31.0 / 480), 1.0, 2.8, kRownSuma},
        {{wiersz(1, a, 31)},
         QDate(2005, 8, 27),
         false,
         31,
         3.0 * std::sqrt(31.0 / 480),
         1.0,
         2.8,
         u"\r\nDzienna ekspozycja na drgania [m/s^2]"_s},
        {{wiersz(1, a, 31)}, QDate(2001, 7, 23), false, 31, 3.0 * std::sqrt(31.0 / 480), 1.0, 2.8, kRownSuma},
        // A8 / 2.8 = 0.75 / 2.8 ties with Amax / 11.2 = 3 / 11.2: the largest vector sum.
        {{wiersz(1, a, 26), wiersz(2, {0.5, 1.0, 1.0}, 16)}, d2005, true, 26, 3.0, 4.0, 11.2, kMaksSuma},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows.size() << " rows, " << c.data.toString().toStdString());
        const WynikKartyV23 R = ObliczKarteMiejscoweV2(c.rows, c.data);
        EXPECT_EQ(c.krotki, R.WynikKrotki);
        EXPECT_EQ(c.czas, R.CzasEksp);
        EXPECT_DOUBLE_EQ(c.przysp, R.Przysp01);
        EXPECT_EQ(c.dopK, R.WartDopK01);
        EXPECT_EQ(c.dopM, R.WartDopM01);
        EXPECT_EQ(c.opis, R.OpisWyniku);
    }
    // The tie reports the short maximum, yet RownPrzysp keeps the eight-hour value: sqrt((9 * 26 +
    // 2.25 * 16) / 480) = 0.75.
    const WynikKartyV23 R = ObliczKarteMiejscoweV2({wiersz(1, a, 26), wiersz(2, {0.5, 1.0, 1.0}, 16)}, d2005);
    EXPECT_DOUBLE_EQ(0.75, R.RownPrzysp);
}

TEST(VibrationCardV3, AxisResults) {
    const QDate d(2006, 1, 1);
    // Every row longer than 30 minutes: no short-exposure values, the daily exposure decides.
    const WynikKartyV3 a =
        ObliczKarteOgolneV3({wiersz(1, {0.5, 0.4, 0.3}, 31), wiersz(2, {0.2, 0.2, 0.6}, 40)}, d);
    EXPECT_EQ((std::array<QString, 3>{u"-"_s, u"-"_s, u"-"_s}), a.OpisA30);
    EXPECT_EQ((std::array<double, 3>{}), a.A30Osi);
    EXPECT_FALSE(a.WynikKrotki);
    EXPECT_EQ(71, a.CzasEksp);
    // X collects 0.25 * 31 + 0.04 * 40 = 9.35 and gives 1.4 * sqrt(9.35 / 480) = 0.195. Z collects
    // more, 17.19, but has no factor and reaches 0.189, so X decides.
    const double ax8 = 1.4 * std::sqrt((0.25 * 31 + 0.04 * 40) / 480);
    EXPECT_DOUBLE_EQ(ax8, a.A8Osi[0]);
    EXPECT_DOUBLE_EQ(std::max({a.A8Osi[0], a.A8Osi[1], a.A8Osi[2]}), a.Przysp01);
    EXPECT_DOUBLE_EQ(a.Przysp01, a.RownPrzysp);
    EXPECT_EQ(double(0.19f), a.WartDopK01);
    EXPECT_EQ(double(0.8f), a.WartDopM01);
    EXPECT_EQ(u"\r\nDzienna ekspozycja na drgania [m/s^2]"_s, a.OpisWyniku);

    // Total time 30: the short result with the time of the row that gave the last new maximum.
    const WynikKartyV3 b =
        ObliczKarteOgolneV3({wiersz(1, {1.0, 0.5, 0.5}, 10), wiersz(2, {0.5, 1.0, 0.5}, 20)}, d);
    // Row 2 raises Y from 0.7 to 1.4, and a rise on one axis is enough to move the time to 20,
    // although X had already reached 1.4 in the 10-minute row.
    EXPECT_TRUE(b.WynikKrotki);
    EXPECT_EQ(20, b.CzasEksp);
    EXPECT_DOUBLE_EQ(1.4, b.Przysp01);
    EXPECT_EQ(double(0.76f), b.WartDopK01);
    EXPECT_EQ(double(3.2f), b.WartDopM01);
    EXPECT_EQ(u"Maksymalne przyspieszenie drgań kierunkowej składowej dominującej dla t<=30 min  [m/s^2]"_s,
              b.OpisWyniku);

    // X30 = 0 while Y30 is not: all three values are shown.
    const WynikKartyV3 c = ObliczKarteOgolneV3({wiersz(1, {0.0, 0.5, 0.5}, 10)}, d);
    EXPECT_EQ((std::array<QString, 3>{u"0"_s, u"0.7"_s, u"0.5"_s}), c.OpisA30);

    // Equal accelerations and times on all axes: A(8) = AX8 = AY8 = 1.4 * AZ8.
    const WynikKartyV3 e = ObliczKarteOgolneV3({wiersz(1, {1.0, 1.0, 1.0}, 480)}, d);
    EXPECT_DOUBLE_EQ(1.4, e.RownPrzysp);
    EXPECT_DOUBLE_EQ(1.4 * e.A8Osi[2], e.A8Osi[0]);
    EXPECT_EQ(e.A8Osi[0], e.A8Osi[1]);
    EXPECT_EQ((std::array<QString, 3>{u"1.4"_s, u"1.4"_s, u"1"_s}), e.OpisA8);

    const WynikKartyV3 pusta = ObliczKarteOgolneV3({}, d);
    EXPECT_TRUE(pusta.WynikKrotki);
    EXPECT_EQ(0.0, pusta.Przysp01);
    EXPECT_EQ(0.0, pusta.RownPrzysp);
    EXPECT_EQ(0, pusta.CzasEksp);
}

// AWScz scales to eight hours: sqrt(30 / 480) = 0.25, so X gives 1.4 * 0.25 = 0.35. AWSwsp holds
// the unscaled weighted value up to and including 30 minutes; beyond that it is zero and its text
// a dash.
TEST(VibrationCardV3, RowFields) {
    const PolaWierszaV3 krotki = ObliczPolaWierszaV3(wiersz(1, {1.0, 0.5, 2.0}, 30));
    EXPECT_DOUBLE_EQ(1.4 * std::sqrt(30.0 / 480), krotki.AWScz[0]);
    EXPECT_DOUBLE_EQ(2.0 * std::sqrt(30.0 / 480), krotki.AWScz[2]);
    EXPECT_EQ((std::array<double, 3>{1.4, 0.7, 2.0}), krotki.AWSwsp);
    EXPECT_EQ((std::array<QString, 3>{u"1.4"_s, u"0.7"_s, u"2"_s}), krotki.AWSwspTekst);
    const PolaWierszaV3 dlugi = ObliczPolaWierszaV3(wiersz(1, {1.0, 0.5, 2.0}, 31));
    EXPECT_EQ((std::array<double, 3>{}), dlugi.AWSwsp);
    EXPECT_EQ((std::array<QString, 3>{u"-"_s, u"-"_s, u"-"_s}), dlugi.AWSwspTekst);
}

// Row 2 has a zero X acceleration and the first hand row a zero time, so both kinds of row error
// occur. The whole-body card flags the error and still fills its report text.
TEST(VibrationCardV23, ReportsWithAnErrorRow) {
    const QList<WierszDrganV23> rows{wiersz(1, {0.35, 0.42, 0.9}, 240), wiersz(2, {0.0, 0.3, 0.55}, 25)};
    const WynikKartyV23 O2 = ObliczKarteOgolneV2(rows, 0.0, d2010);
    EXPECT_TRUE(O2.Blad);
    EXPECT_EQ(u"Wykonano obliczenia na danych szczegółowych.  We wprowadzonych danych wystąpił błąd.  "_s,
              O2.Opis);
    porownajZWzorcem(O2.MeasInfo, u"card_v2_whole_body.txt"_s);
    porownajZWzorcem(ObliczKarteOgolneV3(rows, d2010).MeasInfo, u"card_v3_whole_body.txt"_s);
    porownajZWzorcem(
        ObliczKarteMiejscoweV2({wiersz(1, {2.1, 1.35, 3.2}, 0), wiersz(2, {1.8, 0.9, 2.45}, 300)}, d2010)
            .MeasInfo,
        u"card_v2_hand.txt"_s);
}
