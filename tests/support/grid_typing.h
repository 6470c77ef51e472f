#pragma once
// Driving a dataset grid as a user does: keys go to the widget that has the focus in the grid
// (its open cell editor, or the grid itself), cells are reached by a click; and typing into a
// plain field.

#include "support/test_env.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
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

// Types text over what a field holds, as a user does (a click into it, Ctrl+A, the keys), and
// leaves it with Tab.
inline void fieldEnter(QLineEdit* e, const QString& text) {
    QTest::mouseClick(e, Qt::LeftButton);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Tab);
    pumpEvents();
}

} // namespace kelm::test
