#pragma once
// Baseline colour JPEG encoding with libjpeg.

#include <QByteArray>
#include <QImage>

namespace kelm::output {

// Quality used for every JPEG the program writes (PDF pages and JPG files).
constexpr int kJpegQuality = 90;

// The image as a baseline colour (YCbCr) JPEG. Throws OutputError on failure.
QByteArray encodeJpeg(const QImage& image, int quality = kJpegQuality);

} // namespace kelm::output
