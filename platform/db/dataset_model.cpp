/*
 * Presents a dataset as a Qt table and turns cell edits into dataset edits. The model keeps its
 * own row count, changed between the begin and end calls that follow the dataset's signals, so
 * that views see a count matching what they were told. Columns are either rebuilt from the visible
 * fields at a reset or fixed by setColumns. A write goes from setData through setCurrentRow to the
 * field's setText, and the row then stays in edit until submit, revert or a move to another row
 * ends it.
 */
#include "platform/db/dataset_model.h"

#include "platform/db/error_display.h"


using namespace Qt::StringLiterals;

namespace kelm::db {

DatasetModel::DatasetModel(Dataset* dataset, QObject* parent) : QAbstractTableModel(parent), m_ds(dataset) {
    defaultColumns();
    m_rows = m_ds ? m_ds->recordCount() : 0;
    if (!m_ds) return;
    connect(m_ds, &Dataset::aboutToReset, this, &DatasetModel::onAboutToReset);
    connect(m_ds, &Dataset::resetDone, this, &DatasetModel::onReset);
    // Qt wants beginInsertRows before the rows change and endInsertRows after, so each half hangs
    // on its own dataset signal, and m_rows changes just before the end call.
    connect(m_ds, &Dataset::rowAboutToBeInserted, this, [this](int row) { beginInsertRows({}, row, row); });
    connect(m_ds, &Dataset::rowInserted, this, [this](int) {
        ++m_rows;
        endInsertRows();
    });
    connect(m_ds, &Dataset::rowAboutToBeRemoved, this, [this](int row) { beginRemoveRows({}, row, row); });
    connect(m_ds, &Dataset::rowRemoved, this, [this](int) {
        --m_rows;
        endRemoveRows();
    });
    // the row indicator of the vertical header
    auto indicator = [this] {
        if (m_rows > 0) emit headerDataChanged(Qt::Vertical, 0, m_rows - 1);
    };
    // The signals do not tell which row lost the mark, so the whole vertical header is refreshed.
    connect(m_ds, &Dataset::currentRowChanged, this, indicator);
    connect(m_ds, &Dataset::stateChanged, this, indicator);
    connect(m_ds, &Dataset::rowChanged, this, [this](int row) {
        if (row >= 0 && row < m_rows && !m_columns.isEmpty())
            emit dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1));
    });
}

DatasetModel::~DatasetModel() = default;

// m_resetting lets a repeated announcement pass, because beginResetModel must be paired with a
// single endResetModel.
void DatasetModel::onAboutToReset() {
    if (m_resetting) return;
    m_resetting = true;
    beginResetModel();
}

void DatasetModel::onReset() {
    // A resetDone that came without an announcement still gets a complete begin and end pair.
    if (!m_resetting) beginResetModel();
    m_rows = m_ds ? m_ds->recordCount() : 0;
    if (!m_customColumns) defaultColumns();
    m_resetting = false;
    endResetModel();
}

// Emits nothing itself, so after construction it must run inside a model reset, as onReset does.
// Without a dataset the list ends up empty.
void DatasetModel::defaultColumns() {
    QList<GridColumn> old = m_columns;
    m_columns.clear();
    if (!m_ds) return;
    for (int i = 0; i < m_ds->fieldCount(); ++i) {
        const Field& f = m_ds->field(i);
        if (!f.isVisible()) continue;
        GridColumn c;
        c.fieldName = f.name();
        // keep what the code set on a column before the dataset was (re)opened
        for (const GridColumn& o : std::as_const(old))
            if (o.fieldName == c.fieldName) c = o;
        m_columns << c;
    }
}

// Invisible columns are left out altogether, so columnOf gives -1 for them and column() throws.
// From here on a reopened dataset no longer rebuilds the list.
void DatasetModel::setColumns(const QList<GridColumn>& columns) {
    beginResetModel();
    m_columns.clear();
    for (GridColumn c : columns) {
        c.fieldName = c.fieldName.toUpper();
        if (c.visible) m_columns << c;
    }
    m_customColumns = true;
    endResetModel();
}

// The reference points into m_columns: use it at once, since adding a column or a reset can
// invalidate it. Without a dataset any name is accepted as a new default column.
GridColumn& DatasetModel::column(const QString& fieldName) {
    const QString n = fieldName.toUpper();
    for (GridColumn& c : m_columns)
        if (c.fieldName == n) return c;
    if (m_customColumns || (m_ds && !m_ds->findField(n)))
        throw DatasetError(u"Siatka nie ma kolumny pola '"_s + fieldName + u"'."_s);
    beginResetModel();
    GridColumn c;
    c.fieldName = n;
    m_columns << c;
    endResetModel();
    return m_columns.last();
}

Field* DatasetModel::fieldAt(int column) const {
    if (!m_ds || column < 0 || column >= m_columns.size()) return nullptr;
    return m_ds->findField(m_columns.at(column).fieldName);
}

int DatasetModel::columnOf(const QString& fieldName) const {
    const QString n = fieldName.toUpper();
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).fieldName == n) return i;
    return -1;
}

void DatasetModel::setReadOnly(bool on) {
    if (m_readOnly == on) return;
    m_readOnly = on;
    // Editability shows up through flags(), so the views are told that every cell changed.
    if (m_rows > 0 && !m_columns.isEmpty())
        emit dataChanged(index(0, 0), index(m_rows - 1, int(m_columns.size()) - 1));
}

// The single test behind flags, setData and triggerEllipsis, also used by DatasetGridKeys to
// choose cells. Any one of model, dataset, column or field can forbid the edit.
bool DatasetModel::isColumnEditable(int column) const {
    if (m_readOnly || !m_ds || !m_ds->canModify() || column < 0 || column >= m_columns.size()) return false;
    const Field* f = fieldAt(column);
    return f && !m_columns.at(column).readOnly && !f->isReadOnly() && !f->isCalculated();
}

int DatasetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}
int DatasetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_ds) return {};
    const Field* f = fieldAt(index.column());
    // The row is checked against the dataset as well, as its count can differ from m_rows while a
    // change is under way.
    if (!f || index.row() >= m_ds->recordCount()) return {};
    switch (role) {
    case Qt::DisplayRole:
        // The field's own index is passed on, not the grid column: the two differ as soon as a
        // field is hidden or columns are reordered.
        return m_ds->displayTextAt(index.row(), f->index());
    case Qt::EditRole:
        return m_ds->textAt(index.row(), f->index());
    case Qt::TextAlignmentRole:
        // A field with an onGetText hook may show words instead of its number, so it is aligned as
        // text.
        if (isNumericType(f->type()) && !f->onGetText) return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
        const QColor& c = m_columns.at(index.column()).color;
        return c.isValid() ? QVariant(c) : QVariant();
    }
    default:
        return {};
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        if (role == Qt::DisplayRole && m_ds && section < m_rows && section == m_ds->currentIndex())
            return m_ds->isEditing() ? u"I"_s : u"▶"_s;
        return {};
    }
    if (section < 0 || section >= m_columns.size()) return {};
    const GridColumn& c = m_columns.at(section);
    if (role == Qt::DisplayRole) {
        if (!c.title.isEmpty()) return c.title;
        const Field* f = fieldAt(section);
        return f ? f->displayLabel() : c.fieldName;
    }
    return {};
}

int DatasetModel::columnWidthPixels(int column, int averageCharWidth) const {
    if (column < 0 || column >= m_columns.size()) return 0;
    int chars = m_columns.at(column).width;
    if (chars <= 0) {
        const Field* f = fieldAt(column);
        chars = f ? f->displayWidth() : 10;
    }
    // 12 characters at an average of 7 pixels give 12 * 7 + 8 = 92. A column without width or
    // field counts as 10 characters.
    return chars * averageCharWidth + 8;
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags fl = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (isColumnEditable(index.column())) fl |= Qt::ItemIsEditable;
    return fl;
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !isColumnEditable(index.column())) return false;
    Field* f = fieldAt(index.column());
    if (!f || index.row() >= m_ds->recordCount()) return false;
    const QString text = value.toString();
    // Closing an editor without a change must not put the row in edit, so this comes before the
    // row is moved or edited.
    if (!m_ds->isEditing() && text == m_ds->textAt(index.row(), f->index())) return true; // nothing typed
    if (!setCurrentRow(index.row())) return false;
    // Messages about the value name the field as the grid shows it.
    if (const QString title = m_columns.at(index.column()).title; !title.isEmpty() && f->displayLabel() == f->name())
        f->setDisplayLabel(QString(title).replace(u'\n', u' ').replace(u'\r', u' ').remove(u'&').simplified());
    // Remembers whether this call opened the edit, so that a refusal undoes no edit begun earlier.
    bool startedEdit = false;
    try {
        if (!m_ds->isEditing()) {
            m_ds->edit();
            startedEdit = true;
        }
        f->setText(text);
        return true;
    } catch (...) {
        // A refusal of the field or of a validation hook (also a database error raised by one).
        try {
            // The row is cancelled if this call opened it and nothing was modified; otherwise
            // values entered before the refusal stay. An error of cancel is swallowed so that
            // showCurrentError reports the first one.
            if (startedEdit && !m_ds->isModified()) m_ds->cancel();
        } catch (...) {
        }
        showCurrentError();
    }
    return false;
}

// Having nothing to post counts as success. After a refusal the result is false.
bool DatasetModel::submit() {
    if (!m_ds || !m_ds->isEditing()) return true;
    try {
        m_ds->post();
        return true;
    } catch (...) {
        showCurrentError();
    }
    return false;
}

void DatasetModel::revert() {
    if (m_ds && m_ds->isEditing()) m_ds->cancel();
}

bool DatasetModel::setCurrentRow(int row) {
    if (!m_ds || !m_ds->isOpen() || row < 0 || row >= m_ds->recordCount()) return false;
    if (m_ds->currentIndex() == row) return true;
    try {
        m_ds->moveTo(row);
        // A move can end on a different row than asked for, so the position is checked rather than
        // assumed.
        return m_ds->currentIndex() == row;
    } catch (...) {
        showCurrentError();
    }
    return false;
}

// The row is put in edit before the hook runs, so that it can set fields directly. No post follows
// here: the row stays in edit, also when the hook throws.
bool DatasetModel::triggerEllipsis(const QModelIndex& index) {
    if (!index.isValid() || index.column() >= m_columns.size()) return false;
    const GridColumn& c = m_columns.at(index.column());
    Field* f = fieldAt(index.column());
    if (!c.onEllipsis || !f || !isColumnEditable(index.column())) return false;
    if (!setCurrentRow(index.row())) return false;
    try {
        if (!m_ds->isEditing()) m_ds->edit();
        c.onEllipsis(*m_ds, *f);
        return true;
    } catch (...) {
        showCurrentError();
    }
    return false;
}

} // namespace kelm::db
