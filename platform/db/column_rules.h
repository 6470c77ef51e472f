#pragma once
// What the columns of the program's tables mean where the database itself does not check it: the
// columns that hold a time, a dose, a cost or an amount, a voltage, a threshold or a count, which
// are never negative, each with the field's name as the user knows it. The rule follows the column
// a value is stored into, whatever path stores it (a statement of the program or a dataset's
// update) and whatever the bound parameter is called.

#include <QString>

namespace kelm::db {

enum class ColumnKind { Time, Dose, Cost, Voltage, Threshold, Count };

struct ColumnRule {
    ColumnKind kind;
    QString label; // as the user sees the field
};

// The rule of a table's column (names compared without regard to case); nullptr when the column
// has none. A rule given for every table holds unless the table has its own.
const ColumnRule* columnRule(const QString& table, const QString& column);

} // namespace kelm::db
