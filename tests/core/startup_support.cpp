/*
 * Gives start-up tests a known program-wide state, small text file helpers and a way to repeat a
 * test without root's rights. StartupTest fills the shared state before the test body and clears
 * it afterwards, so tests running in one process do not see each other's leftovers.
 * rerunAsNobodyWhenRoot starts the test binary again with a filter for the running test. In that
 * child the effective user is no longer root, so the same call returns false there and the test
 * body runs.
 */
#include "startup_support.h"

#include "core/program_state.h"
#include "core/startup.h"
#include "core/window_registry.h"
#include "platform/sys/system.h"
#include "support/test_db.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <grp.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace kelm::test {

QString writeTextFile(const QString& path, const QString& text) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    // The data reaches the disk when f closes at the end of the function, so the caller can read
    // the file at once.
    f.write(text.toUtf8());
    return path;
}

QString readTextFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

bool rerunAsNobodyWhenRoot() {
    if (::geteuid() != 0) return false;
    constexpr uid_t kNobody = 65534;
    // A template copy and a home folder the user can reach.
    QTemporaryDir shared(QDir::tempPath() + u"/kelm-nobody-XXXXXX"_s);
    const QString db = shared.filePath(u"template.fdb"_s);
    const QString home = shared.filePath(u"home"_s);
    EXPECT_TRUE(QFile::copy(templateDatabasePath(), db));
    EXPECT_TRUE(QDir().mkpath(home));
    EXPECT_EQ(::chown(QFile::encodeName(home).constData(), kNobody, kNobody), 0);
    // QTemporaryDir makes its folder for the owner alone; without the rights for others the child
    // could reach neither the database nor its home.
    QFile::setPermissions(shared.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                             QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(db, QFile::ReadOwner | QFile::ReadOther);

    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess p;
    p.setProgram(QCoreApplication::applicationFilePath());
    p.setArguments({u"--gtest_filter="_s + QString::fromLatin1(info->test_suite_name()) + u'.' +
                    QString::fromLatin1(info->name())});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"KELM_TEMPLATE_DB"_s, db);
    env.insert(u"HOME"_s, home);
    env.remove(u"XDG_RUNTIME_DIR"_s);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setChildProcessModifier([] {
        // Groups and group id go first, because after setuid the process may no longer change
        // them. A failed step ends the child with 77, which the exit code check below reports.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(77);
    });
    p.start();
    const bool finished = p.waitForFinished(300000);
    const QString output = QString::fromLocal8Bit(p.readAll());
    EXPECT_TRUE(finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        << "the test run as nobody (exit " << p.exitCode() << "):\n"
        << output.toStdString();
    // Exit code 0 is not enough: a filter that matches no test, or a skipped test, also ends with
    // 0.
    EXPECT_TRUE(output.contains(u"[  PASSED  ] 1 test"_s)) << output.toStdString();
    return true;
}

void StartupTest::SetUp() {
    core::resetProgramState();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QString name = QString::fromLatin1(info->test_suite_name()) + u'_' + QString::fromLatin1(info->name());
    // Names of parameterised tests contain slashes, which would make nested folders: "Inst/Suite"
    // and "Name/0" become "Inst_Suite_Name_0".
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
    // The environment belongs to the process, so a value left here would reach the next test.
    qunsetenv("KELM_ALIASES");
}

} // namespace kelm::test
