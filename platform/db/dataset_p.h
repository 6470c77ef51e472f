#pragma once
// Internals of Dataset shared by its source files (not for use outside platform/db).

#include "platform/db/dataset.h"

#include <QHash>
#include <QPointer>
#include <algorithm>
#include <memory>
#include <vector>

namespace kelm::db {

struct ColumnMeta;

enum class RowStatus { Unchanged, Modified, Inserted };

// The values of a row, one per field. The rows read by open() keep them in one array per block
// of rows (no allocation per row); rows added later, and copies, own theirs.
class RowValues {
public:
    RowValues() = default;
    RowValues(const RowValues& o) { assign(o.m_data, o.m_size); }
    RowValues(RowValues&& o) noexcept { take(o); }
    RowValues& operator=(const RowValues& o) {
        if (this != &o) assign(o.m_data, o.m_size);
        return *this;
    }
    RowValues& operator=(RowValues&& o) noexcept {
        if (this != &o) take(o);
        return *this;
    }
    RowValues& operator=(const QVariantList& l) {
        assign(l.constData(), l.size());
        return *this;
    }
    // The values kept in an array the row does not own (a block's), which outlives the row.
    void usePooled(QVariant* data, qsizetype size) {
        m_own.reset();
        m_data = data;
        m_size = size;
    }
    // Fields added: the new ones null (the values move into storage of the row's own).
    void resize(qsizetype size);

    qsizetype size() const { return m_size; }
    const QVariant& at(qsizetype i) const { return m_data[i]; }
    QVariant& operator[](qsizetype i) { return m_data[i]; }
    QVariant value(qsizetype i) const { return i >= 0 && i < m_size ? m_data[i] : QVariant(); }
    QVariantList toList() const { return QVariantList(m_data, m_data + m_size); }
    bool operator==(const QVariantList& l) const { return std::equal(m_data, m_data + m_size, l.cbegin(), l.cend()); }
    bool operator!=(const QVariantList& l) const { return !(*this == l); }

private:
    void assign(const QVariant* data, qsizetype size);
    void take(RowValues& o) {
        m_own = std::move(o.m_own);
        m_data = o.m_data;
        m_size = o.m_size;
        o.m_data = nullptr;
        o.m_size = 0;
    }
    std::unique_ptr<QVariant[]> m_own;
    QVariant* m_data = nullptr;
    qsizetype m_size = 0;
};

struct Row {
    RowValues values;      // one per field, calculated ones included
    QVariantList original; // values as read / last applied; empty unless Modified
    RowStatus status = RowStatus::Unchanged;
    bool deleted = false;
    quint64 serial = 0;       // unique in the process; the bookmark
    quint64 parentSerial = 0; // the pending new master row this row was added under
};

quint64 nextRowSerial();

// The values of the rows an apply inserted, as the database gave them back, by the row's serial:
// the rows one after another in one array (no allocation per row).
class WrittenRows {
public:
    void reserve(qsizetype rows, qsizetype values) {
        m_at.reserve(m_at.size() + rows);
        m_values.reserve(m_values.size() + std::size_t(values));
    }
    // A row's values, added; the position of its first value.
    qsizetype add(quint64 serial, const RowValues& values) {
        const auto first = qsizetype(m_values.size());
        for (qsizetype i = 0; i < values.size(); ++i)
            m_values.push_back(values.at(i));
        m_at.insert(serial, first);
        return first;
    }
    QVariant& value(qsizetype first, qsizetype field) { return m_values[std::size_t(first + field)]; }
    // The position of the first value of the row written; -1 when it was not.
    qsizetype firstOf(quint64 serial) const { return m_at.value(serial, -1); }
    // The values of the row written, nullptr when it was not (valid until a row is added).
    const QVariant* find(quint64 serial) const {
        const qsizetype first = firstOf(serial);
        return first < 0 ? nullptr : m_values.data() + first;
    }
    bool contains(quint64 serial) const { return m_at.contains(serial); }

private:
    std::vector<QVariant> m_values;
    QHash<quint64, qsizetype> m_at;
};

// The rows read by open() are allocated in blocks; rows added later one by one. A row of a
// block that goes is emptied in place: its block goes with the dataset's rows.
struct RowDeleter {
    bool pooled = false;
    void operator()(Row* r) const {
        if (pooled)
            *r = Row();
        else
            delete r;
    }
};
using RowPtr = std::unique_ptr<Row, RowDeleter>;

struct DatasetPrivate {
    explicit DatasetPrivate(Dataset* q) : q(q) {}
    static DatasetPrivate* of(const Dataset* ds) { return ds->d.get(); }

    Dataset* q;
    Database* db = nullptr;

    // source
    QString tableName;
    QString condition;
    QString orderBy;
    QString selectSql;
    QString updateTable;
    Params params;
    QString keyFieldsText;
    bool readOnly = false;

    // fields
    std::vector<std::unique_ptr<Field>> fields;
    QHash<QString, int> fieldIndex; // upper-case name -> index
    QList<int> keys;                // key field indexes (when open)
    bool keyless = false;           // addressed by all compared columns, one row at a time

    // rows
    bool open = false;
    std::vector<std::unique_ptr<Row[]>> rowBlocks;       // before rows: outlives them
    std::vector<std::unique_ptr<QVariant[]>> valueBlocks; // the values of the blocks' rows
    std::vector<RowPtr> rows;                      // every row, deleted ones too, in order
    std::vector<Row*> view;                        // visible rows
    int current = -1;
    bool eof = true;
    bool bof = true;

    // editing
    DatasetState state = DatasetState::Inactive;
    Row* editRow = nullptr;
    QVariantList editBackup;
    bool modified = false;

    // filter, master-detail
    bool filtered = false;
    QPointer<Dataset> master;
    QStringList linkFieldNames;  // this dataset's fields
    QList<int> linkFields;       // their indexes (resolved when open)
    QStringList masterLinkNames; // the master's field names
    QList<QPointer<Dataset>> details;

    // a row made active for reading by a hook (calculated fields, filter, grid text)
    mutable Row* override = nullptr;
    bool calcState = false;
    int disableCount = 0;

    // written into a transaction that has not ended yet (the apply's ticket; 0 = none)
    quint64 writeInFlight = 0;

    // helpers
    Row* currentRow() const {
        return current >= 0 && current < int(view.size()) ? view[size_t(current)] : nullptr;
    }
    Row* activeRow() const { return override ? override : currentRow(); }
    bool signalsOn() const { return disableCount == 0; }
    bool isDataField(int i) const { return !fields[size_t(i)]->m_calculated; }
    int indexOfRow(const Row* r) const; // in rows
    int viewIndexOf(const Row* r) const;
    QString writeTable() const { return updateTable.isEmpty() ? tableName : updateTable; }

    void requireOpen() const;
    void requireBrowse();
    // Throws DatasetError while the pending changes are written into an open transaction.
    void requireNoWriteInFlight() const;
    // The rows written by an apply whose transaction was committed become the rows as read.
    void takeWrittenState(const WrittenRows& staged);
    Field* find(const QString& name) const;
    void addFieldObject(std::unique_ptr<Field> f);
    void removeUndeclaredFields();

    // rows and view
    bool matchesMaster(const Row* r) const;
    bool passesFilter(Row* r) const;
    bool visible(Row* r) const { return !r->deleted && matchesMaster(r) && passesFilter(r); }
    void rebuildView(bool keepPosition);
    void calcRow(Row* r);
    bool onCalc() const;
    void setCurrent(int index, bool scrolled);
    void notifyDetails();
    void masterChanged();
    void resolveLinks();
    void removePendingChildren(quint64 parentSerial);
    void propagateToChildren(const Row* masterRow);
    void eraseRow(Row* r);
    // Takes row vi out of the view and makes the row that followed it (else the one before)
    // current. The dataset is consistent - current row set, state as the caller left it - when
    // the views hear of the removal, since they may move the current row in answer.
    void removeFromView(int vi);

    // editing
    void beginNewRow(bool appendAtEnd);
    void assign(Field& f, const QVariant& v);

    // loading
    void load(Database& database);
    static void applyColumn(Field& f, const ColumnMeta& c, bool singleIntegerKey, bool isKey);
};

// Makes a row the active one for reading while a hook runs.
class OverrideScope {
public:
    OverrideScope(const DatasetPrivate* d, Row* r) : m_d(d), m_old(d->override) { d->override = r; }
    ~OverrideScope() { m_d->override = m_old; }
    OverrideScope(const OverrideScope&) = delete;
    OverrideScope& operator=(const OverrideScope&) = delete;

private:
    const DatasetPrivate* m_d;
    Row* m_old;
};

// Compares two values for locate and master-detail (numbers by value, texts by options).
bool sameValue(const QVariant& a, const QVariant& b, int options = 0);

// True for a plain SQL identifier (letters, digits, '_' and '$', starting with a letter).
bool isPlainIdentifier(const QString& name);
// Throws DatasetError unless name is a plain identifier; returns it upper-case.
QString checkedIdentifier(const QString& name);
// Splits "A;B" or "A,B" into upper-case names.
QStringList splitFieldNames(const QString& names);

} // namespace kelm::db
