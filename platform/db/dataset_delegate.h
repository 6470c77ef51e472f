#pragma once
// Editors of a dataset grid: a combo box for a column with a pick list, a line edit with a
// "..." button for a column with an ellipsis hook, the standard editor otherwise.

#include "platform/db/dataset_model.h"

#include <QStyledItemDelegate>
#include <functional>

class QTableView;

namespace kelm::db {

class DatasetGridKeys;

class DatasetDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit DatasetDelegate(DatasetModel* model, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // Enter and Tab commit the cell and move on (a refused value keeps the grid on its cell);
    // Esc drops what was typed in the cell.
    void setGridKeys(DatasetGridKeys* keys) { m_keys = keys; }

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    DatasetModel* m_model;
    DatasetGridKeys* m_keys = nullptr;
    mutable bool m_refused = false;
    bool m_committing = false;
};

// Puts a model on a grid: the delegate, column widths from the fields and the titles (a title
// of several lines shown on its lines), no editing when the model is read-only, the editing keys
// (dataset_grid_keys.h), and the grid's current row kept in step with the dataset's (leaving a
// row posts it; a refused post keeps the grid on that row).
void attachDatasetView(QTableView* view, DatasetModel* model);
// Gives a grid made by attachDatasetView a row chooser (dataset_grid_keys.h): its rows are filled
// by choose (a dialog on the dataset's current row), not typed.
void setRowChooser(QTableView* view, std::function<void()> choose);


} // namespace kelm::db
