/*
 * Turns a page image into an 8-bit palette bitmap and, for .BMP output, sets the file header in
 * front of it. makeDib8 fills two separate buffers, header with palette and pixel rows, so that a
 * metafile record can refer to each by its own offset. bmpFile joins the same two buffers behind
 * 14 header bytes.
 */
#include "output/dib.h"

#include "output/indexed_image.h"
#include "output/output_error.h"

#include <cmath>

namespace kelm::output {

namespace {

// 794 pixels over 210 mm give 794000 / 210 = 3781 after rounding. An empty page size takes the
// fixed value, which also avoids dividing by zero.
int32_t pixelsPerMeter(int pixels, double mm) {
    if (mm <= 0.0) return 3780; // 96 dpi
    return static_cast<int32_t>(std::lround(pixels * 1000.0 / mm));
}

} // namespace

Dib makeDib8(const QImage& page, const QSizeF& pageMm) {
    if (page.isNull()) throw OutputError(QStringLiteral("Brak obrazu strony."));
    const IndexedRows rows(page);
    if (rows.isNull()) throw OutputError(QStringLiteral("Za mało pamięci na obraz strony."));
    Dib dib;
    dib.width = rows.width();
    dib.height = rows.height();
    const QList<QRgb>& palette = rows.colorTable();
    // Rows are rounded up to four bytes: width 794 gives 797 & ~3 = 796.
    const int stride = (dib.width + 3) & ~3;
    const qint64 imageSize = qint64(stride) * dib.height;

    LeWriter w(dib.info);
    w.u32(40);                               // biSize
    w.i32(dib.width);                        // biWidth
    w.i32(dib.height);                       // biHeight: positive, rows bottom-up
    w.u16(1);                                // biPlanes
    w.u16(8);                                // biBitCount
    w.u32(0);                                // biCompression = BI_RGB
    w.u32(static_cast<uint32_t>(imageSize)); // biSizeImage
    w.i32(pixelsPerMeter(dib.width, pageMm.width()));
    w.i32(pixelsPerMeter(dib.height, pageMm.height()));
    w.u32(static_cast<uint32_t>(palette.size())); // biClrUsed
    w.u32(0);                                     // biClrImportant
    for (QRgb c : palette) {                      // RGBQUAD: blue, green, red, 0
        w.u8(static_cast<uint8_t>(qBlue(c)));
        w.u8(static_cast<uint8_t>(qGreen(c)));
        w.u8(static_cast<uint8_t>(qRed(c)));
        w.u8(0);
    }

    dib.bits = QByteArray(imageSize, '\0');
    if (dib.bits.size() != imageSize) throw OutputError(QStringLiteral("Za mało pamięci na obraz strony."));
    auto* out = reinterpret_cast<uint8_t*>(dib.bits.data());
    // Row 0 goes into the last stride and the last row to offset 0, matching the positive height
    // in the header.
    for (int y = 0; y < dib.height; ++y)
        rows.row(y, out + qint64(dib.height - 1 - y) * stride);
    return dib;
}

QByteArray bmpFile(const QImage& page, const QSizeF& pageMm) {
    const Dib dib = makeDib8(page, pageMm);
    QByteArray file;
    // With 256 colours info has 40 + 1024 bytes, so the pixels start at 1078.
    const qint64 offBits = 14 + dib.info.size();
    const qint64 total = offBits + dib.bits.size();
    file.reserve(total);
    LeWriter w(file);
    w.u8('B');
    w.u8('M');
    w.u32(static_cast<uint32_t>(total)); // bfSize
    w.u16(0);
    w.u16(0);
    w.u32(static_cast<uint32_t>(offBits)); // bfOffBits
    w.bytes(dib.info);
    w.bytes(dib.bits);
    return file;
}

} // namespace kelm::output
