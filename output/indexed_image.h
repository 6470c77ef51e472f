#pragma once
// Page bitmaps as the writers store them: opaque, and reduced to 8 bits per pixel with a
// palette of at most 256 colours.

#include <QImage>

namespace kelm::output {

// The image without transparency: transparent parts become white paper.
QImage opaqueOnWhite(const QImage& image);

// An 8-bit palette image (QImage::Format_Indexed8). A page with at most 256 distinct colours
// (plain text, lines, a few fills) keeps its colours exactly; otherwise every pixel takes the
// nearest colour of a fixed palette (6x6x6 colour cube plus a grey ramp), without dithering,
// so text edges stay clean and compress well.
QImage toIndexed8(const QImage& image);

} // namespace kelm::output
