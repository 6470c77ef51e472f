#pragma once
// A cached dataset: rows of a table or a SELECT held in memory, edited there and written back
// only by applyUpdates (several datasets in one transaction, all or nothing).
//
//   Dataset tbl;
//   tbl.setTableName(u"PCZYNSES"_s);                  // key fields: the primary key
//   tbl.setCondition(u"IDSESJAPOM = :S"_s, {{u"S"_s, idSesji}});
//   tbl.open(db);
//   if (tbl.locate(u"ID"_s, id)) { tbl.edit(); tbl.fieldByName(u"STATUS"_s).setAsInteger(3); tbl.post(); }
//   applyUpdates({&tbl, &detail}, db);
//
// States: Inactive (closed), Browse, Edit, Insert. Moving to another row posts a changed row
// (and drops an untouched new one) first. Every SQL value is bound; table, column and
// order-by names must be plain identifiers and the condition text a constant of the code.
//
// Events (std::function members) run like their namesakes in the old data-access library:
// throw DatasetError (shown by the caller) or DatasetAbort (silent) to refuse.

#include "platform/db/database.h"
#include "platform/db/dataset_error.h"
#include "platform/db/field.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace kelm::db {

enum class DatasetState { Inactive, Browse, Edit, Insert };

// Identifies a row of one dataset for as long as the row lives; 0 = none.
using Bookmark = quint64;

enum LocateOption { LocateCaseInsensitive = 1, LocatePartialKey = 2 };

struct DatasetPrivate;
class Transaction;
class UpdateWriter;

class Dataset : public QObject {
    Q_OBJECT

public:
    explicit Dataset(QObject* parent = nullptr);
    ~Dataset() override;

    // ---- source (set while closed)
    // A table: every column, or the declared fields (plus the key columns, hidden).
    void setTableName(const QString& table);
    QString tableName() const;
    // Extra WHERE text for a table (constant text with :Name parameters) and its values.
    void setCondition(const QString& condition, const Params& params = {});
    QString condition() const;
    // ORDER BY of a table: names separated by ',' with optional ASC/DESC.
    void setOrderBy(const QString& orderBy);
    // A SELECT instead of a table; read-only unless setUpdateTable() names the table to write.
    void setSelect(const QString& sql, const Params& params = {});
    void setUpdateTable(const QString& table);
    void setParam(const QString& name, const QVariant& value);
    // Key fields ("ID;NR" or "ID,NR"): address rows when updating and deleting. Default: the
    // primary key of the table; a table without one is addressed by all its plain columns.
    void setKeyFields(const QString& fields);
    QStringList keyFields() const;
    // A dataset that may not be changed at all.
    void setReadOnly(bool on);
    bool isReadOnly() const;
    bool canModify() const;

    // ---- fields
    // Declares a field before opening (kept across close/open). Unknown type / size 0 take
    // the table's definition.
    Field& addField(const QString& name, FieldType type = FieldType::Unknown, int size = 0);
    // A field computed per row by onCalcFields; never written.
    Field& addCalculatedField(const QString& name, FieldType type, int size = 0);
    int fieldCount() const;
    Field& field(int index) const;
    Field& fieldByName(const QString& name) const; // throws DatasetError when absent
    Field* findField(const QString& name) const;
    QVariant value(const QString& name) const { return fieldByName(name).value(); }
    void setValue(const QString& name, const QVariant& v) { fieldByName(name).setValue(v); }

    // ---- opening
    void open(Database& db); // reads every row; throws DbError / DatasetError
    void close();            // drops the rows and every pending change
    bool isOpen() const;
    bool active() const { return isOpen(); }
    Database* database() const;

    // ---- state and editing
    DatasetState state() const;
    bool isEditing() const; // Edit or Insert
    void append();          // a new row at the end
    void insert();          // a new row before the current one
    void edit();            // an empty dataset appends instead, as the old library did
    void post();
    void cancel();
    void deleteRecord();     // the current row (a pending new row is just dropped)
    void checkBrowseMode();  // posts a changed row, drops an untouched new one
    bool isModified() const; // a field was set since edit/insert

    // ---- navigation (over the visible rows: filter and master applied)
    void first();
    void last();
    void next();
    void prior();
    bool eof() const;
    bool bof() const;
    int recordCount() const;
    bool isEmpty() const;
    int currentIndex() const; // 0-based; -1 when empty
    void moveTo(int index);
    // Fields separated by ';'; values: one QVariant or a QVariantList. Moves on success.
    bool locate(const QString& fields, const QVariant& values, int options = 0);
    Bookmark bookmark() const;
    bool bookmarkValid(Bookmark b) const;
    bool gotoBookmark(Bookmark b); // false when the row is gone or not visible

    // ---- client-side filter: onFilterRecord reads the tested row through the fields
    std::function<bool(Dataset&)> onFilterRecord;
    void setFiltered(bool on);
    bool isFiltered() const;
    void refilter(); // re-evaluates the filter (e.g. after the values it uses changed)

    // ---- master-detail: rows whose detail fields equal the master's current row's fields;
    // new rows get the master's values. A new master row not yet written is matched by
    // identity; its id reaches the detail rows when the master is applied.
    void setMaster(Dataset* master, const QString& detailFields, const QString& masterFields);
    Dataset* master() const;

    // ---- cached updates
    bool hasPendingChanges() const; // inserted, changed or deleted rows not yet applied
    int pendingCount() const;
    // The values of every row that is not deleted - all rows, not only the visible ones; a row
    // being edited with what was set in it - without the calculated fields: two contents differ
    // when anything was typed, added or deleted in between.
    QList<QVariantList> contents() const;
    void cancelUpdates(); // back to the rows as read (or as last applied)
    void applyUpdates();  // this dataset alone, on the database it was opened on

    // ---- controls (grids): while disabled, no notifications and no detail refresh
    void disableControls();
    void enableControls();
    bool controlsDisabled() const;

    // ---- events
    std::function<void(Dataset&)> beforeOpen, afterOpen, beforeClose, afterClose;
    std::function<void(Dataset&)> beforeInsert, afterInsert, onNewRecord;
    std::function<void(Dataset&)> beforeEdit, afterEdit, beforePost, afterPost;
    std::function<void(Dataset&)> beforeCancel, afterCancel, beforeDelete, afterDelete;
    std::function<void(Dataset&)> afterScroll, onCalcFields;

    // ---- row access for grids and reports (does not move the current row)
    QVariant valueAt(int row, int fieldIndex) const;
    QString displayTextAt(int row, int fieldIndex) const;
    QString textAt(int row, int fieldIndex) const;
    // Runs fn with the given visible row active for reading (like a calculated-field hook).
    void withRow(int row, const std::function<void()>& fn) const;

signals:
    void aboutToReset();
    void resetDone();
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    void rowChanged(int row);
    void currentRowChanged(int row);
    void stateChanged();

private:
    friend class Field;
    friend struct DatasetPrivate;
    friend class UpdateWriter;
    friend void applyUpdates(const QList<Dataset*>& datasets, Transaction& tr);
    std::unique_ptr<DatasetPrivate> d;
};

// Writes the pending changes of every dataset in one transaction of db: deletes first (details
// before masters), then updates and inserts (masters before details). New rows get the values
// the database returns (ids filled by triggers). On any error nothing is written, every
// dataset keeps its pending changes and the error (DbError, RowConflictError, DatasetError)
// reaches the caller. Rows in edit are posted first.
void applyUpdates(const QList<Dataset*>& datasets, Database& db);

// The same writes inside the caller's transaction, so that they and the caller's own
// statements are committed or undone together:
//
//   Transaction tr(db);
//   applyUpdates({&card, &rows}, tr);
//   Query(tr, u"UPDATE OSesPom SET ... WHERE ID = :Id"_s).bind(...).exec();
//   tr.commit();
//
// The datasets keep their pending changes until the transaction ends: after the commit the
// written rows are theirs (new ids filled in), after a rollback everything is still pending and
// can be written again. Meanwhile they refuse new changes (DatasetError). On an error the
// transaction holds part of the writes: the caller rolls it back (the guard does).
void applyUpdates(const QList<Dataset*>& datasets, Transaction& tr);

} // namespace kelm::db
