#pragma once
// Internals of Dataset shared by its source files (not for use outside platform/db).

#include "platform/db/dataset.h"
#include "platform/db/row_store.h"

#include <QHash>
#include <QPointer>
#include <algorithm>
#include <memory>
#include <vector>

namespace kelm::db {

struct ColumnMeta;

enum class RowStatus : std::uint8_t { Unchanged, Modified, Inserted };

// The values of a row, one per field. The rows read by open() keep them undecoded in the
// dataset's row store (decoded when read), or, when the dataset calculates fields, decoded in one
// array per block of rows (no allocation per row either way); rows added later, rows whose
// values are changed, and copies own theirs.
class RowValues {
public:
    RowValues() = default;
    ~RowValues() { release(); }
    RowValues(const RowValues& o) { copyFrom(o); }
    RowValues(RowValues&& o) noexcept { take(o); }
    RowValues& operator=(const RowValues& o) {
        if (this != &o) copyFrom(o);
        return *this;
    }
    RowValues& operator=(RowValues&& o) noexcept {
        if (this != &o) {
            release();
            take(o);
        }
        return *this;
    }
    RowValues& operator=(const QVariantList& l) {
        assign(l.constData(), l.size());
        return *this;
    }
    // The values kept in an array the row does not own (a block's), which outlives the row.
    void usePooled(QVariant* data, qsizetype size) {
        release();
        m_data = data;
        m_size = int(size);
    }
    // The values kept undecoded in a record of a store, which outlives the row.
    void useStored(const detail::RowStore* store, const char* record, qsizetype size) {
        release();
        m_store = store;
        m_record = record;
        m_size = int(size);
    }
    // Fields added: the new ones null (the values move into storage of the row's own).
    void resize(qsizetype size);

    qsizetype size() const { return m_size; }
    QVariant at(qsizetype i) const { return m_store ? m_store->value(m_record, i) : m_data[i]; }
    // Changes a value (a row kept undecoded takes its values as its own first).
    void set(qsizetype i, QVariant v) {
        if (m_store) resize(m_size);
        m_data[i] = std::move(v);
    }
    QVariant value(qsizetype i) const { return i >= 0 && i < m_size ? at(i) : QVariant(); }
    QVariantList toList() const;
    bool operator==(const QVariantList& l) const;
    bool operator!=(const QVariantList& l) const { return !(*this == l); }

private:
    void assign(const QVariant* data, qsizetype size);
    void copyFrom(const RowValues& o);
    void adopt(std::unique_ptr<QVariant[]> own, qsizetype size); // the row's own from now on
    void release() {
        if (m_own) delete[] m_data;
        m_data = nullptr;
        m_store = nullptr;
        m_own = false;
        m_size = 0;
    }
    void take(RowValues& o) {
        m_store = o.m_store;
        if (m_store)
            m_record = o.m_record;
        else
            m_data = o.m_data;
        m_size = o.m_size;
        m_own = o.m_own;
        o.m_store = nullptr;
        o.m_data = nullptr;
        o.m_size = 0;
        o.m_own = false;
    }
    const detail::RowStore* m_store = nullptr; // set: the values are undecoded in m_record
    union {
        QVariant* m_data = nullptr; // decoded: the row's own (m_own) or a block's
        const char* m_record;
    };
    int m_size = 0;
    bool m_own = false;
};

// The values of a changed row as read or last applied: nothing held (one pointer) until a row
// is changed.
class OriginalValues {
public:
    OriginalValues() = default;
    OriginalValues(const OriginalValues& o) : m_list(o.m_list ? std::make_unique<QVariantList>(*o.m_list) : nullptr) {}
    OriginalValues(OriginalValues&&) noexcept = default;
    OriginalValues& operator=(const OriginalValues& o) {
        if (this != &o) m_list = o.m_list ? std::make_unique<QVariantList>(*o.m_list) : nullptr;
        return *this;
    }
    OriginalValues& operator=(OriginalValues&&) noexcept = default;
    OriginalValues& operator=(const QVariantList& l) {
        m_list = std::make_unique<QVariantList>(l);
        return *this;
    }
    bool isEmpty() const { return !m_list || m_list->isEmpty(); }
    void clear() { m_list.reset(); }
    const QVariant& at(qsizetype i) const { return m_list->at(i); }
    operator const QVariantList&() const { return m_list ? *m_list : empty(); }

private:
    static const QVariantList& empty() {
        static const QVariantList none;
        return none;
    }
    std::unique_ptr<QVariantList> m_list;
};

struct Row {
    RowValues values;        // one per field, calculated ones included
    OriginalValues original; // values as read / last applied; empty unless Modified
    quint64 serial = 0;       // unique in the process; the bookmark
    quint64 parentSerial = 0; // the pending new master row this row was added under
    RowStatus status = RowStatus::Unchanged;
    bool deleted = false;
    bool pooled = false; // made in the dataset's row store by open(), not allocated on its own
};

quint64 nextRowSerial();
// The first of count serials in a row (for the rows read by open()).
quint64 nextRowSerials(quint64 count);

// The values of the rows an apply inserted, as the database gave them back, by the row's serial:
// the rows one after another in one array, found through a table of serials kept open-addressed
// in one array too (no allocation per row).
class WrittenRows {
public:
    void reserve(qsizetype rows, qsizetype values) {
        m_values.reserve(m_values.size() + std::size_t(values));
        fitIndex(m_rows + rows);
    }
    // A row of `count` values (null until set), added; the position of its first value.
    qsizetype add(quint64 serial, qsizetype count) {
        const auto first = qsizetype(m_values.size());
        m_values.resize(m_values.size() + std::size_t(count));
        fitIndex(m_rows + 1);
        Slot& s = m_index[slotOf(serial)];
        if (!s.serial) ++m_rows;
        s = {.serial = serial, .first = first};
        return first;
    }
    QVariant& value(qsizetype first, qsizetype field) { return m_values[std::size_t(first + field)]; }
    // The position of the first value of the row written; -1 when it was not.
    qsizetype firstOf(quint64 serial) const {
        if (m_index.empty()) return -1;
        const Slot& s = m_index[slotOf(serial)];
        return s.serial ? s.first : -1;
    }
    // The values of the row written, nullptr when it was not (valid until a row is added).
    QVariant* find(quint64 serial) {
        const qsizetype first = firstOf(serial);
        return first < 0 ? nullptr : m_values.data() + first;
    }
    bool contains(quint64 serial) const { return firstOf(serial) >= 0; }

private:
    struct Slot {
        quint64 serial = 0; // 0: free (serials start at 1)
        qsizetype first = -1;
    };
    // The slot of the serial, or the free one where it goes. The rows of an apply mostly have
    // serials one after another: their slots are too.
    std::size_t slotOf(quint64 serial) const {
        const std::size_t mask = m_index.size() - 1;
        std::size_t i = std::size_t(serial) & mask;
        while (m_index[i].serial && m_index[i].serial != serial)
            i = (i + 1) & mask;
        return i;
    }
    // Room for the rows at no more than half full.
    void fitIndex(qsizetype rows) {
        if (std::size_t(2 * rows) <= m_index.size()) return;
        std::size_t size = 16;
        while (size < std::size_t(2 * rows))
            size *= 2;
        std::vector<Slot> old(size);
        old.swap(m_index);
        for (const Slot& s : old)
            if (s.serial) m_index[slotOf(s.serial)] = s;
    }

    std::vector<QVariant> m_values;
    std::vector<Slot> m_index;
    qsizetype m_rows = 0;
};

// The rows read by open() are made in the dataset's row store; rows added later one by one. A
// row of the store that goes is destroyed in place: its memory goes with the store.
struct RowDeleter {
    void operator()(Row* r) const {
        if (r->pooled)
            r->~Row();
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
    detail::RowStore store;                               // before rows: outlives them
    std::vector<std::unique_ptr<QVariant[]>> valueBlocks; // the decoded values of the read rows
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
    // The rows written by an apply whose transaction was committed become the rows as read (their
    // values taken out of staged).
    void takeWrittenState(WrittenRows& staged);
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
    void clearRows(); // every row and their storage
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
