#pragma once
// The C/P grid and its legends, shared by the C/P view and the C/P table editor: five columns
// "P-1" to "P-4" (working conditions), six rows "C-1a" to "C-5" (scopes of work), "C/P" in the
// corner; a cell shows 0, 1, 2 or "-" for an empty one.

#include "factors/electrical/rules/high_voltage.h"

class QTableWidget;
class QWidget;

namespace kelm::electrical {

// The grid strGrTabPC with its titles, every cell "-".
QTableWidget* UtworzSiatkeCP(QWidget* Rodzic);
// The legend of the columns and the rows.
QWidget* UtworzLegendeCP(QWidget* Rodzic);
// The table shown in the grid (-1 as "-").
void PokazTabCP(QTableWidget* Siatka, const TabelaCP& Tab);
// The grid's cell (C row c, P column p, both from 0) as text.
QString KomorkaCP(const QTableWidget* Siatka, int c, int p);

} // namespace kelm::electrical
