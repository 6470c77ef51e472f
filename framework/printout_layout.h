#pragma once
// Layout of printout bands whose texts vary in length: a text control printed whole, as high as
// its wrapped lines, the band's controls below it moving down by what it grows.

#include "platform/report/band.h"

#include <QList>

namespace kelm::framework {

// The height (in the report's units) the control's text takes wrapped at its width, in its font.
double WysokoscTekstu(const report::TextControl& Tekst, const QString& Napis);

// Each control of Teksty (on the band) prints its whole text: wrapped at its width and as high as
// its lines, at least its own height. Every control of the band that lies below a grown one moves
// down by the growth; one that reaches down past its bottom (the cells of its row, a frame around
// it) grows with it, and the band grows with them. Runs after the band's own hook (which may set
// the texts and the geometry afresh); what it moved is put back before that hook runs, what others
// set in between is kept.
void CaleTeksty(report::Band* Pasmo, const QList<report::TextControl*>& Teksty);

} // namespace kelm::framework
