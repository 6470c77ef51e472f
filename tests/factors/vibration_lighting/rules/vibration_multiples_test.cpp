/*
 * Checks how a measured value is divided by its limits to give a multiple per group of workers.
 * ObliczKrotn fills the multiples for all groups at once, while DajMaxKrotnGrup returns the
 * highest among the chosen ones. Both read the field set that belongs to the card version, so the
 * helpers v1 and v23 fill different fields.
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
DaneDrgan v23(int wersja, float wart, float dopK01, float dopM01) {
    DaneDrgan D;
    D.Wersja = wersja, D.Przysp01 = wart, D.WartDopK01 = dopK01, D.WartDopM01 = dopM01;
    return D;
}
} // namespace

// Women change sides between versions. In version 1 K shares the stricter limit with KC and Ml,
// 0.63 / 0.2 = 3.15; in version 3 it shares the limit of M, 0.4 / 0.8 = 0.5.
TEST(VibrationMultiples, GroupMultiplesByVersion) {
    const KrotnosciPomiaru a = ObliczKrotn(v1(0.63f, 0.2f, 0.63f));
    EXPECT_FLOAT_EQ(1.0f, a.Maks.M);
    EXPECT_FLOAT_EQ(1.0f, a.Wyb.M);
    for (float k : {a.Maks.K, a.Wyb.K, a.Maks.KC, a.Maks.Ml, a.Wyb.KC, a.Wyb.Ml})
        EXPECT_FLOAT_EQ(3.15f, k);

    const KrotnosciPomiaru b = ObliczKrotn(v23(3, 0.4f, 0.19f, 0.8f));
    for (float m : {b.Maks.M, b.Maks.K, b.Wyb.M, b.Wyb.K})
        EXPECT_FLOAT_EQ(0.5f, m);
    for (float y : {b.Maks.KC, b.Maks.Ml, b.Wyb.KC, b.Wyb.Ml})
        EXPECT_FLOAT_EQ(0.4f / 0.19f, y);

    // A version-1 card of several crest-factor classes stores a negative value: its multiples
    // are those of the absolute value.
    const KrotnosciPomiaru c = ObliczKrotn(v1(-0.63f, 0.2f, 0.63f));
    EXPECT_FLOAT_EQ(1.0f, c.Maks.M);
    EXPECT_FLOAT_EQ(3.15f, c.Wyb.K);
}

// One zero limit turns the whole set into -1, even multiples whose own limit is usable, such as
// 0.4 / 0.8.
TEST(VibrationMultiples, ZeroLimitGivesMinusOne) {
    const KrotnosciPomiaru a = ObliczKrotn(v23(2, 0.4f, 0.0f, 0.8f));
    for (float m : {a.Maks.M, a.Maks.K, a.Maks.KC, a.Maks.Ml, a.Wyb.M, a.Wyb.K, a.Wyb.KC, a.Wyb.Ml})
        EXPECT_EQ(-1.0f, m);
    EXPECT_EQ(-1.0f, ObliczKrotn(v1(0.3f, 0.1f, 0.0f)).Wyb.K);
    EXPECT_EQ(-1.0f, DajMaxKrotnGrup(Drgania::Ogolne, v23(2, 0.4f, 0.0f, 0.8f), {0, 0, 0, 1}));
    // A zero limit of a group not chosen does not matter.
    EXPECT_FLOAT_EQ(0.5f, DajMaxKrotnGrup(Drgania::Ogolne, v23(2, 0.4f, 0.0f, 0.8f), {1, 0, 0, 0}));
}

// The flags stand in the order m, k, kc, ml. With k and ml chosen the larger of 0.5 and 2 is
// returned; with no group that counts the result is 0, which differs from the -1 of a zero limit.
TEST(VibrationMultiples, HighestMultipleOfChosenGroups) {
    const DaneDrgan D = v23(2, 0.5f, 0.25f, 1.0f); // women and men 0.5, stricter 2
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
        EXPECT_FLOAT_EQ(c.max, DajMaxKrotnGrup(c.czynnik, D, {c.m, c.k, c.kc, c.ml}))
            << int(c.czynnik) << ' ' << c.m << c.k << c.kc << c.ml;
    EXPECT_FLOAT_EQ(1.0f, DajMaxKrotnGrup(Drgania::Ogolne, v1(-0.63f, 0.2f, 0.63f), {1, 0, 0, 0}));
    EXPECT_FLOAT_EQ(3.15f, DajMaxKrotnGrup(Drgania::Ogolne, v1(0.63f, 0.2f, 0.63f), {1, 1, 0, 0}));
}
