#include "factors/vibration_lighting/rules/vibration_card_v1.h"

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

// A row with the given effective values and crest factors (peak = K * rms).
WierszDrganV1 wiersz(int id, std::array<double, 3> rms, std::array<double, 3> k, int t) {
    WierszDrganV1 W;
    W.PomiarId = id, W.AwRms = rms, W.T = t;
    for (int a = 0; a < 3; ++a)
        W.AwPeak[a] = rms[a] * k[a];
    return W;
}

} // namespace

TEST(VibrationCardV1, RowClassesAndLimits) {
    // Crest factors 2, 3 and 3.01 fall into the classes 1, 2 and 3.
    const struct {
        Drgania czynnik;
        std::array<double, 3> k;
        std::array<double, 3> dop;
    } cases[] = {
        {O, {2.0, 3.0, 3.01}, {0.315, 0.45, 1.25}}, {O, {3.01, 2.0, 3.0}, {0.9, 0.315, 0.63}},
        {O, {1.0, 1.0, 2.0}, {0.315, 0.315, 0.4}},  {M, {2.0, 2.5, 4.0}, {0.8, 1.8, 2.8}},
        {M, {3.0, 3.01, 1.0}, {1.8, 2.8, 0.8}},
    };
    for (const auto& c : cases) {
        const PolaWierszaV1 P = ObliczPolaWierszaV1(c.czynnik, wiersz(1, {2.0, 2.0, 2.0}, c.k, 120));
        for (int a = 0; a < 3; ++a) {
            SCOPED_TRACE(testing::Message() << int(c.czynnik) << " axis " << a << " k " << c.k[a]);
            EXPECT_DOUBLE_EQ(c.k[a], P.K[a]);
            EXPECT_EQ(c.dop[a], P.Dop[a]);
            EXPECT_DOUBLE_EQ(1.0, P.Aweq[a]); // sqrt(4 * 120 / 480)
            EXPECT_DOUBLE_EQ(1.0 / c.dop[a], P.Kr[a]);
        }
    }
    // A zero effective value gives the crest factor 1 (class 1), no division by zero.
    WierszDrganV1 W = wiersz(1, {0.0, 1.0, 1.0}, {1.0, 1.0, 1.0}, 60);
    W.AwPeak[0] = 0.5;
    const PolaWierszaV1 P = ObliczPolaWierszaV1(O, W);
    EXPECT_EQ(1.0, P.K[0]);
    EXPECT_EQ(0.0, P.Kr[0]);
}

TEST(VibrationCardV1, RowErrors) {
    auto zPeak = [](double px) {
        WierszDrganV1 W = wiersz(1, {1.0, 1.0, 1.0}, {1.0, 1.0, 1.0}, 60);
        W.AwPeak[0] = px;
        return W;
    };
    const struct {
        WierszDrganV1 w;
        int ogolne, miejscowe;
    } cases[] = {
        {wiersz(1, {1, 1, 1}, {1, 1, 1}, 60), 0, 0},
        {wiersz(1, {1, 1, 1}, {1, 1, 1}, 0), 1, 1},
        {zPeak(0.0), 2, 2},
        {wiersz(1, {1, 0, 1}, {1, 1, 1}, 60), 3, 3},
        {wiersz(1, {1, 0, 1}, {1, 1, 1}, 0), 3, 3}, // the highest number is shown
        {zPeak(60.0), 0, 0},                        // K = 60 is allowed
        {zPeak(60.01), 4, 0},                       // whole-body only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w.AwRms[1] << ' ' << c.w.AwPeak[0] << ' ' << c.w.T);
        EXPECT_EQ(c.ogolne, BladWierszaV1(O, c.w, ObliczPolaWierszaV1(O, c.w)));
        EXPECT_EQ(c.miejscowe, BladWierszaV1(M, c.w, ObliczPolaWierszaV1(M, c.w)));
    }
}

TEST(VibrationCardV1, CardWithoutRows) {
    const WynikKartyV1 R = ObliczKarteV1(O, {});
    EXPECT_EQ((std::array<double, 3>{}), R.AWEQ);
    EXPECT_EQ((std::array<double, 3>{}), R.K);
    EXPECT_EQ(0.0, R.Przysp);
    EXPECT_EQ(0, R.Plasz);                // the stored plane is X,Y ...
    EXPECT_EQ(3, R.Analiza.OsDominujaca); // ... while the class analysis says Z
    EXPECT_EQ(u"Z"_s, R.OpisPlaszczyzny);
    EXPECT_EQ(0, R.CzasEksp);
    EXPECT_EQ(3, R.Status);
    EXPECT_FALSE(R.Blad);
    EXPECT_EQ(u"Wykonano obliczenia na danych szczegółowych.  "_s, R.Opis);
    ASSERT_EQ(8, R.MeasInfo.size()); // header, closing line, empty line
    EXPECT_EQ(QString(), R.MeasInfo.last());
    // The printout's direction of a card without rows follows its stored values.
    EXPECT_EQ(u'X', KierunekDominujacyV1(O, {}, {0.2, 0.2, 0.2}));
    EXPECT_EQ(u'Y', KierunekDominujacyV1(O, {}, {0.1, 0.2, 0.2}));
    EXPECT_EQ(u'Z', KierunekDominujacyV1(O, {}, {0.1, 0.2, 0.3}));
}

TEST(VibrationCardV1, OneCrestFactorClassStoresThePositiveValue) {
    const QList<WierszDrganV1> rows{wiersz(1, {0.2, 0.3, 0.1}, {1.5, 1.5, 1.5}, 240),
                                    wiersz(2, {0.1, 0.4, 0.2}, {1.5, 1.5, 1.5}, 240)};
    const WynikKartyV1 R = ObliczKarteV1(O, rows);
    EXPECT_TRUE(R.Analiza.JednaKlasa);
    EXPECT_EQ(2, R.Analiza.OsDominujaca);
    EXPECT_DOUBLE_EQ(std::sqrt((0.09 * 240 + 0.16 * 240) / 480), R.Przysp);
    // Time-weighted daily values and the smallest crest factors.
    EXPECT_DOUBLE_EQ(std::sqrt((0.04 * 240 + 0.01 * 240) / 480), R.AWEQ[0]);
    EXPECT_DOUBLE_EQ(R.Przysp, R.AWEQ[1]);
    EXPECT_DOUBLE_EQ(1.5, R.K[1]);
    EXPECT_DOUBLE_EQ(1.5, R.WspSzcz);
    EXPECT_EQ(0, R.Plasz);
    EXPECT_EQ(u"XY"_s, R.OpisPlaszczyzny);
    EXPECT_EQ(480, R.CzasEksp);
}

TEST(VibrationCardV1, SeveralClassesStoreTheNegatedValue) {
    // The second row's Y falls into class 2: -(smallest Y limit * relative Y exposure).
    const QList<WierszDrganV1> rows{wiersz(1, {0.2, 0.3, 0.1}, {1.5, 1.5, 1.5}, 240),
                                    wiersz(2, {0.1, 0.4, 0.2}, {1.5, 2.5, 1.5}, 240)};
    const WynikKartyV1 R = ObliczKarteV1(O, rows);
    EXPECT_FALSE(R.Analiza.JednaKlasa);
    EXPECT_EQ(2, R.Analiza.OsDominujaca);
    const double Ry = std::sqrt((std::pow(0.3 / 0.315, 2) * 240 + std::pow(0.4 / 0.45, 2) * 240) / 480);
    EXPECT_DOUBLE_EQ(-0.315 * Ry, R.Przysp);
    EXPECT_NEAR(-0.29017, R.Przysp, 5e-6);
    // The Y class changes: daily values and crest factors of the row of the largest multiple (row 1).
    EXPECT_DOUBLE_EQ(std::sqrt(0.09 * 240 / 480), R.AWEQ[1]);
    EXPECT_DOUBLE_EQ(1.5, R.K[1]);
}

TEST(VibrationCardV1, ClassChangeTakesTheRowOfTheLargestMultiple) {
    const QList<WierszDrganV1> rows{wiersz(1, {0.1, 0.1, 0.1}, {1.5, 1.5, 1.5}, 480),
                                    wiersz(2, {0.5, 0.2, 0.2}, {2.5, 1.5, 1.5}, 240)};
    const WynikKartyV1 R = ObliczKarteV1(O, rows);
    const double s = std::sqrt(0.5);
    EXPECT_DOUBLE_EQ(0.5 * s, R.AWEQ[0]); // not the time-weighted 0.367
    EXPECT_DOUBLE_EQ(0.2 * s, R.AWEQ[1]);
    EXPECT_DOUBLE_EQ(2.5, R.K[0]);
    EXPECT_DOUBLE_EQ(1.5, R.K[2]);
    EXPECT_DOUBLE_EQ(2.5, R.WspSzcz);
    EXPECT_EQ(0, R.Plasz);
    const double Rx = std::sqrt((std::pow(0.1 / 0.315, 2) * 480 + std::pow(0.5 / 0.45, 2) * 240) / 480);
    EXPECT_DOUBLE_EQ(-0.315 * Rx, R.Przysp);
    EXPECT_EQ(720, R.CzasEksp);

    // Hand-transmitted: the same limit on every axis, a class above 60 is no error.
    const QList<WierszDrganV1> hand{wiersz(1, {0.5, 0.5, 0.5}, {1.5, 1.5, 1.5}, 480),
                                    wiersz(2, {2.0, 1.0, 1.0}, {61.0, 1.5, 1.5}, 240)};
    const WynikKartyV1 H = ObliczKarteV1(M, hand);
    EXPECT_FALSE(H.Blad);
    EXPECT_DOUBLE_EQ(2.0 * s, H.AWEQ[0]);
    EXPECT_DOUBLE_EQ(61.0, H.K[0]);
}

TEST(VibrationCardV1, DominantAxisTies) {
    const struct {
        Drgania czynnik;
        std::array<double, 3> rms;
        int os;
        QString plaszczyzna;
        QChar kierunek;
    } cases[] = {
        {O, {0.5, 0.315, 0.4}, 1, u"XY"_s, u'X'},
        {O, {0.315, 0.315, 0.1}, 2, u"XY"_s, u'Y'}, // X = Y goes to Y
        {O, {0.315, 0.315, 0.4}, 3, u"Z"_s, u'Z'},  // all equal go to Z
        {M, {1.0, 1.0, 1.0}, 3, u"Z"_s, u'Z'},
        {M, {1.0, 1.0, 0.5}, 2, u"XY"_s, u'Y'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.czynnik) << ' ' << c.rms[0] << ' ' << c.rms[1] << ' ' << c.rms[2]);
        const QList<WierszDrganV1> rows{wiersz(1, c.rms, {1.0, 1.0, 1.0}, 480)};
        const WynikKartyV1 R = ObliczKarteV1(c.czynnik, rows);
        EXPECT_EQ(c.os, R.Analiza.OsDominujaca);
        EXPECT_EQ(c.plaszczyzna, R.OpisPlaszczyzny);
        EXPECT_EQ(c.kierunek, KierunekDominujacyV1(c.czynnik, rows, R.AWEQ));
    }
}

TEST(VibrationCardV1, PrintedDirectionComesFromTheCardsOwnRows) {
    // X has the largest daily value, but Z is the largest relative to its class limit.
    const QList<WierszDrganV1> a{wiersz(1, {0.4, 0.1, 0.35}, {3.5, 1.0, 1.0}, 480)};
    const WynikKartyV1 A = ObliczKarteV1(O, a);
    EXPECT_EQ(0, A.Plasz);
    EXPECT_EQ(u'X', KierunekWgAweq(A.AWEQ));
    // Another card computed in between does not change card A's direction.
    ObliczKarteV1(O, {wiersz(1, {0.5, 0.1, 0.1}, {1.0, 1.0, 1.0}, 480)});
    EXPECT_EQ(u'Z', KierunekDominujacyV1(O, a, A.AWEQ));
}

TEST(VibrationCardV1, ReportWithAnErrorRow) {
    WierszDrganV1 blad = wiersz(2, {0.1, 0.0, 0.2}, {2.0, 1.0, 2.5}, 120);
    blad.AwPeak[1] = 0.1;
    const QList<WierszDrganV1> rows{blad, wiersz(1, {0.2, 0.3, 0.1}, {1.5, 1.5, 1.5}, 240)};
    const WynikKartyV1 R = ObliczKarteV1(O, rows);
    EXPECT_TRUE(R.Blad);
    EXPECT_EQ(u"Wykonano obliczenia na danych szczegółowych.  We wprowadzonych danych wystąpił błąd.  "_s,
              R.Opis);
    porownajZWzorcem(R.MeasInfo, u"card_v1_whole_body.txt"_s);

    WierszDrganV1 zero = wiersz(2, {2.0, 1.0, 1.5}, {2.5, 3.5, 2.0}, 0);
    const WynikKartyV1 H = ObliczKarteV1(M, {wiersz(1, {1.2, 0.8, 2.0}, {1.8, 2.2, 4.0}, 360), zero});
    porownajZWzorcem(H.MeasInfo, u"card_v1_hand.txt"_s);
}
