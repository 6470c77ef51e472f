/*
 * Creates the program's accounts in a new database. For each user a password is drawn or a fixed
 * one taken, hashed with libsodium and inserted in a row where one value fills all the right
 * columns. The plain passwords travel back to the caller in the result, since they cannot be
 * recovered from the stored hashes.
 */
#include "db/demo/demo_users.h"

#include "platform/db/query.h"

#include <sodium.h>

#include <QByteArray>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kelm::dbsetup {

namespace {

// Needed before other libsodium calls. Repeating it is harmless: sodium_init returns 1 when the
// library is already initialised, and only a negative value is a failure.
void ensureSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium: inicjalizacja nie powiodła się");
}

} // namespace

// These names become part of the SQL text in insertUser, so each must be an existing column. A
// name added here is filled for new users without any further change.
const QStringList& rightColumns() {
    static const QStringList columns{
        u"AZAKL"_s,        u"ACZYN"_s,      u"ACZYNSTAN"_s,    u"ASWIAD"_s,       u"AOCHRONY"_s,
        u"APRAWDOPOD"_s,   u"AOSOB"_s,      u"AZAWODY"_s,      u"ACZYNNOSCI"_s,   u"AARCHIWUM"_s,
        u"AWYPADKI"_s,     u"PSESJA"_s,     u"PCHEM"_s,        u"PPYLY"_s,        u"PBIOL"_s,
        u"PHALAS"_s,       u"POSWIETL"_s,   u"PDRGAN"_s,       u"PPROMIEN"_s,     u"PELEKTROM"_s,
        u"PMIKROKL"_s,     u"PMECH"_s,      u"PWYBPOZ"_s,      u"POBCSTAT"_s,     u"PMONOTYP"_s,
        u"PWYSFIZ"_s,      u"POBCPSYCH"_s,  u"PSRODOCHR"_s,    u"PMETPOM"_s,      u"PWYPADCHOR"_s,
        u"PDODINFOR"_s,    u"PPROFMED"_s,   u"PPROFTECH"_s,    u"PPROFORG"_s,     u"WKARTPOMP"_s,
        u"WKARTPOMS"_s,    u"WZESTZBPOM"_s, u"WKARTABEZP"_s,   u"WZ10"_s,         u"WINNE"_s,
        u"WSKWPROTPW"_s,   u"WZESTZBWYP"_s, u"WZESTSTATW"_s,   u"DDobor"_s,       u"DWybor"_s,
        u"DWydruk"_s,      u"BAdmin"_s,     u"BStanow"_s,      u"BUzytk"_s,       u"BWydruk"_s,
        u"PPRAD"_s,        u"WWydrZal"_s,   u"RDODCZYNCHEM"_s, u"RKOPDANERYZ"_s,  u"BKOPDANEBHP"_s,
        u"AWydruk"_s,      u"PUsunSesja"_s, u"RDodLab"_s,      u"APrzywroc"_s,    u"ASYNCHO"_s,
        u"LObieg"_s,       u"RWlasneKRT"_s, u"RWlasneCzynn"_s, u"PWlasneCzynn"_s, u"POper"_s,
        u"ABlokWypadki"_s, u"AOsobWysw"_s,  u"RRiskScore"_s};
    return columns;
}

QString generatePassword() {
    ensureSodium();
    // Letters and digits that cannot be mistaken for one another when read off a terminal.
    static const QByteArray alphabet = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    // A candidate lacking one of the three kinds is discarded whole. Patching a character in would
    // make some passwords likelier than others.
    for (;;) {
        QString pw;
        bool lower = false, upper = false, digit = false;
        for (int i = 0; i < 10; ++i) {
            // randombytes_uniform avoids the bias that a plain remainder would have with an
            // alphabet of 57 characters.
            const char c = alphabet.at(int(randombytes_uniform(uint32_t(alphabet.size()))));
            lower |= (c >= 'a' && c <= 'z');
            upper |= (c >= 'A' && c <= 'Z');
            digit |= (c >= '0' && c <= '9');
            pw.append(QLatin1Char(c));
        }
        if (lower && upper && digit) return pw;
    }
}

QString hashPassword(const QString& password, bool testOnly) {
    ensureSodium();
    const QByteArray pw = password.toUtf8();
    const unsigned long long ops = testOnly ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = testOnly ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    // Receives a NUL-terminated ASCII string that holds the salt and the limits as well as the
    // hash, so no separate salt has to be stored.
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, pw.constData(), quint64(pw.size()), ops, mem,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("libsodium: nie udało się obliczyć skrótu hasła (brak pamięci?)");
    return QString::fromLatin1(out);
}

// Must encode the password as UTF-8 just as hashPassword does, or non-ASCII passwords would stop
// matching. A malformed hash gives false, the same as a wrong password.
bool verifyPassword(const QString& hash, const QString& password) {
    ensureSodium();
    const QByteArray h = hash.toLatin1();
    const QByteArray pw = password.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), pw.constData(), quint64(pw.size())) == 0;
}

// Expects a finished hash, not a password. The name is stored in lower case, so Admin becomes
// admin.
int insertUser(kelm::db::Transaction& tr, const QString& name, const QString& firstName,
               const QString& lastName, const QString& passwordHash, int right) {
    // Column names come from the constant list above; every value is bound.
    QString cols = u"Id, NAZWAUZYTK, IMIE, NAZWISKO, HASLO, ZmianaHasla"_s;
    QString vals = u"0, :Nazwa, :Imie, :Nazwisko, :Haslo, NULL"_s;
    for (const QString& c : rightColumns()) {
        cols += u", "_s + c;
        // The same named parameter is repeated for each column, so the single bind of Prawo below
        // sets them all.
        vals += u", :Prawo"_s;
    }
    kelm::db::Query q(tr,
                      u"INSERT INTO APRAWADOSTEPU ("_s + cols + u") VALUES ("_s + vals + u") RETURNING Id"_s);
    q.bind(u"Nazwa"_s, name.toLower())
        .bind(u"Imie"_s, firstName)
        .bind(u"Nazwisko"_s, lastName)
        .bind(u"Haslo"_s, passwordHash)
        .bind(u"Prawo"_s, right);
    q.exec();
    return q.value(u"Id"_s).toInt();
}

QList<CreatedUser> createUsers(kelm::db::Transaction& tr, bool withReader, bool testPasswords) {
    QList<CreatedUser> users;
    auto add = [&](const QString& name, const QString& first, const QString& last, int right,
                   const QString& testPassword) {
        CreatedUser u;
        u.name = name;
        // The same flag picks the fixed password and the cheap hashing limits, so generated
        // passwords get the interactive limits.
        u.password = testPasswords ? testPassword : generatePassword();
        u.id = insertUser(tr, name, first, last, hashPassword(u.password, testPasswords), right);
        users.append(u);
    };
    add(adminUserName(), u"Administrator"_s, u"Systemu"_s, 2, testAdminPassword());
    if (withReader) add(readerUserName(), u"Użytkownik"_s, u"Tylko do odczytu"_s, 1, testReaderPassword());
    return users;
}

} // namespace kelm::dbsetup
