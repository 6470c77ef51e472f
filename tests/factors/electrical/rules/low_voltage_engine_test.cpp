// The low-voltage engine: the dispatch of the 38 variants, the yearly risk, the contributions of
// the criteria and what a failed computation leaves behind.

#include "factors/electrical/rules/low_voltage_engine.h"

#include "low_voltage_test_support.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace kelm::electrical;
using namespace kelm::electrical::test;

namespace {

// log10(Rk / R) as the contribution is defined; 0 where the ratio has no logarithm.
double wkladZ(double Rk, double R) {
    if (R == 0 || Rk == 0) return 0;
    return std::log10(Rk / R);
}

// The risk of a fresh source with the answers and the entered parameters.
double ryzyko(int Wariant, const std::vector<quint8>& Odp, const Wejscie& w) {
    SilnikPradNis s = zrodlo(Wariant, Odp, w);
    EXPECT_TRUE(s.PrzeliczKryt());
    return s.RyzykoCzastkowe;
}

} // namespace

TEST(LowVoltageEngine, EveryVariantHasItsCounts) {
    const struct {
        int v, n, c;
    } tabela[] = {
        {1, 6, 9},  {2, 5, 9},  {3, 9, 10},  {4, 7, 10},  {5, 7, 10},  {6, 8, 11},  {7, 8, 10}, {8, 9, 10},
        {9, 4, 6},  {10, 4, 8}, {11, 4, 9},  {12, 4, 9},  {13, 4, 9},  {14, 2, 4},  {15, 2, 6}, {16, 6, 8},
        {17, 5, 8}, {18, 2, 6}, {19, 2, 5},  {20, 4, 5},  {21, 2, 6},  {22, 6, 10}, {23, 2, 7}, {24, 2, 7},
        {25, 6, 7}, {26, 6, 8}, {27, 2, 4},  {28, 1, 4},  {29, 4, 5},  {30, 1, 3},  {31, 4, 7}, {32, 2, 6},
        {33, 2, 5}, {34, 2, 5}, {201, 1, 7}, {202, 2, 6}, {203, 2, 7}, {204, 2, 7},
    };
    for (const auto& t : tabela) {
        SCOPED_TRACE(t.v);
        const auto l = DajLiczbyWariantu(t.v);
        ASSERT_TRUE(l.has_value());
        EXPECT_EQ(l->n, t.n);
        EXPECT_EQ(l->c, t.c);
        if (t.v <= 27 || t.v == 30 || t.v == 32) {
            const auto obwod = DajLiczbyWariantu(t.v + 100);
            ASSERT_TRUE(obwod.has_value());
            EXPECT_EQ(obwod->n, t.n);
            EXPECT_EQ(obwod->c, t.c);
        }
    }
    for (int v : {-1, 0, 35, 100, 128, 129, 131, 133, 200, 205, 301})
        EXPECT_FALSE(DajLiczbyWariantu(v).has_value()) << v;
}

TEST(LowVoltageEngine, YearlyRiskOfTheRatesAndProbabilities) {
    SilnikPradNis s;
    s.Czest = {2, 0.5, 100};
    s.Prawd = {0.1, 0.4, 1};
    EXPECT_EQ(s.ObliczRyzykoRoczne(0), 0.0);
    EXPECT_EQ(s.ObliczRyzykoRoczne(-3), 0.0);
    EXPECT_DOUBLE_EQ(s.ObliczRyzykoRoczne(1), 1 - std::exp(-0.2));
    EXPECT_DOUBLE_EQ(s.ObliczRyzykoRoczne(2), 1 - std::exp(-0.4));
}

TEST(LowVoltageEngine, ContributionIsTheRiskGrowthWithoutTheCriterion) {
    // Each fulfilled criterion against a fresh source without it, for every variant, random
    // answers, both ways of use. Each fresh source starts from the entered parameters, so this
    // also shows that a default written for one criterion does not reach the next.
    std::mt19937 gen(78);
    for (int v : wszystkieWarianty()) {
        const int c = DajLiczbyWariantu(v)->c;
        for (int sposob : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "variant " << v << " Sposob " << sposob);
            const Wejscie w{3, 230, 10, 0.0004, sposob};
            const std::vector<quint8> odp = losoweOdpowiedzi(gen, c);
            SilnikPradNis s = zrodlo(v, odp, w);
            ASSERT_TRUE(s.PrzeliczKryt());
            for (int k = 0; k < c; ++k) {
                SCOPED_TRACE(k + 1);
                if (!odp[std::size_t(k)]) {
                    EXPECT_EQ(s.WkladyKryt[std::size_t(k)], 0.0);
                    continue;
                }
                std::vector<quint8> bez = odp;
                bez[std::size_t(k)] = 0;
                EXPECT_NEAR(s.WkladyKryt[std::size_t(k)], wkladZ(ryzyko(v, bez, w), s.RyzykoCzastkowe), 1e-9);
            }
            for (int k = c; k < kWkladow; ++k)
                EXPECT_EQ(s.WkladyKryt[std::size_t(k)], 0.0);
        }
    }
}

TEST(LowVoltageEngine, DefaultOfOneCriterionDoesNotReachTheNext) {
    // Variant 3, all fulfilled: counting criterion 8 (the residual-current device) as not
    // fulfilled writes Idn 1, Twr 10 and Tk2 25; criterion 9 comes next and is counted with the
    // entered 30 mA, 0.03 s and 0.25 a.
    const std::vector<quint8> wszystkie(10, 1);
    SilnikPradNis s = zrodlo(3, wszystkie);
    ASSERT_TRUE(s.PrzeliczKryt());
    std::vector<quint8> bez9 = wszystkie;
    bez9[8] = 0;
    const double R9 = ryzyko(3, bez9, {});
    EXPECT_NEAR(s.WkladyKryt[8], std::log10(R9 / s.RyzykoCzastkowe), 1e-12);

    SilnikPradNis zaleglosc = zrodlo(3, bez9);
    zaleglosc.Idn = 1;
    zaleglosc.Twr = 10;
    zaleglosc.Tk2 = 25;
    ASSERT_TRUE(zaleglosc.PrzeliczKryt());
    EXPECT_GT(std::fabs(zaleglosc.RyzykoCzastkowe - R9), R9 * 1e-3) << "the stale values matter";

    // Afterwards the parameters hold what the full computation used: the entered values.
    EXPECT_EQ(s.Idn, 30);
    EXPECT_EQ(s.Twr, 0.03);
    EXPECT_EQ(s.Tk2, 0.25);
}

TEST(LowVoltageEngine, ParametersAfterTheComputationAreTheValuesUsed) {
    // Variant 3 with the residual-current device and the overcurrent device not fulfilled.
    SilnikPradNis s = zrodlo(3, {1, 1, 1, 1, 1, 1, 0, 0, 1, 1});
    ASSERT_TRUE(s.PrzeliczKryt());
    EXPECT_EQ(s.Idn, 1);
    EXPECT_EQ(s.Twr, 10);
    EXPECT_EQ(s.Tk2, 25);
    EXPECT_EQ(s.Tup, 10);
    EXPECT_EQ(s.W[25], 1);
    EXPECT_EQ(s.Tk1, 0.5);
}

TEST(LowVoltageEngine, AllRatesZeroGiveNoRiskAndNoContributions) {
    // No work orders: every rate of a kind of work is 0, the contributions divide by a risk of 0.
    for (int v : {201, 202, 203, 204}) {
        SCOPED_TRACE(v);
        SilnikPradNis s = zrodlo(v, {1, 1, 0, 1, 1, 1, 1});
        s.Lwy = 0;
        ASSERT_TRUE(s.PrzeliczKryt());
        EXPECT_EQ(s.RyzykoCzastkowe, 0.0);
        for (double w : s.WkladyKryt)
            EXPECT_EQ(w, 0.0);
    }
}

TEST(LowVoltageEngine, CircuitVariantsComputeAsTheirDevices) {
    std::mt19937 gen(2024);
    std::vector<std::pair<int, int>> pary = {{2, 102}, {32, 15}, {132, 15}};
    for (int v = 101; v <= 127; ++v)
        pary.emplace_back(v, v - 100);
    pary.emplace_back(130, 30);
    for (const auto& [obwod, urzadzenie] : pary) {
        SCOPED_TRACE(testing::Message() << obwod << " as " << urzadzenie);
        const int c = DajLiczbyWariantu(urzadzenie)->c;
        for (int proba = 0; proba < 3; ++proba) {
            const std::vector<quint8> odp = losoweOdpowiedzi(gen, c);
            const Wejscie w{1 + proba, 230, 500, 0.0001, proba % 2};
            SilnikPradNis a = zrodlo(obwod, odp, w);
            SilnikPradNis b = zrodlo(urzadzenie, odp, w);
            ASSERT_TRUE(a.PrzeliczKryt());
            ASSERT_TRUE(b.PrzeliczKryt());
            EXPECT_EQ(a.RyzykoCzastkowe, b.RyzykoCzastkowe);
            EXPECT_EQ(a.WkladyKryt, b.WkladyKryt);
        }
    }
}

TEST(LowVoltageEngine, NumbersOutsideTheTableKeepThePreviousResults) {
    SilnikPradNis s = zrodlo(1, {1, 0, 1, 1, 0, 1, 1, 0, 1});
    ASSERT_TRUE(s.PrzeliczKryt());
    const double R = s.RyzykoCzastkowe;
    const auto W = s.WkladyKryt;
    const auto C = s.Czest;
    const auto P = s.Prawd;
    for (int v : {0, 35, 128, 205}) {
        SCOPED_TRACE(v);
        s.WariantPradNis = v;
        EXPECT_FALSE(s.PrzeliczKryt());
        EXPECT_FALSE(s.UstawParWariantu(v, s.OdpKryt));
        EXPECT_FALSE(s.ObliczWariant(v));
        EXPECT_EQ(s.RyzykoCzastkowe, R);
        EXPECT_EQ(s.WkladyKryt, W);
        EXPECT_EQ(s.Czest, C);
        EXPECT_EQ(s.Prawd, P);
    }
}

TEST(LowVoltageEngine, ArithmeticFailureIsAnErrorAndChangesNothing) {
    struct Przypadek {
        const char* opis;
        int v;
        std::vector<quint8> odp;
        double SilnikPradNis::*pole;
        double wartosc;
    };
    const Przypadek przypadki[] = {
        // Check interval fulfilled with no interval entered: Qsr over 0.
        {"Tk1 0", 1, {1, 1, 1, 1, 1, 1, 1, 1, 1}, &SilnikPradNis::Tk1, 0},
        {"Tk2 0", 3, std::vector<quint8>(10, 1), &SilnikPradNis::Tk2, 0},
        {"Tk3 0", 9, {1, 1, 0, 1, 1, 1}, &SilnikPradNis::Tk3, 0},
        // The logarithm of a current or voltage of 0.
        {"Idn 0", 14, {1, 1, 1, 1}, &SilnikPradNis::Idn, 0},
        {"Up 0", 15, {1, 1, 1, 1, 1, 1}, &SilnikPradNis::Up, 0},
        {"Up 0, circuit", 125, std::vector<quint8>(7, 0), &SilnikPradNis::Up, 0},
        // A result that is no finite number.
        {"Tk1 1e308", 1, {1, 1, 1, 1, 1, 1, 1, 1, 1}, &SilnikPradNis::Tk1, 1e308},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        SilnikPradNis s = zrodlo(p.v, p.odp);
        s.RyzykoCzastkowe = 0.25; // shown for a stored source
        s.WkladyKryt[0] = 1.5;
        s.*p.pole = p.wartosc;
        SilnikPradNis przed = s;
        EXPECT_THROW(s.PrzeliczKryt(), EBladObliczenPradNis);
        EXPECT_EQ(s.RyzykoCzastkowe, 0.25);
        EXPECT_EQ(s.WkladyKryt, przed.WkladyKryt);
        for (const QString& nazwa : NazwyParametrow())
            EXPECT_EQ(*s.Parametr(nazwa), *przed.Parametr(nazwa)) << nazwa.toStdString();
    }
}

TEST(LowVoltageEngine, EachSourceStartsFromAFreshRecord) {
    // A source of variant 15 with its Up; the next source of the window gets a fresh record
    // and computes nothing with the previous Up: it needs its own.
    SilnikPradNis s = zrodlo(15, {1, 1, 1, 1, 1, 1});
    ASSERT_TRUE(s.PrzeliczKryt());
    s = SilnikPradNis{};
    EXPECT_EQ(s.Up, 0.0);
    EXPECT_EQ(s.Lwy, 0.0);
    EXPECT_EQ(s.RyzykoCzastkowe, 0.0);
    s.WariantPradNis = 15;
    s.UstawDaneWeWar1do34(2, 230, 50, 0.0001, 0);
    EXPECT_THROW(s.PrzeliczKryt(), EBladObliczenPradNis);
}

TEST(LowVoltageEngine, ParametersBySymbol) {
    SilnikPradNis s;
    ASSERT_EQ(NazwyParametrow().size(), kParametrow);
    for (const QString& nazwa : NazwyParametrow())
        ASSERT_NE(s.Parametr(nazwa), nullptr) << nazwa.toStdString();
    *s.Parametr(u"Tuksiw"_s) = 0.8;
    *s.Parametr(u"Lwy"_s) = 120;
    *s.Parametr(u"Tk4"_s) = 2;
    EXPECT_EQ(s.Tuksiw, 0.8);
    EXPECT_EQ(s.Lwy, 120);
    EXPECT_EQ(s.Tk4, 2);
    EXPECT_EQ(s.Parametr(u"tk1"_s), nullptr);
    EXPECT_EQ(s.Parametr(u""_s), nullptr);
}
