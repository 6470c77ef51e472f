#pragma once
// A prepared statement with :Name parameters. Every value is bound, never pasted into SQL.
//
//   Query q(tr, u"SELECT Nazwa FROM DCzynn WHERE Id = :Id"_s);
//   q.bind(u"Id"_s, 5).exec();
//   while (q.next()) use(q.value(u"Nazwa"_s).toString());
//
// Parameter names are case-insensitive; one name may occur several times. ':' inside string
// literals, quoted identifiers and comments is not a parameter. Every parameter must be bound
// before exec() (bind a null QVariant for NULL); bindings stay for the next exec(), so a
// statement can be re-executed with new values without being prepared again.
//
// Values read back:  SMALLINT, INTEGER -> int; BIGINT -> qint64; NUMERIC/DECIMAL with a scale
// -> double; FLOAT -> float; DOUBLE PRECISION -> double; CHAR/VARCHAR and BLOB SUB_TYPE TEXT ->
// QString (CHAR(n) gives its n characters, blank-padded as the engine stores them; the UTF8
// padding of the wire format beyond n characters is dropped); other BLOBs -> QByteArray; DATE -> QDate;
// TIME -> QTime; TIMESTAMP -> QDateTime (local time); BOOLEAN -> bool.
// NULL -> QVariant() (isNull() true, no type).
//
// Bound values: QString, int, uint, qint64, double, float, bool, QDate, QDateTime, QTime,
// QByteArray (into a BLOB, or as text bytes), null QVariant. The engine converts as it does for
// literals (e.g. a QString into an INTEGER column is converted by the engine).
//
// Before a value goes to the engine it is checked (bound_value.h) against the column it is stored
// into, which the statement names ("INSERT INTO T (A) VALUES (:x)", "UPDATE T SET A = :x"); a
// refusal is a DbError with a Polish sentence naming the field as the user knows it
// (setFieldLabel, else the column's own name for users, column_rules.h).

#include "platform/db/transaction.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace kelm::db {

class Query;
enum class FieldType;
namespace detail {
// Column value of the current row in a field type's own value type (for cached datasets).
QVariant fieldValue(const Query& query, int index, FieldType type);
// The output columns as described and, after next(), the row fetched (sqlda.h), for cached
// datasets that keep rows undecoded.
struct FetchedRow;
FetchedRow fetchedRow(const Query& query);
// Binds the parameter named parameterNames().at(slot), without looking the name up (for writers
// that bind the same statement row after row).
void bindAt(Query& query, qsizetype slot, QVariant value);
// After exec(): the text bound at the parameter in `position` (the position-th '?' of the
// statement) when output column `column` gives it back as it was bound (the same character set
// and bytes), else nullptr.
const QVariant* textGivenBackAsBound(const Query& query, int column, int position);
} // namespace detail

class Query {
public:
    // Prepares the statement. Throws DbError (syntax, unknown table, ...).
    Query(Transaction& transaction, const QString& sql);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // Throws DbError when the statement has no such parameter.
    Query& bind(const QString& name, const QVariant& value);
    Query& bind(const Params& params);
    // The name of the field a parameter's value comes from, as the user sees it, for the messages
    // about its value (empty: the column's own). Stays for the next exec().
    Query& setFieldLabel(const QString& name, const QString& label);

    // Runs the statement. For SELECT it opens the cursor (read rows with next()). For
    // INSERT/UPDATE/DELETE ... RETURNING and EXECUTE PROCEDURE the single result row is
    // current at once: value("ID") works without next(). Throws DbError.
    void exec();
    // Moves to the next row of a SELECT; false at the end (the cursor is then closed).
    bool next();

    // Column value of the current row, by name or alias (case-insensitive) or by index.
    // Throws DbError for an unknown column or when there is no current row.
    QVariant value(const QString& column) const;
    QVariant value(int index) const;
    bool isNull(const QString& column) const { return value(column).isNull(); }
    // By index without a QVariant, for reading many rows: the value as text, integer or date
    // (as value() converts it; NULL gives an empty text, 0, an invalid date) and whether it is NULL.
    QString text(int index) const;
    int integer(int index) const;
    QDate date(int index) const;
    bool isNull(int index) const;
    // The bytes of a VARCHAR column of the current row as the engine gives them (UTF-8), valid
    // until the next row; empty for NULL. Throws DbError for a column of another type.
    QByteArrayView utf8(int index) const;

    int columnCount() const;
    QString columnName(int index) const; // alias when given, upper-case as the engine reports it
    QStringList parameterNames() const;  // distinct, in order of first use, as written
    // Rows inserted, updated or deleted by the last exec() (0 for SELECT).
    int rowsAffected() const;

    Transaction& transaction() { return m_tr; }

private:
    friend QVariant detail::fieldValue(const Query& query, int index, FieldType type);
    friend detail::FetchedRow detail::fetchedRow(const Query& query);
    friend void detail::bindAt(Query& query, qsizetype slot, QVariant value);
    friend const QVariant* detail::textGivenBackAsBound(const Query& query, int column, int position);
    struct Impl;
    std::unique_ptr<Impl> d;
    Transaction& m_tr;
};

// A watch over the statements the process prepares and executes (the benchmarks count them and
// run the same statements alone): the text as given and, for an execution, the values bound by
// name. One watch at a time; an empty function ends it. Costs nothing while none is set.
enum class StatementEvent { Prepared, Executed };
using StatementObserver = std::function<void(StatementEvent event, const QString& sql, const Params& values)>;
void setStatementObserver(StatementObserver observer);

} // namespace kelm::db
