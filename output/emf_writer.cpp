#include "output/dib.h"
#include "output/metafile_writer.h"

#include <cmath>

namespace kelm::output {

namespace {

constexpr uint32_t EMR_HEADER = 1;
constexpr uint32_t EMR_EOF = 14;
constexpr uint32_t EMR_STRETCHDIBITS = 81;
constexpr uint32_t kEmfSignature = 0x464D4520; // " EMF"
constexpr uint32_t kHeaderSize = 108;          // with both header extensions
constexpr uint32_t kStretchFixed = 80;
constexpr uint32_t kEofSize = 20;

} // namespace

QByteArray emfFromPage(const QImage& page, const QSizeF& pageMm) {
    const Dib dib = makeDib8(page, pageMm);
    const double mmW = pageMm.width() > 0 ? pageMm.width() : dib.width * 25.4 / 96.0;
    const double mmH = pageMm.height() > 0 ? pageMm.height() : dib.height * 25.4 / 96.0;
    const auto hundredthsW = static_cast<int32_t>(std::lround(mmW * 100.0));
    const auto hundredthsH = static_cast<int32_t>(std::lround(mmH * 100.0));
    const uint32_t stretchSize = kStretchFixed + uint32_t(dib.info.size()) + uint32_t(dib.bits.size());
    const uint32_t total = kHeaderSize + stretchSize + kEofSize;

    QByteArray out;
    out.reserve(total);
    LeWriter w(out);
    // EMR_HEADER
    w.u32(EMR_HEADER);
    w.u32(kHeaderSize);
    w.i32(0);
    w.i32(0);
    w.i32(dib.width - 1);
    w.i32(dib.height - 1); // Bounds (device units, inclusive)
    w.i32(0);
    w.i32(0);
    w.i32(hundredthsW - 1);
    w.i32(hundredthsH - 1); // Frame (0.01 mm, inclusive)
    w.u32(kEmfSignature);
    w.u32(0x00010000); // Version
    w.u32(total);      // Bytes
    w.u32(3);          // Records
    w.u16(1);          // Handles (index 0 is reserved)
    w.u16(0);          // Reserved
    w.u32(0);          // nDescription
    w.u32(0);          // offDescription
    w.u32(0);          // nPalEntries
    w.i32(dib.width);  // Device: the reference device is the page bitmap itself
    w.i32(dib.height);
    w.i32(static_cast<int32_t>(std::lround(mmW))); // Millimeters
    w.i32(static_cast<int32_t>(std::lround(mmH)));
    w.u32(0);                                                // cbPixelFormat
    w.u32(0);                                                // offPixelFormat
    w.u32(0);                                                // bOpenGL
    w.u32(static_cast<uint32_t>(std::lround(mmW * 1000.0))); // MicrometersX
    w.u32(static_cast<uint32_t>(std::lround(mmH * 1000.0))); // MicrometersY

    // EMR_STRETCHDIBITS: the whole bitmap onto the whole page
    w.u32(EMR_STRETCHDIBITS);
    w.u32(stretchSize);
    w.i32(0);
    w.i32(0);
    w.i32(dib.width - 1);
    w.i32(dib.height - 1);                            // Bounds
    w.i32(0);                                         // xDest
    w.i32(0);                                         // yDest
    w.i32(0);                                         // xSrc
    w.i32(0);                                         // ySrc
    w.i32(dib.width);                                 // cxSrc
    w.i32(dib.height);                                // cySrc
    w.u32(kStretchFixed);                             // offBmiSrc
    w.u32(uint32_t(dib.info.size()));                 // cbBmiSrc
    w.u32(kStretchFixed + uint32_t(dib.info.size())); // offBitsSrc
    w.u32(uint32_t(dib.bits.size()));                 // cbBitsSrc
    w.u32(0);                                         // UsageSrc = DIB_RGB_COLORS
    w.u32(SRCCOPY);
    w.i32(dib.width);  // cxDest
    w.i32(dib.height); // cyDest
    w.bytes(dib.info);
    w.bytes(dib.bits);

    // EMR_EOF
    w.u32(EMR_EOF);
    w.u32(kEofSize);
    w.u32(0);        // nPalEntries
    w.u32(16);       // offPalEntries
    w.u32(kEofSize); // SizeLast
    return out;
}

} // namespace kelm::output
