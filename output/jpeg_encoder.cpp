#include "output/jpeg_encoder.h"

#include "output/indexed_image.h"
#include "output/output_error.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace kelm::output {

namespace {

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char text[JMSG_LENGTH_MAX];
};

void onJpegError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->text);
    std::longjmp(err->jump, 1);
}

void onJpegMessage(j_common_ptr) {} // warnings are not printed

// Plain C-style encoder: no objects with destructors live across setjmp.
bool compressRgb(const QImage& rgb, int quality, unsigned char** out, unsigned long* outSize,
                 ErrorManager& err) {
    jpeg_compress_struct cinfo;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onJpegError;
    err.pub.output_message = onJpegMessage;
    err.text[0] = 0;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, out, outSize);
    cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE); // baseline tables
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

QByteArray encodeJpeg(const QImage& image, int quality) {
    if (image.isNull()) throw OutputError(QStringLiteral("Brak obrazu strony do zapisu w formacie JPEG."));
    QImage rgb = opaqueOnWhite(image);
    if (!rgb.isNull() && rgb.format() != QImage::Format_RGB888) rgb = rgb.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull()) throw OutputError(QStringLiteral("Za mało pamięci na obraz strony."));
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    ErrorManager err;
    const bool ok = compressRgb(rgb, quality, &buffer, &size, err);
    QByteArray result;
    if (ok) result = QByteArray(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    if (!ok)
        throw OutputError(QStringLiteral("Błąd kompresji JPEG: ") + QString::fromLocal8Bit(err.text));
    return result;
}

} // namespace kelm::output
