/*
 * Checks the arithmetic beneath the vibration cards: captions, per-axis accumulation and the small
 * calculators. An EkspozycjaOsi gathers rows one call at a time and is closed once at the end,
 * which turns its sums into daily exposures. The calculators keep no state between calls and
 * return text, empty when no result can be given.
 */
#include "factors/vibration_lighting/rules/vibration_exposure.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::vibration;
using namespace Qt::Literals::StringLiterals;

TEST(VibrationExposure, ResultCaptions) {
    EXPECT_EQ(u"Maksymalne przyspieszenie drgań kierunkowej składowej dominującej dla t<=30 min "_s,
              DajOpisWyniku(1, false));
    EXPECT_EQ(u"Maksymalne przyspieszenie drgań kierunkowej składowej dominującej dla t<=30 min  [m/s^2]"_s,
              DajOpisWyniku(1, true));
    EXPECT_EQ(u"Dzienna ekspozycja na drgania"_s, DajOpisWyniku(2, false));
    EXPECT_EQ(u"Dzienna ekspozycja na drgania [m/s^2]"_s, DajOpisWyniku(0, true));
    EXPECT_EQ(u"-"_s, FormatujWartDo30Min(31, 1.234));
    EXPECT_EQ(u"1.23"_s, FormatujWartDo30Min(30, 1.234));
    EXPECT_EQ(u"0"_s, FormatujWartDo30Min(0, 0.0));
}

TEST(VibrationExposure, AxisExposureClosesWithDirectionFactors) {
    // Before closing, Sx is the sum of squared acceleration times minutes, here 480; closing makes
    // it 1.4 * sqrt(480 / 480) = 1.4. Rows must therefore be added before the close.
    EkspozycjaOsi E;
    ObliczEkspozycjeOsi(E, 1.0, 0.0, 0.0, 480);
    ZamknijEkspozycjeOsi(E);
    EXPECT_DOUBLE_EQ(1.4, E.Sx);
    EXPECT_EQ(0.0, E.MaxX); // 480 minutes is no short exposure

    EkspozycjaOsi F;
    ObliczEkspozycjeOsi(F, 0.0, 0.0, 1.0, 480);
    ZamknijEkspozycjeOsi(F);
    EXPECT_DOUBLE_EQ(1.0, F.Sz); // no factor on Z
}

TEST(VibrationExposure, ShortExposureMaxima) {
    EkspozycjaOsi E;
    ObliczEkspozycjeOsi(E, 1.0, 0.5, 0.5, 10);
    EXPECT_DOUBLE_EQ(1.4, E.MaxX);
    EXPECT_DOUBLE_EQ(0.7, E.MaxY);
    EXPECT_EQ(10, E.TMax);
    ObliczEkspozycjeOsi(E, 1.0, 0.5, 0.5, 20); // a tie keeps the earlier row
    EXPECT_EQ(10, E.TMax);
    ObliczEkspozycjeOsi(E, 0.5, 0.5, 0.6, 25); // Z raised: the time follows
    EXPECT_DOUBLE_EQ(0.6, E.MaxZ);
    EXPECT_EQ(25, E.TMax);
    ObliczEkspozycjeOsi(E, 9.0, 9.0, 9.0, 31); // longer than 30 minutes: sums only
    EXPECT_DOUBLE_EQ(1.4, E.MaxX);
    EXPECT_EQ(25, E.TMax);
    // The sums are still unweighted here, while the maxima already include the 1.4: 10 + 20 + 6.25
    // + 2511 = 2547.25.
    EXPECT_DOUBLE_EQ(1.0 * 10 + 1.0 * 20 + 0.25 * 25 + 81.0 * 31, E.Sx);
}

// The forward functions take value then minutes, the inverse ones minutes then value. Forward on
// Z: 1.0 * sqrt(240 / 480) = 0.707, shown as 0.7; on XY the factor 1.4 makes it 0.99, shown as
// 1.0. A missing plane or a time of zero or less gives empty text.
TEST(VibrationExposure, Calculators) {
    // Whole-body daily exposure to one decimal: 240 min, aw 1.0.
    EXPECT_EQ(u"0.7"_s, ObliczRownKalkulatora(1.0, 240, Plaszczyzna::Z));
    EXPECT_EQ(u"1.0"_s, ObliczRownKalkulatora(1.0, 240, Plaszczyzna::XY));
    EXPECT_EQ(QString(), ObliczRownKalkulatora(1.0, 240, Plaszczyzna::Brak));
    EXPECT_EQ(u"1.0"_s, ObliczSkutPrzysp(240, 0.7, Plaszczyzna::Z));  // sqrt(0.49 * 2) = 0.99
    EXPECT_EQ(u"2.0"_s, ObliczSkutPrzysp(120, 1.4, Plaszczyzna::XY)); // (1.4 / 1.4) * sqrt(480 / 120)
    EXPECT_EQ(QString(), ObliczSkutPrzysp(240, 1.0, Plaszczyzna::Brak));
    EXPECT_EQ(QString(), ObliczSkutPrzysp(0, 1.0, Plaszczyzna::Z));

    // Hand-transmitted: 120 min with a vector sum of 2.0 gives 1.0, and back.
    EXPECT_EQ(u"1.0"_s, ObliczRownSumyWekt(2.0, 120));
    EXPECT_EQ(u"2.0"_s, ObliczSumeWekt(120, 1.0));
    EXPECT_EQ(u"2.8"_s, ObliczSumeWekt(480, 2.8));
    EXPECT_EQ(QString(), ObliczSumeWekt(0, 1.0));
    EXPECT_EQ(QString(), ObliczRownSumyWekt(1.0, -10));

    EXPECT_EQ(u"0.8"_s, KrokKalkulatora(0.7, true));
    EXPECT_EQ(u"0.6"_s, KrokKalkulatora(0.7, false));
}
