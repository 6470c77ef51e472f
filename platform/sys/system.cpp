/*
 * Starts programs that lie in this program's own folder, names the computer and hands files to the
 * desktop. Both start functions go through findSibling, which turns a plain name into a full path
 * or a message for the user, and then through prepare. The two overrides are function-local
 * statics read at each call, so a new value counts from the next call on.
 */
#include "platform/sys/system.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QUrl>

namespace kelm::sys {

namespace {
QString& nameOverride() {
    static QString n;
    return n;
}
QString& folderOverride() {
    static QString f;
    return f;
}
} // namespace

QString computerName() {
    if (!nameOverride().isEmpty()) return nameOverride().left(15);
    QString n = QSysInfo::machineHostName();
    // With this fallback and the non-empty check above the result is never empty; an override is
    // cut to 15 characters just like the real name.
    if (n.isEmpty()) n = QStringLiteral("localhost");
    return n.left(15);
}

void setComputerNameOverride(const QString& name) { nameOverride() = name; }

void setProgramFolderOverride(const QString& folder) { folderOverride() = folder; }

QString siblingProgramPath(const QString& name) {
    // Both kinds of slash, the dot names and an embedded null are refused, so the name joined to
    // the folder below can only mean an entry directly in it.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name == QStringLiteral(".") || name == QStringLiteral("..") || name.contains(QChar(0)))
        return QString();
    QString folder = folderOverride();
    if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath();
    if (folder.isEmpty()) return QString();
    return QFileInfo(folder + QLatin1Char('/') + name).absoluteFilePath();
}

namespace {

// The program's full path, or the message why it cannot be started.
StartResult findSibling(const QString& name, QString& path) {
    StartResult r;
    path = siblingProgramPath(name);
    if (path.isEmpty()) {
        r.message = QStringLiteral("Nieprawidłowa nazwa programu: ") + name;
        return r;
    }
    QFileInfo fi(path);
    // A directory can carry the executable permission too, hence the separate isFile test.
    if (!fi.exists() || !fi.isFile() || !fi.isExecutable()) {
        r.message = QStringLiteral("Nie znaleziono programu ") + name + QStringLiteral(" w katalogu ") +
                    fi.absolutePath();
        return r;
    }
    r.ok = true;
    return r;
}

void prepare(QProcess& p, const QString& path, const QStringList& args) {
    p.setProgram(path);
    p.setArguments(args);
    p.setWorkingDirectory(QFileInfo(path).absolutePath());
}

} // namespace

StartResult startSiblingProgram(const QString& name, const QStringList& args, bool wait,
                                const QList<QPair<QString, QString>>& extraEnvironment) {
    QString path;
    StartResult r = findSibling(name, path);
    if (!r.ok) return r;
    // Until here ok only meant that the file was found; from here on it means started, or ended
    // normally when waited for.
    r.ok = false;
    QProcess p;
    prepare(p, path, args);
    if (!extraEnvironment.isEmpty()) {
        // The environment set below replaces the inherited one as a whole, so it begins as a copy
        // of it.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto& [n, v] : extraEnvironment) env.insert(n, v);
        p.setProcessEnvironment(env);
    }
    if (!wait) {
        r.ok = p.startDetached();
        if (!r.ok) r.message = QStringLiteral("Nie można uruchomić programu ") + path;
        return r;
    }
    p.start();
    if (!p.waitForStarted()) {
        r.message = QStringLiteral("Nie można uruchomić programu ") + path;
        return r;
    }
    p.waitForFinished(-1);
    // Only a crash counts as failure: a program that ends with code 3 gives ok true and exitCode
    // 3, which is left to the caller to check.
    r.ok = p.exitStatus() == QProcess::NormalExit;
    r.exitCode = p.exitCode();
    if (!r.ok) r.message = QStringLiteral("Program ") + name + QStringLiteral(" zakończył się błędem");
    return r;
}

StartResult startSiblingProcess(QProcess& process, const QString& name, const QStringList& args) {
    QString path;
    StartResult r = findSibling(name, path);
    if (!r.ok) return r;
    // ok is already true from findSibling and turns false only if the start fails. The caller's
    // object must outlive the program, since a QProcess being destroyed kills it.
    prepare(process, path, args);
    process.start();
    if (!process.waitForStarted()) {
        r.ok = false;
        r.message = QStringLiteral("Nie można uruchomić programu ") + path;
    }
    return r;
}

bool openInViewer(const QString& path) {
    if (path.isEmpty() || !QFileInfo::exists(path)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

} // namespace kelm::sys
