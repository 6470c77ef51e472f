/*
 * Opens, creates and closes an attachment through the Firebird client library and runs simple
 * statements on it. Opening builds a parameter block, attaches and turns a failed status into an
 * exception. The helpers that run a script, a statement or a single value each make their own
 * transaction and commit it as the last step, so an exception on the way skips the commit. Closing
 * cuts off the open transactions before it detaches.
 */
#include "platform/db/database.h"

#include "platform/db/database_impl.h"
#include "platform/db/fb_status.h"
#include "platform/db/query.h"
#include "platform/db/sql_text.h"
#include "platform/db/transaction.h"

#include <QFile>
#include <QtEndian>
#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace kelm::db {

namespace {

// Database parameter block (isc_dpb_version1: one-byte lengths).
class Dpb {
public:
    // The version byte must come first, as it tells the engine how to read the items after it.
    Dpb() { m_bytes.append(char(isc_dpb_version1)); }
    // Writes the item code, one length byte and the value's bytes, without a terminating zero.
    void addString(char item, const QByteArray& value) {
        // One byte can hold a length of at most 255. The limit counts UTF-8 bytes and not
        // characters: 128 letters "ą" take 256 bytes and are refused.
        if (value.size() > 255) throw detail::clientError(u"Za długa wartość parametru połączenia."_s);
        m_bytes.append(item);
        m_bytes.append(char(value.size()));
        m_bytes.append(value);
    }
    // Writes the number as four bytes, lowest first, whatever the machine's byte order: 16384
    // becomes 0, 64, 0, 0.
    void addInt(char item, qint32 value) {
        m_bytes.append(item);
        m_bytes.append(char(4));
        const qint32 le = qToLittleEndian(value);
        m_bytes.append(reinterpret_cast<const char*>(&le), 4);
    }
    void addByte(char item, char value) {
        m_bytes.append(item);
        m_bytes.append(char(1));
        m_bytes.append(value);
    }
    // The client library takes the length as a short. The longest block built here is 542 bytes,
    // with a user and a password of 255 bytes each, so the cast loses nothing.
    short size() const { return static_cast<short>(m_bytes.size()); }
    const char* data() const { return m_bytes.constData(); }

private:
    QByteArray m_bytes;
};

// An empty user or password is left out of the block instead of being sent as an empty value.
Dpb connectionDpb(const QString& user, const QString& password) {
    Dpb dpb;
    if (!user.isEmpty()) dpb.addString(isc_dpb_user_name, user.toUtf8());
    if (!password.isEmpty()) dpb.addString(isc_dpb_password, password.toUtf8());
    // Must agree with the toUtf8() conversion of statement texts, or Polish letters would be
    // misread.
    dpb.addString(isc_dpb_lc_ctype, QByteArrayLiteral("UTF8"));
    return dpb;
}

} // namespace

// Only stores the names; open() and create() attach afterwards.
Database::Database(const QString& connectionString, const QString& user)
    : d(std::make_unique<Impl>()), m_connectionString(connectionString), m_user(user) {}

Database::~Database() {
    close();
}

// Goes through a copy of the collection, so the loop stays valid even if a rollback changes the
// original.
void Database::rollbackAll() {
    const auto open = d->transactions;
    for (Transaction* tr : open)
        tr->rollbackQuietly();
}

// May be called again, as the destructor does after an explicit close: the collection is then
// empty and the handle is 0, so nothing happens.
void Database::close() {
    const auto open = d->transactions;
    for (Transaction* tr : open)
        tr->cutOff();
    d->transactions.clear();
    if (d->db) {
        ISC_STATUS_ARRAY status;
        detail::clearErrno();
        isc_detach_database(status, &d->db);
        // Logged and not thrown, because this also runs from the destructor.
        if (detail::failed(status))
            qWarning("kelm::db: detach failed: %s", detail::statusError(status, {}).what());
        // Reset even when the detach failed, so that a later call does not try it again.
        d->db = 0;
    }
}

// Gives the address of the handle and not its value, since the client library's calls expect a
// pointer to it.
void* Database::handle() {
    return &d->db;
}

int Database::statementCount() const {
    return d->statements->load();
}

void Database::forgetTableDefinitions() {
    d->tableMeta.clear();
}

std::unique_ptr<Database> Database::open(const AliasConfig& alias) {
    return open(alias.connectionString(), alias.user, alias.password);
}

std::unique_ptr<Database> Database::open(const QString& connectionString, const QString& user,
                                         const QString& password) {
    detail::prepareEmbeddedEnvironment();
    // Owned before the attach, so the object is freed if the check below throws.
    std::unique_ptr<Database> db(new Database(connectionString, user));
    const Dpb dpb = connectionDpb(user, password);
    const QByteArray name = QFile::encodeName(connectionString);
    ISC_STATUS_ARRAY status;
    detail::clearErrno();
    // A name length of 0 tells the library that the name ends with a zero byte.
    isc_attach_database(status, 0, name.constData(), &db->d->db, dpb.size(), dpb.data());
    detail::check(status, u"Nie można otworzyć bazy danych "_s + connectionString);
    return db;
}

std::unique_ptr<Database> Database::create(const QString& path, const QString& user, const QString& password,
                                           bool forcedWrites) {
    detail::prepareEmbeddedEnvironment();
    std::unique_ptr<Database> db(new Database(path, user));
    Dpb dpb = connectionDpb(user, password);
    dpb.addString(isc_dpb_set_db_charset, QByteArrayLiteral("UTF8"));
    dpb.addInt(isc_dpb_page_size, 16384);
    dpb.addInt(isc_dpb_sql_dialect, SQL_DIALECT_V6);
    dpb.addByte(isc_dpb_force_write, forcedWrites ? 1 : 0);
    const QByteArray name = QFile::encodeName(path);
    ISC_STATUS_ARRAY status;
    detail::clearErrno();
    isc_create_database(status, 0, name.constData(), &db->d->db, dpb.size(), dpb.data(), 0);
    detail::check(status, u"Nie można utworzyć bazy danych "_s + path);
    return db;
}

// Statements committed before a failing one stay in the database; the script is not undone as a
// whole.
void Database::executeScript(const QString& sql) {
    const QStringList statements = detail::splitScript(sql);
    for (const QString& statement : statements) {
        if (detail::isClientOnlyCommand(statement)) continue;
        Transaction tr(*this);
        const QByteArray text = statement.toUtf8();
        ISC_STATUS_ARRAY status;
        detail::clearErrno();
        isc_dsql_execute_immediate(status, &d->db, static_cast<isc_tr_handle*>(tr.handle()), 0, text.constData(),
                                   SQL_DIALECT_V6, nullptr);
        detail::check(status, u"Błąd w instrukcji skryptu: "_s + detail::firstLine(statement), statement);
        tr.m_changedMetadata = true; // a script mostly defines tables
        tr.commit();
    }
}

void Database::exec(const QString& sql, const Params& params) {
    Transaction tr(*this);
    Query q(tr, sql);
    q.bind(params);
    q.exec();
    tr.commit();
}

QVariant Database::scalar(const QString& sql, const Params& params) {
    Transaction tr(*this);
    Query q(tr, sql);
    q.bind(params);
    q.exec();
    QVariant result;
    // Read before the commit, which ends the transaction the row belongs to.
    if (q.next()) result = q.value(0);
    tr.commit();
    return result;
}

// Does not commit; that is left to the caller, who owns the transaction.
void Database::setContext(const QString& name, const QVariant& value, Transaction& transaction) {
    // The casts give the parameters a type and a length. RDB$DATABASE has exactly one row, so the
    // function is called once.
    Query q(transaction, u"SELECT RDB$SET_CONTEXT('USER_SESSION', CAST(:Name AS VARCHAR(80)), "
                         u"CAST(:Value AS VARCHAR(255))) FROM RDB$DATABASE"_s);
    q.bind(u"Name"_s, name);
    q.bind(u"Value"_s, value.isNull() ? QVariant() : QVariant(value.toString()));
    q.exec();
    // Fetches the row, because the function in the select list is evaluated for the row being
    // fetched.
    q.next();
}

} // namespace kelm::db
