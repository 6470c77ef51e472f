#pragma once
// The road from process start to the event loop: the configuration step, the release of the
// locks this computer left behind, the database start-up checks, the login, the start-up
// window and the creation of the program's windows. Every fatal condition shows its message
// through the prompter and throws FatalStartupError (program_state.h); main() returns its
// exit code.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace kelm::core {

// The configuration file name for command-line argument 1: "dorw.ini", or "dorw_<d>.ini" when
// the argument is exactly one of "1".."9".
QString nazwaPlikuKonfiguracji(const QString& Argument1);

// The folder of the configuration file NazwaPliku and of the window-position file: the program
// folder when the program may write there; otherwise (an installed copy in a read-only folder)
// the per-user folder userConfigFolder(), given a copy of both files from the program folder the
// first time. The program folder also when the per-user folder cannot be used.
QString FolderKonfiguracji(const QString& NazwaPliku);

// Step 1: arguments, fixed number and date formats, the configuration file (IniFile) in the
// folder FolderKonfiguracji() chooses, this computer's name. Missing file: "Brak pliku
// konfiguracyjnego : <name>", end.
// Arguments: the command line without the program name.
void InicjujKonfiguracje(const QStringList& Arguments);

// Fixes the number and date formats of the whole run: decimal ".", dates yyyy-MM-dd, whatever
// the locale of the user or of the widgets says.
void UstawFormatyProgramu();

// Step 2: deletes the function locks of kind 1 whose program has ended, and this computer's ones
// left without an attachment (the first database access; it opens the program connection). A
// live lock of another program of this computer stays.
void ZwolnijBlokadyFunkcjiKomputera();

// Step 3: the synchronisation test and the release of the open workstation locks whose program
// has ended (and this computer's ones without an attachment), then the version checks (blocked
// database, version marker -> WersjaBazy, DNDSCHEM rows).
void SprawdzBazeDanychPrzyStarcie();

// The login step (step 4). Returns true when a user is logged in; false ends the program.
// The login window installs it; it reads arguments 1 and 2 itself (argument()).
using LoginStep = std::function<bool()>;
void setLoginStep(LoginStep Step);
bool hasLoginStep();

// The text shown when no login step is installed.
QString brakLogowaniaKomunikat();

// Steps 1 to 7: returns the main window (shown by the caller's event loop). Throws
// FatalStartupError when the program must end.
QWidget* PrzygotujProgram(const QStringList& Arguments);

// The whole start-up and the event loop; the process exit code (FatalStartupError -> its code).
// Destroys the created windows at the end.
int UruchomProgram(const QStringList& Arguments);

} // namespace kelm::core
