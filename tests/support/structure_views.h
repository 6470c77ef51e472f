#pragma once
// Finding nodes of the structure tree views (registry/structure_model.h) by their text, as a
// user looks for them.

#include <QAbstractItemView>
#include <QModelIndexList>
#include <QString>

namespace kelm::test {

// The nodes of the view whose text is `text`, anywhere in the tree (indexes of the view).
inline QModelIndexList nodesByText(const QAbstractItemView* view, const QString& text) {
    const QAbstractItemModel* m = view ? view->model() : nullptr;
    if (!m || m->rowCount() == 0) return {};
    return m->match(m->index(0, 0), Qt::DisplayRole, text, -1, Qt::MatchExactly | Qt::MatchRecursive);
}

inline QModelIndex nodeByText(const QAbstractItemView* view, const QString& text) {
    return nodesByText(view, text).value(0);
}

} // namespace kelm::test
