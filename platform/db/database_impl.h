#pragma once
// Internal: what Database shares with Transaction and Query.

#include "platform/db/database.h"
#include "platform/db/table_meta.h"

#include <QHash>
#include <QSet>
#include <atomic>
#include <ibase.h>
#include <memory>

namespace kelm::db {

struct Database::Impl {
    isc_db_handle db = 0;
    QSet<Transaction*> transactions; // live transactions, rolled back before detaching
    // Statement handles allocated on the attachment and not yet freed; shared with the queries,
    // which may outlive the attachment.
    std::shared_ptr<std::atomic_int> statements = std::make_shared<std::atomic_int>(0);
    QHash<QString, TableMeta> tableMeta; // upper-case table name -> definition, read once
};

} // namespace kelm::db
