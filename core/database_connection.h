#pragma once
// The program connection (DajBazeDanych) and the services around it: the busy-server answer,
// the module version check and the database file path.

#include "platform/db/aliases.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"

#include <QString>
#include <memory>

namespace kelm::db {
class Transaction;
}

namespace kelm::core {

// The connection for every query built in code. Created and opened on the first call from the
// alias of IniFile().DajAliasBazy() (read from the alias file, platform/db/aliases.h).
// When it cannot be opened: shows "Brak dostępu do bazy danych; Skontaktuj się z
// administratorem \n\r" followed by the error text and ends the program (FatalStartupError).
db::Database& DajBazeDanych();
// True once the program connection exists.
bool hasDatabase();
// The alias the program connection was opened with. The second connection "KARTY"
// (TMainData) opens the same one: openSecondConnection().
const db::AliasConfig& programAlias();
// A new attachment to the program connection's database (the "KARTY" connection).
// Throws DbError.
std::unique_ptr<db::Database> openSecondConnection();

// Tests: use this attachment as the program connection. With no alias given, the alias is
// built from the attachment's connection string and user (an embedded file, no password).
void setDatabaseForTests(std::unique_ptr<db::Database> database, const db::AliasConfig& alias = {});
// Closes and forgets the program connection (the next DajBazeDanych() opens it again).
void resetDatabase();

// "Server bazy danych zajęty! Spróbuj powtórzyć operację" when E is a lock conflict (-913);
// nothing for other errors.
void PokazZajetoscSerwera(const db::DbError& E);

// The built-in version number of a module of the suite (exact, case-sensitive name); 0 when
// the name is not in the table.
int wbudowanaWersjaModulu(const QString& ModuleName);
// Compares the module's built-in number with AWersjaMod: lower stored number -> raised to
// ours, True; higher -> message, False; equal -> True; no row -> message, treated as 0.
// Database errors propagate (DbError).
bool SprawdzWersjeModulu(const QString& ModuleName);

// The database file path: the setting GLOBAL.path when it is present and not empty and names an
// existing file; when the setting is present but empty, the alias's database file when the
// alias names a local file (embedded engine); else empty.
QString DajSciezkeBazy();

// While WylaczWyzwalaczOStanow is set, every write of the program to OStanow runs with
// Trig_OStanow_Up switched off for its own connection: construct this guard in the writing
// transaction before the writes; the destructor switches the trigger on again (in the same
// transaction while it is active). Does nothing when the flag is not set.
class OStanowTriggerOff {
public:
    explicit OStanowTriggerOff(db::Transaction& Transaction);
    OStanowTriggerOff(db::Transaction& Transaction, bool Off);
    ~OStanowTriggerOff();
    OStanowTriggerOff(const OStanowTriggerOff&) = delete;
    OStanowTriggerOff& operator=(const OStanowTriggerOff&) = delete;

    // Switches it on again now (throws DbError); the destructor then does nothing.
    void restore();

private:
    db::Transaction& m_tr;
    bool m_active = false;
};

// Name of the connection context variable tested by Trig_OStanow_Up.
QString oStanowTriggerContextName();

} // namespace kelm::core
