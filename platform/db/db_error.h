#pragma once
// Database failures. Every error of the client library becomes a DbError carrying the engine's
// SQLCODE and its full text; nothing in platform/db swallows one.

#include <QList>
#include <QString>
#include <stdexcept>

namespace kelm::db {

class DbError : public std::runtime_error {
public:
    // engineText: the engine's own lines (fb_interpret), joined with "\n".
    // context: what we were doing (e.g. "Otwarcie bazy danych"), never SQL values or passwords.
    // statement: the SQL text involved (kept for what(), never shown by message()).
    DbError(int sqlCode, const QString& engineText, const QString& context = {},
            const QString& sqlState = {}, QList<long> gdsCodes = {}, const QString& statement = {});

    int sqlCode() const { return m_sqlCode; }
    QString sqlState() const { return m_sqlState; }   // five characters, e.g. "40001"; may be empty
    QString engineText() const { return m_engineText; }
    QString context() const { return m_context; }
    QString statement() const { return m_statement; }
    // The engine's error codes (isc_... numbers) in the order of the status vector.
    const QList<long>& gdsCodes() const { return m_gdsCodes; }
    bool hasGdsCode(long code) const { return m_gdsCodes.contains(code); }

    // The text to show to the user: the context (when there is one) and the engine text on the
    // next line. For a lock conflict callers usually show busyMessage() instead.
    // what() holds the same text in UTF-8 followed by the SQLCODE and the statement.
    QString message() const;

    bool isLockConflict() const { return m_sqlCode == -913; } // lock conflict, deadlock, update conflict
    bool isDuplicateKey() const { return m_sqlCode == -803; } // unique / primary key violation

private:
    int m_sqlCode;
    QString m_engineText;
    QString m_context;
    QString m_sqlState;
    QList<long> m_gdsCodes;
    QString m_statement;
};

// The answer to a busy server (lock conflict, sqlCode -913).
QString busyMessage();

} // namespace kelm::db
