/*
 * Takes the program from its command line to the running event loop and tidies up afterwards.
 * UruchomProgram calls PrzygotujProgram, which runs the steps in a fixed order: configuration,
 * release of old locks, database checks, login, creation of the registered windows. The
 * configuration step leaves the settings file and the computer name in programState(). A failed
 * check ends the start-up through FatalStartupError, which UruchomProgram turns into the exit
 * code. The login step must be installed with setLoginStep before the start-up reaches it.
 */
#include "core/startup.h"

#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/inform_form.h"
#include "core/locks.h"
#include "core/my_ini_file.h"
#include "core/program_state.h"
#include "core/window_registry.h"
#include "platform/db/connection_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/sys/system.h"
#include "platform/ui/prompter.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>

using namespace Qt::StringLiterals;

namespace kelm::core {

namespace {

// A function-local static is constructed on first use and starts empty, so setLoginStep works at
// any moment before the login, even from another static initialiser.
LoginStep& loginStep() {
    static LoginStep step;
    return step;
}

const QString kWersjaWymagana = u"kelm89"_s;

} // namespace

QString nazwaPlikuKonfiguracji(const QString& Argument1) {
    QString name = u"dorw.ini"_s.left(4);
    // left(4) leaves "dorw", so "3" gives "dorw_3.ini", while "0", "12" and an empty argument give
    // "dorw.ini". The size test comes first because at(0) needs a character.
    if (Argument1.size() == 1 && Argument1.at(0) >= u'1' && Argument1.at(0) <= u'9') name += u'_' + Argument1;
    return name + u".ini"_s;
}

void UstawFormatyProgramu() {
    // The program's own formats; the locale of widgets (Polish, platform/ui/polish_language.h)
    // plays no part in them.
    resetFormatSettings();
    FormatSettings& f = formatSettings();
    f.DecimalSeparator = u'.';
    f.DateSeparator = u'-';
    f.ShortDateFormat = u"yyyy"_s + f.DateSeparator + u"MM"_s + f.DateSeparator + u"dd"_s;
}

namespace {

// The program may keep its settings in a folder when it can create files there (new files, the
// atomic replacement of a file) and change the file when it exists.
bool mozeZapisywac(const QString& Folder, const QString& Plik) {
    const QFileInfo folder(Folder);
    if (!folder.isDir() || !folder.isWritable()) return false;
    const QFileInfo file(Plik);
    return !file.exists() || file.isWritable();
}

// Gives the user a copy of a file of the program folder, once: a copy the user has already is
// kept. The copy is the user's to change.
void skopiujDlaUzytkownika(const QString& Zrodlo, const QString& Cel) {
    if (QFileInfo::exists(Cel) || !QFileInfo(Zrodlo).isFile()) return;
    // QFile::copy carries the permissions of the source over, so a read-only program file would
    // give a copy the user cannot change; the owner's rights are therefore added.
    if (QFile::copy(Zrodlo, Cel))
        QFile::setPermissions(Cel, QFile::permissions(Cel) | QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

QString FolderKonfiguracji(const QString& NazwaPliku) {
    const QString program = programFolder();
    if (mozeZapisywac(program, program + u'/' + NazwaPliku)) return program;
    const QString user = userConfigFolder();
    // The folder is created first because mozeZapisywac refuses one that does not exist. If this
    // fails too, the program folder is the answer although it cannot be written, so a settings
    // file there is still found.
    if (!QDir().mkpath(user) || !mozeZapisywac(user, user + u'/' + NazwaPliku)) return program;
    // If both names are equal, the second pass finds the copy made by the first and does nothing.
    for (const QString& plik : QStringList{NazwaPliku, programBaseName() + u".ini"_s})
        skopiujDlaUzytkownika(program + u'/' + plik, user + u'/' + plik);
    return user;
}

void InicjujKonfiguracje(const QStringList& Arguments) {
    ProgramState& state = programState();
    state.Arguments = Arguments;
    const QString name = nazwaPlikuKonfiguracji(argument(1));
    state.ConfigFolder = FolderKonfiguracji(name);
    const QString path = state.ConfigFolder + u'/' + name;
    if (!QFileInfo(path).isFile()) ZakonczProgram(u"Brak pliku konfiguracyjnego : "_s + name);
    state.IniFile = std::make_unique<TMyIniFile>(path);
    UstawFormatyProgramu();
    state.NazwaKomputera = sys::computerName();
}

void ZwolnijBlokadyFunkcjiKomputera() {
    LockService(DajBazeDanych(), NazwaKomputera()).releaseEndedFunctions();
}

void SprawdzBazeDanychPrzyStarcie() {
    db::Database& database = DajBazeDanych();
    {
        db::Transaction tr(database);
        {
            db::Query sync(tr, u" SELECT * FROM  ASYNSTANBAZY  WHERE DATASYNCHR is null"_s);
            sync.exec();
            if (sync.next()) programState().WylaczWyzwalaczOStanow = true;
        }
        // The switch-off covers just the release of the locks, and restore() comes before the
        // commit, so both belong to the same transaction.
        OStanowTriggerOff triggerOff(tr);
        LockService(database, NazwaKomputera()).releaseEndedWorkstations(tr);
        triggerOff.restore();
        tr.commit();
    }

    QString wersja;
    try {
        db::Transaction tr(database);
        int blokada = 0;
        {
            db::Query q(tr, u"SELECT Wersja, Blokada FROM ADostep"_s);
            q.exec();
            if (q.next()) {
                // Without a row wersja stays empty and blokada 0, so an empty ADostep ends the
                // program at the version comparison below.
                wersja = q.value(0).toString();
                blokada = q.value(1).toInt();
            }
        }
        // Tested before the version, so a blocked database reports the block even when its marker
        // is wrong too.
        if (blokada == 1)
            ZakonczProgram(u"Baza danych została zablokowana\r\nSkontaktuj się z administratorem"_s);
        // Characters 4 and 5 of the marker are the two digits: "kelm89" gives "8.9".
        programState().WersjaBazy = wersja.mid(4, 1) + u'.' + wersja.mid(5, 1);
        if (wersja != kWersjaWymagana)
            ZakonczProgram(u"Nieprawidłowa wersja bazy danych\r\nSkontaktuj się z administratorem"_s);
        if (WersjaBazy() == u"8.9") {
            // A single row with an Id from 3054 to 3187 is enough to pass.
            db::Query q(tr, u"SELECT * FROM DNDSCHEM WHERE Id > 3053 AND Id < 3188 "_s);
            q.exec();
            if (!q.next())
                ZakonczProgram(
                    u"Baza danych wymaga aktualizacji.\r\nSkontaktuj się z administratorem systemu KELM"_s);
        }
        tr.commit();
    } catch (const db::DbError& e) {
        // A database error in this second transaction is reported as a wrong version with the
        // error text added. Errors of the first transaction are not caught here and reach
        // PrzygotujProgram.
        ZakonczProgram(u"Nieprawidłowa wersja bazy danych\r\nSkontaktuj się z administratorem\r\n"_s +
                       e.message());
    }
}

void setLoginStep(LoginStep Step) {
    loginStep() = std::move(Step);
}
bool hasLoginStep() {
    return static_cast<bool>(loginStep());
}

QString brakLogowaniaKomunikat() {
    return u"Logowanie do programu nie jest jeszcze dostępne.\r\nProgram zostanie zamknięty."_s;
}

QWidget* PrzygotujProgram(const QStringList& Arguments) {
    InicjujKonfiguracje(Arguments);
    try {
        ZwolnijBlokadyFunkcjiKomputera();
        SprawdzBazeDanychPrzyStarcie();
    } catch (const db::DbError& e) {
        // An error outside the version checks (e.g. a missing lock table): shown, never swallowed.
        ZakonczProgram(db::connectionErrorText(e));
    }

    if (!hasLoginStep()) ZakonczProgram(brakLogowaniaKomunikat());
    // Thrown directly instead of through ZakonczProgram, so this function shows no message for a
    // refused login.
    if (!loginStep()()) throw FatalStartupError(u"Użytkownik nie został zalogowany."_s);

    TInformForm inform;
    inform.LabelTitle->setText(u"Przygotowanie programu i bazy danych"_s);
    inform.LabelTitle->setFixedWidth(360);
    inform.ProgressBar->setMaximum(5);
    inform.pokaz();

    windowRegistry().createAll([&inform](int) { inform.krok(); });
    inform.hide();

    QWidget* main = windowRegistry().mainWindow();
    if (!main) ZakonczProgram(u"Okno główne programu nie jest dostępne.\r\nProgram zostanie zamknięty."_s);
    return main;
}

int UruchomProgram(const QStringList& Arguments) {
    int rc = 0;
    try {
        QWidget* main = PrzygotujProgram(Arguments);
        main->show();
        rc = QApplication::exec();
    } catch (const FatalStartupError& e) {
        rc = e.exitCode();
    }
    // Reached after a normal end and after FatalStartupError alike. The windows go first, while
    // the database connection and the settings file they may use still exist.
    windowRegistry().destroyAll();
    resetDatabase();
    programState().IniFile.reset();
    return rc;
}

} // namespace kelm::core
