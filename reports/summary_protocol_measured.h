#pragma once
// The protocol forms of the measured factor kinds: one descriptor row per form (table, columns
// with their captions, values and limits, legend, title variants) and the named value rules the
// rows use.

#include <QStringList>

namespace kelm::reports {

// Adds the rows and rules not added yet (a row or rule already there is kept).
void DodajOpisyCzynnikowMierzonych();

// The forms of the dispatch whose measurement tables are not in the database yet (no row).
const QStringList& CzlonkowieBezTabel();

} // namespace kelm::reports
