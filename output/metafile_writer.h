#pragma once
// Page images as metafiles: one stretched 8-bit bitmap per page, so that programs that take
// metafiles (office suites, image viewers) get the page at its paper size.

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include <cstdint>

namespace kelm::output {

// The raster operation of both metafile kinds: copy the bitmap onto the page.
inline constexpr uint32_t SRCCOPY = 0x00CC0020;

// An enhanced metafile (.EMF): EMR_HEADER, one EMR_STRETCHDIBITS covering the page, EMR_EOF.
// pageMm is the paper size of the page (the frame); empty means 96 dpi.
// Throws OutputError on an empty image or lack of memory.
QByteArray emfFromPage(const QImage& page, const QSizeF& pageMm);

// A Windows metafile (.WMF) with the placeable header that Windows programs write: the
// placeable header, META_HEADER, window origin and extent, one META_STRETCHDIB, META_EOF.
// Throws OutputError when the page is larger than 32767 pixels (16-bit coordinates).
QByteArray wmfFromPage(const QImage& page, const QSizeF& pageMm);

} // namespace kelm::output
