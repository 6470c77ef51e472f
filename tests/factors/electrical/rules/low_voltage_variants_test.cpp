// The 38 low-voltage variants: event rates with nothing fulfilled, the quirks of single variants,
// and whole computations worked from the formulas with an independent calculator.

#include "factors/electrical/rules/low_voltage_engine.h"

#include "low_voltage_test_support.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace kelm::electrical;
using namespace kelm::electrical::test;

namespace {

// The setup and the computation of a variant for a source, without the contributions (which
// leave the slots of their last recomputation).
SilnikPradNis policz(int Wariant, const std::vector<quint8>& Odp, const Wejscie& w = {}) {
    // The setup has to run before the computation, because it turns the answers into the
    // parameters and W slots that the rates are made of. The checks are EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    SilnikPradNis s = zrodlo(Wariant, Odp, w);
    EXPECT_TRUE(s.UstawParWariantu(Wariant, s.OdpKryt));
    EXPECT_TRUE(s.ObliczWariant(Wariant));
    return s;
}

// Probability for a contact whose duration is not limited by a device: Sposob 0 uses the variate
// without a time, any other value the one for 10 s.
double Pk(int WR, int Sposob, double U) {
    return Sposob == 0 ? RozkladNormalny(false, ZmiennaStdNapiecia(WR, U))
                       : RozkladNormalny(false, ZmiennaStdNapieciaCzas(WR, U, 10));
}
// Probability for a contact that lasts t seconds, such as the time a device needs to disconnect.
double Pt(int WR, double U, double t) {
    return RozkladNormalny(false, ZmiennaStdNapieciaCzas(WR, U, t));
}

} // namespace

TEST(LowVoltageVariants, RatesWithNoCriterionFulfilled) {
    // Nothing fulfilled: fault rates 0, Tau 25 and the 0/1 slots 1, so B1 and B2 vanish and each
    // rate is its share term times what remains. F contacts a year; b = B1(LamA, D) of the
    // direct contact; Q = Qsr(LamA, 25) and T = Tau(LamA, 25) of the slots computed whatever
    // the answers; L work orders a year.
    const Wejscie w{2, 230, 50, 0.0001, 0};
    const double F = w.Ld;
    // With LamA(2) = 0.0001 this is 1e-8 / 1.005, about 1e-8, so the direct contact terms below
    // are small but must not be 0.
    const double b = B1(F, LamA(w.WR), w.Td);
    // For these inputs Q is about 0.00125 and T about 0.0312, which is 25 Q. The two are close
    // enough in role to be confused, and variant 9 is the row that uses T.
    const double Q = Qsr(LamA(w.WR), 25);
    const double T = Tau(LamA(w.WR), 25);
    // Equals the Lwy that wpiszParametry enters; the two have to change together.
    const double L = 200;
    std::map<int, std::vector<double>> oczekiwane = {
        {1, {F / 4, F / 4, 0, F / 4, F * b / 4, F / 4}},
        {2, {F / 3, F / 3, 0, F / 3, F * b / 3}},
        {3, {0, F / 4, 0, F / 4, 0, F / 4, F * b / 4, 0, F / 4}},
        {4, {0, F / 3, 0, F / 3, 0, F / 3, F * b / 3}},
        {5, {0, F / 3, 0, F / 3, 0, F / 3, F * b / 3}},
        {6, {0, F / 3 * (1 - Q), 0, F / 3 * Q, 0, F / 3 * (1 - Q), 0, F / 3 * Q}},
        {7, {0, F / 3 * (1 - Q), 0, F / 3 * Q, 0, F / 3 * (1 - Q), 0, F / 3 * Q}},
        {8, {0, F / 3 * (1 - Q), 0, F / 3 * Q, 0, F / 3 * (1 - Q), 0, F / 3 * Q, F * b}},
        {9, {0, F / 2 * (1 - T), 0, F / 2 * T}},
        {10, {0, F / 2, 0, F / 2}},
        {11, {0, F / 2, 0, F / 2}},
        {12, {0, F / 2, 0, F / 2}},
        {13, {0, F / 2, 0, F / 2}},
        {14, {0, F}},
        {15, {0, F}},
        {16, {0, F / 3, 0, 0, 0, F / 3}},
        {17, {0, F / 3, 0, F / 3 * Q, F / 3}},
        {18, {0, F}},
        {19, {0, F}},
        {20, {0, F / 2, 0, F / 2}},
        {21, {0, F}},
        {22, {0, F / 3, 0, 0, 0, F / 3}},
        {23, {0, F}},
        {24, {0, F}},
        {25, {0, F / 3, 0, 0, 0, F / 3}},
        {26, {0, F / 3, 0, 0, 0, F / 3}},
        {27, {0, F}},
        {28, {F}},
        {29, {0, 0, 0, F / 2}},
        {30, {F}},
        {31, {0, 0, 0, F / 3}},
        {32, {0, F}},
        {33, {0, F}},
        {34, {0, F}},
        {201, {L}},
        {202, {L, 0}},
        {203, {L, 0}},
        {204, {L, 0}},
    };
    // 34 device variants and 4 kinds of work. The circuit variants from 101 on are not in this
    // table.
    ASSERT_EQ(oczekiwane.size(), 38u);
    for (const auto& [v, czest] : oczekiwane) {
        SCOPED_TRACE(v);
        const auto l = DajLiczbyWariantu(v);
        // The row must have as many rates as the variant has event types, otherwise the loop below
        // would check only part of them or read slots the variant does not use.
        ASSERT_EQ(std::size_t(l->n), czest.size());
        const SilnikPradNis s = policz(v, std::vector<quint8>(std::size_t(l->c), 0), w);
        for (std::size_t i = 0; i < czest.size(); ++i) {
            SCOPED_TRACE(i + 1);
            expectRel(s.Czest[i], czest[i]);
            EXPECT_TRUE(s.Prawd[i] >= 0 && s.Prawd[i] <= 1);
        }
        if (v < 200) {
            // Tk1 was entered as 0.5, so 25 shows that the unfulfilled criterion replaced the
            // entered value. The kinds of work are left out of this check.
            EXPECT_EQ(s.Tk1, 25);
        }
    }
}

TEST(LowVoltageVariants, ResidualCurrentDeviceNotFulfilled) {
    // Idn 1 mA, Twr 10 s, Tk2 25 a and W25 1; the events weighted by (1 - W25) vanish.
    const struct {
        // The criterion is counted from 1 and sits at a different place in different variants, so
        // it has to be listed for each.
        int v, kryterium;
        std::vector<int> bezW25; // event types with the factor (1 - W25)
    } przypadki[] = {
        {3, 8, {1, 3, 8}}, {4, 8, {1, 3}}, {5, 8, {1, 3}}, {6, 9, {3}},     {7, 8, {3}},  {9, 4, {3}},
        {10, 6, {1}},      {11, 7, {1}},   {14, 2, {1}},   {29, 3, {1, 2}}, {31, 5, {3}}, {112, 7, {1}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.v);
        std::vector<quint8> odp(std::size_t(DajLiczbyWariantu(p.v)->c), 1);
        // All other criteria stay fulfilled, so the replaced parameters and the vanishing rates
        // can be traced to this one answer.
        odp[std::size_t(p.kryterium - 1)] = 0;
        const SilnikPradNis s = policz(p.v, odp);
        EXPECT_EQ(s.Idn, 1);
        EXPECT_EQ(s.Twr, 10);
        EXPECT_EQ(s.Tk2, 25);
        EXPECT_EQ(s.W[25], 1);
        // With W25 = 1 the factor 1 - W25 is exactly 0 and so is the product; no tolerance is
        // needed.
        for (int typ : p.bezW25)
            EXPECT_EQ(s.Czest[std::size_t(typ - 1)], 0.0) << typ;
    }
}

TEST(LowVoltageVariants, InsulationMonitoringCriteriaOfVariants6To8) {
    // Criterion 6 fulfilled makes Tuksiw 10 whatever criterion 5 says; criterion 6 not fulfilled
    // leaves what criterion 5 set. Tk3 and Rp keep while either is fulfilled.
    const struct {
        // k5 and k6 are the answers to criteria 5 and 6. In the first row Tuksiw is still the
        // entered 1; in the last, both the interval and the resistance fall back, Tk3 from 0.5 to
        // 25 and Rp from 10 to 1.
        int k5, k6;
        double Tuksiw, W86, W87, Tk3, Rp;
    } przypadki[] = {
        {1, 0, 1, 0, 1, 0.5, 10},
        {1, 1, 10, 1, 0, 0.5, 10},
        {0, 1, 10, 1, 0, 0.5, 10},
        {0, 0, 10, 1, 1, 25, 1},
    };
    // 106 is the circuit counterpart and has to treat the two criteria in the same way as the
    // device variants.
    for (int v : {6, 7, 8, 106}) {
        for (const auto& p : przypadki) {
            SCOPED_TRACE(testing::Message() << v << ": " << p.k5 << p.k6);
            std::vector<quint8> odp(std::size_t(DajLiczbyWariantu(v)->c), 1);
            odp[4] = quint8(p.k5);
            odp[5] = quint8(p.k6);
            const SilnikPradNis s = policz(v, odp);
            EXPECT_EQ(s.Tuksiw, p.Tuksiw);
            EXPECT_EQ(s.W[86], p.W86);
            EXPECT_EQ(s.W[87], p.W87);
            EXPECT_EQ(s.Tk3, p.Tk3);
            EXPECT_EQ(s.Rp, p.Rp);
            // While either criterion is fulfilled, W88 follows from the kept interval Tk3: LamB(2)
            // * 0.5 = 0.0075 gives about 0.0037. With neither, it is 1, a device that never works.
            EXPECT_EQ(s.W[88], p.k5 || p.k6 ? Qsr(LamB(2), 0.5) : 1);
        }
    }
}

TEST(LowVoltageVariants, Variant9MonitoringDeviceAloneOrWithItsSignal) {
    const Wejscie w{2, 230, 50, 0.0001, 0};
    // Criterion 2 fulfilled, 3 not: Y = 1 - W88 and P1 over the shorter of Twr and Tuksiw.
    SilnikPradNis s = policz(9, {1, 1, 0, 1, 1, 1}, w);
    EXPECT_EQ(s.W[86], 0);
    EXPECT_EQ(s.W[87], 1);
    EXPECT_EQ(s.Tuksiw, 1);
    // A reference into s, not a copy: once s is assigned again below, it shows the slots of the
    // second run. The values X and u1 are taken before that.
    const auto& W = s.W;
    const double X = (1 - W[25]) * (1 - W[30]);
    const double u1 = W[41] / 2 + B1(w.Ld, W[40], W[42]);
    expectRel(s.Czest[0], u1 * OR(X, 1 - W[88]) * (1 - W[90]) * w.Ld * W[23]);
    // The voltage is the part of 230 V that remains on the body behind Rp = 10, about 23.08 V, and
    // the time is the smaller of 0.03 and 1.
    expectRel(s.Prawd[0], Pt(2, NapiecieDotykoweZR(2, 230, 10), 0.03));
    // With criterion 3 as well: Y = 0, Tuksiw 10.
    s = policz(9, {1, 1, 1, 1, 1, 1}, w);
    EXPECT_EQ(s.W[87], 0);
    EXPECT_EQ(s.Tuksiw, 10);
    const double X2 = (1 - s.W[25]) * (1 - s.W[30]);
    // OR(X, 0) is X, so with Y = 0 the bracket of the first case shrinks to X2 and W88 drops out
    // of the rate.
    expectRel(s.Czest[0], (s.W[41] / 2 + B1(w.Ld, s.W[40], s.W[42])) * X2 * (1 - s.W[90]) * w.Ld * s.W[23]);
}

TEST(LowVoltageVariants, Variants10And11DifferOnlyInTheReducedVoltage) {
    // Variant 11 is variant 10 with criterion 5 (the factor W12) put in; the others move one on.
    for (int sposob : {0, 1}) {
        for (int w12 : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "Sposob " << sposob << " W12 criterion " << w12);
            const Wejscie w{1, 230, 10, 0.0004, sposob};
            const SilnikPradNis a = policz(10, {1, 1, 1, 0, 1, 1, 1, 1}, w);
            // The answer w12 is inserted as the fifth; the four after it are the same as in
            // variant 10. Both engines then compute from equal inputs, which is why the rates can
            // be compared exactly.
            const SilnikPradNis b = policz(11, {1, 1, 1, 0, quint8(w12), 1, 1, 1, 1}, w);
            for (std::size_t i = 0; i < 4; ++i)
                EXPECT_EQ(a.Czest[i], b.Czest[i]) << i;
            EXPECT_EQ(a.Prawd[0], b.Prawd[0]);
            EXPECT_EQ(a.Prawd[1], b.Prawd[1]);
            // The three factors are read from variant 10, so the expected voltage holds whatever
            // those slots contain; only the 0.1 of the extra criterion is added here.
            const double Ur = 230 * a.W[34] * a.W[11] * a.W[31] * (w12 ? 0.1 : 1);
            expectRel(b.Prawd[2], Pt(1, Ur, MinPar(0.03, 0.4)), 1e-12);
            expectRel(b.Prawd[3], Pk(1, sposob, Ur), 1e-12);
            // With the extra criterion unfulfilled its factor is 1 and all four probabilities
            // agree. With it fulfilled, only events 3 and 4 are computed from the reduced voltage;
            // the first two agree either way.
            if (!w12) {
                EXPECT_EQ(a.Prawd[2], b.Prawd[2]);
                EXPECT_EQ(a.Prawd[3], b.Prawd[3]);
            }
        }
    }
}

TEST(LowVoltageVariants, Variant12Event4WithoutTheFactorW31) {
    const SilnikPradNis s = policz(12, {1, 1, 1, 1, 1, 1, 1, 1, 1});
    // The voltages below are written with literal 0.7 factors, so the test has to stop if W31 is
    // not 0.7.
    ASSERT_EQ(s.W[31], 0.7);
    const double U = 230 * 0.7 * 0.7; // W34, W11
    // Event 3 works with 112.7 * 0.7 = 78.89 V and the shortest of the three times, 0.03 s. Event
    // 4 in the next line keeps the full 112.7 V.
    expectRel(s.Prawd[2], Pt(2, U * 0.7, MinPar(MinPar(0.03, 0.4), 0.2)));
    expectRel(s.Prawd[3], Pk(2, 0, U));
}

TEST(LowVoltageVariants, ProbabilitiesThatCoincide) {
    std::mt19937 gen(12);
    for (int sposob : {0, 1}) {
        const Wejscie w{4, 400, 500, 0.000002, sposob};
        // The answers are random because the equalities must hold for whatever is fulfilled. In
        // variant 20 event 3 pairs with 1 and 4 with 2; in variant 29 the pairs are neighbours, 1
        // with 2 and 3 with 4.
        const SilnikPradNis s20 = policz(20, losoweOdpowiedzi(gen, 5), w);
        EXPECT_EQ(s20.Prawd[2], s20.Prawd[0]);
        EXPECT_EQ(s20.Prawd[3], s20.Prawd[1]);
        const SilnikPradNis s29 = policz(29, losoweOdpowiedzi(gen, 5), w);
        EXPECT_EQ(s29.Prawd[1], s29.Prawd[0]);
        EXPECT_EQ(s29.Prawd[3], s29.Prawd[2]);
    }
}

TEST(LowVoltageVariants, OneEventTypeRisk) {
    // Variants 28 and 30: the risk is 1 - exp(-E1 P1).
    const Wejscie w{2, 230, 50, 0.0001, 0};
    const double F = w.Ld;
    const double lA = LamA(2);
    const double lC = LamC(2);
    const struct {
        int v;
        double E1; // all fulfilled, Tk1 0.5
    } przypadki[] = {
        {28, B1(F, lA, Tau(lA, 0.5)) * Qsr(lA, 0.5) * F * 0.1},
        {30, B2(F, w.Td, lC, Tau(lC, 0.5)) * F * 0.1},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.v);
        const std::vector<quint8> odp(std::size_t(DajLiczbyWariantu(p.v)->c), 1);
        const SilnikPradNis s = policz(p.v, odp, w);
        expectRel(s.Czest[0], p.E1);
        expectRel(s.Prawd[0], Pk(2, 0, 230));
        // policz stops before the total risk, so a second engine with the same inputs runs the
        // full computation.
        SilnikPradNis pelne = zrodlo(p.v, odp, w);
        ASSERT_TRUE(pelne.PrzeliczKryt());
        // E1 of variant 28 is only about 1.6e-13, and 1 - exp(-x) keeps three or four digits at
        // that size. The expected value therefore uses the same expression; a more accurate one
        // such as expm1 would miss the tolerance.
        expectRel(pelne.RyzykoCzastkowe, 1 - std::exp(-p.E1 * s.Prawd[0]), 1e-12);
    }
}

TEST(LowVoltageVariants, Variant26Events3And5DoNotDependOnTheContactDuration) {
    const std::vector<quint8> odp(8, 1);
    // The two runs differ only in the contact duration, 0.0001 against 0.0004.
    const SilnikPradNis a = policz(26, odp, {2, 230, 50, 0.0001, 0});
    const SilnikPradNis b = policz(26, odp, {2, 230, 50, 0.0004, 0});
    // Without these two checks the equalities below would also hold if both rates were 0.
    EXPECT_GT(a.Czest[2], 0);
    EXPECT_GT(a.Czest[4], 0);
    EXPECT_EQ(a.Czest[2], b.Czest[2]);
    EXPECT_EQ(a.Czest[4], b.Czest[4]);
    // Events 4 and 6 must change, which shows that the longer duration did reach the computation.
    EXPECT_NE(a.Czest[3], b.Czest[3]);
    EXPECT_NE(a.Czest[5], b.Czest[5]);
}

TEST(LowVoltageVariants, Variant31WithoutChecksUsesTheDefaultInterval) {
    const std::vector<quint8> odp = {1, 1, 1, 0, 1, 1, 0};
    const SilnikPradNis s = policz(31, odp);
    // The entered 0.5 has been replaced, and the two slots below must be built from 25 as well,
    // not from the entered interval.
    EXPECT_EQ(s.Tk1, 25);
    expectRel(s.W[45], Tau(LamA(2), 25));
    expectRel(s.W[49], Qsr(LamA(2), 25));
    // This slot still uses 0.5, so the default interval has not spread to it.
    expectRel(s.W[88], Qsr(LamB(2), 0.5));
    SilnikPradNis pelne = zrodlo(31, odp);
    ASSERT_TRUE(pelne.PrzeliczKryt());
    // The full computation must also leave the default in place and not bring back the entered
    // 0.5.
    EXPECT_EQ(pelne.Tk1, 25);
}

TEST(LowVoltageVariants, KindsOfWork) {
    // 201 all fulfilled: W99 0.1, k 0.001, every other slot 0.00005.
    const SilnikPradNis s201 = policz(201, std::vector<quint8>(7, 1));
    // Any of three slots of 0.00005, times k: about 1.5e-7. With h2 = 2.5e-9 and h3 = 5e-9 the sum
    // is about 1.575e-7, and 200 * 0.1 times that is a rate of about 3.15e-6.
    const double h1 = (1 - std::pow(0.99995, 3)) * 0.001;
    const double h2 = 0.00005 * 0.00005;
    const double h3 = (2 * 0.00005 - 0.00005 * 0.00005) * 0.00005;
    expectRel(s201.Czest[0], 200 * 0.1 * (1 - (1 - h1) * (1 - h2) * (1 - h3)), 1e-9);
    expectRel(s201.Prawd[0], Pt(2, 230, 10));

    // 204 is 202 with a criterion of its own in front, and with W99 1 it is 202.
    std::mt19937 gen(204);
    for (int proba = 0; proba < 8; ++proba) {
        const std::vector<quint8> odp202 = losoweOdpowiedzi(gen, 6);
        std::vector<quint8> odp204 = odp202;
        // The extra criterion is the second answer of 204, so the first stays shared and the rest
        // move by one. Left at 0 it makes W99 1, and the two variants must then agree exactly.
        odp204.insert(odp204.begin() + 1, 0);
        const SilnikPradNis a = policz(202, odp202);
        const SilnikPradNis b = policz(204, odp204);
        EXPECT_EQ(a.Czest[0], b.Czest[0]);
        EXPECT_EQ(a.Czest[1], b.Czest[1]);
        EXPECT_EQ(a.Prawd[0], b.Prawd[0]);
        EXPECT_EQ(a.Prawd[1], b.Prawd[1]);
        // P2 differs from P1 only with the voltage factor W94 (criterion 5 of 202).
        EXPECT_EQ(a.Prawd[1] != a.Prawd[0], odp202[4] == 1);
    }
    const SilnikPradNis s204 = policz(204, {1, 1, 1, 1, 1, 1, 1});
    const SilnikPradNis s202 = policz(202, {1, 1, 1, 1, 1, 1});
    // Everything is fulfilled in both, so only W99 = 0.1 separates the two rates.
    expectRel(s204.Czest[0], s202.Czest[0] * 0.1);
    const SilnikPradNis s203 = policz(203, {0, 0, 0, 0, 0, 1, 0});
    EXPECT_NE(s203.Prawd[1], s203.Prawd[0]);
    // Only criterion 6 is fulfilled, and it alone lowers the voltage for P2: 230 * 0.05 = 11.5 V
    // for 10 s.
    expectRel(s203.Prawd[1], Pt(2, 230 * 0.05, 10));
}

TEST(LowVoltageVariants, WholeComputationsWorkedFromTheFormulas) {
    // Rates, probabilities and yearly risk recomputed from the formulas, independently of this
    // code, for the entered parameters of the test support.
    const struct {
        int v;
        // In order: shock condition, voltage, contacts a year, contact duration and Sposob. The
        // row for 203 has zeros from the third on, since the input operation for work takes only
        // the first two.
        Wejscie w;
        std::vector<quint8> odp;
        std::vector<double> czest, prawd;
        // Follows from the two lists as 1 - exp(-sum of rate times probability). For variant 3 the
        // sum is close to 2 * 0.023408 = 0.046816, which gives 0.04574.
        double R;
    } przypadki[] = {
        {1,
         {2, 230, 50, 1e-4, 0},
         {1, 1, 1, 1, 1, 1, 1, 1, 1},
         {6.2459919410048369e-09, 6.2459919410048374e-08, 4.9563902560568072e-07, 2.107432987230605e-09,
          1.2437810821514319e-07, 5.5966160578798805e-07},
         {0.99999999999999978, 0.67934684630986097, 2.0227418992528277e-54, 0.00096474439092036164,
          8.1994124839956431e-27, 0.67934684630986097},
         4.2888422924214353e-07},
        {1,
         {3, 230, 500, 4e-4, 1},
         {1, 0, 1, 1, 0, 1, 1, 0, 1},
         {2.4690545031955482e-06, 2.4690545031955482e-06, 3.3165560319304909e-05, 1.7812667267829566e-07,
          8.3333327777778135e-06, 3.5390876422398534e-05},
         {0.99510110849843891, 4.0553225095227644e-05, 6.2682333791903902e-38, 3.6786593120529483e-07,
          3.8548712599273273e-17, 4.0553225095227644e-05},
         2.458491258794382e-06},
        {3,
         {2, 230, 50, 1e-4, 0},
         {1, 1, 1, 0, 1, 0, 1, 1, 0, 1},
         {6.2335036653795119e-08, 1.6381716991142908e-10, 12.476591769429909, 0.02340823057009056,
          4.9658076200138186e-07, 1.048055032760988e-09, 1.2437810821514319e-07, 12.476591769429909,
          0.02340823057009056},
         {4.6545870660297091e-15, 0.99999999999999978, 4.6545870660297091e-15, 0.99999999999999978,
          4.6545870660297091e-15, 0.99999999999999978, 1.8047175989096216e-05, 4.6545870660297091e-15,
          0.99999999999999978},
         0.04573747538428263},
        {6,
         {1, 400, 10, 2e-6, 1},
         {1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 1},
         {3.1247299731367519e-09, 3.9526838650265411e-12, 9.7362673626238034e-17, 1.2331628209227688e-19,
          3.1247398139654516e-09, 3.2411281104837307e-17, 9.7485987627958628e-17, 3.0100820748117631e-24},
         {3.0665661489795319e-28, 0.0018291952935024932, 4.808892415936213e-07, 0.9808398686446218,
          6.0130002479453946e-80, 2.0465445324027152e-21, 4.9413634328311776e-38, 4.2422315483113891e-06},
         7.216449660063518e-15},
        {9,
         {4, 230, 500, 1e-4, 0},
         {1, 0, 1, 1, 1, 0},
         {1.4269895151810402e-08, 4.0802816748691089e-10, 6.0704740787591488e-10, 1.7357691754439028e-11},
         {4.4080026663172364e-71, 0.30899129763675803, 4.9355029032751376e-15, 1},
         1.4343481957723725e-10},
        {26,
         {2, 230, 50, 1e-4, 1},
         {0, 1, 1, 1, 1, 1, 0, 1},
         {0, 1.5614719091305366e-12, 0, 0, 1.5555921107382518e-12, 5.2684944857713735e-14},
         {0.81234058577864543, 0.9929455668590591, 9.1683344978478319e-33, 8.6299348151838523e-09,
          8.6204853423448307e-24, 2.3555770830936482e-05},
         1.5504264538890311e-12},
        {203,
         {3, 230, 0, 0, 0},
         {1, 1, 0, 1, 1, 1, 0},
         {0.022120867725612392, 2.7809586306972188e-23},
         {0.99510110849843891, 1.7629730591578041e-09},
         0.02177199287012288},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.v);
        const SilnikPradNis s = policz(p.v, p.odp, p.w);
        for (std::size_t i = 0; i < p.czest.size(); ++i) {
            SCOPED_TRACE(i + 1);
            // The tolerance scales with the expected value, so the zeros in the row of variant 26
            // have to be met exactly.
            expectRel(s.Czest[i], p.czest[i], 1e-9);
            expectRel(s.Prawd[i], p.prawd[i], 1e-9);
        }
        SilnikPradNis pelne = zrodlo(p.v, p.odp, p.w);
        ASSERT_TRUE(pelne.PrzeliczKryt());
        // The absolute part is needed for the smallest risks: 7.2e-15 in variant 6 is only 65
        // steps of 2^-53, the spacing of doubles just below 1, so 1 - exp(-x) cannot reach a
        // relative 1e-9 there.
        EXPECT_NEAR(pelne.RyzykoCzastkowe, p.R, 1e-15 + p.R * 1e-9);
    }
}
