#pragma once
// Editors of a dataset grid: a combo box for a column with a pick list, a line edit with a
// "..." button for a column with an ellipsis hook, the standard editor otherwise.

#include "platform/db/dataset_model.h"

#include <QStyledItemDelegate>

class QTableView;

namespace kelm::db {

class DatasetDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit DatasetDelegate(DatasetModel* model, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    DatasetModel* m_model;
};

// Puts a model on a grid: the delegate, column widths from the fields, no editing when the
// model is read-only, and the grid's current row kept in step with the dataset's (leaving a
// row posts it; a refused post keeps the grid on that row).
void attachDatasetView(QTableView* view, DatasetModel* model);

// The editing keys of a grid put on a model by attachDatasetView, while the model is not
// read-only: Insert inserts a row before the current one; the down arrow on the last row appends
// one (not while that row is a new row nothing was typed into); Esc drops the new or changed row
// being edited; Ctrl+Delete deletes the current row after the question "Usunąć wskazany wiersz ?".
// The dataset's own events run as when code calls it; a refusal is shown and changes nothing.
void installGridEditingKeys(QTableView* view, DatasetModel* model);

} // namespace kelm::db
