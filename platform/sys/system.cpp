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
    if (n.isEmpty()) n = QStringLiteral("localhost");
    return n.left(15);
}

void setComputerNameOverride(const QString& name) { nameOverride() = name; }

void setProgramFolderOverride(const QString& folder) { folderOverride() = folder; }

QString siblingProgramPath(const QString& name) {
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name == QStringLiteral(".") || name == QStringLiteral("..") || name.contains(QChar(0)))
        return QString();
    QString folder = folderOverride();
    if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath();
    if (folder.isEmpty()) return QString();
    return QFileInfo(folder + QLatin1Char('/') + name).absoluteFilePath();
}

StartResult startSiblingProgram(const QString& name, const QStringList& args, bool wait,
                                const QList<QPair<QString, QString>>& extraEnvironment) {
    StartResult r;
    const QString path = siblingProgramPath(name);
    if (path.isEmpty()) {
        r.message = QStringLiteral("Nieprawidłowa nazwa programu: ") + name;
        return r;
    }
    QFileInfo fi(path);
    if (!fi.exists() || !fi.isFile() || !fi.isExecutable()) {
        r.message = QStringLiteral("Nie znaleziono programu ") + name + QStringLiteral(" w katalogu ") +
                    fi.absolutePath();
        return r;
    }
    QProcess p;
    p.setProgram(path);
    p.setArguments(args);
    p.setWorkingDirectory(fi.absolutePath());
    if (!extraEnvironment.isEmpty()) {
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
    r.ok = p.exitStatus() == QProcess::NormalExit;
    r.exitCode = p.exitCode();
    if (!r.ok) r.message = QStringLiteral("Program ") + name + QStringLiteral(" zakończył się błędem");
    return r;
}

bool openInViewer(const QString& path) {
    if (path.isEmpty() || !QFileInfo::exists(path)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

} // namespace kelm::sys
