#include "output/dib.h"
#include "output/metafile_writer.h"
#include "output/output_error.h"

#include <algorithm>
#include <cmath>

namespace kelm::output {

namespace {

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr uint16_t META_SETWINDOWORG = 0x020B;
constexpr uint16_t META_SETWINDOWEXT = 0x020C;
constexpr uint16_t META_STRETCHDIB = 0x0F43;
constexpr uint16_t META_EOF = 0x0000;
constexpr uint32_t kPlaceableBytes = 22;
constexpr uint32_t kHeaderWords = 9;
constexpr uint32_t kWindowRecordWords = 5;
constexpr uint32_t kStretchFixedWords = 14;
constexpr uint32_t kEofWords = 3;

} // namespace

QByteArray wmfFromPage(const QImage& page, const QSizeF& pageMm) {
    if (page.width() > 32767 || page.height() > 32767)
        throw OutputError(QStringLiteral("Strona jest za duża na zapis w formacie WMF."));
    const Dib dib = makeDib8(page, pageMm);
    // Logical units per inch, so that the placeable header gives the paper size.
    int inch = 96;
    if (pageMm.width() > 0) inch = static_cast<int>(std::lround(dib.width * 25.4 / pageMm.width()));
    inch = std::clamp(inch, 1, 65535);

    const uint32_t dibWords = uint32_t(dib.info.size() + dib.bits.size()) / 2;
    const uint32_t stretchWords = kStretchFixedWords + dibWords;
    const uint32_t totalWords = kHeaderWords + 2 * kWindowRecordWords + stretchWords + kEofWords;

    QByteArray out;
    out.reserve(kPlaceableBytes + totalWords * 2);
    LeWriter w(out);
    // Placeable header; its checksum is the XOR of its first ten 16-bit words.
    w.u32(kPlaceableKey);
    w.u16(0); // HWmf
    w.i16(0); // BoundingBox left, top, right, bottom
    w.i16(0);
    w.i16(static_cast<int16_t>(dib.width));
    w.i16(static_cast<int16_t>(dib.height));
    w.u16(static_cast<uint16_t>(inch));
    w.u32(0); // Reserved
    uint16_t checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= uint16_t(uint8_t(out[i]) | (uint8_t(out[i + 1]) << 8));
    w.u16(checksum);

    // META_HEADER
    w.u16(1); // Type: memory metafile
    w.u16(kHeaderWords);
    w.u16(0x0300);       // Version
    w.u32(totalWords);   // Size in words
    w.u16(0);            // NumberOfObjects
    w.u32(stretchWords); // MaxRecord
    w.u16(0);            // NumberOfMembers

    w.u32(kWindowRecordWords);
    w.u16(META_SETWINDOWORG);
    w.i16(0); // y
    w.i16(0); // x
    w.u32(kWindowRecordWords);
    w.u16(META_SETWINDOWEXT);
    w.i16(static_cast<int16_t>(dib.height)); // y
    w.i16(static_cast<int16_t>(dib.width));  // x

    w.u32(stretchWords);
    w.u16(META_STRETCHDIB);
    w.u32(SRCCOPY);
    w.u16(0);                                // ColorUsage = DIB_RGB_COLORS
    w.i16(static_cast<int16_t>(dib.height)); // SrcHeight
    w.i16(static_cast<int16_t>(dib.width));  // SrcWidth
    w.i16(0);                                // YSrc
    w.i16(0);                                // XSrc
    w.i16(static_cast<int16_t>(dib.height)); // DestHeight
    w.i16(static_cast<int16_t>(dib.width));  // DestWidth
    w.i16(0);                                // yDst
    w.i16(0);                                // xDst
    w.bytes(dib.info);
    w.bytes(dib.bits);

    w.u32(kEofWords);
    w.u16(META_EOF);
    return out;
}

} // namespace kelm::output
