#pragma once
// Page bitmaps as the writers store them: opaque, and reduced to 8 bits per pixel with a
// palette of at most 256 colours.

#include <QImage>
#include <QList>
#include <array>
#include <cstdint>

namespace kelm::output {

// The image without transparency: transparent parts become white paper.
QImage opaqueOnWhite(const QImage& image);

// An image reduced to 8 bits with a palette, a row at a time. The palette is chosen when the
// object is made; the rows are converted when asked for, so the writers never hold an 8-bit copy
// of the whole page. An image with at most 256 distinct colours (plain text, lines, a few fills)
// keeps its colours exactly, in the order they first appear (the attempt stops at the 257th
// colour); otherwise every pixel takes the nearest colour of a fixed palette (6x6x6 colour cube
// plus a grey ramp), without dithering, so text edges stay clean and compress well. An 8-bit
// palette image is taken as it is.
class IndexedRows {
public:
    explicit IndexedRows(const QImage& image);
    // Null for a null image, or when memory for the opaque copy of a transparent one is lacking.
    bool isNull() const { return m_src.isNull(); }
    QSize size() const { return m_src.size(); }
    int width() const { return m_src.width(); }
    int height() const { return m_src.height(); }
    const QList<QRgb>& colorTable() const { return m_palette; }
    // Row y (top row 0) as width() palette indices.
    void row(int y, uint8_t* out) const;

private:
    static constexpr int kSlots = 1024; // exact colours: open addressing, load factor at most 1/4
    QImage m_src;                       // Format_Indexed8 as given, otherwise opaque Format_RGB32
    QList<QRgb> m_palette;
    bool m_exact = false;
    std::array<uint32_t, kSlots> m_keys{}; // rgb | 0xff000000; 0 marks an empty slot
    std::array<uint8_t, kSlots> m_values{};
};

// The whole image as a QImage::Format_Indexed8 of the IndexedRows palette (null on failure).
QImage toIndexed8(const QImage& image);

} // namespace kelm::output
