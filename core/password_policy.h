#pragma once
// The password rules of the login: the policy test of a password's characters, the 30-day
// expiry, the reasons that demand a change, and the stored form of a password (a libsodium
// Argon2id hash string in APRAWADOSTEPU.HASLO).

#include <QDate>
#include <QDateTime>
#include <QString>

namespace kelm::db {
class Database;
}

namespace kelm::core {

enum class OcenaHasla {
    Zgodne,    // at least 8 characters with a lower-case letter, an upper-case letter and a digit or special
               // character
    ZaKrotkie, // fewer than 8 characters
    BrakZestawuZnakow, // one of the three classes is missing
};

inline constexpr int MinimalnaDlugoscHasla = 8;
// The password edits take up to 64 characters (the stored form is a hash of any length).
inline constexpr int MaksymalnaDlugoscHasla = 64;
// Days after ZmianaHasla after which the policy demands a new password (more than this).
inline constexpr int WaznoscHaslaDni = 30;

// "a".."z" lower case, "A".."Z" upper case, anything else (digits, punctuation, national letters)
// counts as a digit or special character.
OcenaHasla OcenHaslo(const QString& Password);

QString komunikatDlugosciHasla();      // "Hasło musi się składać z minimum 8 znaków."
QString komunikatZestawuZnakowHasla(); // "Hasło niezgodne z wdrożoną polityką ..."

// The policy test; with ShowMessages the reason is shown (plain message).
bool SprawdzPolitykeHasla(const QString& Password, bool ShowMessages);

// Days (with the time of day as a fraction) between the change date (midnight) and Teraz.
double DniOdZmianyHasla(const QDate& ZmianaHasla, const QDateTime& Teraz);
// More than 30 days since the change.
bool HasloWygaslo(const QDate& ZmianaHasla, const QDateTime& Teraz);

// The reasons for a change under the policy, each followed by "\n\r"; empty when none.
// A null ZmianaHasla means the administrator set the password. The characters of the password
// are tested only when the typed password is given (the automatic login has none).
QString PowodyZmianyHasla(const QDate& ZmianaHasla, const QDateTime& Teraz, const QString* Haslo);
// The notice shown before the change: "Uwaga!\r\nZgodnie z ..." followed by the reasons.
QString komunikatZmianyHasla(const QString& Powody);

// Texts of the change of password.
QString komunikatHasloJakPoprzednie(); // "Nowo wprowadzone hasło musi różnić się ..."
QString komunikatBleduPotwierdzenia(); // "Błąd w trakcie potwierdzania hasła !!\r\nSpróbuj jeszcze raz."

// Stored form of passwords.
enum class SilaSkrotu {
    Interaktywna, // libsodium's interactive limits: what the program stores
    Minimalna,    // the smallest limits: hashes made by tests only
};
// crypto_pwhash_str with Argon2id. Throws std::runtime_error when libsodium fails (out of memory).
QString SkrotHasla(const QString& Password, SilaSkrotu Sila = SilaSkrotu::Interaktywna);
// crypto_pwhash_str_verify; false for an empty or malformed hash.
bool HasloZgodneZeSkrotem(const QString& Hash, const QString& Password);
// True for an Argon2id hash string ("$argon2id$...").
bool czySkrotArgon2id(const QString& Hash);

// The login's check of a typed password against the user's stored hash (nullptr: no such user).
// Without a user, or with a stored value that is no hash, the password is checked against a fixed
// hash all the same and false returned: the answer takes the same time whether the name exists
// or not, so names cannot be guessed from it.
bool SprawdzHasloUzytkownika(const QString* Hash, const QString& Password);

// The wait before the next login check of a window after Nieudane failed ones: none for the
// first three, then 1 s, doubling up to 30 s.
int OpoznienieLogowaniaMs(int Nieudane);

// Stores a new password of a user: HASLO := Hash, ZmianaHasla := Dzien (bound values), in its
// own transaction. Throws DbError; returns false when no row has this Id.
bool ZapiszNoweHaslo(db::Database& Db, int UserId, const QString& Hash, const QDate& Dzien);
// The stored HASLO of a user; empty when there is no row or no password. Throws DbError.
QString CzytajSkrotHasla(db::Database& Db, int UserId);

} // namespace kelm::core
