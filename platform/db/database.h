#pragma once
// One attachment to a Firebird database through fbclient (embedded engine for a file path,
// the server for host:path). Connection character set UTF8, SQL dialect 3.

#include "platform/db/aliases.h"
#include "platform/db/db_error.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <memory>

namespace kelm::db {

// Named parameter values: {{u"Id"_s, 5}, {u"Nazwa"_s, u"x"_s}}. Names are case-insensitive.
using Params = QList<QPair<QString, QVariant>>;

class Transaction;
struct TableMeta;
TableMeta tableMeta(Transaction& tr, const QString& table);

class Database {
public:
    ~Database(); // detaches; open transactions of this attachment are rolled back by the engine
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Attaches to the alias's database. Throws DbError.
    static std::unique_ptr<Database> open(const AliasConfig& alias);
    // Attaches by connection string (a path or host[/port]:path). Throws DbError.
    static std::unique_ptr<Database> open(const QString& connectionString, const QString& user,
                                          const QString& password = {});
    // Creates a new database file with the embedded engine (UTF8, page size 16384, dialect 3)
    // owned by `user`, and returns the attachment to it. Throws DbError (also when it exists).
    // forcedWrites false makes every page write asynchronous: several times faster bulk loads,
    // but the file may be damaged by a power failure. Keep true for databases that hold real
    // data; false suits test templates and benchmarks.
    static std::unique_ptr<Database> create(const QString& path, const QString& user,
                                            const QString& password = {}, bool forcedWrites = true);

    // Runs a script of statements separated by ';' (or the terminator set by "SET TERM x ;"),
    // skipping "--" and "/* */" comments; each statement runs and commits on its own.
    // "COMMIT;" lines are accepted and ignored. A failing statement throws DbError whose
    // context names the statement's first line.
    void executeScript(const QString& sql);
    // Runs one statement in its own transaction and commits it.
    void exec(const QString& sql, const Params& params = {});
    // First column of the first row (own transaction), or a null QVariant when there is no row.
    QVariant scalar(const QString& sql, const Params& params = {});
    // RDB$SET_CONTEXT('USER_SESSION', name, value) inside the given transaction.
    // A null value removes the variable.
    void setContext(const QString& name, const QVariant& value, Transaction& transaction);

    // Cached datasets read a table's columns and key once per attachment. DDL run through this
    // attachment forgets them by itself; call this after another program changed the tables.
    void forgetTableDefinitions();

    // Statement handles of this attachment held by live queries (a failed prepare holds none).
    int statementCount() const;

    // Rolls back every open transaction of this attachment (the Transaction objects become
    // inactive). Never throws; failures are logged.
    void rollbackAll();
    // Rolls back and detaches now; the attachment cannot be used afterwards. Never throws.
    void close();

    QString connectionString() const { return m_connectionString; }
    QString user() const { return m_user; }

    // The client library's attachment handle (isc_db_handle*), for platform/db internals.
    void* handle();

private:
    friend class Transaction;
    friend class Query;
    friend TableMeta tableMeta(Transaction& tr, const QString& table);
    Database(const QString& connectionString, const QString& user);
    struct Impl;
    std::unique_ptr<Impl> d;
    QString m_connectionString;
    QString m_user;
};

} // namespace kelm::db
