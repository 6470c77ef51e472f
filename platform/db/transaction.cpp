/*
 * Starts a client library transaction and carries it to its end, together with what depends on
 * that end. The three ways of ending it drop the prepared statements first, then end the
 * transaction, zero the handle and call finished(), which clears cached table definitions after
 * DDL and runs the actions for the outcome. A nonzero handle is what marks the transaction active.
 */
#include "platform/db/transaction.h"

#include "platform/db/database_impl.h"
#include "platform/db/fb_status.h"
#include "platform/db/query.h"

#include <QHash>

#include <type_traits>

using namespace Qt::StringLiterals;

namespace kelm::db {

// The header declares the handle as a plain unsigned int; its address is passed to the library as
// an isc_tr_handle*.
static_assert(std::is_same_v<isc_tr_handle, unsigned int>, "isc_tr_handle must fit Transaction::m_handle");

Transaction::Transaction(Database& db, Mode mode) : m_db(&db) {
    static const char readWrite[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                     isc_tpb_rec_version, isc_tpb_nowait};
    static const char snapshot[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency, isc_tpb_nowait};
    const char* tpb = mode == Snapshot ? snapshot : readWrite;
    // Taken from the arrays themselves, as sizeof tpb would give the size of a pointer.
    const auto size = static_cast<unsigned short>(mode == Snapshot ? sizeof snapshot : sizeof readWrite);
    ISC_STATUS_ARRAY status;
    isc_start_transaction(status, &m_handle, 1, static_cast<isc_db_handle*>(db.handle()), size, tpb);
    detail::check(status, u"Nie można rozpocząć transakcji"_s);
    // Registered only after the check: when that throws, the destructor does not run and could not
    // remove the entry.
    m_db->d->transactions.insert(this);
}

// The list owns the queries and bySql only points to them. Held by unique_ptr, they keep their
// addresses as the list grows.
struct Transaction::Statements {
    std::vector<std::unique_ptr<Query>> list;
    QHash<QString, Query*> bySql;
};

Transaction::~Transaction() {
    rollbackQuietly();
    if (m_db) m_db->d->transactions.remove(this);
}

void Transaction::rollbackQuietly() noexcept {
    m_statements.reset(); // statements go before their transaction
    if (!m_handle) return;
    ISC_STATUS_ARRAY status;
    isc_rollback_transaction(status, &m_handle);
    if (detail::failed(status))
        qWarning("kelm::db: rollback failed: %s", detail::statusError(status, {}).what());
    m_handle = 0;
    finished(false);
}

void Transaction::cutOff() noexcept {
    // Must come before m_db is cleared, since finished() reaches the cached definitions through
    // it.
    rollbackQuietly();
    m_db = nullptr;
}

void Transaction::commit() {
    if (!m_handle) throw detail::clientError(u"Transakcja nie jest aktywna."_s);
    ISC_STATUS_ARRAY status;
    m_statements.reset();
    isc_commit_transaction(status, &m_handle);
    // Throws before the handle and the actions are touched, so a rollback can still follow.
    // References from prepared() are already invalid by then.
    detail::check(status, u"Nie można zatwierdzić transakcji"_s);
    m_handle = 0;
    finished(true);
}

void Transaction::rollback() {
    if (!m_handle) return;
    ISC_STATUS_ARRAY status;
    m_statements.reset();
    isc_rollback_transaction(status, &m_handle);
    m_handle = 0;
    finished(false);
    // Checked last: even when the rollback fails, the handle is zeroed and the rollback actions
    // have run before the exception leaves.
    detail::check(status, u"Nie można wycofać transakcji"_s);
}

void Transaction::afterCommit(std::function<void()> action) {
    m_afterCommit.push_back(std::move(action));
}

void Transaction::afterRollback(std::function<void()> action) {
    m_afterRollback.push_back(std::move(action));
}

// The key is the exact text, so a different space or letter case makes a second Query. The
// reference is good until the transaction ends.
Query& Transaction::prepared(const QString& sql) {
    if (!m_statements) m_statements = std::make_unique<Statements>();
    if (Query* q = m_statements->bySql.value(sql)) return *q;
    auto q = std::make_unique<Query>(*this, sql);
    Query* raw = q.get();
    m_statements->list.push_back(std::move(q));
    m_statements->bySql.insert(sql, raw);
    return *raw;
}

void Transaction::finished(bool committed) noexcept {
    // DDL of this transaction is committed or undone now: table definitions read meanwhile
    // may be either.
    if (m_changedMetadata && m_db) m_db->d->tableMeta.clear();
    m_changedMetadata = false;
    // Moved out first, so an action that registers another one does not change the list being
    // walked.
    auto commitActions = std::move(m_afterCommit);
    auto rollbackActions = std::move(m_afterRollback);
    m_afterCommit.clear();
    m_afterRollback.clear();
    if (committed) {
        for (auto& a : commitActions)
            a();
    } else {
        // Undone newest first: actions registered as A, B run as B, A.
        for (auto it = rollbackActions.rbegin(); it != rollbackActions.rend(); ++it)
            (*it)();
    }
}

bool Transaction::isActive() const {
    return m_handle != 0;
}

void* Transaction::handle() {
    return &m_handle;
}

} // namespace kelm::db
