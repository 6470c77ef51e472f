/*
 * Creates test.fdb without forced writes in a fresh folder named after the running test; an empty
 * script leaves the database without tables.
 */
#include "db_test_util.h"

#include "support/test_env.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kelm::test {

FreshDb freshDatabase(const QString& script) {
    FreshDb f;
    f.path = freshDir(currentTestName()) + u"/test.fdb"_s;
    f.db = db::Database::create(f.path, u"dorw"_s, {}, /*forcedWrites=*/false);
    if (!script.isEmpty()) f.db->executeScript(script);
    return f;
}

} // namespace kelm::test
