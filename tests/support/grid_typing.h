#pragma once
// Driving a dataset grid as a user does: keys go to the widget that has the focus in the grid
// (its open cell editor, or the grid itself), cells are reached by a click.

#include "support/test_env.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QTableView>
#include <QTest>

namespace kelm::test {

// The widget of the grid that takes the keys: its open cell editor, or the grid itself.
inline QWidget* gridKeyTarget(QTableView* v) {
    QWidget* f = QApplication::focusWidget();
    if (f && v->isAncestorOf(f)) return f;
    v->setFocus(Qt::OtherFocusReason);
    return v;
}

inline void gridKey(QTableView* v, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(gridKeyTarget(v), Qt::Key(key), mods);
    pumpEvents(1);
}

// Types text as single key presses into whatever takes the grid's keys.
inline void gridType(QTableView* v, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, gridKeyTarget(v), Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
    pumpEvents(1);
}

// Clicks a cell (when it is not the current one already).
inline void gridClick(QTableView* v, int row, int column) {
    const QModelIndex i = v->model()->index(row, column);
    v->scrollTo(i);
    if (v->currentIndex() != i) QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center());
    pumpEvents(1);
}

// Clicks a cell, types the text over what it holds and confirms it with Enter.
inline void gridEnter(QTableView* v, int row, int column, const QString& text) {
    gridClick(v, row, column);
    gridType(v, text);
    gridKey(v, Qt::Key_Return);
}

} // namespace kelm::test
