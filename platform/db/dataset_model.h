#pragma once
// A table model over a Dataset for QTableView grids.
//
//   DatasetModel model(&ptbl);
//   model.column(u"NR"_s).readOnly = true;
//   model.column(u"RODZAJ"_s).pickList = {u"A"_s, u"B"_s};
//   model.column(u"SUBST"_s).onEllipsis = [](Dataset& ds, Field& f) { ... f.setValue(...); };
//   model.setReadOnly(prawo == 1);
//   attachDatasetView(view, &model);   // delegate, widths, current-row sync (dataset_delegate.h)
//
// Columns are the dataset's visible fields unless set. Edits go through the dataset: the row
// is put in edit, the text is set through the field (its validation and hooks) and the row is
// posted when the grid leaves it or submits; a refusal is shown through the prompter and the
// edit is rejected.

#include "platform/db/dataset.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <QStringList>
#include <functional>

namespace kelm::db {

struct GridColumn {
    QString fieldName;
    QString title; // empty: the field's display label
    int width = 0; // characters; 0: the field's display width
    bool readOnly = false;
    bool visible = true;
    QStringList pickList;                             // non-empty: a combo box editor
    std::function<void(Dataset&, Field&)> onEllipsis; // set: an editor with a "..." button
    QColor color;                                     // cell background; invalid: the grid's own
};

// The column of the field with its title and width, editable unless readOnly, with a combo box
// editor when pickList holds items.
inline GridColumn gridColumn(const QString& fieldName, const QString& title, int width, bool readOnly = false,
                             QStringList pickList = {}) {
    GridColumn c;
    c.fieldName = fieldName;
    c.title = title;
    c.width = width;
    c.readOnly = readOnly;
    c.pickList = std::move(pickList);
    return c;
}

class DatasetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit DatasetModel(Dataset* dataset, QObject* parent = nullptr);
    ~DatasetModel() override;

    Dataset* dataset() const { return m_ds; }

    // Columns; without a call, every visible field of the dataset (refreshed when it reopens).
    void setColumns(const QList<GridColumn>& columns);
    // The column of a field (created from the field when the columns are the default ones).
    GridColumn& column(const QString& fieldName);
    const QList<GridColumn>& columns() const { return m_columns; }
    Field* fieldAt(int column) const;
    int columnOf(const QString& fieldName) const;

    void setReadOnly(bool on);
    bool isReadOnly() const { return m_readOnly; }
    bool isColumnEditable(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool submit() override; // posts the row in edit
    void revert() override; // cancels the row in edit

    // Moves the dataset to a row (posting the row in edit); false and a message on refusal.
    bool setCurrentRow(int row);
    // Runs the column's ellipsis hook on a cell; false when refused or there is none.
    bool triggerEllipsis(const QModelIndex& index);
    // Column width in pixels for a font's metrics.
    int columnWidthPixels(int column, int averageCharWidth) const;

private:
    void onAboutToReset();
    void onReset();
    void defaultColumns();

    QPointer<Dataset> m_ds;
    QList<GridColumn> m_columns;
    bool m_customColumns = false;
    bool m_readOnly = false;
    int m_rows = 0;
    bool m_resetting = false;
};

} // namespace kelm::db
