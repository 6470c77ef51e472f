#include "factors/noise/rules/multiples.h"

#include "support/printers.h"
#include "support/test_values.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace kelm::noise;
using kelm::test::d;

namespace {
const FlagiGrup kWszyscy{1, 1, 1, 1};
} // namespace

TEST(NoiseMultiples, HarmfulNoiseGroups) {
    DaneHalasFiz h = NowyHalasFiz(d(2010, 1, 1));
    // An empty measurement: every multiple 0, not 10^(-limit/10).
    KrotnosciPomiaru k = KrotnosciHalasFiz(h);
    EXPECT_EQ(0, k.Maks.M);
    EXPECT_EQ(0, k.Wyb.KC);
    EXPECT_EQ(0, DajMaxKrotnGrup(h, kWszyscy));

    h.ZmPoz = 88;   // 88 dB against 85: E = 1.995
    h.ZmSzcz = 141; // 141 dB against 135: P = 1.995
    k = KrotnosciHalasFiz(h);
    EXPECT_NEAR(1.9953, k.Wyb.M, 1e-4);
    EXPECT_NEAR(1.9953, k.Maks.M, 1e-4);
    EXPECT_NEAR(1.9953, k.Maks.K, 1e-4);
    EXPECT_NEAR(std::pow(10.0, 2.3), k.Wyb.KC, 0.01);  // 88 against 65
    EXPECT_NEAR(std::pow(10.0, 0.8), k.Wyb.Ml, 1e-3);  // 88 against 80
    EXPECT_FLOAT_EQ(k.Wyb.KC, k.Maks.KC);              // a) 199.5 beats b) against 130, 3.55
    EXPECT_NEAR(std::pow(10.0, 0.8), k.Maks.Ml, 1e-3); // a) 6.31 beats b) against 130, 3.55
    EXPECT_FLOAT_EQ(k.Maks.Ml, DajMaxKrotnGrup(h, {0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(k.Maks.M, DajMaxKrotnGrup(h, {0, 1, 0, 0}));
    EXPECT_EQ(0, DajMaxKrotnGrup(h, {}));
}

TEST(NoiseMultiples, HarmfulNoisePeriodOneUsesTheGeneralPeakLimitForEveryGroup) {
    DaneHalasFiz h = NowyHalasFiz(d(2000, 1, 1));
    ASSERT_EQ(1, h.Wersja);
    h.ZmSzcz = 135;
    const KrotnosciPomiaru k = KrotnosciHalasFiz(h);
    EXPECT_FLOAT_EQ(1.0f, k.Maks.KC); // 135 against 135, not against 130
    h.Wersja = 2;
    EXPECT_NEAR(std::pow(10.0, 5.0 / 20), KrotnosciHalasFiz(h).Maks.KC, 1e-4);
}

TEST(NoiseMultiples, OnerousNoise) {
    DaneHalasUc u = NowyHalasUc(d(2012, 1, 1), 2);
    u.ZmPoz = 70; // room type 2: 70 dB against 55 gives 10^1.5
    KrotnosciPomiaru k = KrotnosciHalasUc(u);
    EXPECT_NEAR(31.62, k.Maks.M, 0.01);
    EXPECT_NEAR(31.62, k.Wyb.KC, 0.01);
    // Pregnant women and juveniles are stored in every period as the panel rates them,
    // here in period 3 with a peak level above their own limit.
    u.ZmPoz = 50;
    u.ZmSzcz = 136;
    for (int wersja : {1, 2, 3}) {
        u.Wersja = wersja;
        k = KrotnosciHalasUc(u);
        EXPECT_NEAR(std::pow(10.0, 6.0 / 20), k.Maks.KC, 1e-4) << wersja;
        EXPECT_EQ(k.Maks.KC, k.Maks.Ml);
        EXPECT_NEAR(std::pow(10.0, 1.0 / 20), k.Maks.M, 1e-4);
        EXPECT_FLOAT_EQ(k.Maks.KC, DajMaxKrotnGrup(u, {0, 0, 1, 0}));
    }
}

TEST(NoiseMultiples, HarmfulInfrasound) {
    DaneHalasInfraFiz f = NowyHalasInfraFiz(d(2000, 1, 1));
    ASSERT_EQ(1, f.Wersja);
    f.Pasma[1].ZmPoz = 116;  // 8 Hz: 116 against 110 and 85
    f.Pasma[3].ZmMaks = 138; // 31.5 Hz: 138 against 132
    KrotnosciPomiaru k = KrotnosciHalasInfraFiz(f);
    EXPECT_NEAR(std::pow(10.0, 6.0 / 20), k.Maks.M, 1e-4);
    EXPECT_NEAR(std::pow(10.0, 6.0 / 20), k.Wyb.M, 1e-4);
    EXPECT_NEAR(std::pow(10.0, 31.0 / 20), k.Maks.KC, 0.1);
    EXPECT_EQ(k.Maks.KC, k.Maks.Ml);
    EXPECT_EQ(0, DajMaxKrotnGrup(f, {})); // no flag: 0

    f.Wersja = 3;
    f.RPozG = 105; // 105 against 102 (energy) and 86
    f.SzczPoz = 145;
    k = KrotnosciHalasInfraFiz(f);
    EXPECT_NEAR(1.9953, k.Wyb.M, 1e-4);
    EXPECT_NEAR(1.9953, k.Maks.M, 1e-4);
    EXPECT_NEAR(std::pow(10.0, 1.9), k.Wyb.KC, 0.1);
}

TEST(NoiseMultiples, OnerousInfrasound) {
    DaneHalasInfraUc u = NowyHalasInfraUc(d(2000, 1, 1), 0);
    u.Pasma[2].ZmPoz = 96; // 16 Hz: 96 against 90
    // The band method gives the band maximum whatever the flags.
    EXPECT_NEAR(std::pow(10.0, 6.0 / 20), DajMaxKrotnGrup(u, {}), 1e-4);
    KrotnosciPomiaru k = KrotnosciHalasInfraUc(u);
    EXPECT_EQ(k.Maks.M, k.Maks.Ml);
    EXPECT_EQ(0, k.Wyb.M); // WYB follows RPozG8h, 0 here

    u = NowyHalasInfraUc(d(2010, 1, 1), 0);
    u.RPozG8h = 105;
    u.PracaKonc = 1;
    u.RPozGTe = 92; // 92 against 86: 10^0.6, whatever the flags
    EXPECT_NEAR(std::pow(10.0, 0.6), DajMaxKrotnGrup(u, {}), 1e-3);
    k = KrotnosciHalasInfraUc(u);
    EXPECT_NEAR(std::pow(10.0, 0.6), k.Maks.M, 1e-3);
    EXPECT_NEAR(std::pow(10.0, 1.9), k.Maks.KC, 0.1);
    EXPECT_NEAR(1.9953, k.Wyb.M, 1e-4);

    // Version 0 (2001-07-23 to 2009-07-16) has no method: no multiples, even with values.
    DaneHalasInfraUc v0 = NowyHalasInfraUc(d(2005, 1, 1), 0);
    v0.Pasma[0].ZmPoz = 100;
    v0.RPozG8h = 100;
    k = KrotnosciHalasInfraUc(v0);
    EXPECT_EQ(0, k.Maks.M);
    EXPECT_EQ(0, k.Wyb.M);
    EXPECT_EQ(0, DajMaxKrotnGrup(v0, kWszyscy));
    EXPECT_FALSE(InfraUcOceniana(0));
    EXPECT_FALSE(KomunikatInfraUcBezMetody().isEmpty());
}

TEST(NoiseMultiples, Ultrasound) {
    DaneHalasUltra v1 = NowyHalasUltra(d(2000, 1, 1));
    // 131 dB at 31.5 kHz (limit 130) and 101 dB at 10 kHz (limit 100): both exceed by 1; the
    // lower band is named.
    v1.Pasma[5].ZmMaks = 131;
    v1.Pasma[0].ZmMaks = 101;
    EXPECT_EQ(0, DajPasmoPrzekrMaks(v1));
    v1.Pasma[0].ZmMaks = 100; // equal to the limit: no exceedance
    EXPECT_EQ(5, DajPasmoPrzekrMaks(v1));
    v1.Pasma[5].ZmMaks = 0;
    EXPECT_EQ(-1, DajPasmoPrzekrMaks(v1));
    v1.Pasma[3].ZmPoz = 96; // 20 kHz: 96 against 90 (pressure), 87 and 85
    KrotnosciPomiaru k = KrotnosciHalasUltra(v1);
    EXPECT_NEAR(std::pow(10.0, 6.0 / 20), k.Maks.M, 1e-4);
    EXPECT_NEAR(std::pow(10.0, 9.0 / 20), k.Maks.KC, 1e-4);
    EXPECT_NEAR(std::pow(10.0, 11.0 / 20), k.Maks.Ml, 1e-4);
    EXPECT_EQ(k.Maks.KC, k.Wyb.KC);

    // Version 4: the pregnant women's maximum limit is DopMaksK.
    DaneHalasUltra v4 = NowyHalasUltra(d(2018, 1, 1));
    v4.Pasma[4].LMaks = 125; // 25 kHz: 125 against 125, for pregnant women against 120
    k = KrotnosciHalasUltra(v4);
    EXPECT_FLOAT_EQ(1.0f, k.Maks.M);
    EXPECT_NEAR(std::pow(10.0, 5.0 / 20), k.Maks.KC, 1e-4);
    EXPECT_FLOAT_EQ(1.0f, k.Maks.Ml);
    EXPECT_EQ(0, k.Wyb.M);
    v4.Wersja = 3;
    EXPECT_FLOAT_EQ(1.0f, KrotnosciHalasUltra(v4).Maks.KC);
    // The bands above 40 kHz take no part from version 2 on.
    v4.Pasma[8].Leq = 120;
    EXPECT_FLOAT_EQ(1.0f, KrotnosciHalasUltra(v4).Maks.M);
}
