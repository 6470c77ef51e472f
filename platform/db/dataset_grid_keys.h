#pragma once
// The editing keys of a dataset grid, as every grid of the program behaves:
//   - typing in an editable cell starts its edit (an empty grid gets its first row);
//   - Enter and Tab commit the cell and move on to the next editable cell (past the last one of
//     the row to the next row, which posts the row; on the last row the row is posted);
//   - Insert inserts a row before the current one; the down arrow on the last row appends one
//     (not when the last row is an untouched new row); a double click on an empty grid adds one;
//   - Esc in a cell's editor drops what was typed in the cell, Esc on the grid cancels the row's
//     edit (a new row goes);
//   - Ctrl+Delete deletes the current row after a confirmation.
// A grid whose rows are filled by a choice (a dialog) rather than typed has a row chooser: Insert
// and the down arrow on the last row make a new row and run it at once, Enter, F2, a typed key and
// a double click run it on the current row (on a new one when the grid is empty); a new row left
// unchosen is dropped, so no empty row stays behind.
// Every change goes through the dataset, so its events (beforeInsert, onNewRecord, afterPost,
// beforeDelete, ...) run as when code calls them; a refusal is shown through the prompter and
// the grid stays where it was. A read-only model or dataset gets none of this.

#include <QObject>
#include <QPointer>
#include <functional>

class QTableView;

namespace kelm::db {

class DatasetModel;

class DatasetGridKeys : public QObject {
    Q_OBJECT
public:
    DatasetGridKeys(QTableView* view, DatasetModel* model);

    bool canChange() const;
    // The row operations of the keys (false when nothing was done or it was refused).
    bool insertRow(bool atEnd);
    bool cancelRow();
    bool deleteRow();
    // After a committed cell: the next editable cell of the row, else the next row's first one;
    // on the last row the row is posted.
    void moveOn(bool backwards = false);
    // The row chooser (see above); it works on the dataset's current row.
    void setRowChooser(std::function<void()> choose) { m_chooser = std::move(choose); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int firstEditableColumn() const;
    bool masterHasRow() const;
    // The chooser on the current row, or on a new one (dropped when nothing was chosen).
    void choose();
    void chooseForNewRow(bool atEnd);
    bool chooserEvent(QObject* watched, QEvent* event);
    std::function<void()> m_chooser;
    QTableView* m_view;
    QPointer<DatasetModel> m_model; // a form may destroy the model before its grid
};

} // namespace kelm::db
