// The main() of every test executable: an offscreen Qt application, a private temp folder
// (with the embedded database engine's lock folder inside), and GoogleTest.

#include "platform/db/guarded_application.h"
#include "support/test_env.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace {
std::unique_ptr<QTemporaryDir>& tmp() {
    static std::unique_ptr<QTemporaryDir> t;
    return t;
}
} // namespace

namespace kelm::test {

QString tempDir() { return tmp()->path(); }

QString freshDir(const QString& name) {
    QDir d(tempDir());
    d.mkpath(name);
    QDir sub(d.filePath(name));
    sub.removeRecursively();
    d.mkpath(name);
    return d.filePath(name);
}

QString sourceDir() { return QString::fromLocal8Bit(qgetenv("KELM_SOURCE_DIR")); }
QString binaryDir() { return QString::fromLocal8Bit(qgetenv("KELM_BINARY_DIR")); }

void pumpEvents(int rounds) {
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void whenModalShown(std::function<void(QWidget*)> fn) {
    whenModalShown(QString(), std::move(fn));
}

void whenModalShown(const QString& objectName, std::function<void(QWidget*)> fn) {
    auto* timer = new QTimer();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, objectName, fn] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && (objectName.isEmpty() || w->objectName() == objectName)) {
            timer->stop();
            timer->deleteLater();
            // Focus, and with it the checks made when a field is left, needs the window to be the
            // active one, which the platform makes it a little after it is shown.
            w->activateWindow();
            QTest::qWaitForWindowActive(w);
            fn(w);
        }
    });
    timer->start();
}

} // namespace kelm::test

namespace {
// ctest passes only the first variable of the tests' ENVIRONMENT property (gtest_discover_tests
// splits the list), so find the build and source folders from the executable when they are
// missing: tests live in <build>/tests, and the build's CMakeCache.txt names the source folder.
void findProjectFolders() {
    if (qEnvironmentVariableIsEmpty("KELM_BINARY_DIR")) {
        const QString build = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).canonicalPath();
        qputenv("KELM_BINARY_DIR", QFile::encodeName(build));
    }
    if (qEnvironmentVariableIsEmpty("KELM_SOURCE_DIR")) {
        QFile cache(kelm::test::binaryDir() + QStringLiteral("/CMakeCache.txt"));
        if (cache.open(QIODevice::ReadOnly)) {
            while (!cache.atEnd()) {
                const QByteArray line = cache.readLine().trimmed();
                if (line.startsWith("CMAKE_HOME_DIRECTORY:INTERNAL=")) {
                    qputenv("KELM_SOURCE_DIR", line.mid(line.indexOf('=') + 1));
                    break;
                }
            }
        }
    }
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    tmp() = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kelmtest-XXXXXX"));
    const QString lockDir = tmp()->path() + QStringLiteral("/fblock");
    QDir().mkpath(lockDir);
    qputenv("FIREBIRD_LOCK", lockDir.toLocal8Bit());
    // The program's own application object: an error no handler caught is shown, as it is there.
    kelm::db::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelmtest"));
    findProjectFolders();
    ::testing::InitGoogleMock(&argc, argv);
    int rc = RUN_ALL_TESTS();
    tmp().reset();
    return rc;
}
