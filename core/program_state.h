#pragma once
// Process-wide values of the program, in one place: the configuration file, this computer's
// name, the OStanow trigger switch, the database version text, the archive flag, the
// command-line arguments and the main window's dates that the whole program reads.
// Tests start from a clean state with resetProgramState().

#include <QDate>
#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

namespace kelm::framework {
class TStanowisko;
}

namespace kelm::core {

class TMyIniFile;

struct ProgramState {
    // The open configuration file (dorw.ini or dorw_<digit>.ini); null before start-up.
    std::unique_ptr<TMyIniFile> IniFile;
    // This computer's name, written into every lock row and per-computer work row.
    QString NazwaKomputera;
    // True when the database has unsynchronised rows: every write of the program to OStanow
    // then switches Trig_OStanow_Up off for its own transaction (context variable
    // KELM_TRIG_OSTANOW_OFF = '1', see setOStanowTriggerOff()).
    bool WylaczWyzwalaczOStanow = false;
    // The database version text ("8.9" for the marker "kelm89"); empty before the checks.
    QString WersjaBazy;
    // Work on the archive alias "KelmArch" (argument 3 "1"); set by TMyIniFile::DajAliasBazy.
    bool PracaZArchiwum = false;
    // The command-line arguments without the program name: Arguments[0] is argument 1.
    QStringList Arguments;
    // Folder of the executable: configuration file, window-position file. Empty: the real one.
    QString ProgramFolder;
    // Base name of the window-position file (kelmryz -> kelmryz.ini). Empty: the executable's.
    QString ProgramName;
    // Folder of the configuration file and the window-position file, chosen by the configuration
    // step: the program folder when it is writable, else the per-user folder. Empty: the program
    // folder.
    QString ConfigFolder;
    // The main window's reference date and print date (set by the main window).
    QDate DataStanu;
    QDate DataWydruku;
    // The main window's selected structure node (an index of its structure model; invalid
    // before, and after a rebuild) and the workstation of the last selected workstation node
    // (set by the main window; nullptr before).
    QPersistentModelIndex BiezWezel;
    framework::TStanowisko* BiezStanowisko = nullptr;
};

// The one instance.
ProgramState& programState();
// Back to the initial values: no configuration file, no arguments, flags off. Also closes the
// program's database connection (resetDatabase()).
void resetProgramState();

// Command-line argument n (1-based); empty when absent.
QString argument(int n);
// Folder of the executable (ProgramState::ProgramFolder when set), without a trailing '/'.
QString programFolder();
// Base name of the executable without extension (ProgramState::ProgramName when set).
QString programBaseName();
// Folder of the configuration file and the window-position file (ProgramState::ConfigFolder when
// set, else the program folder), without a trailing '/'.
QString configFolder();
// The per-user configuration folder: $XDG_CONFIG_HOME/kelm (~/.config/kelm).
QString userConfigFolder();

// The configuration file. Throws std::logic_error when start-up has not opened one yet.
TMyIniFile& IniFile();
const QString& NazwaKomputera();
bool WylaczWyzwalaczOStanow();
const QString& WersjaBazy();
bool PracaZArchiwum();

// Ends the program: thrown after the message has been shown. main() catches it and returns
// exitCode(). Deliberately not derived from the program's Exception class so that ordinary
// error handlers do not swallow it.
class FatalStartupError : public std::runtime_error {
public:
    explicit FatalStartupError(const QString& message, int exitCode = 1);
    const QString& message() const { return m_message; }
    int exitCode() const { return m_exitCode; }

private:
    QString m_message;
    int m_exitCode;
};

// Shows Text as a plain message (through the prompter) and throws FatalStartupError.
[[noreturn]] void ZakonczProgram(const QString& Text);

} // namespace kelm::core
