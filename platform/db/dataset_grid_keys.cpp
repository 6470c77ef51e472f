/*
 * Turns keys and double clicks on a table view into row operations of the dataset behind it.
 * Events enter through eventFilter, which offers them to chooserEvent first when a row chooser is
 * set and handles what that leaves over. Both end in insertRow, cancelRow, deleteRow or moveOn,
 * and the calls that insert, cancel, delete or choose run inside guarded, whose false result means
 * a refusal. Returning true swallows the event, returning false lets the view handle it as usual.
 */
#include "platform/db/dataset_grid_keys.h"

#include "platform/db/dataset_model.h"
#include "platform/db/error_display.h"
#include "platform/ui/prompter.h"

#include <QApplication>
#include <algorithm>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace kelm::db {

// The view is the QObject parent, so the filter lives as long as the grid. Two filters are needed
// because keys arrive at the view itself while mouse events arrive at its viewport.
DatasetGridKeys::DatasetGridKeys(QTableView* view, DatasetModel* model)
    : QObject(view), m_view(view), m_model(model) {
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
}

// The result is -1 when no shown column is editable, as can happen in a grid filled by a chooser;
// callers clamp it to 0 before building an index.
int DatasetGridKeys::firstEditableColumn() const {
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (!m_view->isColumnHidden(c) && m_model->isColumnEditable(c)) return c;
    return -1;
}

// A dataset without a master passes. With one, the master must be open and stand on a row,
// otherwise the new detail row would have nothing to belong to.
bool DatasetGridKeys::masterHasRow() const {
    const Dataset* m = m_model->dataset() ? m_model->dataset()->master() : nullptr;
    return !m || (m->isOpen() && m->currentIndex() >= 0);
}

// With a chooser set, no editable column is required, since the chooser fills the row instead of a
// cell editor.
bool DatasetGridKeys::canChange() const {
    const Dataset* ds = m_model ? m_model->dataset() : nullptr;
    return ds && ds->isOpen() && ds->canModify() && !m_model->isReadOnly() && m_view->isEnabled() &&
           m_view->editTriggers() != QAbstractItemView::NoEditTriggers && (m_chooser || firstEditableColumn() >= 0);
}

void DatasetGridKeys::choose() {
    if (!canChange()) return;
    if (m_model->rowCount() == 0) {
        chooseForNewRow(true);
        return;
    }
    guarded(m_chooser, m_view);
}

// Inserts the row first and then runs the chooser on it. If the row is still an unmodified insert
// afterwards, whether the chooser was dismissed or failed, it is cancelled.
void DatasetGridKeys::chooseForNewRow(bool atEnd) {
    if (!insertRow(atEnd)) return;
    guarded(m_chooser, m_view);
    // The model is looked up again because the chooser runs arbitrary code and the QPointer turns
    // null if the model was destroyed meanwhile.
    Dataset* ds = m_model ? m_model->dataset() : nullptr;
    if (ds && ds->state() == DatasetState::Insert && !ds->isModified()) cancelRow();
}

bool DatasetGridKeys::insertRow(bool atEnd) {
    Dataset* ds = m_model->dataset();
    if (!canChange() || !masterHasRow()) return false;
    // the cell being typed in first: its text belongs to the row it was typed in
    if (QWidget* f = QApplication::focusWidget(); f && f != m_view->viewport() && m_view->viewport()->isAncestorOf(f))
        m_view->setFocus();
    // The new row starts in the column the user was in, if that one is editable, else in the first
    // editable one.
    const int column = m_view->currentIndex().isValid() && m_model->isColumnEditable(m_view->currentIndex().column())
                           ? m_view->currentIndex().column()
                           : firstEditableColumn();
    if (!guarded([&] { atEnd ? ds->append() : ds->insert(); }, m_view)) return false;
    // The row is taken from the dataset after the insert, since the dataset decides where it
    // stands; a column of -1 becomes 0.
    if (ds->currentIndex() >= 0) m_view->setCurrentIndex(m_model->index(ds->currentIndex(), std::max(column, 0)));
    return true;
}

// Unlike the other operations this does not ask canChange, so a row already in edit can still be
// dropped after the grid became read-only.
bool DatasetGridKeys::cancelRow() {
    Dataset* ds = m_model ? m_model->dataset() : nullptr;
    if (!ds || !ds->isEditing()) return false;
    return guarded([ds] { ds->cancel(); }, m_view);
}

bool DatasetGridKeys::deleteRow() {
    Dataset* ds = m_model->dataset();
    if (!canChange() || ds->isEmpty() || ds->currentIndex() < 0) return false;
    // No is passed as the default answer, and anything but an explicit Yes keeps the row.
    if (ui::prompter().yesNo(u"Usunąć ?"_s, u"Usunąć wskazany wiersz ?"_s, ui::Answer::No, m_view) != ui::Answer::Yes)
        return false;
    return guarded([ds] { ds->deleteRecord(); }, m_view);
}

// Looks for an editable, shown cell in the row, then in the neighbouring row. With columns 0 and 2
// editable and 1 read-only, Enter goes from 0 to 2, and from 2 to column 0 of the next row. Going
// backwards enters the previous row at its last editable column. Stepping off either end of the
// grid submits the row.
void DatasetGridKeys::moveOn(bool backwards) {
    const QModelIndex at = m_view->currentIndex();
    if (!m_model || !at.isValid()) return;
    const int step = backwards ? -1 : 1;
    for (int c = at.column() + step; c >= 0 && c < m_model->columnCount(); c += step)
        if (!m_view->isColumnHidden(c) && m_model->isColumnEditable(c)) {
            m_view->setCurrentIndex(m_model->index(at.row(), c));
            return;
        }
    const int row = at.row() + step;
    if (row >= 0 && row < m_model->rowCount()) {
        int c = firstEditableColumn();
        if (backwards)
            for (int k = m_model->columnCount() - 1; k >= 0; --k)
                if (!m_view->isColumnHidden(k) && m_model->isColumnEditable(k)) {
                    c = k;
                    break;
                }
        m_view->setCurrentIndex(m_model->index(row, std::max(c, 0)));
        return;
    }
    // the end of the grid: the row is posted and the grid stays on it
    m_model->submit();
}

// Returns true when the chooser took the event. Esc and Ctrl+Delete come back false, so
// eventFilter still cancels or deletes the row for them.
bool DatasetGridKeys::chooserEvent(QObject* watched, QEvent* event) {
    if (watched == m_view->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        choose();
        return true;
    }
    if (watched != m_view || event->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    // The keypad flag is masked out so that Enter on the keypad acts like the main one.
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    // An empty grid counts as being on the last row. With rows but no current cell, row() is -1
    // and this is false.
    const bool last = m_model->rowCount() == 0 || m_view->currentIndex().row() == m_model->rowCount() - 1;
    switch (k->key()) {
    case Qt::Key_Insert:
        if (canChange()) chooseForNewRow(m_model->rowCount() == 0);
        return true;
    case Qt::Key_Down: {
        if (!last || !canChange()) return false;
        const Dataset* ds = m_model->dataset();
        // On an untouched new row the key is swallowed without starting another one.
        if (ds->state() != DatasetState::Insert || ds->isModified()) chooseForNewRow(true);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
        choose();
        return true;
    default:
        break;
    }
    // a typed key chooses too: the row's values are not typed
    if (!k->text().isEmpty() && k->text().at(0).isPrint() && !k->text().at(0).isSpace()) {
        choose();
        return true;
    }
    return false;
}

// The order matters: the chooser comes first, then the double click on the viewport, then keys of
// the view itself.
bool DatasetGridKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonDblClick) return false;
    Dataset* ds = m_model ? m_model->dataset() : nullptr;
    if (!ds) return false;
    if (m_chooser && chooserEvent(watched, event)) return true;
    if (watched == m_view->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // an empty grid: the first row, its first cell in edit
        if (m_model->rowCount() == 0 && canChange() && insertRow(true)) {
            m_view->edit(m_view->currentIndex());
            return true;
        }
        return false;
    }
    if (watched != m_view || event->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    const bool last = m_model->rowCount() == 0 || m_view->currentIndex().row() == m_model->rowCount() - 1;
    switch (k->key()) {
    case Qt::Key_Insert:
        // Combinations such as Shift+Insert are left to the view. A plain Insert is swallowed even
        // when insertRow refuses.
        if (mods != Qt::NoModifier) return false;
        insertRow(m_model->rowCount() == 0);
        return true;
    case Qt::Key_Down:
        if (mods != Qt::NoModifier || !last || !canChange()) return false;
        // an untouched new row stays the only one
        if (ds->state() == DatasetState::Insert && !ds->isModified()) return true;
        insertRow(true);
        return true;
    case Qt::Key_Escape:
        // With no row in edit, Esc goes on, so a surrounding dialog can still react to it.
        if (!ds->isEditing()) return false;
        cancelRow();
        return true;
    case Qt::Key_Delete:
        if (mods != Qt::ControlModifier) return false;
        deleteRow();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (mods != Qt::NoModifier || !m_view->currentIndex().isValid() || !canChange()) return false;
        moveOn();
        return true;
    default:
        break;
    }
    // typing into an empty grid starts its first row; the view then opens the editor with the key
    if (m_model->rowCount() == 0 && !k->text().isEmpty() && k->text().at(0).isPrint() &&
        !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && canChange())
        insertRow(true);
    return false;
}

} // namespace kelm::db
