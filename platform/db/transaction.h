#pragma once
// A read-write transaction: READ COMMITTED + RECORD_VERSION + NOWAIT, so a row that another
// attachment has changed and not committed fails at once with a lock conflict (-913).
// Scoped guard: rolled back on destruction unless committed.
//
// A read-only snapshot (Transaction::Snapshot) sees the database as it was when it started. Reads
// of rows with BLOB columns that other programs may change at the same time use it: in READ
// COMMITTED a row read just before another program stores a new version of it can point to a
// BLOB that is already gone ("BLOB not found"); a snapshot keeps the versions it reads.

#include "platform/db/database.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace kelm::db {

class Query;

class Transaction {
public:
    enum Mode {
        ReadWrite, // READ COMMITTED, RECORD_VERSION, NOWAIT
        Snapshot,  // read only, a snapshot of the database as the transaction starts
    };
    // Starts the transaction. Throws DbError.
    explicit Transaction(Database& db, Mode mode = ReadWrite);
    ~Transaction(); // rolls back when still active; never throws
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();   // throws DbError; the transaction stays active (for rollback) when it fails
    void rollback(); // throws DbError; a no-op when not active
    bool isActive() const;
    Database& database() { return *m_db; }

    // What to do once the work of this transaction is final: afterCommit actions run after a
    // successful commit (in the order given), afterRollback actions when the transaction ends
    // without one - rolled back, destroyed while active, or cut off by closing the database - (in
    // reverse order), so that objects in memory follow what the database holds. The actions must
    // not throw.
    void afterCommit(std::function<void()> action);
    void afterRollback(std::function<void()> action);

    // A statement prepared once for this transaction and kept until it ends: the same SQL text
    // gives the same Query (its bindings are replaced by the next bind()).
    Query& prepared(const QString& sql);

    // The client library's transaction handle (isc_tr_handle*), for platform/db internals.
    void* handle();

private:
    friend class Database;
    friend class Query;
    friend TableMeta tableMeta(Transaction& tr, const QString& table);
    void finished(bool committed) noexcept;
    void rollbackQuietly() noexcept; // warns instead of throwing
    void cutOff() noexcept;          // the database is closing before this transaction

    std::vector<std::function<void()>> m_afterCommit;
    std::vector<std::function<void()>> m_afterRollback;
    struct Statements;
    std::unique_ptr<Statements> m_statements;
    Database* m_db;                 // set to null when the database is closed first
    unsigned int m_handle = 0;      // isc_tr_handle
    bool m_changedMetadata = false; // ran DDL: the database's cached table definitions are stale
};

} // namespace kelm::db
