#include "startup_support.h"

#include "core/program_state.h"
#include "core/startup.h"
#include "core/window_registry.h"
#include "platform/sys/system.h"
#include "support/test_env.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace kelm::test {

QString writeTextFile(const QString& path, const QString& text) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(text.toUtf8());
    return path;
}

QString readTextFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

void StartupTest::SetUp() {
    core::resetProgramState();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QString name = QString::fromLatin1(info->test_suite_name()) + u'_' + QString::fromLatin1(info->name());
    folder = freshDir(name.replace(u'/', u'_'));
    core::programState().ProgramFolder = folder;
    core::programState().ProgramName = u"kelmryz"_s;
    sys::setComputerNameOverride(u"TESTPC"_s);
}

void StartupTest::TearDown() {
    core::windowRegistry().clear();
    core::setLoginStep({});
    core::resetProgramState();
    sys::setComputerNameOverride({});
    qunsetenv("KELM_ALIASES");
}

} // namespace kelm::test
