#pragma once
// Helpers of the database tests: a fresh database per test (and the private Firebird server of
// support/test_server.h).

#include "platform/db/database.h"
#include "support/test_server.h"

#include <QString>
#include <memory>

namespace kelm::test {

// A new empty database (owner DORW) in a fresh folder named after the running test.
struct FreshDb {
    QString path;
    std::unique_ptr<db::Database> db;
};
FreshDb freshDatabase(const QString& script = {});

} // namespace kelm::test
