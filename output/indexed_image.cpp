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

// Exact palette when the image has at most 256 colours. Returns a null image otherwise.
QImage exactIndexed(const QImage& src) {
    constexpr int kSlots = 1024; // open addressing, load factor at most 1/4
    std::array<uint32_t, kSlots> keys;
    std::array<uint8_t, kSlots> values{};
    keys.fill(0); // a key holds rgb | 0xff000000, so 0 marks an empty slot
    QList<QRgb> palette;
    QImage out(src.size(), QImage::Format_Indexed8);
    if (out.isNull()) return {};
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
                    if (palette.size() == 256) return {};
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
    return out;
}

QImage fixedIndexed(const QImage& src) {
    static const QList<QRgb> pal = fixedPalette();
    static const std::array<uint8_t, 256> grey = greyLookup(pal);
    QImage out(src.size(), QImage::Format_Indexed8);
    if (out.isNull()) return {};
    const int w = src.width();
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uint8_t* dst = out.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const int r = qRed(in[x]), g = qGreen(in[x]), b = qBlue(in[x]);
            if (r == g && g == b) {
                dst[x] = grey[r];
            } else {
                dst[x] = static_cast<uint8_t>((cubeLevel(r) * kCubeLevels + cubeLevel(g)) * kCubeLevels +
                                              cubeLevel(b));
            }
        }
    }
    out.setColorTable(pal);
    return out;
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
    QImage out = exactIndexed(src);
    if (out.isNull()) out = fixedIndexed(src);
    if (out.isNull()) return {};
    out.setDotsPerMeterX(image.dotsPerMeterX());
    out.setDotsPerMeterY(image.dotsPerMeterY());
    return out;
}

} // namespace kelm::output
