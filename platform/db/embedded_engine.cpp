#include "platform/db/embedded_engine.h"

#include "platform/db/fb_status.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtGlobal>
#include <cerrno>
#include <ctime>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#ifndef KELM_FIREBIRD_ROOT
#define KELM_FIREBIRD_ROOT "/usr/lib/x86_64-linux-gnu/firebird/3.0"
#endif

using namespace Qt::StringLiterals;

namespace kelm::db {

namespace {

QString& engineFolder() {
    static QString folder;
    return folder;
}

// A folder only this user may enter: made with mode 0700, or, when it exists, a real folder (not
// a link) of this user that nobody else may write. Another user could otherwise have prepared
// it with an engine configuration of his own. False when it cannot be had.
bool privateFolder(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
    if ((st.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0) return false;
    return true;
}

// This user's own folder for the engine under the temporary folder.
QString userFolder() {
    return QDir::tempPath() + u"/kelm-firebird-"_s + QString::number(::getuid());
}

// The link `name` in `folder` points at `target` (made or corrected).
bool linkTo(const QString& folder, const QString& name, const QString& target) {
    const QString path = folder + u'/' + name;
    const QFileInfo info(path);
    if (info.isSymLink() && info.symLinkTarget() == target) return true;
    if (info.exists() || info.isSymLink()) QFile::remove(path);
    if (QFile::link(target, path)) return true;
    // Made by another process of this user at the same moment.
    const QFileInfo again(path);
    return again.isSymLink() && again.symLinkTarget() == target;
}

// The private engine folder: firebird.conf of the program, everything else linked to the
// installed engine's folder. Empty when it cannot be made.
QString makeEngineFolder() {
    const QString installed = installedEngineFolder();
    if (!QFileInfo(installed + u"/firebird.msg"_s).exists()) return {};
    const QString base = userFolder();
    const QString folder = base + u"/engine"_s;
    if (!privateFolder(base) || !privateFolder(folder)) return {};
    const QStringList entries =
        QDir(installed).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    for (const QString& name : entries) {
        if (name == u"firebird.conf"_s) continue;
        if (!linkTo(folder, name, installed + u'/' + name)) return {};
    }
    const QByteArray wanted = embeddedEngineConfiguration().toUtf8();
    QFile current(folder + u"/firebird.conf"_s);
    if (!current.open(QIODevice::ReadOnly) || current.readAll() != wanted) {
        current.close();
        // Written whole or not at all: another process may be starting at the same moment.
        QSaveFile conf(folder + u"/firebird.conf"_s);
        if (!conf.open(QIODevice::WriteOnly) || conf.write(wanted) != wanted.size() || !conf.commit())
            return {};
    }
    return folder;
}

} // namespace

QString installedEngineFolder() {
    return QString::fromLocal8Bit(KELM_FIREBIRD_ROOT);
}

QString embeddedEngineConfiguration() {
    return u"# The embedded engine of Kelm Ryzyko, written by the program at start.\n"
           u"# Classic: every process of this computer opens a database file in the shared mode, so\n"
           u"# several programs can work on one file at once.\n"
           u"ServerMode = Classic\n"_s;
}

void prepareEmbeddedEngine() {
    static std::once_flag once;
    std::call_once(once, [] {
        // With TZ unset the C library checks /etc/localtime on every local-time conversion, and
        // the engine converts on every request (3-4 times slower bulk work, measured). Naming the
        // same file keeps the system's time zone and lets the library read it once.
        if (!qEnvironmentVariableIsSet("TZ") && QFileInfo::exists(u"/etc/localtime"_s)) {
            qputenv("TZ", ":/etc/localtime");
            tzset();
        }
        if (qEnvironmentVariableIsEmpty("FIREBIRD")) {
            engineFolder() = makeEngineFolder();
            if (!engineFolder().isEmpty()) qputenv("FIREBIRD", QFile::encodeName(engineFolder()));
        }
        if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) return;
        const QFileInfo standard(u"/tmp/firebird"_s);
        if (!standard.exists() || standard.isWritable()) return; // the engine creates or uses it
        const QString dir = userFolder();
        if (privateFolder(dir)) qputenv("FIREBIRD_LOCK", QFile::encodeName(dir));
    });
}

namespace {
// Asked before the library shuts the engine down on a signal: a non-zero answer refuses it.
int refuseShutdownOnSignal(const int reason, const int, void*) {
    return reason == fb_shutrsn_signal ? 1 : 0;
}
} // namespace

void keepEngineOnSignals() {
    static std::once_flag once;
    std::call_once(once, [] {
        ISC_STATUS_ARRAY status;
        fb_shutdown_callback(status, refuseShutdownOnSignal, fb_shut_confirmation, nullptr);
        if (detail::failed(status))
            qWarning("kelm::db: %s", detail::statusError(status, u"fb_shutdown_callback"_s).what());
    });
}

void shutdownEngine(int timeoutMs) {
    detail::clearErrno();
    fb_shutdown(static_cast<unsigned int>(timeoutMs), fb_shutrsn_app_stopped);
}

QString embeddedEngineFolder() {
    return engineFolder();
}

namespace detail {
void prepareEmbeddedEnvironment() {
    prepareEmbeddedEngine();
}
} // namespace detail

} // namespace kelm::db
