/*
 * Keeps the program's shared values in one object and answers questions about them. The folder and
 * name getters prefer a value set in that object and otherwise fall back on what Qt reports about
 * the running executable. The fields are read at call time, so a later change through
 * programState() shows at once. ZakonczProgram ends a run by showing its text and then throwing.
 */
#include "core/program_state.h"

#include "core/database_connection.h"
#include "core/my_ini_file.h"
#include "platform/ui/prompter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace kelm::core {

ProgramState& programState() {
    static ProgramState state;
    return state;
}

void resetProgramState() {
    resetDatabase();
    // Assigning a fresh object destroys the open configuration file, so a reference obtained
    // earlier from IniFile() dangles afterwards.
    programState() = ProgramState();
}

QString argument(int n) {
    const QStringList& args = programState().Arguments;
    return n >= 1 && n <= args.size() ? args.at(n - 1) : QString();
}

namespace {
QString withoutTrailingSlash(QString folder) {
    // The size test keeps the root folder: "/opt/kelm//" becomes "/opt/kelm", but "/" stays "/".
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}
} // namespace

QString programFolder() {
    QString folder = programState().ProgramFolder;
    if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath();
    return withoutTrailingSlash(folder);
}

QString configFolder() {
    const QString& folder = programState().ConfigFolder;
    return folder.isEmpty() ? programFolder() : withoutTrailingSlash(folder);
}

QString userConfigFolder() {
    return withoutTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) +
           QStringLiteral("/kelm");
}

QString programBaseName() {
    if (!programState().ProgramName.isEmpty()) return programState().ProgramName;
    const QString path = QCoreApplication::applicationFilePath();
    // completeBaseName drops the last suffix alone, so "kelm.test.bin" gives "kelm.test".
    return path.isEmpty() ? QStringLiteral("kelmryz") : QFileInfo(path).completeBaseName();
}

TMyIniFile& IniFile() {
    if (!programState().IniFile) throw std::logic_error("IniFile: the configuration file is not open");
    return *programState().IniFile;
}

const QString& NazwaKomputera() {
    return programState().NazwaKomputera;
}
bool WylaczWyzwalaczOStanow() {
    return programState().WylaczWyzwalaczOStanow;
}
const QString& WersjaBazy() {
    return programState().WersjaBazy;
}
bool PracaZArchiwum() {
    return programState().PracaZArchiwum;
}

FatalStartupError::FatalStartupError(const QString& message, int exitCode)
    : std::runtime_error(message.toStdString()), m_message(message), m_exitCode(exitCode) {}

void ZakonczProgram(const QString& Text) {
    ui::prompter().message(Text);
    throw FatalStartupError(Text);
}

} // namespace kelm::core
