// The main() of every test executable: an offscreen Qt application, a private temp folder
// (with the embedded database engine's lock folder inside), and GoogleTest.

#include "platform/db/guarded_application.h"
#include "support/test_env.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace {
std::vector<QPointer<QTimer>>& pendingWatches() {
    static std::vector<QPointer<QTimer>> w;
    return w;
}
constexpr const char* kWatchedWindow = "kelmTestWatchedWindow";
constexpr const char* kHandled = "kelmTestModalHandled";
// Whether the watch waits for this window (an empty name waits for any).
bool watches(const QTimer* watch, const QWidget* w) {
    const QString name = watch->property(kWatchedWindow).toString();
    return name.isEmpty() || w->objectName() == name;
}
// A watch for a window that did not come (some tests watch for a window that must not come)
// ends with its test, so it never acts on a window of a later test.
class WatchListener : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        for (const QPointer<QTimer>& t : pendingWatches()) delete t.data();
        pendingWatches().clear();
    }
};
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

QPointer<QTimer> whenModalShown(std::function<void(QWidget*)> fn) {
    return whenModalShown(QString(), std::move(fn));
}

bool makeActive(QWidget* w, int timeoutMs) {
    QWidget* top = w->window();
    // The platform makes a shown window the active one a little later, and a window whose
    // platform window is a transient child of the active one counts as active to
    // QTest::qWaitForWindowActive before the application has moved its focus there: wait for the
    // application's own active window, which is what focus and the checks on leaving follow.
    QPointer<QWidget> alive = top;
    const bool active = QTest::qWaitFor(
        [alive] {
            if (!alive || !alive->isVisible()) return true;
            if (QApplication::activeWindow() == alive) return true;
            alive->activateWindow();
            return false;
        },
        timeoutMs) && alive && alive->isVisible();
    if (!alive || !alive->isVisible()) {
        ADD_FAILURE() << "a window was closed before it became the active window";
        return false;
    }
    if (!active) {
        QWidget* now = QApplication::activeWindow();
        ADD_FAILURE() << "the window \"" << top->windowTitle().toStdString() << "\" ("
                      << top->objectName().toStdString() << ") did not become the active window within "
                      << timeoutMs << " ms; the active one is "
                      << (now ? ("\"" + now->windowTitle().toStdString() + "\" (" + now->objectName().toStdString() + ")")
                              : std::string("none"));
    }
    return active;
}

QPointer<QTimer> whenModalShown(const QString& objectName, std::function<void(QWidget*)> fn) {
    auto* timer = new QTimer();
    timer->setInterval(5);
    timer->setProperty(kWatchedWindow, objectName);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, objectName, fn] {
        QPointer<QWidget> w = QApplication::activeModalWidget();
        if (!w || w->property(kHandled).toBool() || !watches(timer, w)) return;
        // Of the watches waiting for this window the earliest takes it.
        for (const QPointer<QTimer>& earlier : pendingWatches()) {
            if (earlier == timer) break;
            if (earlier && earlier->isActive() && watches(earlier, w)) return;
        }
        timer->stop();
        timer->deleteLater();
        // Steps run only against the active window: focus, and with it the checks made when a
        // field is left, follow the active window. A window that never becomes active fails the
        // test and is closed, so the code that opened it goes on.
        w->setProperty(kHandled, true);
        if (makeActive(w)) {
            fn(w);
        } else if (w && w->isVisible()) {
            if (auto* d = qobject_cast<QDialog*>(w.data()))
                d->reject();
            else
                w->close();
        }
        if (w) w->setProperty(kHandled, false);
    });
    timer->start();
    pendingWatches().push_back(timer);
    return timer;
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
    ::testing::UnitTest::GetInstance()->listeners().Append(new WatchListener);
    int rc = RUN_ALL_TESTS();
    tmp().reset();
    return rc;
}
