/*
 * Checks that colour integers with red in the lowest byte turn into the right QColor and back, and
 * that system colours resolve.
 */
#include "platform/ui/tcolor.h"

#include <gtest/gtest.h>

using namespace kelm::ui;

TEST(TColor, BgrIntegersBecomeRgbColours) {
    struct Case {
        TColor in;
        int r, g, b;
    } cases[] = {
        {13558734, 206, 227, 206},  // the card editors' green face
        {255, 255, 0, 0},           // clRed
        {65535, 255, 255, 0},       // clYellow
        {clBlue, 0, 0, 255},
        {clWhite, 255, 255, 255},
        {clBlack, 0, 0, 0},
        {0x00C08040, 0x40, 0x80, 0xC0},
    };
    // For example 65535 is 0x00FFFF: low byte 255 is red, the next 255 is green, the high 0 is
    // blue.
    for (const auto& c : cases) {
        QColor q = toQColor(c.in);
        EXPECT_EQ(c.r, q.red()) << c.in;
        EXPECT_EQ(c.g, q.green()) << c.in;
        EXPECT_EQ(c.b, q.blue()) << c.in;
        EXPECT_EQ(c.in, fromQColor(q)) << c.in;
    }
}

TEST(TColor, SystemColoursComeFromThePalette) {
    EXPECT_TRUE(toQColor(clBtnFace).isValid());
    // No colour is expressed as full transparency.
    EXPECT_EQ(0, toQColor(clNone).alpha());
}
