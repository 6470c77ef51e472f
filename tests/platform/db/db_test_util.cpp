#include "db_test_util.h"

#include "support/test_env.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kelm::test {

namespace {
QString testName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QString name = QString::fromLatin1(info->test_suite_name()) + u'_' + QString::fromLatin1(info->name());
    return name.replace(u'/', u'_');
}
} // namespace

FreshDb freshDatabase(const QString& script) {
    FreshDb f;
    f.path = freshDir(testName()) + u"/test.fdb"_s;
    f.db = db::Database::create(f.path, u"dorw"_s, {}, /*forcedWrites=*/false);
    if (!script.isEmpty()) f.db->executeScript(script);
    return f;
}

} // namespace kelm::test
