/*
 * Checks how a measured value becomes multiples of the permissible limits for four groups, and
 * which multiple is the highest among the chosen groups. Two builders fill a card record with the
 * fields its version uses. The tests pass it to ObliczKrotn for all the multiples at once, or with
 * 0/1 group flags to DajMaxKrotnGrup for the maximum.
 */
#include "factors/vibration_lighting/rules/vibration_multiples.h"

#include <gtest/gtest.h>

using namespace kelm::vibration;

namespace {
DaneDrgan v1(float wart, float dopK, float dopM) {
    DaneDrgan D;
    D.Wersja = 1, D.Przysp = wart, D.WartDopK = dopK, D.WartDopM = dopM;
    return D;
}
// Versions 2 and 3 are computed from the 01 fields, version 1 from the ones without the suffix.
DaneDrgan v23(int wersja, float wart, float dopK01, float dopM01) {
    DaneDrgan D;
    D.Wersja = wersja, D.Przysp01 = wart, D.WartDopK01 = dopK01, D.WartDopM01 = dopM01;
    return D;
}
} // namespace

TEST(VibrationMultiples, GroupMultiplesByVersion) {
    const KrotnosciGrup a = ObliczKrotn(v1(0.63f, 0.2f, 0.63f));
    EXPECT_FLOAT_EQ(1.0f, a.MAKS_M);
    EXPECT_FLOAT_EQ(1.0f, a.WYB_M);
    // In version 1 women share the stricter limit, 0.63 / 0.2 = 3.15; in version 3 below they go
    // with the men, 0.4 / 0.8 = 0.5.
    for (float k : {a.MAKS_K, a.WYB_K, a.MAKS_KC, a.MAKS_ML, a.WYB_KC, a.WYB_ML})
        EXPECT_FLOAT_EQ(3.15f, k);

    const KrotnosciGrup b = ObliczKrotn(v23(3, 0.4f, 0.19f, 0.8f));
    for (float m : {b.MAKS_M, b.MAKS_K, b.WYB_M, b.WYB_K})
        EXPECT_FLOAT_EQ(0.5f, m);
    for (float y : {b.MAKS_KC, b.MAKS_ML, b.WYB_KC, b.WYB_ML})
        EXPECT_FLOAT_EQ(0.4f / 0.19f, y);

    // A version-1 card of several crest-factor classes stores a negative value: its multiples
    // are those of the absolute value.
    const KrotnosciGrup c = ObliczKrotn(v1(-0.63f, 0.2f, 0.63f));
    EXPECT_FLOAT_EQ(1.0f, c.MAKS_M);
    EXPECT_FLOAT_EQ(3.15f, c.WYB_K);
}

TEST(VibrationMultiples, ZeroLimitGivesMinusOne) {
    const KrotnosciGrup a = ObliczKrotn(v23(2, 0.4f, 0.0f, 0.8f));
    // One zero limit turns all eight into -1, even the men's, whose own limit would give 0.4 / 0.8
    // = 0.5.
    for (float m : {a.MAKS_M, a.MAKS_K, a.MAKS_KC, a.MAKS_ML, a.WYB_M, a.WYB_K, a.WYB_KC, a.WYB_ML})
        EXPECT_EQ(-1.0f, m);
    EXPECT_EQ(-1.0f, ObliczKrotn(v1(0.3f, 0.1f, 0.0f)).WYB_K);
    EXPECT_EQ(-1.0f, DajMaxKrotnGrup(Drgania::Ogolne, v23(2, 0.4f, 0.0f, 0.8f), 0, 0, 0, 1));
    // A zero limit of a group not chosen does not matter.
    EXPECT_FLOAT_EQ(0.5f, DajMaxKrotnGrup(Drgania::Ogolne, v23(2, 0.4f, 0.0f, 0.8f), 1, 0, 0, 0));
}

TEST(VibrationMultiples, HighestMultipleOfChosenGroups) {
    const DaneDrgan D = v23(2, 0.5f, 0.25f, 1.0f); // women and men 0.5, stricter 2
    // In the second row women give 0.5 / 1.0 = 0.5 and the ml group 0.5 / 0.25 = 2, so the maximum
    // is 2. With no group chosen it is 0.
    const struct {
        Drgania czynnik;
        int m, k, kc, ml;
        float max;
    } cases[] = {
        {Drgania::Ogolne, 1, 0, 0, 0, 0.5f},    {Drgania::Ogolne, 0, 1, 0, 1, 2.0f},
        {Drgania::Ogolne, 0, 0, 1, 0, 0.0f},    // pregnant women are not consulted (always 40)
        {Drgania::Miejscowe, 0, 0, 1, 0, 2.0f}, // hand-transmitted: pregnant women by the stricter limit
        {Drgania::Miejscowe, 0, 0, 0, 0, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(c.max, DajMaxKrotnGrup(c.czynnik, D, c.m, c.k, c.kc, c.ml))
            << int(c.czynnik) << ' ' << c.m << c.k << c.kc << c.ml;
    EXPECT_FLOAT_EQ(1.0f, DajMaxKrotnGrup(Drgania::Ogolne, v1(-0.63f, 0.2f, 0.63f), 1, 0, 0, 0));
    EXPECT_FLOAT_EQ(3.15f, DajMaxKrotnGrup(Drgania::Ogolne, v1(0.63f, 0.2f, 0.63f), 1, 1, 0, 0));
}
