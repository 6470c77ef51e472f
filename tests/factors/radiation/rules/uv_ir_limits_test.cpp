// Ultraviolet and infrared admissible values, card versions by date and the retina conversion.

#include "factors/radiation/rules/uv_ir_limits.h"

#include <gtest/gtest.h>

using namespace kelm::radiation;

namespace {

TEST(UvIrLimits, EyeSkinCorneaAndThermalSkin) {
    const struct {
        const char* what;
        float value, expected;
    } cases[] = {
        {"eye at 60 s", DajWartDopOka(60), 154.919334f},
        {"eye jumps above 60 s", DajWartDopOka(60.5), 150},
        {"eye without a time", DajWartDopOka(0), 150},
        {"skin without a time", DajWartDopSkory(0), 700},
        {"skin at 60 s", DajWartDopSkory(60), 722.956f},
        {"cornea just below 1000 s", DajWartDopRogowki(999.9), 101.22903f},
        {"cornea at 1000 s", DajWartDopRogowki(1000), 100},
        {"cornea without a time", DajWartDopRogowki(0), 0},
        {"thermal skin at 10 s", DajWartDopSkoryTerm(10), 35565.58f},
        {"conjunctiva, repeated", DajWartDopKoniunkt(true), 18},
        {"conjunctiva, single", DajWartDopKoniunkt(false), 30},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.value, c.expected, std::abs(c.expected) * 1e-5f + 1e-6f) << c.what;
}

TEST(UvIrLimits, RetinaVersion2) {
    const struct {
        const char* what;
        double alfa, t;
        float expected;
    } cases[] = {
        {"without an angle", 0, 5, 0},
        {"without a time", 5, 0, 0},
        {"above 10 s: 0.6 / alpha", 5, 20, 0.12f},
        {"at 10 s: 5 / (alpha t^0.25)", 5, 10, 0.562341325f},
        {"within 10 s", 5, 1, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(DajWartDopSiatkowki(2, 0, c.alfa, c.t), c.expected) << c.what;
        EXPECT_FLOAT_EQ(DajWartDopSiatkowki(2, 1, c.alfa, c.t), c.expected) << c.what << ", the stimulus ignored";
    }
}

// Version 3 at the edges of alpha and t for both stimuli, against the published limits of
// artificial optical radiation (Directive 2006/25/EC, Annex I, table 1.1): the weak stimulus
// (0, "słaby") rows j-l, C = alpha within 11..100, 6e6 / C above 10 s; the strong stimulus (1,
// "silny") rows g-i, C = alpha within 1.7..100, 2.8e7 / C above 10 s; both 5e7 / (C t^0.25) from
// 1e-6 to 10 s and 8.89e8 / C below 1e-6 s.
TEST(UvIrLimits, RetinaVersion3ByStimulusAtTheEdges) {
    const struct {
        const char* what;
        int bodziec;
        double alfa, t;
        float expected;
    } cases[] = {
        // weak: C is at least 11
        {"weak, alpha 1.7, 1e-6 s: C 11", 0, 1.7, 1e-6, 143739888},
        {"weak, alpha 1.7, 10 s: C 11", 0, 1.7, 10, 2556097},
        {"weak, alpha 1.7, above 10 s: 6e6 / 11", 0, 1.7, 11, 545454.562f},
        {"weak, alpha 11, 1e-6 s", 0, 11, 1e-6, 143739888},
        {"weak, alpha 11, 10 s", 0, 11, 10, 2556097},
        {"weak, alpha 11, above 10 s: 6e6 / 11", 0, 11, 11, 545454.562f},
        {"weak, alpha 50, above 10 s: 6e6 / 50", 0, 50, 11, 120000},
        {"weak, alpha 100, 1e-6 s", 0, 100, 1e-6, 15811388},
        {"weak, alpha 100, 10 s", 0, 100, 10, 281170.656f},
        {"weak, alpha 100, above 10 s: 6e6 / 100", 0, 100, 11, 60000},
        {"weak, alpha 1.7, below 1e-6 s: 8.89e8 / 11", 0, 1.7, 1e-7, 80818184},
        // strong: C is at least 1.7 (single precision)
        {"strong, alpha 1, 10 s: C 1.7", 1, 1, 10, 16539450},
        {"strong, alpha 1.7, 1e-6 s", 1, 1.7, 1e-6, 930081664},
        {"strong, alpha 1.7, 10 s", 1, 1.7, 10, 16539450},
        {"strong, alpha 1.7, above 10 s: 2.8e7 / 1.7", 1, 1.7, 11, 16470588},
        {"strong, alpha 5, 10 s: C 5", 1, 5, 10, 5623413.5f},
        {"strong, alpha 11, 1e-6 s", 1, 11, 1e-6, 143739888},
        {"strong, alpha 11, 10 s", 1, 11, 10, 2556097},
        {"strong, alpha 11, above 10 s: 2.8e7 / 11", 1, 11, 11, 2545454.5f},
        {"strong, alpha 100, 1e-6 s", 1, 100, 1e-6, 15811388},
        {"strong, alpha 100, 10 s", 1, 100, 10, 281170.656f},
        {"strong, alpha 100, above 10 s: 2.8e7 / 100", 1, 100, 11, 280000},
        {"strong, alpha 1.7, below 1e-6 s: 8.89e8 / 1.7", 1, 1.7, 1e-7, 522941152},
        // both: C at most 100, no angle no limit
        {"weak, alpha 150: C 100", 0, 150, 10, 281170.656f},
        {"strong, alpha 150: C 100", 1, 150, 11, 280000},
        {"without an angle", 0, 0, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(DajWartDopSiatkowki(3, c.bodziec, c.alfa, c.t), c.expected, c.expected * 2e-7) << c.what;
    // The weak stimulus is the stricter one for a small source: about 30 times lower above 10 s.
    EXPECT_LT(DajWartDopSiatkowki(3, 0, 1.7, 11) * 30, DajWartDopSiatkowki(3, 1, 1.7, 11));
}

TEST(UvIrLimits, VersionsByDateAndTheRetinaConversion) {
    const struct {
        QDate data;
        int uv, ir;
    } daty[] = {{QDate(2003, 6, 18), 1, 1},
                {QDate(2003, 6, 19), 2, 2},
                {QDate(2010, 8, 20), 2, 2},
                {QDate(2010, 8, 21), 2, 3},
                {QDate(), 2, 0}};
    for (const auto& d : daty) {
        EXPECT_EQ(WersjaNadfioletu(d.data), d.uv) << d.data.toString().toStdString();
        EXPECT_EQ(WersjaPodczerwieni(d.data), d.ir) << d.data.toString().toStdString();
    }
    EXPECT_FLOAT_EQ(PrzeliczSiatkowke(2, 3, 2, 100), 200);
    EXPECT_FLOAT_EQ(PrzeliczSiatkowke(2, 3, 2, 0), 0) << "no exposure time";
    EXPECT_FLOAT_EQ(PrzeliczSiatkowke(3, 2, 200, 100), 2);
    EXPECT_FLOAT_EQ(PrzeliczSiatkowke(1, 3, 7, 100), 7) << "other pairs keep the value";
}

} // namespace
