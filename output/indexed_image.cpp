/*
 * Flattens page images onto white and reduces them to one byte per pixel plus a palette. The
 * IndexedRows constructor passes over the pixels and fills a hash table with the colours it meets;
 * if they fit in 256 entries, row() later finds each pixel in that table, otherwise it uses the
 * lookup tables of one shared fixed palette. The constructor decides which path row() takes, so
 * both must treat a pixel's key alike. toIndexed8 runs row() over the whole image for callers that
 * need a QImage.
 */
#include "output/indexed_image.h"

#include <QPainter>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace kelm::output {

namespace {

constexpr int kCubeLevels = 6;
constexpr int kCubeSize = kCubeLevels * kCubeLevels * kCubeLevels; // 216
constexpr int kGreyRamp = 40;

// The nested order gives a cube colour the index 36 * r + 6 * g + b, which FixedLookup relies on.
// The ramp follows at 216 and brings the total to exactly 256.
QList<QRgb> fixedPalette() {
    QList<QRgb> pal;
    pal.reserve(256);
    for (int r = 0; r < kCubeLevels; ++r)
        for (int g = 0; g < kCubeLevels; ++g)
            for (int b = 0; b < kCubeLevels; ++b)
                pal.append(qRgb(r * 51, g * 51, b * 51));
    for (int i = 0; i < kGreyRamp; ++i) {
        // Dividing by 41 keeps black and white, which the cube already has, out of the ramp: it
        // runs from 255 / 41 = 6 to 40 * 255 / 41 = 248.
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
            // On a tie the lower index wins, so cube greys come before ramp greys.
            if (d < bestDist) {
                bestDist = d;
                best = i;
            }
        }
        lut[v] = static_cast<uint8_t>(best);
    }
    return lut;
}

// Rounds to the nearest multiple of 51: 25 gives 50 / 51 = 0, 26 gives 1, and 255 gives 280 / 51 =
// 5, the top level.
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
        // For (200, 100, 30) the levels are 4, 2 and 1, so the index is 144 + 12 + 1 = 157, the
        // colour (204, 102, 51). The largest sum is 215, which fits a byte.
        return static_cast<uint8_t>(red[r] + green[g] + blue[b]);
    }
};

const QList<QRgb>& fixedPaletteTable() {
    static const QList<QRgb> pal = fixedPalette();
    return pal;
}

const FixedLookup& fixedLookup() {
    static const FixedLookup lookup(fixedPaletteTable());
    return lookup;
}

// Converts one row; runs of one colour (paper, lines, fills) are looked up once.
template <typename Lookup>
void convertRow(const uint32_t* in, int width, uint8_t* out, const Lookup& lookup) {
    // The first pixel is read before the loop, so width must be at least 1; a non-null image
    // guarantees that.
    uint32_t last = in[0];
    uint8_t index = lookup(last);
    for (int x = 0; x < width; ++x) {
        if (in[x] != last) {
            last = in[x];
            index = lookup(last);
        }
        out[x] = index;
    }
}

// Multiplicative hash with 32-bit wraparound. The shift leaves 0 to 1023, so it has to change
// together with kSlots.
inline uint32_t firstSlot(uint32_t key) {
    return (key * 2654435761u) >> 22; // top 10 bits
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

IndexedRows::IndexedRows(const QImage& image) {
    if (image.isNull()) return;
    if (image.format() == QImage::Format_Indexed8) {
        m_src = image;
        m_palette = image.colorTable();
        return;
    }
    QImage src = opaqueOnWhite(image);
    if (!src.isNull() && src.format() != QImage::Format_RGB32)
        src = src.convertToFormat(QImage::Format_RGB32);
    if (src.isNull()) return;
    m_src = src;

    // The exact palette, as long as the colours last out.
    QList<QRgb> palette;
    palette.reserve(256);
    const int w = src.width();
    uint32_t lastKey = 0;
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // The forced top byte makes black 0xff000000, distinct from the 0 of an empty slot and
            // of lastKey's start value.
            const uint32_t key = in[x] | 0xff000000u;
            if (key == lastKey) continue;
            lastKey = key;
            uint32_t slot = firstSlot(key);
            while (m_keys[slot] != 0 && m_keys[slot] != key)
                slot = (slot + 1) & (kSlots - 1);
            if (m_keys[slot] != 0) continue;
            // Tested after the search, so an image with exactly 256 colours may repeat them.
            // m_exact stays false here, and row() then ignores the filled table.
            if (palette.size() == 256) { // the 257th colour: the fixed palette it is
                m_palette = fixedPaletteTable();
                return;
            }
            m_keys[slot] = key;
            m_values[slot] = static_cast<uint8_t>(palette.size());
            palette.append(key);
        }
    }
    m_palette = palette;
    m_exact = true;
}

void IndexedRows::row(int y, uint8_t* out) const {
    const int w = m_src.width();
    if (m_src.format() == QImage::Format_Indexed8) {
        // Scan lines are padded to 4 bytes, so just the width is copied.
        std::memcpy(out, m_src.constScanLine(y), size_t(w));
        return;
    }
    const auto* in = reinterpret_cast<const uint32_t*>(m_src.constScanLine(y));
    if (m_exact) {
        convertRow(in, w, out, [this](uint32_t c) {
            const uint32_t key = c | 0xff000000u;
            uint32_t slot = firstSlot(key);
            while (m_keys[slot] != key) // every colour of the image is there
                slot = (slot + 1) & (kSlots - 1);
            return m_values[slot];
        });
    } else {
        convertRow(in, w, out, fixedLookup());
    }
}

QImage toIndexed8(const QImage& image) {
    if (image.isNull()) return {};
    if (image.format() == QImage::Format_Indexed8) return image;
    const IndexedRows rows(image);
    if (rows.isNull()) return {};
    QImage out(rows.size(), QImage::Format_Indexed8);
    if (out.isNull()) return {};
    for (int y = 0; y < out.height(); ++y)
        rows.row(y, out.scanLine(y));
    out.setColorTable(rows.colorTable());
    out.setDotsPerMeterX(image.dotsPerMeterX());
    out.setDotsPerMeterY(image.dotsPerMeterY());
    return out;
}

} // namespace kelm::output
