// The shared numbers of the low-voltage shock-risk variants: the normal integral, the voltage
// variates, the body current and voltage, the reliability shapes. Expected values worked from the
// formulas with an independent calculator (the normal integral through erfc).

#include "factors/electrical/rules/low_voltage_functions.h"

#include "low_voltage_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kelm::electrical;
using kelm::electrical::test::expectRel;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

// The first argument picks the tail: true gives the area above x, false the area below it. At x =
// 0 the two areas are both exactly 0.5, so those two comparisons need no tolerance.
TEST(LowVoltageFunctions, NormalIntegralMatchesTheDistribution) {
    EXPECT_EQ(RozkladNormalny(false, 0), 0.5);
    EXPECT_EQ(RozkladNormalny(true, 0), 0.5);
    const struct {
        bool gorny;
        double x;
        double p; // 0.5 erfc(-x / sqrt 2) for the lower tail
    } przypadki[] = {
        {false, 1.96, 0.9750021048517795},  {false, -1, 0.15865525393145707},
        {false, -3, 0.0013498980316300957}, {false, 2.5, 0.9937903346742238},
        {false, -5, 2.866515718791946e-07}, {false, -10, 7.619853024160593e-24},
        {false, 4, 0.9999683287581669},     {true, 1, 0.15865525393145707},
        {true, 3, 0.0013498980316300957},   {true, -2.5, 0.9937903346742238},
        {true, 10, 7.619853024160593e-24},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.x);
        // The tolerance is relative so that the small tails are checked to their digits. An
        // absolute 1e-13 would accept 0 in place of 7.6e-24.
        expectRel(RozkladNormalny(p.gorny, p.x), p.p, 1e-13);
    }
    // Far in the tail exp(-m²/2) is 0: the t = 0 branch.
    EXPECT_EQ(RozkladNormalny(false, -40), 0.0);
    // At |x| = 40 the exponent is -800, and e^-800 is below the smallest double. The tail is
    // therefore exactly 0 and its complement exactly 1.
    EXPECT_EQ(RozkladNormalny(false, 40), 1.0);
    // The square of 1e300 overflows to infinity; the result must still be 0, not NaN.
    EXPECT_EQ(RozkladNormalny(false, -1e300), 0.0);
    EXPECT_EQ(RozkladNormalny(false, -kInf), 0.0);
    EXPECT_EQ(RozkladNormalny(false, kInf), 1.0);
    EXPECT_EQ(RozkladNormalny(true, kInf), 0.0);
}

TEST(LowVoltageFunctions, NormalIntegralTailsAddUpToOne) {
    // 0.5, 3 and 4 fall one each below, between and above the switching points 2.32 and 3.5, so
    // the sum is checked for both signs on each branch.
    for (double x : {0.5, -0.5, 3.0, -3.0, 4.0, -4.0}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(RozkladNormalny(true, x) + RozkladNormalny(false, x), 1.0, 1e-15);
    }
}

TEST(LowVoltageFunctions, NormalIntegralIsContinuousWhereTheMethodChanges) {
    // |x| 2.32 switches the tail to the continued fraction, 3.5 the complement.
    for (double m : {2.32, 3.5})
        for (double znak : {1.0, -1.0})
            for (bool gorny : {false, true}) {
                SCOPED_TRACE(testing::Message() << m * znak << (gorny ? " upper" : " lower"));
                const double a = RozkladNormalny(gorny, znak * (m - 1e-9));
                const double b = RozkladNormalny(gorny, znak * (m + 1e-9));
                // The two arguments are 2e-9 apart. At 2.32 the density is about 0.027, so the
                // integral itself moves by about 5.4e-11; the bound leaves room for that slope but
                // not for a larger jump between the methods.
                EXPECT_LT(std::fabs(a - b), 1e-10);
            }
}

TEST(LowVoltageFunctions, ArithmeticFailuresAreErrorsNotNumbers) {
    // NaN must throw, while the infinities tested above are valid arguments with the limits 0 and
    // 1.
    EXPECT_THROW(RozkladNormalny(false, kNaN), EBladObliczenPradNis);
    EXPECT_THROW(RozkladNormalny(true, kNaN), EBladObliczenPradNis);
    // The variates take the logarithm of the voltage, so zero and negative voltages have no value.
    EXPECT_THROW(ZmiennaStdNapiecia(1, 0), EBladObliczenPradNis);
    EXPECT_THROW(ZmiennaStdNapiecia(1, -230), EBladObliczenPradNis);
    EXPECT_THROW(ZmiennaStdNapieciaCzas(2, 0, 10), EBladObliczenPradNis);
    EXPECT_THROW(PrawdPraduPonizejIdn(2, 230, 0), EBladObliczenPradNis);
    EXPECT_THROW(Qsr(0.01, 0), EBladObliczenPradNis);
    // The rate is a divisor in Tau, as the time is in Qsr, so a rate of 0 is an error here and not
    // a limit value.
    EXPECT_THROW(Tau(0, 25), EBladObliczenPradNis);
    EXPECT_THROW(LamA(0), EBladObliczenPradNis);
    // The shock condition runs from 1 to 4; 0 and 5 lie just outside it and must not read a
    // neighbouring constant.
    EXPECT_THROW(ZmiennaStdNapiecia(5, 230), EBladObliczenPradNis);
    try {
        // Nothing in this block fails if the call returns normally. The EXPECT_THROW on the same
        // call above is what proves that it throws.
        Qsr(0.01, 0);
    } catch (const EBladObliczenPradNis& e) {
        EXPECT_TRUE(
            e.Message().startsWith(u"Nie można obliczyć ryzyka porażenia prądem: dzielenie przez zero"));
    }
}

TEST(LowVoltageFunctions, VoltageVariates) {
    // The median of each shock condition gives 0.
    EXPECT_EQ(ZmiennaStdNapiecia(1, 40), 0.0);
    EXPECT_EQ(ZmiennaStdNapiecia(2, 20), 0.0);
    EXPECT_EQ(ZmiennaStdNapiecia(3, 14.5), 0.0);
    EXPECT_EQ(ZmiennaStdNapiecia(4, 14.5), 0.0);
    EXPECT_EQ(RozkladNormalny(false, ZmiennaStdNapiecia(1, 40)), 0.5);
    const struct {
        int WR;
        double Z230;    // (ln 230 - ln m) / 0.3
        double Um10;    // (d + (1200 - d) / (10 * 10^1.5 + 1)) (65/18)^e
        double Zt230;   // (ln 230 - ln Um10) / s10
        double Zt50_04; // 50 V for 0.4 s
    } przypadki[] = {
        {1, 5.830666182697532, 192.55424993871247, 0.5034873405663051, -8.562394405326744},
        {2, 8.141156784564016, 168.20404654124525, 0.8865544466531021, -9.231457163553852},
        {3, 9.213102198322224, 92.43196389884055, 2.582885513186024, -8.979970650988292},
        {4, 9.213102198322224, 73.48894323823936, 3.232676325661582, -8.914071249537045},
    };
    // Spread of the logarithm for a 10 s contact, about 0.353, where the variate without a time
    // has 0.3.
    const double s10 = (3 * 1e5 + 0.29) / (8.5 * 1e5 + 1);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.WR);
        expectRel(ZmiennaStdNapiecia(p.WR, 230), p.Z230);
        EXPECT_NEAR(ZmiennaStdNapieciaCzas(p.WR, p.Um10, 10), 0.0, 1e-14);
        // A voltage e times the median raises the logarithm by 1, so the variate is 1 / 0.353,
        // about 2.83. This checks the spread separately from the median.
        expectRel(ZmiennaStdNapieciaCzas(p.WR, p.Um10 * std::exp(1.0), 10), 1 / s10);
        expectRel(ZmiennaStdNapieciaCzas(p.WR, 230, 10), p.Zt230);
        expectRel(ZmiennaStdNapieciaCzas(p.WR, 50, 0.4), p.Zt50_04);
    }
}

TEST(LowVoltageFunctions, BodyCurrentAndBodyVoltage) {
    const struct {
        int WR;
        double Ponizej30; // PrawdPraduPonizejIdn(WR, 230, 30)
        double Vr10;      // NapiecieDotykoweZR(WR, 230, 10)
    } przypadki[] = {
        {1, 0.00033924540303807, 44.97165747041813},
        {2, 0.0007515055323083718, 23.082695077716448},
        {3, 0.00018858846387890773, 12.485090589698272},
        {4, 0.00018858846387890773, 12.485090589698272},
    };
    const double Zs[] = {3.23, 0.55, 0.176, 0.176};
    const double Zi[] = {0.6, 0.6, 0.4, 0.4};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.WR);
        expectRel(PrawdPraduPonizejIdn(p.WR, 230, 30), p.Ponizej30, 1e-11);
        const double x = NapiecieDotykoweZR(p.WR, 230, 10);
        expectRel(x, p.Vr10);
        // The body and the 10 kOhm carry the same current.
        const double Zb = Zi[p.WR - 1] + 190 * Zs[p.WR - 1] / (Zs[p.WR - 1] * x + 190);
        // Example for WR 1: x = 44.97 V gives Zb = 0.6 + 613.7 / 335.3 = 2.43 kOhm and 18.5 mA,
        // and the other 185.03 V over 10 kOhm is 18.5 mA too. Zb falls as x rises, so x has to
        // satisfy both sides at once.
        expectRel(x / Zb, (230 - x) / 10, 1e-12);
        // Without a resistance in series the body takes the whole voltage.
        expectRel(NapiecieDotykoweZR(p.WR, 230, 0), 230, 1e-13);
        expectRel(NapiecieDotykoweZR(p.WR, 24, 0), 24, 1e-13);
    }
}

TEST(LowVoltageFunctions, RatesAndReliabilityShapes) {
    const struct {
        int WR;
        double A, B, C;
    } tabele[] = {{1, 0.00005, 0.01, 0.000005},
                  {2, 0.0001, 0.015, 0.00001},
                  {3, 0.0002, 0.02, 0.00002},
                  {4, 0.00025, 0.025, 0.000025}};
    for (const auto& t : tabele) {
        EXPECT_EQ(LamA(t.WR), t.A);
        EXPECT_EQ(LamB(t.WR), t.B);
        EXPECT_EQ(LamC(t.WR), t.C);
    }
    // Qsr(0.01, 1) = 1 - (1 - e^-0.01) / 0.01; Tau(5e-5, 25) = 25 - (1 - e^-0.00125) / 5e-5.
    expectRel(Qsr(0.01, 1), 0.004983374916810668, 1e-9);
    // The result 0.0156 is the difference of 25 and 24.984, which cancels about three digits;
    // hence 1e-9 and not the default tolerance.
    expectRel(Tau(0.00005, 25), 0.015618491618329955, 1e-9);
    // The event terms vanish for a rate of 0 and B0 has no contact term.
    EXPECT_EQ(B1(50, 0, 25), 0.0);
    EXPECT_EQ(B2(50, 0.0001, 0, 25), 0.0);
    expectRel(B0(0.001, 2), 0.002 / 1.002);
    expectRel(B1(50, 0.001, 2), 0.002 / (50.001 * 2 + 1));
    // By hand this is 13.5 / 139.5, about 0.0968. The four arguments differ from one another, so
    // exchanging two of them in the formula would show.
    expectRel(B2(10, 0.5, 1, 2), 1 * (2 + 0.5 + 11 * 2 * 0.5) / ((1 + 10 + 100) * 2 * 0.5 + 11 * 2.5 + 1));
    // OR is 1 - (1 - a)(1 - b). Powers of one half are exact in binary, which allows exact
    // comparison.
    EXPECT_EQ(OR(0.5, 0.5), 0.75);
    EXPECT_EQ(OR3(0.5, 0.5, 0.5), 0.875);
    EXPECT_EQ(MinPar(0.4, 0.03), 0.03);
    EXPECT_EQ(MinPar(0.03, 0.4), 0.03);
}
