#pragma once
// The protocol forms of the measured factor kinds: one descriptor row per form (table, columns
// with their captions, values and limits, legend, title variants) and the named value rules the
// rows use.

#include <QStringList>

namespace kelm::reports {

// Adds the rows and rules not added yet (a row or rule already there is kept).
void DodajOpisyCzynnikowMierzonych();

} // namespace kelm::reports
