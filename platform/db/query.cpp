#include "platform/db/query.h"

#include "platform/db/database_impl.h"
#include "platform/db/fb_status.h"
#include "platform/db/sql_text.h"
#include "platform/db/sqlda.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace kelm::db {

using detail::check;
using detail::clientError;

struct Query::Impl {
    QString sql;                 // as given, for error messages
    isc_stmt_handle stmt = 0;
    int type = 0;                // isc_info_sql_stmt_*
    detail::SqlDa in{1};
    detail::SqlDa out{20};
    QStringList positionNames;   // parameter name of each '?'
    QStringList distinctNames;   // as written, first use order
    QHash<QString, QVariant> values; // upper-case name -> bound value
    QHash<QString, int> columns;     // upper-case column name -> first index
    bool cursorOpen = false;
    bool hasRow = false;
    bool singletonPending = false; // RETURNING row not yet stepped over by next()
    int rowsAffected = 0;
    bool rowsAffectedKnown = true; // asked from the engine only when someone wants it

    isc_db_handle* db(Transaction& tr) { return static_cast<isc_db_handle*>(tr.database().handle()); }
    isc_tr_handle* trh(Transaction& tr) { return static_cast<isc_tr_handle*>(tr.handle()); }

    void closeCursor() {
        if (!cursorOpen) return;
        ISC_STATUS_ARRAY status;
        isc_dsql_free_statement(status, &stmt, DSQL_close);
        cursorOpen = false;
        check(status, u"Nie można zamknąć kursora"_s, sql);
    }

    int infoInt(char item) {
        char request[] = {item};
        char buffer[64];
        ISC_STATUS_ARRAY status;
        isc_dsql_sql_info(status, &stmt, sizeof request, request, sizeof buffer, buffer);
        check(status, u"Błąd odczytu informacji o zapytaniu"_s, sql);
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

Query::Query(Transaction& transaction, const QString& sql) : d(std::make_unique<Impl>()), m_tr(transaction) {
    d->sql = sql;
    const detail::NamedSql named = detail::parseNamedParameters(sql);
    d->positionNames = named.parameters;
    for (const QString& name : named.parameters) {
        bool known = false;
        for (const QString& n : std::as_const(d->distinctNames))
            if (n.compare(name, Qt::CaseInsensitive) == 0) known = true;
        if (!known) d->distinctNames.append(name);
    }

    ISC_STATUS_ARRAY status;
    isc_dsql_allocate_statement(status, d->db(m_tr), &d->stmt);
    check(status, u"Nie można przygotować zapytania"_s, sql);

    const QByteArray text = named.sql.toUtf8();
    isc_dsql_prepare(status, d->trh(m_tr), &d->stmt, 0, text.constData(), SQL_DIALECT_V6, d->out.get());
    check(status, u"Błąd w zapytaniu"_s, sql);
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
    if (d->in.count() != d->positionNames.size())
        throw clientError(u"Zapytanie ma parametry bez nazwy (?); używaj parametrów :Nazwa."_s, sql);

    d->type = d->infoInt(isc_info_sql_stmt_type);

    for (int i = 0; i < d->out.count(); ++i) {
        const XSQLVAR& x = d->out.var(i);
        const QString name = QString::fromUtf8(x.aliasname, x.aliasname_length).toUpper();
        if (!d->columns.contains(name)) d->columns.insert(name, i);
    }
}

Query::~Query() {
    if (d->stmt) {
        ISC_STATUS_ARRAY status;
        isc_dsql_free_statement(status, &d->stmt, DSQL_drop);
    }
}

Query& Query::bind(const QString& name, const QVariant& value) {
    bool known = false;
    for (const QString& n : std::as_const(d->distinctNames))
        if (n.compare(name, Qt::CaseInsensitive) == 0) known = true;
    if (!known) throw clientError(u"Zapytanie nie ma parametru :"_s + name, d->sql);
    d->values.insert(name.toUpper(), value);
    return *this;
}

Query& Query::bind(const Params& params) {
    for (const auto& [name, value] : params) bind(name, value);
    return *this;
}

void Query::exec() {
    d->closeCursor();
    d->hasRow = false;
    d->singletonPending = false;
    d->rowsAffected = 0;
    d->rowsAffectedKnown = true;

    for (int i = 0; i < d->positionNames.size(); ++i) {
        const QString key = d->positionNames.at(i).toUpper();
        const auto it = d->values.constFind(key);
        if (it == d->values.constEnd())
            throw clientError(u"Nie podano wartości parametru :"_s + d->positionNames.at(i), d->sql);
        d->in.setValue(i, *it, d->db(m_tr), d->trh(m_tr));
    }
    XSQLDA* in = d->positionNames.isEmpty() ? nullptr : d->in.get();

    ISC_STATUS_ARRAY status;
    const bool select = d->type == isc_info_sql_stmt_select || d->type == isc_info_sql_stmt_select_for_upd;
    if (select) {
        isc_dsql_execute(status, d->trh(m_tr), &d->stmt, SQLDA_VERSION1, in);
        check(status, u"Błąd wykonania zapytania"_s, d->sql);
        d->cursorOpen = true;
        return;
    }
    if (d->out.count() > 0) {
        // INSERT/UPDATE/DELETE ... RETURNING, EXECUTE PROCEDURE: one row, current at once.
        isc_dsql_execute2(status, d->trh(m_tr), &d->stmt, SQLDA_VERSION1, in, d->out.get());
        check(status, u"Błąd wykonania zapytania"_s, d->sql);
        d->hasRow = true;
        d->singletonPending = true;
    } else {
        isc_dsql_execute(status, d->trh(m_tr), &d->stmt, SQLDA_VERSION1, in);
        check(status, u"Błąd wykonania zapytania"_s, d->sql);
    }
    if (d->type == isc_info_sql_stmt_insert || d->type == isc_info_sql_stmt_update ||
        d->type == isc_info_sql_stmt_delete || d->type == isc_info_sql_stmt_exec_procedure)
        d->rowsAffectedKnown = false;
}

bool Query::next() {
    if (d->singletonPending) {
        d->singletonPending = false;
        return true;
    }
    if (!d->cursorOpen) {
        d->hasRow = false;
        return false;
    }
    ISC_STATUS_ARRAY status;
    const ISC_STATUS rc = isc_dsql_fetch(status, &d->stmt, SQLDA_VERSION1, d->out.get());
    if (rc == 0) {
        d->hasRow = true;
        return true;
    }
    d->hasRow = false;
    if (rc == 100) {
        d->closeCursor();
        return false;
    }
    check(status, u"Błąd odczytu wiersza"_s, d->sql);
    return false;
}

QVariant Query::value(const QString& column) const {
    const auto it = d->columns.constFind(column.toUpper());
    if (it == d->columns.constEnd()) throw clientError(u"Zapytanie nie ma kolumny "_s + column, d->sql);
    return value(*it);
}

QVariant Query::value(int index) const {
    if (index < 0 || index >= d->out.count())
        throw clientError(u"Zapytanie nie ma kolumny nr "_s + QString::number(index), d->sql);
    if (!d->hasRow) throw clientError(u"Zapytanie nie ma bieżącego wiersza."_s, d->sql);
    return d->out.value(index, d->db(m_tr), d->trh(m_tr));
}

int Query::columnCount() const { return d->out.count(); }

QString Query::columnName(int index) const {
    if (index < 0 || index >= d->out.count()) return {};
    const XSQLVAR& x = d->out.var(index);
    return QString::fromUtf8(x.aliasname, x.aliasname_length);
}

QStringList Query::parameterNames() const { return d->distinctNames; }

int Query::rowsAffected() const {
    if (!d->rowsAffectedKnown) {
        d->rowsAffected = d->readRowsAffected();
        d->rowsAffectedKnown = true;
    }
    return d->rowsAffected;
}

} // namespace kelm::db
