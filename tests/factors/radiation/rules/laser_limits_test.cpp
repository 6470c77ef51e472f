// Laser limits of the regulation in force from 2010-08-21 (card version 2). Expected values
// come from the regulation's tables and factors, worked out by hand (to the digits given) for
// each row; the comment of a row says which cells and candidates decide it.

#include "factors/radiation/rules/laser_limits.h"

#include <gtest/gtest.h>

using namespace kelm::radiation;

namespace {

constexpr qint16 E = kNatezenieNapromienienia;
constexpr qint16 H = kNapromienienie;
constexpr int Skora = kMDESkora;
constexpr int Oko = kMDEOko;
constexpr int Foto = kZagrozenieFotochemiczne;
constexpr int Term = kZagrozenieTermiczne;

} // namespace

TEST(LaserLimits, LimitsWithTheEdgeRule) {
    const struct {
        int rodzaj, zagr;
        double dl, t, alfa;
        double wartosc;
        qint16 wielkosc;
        const char* skad;
    } cases[] = {
        {Skora, Term, 400, 1e-10, 0, 3e10, E, "skin band 1 class 1; band 2's 2e11 W/m2 is larger"},
        {Skora, Term, 500, 1e-7, 0, 195.610735, H,
         "skin 200 J/m2; class-3 candidate 1.1e4 (1e-7)^0.25 smaller"},
        {Oko, Term, 1450, 1e-9, 0, 1e12, E,
         "eye 1e12 W/m2; class-3 candidate 1000 J/m2 / 1e-9 s is the same"},
        // 9.5e-12 s rounds within 1e-12 of 1e-11: class 1 (1.5e-4 J/m2) with the class-2
        // candidate 2.7e4 t^0.75 of the unrounded time, which is smaller; 8e-12 s is no edge.
        {Oko, Term, 500, 9.5e-12, 0, 1.46102103e-4, H, "eye 400..700 class 2 candidate"},
        {Oko, Term, 500, 8e-12, 0, 1.5e-4, H, "eye 400..700 class 1, no edge"},
        // 9.997 s: the eye stays below 10 s (class 7, 18 t^0.75); the skin's rounded time is
        // 10 s, its class 4 (2000 W/m2).
        {Oko, Term, 500, 9.997, 0, 101.198663, H, "eye class 7: 18 x 9.997^0.75"},
        {Skora, Term, 500, 9.997, 0, 2000, E, "skin class 4: 2000 x C4"},
        // 700 nm thermal, 20 s, alpha 1: T2 = 10 s < t: 18 x 10^-0.25 W/m2; band 18 the same.
        {Oko, Term, 700, 20, 1, 10.1221439, E, "eye from 10 s, band 17 above T2"},
        // 1000 nm, alpha 200: C4 = 10^0.6, C6 = 266.7, T2 = 100 s.
        {Oko, Term, 1000, 100, 200, 604284.198, H, "18 C4 C7 C6 100^0.75 J/m2 at t = T2"},
        {Oko, Term, 1000, 101, 200, 1000, E, "18 C4 C7 C6 T2^-0.25 = 6043 W/m2 capped at 1000"},
        // 303 nm: 5600 t^0.25 below T1 = 2.6e-9 s, 40 J/m2 from T1 on.
        {Oko, Term, 303, 2.5e-9, 0, 39.5979797, H, "303 nm below T1"},
        {Oko, Term, 303, 2.6e-9, 0, 40, H, "303 nm at T1"},
        // The laser panel's example: 1064 nm, 0.25 s, alpha 0: 90 t^0.75 C7 C6 = 31.8 J/m2.
        {Oko, Term, 1064, 0.25, 0, 31.8198052, H, "eye 1050..1400 nm class 7"},
        // Wavelengths between whole nanometres take the cell of the one below.
        {Oko, Term, 302.5, 1e-6, 0, 30, H, "302.5 nm in the 180..302 nm band"},
        {Oko, Term, 303.5, 1e-6, 0, 40, H, "303.5 nm in the 303 nm cell"},
        {Oko, Term, 314.5, 1, 0, 5600, H, "314.5 nm in the 314 nm cell, below its T1 = 1.6 s: 5600 t^0.25"},
        {Oko, Term, 314.5, 2, 0, 6300, H, "314.5 nm in the 314 nm cell from T1 on"},
        // Corner candidates: 2600 nm at 1e-7 s: own 1000, band 100, corner 5600 (1e-7)^0.25.
        {Oko, Term, 2600, 1e-7, 0, 99.583647, H, "eye band 22 class 4 corner"},
        {Oko, Term, 1800, 1e-3, 0, 995.83647, H, "eye band 21 class 7 corner"},
        // A W/m2 band candidate multiplied by the time: 1e12 W/m2 x 1e-14 s < 1.5e-3 C7 J/m2.
        {Oko, Term, 1400, 1e-14, 0, 0.01, H, "eye band 19 class 1 candidate in J/m2"},
        // From 10 s at 400 nm the next band is the photochemical 400..600 nm band for both
        // hazards: 100 C3 J/m2 beats 1e4 J/m2.
        {Oko, Term, 400, 10, 0, 100, H, "eye from 10 s, band 16 candidate"},
        {Oko, Foto, 500, 50, 0, 1000, H, "photochemical 100 C3 J/m2, C3(500) = 10"},
        {Oko, Foto, 500, 200, 0, 10, E, "photochemical class 2, C3 W/m2"},
        // The skin's own 400..1400 nm cells carry C4; the skin hands other bands to the eye.
        {Skora, Term, 1000, 1e-9, 0, 2e11 * 3.98107171, E, "skin band 3 class 1: 2e11 C4"},
        {Skora, Term, 1e6, 1e-10, 0, 1e11, E, "10^6 nm in the last skin band"},
        {Skora, Term, 1600, 20, 0, 1000, E, "skin 1500..1800 from 10 s: eye band 19"},
        // No limit: a negative time, a wavelength outside every band, a photochemical
        // 600..700 nm from 10 s.
        {Oko, Term, 500, -1, 0, 0, H, "negative time"},
        {Skora, Term, 1e6 + 1, 1, 0, 0, E, "above 10^6 nm"},
        {Oko, Term, 170, 1, 0, 0, H, "below 180 nm"},
        {Oko, Foto, 650, 20, 0, 0, H, "photochemical band ends at 600 nm"},
    };
    for (const auto& c : cases) {
        const WynikMDE w = ObliczMDE(c.rodzaj, c.zagr, c.dl, c.t, c.alfa);
        EXPECT_NEAR(c.wartosc, w.Wartosc, std::abs(c.wartosc) * 1e-7) << c.skad;
        EXPECT_EQ(c.wielkosc, w.Wielkosc) << c.skad;
    }
}

TEST(LaserLimits, TimeComparisonBandsAndClasses) {
    const struct {
        double t, granica;
        int wynik;
    } porownania[] = {
        {1.0004e-9, 1e-9, 0}, // rounded to 1.00e-9
        {9.5e-12, 1e-11, 0},  // within the 1e-12 tolerance
        {8e-12, 1e-11, -1},   {9.997, 10, 0},  {9.994, 10, -1},
        {100.4, 100, 0},      {100.6, 100, 1}, {1.01e-9, 1e-9, 1},
    };
    for (const auto& c : porownania)
        EXPECT_EQ(c.wynik, PorownajCzas(c.t, c.granica)) << c.t << " " << c.granica;

    // 9.997 s: eye class 7, skin class 4; 9.5e-12 s is still class 1.
    EXPECT_EQ(7, KlasaCzasuOkaKrotko(9.997));
    EXPECT_EQ(4, KlasaCzasuSkory(9.997));
    EXPECT_EQ(1, KlasaCzasuOkaKrotko(9.5e-12));
    EXPECT_EQ(2, KlasaCzasuOkaKrotko(1.0004e-9));
    EXPECT_EQ(2, KlasaCzasuSkory(1e-7));
    EXPECT_EQ(3, KlasaCzasuSkory(1.01e-7));
    EXPECT_EQ(1, KlasaCzasuOkaDlugo(100.4));
    EXPECT_EQ(2, KlasaCzasuOkaDlugo(100.6));
    EXPECT_EQ(3, KlasaCzasuOkaDlugo(2e4));

    const struct {
        double dl;
        int skora, krotko, dlugoFoto, dlugoTerm;
    } pasma[] = {
        {180, 1, 1, 1, 1},     {280, 1, 1, 1, 1},    {280.5, 1, 2, 2, 2},    {302, 1, 2, 2, 2},
        {302.5, 1, 2, 2, 2},   {303, 1, 3, 3, 3},    {303.5, 1, 3, 3, 3},    {314.9, 1, 14, 14, 14},
        {315, 1, 15, 15, 15},  {400, 1, 15, 15, 15}, {400.5, 2, 16, 16, 17}, {600, 2, 16, 16, 17},
        {650, 2, 16, 0, 17},   {700, 2, 16, 0, 17},  {1050, 3, 17, 18, 18},  {1400, 3, 18, 18, 18},
        {1500, 4, 19, 19, 19}, {1e6, 7, 22, 19, 19}, {179, 0, 0, 0, 0},      {1e6 + 1, 0, 0, 0, 0},
    };
    for (const auto& c : pasma) {
        EXPECT_EQ(c.skora, PasmoSkory(c.dl)) << c.dl;
        EXPECT_EQ(c.krotko, PasmoOkaKrotko(c.dl)) << c.dl;
        EXPECT_EQ(c.dlugoFoto, PasmoOkaDlugo(Foto, c.dl)) << c.dl;
        EXPECT_EQ(c.dlugoTerm, PasmoOkaDlugo(Term, c.dl)) << c.dl;
    }
}

TEST(LaserLimits, FactorsAndCells) {
    const struct {
        double (*f)(double);
        double x, wynik;
        const char* skad;
    } czynniki[] = {
        {DajC3, 449, 1, "C3 below 450 nm"},
        {DajC3, 500, 10, "10^(0.02 x 50)"},
        {DajC4, 700, 1, "C4 up to 700 nm"},
        {DajC4, 1000, 3.98107171, "10^(0.002 x 300)"},
        {DajC4, 1050.5, 5, "C4 above 1050 nm"},
        {DajC6, 1.4, 1, "C6 below 1.5 mrad"},
        {DajC6, 50, 33.3333333, "50 / 1.5"},
        {DajC6, 200, 266.666667, "200^2 / 150"},
        {DajC7, 1150, 1, "C7 up to 1150 nm"},
        {DajC7, 1175, 2.81838293, "10^(0.018 x 25)"},
        {DajC7, 1300, 8, "C7 above 1200 nm"},
        {DajT2, 1, 10, "T2 below 1.5 mrad"},
        {DajT2, 50, 31.0731862, "10 x 10^(48.5 / 98.5)"},
        {DajT2, 100, 100, "T2 from 100 mrad"},
    };
    for (const auto& c : czynniki)
        EXPECT_NEAR(c.wynik, c.f(c.x), c.wynik * 1e-8) << c.skad;

    // Cells alone, without the edge rule: the 1450 nm eye cell of class 3 is 1000 J/m2, and the
    // skin's "eye" cell runs the whole eye routine (with its edge rule).
    EXPECT_EQ((WynikMDE{1000, H}), WartMDEOkoKrotko(19, 3, 1450, 1e-9, 0));
    EXPECT_EQ((WynikMDE{1e12, E}), WartMDEOkoKrotko(19, 2, 1450, 1e-9, 0));
    EXPECT_EQ(ObliczMDEOkoKrotko(1450, 1e-6, 0), WartMDESkora(4, 3, Term, 1450, 1e-6, 0));
    EXPECT_EQ((WynikMDE{100, H}), WartMDEOkoDlugo(16, 1, 400, 10, 0));
    EXPECT_EQ(0.0, WartMDEOkoKrotko(23, 1, 1450, 1e-9, 0).Wartosc);
}

TEST(LaserLimits, PulseGroupingTimeAndConversion) {
    const struct {
        double dl, ti;
    } czasy[] = {
        {180, 1e-9},  {400, 1e-9},  {400.5, 1.8e-5}, {1050, 1.8e-5}, {1050.5, 5e-5}, {1400, 5e-5},
        {1500, 1e-3}, {1500.5, 10}, {1800, 10},      {2600, 1e-3},   {2600.5, 1e-7}, {1e6, 1e-7},
    };
    for (const auto& c : czasy)
        EXPECT_EQ(c.ti, DajCzasTi(c.dl)) << c.dl;

    const struct {
        int z, na;
        double v, a, b, c, wynik;
        const char* skad;
    } przeliczenia[] = {
        {1, 1, 7, 0, 0, 0, 7, "same quantity"},
        {1, 0, 5, 0, 2, 3, 0, "division by zero"},
        {0, 1, 100, 0.25, 1, 1, 25, "W/m2 x single exposure time"},
        {1, 0, 50, 1e-3, 2, 10, 1e6, "J/m2 / pulse duration x time x frequency"},
        {0, 1, 3, 2, 0, 1, 0, "division by zero"},
        {1, 0, 1e300, 1e-300, 1e10, 1, 0, "overflow"},
    };
    for (const auto& c : przeliczenia)
        EXPECT_DOUBLE_EQ(c.wynik, PrzeliczWielkLaser(c.z, c.na, c.v, c.a, c.b, c.c)) << c.skad;
}
