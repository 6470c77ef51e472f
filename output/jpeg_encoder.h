#pragma once
// Baseline colour JPEG encoding with libjpeg.

#include <QByteArray>
#include <QImage>

namespace kelm::output {

// Quality used for every JPEG the program writes (PDF pages and JPG files).
constexpr int kJpegQuality = 90;

class IndexedRows;

// The image as a baseline colour (YCbCr) JPEG. Throws OutputError on failure.
QByteArray encodeJpeg(const QImage& image, int quality = kJpegQuality);
// The same of an image reduced to 8 bits, converted a row at a time.
QByteArray encodeJpeg(const IndexedRows& rows, int quality = kJpegQuality);

} // namespace kelm::output
