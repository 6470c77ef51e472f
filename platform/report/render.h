#pragma once
// Painting prepared pages on any QPainter: screen, printer, image.

#include "platform/report/page.h"

#include <QImage>

class QPainter;

namespace kelm::report {

// Paints the page with its top-left corner at the painter's origin, one page pixel
// being targetDpi / 96 device pixels. The painter's state is restored afterwards.
void renderPage(const Page& page, QPainter& painter, double targetDpi);

// Size in pixels of a page image at a resolution (A4 at 150 dpi: 1240 × 1754).
QSize imageSize(const Page& page, double dpi);

// The page on a white image of that resolution.
QImage renderToImage(const Page& page, double dpi, QImage::Format format = QImage::Format_RGB32);

} // namespace kelm::report
