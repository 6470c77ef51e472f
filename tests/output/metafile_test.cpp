/*
 * Builds EMF, WMF and BMP data in memory from drawn pages and reads it back byte by byte. The
 * metafile tests check the header fields, then walk from record to record by the size each one
 * states, which must end exactly at the end of the data. The bitmap found on the way is wrapped as
 * a BMP, decoded by Qt and compared with the page that went in. The last two tests cover pages
 * with too many colours and pages that are too wide.
 */
#include "output/dib.h"
#include "output/metafile_writer.h"
#include "output/output_error.h"
#include "output_test_util.h"
#include "support/printers.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace kelm;

namespace {

// Each byte goes through uint8_t first, since a plain char of 0x80 or more could be negative and
// spill ones into the upper bytes.
uint32_t u32(const QByteArray& b, qsizetype at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t u16(const QByteArray& b, qsizetype at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}
int32_t i32(const QByteArray& b, qsizetype at) {
    return int32_t(u32(b, at));
}

// A DIB taken out of a metafile record, wrapped as a .BMP file so Qt can decode it.
QImage decodeDib(const QByteArray& info, const QByteArray& bits) {
    // The 14-byte file header holds "BM", the total size, four reserved bytes and the offset of
    // the pixels, which start right after the info header and palette.
    QByteArray file("BM");
    output::LeWriter w(file);
    w.u32(uint32_t(14 + info.size() + bits.size()));
    w.u32(0);
    w.u32(uint32_t(14 + info.size()));
    file += info + bits;
    return QImage::fromData(file, "BMP");
}

const QSizeF kArkuszA4(210.0, 297.0);

} // namespace

TEST(Metafiles, EmfRecordsAddUpAndCarryThePage) {
    const QImage page = test::reportPage(QSize(124, 175), 1); // A4 at 15 dpi
    const QByteArray emf = output::emfFromPage(page, kArkuszA4);

    ASSERT_GE(emf.size(), 108);
    EXPECT_EQ(1u, u32(emf, 0));                    // EMR_HEADER
    EXPECT_EQ(0x464D4520u, u32(emf, 40));          // " EMF"
    EXPECT_EQ(uint32_t(emf.size()), u32(emf, 48)); // Bytes
    // In hundredths of a millimetre with an inclusive edge: 210 mm is 21000 units, numbered 0 to
    // 20999.
    EXPECT_EQ(20999, i32(emf, 32));                // Frame right, 0.01 mm
    EXPECT_EQ(29699, i32(emf, 36));                // Frame bottom
    EXPECT_EQ(124, i32(emf, 72));                  // Device
    EXPECT_EQ(210, i32(emf, 80));                  // Millimeters

    qsizetype at = 0;
    QList<uint32_t> types;
    QImage decoded;
    while (at < emf.size()) {
        const uint32_t type = u32(emf, at), size = u32(emf, at + 4);
        // A size of zero would keep the walk on the same record forever, so the test has to stop
        // here.
        ASSERT_GT(size, 0u);
        ASSERT_EQ(0u, size % 4);
        types << type;
        if (type == 81) {                      // EMR_STRETCHDIBITS
            EXPECT_EQ(124, i32(emf, at + 72)); // cxDest
            EXPECT_EQ(175, i32(emf, at + 76)); // cyDest
            // The record stores two pairs of offset and length, for the bitmap header with palette
            // and for the pixels. Offsets count from the start of the record, hence at is added.
            decoded = decodeDib(emf.mid(at + u32(emf, at + 48), u32(emf, at + 52)),
                                emf.mid(at + u32(emf, at + 56), u32(emf, at + 60)));
        }
        at += size;
    }
    EXPECT_EQ(emf.size(), at);
    // Header, one bitmap and the end record, in this order.
    EXPECT_EQ(QList<uint32_t>({1, 81, 14}), types);
    EXPECT_EQ(uint32_t(types.size()), u32(emf, 52)); // Records
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(page.convertToFormat(QImage::Format_RGB32), decoded.convertToFormat(QImage::Format_RGB32));
}

TEST(Metafiles, WmfHasAPlaceableHeaderAndRecordsAddUp) {
    const QImage page = test::reportPage(QSize(175, 124), 1); // A4 landscape at 15 dpi
    const QByteArray wmf = output::wmfFromPage(page, QSizeF(297.0, 210.0));

    ASSERT_GE(wmf.size(), 40);
    EXPECT_EQ(0x9AC6CDD7u, u32(wmf, 0));
    EXPECT_EQ(175, u16(wmf, 10)); // bounding box right
    EXPECT_EQ(124, u16(wmf, 12)); // bounding box bottom
    // 175 * 25.4 / 297 is 14.97, rounded to 15.
    EXPECT_EQ(15, u16(wmf, 14));  // units per inch: 175 px over 297 mm
    // The checksum is the XOR of the ten 16-bit words before it, bytes 0 to 19.
    uint16_t sum = 0;
    for (int i = 0; i < 20; i += 2)
        sum ^= u16(wmf, i);
    EXPECT_EQ(sum, u16(wmf, 20));

    const qsizetype base = 22;
    EXPECT_EQ(1, u16(wmf, base));     // memory metafile
    EXPECT_EQ(9, u16(wmf, base + 2)); // header words
    EXPECT_EQ(0x0300, u16(wmf, base + 4));
    // WMF sizes count 16-bit words, so they are doubled to get bytes; the 22-byte placeable header
    // is not included.
    EXPECT_EQ(qsizetype(wmf.size()), base + qsizetype(u32(wmf, base + 6)) * 2);

    qsizetype at = base + 18;
    QList<uint16_t> functions;
    uint32_t maxRecord = 0;
    QImage decoded;
    while (at < wmf.size()) {
        const uint32_t words = u32(wmf, at);
        const uint16_t fn = u16(wmf, at + 4);
        // Size and function number alone take three words, so anything smaller is broken and could
        // stall the walk.
        ASSERT_GE(words, 3u);
        functions << fn;
        maxRecord = std::max(maxRecord, words);
        if (fn == 0x0F43) {                    // META_STRETCHDIB
            EXPECT_EQ(124, u16(wmf, at + 20)); // DestHeight
            EXPECT_EQ(175, u16(wmf, at + 22)); // DestWidth
            const QByteArray dib = wmf.mid(at + 28, qsizetype(words) * 2 - 28);
            // The palette follows the 40-byte header with four bytes per colour; its length is
            // read at offset 32. With 256 colours the pixels would start at 1064.
            const qsizetype infoSize = 40 + qsizetype(u32(dib, 32)) * 4;
            decoded = decodeDib(dib.left(infoSize), dib.mid(infoSize));
        }
        at += qsizetype(words) * 2;
    }
    EXPECT_EQ(qsizetype(wmf.size()), at);
    EXPECT_EQ(QList<uint16_t>({0x020B, 0x020C, 0x0F43, 0x0000}), functions);
    // The header must state the size of the largest record, in words.
    EXPECT_EQ(maxRecord, u32(wmf, base + 12));
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(page.convertToFormat(QImage::Format_RGB32), decoded.convertToFormat(QImage::Format_RGB32));
}

TEST(Metafiles, ManyColoursFallBackToTheFixedPaletteAndStayClose) {
    QImage page(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            page.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2)); // 4096 colours
    const QImage decoded = QImage::fromData(output::bmpFile(page, QSizeF()), "BMP");
    ASSERT_EQ(QSize(64, 64), decoded.size());
    EXPECT_EQ(8, decoded.depth());
    for (int y = 0; y < 64; y += 7)
        for (int x = 0; x < 64; x += 7) {
            const QRgb a = page.pixel(x, y), b = decoded.pixel(x, y);
            // Cube levels lie 51 apart, so a channel is off by 25 at most and the three together
            // by 75, just under the limit.
            EXPECT_LE(std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b)),
                      80)
                << x << "," << y;
        }
}

TEST(Metafiles, WmfRefusesPagesBeyondSixteenBitCoordinates) {
    // 40000 is above 32767, the largest signed 16-bit value. Such a page must raise an error and
    // not yield a file with wrapped coordinates.
    EXPECT_THROW(output::wmfFromPage(QImage(40000, 2, QImage::Format_RGB32), QSizeF()), output::OutputError);
}
