#pragma once
// Internal: what Database shares with Transaction and Query.

#include "platform/db/database.h"

#include <ibase.h>
#include <QSet>

namespace kelm::db {

struct Database::Impl {
    isc_db_handle db = 0;
    QSet<Transaction*> transactions; // live transactions, rolled back before detaching
};

} // namespace kelm::db
