// Laser limits of the regulation in force before 2010-08-21 (card version 1), in single
// precision. Expected values come from the regulation's tables and terms, worked out by hand
// for each row; the comment says which band, time class and cell decide it.

#include "factors/radiation/rules/laser_limits_v1.h"

#include <gtest/gtest.h>

using namespace kelm::radiation;
using namespace Qt::StringLiterals;

namespace {

constexpr int V1Oko = kV1Oko;
constexpr int V1Skora = kV1Skora;
constexpr int V1Wiazka = kZrodloWiazka;
constexpr int V1Rozciagle = 1;

} // namespace

TEST(LaserLimitsV1, TableCells) {
    const struct {
        int okoSkora, zrodlo;
        float t, dl;
        float wartosc;
        quint8 wielkosc;
        const char* skad;
    } cases[] = {
        {V1Oko, V1Wiazka, 1, 1000, 71.659294f, kWielkoscN,
         "700..1050 nm below 10 s: 18 CA t^0.75, CA = 10^0.6"},
        // The time is a float: 1e-9 is 9.9999997e-10, below the bound; 1e-6 is 9.99999997e-7.
        {V1Oko, V1Wiazka, 1e-9f, 250, 3e10f, kWielkoscE, "180..302.5 nm below 1e-9 s"},
        {V1Oko, V1Wiazka, 1.5e-9f, 250, 30, kWielkoscN, "180..302.5 nm from 1e-9 s"},
        {V1Oko, V1Wiazka, 1e-6f, 1540, 1e4f, kWielkoscN, "1530..1550 nm below 1e-6 s: 1e4, not C1 = 177"},
        {V1Oko, V1Wiazka, 1e-4f, 310, 560, kWielkoscN, "UV1 below T1 = 1e-3 s: C1 = 5600 x 1e-4^0.25"},
        {V1Oko, V1Wiazka, 1e-2f, 310, 1000, kWielkoscN, "UV1 above T1: C2 = 10^(0.2 x 15)"},
        {V1Oko, V1Wiazka, 1, 302.5f, 31.622777f, kWielkoscN,
         "302.5 nm opens the 302.5..315 band: C2 = 10^1.5"},
        {V1Oko, V1Wiazka, 50, 600, 338.45428f, kWielkoscN, "VIS below T1v = 100 s: 18 t^0.75"},
        {V1Oko, V1Wiazka, 200, 600, 562.34131f, kWielkoscN, "VIS above T1v: 100 CB, CB = 10^0.75"},
        {V1Oko, V1Wiazka, 2e4, 600, 0.056234131f, kWielkoscE, "550..700 nm from 1e4 s: 0.01 CB"},
        {V1Oko, V1Wiazka, 2e4, 1e6, 1000, kWielkoscE, "10^6 nm in the last band"},
        // Extended source: the exponents 0.35 and 0.33 as written (t^(1/3) would give 125992).
        {V1Oko, V1Rozciagle, 2, 500, 127456.06f, kWielkoscLei, "400..550 nm below 10 s: 1e5 t^0.35"},
        {V1Oko, V1Rozciagle, 2, 800, 199223.2f, kWielkoscLei, "700..1050 nm below 10 s: 1e5 CA t^0.33"},
        {V1Oko, V1Rozciagle, 1e-10f, 500, 1e11f, kWielkoscLe, "400..550 nm below 1e-9 s"},
        {V1Oko, V1Rozciagle, 5e3f, 1100, 32000, kWielkoscLe, "1050..1400 nm from 1e3 s"},
        // Skin: no CA in 400..1400 nm.
        {V1Skora, V1Wiazka, 1, 1000, 11000, kWielkoscN, "skin 400..1400 nm below 10 s: 1.1e4 t^0.25"},
        {V1Skora, V1Rozciagle, 5e3f, 1500, 1000, kWielkoscE, "skin from 1400 nm, 1e3..3e4 s"},
        {V1Skora, V1Wiazka, 1e-10f, 1e6, 1e11f, kWielkoscE, "skin 10^6 nm in the last band"},
        // No cell: the record stays empty.
        {V1Oko, V1Wiazka, 3e4, 1000, 0, kBrakWielkosci, "3e4 s and more"},
        {V1Oko, V1Wiazka, 1, 179, 0, kBrakWielkosci, "below 180 nm"},
        {V1Skora, V1Wiazka, 1, 1.1e6f, 0, kBrakWielkosci, "above 10^6 nm"},
        {V1Oko, V1Wiazka, -1, 1000, 0, kBrakWielkosci, "negative time"},
        {2, V1Wiazka, 1, 1000, 0, kBrakWielkosci, "neither eye nor skin"},
    };
    const QStringList nazwy = NazwyWielkosciLasera();
    const QStringList jednostki = JednostkiWielkosciLasera();
    for (const auto& c : cases) {
        const TWartDop r = DajWartDop(c.okoSkora, c.zrodlo, c.t, c.dl);
        EXPECT_FLOAT_EQ(c.wartosc, r.Wartosc) << c.skad;
        EXPECT_EQ(c.wielkosc, r.Wielkosc) << c.skad;
        EXPECT_EQ(nazwy.value(c.wielkosc), r.Nazwa) << c.skad;
        EXPECT_EQ(jednostki.value(c.wielkosc), r.Jednostka) << c.skad;
    }
    // The card calls the eye and skin routines directly.
    EXPECT_EQ(DajWartDop(V1Oko, V1Rozciagle, 2, 500), DajMDEOka(7, 2, 500));
    EXPECT_EQ(DajWartDop(V1Skora, V1Wiazka, 1, 1000), DajMDESkory(1, 1000));
}

TEST(LaserLimitsV1, QuantityNamesAndUnits) {
    EXPECT_EQ((QStringList{u"Natężenia napromienienia E [W/m2]"_s, u"Napromienienie N [J/m2]"_s,
                           u"Luminancja energetyczna Le [W/m2 sr]"_s,
                           u"Luminancja energetyczna zintegrowana Lei [J/m2 sr]"_s}),
              NazwyWielkosciLasera());
    EXPECT_EQ((QStringList{u" W/m2"_s, u" J/m2"_s, u" W/m2 sr"_s, u" J/m2 sr"_s}),
              JednostkiWielkosciLasera());
    const TWartDop r = DajMDEOka(V1Wiazka, 1, 1000);
    EXPECT_EQ(u"Napromienienie N [J/m2]"_s, r.Nazwa);
    EXPECT_EQ(u" J/m2"_s, r.Jednostka);
}

TEST(LaserLimitsV1, PulsedRadiationCriteria) {
    // At 1000 nm: R1 (1 s) = 71.66 J/m2, R2 (1e-8 s) = 5e-3 CA = 0.0199054 J/m2, and with 10000
    // pulses R3 = 10000^-0.25 R2 = 0.00199054 J/m2.
    const struct {
        float dl;
        int n;
        float sr, imp;
        int kryterium; // 1, 2, 3
        float wartosc;
        const char* skad;
    } cases[] = {
        {1000, 10000, 0, 0, 1, 71.659294f, "no values yet: all ratios 0, the first criterion wins ties"},
        {1000, 10000, 100, 1e-3f, 1, 71.659294f, "k1 = 1.40 above k2 = 0.050 and k3 = 0.50"},
        {1000, 10000, 1, 1e-3f, 3, 0.0019905359f, "k3 = 0.50 above k1 = 0.014 and k2 = 0.050"},
        {1000, 0, 1, 1e-3f, 2, 0.019905359f, "no pulse count: no third criterion"},
        {1000, 1, 1, 0.02f, 2, 0.019905359f, "one pulse: R3 = R2, k3 = k2 = 1.0, the second wins"},
        // 1500 nm (1400..1530): R1 = C1(1 s) = 5600, R2 (1e-8 s) = 100 J/m2; no third criterion
        // outside 400..1400 nm, whatever the pulse count.
        {1500, 10000, 100, 10, 2, 100, "k1 = 0.018, k2 = 0.1, k3 = 0"},
        {1500, 10000, 1000, 10, 1, 5600, "k1 = 0.18 above k2 = 0.1"},
    };
    for (const auto& c : cases) {
        const TWartDop r = DajWartDopImp(V1Oko, V1Wiazka, 1, 1e-8f, c.dl, c.n, c.sr, c.imp);
        EXPECT_FLOAT_EQ(c.wartosc, r.Wartosc) << c.skad;
        EXPECT_EQ(kWielkoscN, r.Wielkosc) << c.skad;
        EXPECT_EQ(c.kryterium == 1 ? c.sr : c.imp,
                  DajWartZmImp(V1Oko, V1Wiazka, 1, 1e-8f, c.dl, c.n, c.sr, c.imp))
            << c.skad;
    }
    // A limit of 0 (no cell for the pulse duration) gives no ratio instead of a division by zero.
    const TWartDop r = DajWartDopImp(V1Oko, V1Wiazka, 1, -1, 1000, 10000, 1, 5);
    EXPECT_FLOAT_EQ(71.659294f, r.Wartosc);
}
