#pragma once
// Users of a newly created database: the administrator (every right 2) and, with the demo
// enterprise, a read-only user (every right 1). Passwords are random unless the fixed test
// passwords are asked for (only the test template uses them); they are stored as libsodium
// Argon2id hash strings, and ZmianaHasla stays empty, so the password policy demands a change
// at the first login.

#include <QList>
#include <QString>
#include <QStringList>

namespace kelm::db {
class Transaction;
}

namespace kelm::dbsetup {

inline QString adminUserName() {
    return QStringLiteral("admin");
}
inline QString readerUserName() {
    return QStringLiteral("podglad");
}
// Fixed passwords of the test template (kelmdb create ... --test-passwords). Never used
// otherwise.
inline QString testAdminPassword() {
    return QStringLiteral("Test1Admin");
}
inline QString testReaderPassword() {
    return QStringLiteral("Test2Czyt");
}

struct CreatedUser {
    int id = 0;
    QString name;
    QString password; // shown once to whoever created the database; kept nowhere
};

// The 68 right columns of APRAWADOSTEPU in table order.
const QStringList& rightColumns();

// A random password of 10 letters and digits with a lower-case letter, an upper-case letter
// and a digit (the password edits take 10 characters; letters and digits only).
QString generatePassword();
// libsodium crypto_pwhash_str (Argon2id) with the interactive limits; `testOnly` takes the
// smallest limits instead, for the fixed test passwords, so that tests that log in stay fast.
// The hash string carries its limits, so either verifies the same way. Throws
// std::runtime_error when libsodium fails (e.g. out of memory).
QString hashPassword(const QString& password, bool testOnly = false);
bool verifyPassword(const QString& hash, const QString& password);

// Inserts the user with every right set to `right`. Returns the user's id.
int insertUser(kelm::db::Transaction& tr, const QString& name, const QString& firstName,
               const QString& lastName, const QString& passwordHash, int right);

// Inserts the administrator and, when `withReader`, the read-only user.
QList<CreatedUser> createUsers(kelm::db::Transaction& tr, bool withReader, bool testPasswords);

} // namespace kelm::dbsetup
