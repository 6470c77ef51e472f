/*
 * Opens the program connection on first use and keeps it, with the alias it was opened from, in
 * one static record that the other functions share. The alias stays empty until DajBazeDanych() or
 * setDatabaseForTests() has filled it. On top of this connection stand the module version check
 * and the guard that sets a context variable around writes to OStanow; the path lookup needs only
 * the alias and opens nothing.
 */
#include "core/database_connection.h"

#include "core/my_ini_file.h"
#include "core/program_state.h"
#include "platform/db/connection_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/sys/termination.h"
#include "platform/ui/prompter.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace kelm::core {

namespace {

struct Connection {
    std::unique_ptr<db::Database> database;
    db::AliasConfig alias;
};

// A function-local static is built on the first call, so the record is ready whatever the order of
// static initialisation.
Connection& connection() {
    static Connection c;
    return c;
}

struct ModuleVersion {
    const char16_t* name;
    int number;
};

// Version numbers of the suite's modules as this program knows them.
constexpr ModuleVersion kModuleVersions[] = {
    {u"kelmadmin", 1}, {u"kelmryz", 2},  {u"kelmwyp", 1},     {u"kelmbhp", 1},   {u"kelmdob", 1},
    {u"kelmprawa", 1}, {u"kelmanal", 1}, {u"kelmbadania", 1}, {u"kelmobieg", 1}, {u"kelmsynch", 1},
};

} // namespace

db::Database& DajBazeDanych() {
    Connection& c = connection();
    if (c.database) return *c.database;
    try {
        db::AliasConfig alias = db::readAlias(IniFile().DajAliasBazy());
        c.database = db::Database::open(alias);
        // Stored only after open() has succeeded: a failed attempt leaves the record without an
        // alias, matching its null database.
        c.alias = alias;
        // The client library puts its own signal actions in place when it is first used.
        sys::reinstallTerminationSignals();
    } catch (const db::AliasError& e) {
        // Control must not come back from ZakonczProgram(): c.database is still null here and the
        // last line dereferences it.
        ZakonczProgram(u"Brak dostępu do bazy danych; Skontaktuj się z administratorem \n\r"_s + e.message());
    } catch (const db::DbError& e) {
        ZakonczProgram(u"Brak dostępu do bazy danych; Skontaktuj się z administratorem \n\r"_s +
                       db::connectionErrorText(e));
    }
    return *c.database;
}

bool hasDatabase() {
    return connection().database != nullptr;
}

const db::AliasConfig& programAlias() {
    return connection().alias;
}

std::unique_ptr<db::Database> openSecondConnection() {
    // Called for its side effect: it fills the alias that the next line reads.
    DajBazeDanych();
    return db::Database::open(connection().alias);
}

void setDatabaseForTests(std::unique_ptr<db::Database> database, const db::AliasConfig& alias) {
    Connection& c = connection();
    c.alias = alias;
    // The missing alias is taken from the attachment, which must happen before the move below
    // empties the pointer. A null database skips this and leaves no connection, so the next
    // DajBazeDanych() opens one from the settings.
    if (database && c.alias.database.isEmpty()) {
        c.alias.name = u"test"_s;
        c.alias.database = database->connectionString();
        c.alias.user = database->user();
    }
    c.database = std::move(database);
}

void resetDatabase() {
    Connection& c = connection();
    c.database.reset();
    c.alias = db::AliasConfig();
}

void PokazZajetoscSerwera(const db::DbError& E) {
    if (E.isLockConflict()) ui::prompter().message(db::busyMessage());
}

int wbudowanaWersjaModulu(const QString& ModuleName) {
    for (const ModuleVersion& m : kModuleVersions)
        if (ModuleName == QString::fromUtf16(m.name)) return m.number;
    return 0;
}

// Example for kelmryz, built in as 2: a stored 1 is raised to 2 and gives true, 2 gives true, 3
// gives a message and false. A name outside the table counts as 0, so a stored number above 0
// refuses it.
bool SprawdzWersjeModulu(const QString& ModuleName) {
    const int builtIn = wbudowanaWersjaModulu(ModuleName);
    db::Database& database = DajBazeDanych();
    db::Transaction tr(database);
    int stored = 0;
    {
        // The inner scope ends this query before the UPDATE or the commit runs in the same
        // transaction.
        db::Query q(tr, u" SELECT Numer FROM AWersjaMod WHERE Modul= :Modul"_s);
        q.bind(u"Modul"_s, ModuleName).exec();
        if (q.next()) {
            stored = q.value(0).toInt();
        } else {
            ui::prompter().message(u" Brak możliwości sprawdzenia wersji modułu! \n\r Skontaktuj się z "
                                   u"administratorem systemu KELM. "_s);
        }
    }
    if (stored < builtIn) {
        db::Query u(tr, u" UPDATE AWersjaMod SET Numer = :Numer WHERE Modul= :Modul"_s);
        u.bind(u"Numer"_s, builtIn).bind(u"Modul"_s, ModuleName).exec();
        tr.commit();
        return true;
    }
    // Committed before the message, so the transaction does not stay open while the user reads it.
    tr.commit();
    if (stored > builtIn) {
        ui::prompter().message(
            u" Wykryto niewłaściwą (niezaktualizowaną) wersję modułu! \n\r Skontaktuj się z "
            u"administratorem systemu KELM. "_s);
        return false;
    }
    return true;
}

QString DajSciezkeBazy() {
    const QString setting = IniFile().CzytajUstawienie(u"GLOBAL"_s, u"path"_s);
    if (setting == iniFileError()) return QString();
    if (!setting.isEmpty()) return QFileInfo(setting).isFile() ? setting : QString();
    // The setting is present and empty: the alias's own database file when it is local.
    try {
        // The alias of the open connection comes first; otherwise it is read afresh, without
        // connecting. An alias error here only means an empty path, whereas in DajBazeDanych() it
        // ends the program.
        const db::AliasConfig alias = hasDatabase() && !programAlias().database.isEmpty()
                                          ? programAlias()
                                          : db::readAlias(IniFile().DajAliasBazy());
        if (alias.isServer()) return QString();
        return alias.filePath();
    } catch (const db::AliasError&) {
        return QString();
    }
}

QString oStanowTriggerContextName() {
    return u"KELM_TRIG_OSTANOW_OFF"_s;
}

// The flag is read once, here; changing it later does not affect a guard that already exists. The
// guard keeps a reference, so the transaction object must outlive it.
OStanowTriggerOff::OStanowTriggerOff(db::Transaction& Transaction)
    : OStanowTriggerOff(Transaction, WylaczWyzwalaczOStanow()) {}

OStanowTriggerOff::OStanowTriggerOff(db::Transaction& Transaction, bool Off) : m_tr(Transaction) {
    if (!Off) return;
    m_tr.database().setContext(oStanowTriggerContextName(), u"1"_s, m_tr);
    m_active = true;
}

void OStanowTriggerOff::restore() {
    if (!m_active) return;
    if (m_tr.isActive()) {
        m_tr.database().setContext(oStanowTriggerContextName(), QVariant(), m_tr);
    } else {
        // The variable belongs to the connection and outlives a rolled-back transaction.
        db::Transaction own(m_tr.database());
        m_tr.database().setContext(oStanowTriggerContextName(), QVariant(), own);
        own.commit();
    }
    // Cleared last: if setContext() or the commit throws, the guard stays active and the
    // destructor tries once more.
    m_active = false;
}

OStanowTriggerOff::~OStanowTriggerOff() {
    // A destructor that lets an exception out ends the process, so a database error is only
    // logged.
    try {
        restore();
    } catch (const db::DbError& e) {
        qWarning("Trig_OStanow_Up could not be switched on again: %s", e.what());
    }
}

} // namespace kelm::core
