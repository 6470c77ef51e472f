/*
 * Checks which limit, card version and starting values apply to a vibration measurement. Version 1
 * limits depend on plane and crest factor, later ones on exposure time and, for the stricter
 * group, on the date. The date also selects the card version, and NowyPomiar brings version,
 * limits and threshold together in a new record. The tables concentrate on borders, with
 * neighbouring days or minutes on either side.
 */
#include "factors/vibration_lighting/rules/vibration_limits.h"

#include "factors/vibration_lighting/vibration_cases.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::vibration;
using namespace vibration_test;

TEST(VibrationLimits, VersionOneByPlaneAndCrestFactor) {
    // Intervals closed on the right: 2 is the first class, 3 the second, 3.01 the third.
    const struct {
        Drgania czynnik;
        Plaszczyzna plaszcz;
        float k;
        float kobiety, mezczyzni;
    } cases[] = {
        {O, Plaszczyzna::XY, 2.0f, 0.1f, 0.315f},   {O, Plaszczyzna::XY, 3.0f, 0.15f, 0.45f},
        {O, Plaszczyzna::XY, 3.01f, 0.3f, 0.9f},    {O, Plaszczyzna::Z, 2.0f, 0.13f, 0.4f},
        {O, Plaszczyzna::Z, 3.0f, 0.2f, 0.63f},     {O, Plaszczyzna::Z, 3.01f, 0.4f, 1.25f},
        {O, Plaszczyzna::Brak, 5.0f, 0.1f, 0.315f}, // no plane chosen
        {M, Plaszczyzna::XY, 2.0f, 0.26f, 0.8f},    {M, Plaszczyzna::Z, 2.5f, 0.6f, 1.8f},
        {M, Plaszczyzna::Brak, 3.0f, 0.6f, 1.8f},   {M, Plaszczyzna::XY, 3.01f, 0.93f, 2.8f},
    };
    // With no plane the first whole-body class applies even at k = 5. The hand rows mix planes,
    // yet their limits follow the crest factor alone: 2.5 and 3.0 share 0.6 and 1.8 under
    // different planes.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.czynnik) << " plane " << int(c.plaszcz) << " k " << c.k);
        EXPECT_EQ(c.kobiety, DajWartDopV1(c.czynnik, c.plaszcz, GrupaV1::Kobiety, c.k));
        EXPECT_EQ(c.mezczyzni, DajWartDopV1(c.czynnik, c.plaszcz, GrupaV1::Mezczyzni, c.k));
    }
}

// 30 minutes still counts as short and 31 does not. In these rows the short limit is four times
// the long one, as in 4 * 0.19 = 0.76 and 4 * 2.8 = 11.2. DajWartDopM takes no date because the
// 2005 change concerns the stricter group.
TEST(VibrationLimits, LaterVersionsByTimeAndDate) {
    const struct {
        Drgania czynnik;
        QDate data;
        double czas;
        float scisla, kobietyMezczyzni;
    } cases[] = {
        {O, QDate(2005, 8, 8), 30, 1.0f, 3.2f},   {O, QDate(2005, 8, 8), 31, 0.25f, 0.8f},
        {O, QDate(2005, 8, 9), 30, 0.76f, 3.2f},  {O, QDate(2005, 8, 9), 31, 0.19f, 0.8f},
        {O, QDate(), 480, 0.25f, 0.8f}, // an empty date is before every regulation
        {M, QDate(2001, 7, 23), 20, 4.0f, 11.2f}, {M, QDate(2020, 1, 1), 480, 1.0f, 2.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.czynnik) << ' ' << c.data.toString().toStdString() << ' ' << c.czas);
        EXPECT_EQ(c.scisla, DajWartDopK(c.czynnik, c.data, c.czas));
        EXPECT_EQ(c.kobietyMezczyzni, DajWartDopM(c.czynnik, c.czas));
    }
    // The panels' limits are single precision: widened to double they are not the decimals.
    EXPECT_DOUBLE_EQ(0.800000011920929, double(DajWartDopM(O, 480)));
    EXPECT_NE(0.8, double(DajWartDopM(O, 480)));
    // WartoscDopV23 returns the decimal in double precision. The two sources are not
    // interchangeable in exact comparisons: 0.8 equals this limit but lies below the widened 0.8f.
    EXPECT_EQ(0.8, WartoscDopV23(O, GrupaV23::KobietyMezczyzni, QDate(), 480));
    EXPECT_EQ(0.19, WartoscDopV23(O, GrupaV23::Scisla, QDate(2005, 8, 9), 480));
}

// dotad is the version stored so far, and zmieniona tells whether the date has just been changed.
// The flag matters at 2005-11-12, where a stored 2 becomes 3 on a change but survives a plain
// reading. A date before 2001-07-23 gives 1 even when 2 was stored and nothing changed.
TEST(VibrationLimits, CardVersionByDate) {
    const struct {
        Drgania czynnik;
        QDate data;
        int dotad;
        bool zmieniona;
        int wersja;
    } cases[] = {
        {M, QDate(), 1, true, 1},
        {M, QDate(), 2, false, 2}, // no date: unchanged
        {M, QDate(2001, 7, 22), 2, false, 1},
        {M, QDate(2001, 7, 23), 1, false, 2},
        {O, QDate(2001, 7, 22), 0, true, 1},
        {O, QDate(2005, 11, 11), 1, true, 2},
        {O, QDate(2005, 11, 12), 2, true, 3},  // date just changed in the window
        {O, QDate(2005, 11, 12), 2, false, 2}, // read again without a change: stored version
        {O, QDate(), 3, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.czynnik) << ' ' << c.data.toString().toStdString());
        EXPECT_EQ(c.wersja, WersjaKartyWgDaty(c.czynnik, c.data, c.dotad, c.zmieniona));
    }
}

TEST(VibrationLimits, NewMeasurementsAndThresholds) {
    // A new record gets the limits of both schemes whatever its version, so the version 1 pair of
    // 0.1 and 0.315 is filled in here too.
    const DaneDrgan o2 = NowyPomiar(O, QDate(2005, 11, 11));
    EXPECT_EQ(2, o2.Wersja);
    EXPECT_EQ(0.8f, o2.WartDopK01);
    EXPECT_EQ(0.8f, o2.WartDopM01);
    EXPECT_EQ(0.1f, o2.WartDopK);
    EXPECT_EQ(0.315f, o2.WartDopM);
    EXPECT_EQ(0.5f, o2.ProgDz);
    EXPECT_EQ(2.0f, o2.WspSzcz);
    const DaneDrgan o3 = NowyPomiar(O, QDate(2005, 11, 12));
    EXPECT_EQ(3, o3.Wersja);
    EXPECT_EQ(0.19f, o3.WartDopK01);
    // An empty date starts a new whole-body record at version 1, whereas WersjaKartyWgDaty returns
    // 0 for it after a change.
    EXPECT_EQ(1, NowyPomiar(O, QDate()).Wersja);

    // The version 1 pair equals the lowest hand class from the table above, 0.26 and 0.8.
    const DaneDrgan k1 = NowyPomiar(M, QDate(2001, 7, 22));
    EXPECT_EQ(1, k1.Wersja);
    EXPECT_EQ(0.26f, k1.WartDopK);
    EXPECT_EQ(0.8f, k1.WartDopM);
    EXPECT_EQ(1.0f, k1.WartDopK01);
    EXPECT_EQ(2.8f, k1.WartDopM01);
    EXPECT_EQ(2.5f, k1.ProgDz);
    EXPECT_EQ(2, NowyPomiar(M, QDate(2001, 7, 23)).Wersja);

    // A stored threshold of 0 is read as the default; any other value is kept.
    EXPECT_EQ(0.5f, ProgDzialania(O, 0.0f));
    EXPECT_EQ(2.5f, ProgDzialania(M, 0.0f));
    EXPECT_EQ(0.7f, ProgDzialania(O, 0.7f));
}
