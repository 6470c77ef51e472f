#pragma once
// What the criteria cards, the explosion card and the activity window share when a user picks an
// item from a list onto a grid's rows, and when such a list is shown over the window that asked.

#include <QString>
#include <functional>

class QDialog;
class QEvent;
class QTableView;
class QWidget;

namespace kelm::db {
class Dataset;
}

namespace kelm::electrical {

// The picked item named Nazwa onto the rows of Ds: nothing when a row other than the one being
// added already holds that name in Kolumna; otherwise the row being added, or the current row
// (a new one on an empty table), gets Ustaw and is posted. A refusal leaves the row as it was and
// reaches the caller. True when the item was taken.
bool WstawWybrany(db::Dataset& Ds, const QString& Kolumna, const QString& Nazwa,
                  const std::function<void(db::Dataset&)>& Ustaw);

// A double click on the viewport of Siatka, the grid of Ds whose items are picked from a list:
// on a row, that row becomes the current one and Wybierz picks its item again (replacing it);
// below the rows of a table that has rows (and MoznaDodac), a new row is added for Wybierz to fill,
// and dropped again when nothing was picked onto it. Errors are shown over Okno. True when
// Zdarzenie was a double click (handled).
bool DwuklikNaWierszach(QTableView* Siatka, db::Dataset& Ds, QEvent* Zdarzenie, bool MoznaDodac,
                        QWidget* Okno, const std::function<void()>& Wybierz);

// Runs the dialog modally over Okno for this opening only (the program keeps the dialog): Okno gets
// the focus back when it closes. Returns exec()'s result.
int WykonajNad(QDialog& Okno, QWidget* Rodzic);

} // namespace kelm::electrical
