/*
 * Turns a page image into a JPEG held in memory. Both encodeJpeg overloads describe their input in
 * a RowSource, and compressRows pulls RGB rows from it one at a time, so no 24-bit copy of the
 * page is made. libjpeg reports fatal errors through onJpegError, which jumps back into
 * compressRows; that returns false, and encode throws the stored text as an OutputError. The row
 * buffer belongs to encode, outside compressRows, because longjmp runs no destructors.
 */
#include "output/jpeg_encoder.h"

#include "output/indexed_image.h"
#include "output/output_error.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace kelm::output {

namespace {

// pub has to stay first: libjpeg keeps a pointer to it, and onJpegError casts that pointer back to
// the whole struct.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char text[JMSG_LENGTH_MAX];
};

// error_exit must not return to libjpeg, and the library's default ends the process. The text is
// formatted before the jump, while cinfo is still intact.
void onJpegError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->text);
    std::longjmp(err->jump, 1);
}

void onJpegMessage(j_common_ptr) {} // warnings are not printed

// Supplies one row of RGB bytes: from the 8-bit rows through their palette, or from a 32-bit image.
struct RowSource {
    int width = 0;
    int height = 0;
    const IndexedRows* rows = nullptr;
    const QImage* image = nullptr; // Format_RGB32, when rows is null
    uint8_t palette[256][3] = {};
    // Scratch row of width bytes, needed when rows is set. fill() writes to it although const, so
    // one RowSource must not serve two threads.
    mutable QByteArray indices;
    void fill(int y, uint8_t* out) const {
        if (rows) {
            rows->row(y, reinterpret_cast<uint8_t*>(indices.data()));
            const auto* in = reinterpret_cast<const uint8_t*>(indices.constData());
            for (int x = 0; x < width; ++x) {
                const uint8_t* c = palette[in[x]];
                out[3 * x] = c[0];
                out[3 * x + 1] = c[1];
                out[3 * x + 2] = c[2];
            }
        } else {
            const auto* in = reinterpret_cast<const QRgb*>(image->constScanLine(y));
            for (int x = 0; x < width; ++x) {
                out[3 * x] = uint8_t(qRed(in[x]));
                out[3 * x + 1] = uint8_t(qGreen(in[x]));
                out[3 * x + 2] = uint8_t(qBlue(in[x]));
            }
        }
    }
};

// Plain C-style encoder: no objects with destructors live across setjmp.
bool compressRows(const RowSource& src, uint8_t* row, int quality, unsigned char** out,
                  unsigned long* outSize, ErrorManager& err) {
    jpeg_compress_struct cinfo;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onJpegError;
    err.pub.output_message = onJpegMessage;
    err.text[0] = 0;
    // setjmp returns 0 at first and 1 when onJpegError jumps back here.
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    // Starting from a null pointer and size 0, libjpeg allocates the output itself and enlarges it
    // as needed.
    jpeg_mem_dest(&cinfo, out, outSize);
    cinfo.image_width = static_cast<JDIMENSION>(src.width);
    cinfo.image_height = static_cast<JDIMENSION>(src.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // Has to follow jpeg_set_defaults, which sets a quality of its own. TRUE limits the
    // quantisation values to the 255 that baseline allows.
    jpeg_set_quality(&cinfo, quality, TRUE); // baseline tables
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        src.fill(static_cast<int>(cinfo.next_scanline), row);
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

QByteArray encode(const RowSource& src, int quality) {
    QByteArray row(qsizetype(src.width) * 3, '\0');
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    ErrorManager err;
    const bool ok = compressRows(src, reinterpret_cast<uint8_t*>(row.data()), quality, &buffer, &size, err);
    QByteArray result;
    if (ok) result = QByteArray(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    if (!ok) throw OutputError(QStringLiteral("Błąd kompresji JPEG: ") + QString::fromLocal8Bit(err.text));
    return result;
}

} // namespace

QByteArray encodeJpeg(const QImage& image, int quality) {
    if (image.isNull()) throw OutputError(QStringLiteral("Brak obrazu strony do zapisu w formacie JPEG."));
    // Palette images take the other overload, which blends the palette's alpha over white once per
    // entry instead of once per pixel.
    if (image.format() == QImage::Format_Indexed8) return encodeJpeg(IndexedRows(image), quality);
    QImage img = opaqueOnWhite(image);
    if (!img.isNull() && img.format() != QImage::Format_RGB32)
        img = img.convertToFormat(QImage::Format_RGB32);
    if (img.isNull()) throw OutputError(QStringLiteral("Za mało pamięci na obraz strony."));
    RowSource src;
    src.width = img.width();
    src.height = img.height();
    src.image = &img;
    return encode(src, quality);
}

QByteArray encodeJpeg(const IndexedRows& rows, int quality) {
    if (rows.isNull()) throw OutputError(QStringLiteral("Brak obrazu strony do zapisu w formacie JPEG."));
    RowSource src;
    src.width = rows.width();
    src.height = rows.height();
    src.rows = &rows;
    src.indices = QByteArray(src.width, Qt::Uninitialized);
    const QList<QRgb>& table = rows.colorTable();
    for (int i = 0; i < table.size() && i < 256; ++i) { // an image over white paper, as on screen
        const QRgb c = table[i];
        const int a = qAlpha(c);
        // Alpha 0 gives 255 and alpha 255 the colour itself; a black entry with alpha 128 gives
        // 255 * 127 / 255 = 127. Entries past the end of the table stay black.
        src.palette[i][0] = uint8_t((qRed(c) * a + 255 * (255 - a)) / 255);
        src.palette[i][1] = uint8_t((qGreen(c) * a + 255 * (255 - a)) / 255);
        src.palette[i][2] = uint8_t((qBlue(c) * a + 255 * (255 - a)) / 255);
    }
    return encode(src, quality);
}

} // namespace kelm::output
