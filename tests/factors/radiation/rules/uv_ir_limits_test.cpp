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

TEST(UvIrLimits, RetinaByVersionStimulusAndAngle) {
    const auto v3 = [](double C, double t) { return float(5e7 / (C * std::pow(t, 0.25))); };
    const struct {
        const char* what;
        int wersja, bodziec;
        double alfa, t;
        float expected;
    } cases[] = {
        {"version 2 without an angle", 2, 0, 0, 5, 0},
        {"version 2 without a time", 2, 0, 5, 0, 0},
        {"version 2 above 10 s", 2, 0, 5, 20, float(0.6 / 5)},
        {"version 2 within 10 s", 2, 0, 5, 1, 1.0f},
        {"weak stimulus, small angle: C 1.7", 3, 0, 1, 1, v3(1.7f, 1)},
        {"strong stimulus, angle 5: C 11", 3, 1, 5, 1, v3(11, 1)},
        {"angle above 100: C 100", 3, 0, 150, 1, v3(100, 1)},
        {"exactly 10 s", 3, 0, 50, 10, v3(50, 10)},
        {"exactly 1e-6 s", 3, 0, 50, 1e-6, v3(50, 1e-6)},
        {"below 1e-6 s", 3, 0, 50, 1e-7, float(8.89e8 / 50)},
        {"above 10 s, weak", 3, 0, 50, 11, float(2.8e7 / 50)},
        {"above 10 s, strong", 3, 1, 50, 11, float(6e6 / 50)},
        {"version 3 without an angle", 3, 0, 0, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(DajWartDopSiatkowki(c.wersja, c.bodziec, c.alfa, c.t), c.expected) << c.what;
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
