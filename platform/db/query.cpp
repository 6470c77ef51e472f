/*
 * Turns a text with :Name parameters into a prepared Firebird statement, runs it and reads its
 * rows. The constructor does the one-time work: it maps each '?' position to a distinct name,
 * prepares and describes the statement and gathers the checks for its parameters. Binding only
 * stores a value per name; exec() checks the values, copies them into the input area and runs the
 * statement. next() then fetches into the output area, which the column readers decode on demand.
 * The flags cursorOpen, hasRow and singletonPending in Impl carry the state between these calls,
 * and the transaction, held by reference, must outlive the query.
 */
#include "platform/db/query.h"

#include "platform/db/database_impl.h"
#include "platform/db/fb_status.h"
#include "platform/db/sql_text.h"
#include "platform/db/sqlda.h"

#include <QHash>
#include <atomic>
#include <vector>

using namespace Qt::StringLiterals;

namespace kelm::db {

namespace {
// The static sits inside the function, so it is constructed by the first call, whatever the order
// of static initialisation between files.
StatementObserver& statementObserver() {
    static StatementObserver observer;
    return observer;
}
} // namespace

void setStatementObserver(StatementObserver observer) {
    statementObserver() = std::move(observer);
}

using detail::check;
using detail::clearErrno;
using detail::clientError;

// Values are kept per distinct name, checks per '?' position; slotOfPosition leads from the second
// to the first. The counter is shared, so it stays valid for the decrement in the destructor even
// if its other owners are gone.
struct Query::Impl {
    explicit Impl(std::shared_ptr<std::atomic_int> counter) : statements(std::move(counter)) {}
    // The handle goes with the query, also when preparing it failed.
    ~Impl() {
        // A handle that is still 0 was never counted, so returning here keeps the count balanced.
        if (!stmt) return;
        ISC_STATUS_ARRAY status;
        // The status is not looked at: a destructor has no way to report it without throwing.
        isc_dsql_free_statement(status, &stmt, DSQL_drop);
        --*statements;
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    QString sql; // as given, for error messages
    isc_stmt_handle stmt = 0;
    std::shared_ptr<std::atomic_int> statements; // the attachment's count of statement handles
    int type = 0;                                // isc_info_sql_stmt_*
    // Starting capacities only; the constructor enlarges an area and describes it again when the
    // statement needs more.
    detail::SqlDa in{1};
    detail::SqlDa out{20};
    QStringList distinctNames;       // as written, first use order
    std::vector<int> slotOfPosition; // for each '?': its index in distinctNames
    std::vector<BoundCheck> checks;  // for each '?': its field, its column's rule and its shape
    std::vector<QVariant> values;    // bound value per distinct name
    std::vector<char> bound;         // per distinct name: a value was bound
    int lastSlot = -1;               // where the previous bind() found its name
    QHash<QString, int> columns;     // upper-case column name -> first index
    QHash<QString, int> asked;       // a column name as value() was given it -> its index
    bool cursorOpen = false;
    bool hasRow = false;
    bool singletonPending = false; // RETURNING row not yet stepped over by next()
    int rowsAffected = 0;
    bool rowsAffectedKnown = true; // asked from the engine only when someone wants it

    // Throws when there is no such column or no current row.
    void checkColumn(int index) const;

    isc_db_handle* db(Transaction& tr) { return static_cast<isc_db_handle*>(tr.database().handle()); }
    isc_tr_handle* trh(Transaction& tr) { return static_cast<isc_tr_handle*>(tr.handle()); }

    void closeCursor() {
        if (!cursorOpen) return;
        ISC_STATUS_ARRAY status;
        isc_dsql_free_statement(status, &stmt, DSQL_close);
        // Cleared before the status is checked, so a close that failed is not tried again by the
        // next exec(). DSQL_close ends the cursor but keeps the statement prepared.
        cursorOpen = false;
        check(status, u"Nie można zamknąć kursora"_s, sql);
    }

    // Index of the parameter name (case-insensitive), -1 when the statement has none. Callers
    // mostly bind in the same order on every execution, so the search starts after the name
    // found last.
    int slotOf(const QString& name) {
        const int n = int(distinctNames.size());
        for (int k = 1; k <= n; ++k) {
            // With three names and lastSlot 2 the order is 0, 1, 2; with lastSlot 0 it is 1, 2, 0.
            // The initial -1 starts at 0, and with no names the loop body, and so the division by
            // n, is not reached.
            const int i = (lastSlot + k) % n;
            if (distinctNames.at(i).compare(name, Qt::CaseInsensitive) == 0) return lastSlot = i;
        }
        return -1;
    }

    // A failed execution as DbError; a text the engine still found too long for its column is
    // told in Polish, naming the field of the longest text bound (the likeliest to be the one), and
    // so is a number it found out of its column's range.
    void checkExecution(const ISC_STATUS* status) {
        // Returns only when the execution succeeded; a failed status leaves through one of the
        // throws below.
        if (!detail::failed(status)) return;
        const DbError e = detail::statusError(status, u"Błąd wykonania zapytania"_s, sql);
        if (e.hasGdsCode(isc_string_truncation)) {
            QString longest;
            int chars = -1;
            for (std::size_t i = 0; i < slotOfPosition.size(); ++i) {
                const QVariant& v = values[std::size_t(slotOfPosition[i])];
                // Starting from -1 lets even an empty text be chosen, and the strict comparison
                // keeps the first of equally long ones. With no text bound, longest stays empty.
                if (v.typeId() == QMetaType::QString && storedLength(v.toString()) > chars) {
                    chars = storedLength(v.toString());
                    longest = fieldLabel(checks[i]);
                }
            }
            throw DbError(e.sqlCode(), truncationMessage(longest), {}, e.sqlState(), e.gdsCodes(), e.statement());
        }
        if (e.hasGdsCode(isc_numeric_out_of_range) || e.hasGdsCode(isc_arith_except))
            throw DbError(e.sqlCode(), numericOverflowMessage(), {}, e.sqlState(), e.gdsCodes(), e.statement());
        throw e;
    }

    int infoInt(char item) {
        char request[] = {item};
        char buffer[64];
        ISC_STATUS_ARRAY status;
        isc_dsql_sql_info(status, &stmt, sizeof request, request, sizeof buffer, buffer);
        check(status, u"Błąd odczytu informacji o zapytaniu"_s, sql);
        // The answer is the item byte, a two-byte length and the value, both numbers low byte
        // first: after the item, the bytes 4 0 3 0 0 0 mean length 4, value 3. An answer for some
        // other item gives 0.
        if (buffer[0] != item) return 0;
        const short len = static_cast<short>(isc_vax_integer(buffer + 1, 2));
        return static_cast<int>(isc_vax_integer(buffer + 3, len));
    }

    int readRowsAffected() {
        char request[] = {isc_info_sql_records};
        char buffer[128];
        ISC_STATUS_ARRAY status;
        isc_dsql_sql_info(status, &stmt, sizeof request, request, sizeof buffer, buffer);
        check(status, u"Błąd odczytu informacji o zapytaniu"_s, sql);
        if (buffer[0] != isc_info_sql_records) return 0;
        int count = 0;
        // Past the outer item and its length lies a list of inner ones, each an item byte, a
        // two-byte length and a count. Only inserts, updates and deletes are added up: an update
        // that selected 3 rows and updated 3 gives 3, not 6.
        const char* p = buffer + 3;
        while (*p != isc_info_end && p < buffer + sizeof buffer - 3) {
            const char item = *p++;
            const short len = static_cast<short>(isc_vax_integer(p, 2));
            p += 2;
            const int n = static_cast<int>(isc_vax_integer(p, len));
            p += len;
            if (item == isc_info_req_insert_count || item == isc_info_req_update_count ||
                item == isc_info_req_delete_count)
                count += n;
        }
        return count;
    }
};

// Any step may throw; d is by then a finished member, so its destructor still drops the statement
// handle.
Query::Query(Transaction& transaction, const QString& sql)
    : d(std::make_unique<Impl>(transaction.database().d->statements)), m_tr(transaction) {
    d->sql = sql;
    const detail::NamedSql named = detail::parseNamedParameters(sql);
    d->slotOfPosition.reserve(std::size_t(named.parameters.size()));
    for (const QString& name : named.parameters) {
        // "A = :x OR B = :y OR C = :X" gives the distinct names x and y and the positions 0, 1, 0,
        // so one bind() serves both uses of x.
        int slot = d->slotOf(name);
        if (slot < 0) {
            slot = int(d->distinctNames.size());
            d->distinctNames.append(name);
        }
        d->slotOfPosition.push_back(slot);
    }
    d->values.resize(std::size_t(d->distinctNames.size()));
    d->bound.assign(std::size_t(d->distinctNames.size()), 0);
    // slotOf() moved this while the names were collected; reset, the first bind() starts its
    // search at the first name.
    d->lastSlot = -1;

    ISC_STATUS_ARRAY status;
    clearErrno();
    isc_dsql_allocate_statement(status, d->db(m_tr), &d->stmt);
    check(status, u"Nie można przygotować zapytania"_s, sql);
    // Counted only once the handle exists, to match the destructor, which decrements only for a
    // handle that is not 0.
    ++*d->statements;

    const QByteArray text = named.sql.toUtf8();
    // Length 0 tells the engine that the text ends at its zero byte, which QByteArray supplies.
    isc_dsql_prepare(status, d->trh(m_tr), &d->stmt, 0, text.constData(), SQL_DIALECT_V6, d->out.get());
    check(status, u"Błąd w zapytaniu"_s, sql);
    // The engine reports the full number of columns even when the area is too small to describe
    // them, so the area is enlarged to that number and described a second time.
    if (d->out.needsMore()) {
        d->out.resize(d->out.count());
        isc_dsql_describe(status, &d->stmt, SQLDA_VERSION1, d->out.get());
        check(status, u"Błąd w zapytaniu"_s, sql);
    }
    d->out.allocateForDescribed();

    isc_dsql_describe_bind(status, &d->stmt, SQLDA_VERSION1, d->in.get());
    check(status, u"Błąd w zapytaniu"_s, sql);
    if (d->in.needsMore()) {
        d->in.resize(d->in.count());
        isc_dsql_describe_bind(status, &d->stmt, SQLDA_VERSION1, d->in.get());
        check(status, u"Błąd w zapytaniu"_s, sql);
    }
    d->in.allocateForDescribed();
    // The engine counts every marker, the parser only named ones. One bare '?' beside one :Id
    // makes 2 against 1, and the bare one could not be bound by name.
    if (d->in.count() != int(d->slotOfPosition.size()))
        throw clientError(u"Zapytanie ma parametry bez nazwy (?); używaj parametrów :Nazwa."_s, sql);
    // What each parameter's values are checked against, the column's rule looked up once here.
    QList<detail::ParameterTarget> targets = detail::parameterTargets(sql);
    // Leaves exactly one target per position, so at(i) below stays in range; positions added here
    // get an empty target.
    targets.resize(named.parameters.size());
    d->checks.reserve(d->slotOfPosition.size());
    for (std::size_t i = 0; i < d->slotOfPosition.size(); ++i) {
        const detail::ParameterTarget& t = targets.at(qsizetype(i));
        d->checks.push_back(boundCheck({.parameter = d->distinctNames.at(d->slotOfPosition[i]),
                                        .table = t.table,
                                        .column = t.column,
                                        .label = {}},
                                       d->in.shape(int(i))));
    }

    d->type = d->infoInt(isc_info_sql_stmt_type);
    // Reached only after a successful prepare; no values exist yet, hence the empty list.
    if (const StatementObserver& watch = statementObserver()) [[unlikely]]
        watch(StatementEvent::Prepared, sql, {});

    for (int i = 0; i < d->out.count(); ++i) {
        const XSQLVAR& x = d->out.var(i);
        const QString name = QString::fromUtf8(x.aliasname, x.aliasname_length).toUpper();
        // The first of equal names wins: after "SELECT a.Id, b.Id", value("Id") reads column 0,
        // and the second column can be read only by index.
        if (!d->columns.contains(name)) d->columns.insert(name, i);
    }
}

// Defined here because unique_ptr can delete Impl only where the type is complete.
Query::~Query() = default;

// The value is only stored; checks against the column wait for exec(), so a value that does not
// fit is refused there and not here.
Query& Query::bind(const QString& name, const QVariant& value) {
    const int slot = d->slotOf(name);
    if (slot < 0) throw clientError(u"Zapytanie nie ma parametru :"_s + name, d->sql);
    d->values[std::size_t(slot)] = value;
    d->bound[std::size_t(slot)] = 1;
    return *this;
}

// Shares the value storage with bind() but leaves lastSlot alone, so the search order of later
// lookups by name does not change.
void detail::bindAt(Query& query, qsizetype slot, QVariant value) {
    const auto& d = query.d;
    if (slot < 0 || slot >= d->distinctNames.size())
        throw clientError(u"Zapytanie nie ma parametru nr "_s + QString::number(slot), d->sql);
    d->values[std::size_t(slot)] = std::move(value);
    d->bound[std::size_t(slot)] = 1;
}

Query& Query::bind(const Params& params) {
    // An unknown name throws at once; the pairs before it stay bound.
    for (const auto& [name, value] : params) bind(name, value);
    return *this;
}

Query& Query::setFieldLabel(const QString& name, const QString& label) {
    const int slot = d->slotOf(name);
    if (slot < 0) throw clientError(u"Zapytanie nie ma parametru :"_s + name, d->sql);
    // The label is kept per position, so a name used several times needs it set at each of its
    // uses.
    for (std::size_t i = 0; i < d->slotOfPosition.size(); ++i)
        if (d->slotOfPosition[i] == slot) d->checks[i].field.label = label;
    return *this;
}

// Results of the previous run are dropped first, so after a refused value or a failed execution
// there is no current row and rowsAffected() gives 0.
void Query::exec() {
    // The engine refuses to execute a statement whose cursor is still open, as it is when a SELECT
    // was not read to its end.
    d->closeCursor();
    d->hasRow = false;
    d->singletonPending = false;
    d->rowsAffected = 0;
    d->rowsAffectedKnown = true;

    const int positions = int(d->slotOfPosition.size());
    isc_db_handle* const db = d->db(m_tr);
    isc_tr_handle* const trh = d->trh(m_tr);
    for (int i = 0; i < positions; ++i) {
        const auto slot = std::size_t(d->slotOfPosition[std::size_t(i)]);
        // A flag of its own is needed because a name never bound and a name bound to NULL both
        // hold a null QVariant.
        if (!d->bound[slot])
            throw clientError(u"Nie podano wartości parametru :"_s + d->distinctNames.at(qsizetype(slot)),
                              d->sql);
        // A name used at two positions is checked against each position's own column, so it can
        // pass at one and be refused at the other. The values are all checked before the engine is
        // asked to run anything.
        if (const QString problem = boundValueProblem(d->checks[std::size_t(i)], d->values[slot]);
            !problem.isEmpty())
            throw clientError(problem, d->sql);
        d->in.setValue(i, d->values[slot], db, trh);
    }
    XSQLDA* in = positions == 0 ? nullptr : d->in.get();
    // Told before execution, so a statement that the engine then rejects is reported too. Values
    // go by distinct name, once each, however many positions use them.
    if (const StatementObserver& watch = statementObserver()) [[unlikely]] {
        Params bound;
        for (qsizetype k = 0; k < d->distinctNames.size(); ++k)
            bound.append({d->distinctNames.at(k), d->values[std::size_t(k)]});
        watch(StatementEvent::Executed, d->sql, bound);
    }

    ISC_STATUS_ARRAY status;
    clearErrno();
    const bool select = d->type == isc_info_sql_stmt_select || d->type == isc_info_sql_stmt_select_for_upd;
    if (select) {
        isc_dsql_execute(status, d->trh(m_tr), &d->stmt, SQLDA_VERSION1, in);
        d->checkExecution(status);
        // Set only after success, so closeCursor() does not try to close a cursor that was never
        // opened.
        d->cursorOpen = true;
        return;
    }
    if (d->out.count() > 0) {
        // INSERT/UPDATE/DELETE ... RETURNING, EXECUTE PROCEDURE: one row, current at once.
        isc_dsql_execute2(status, d->trh(m_tr), &d->stmt, SQLDA_VERSION1, in, d->out.get());
        d->checkExecution(status);
        d->hasRow = true;
        d->singletonPending = true;
    } else {
        isc_dsql_execute(status, d->trh(m_tr), &d->stmt, SQLDA_VERSION1, in);
        d->checkExecution(status);
    }
    // Reached only when the DDL statement succeeded; a failed one has already thrown and leaves
    // the flag and tableMeta as they were.
    if (d->type == isc_info_sql_stmt_ddl) {
        m_tr.m_changedMetadata = true;
        m_tr.database().d->tableMeta.clear();
    }
    // Fetching the count takes another call to the engine, so it is put off until rowsAffected()
    // is called. Other statement types keep the known 0 set above.
    if (d->type == isc_info_sql_stmt_insert || d->type == isc_info_sql_stmt_update ||
        d->type == isc_info_sql_stmt_delete || d->type == isc_info_sql_stmt_exec_procedure)
        d->rowsAffectedKnown = false;
}

bool Query::next() {
    // The row is already in the output area, so the first next() only admits it and a loop over
    // next() sees it once. The second call finds no open cursor and returns false.
    if (d->singletonPending) {
        d->singletonPending = false;
        return true;
    }
    if (!d->cursorOpen) {
        d->hasRow = false;
        return false;
    }
    ISC_STATUS_ARRAY status;
    clearErrno();
    const ISC_STATUS rc = isc_dsql_fetch(status, &d->stmt, SQLDA_VERSION1, d->out.get());
    if (rc == 0) {
        d->hasRow = true;
        return true;
    }
    d->hasRow = false;
    // 100 is the fetch's code for no more rows. Closing the cursor here makes further calls return
    // false without going to the engine.
    if (rc == 100) {
        d->closeCursor();
        return false;
    }
    check(status, u"Błąd odczytu wiersza"_s, d->sql);
    return false;
}

QVariant Query::value(const QString& column) const {
    // A name is asked for row after row in the same spelling: found as given, without making its
    // upper-case form again.
    auto it = d->asked.constFind(column);
    if (it == d->asked.constEnd()) {
        // Each spelling gets its own entry in asked, so "Id" and "ID" are both stored and lead to
        // the same index. An unknown name throws before it is stored.
        const auto c = d->columns.constFind(column.toUpper());
        if (c == d->columns.constEnd()) throw clientError(u"Zapytanie nie ma kolumny "_s + column, d->sql);
        it = d->asked.insert(column, *c);
    }
    return value(*it);
}

void Query::Impl::checkColumn(int index) const {
    if (index < 0 || index >= out.count())
        throw clientError(u"Zapytanie nie ma kolumny nr "_s + QString::number(index), sql);
    if (!hasRow) throw clientError(u"Zapytanie nie ma bieżącego wiersza."_s, sql);
}

QVariant Query::value(int index) const {
    // Must come before the output area is touched: without a current row it may hold nothing, or
    // what an earlier fetch left there.
    d->checkColumn(index);
    return d->out.value(index, d->db(m_tr), d->trh(m_tr));
}

QString Query::text(int index) const {
    d->checkColumn(index);
    return d->out.text(index, d->db(m_tr), d->trh(m_tr));
}

int Query::integer(int index) const {
    d->checkColumn(index);
    return d->out.integer(index, d->db(m_tr), d->trh(m_tr));
}

QDate Query::date(int index) const {
    d->checkColumn(index);
    return d->out.date(index, d->db(m_tr), d->trh(m_tr));
}

QByteArrayView Query::utf8(int index) const {
    d->checkColumn(index);
    return d->out.utf8(index);
}

bool Query::isNull(int index) const {
    d->checkColumn(index);
    return d->out.isNull(index);
}

QVariant detail::fieldValue(const Query& query, int index, FieldType type) {
    const auto& d = query.d;
    d->checkColumn(index);
    return d->out.fieldValue(index, type, d->db(query.m_tr), d->trh(query.m_tr));
}

const QVariant* detail::textGivenBackAsBound(const Query& query, int column, int position) {
    const auto& d = query.d;
    // Bad indexes or a missing row give nullptr here, unlike the column readers, which throw.
    if (!d->hasRow || column < 0 || column >= d->out.count() || position < 0 || position >= d->in.count())
        return nullptr;
    // Read from the values as they stand now, not as they were at exec(): ask before binding the
    // next ones. The pointer leads into the query's own storage, so a later bind() changes what it
    // shows.
    const QVariant& bound = d->values[std::size_t(d->slotOfPosition[std::size_t(position)])];
    if (bound.typeId() != QMetaType::QString || !sameText(d->out.var(column), d->in.var(position))) return nullptr;
    return &bound;
}

detail::FetchedRow detail::fetchedRow(const Query& query) {
    const auto& d = query.d;
    // The pointers lead into this query and its handles, so they must not outlive them, and the
    // next fetch overwrites the row. No check for a current row is made here.
    return {.out = &d->out, .db = d->db(query.m_tr), .tr = d->trh(query.m_tr)};
}

int Query::columnCount() const {
    return d->out.count();
}

QString Query::columnName(int index) const {
    if (index < 0 || index >= d->out.count()) return {};
    const XSQLVAR& x = d->out.var(index);
    return QString::fromUtf8(x.aliasname, x.aliasname_length);
}

QStringList Query::parameterNames() const { return d->distinctNames; }

int Query::rowsAffected() const {
    // Asked from the engine once per execution; later calls give the stored number until exec()
    // resets it.
    if (!d->rowsAffectedKnown) {
        d->rowsAffected = d->readRowsAffected();
        d->rowsAffectedKnown = true;
    }
    return d->rowsAffected;
}

} // namespace kelm::db
