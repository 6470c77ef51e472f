#pragma once
// The few operating-system services the program needs.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QProcess;

namespace kelm::sys {

// This computer's name as stored in lock rows: the host name, at most 15 characters.
QString computerName();
// Tests may pretend to be another computer; an empty name returns to the real one.
void setComputerNameOverride(const QString& name);

// Result of starting a sibling program of the suite.
struct StartResult {
    bool ok = false;
    int exitCode = 0;   // when waited for
    QString message;    // Polish text for the user when !ok
};

// Full path of a sibling program beside this program's executable, or empty when the
// name is not a plain file name (a path, "..", an empty name). The folder is the
// executable's own, or the one set for tests.
QString siblingProgramPath(const QString& name);
void setProgramFolderOverride(const QString& folder);

// Starts a sibling program from this program's folder only (never PATH, never the
// current folder). With wait it returns after the program ends. extraEnvironment adds
// variables (name, value) to the started program's environment only.
StartResult startSiblingProgram(const QString& name, const QStringList& args, bool wait,
                                const QList<QPair<QString, QString>>& extraEnvironment = {});

// Starts a sibling program (found as startSiblingProgram finds it) in the caller's process object
// and returns at once: the caller waits for it (e.g. with a window that keeps painting). Not ok,
// with the message, when the program is absent or cannot be started.
StartResult startSiblingProcess(QProcess& process, const QString& name, const QStringList& args);

// Opens a file in the viewer the desktop associates with it.
bool openInViewer(const QString& path);

} // namespace kelm::sys
