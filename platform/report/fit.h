#pragma once
// Fitting texts into the room a page gives them: a text that does not fit its control is
// wrapped between words onto the lines the control holds, widened or made taller into the free
// room of its band, made taller with its band where nothing of a flowing band is under it, and
// only where no room is left set in a smaller font, never smaller than the smallest font the
// report already uses. A band grown for its texts takes its rules and framed cells down with it.

#include "platform/report/controls.h"

namespace kelm::report {

class Report;

// The smallest font size (points) of the visible text controls of the report's enabled bands
// (the report's own font for controls without one); 0 when there is none.
double smallestFontSize(const Report& r);

// The room of a control's band (page pixels, relative to the band) that the control may take
// without covering another control, a rule or a frame line of the band: as wide as the free
// space left and right of its rectangle, from its top down to the first thing below it.
QRectF freeRoom(const Control& c, const LayoutContext& ctx);

// Word-wraps a text control at its width and makes it as high as its text needs there (never
// lower than it is); returns its height (report units). For captions laid out in rows.
double wrapToText(TextControl& c, const QString& text);

// Width of the widest word of a text (page pixels).
double longestWordPx(const QString& text, const QFont& font);

// Lays the text of a laid control out whole where its band allows (see above); minPointSize 0:
// the report's smallest font. Returns false when the text still does not fit.
bool fitLaid(const TextControl& c, LaidControl& laid, const LayoutContext& ctx, double minPointSize = 0);

} // namespace kelm::report
