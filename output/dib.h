#pragma once
// Device-independent bitmaps (the pixel block of BMP files and of metafile records), written
// little-endian as Windows reads them.

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <cstdint>

namespace kelm::output {

// Appends little-endian numbers to a byte buffer.
class LeWriter {
public:
    explicit LeWriter(QByteArray& buffer) : m_buf(buffer) {}
    void u8(uint8_t v) { m_buf.append(static_cast<char>(v)); }
    void u16(uint16_t v) {
        u8(static_cast<uint8_t>(v & 0xff));
        u8(static_cast<uint8_t>(v >> 8));
    }
    void u32(uint32_t v) {
        u16(static_cast<uint16_t>(v & 0xffff));
        u16(static_cast<uint16_t>(v >> 16));
    }
    void i16(int16_t v) { u16(static_cast<uint16_t>(v)); }
    void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
    void bytes(const QByteArray& b) { m_buf.append(b); }

private:
    QByteArray& m_buf;
};

// An 8-bit palette DIB: info = BITMAPINFOHEADER + colour table, bits = rows bottom-up, each
// filled up to a multiple of four bytes.
struct Dib {
    QByteArray info;
    QByteArray bits;
    int width = 0;
    int height = 0;
};

// The page as a DIB of 8 bits per pixel. pageMm (may be empty) gives the resolution stored in
// the header. Throws OutputError on an empty image or lack of memory.
Dib makeDib8(const QImage& page, const QSizeF& pageMm);

// A complete .BMP file (BITMAPFILEHEADER + DIB) of 8 bits per pixel.
QByteArray bmpFile(const QImage& page, const QSizeF& pageMm);

} // namespace kelm::output
