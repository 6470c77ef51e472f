#pragma once
// Workstation and function locks kept in the database, keyed by the computer's name and by the
// attachment that holds them.
//
// The workstation lock lives on the workstation's own row of OStanow (CompName, CzasRozp, and
// CzasZak NULL while it is open); the function lock is a row of AdminBlock with one bit per
// administrative function. Both rows also name the holder's attachment (IdPolaczenia =
// CURRENT_CONNECTION): a lock held by another program refuses the operation, also another
// program of this computer; the program's own locks do not block it (except in the silent test
// mode 2). A lock whose attachment no longer exists (MON$ATTACHMENTS: the program ended, was
// killed or lost its connection) is free. Rows of the suite's other programs carry no attachment
// and keep belonging to their computer.
//
// LockService is the UI-free part: it works on any attachment for any computer name and says
// what happened. The functions below it (ZablokujStanowisko, ...) use the program connection
// and this computer's name and show the refusals through the prompter.
//
// Taking a lock is atomic: a workstation lock is one conditional UPDATE that succeeds only when
// the lock is free or already ours; a function lock is an INSERT that the database refuses
// when another computer holds one of its bits (AdminBlockBit, db/schema/01_admin.sql). Two
// computers can never both get the same lock.

#include <QDateTime>
#include <QString>
#include <functional>

namespace kelm::db {
class Database;
class Transaction;
} // namespace kelm::db

class QWidget;

namespace kelm::core {

// Bits of the function locks of kind 1.
namespace BlokadaFunkcji {
constexpr int RodzajProgramu = 1;      // the kind this program takes
constexpr int RodzajZewnetrzny = 5;    // taken outside the program, only tested
constexpr int DefChemiczne = 2;        // "Definiowanie czynników chemicznych"
constexpr int WlasneMechaniczne = 4;   // "Dodawanie własnych czynników mechanicznych"
constexpr int WlasneInne = 8;          // "Definiowanie własnych czynników - innych"
constexpr int DaneAdministracyjne = 15; // "Dane &administracyjne dotyczące czynników"
constexpr int Czynnosci = 16;          // "Definiowanie czynności"
constexpr int TabliceCP = 32;          // "Definiowanie nowych tablic C/P"
constexpr int WskPrawdopodobienstwa = 64; // "Wskaźniki &prawdopodobieństwa"
constexpr int EtykietyKart = 128;      // "Treści etykiet na kartach pomiarowych"
constexpr int KopiowanieStanowiska = 256; // "Kopiowanie danych o stanowisku"
constexpr int Laboratoria = 512;       // "Dodawanie laboratoriów pomiarowych"
constexpr int OpisStanowiska = 1024;   // description of a workstation
constexpr int WyborChemicznych = 2048; // choosing predefined chemical agents
constexpr int MetodyZmRyzyka = 4096;   // "Własne metody zmniejszania ryzyka zawodowego"
} // namespace BlokadaFunkcji

// Modes of ZablokujFunkcje.
enum TrybBlokady : int {
    TestujIZablokuj = 0, // test other computers' locks, report a conflict, take when free
    TylkoTestuj = 1,     // test other computers' locks and report a conflict; never take
    TestujWszystkie = 2, // test every computer's locks, this one too, silently; take when free
    ZablokujBezTestu = 3 // take without testing
};

// What an attempt to take a lock ended in.
struct LockResult {
    enum class Outcome {
        Taken,        // the lock is ours now (or was already)
        Free,         // mode 1: nobody else holds it; nothing was taken
        HeldElsewhere, // a conflicting lock exists: CompName and CzasRozp name it
        RowMissing,   // the workstation row does not exist (deleted by another user)
        Busy          // the rows stayed locked by an unfinished transaction of another user
    };
    Outcome outcome = Outcome::Taken;
    QString CompName;   // the holder of the conflicting lock
    QDateTime CzasRozp; // when the holder took it

    bool refused() const { return outcome != Outcome::Taken && outcome != Outcome::Free; }
};

class LockService {
public:
    // triggerOff: run the writes to OStanow with Trig_OStanow_Up switched off (the
    // connection's context variable), as WylaczWyzwalaczOStanow asks.
    LockService(db::Database& Database, const QString& ComputerName, bool TriggerOff = false);

    // Takes the lock of workstation Id for this computer: free, closed, or already ours.
    LockResult takeWorkstation(int Id);
    // Closes this program's open lock of workstation Id; another program's lock stays.
    void releaseWorkstation(int Id);

    // Tests and takes a function lock of kind RodzBlok with bit mask FunkBlok (see TrybBlokady).
    LockResult takeFunction(int RodzBlok, int FunkBlok, int Tryb);
    // Deletes this program's lock row of exactly that kind and mask.
    void releaseFunction(int RodzBlok, int FunkBlok);

    // Releases every lock this program holds (its workstation and function locks): the end of
    // the program.
    void releaseAll();

    // Start-up: deletes the function locks of kind 1 whose holder has ended, and those of this
    // computer without an attachment (left by the suite's other programs).
    void releaseEndedFunctions();
    // Start-up, in the caller's transaction: closes the workstation locks whose holder has ended,
    // and those of this computer without an attachment.
    void releaseEndedWorkstations(db::Transaction& Tr);

private:
    // The first open lock of the kind whose mask shares a bit with FunkBlok (another computer's
    // only, unless includeOwn). Outcome Taken when there is none.
    LockResult findFunctionConflict(int RodzBlok, int FunkBlok, bool includeOwn);

    db::Database& m_db;
    QString m_comp;
    bool m_triggerOff;
};

// The refusal texts: the time is CzasRozp as short date, blank and long time (no time at
// midnight).
QString komunikatBlokadyStanowiska(const QDateTime& CzasRozp, const QString& CompName);
QString komunikatBlokadyFunkcji(const QDateTime& CzasRozp, const QString& CompName);
// Shown when the workstation row no longer exists.
QString komunikatUsunietegoStanowiska();

// Takes the lock of workstation Id on the program connection for this computer. True means
// refused: another computer holds it (information message naming the time and the computer),
// the workstation was deleted meanwhile (message), or the server stayed busy (message).
// False: the caller may go on. Database errors reach the caller (DbError).
bool ZablokujStanowisko(int Id);
// Releases this computer's lock of workstation Id.
void OdblokujStanowisko(int Id);
// Tests and takes a function lock (Tryb: TrybBlokady). True means blocked; in modes 0, 1 and 3
// the holder is named in a warning "Uwaga!", mode 2 refuses silently.
bool ZablokujFunkcje(int RodzBlok, int FunkBlok, int Tryb);
// Releases this computer's function lock of exactly that kind and mask.
void OdblokujFunkcje(int RodzBlok, int FunkBlok);

// Runs an editing command under the lock of workstation Id: a refused lock ends it (the lock
// routine said why); the command's failure is shown; the lock is released on every path. True
// when the command ran to its end. Nothing is thrown.
bool WZablokowanymStanowisku(int Id, const std::function<void()>& Polecenie, QWidget* Okno = nullptr);

} // namespace kelm::core
