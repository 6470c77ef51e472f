#include "output/indexed_image.h"

#include <QPainter>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace kelm::output {

namespace {

constexpr int kCubeLevels = 6;
constexpr int kCubeSize = kCubeLevels * kCubeLevels * kCubeLevels; // 216
constexpr int kGreyRamp = 40;

QList<QRgb> fixedPalette() {
    QList<QRgb> pal;
    pal.reserve(256);
    for (int r = 0; r < kCubeLevels; ++r)
        for (int g = 0; g < kCubeLevels; ++g)
            for (int b = 0; b < kCubeLevels; ++b)
                pal.append(qRgb(r * 51, g * 51, b * 51));
    for (int i = 0; i < kGreyRamp; ++i) {
        const int v = (i + 1) * 255 / (kGreyRamp + 1);
        pal.append(qRgb(v, v, v));
    }
    return pal;
}

// Nearest palette index for every grey level (cube greys and ramp together).
std::array<uint8_t, 256> greyLookup(const QList<QRgb>& pal) {
    std::array<uint8_t, 256> lut{};
    for (int v = 0; v < 256; ++v) {
        int best = 0;
        int bestDist = 1 << 30;
        for (int i = 0; i < pal.size(); ++i) {
            const QRgb c = pal[i];
            if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c)) continue;
            const int d = std::abs(qRed(c) - v);
            if (d < bestDist) {
                bestDist = d;
                best = i;
            }
        }
        lut[v] = static_cast<uint8_t>(best);
    }
    return lut;
}

inline int cubeLevel(int c) {
    return (c + 25) / 51;
}

// The fixed palette's index of a colour: the nearest grey for greys, the nearest cube colour
// otherwise, each component looked up in a table.
struct FixedLookup {
    std::array<uint8_t, 256> grey{};
    std::array<uint8_t, 256> red{}, green{}, blue{}; // cube level times the component's weight
    explicit FixedLookup(const QList<QRgb>& pal) : grey(greyLookup(pal)) {
        for (int v = 0; v < 256; ++v) {
            red[v] = static_cast<uint8_t>(cubeLevel(v) * kCubeLevels * kCubeLevels);
            green[v] = static_cast<uint8_t>(cubeLevel(v) * kCubeLevels);
            blue[v] = static_cast<uint8_t>(cubeLevel(v));
        }
    }
    uint8_t operator()(QRgb c) const {
        const int r = qRed(c), g = qGreen(c), b = qBlue(c);
        if (r == g && g == b) return grey[r];
        return static_cast<uint8_t>(red[r] + green[g] + blue[b]);
    }
};

// Fills out (of the source's size) with an exact palette when the image has at most 256
// colours, in the order they first appear. Gives up at the 257th colour and returns false.
bool exactIndexed(const QImage& src, QImage& out) {
    constexpr int kSlots = 1024; // open addressing, load factor at most 1/4
    std::array<uint32_t, kSlots> keys;
    std::array<uint8_t, kSlots> values{};
    keys.fill(0); // a key holds rgb | 0xff000000, so 0 marks an empty slot
    QList<QRgb> palette;
    palette.reserve(256);
    const int w = src.width();
    uint32_t lastKey = 0;
    uint8_t lastIndex = 0;
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(src.constScanLine(y));
        uint8_t* dst = out.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const uint32_t key = in[x] | 0xff000000u;
            if (key != lastKey) {
                uint32_t slot = (key * 2654435761u) >> 22; // top 10 bits
                while (keys[slot] != 0 && keys[slot] != key)
                    slot = (slot + 1) & (kSlots - 1);
                if (keys[slot] == 0) {
                    if (palette.size() == 256) return false;
                    keys[slot] = key;
                    values[slot] = static_cast<uint8_t>(palette.size());
                    palette.append(key);
                }
                lastKey = key;
                lastIndex = values[slot];
            }
            dst[x] = lastIndex;
        }
    }
    out.setColorTable(palette);
    return true;
}

void fixedIndexed(const QImage& src, QImage& out) {
    static const QList<QRgb> pal = fixedPalette();
    static const FixedLookup lookup(pal);
    const int w = src.width();
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uint8_t* dst = out.scanLine(y);
        // Runs of one colour (paper, lines, fills) are looked up once.
        QRgb last = in[0];
        uint8_t index = lookup(last);
        for (int x = 0; x < w; ++x) {
            if (in[x] != last) {
                last = in[x];
                index = lookup(last);
            }
            dst[x] = index;
        }
    }
    out.setColorTable(pal);
}

} // namespace

QImage opaqueOnWhite(const QImage& image) {
    if (!image.hasAlphaChannel()) return image;
    QImage out(image.size(), QImage::Format_RGB32);
    if (out.isNull()) return {};
    out.setDotsPerMeterX(image.dotsPerMeterX());
    out.setDotsPerMeterY(image.dotsPerMeterY());
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, image);
    return out;
}

QImage toIndexed8(const QImage& image) {
    if (image.isNull()) return {};
    if (image.format() == QImage::Format_Indexed8) return image;
    QImage src = opaqueOnWhite(image);
    if (src.isNull()) return {};
    if (src.format() != QImage::Format_RGB32) src = src.convertToFormat(QImage::Format_RGB32);
    if (src.isNull()) return {};
    QImage out(src.size(), QImage::Format_Indexed8);
    if (out.isNull()) return {};
    if (!exactIndexed(src, out)) fixedIndexed(src, out);
    out.setDotsPerMeterX(image.dotsPerMeterX());
    out.setDotsPerMeterY(image.dotsPerMeterY());
    return out;
}

} // namespace kelm::output
