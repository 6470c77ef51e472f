#pragma once
// A read-write transaction: READ COMMITTED + RECORD_VERSION + NOWAIT, so a row that another
// attachment has changed and not committed fails at once with a lock conflict (-913).
// Scoped guard: rolled back on destruction unless committed.

#include "platform/db/database.h"

namespace kelm::db {

class Transaction {
public:
    // Starts the transaction. Throws DbError.
    explicit Transaction(Database& db);
    ~Transaction(); // rolls back when still active; never throws
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();   // throws DbError; the transaction stays active (for rollback) when it fails
    void rollback(); // throws DbError; a no-op when not active
    bool isActive() const;
    Database& database() { return *m_db; }

    // The client library's transaction handle (isc_tr_handle*), for platform/db internals.
    void* handle();

private:
    friend class Database;
    Database* m_db; // set to null when the database is closed first
    unsigned int m_handle = 0; // isc_tr_handle
};

} // namespace kelm::db
