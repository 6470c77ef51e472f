#include "output/indexed_image.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace kelm::output;

namespace {

// An image whose first `colours` pixels are distinct greenish colours, the rest white.
QImage withColours(int colours) {
    QImage img(40, 10, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int i = 0; i < colours; ++i)
        img.setPixel(i % 40, i / 40, qRgb(i % 256, 100 + i / 256, 7));
    return img;
}

} // namespace

TEST(IndexedImage, UpTo256ColoursStayExactAndThe257thTakesTheFixedPalette) {
    // 255 colours and white: the exact palette, in the order the colours appear.
    const QImage exact = toIndexed8(withColours(255));
    ASSERT_EQ(QImage::Format_Indexed8, exact.format());
    ASSERT_EQ(256, exact.colorCount());
    EXPECT_EQ(qRgb(0, 100, 7), exact.color(0));
    EXPECT_EQ(qRgb(254, 100, 7), exact.color(254));
    EXPECT_EQ(qRgb(255, 255, 255), exact.color(255));
    EXPECT_EQ(withColours(255), exact.convertToFormat(QImage::Format_RGB32));

    // One colour more: every pixel takes the fixed palette (cube and grey ramp).
    const QImage fixed = toIndexed8(withColours(256));
    ASSERT_EQ(256, fixed.colorCount());
    EXPECT_EQ(qRgb(0, 0, 0), fixed.color(0));
    EXPECT_EQ(qRgb(255, 255, 255), fixed.color(215));
    EXPECT_EQ(215, fixed.pixelIndex(39, 9));
}

TEST(IndexedImage, FixedPaletteTakesTheNearestCubeColourOrTheNearestGrey) {
    // Every value of every component, and every grey.
    QImage img(256, 257, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            img.setPixel(x, y, qRgb(x, y, (x * 7 + y * 3) & 255));
    for (int x = 0; x < 256; ++x)
        img.setPixel(x, 256, qRgb(x, x, x));
    const QImage out = toIndexed8(img);
    ASSERT_EQ(QImage::Format_Indexed8, out.format());
    QList<int> greys;
    for (QRgb c : out.colorTable())
        if (qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) greys << qRed(c);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb a = img.pixel(x, y), b = out.pixel(x, y);
            const int r = qRed(a), g = qGreen(a), bl = qBlue(a);
            if (r == g && g == bl) {
                int nearest = 255;
                for (int v : greys)
                    nearest = std::min(nearest, std::abs(v - r));
                ASSERT_TRUE(qRed(b) == qGreen(b) && qGreen(b) == qBlue(b)) << x << "," << y;
                ASSERT_EQ(nearest, std::abs(qRed(b) - r)) << x << "," << y;
            } else {
                // Cube levels are 51 apart: the nearest one is at most 25 away.
                ASSERT_LE(std::abs(qRed(b) - r), 25) << x << "," << y;
                ASSERT_LE(std::abs(qGreen(b) - g), 25) << x << "," << y;
                ASSERT_LE(std::abs(qBlue(b) - bl), 25) << x << "," << y;
                ASSERT_EQ(0, qRed(b) % 51);
            }
        }
}
