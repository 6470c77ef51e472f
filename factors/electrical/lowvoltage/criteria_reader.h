#pragma once
// Reading the criteria of a low-voltage variant from KWPradNis for the criteria window.

#include "factors/electrical/rules/low_voltage_criteria.h"

namespace kelm::db {
class Transaction;
}

namespace kelm::electrical {

// The criteria of variant n in the order of the window (UlozKryteria): at most 12 rows of
// KWPradNis, read in ascending IdKryterium. Throws DbError.
QList<KryteriumPradNis> CzytajKrytWariantu(db::Transaction& Tr, int n);
// The same in a read-only transaction of its own on the program connection (DajBazeDanych).
QList<KryteriumPradNis> CzytajKrytWariantu(int n);

} // namespace kelm::electrical
