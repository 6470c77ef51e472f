/*
 * Judges passwords against the policy, works out whether and why a user must change one, and
 * hashes, checks and stores them in APRAWADOSTEPU. OcenHaslo is the single rule behind both the
 * interactive check and the list of reasons for a change. Storing takes two steps: SkrotHasla
 * makes the Argon2id text, then ZapiszNoweHaslo writes that text with the day of the change. At
 * login the text from CzytajSkrotHasla goes to SprawdzHasloUzytkownika. The functions that hash or
 * verify initialise libsodium themselves, so callers need no set-up call.
 */
#include "core/password_policy.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"

#include <sodium.h>

#include <QByteArray>
#include <QTime>
#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kelm::core {

namespace {

void inicjujSodium() {
    // A repeated sodium_init returns 1, not an error, so calling this before each operation is
    // harmless.
    if (sodium_init() < 0) throw std::runtime_error("libsodium: inicjalizacja nie powiodła się");
}

} // namespace

// Length is tested first, so a short password gives ZaKrotkie whatever it contains. Only a-z and
// A-Z count as letters: "ł" or a space falls into the third group with digits and punctuation.
OcenaHasla OcenHaslo(const QString& Password) {
    if (Password.size() < MinimalnaDlugoscHasla) return OcenaHasla::ZaKrotkie;
    bool male = false, duze = false, inne = false;
    for (const QChar c : Password) {
        if (c >= u'a' && c <= u'z')
            male = true;
        else if (c >= u'A' && c <= u'Z')
            duze = true;
        else
            inne = true;
    }
    return male && duze && inne ? OcenaHasla::Zgodne : OcenaHasla::BrakZestawuZnakow;
}

QString komunikatDlugosciHasla() {
    // The 8 is fixed in the text, so a change to MinimalnaDlugoscHasla needs this line changed
    // too.
    return u"Hasło musi się składać z minimum 8 znaków."_s;
}

QString komunikatZestawuZnakowHasla() {
    return u"Hasło niezgodne z wdrożoną polityką bezpieczeństwa, gdyż nie zawiera:\r\n"_s
           u"małych liter i dużych liter oraz cyfr lub znaków specjalnych\r\n"_s;
}

bool SprawdzPolitykeHasla(const QString& Password, bool ShowMessages) {
    switch (OcenHaslo(Password)) {
    case OcenaHasla::Zgodne:
        return true;
    case OcenaHasla::ZaKrotkie:
        if (ShowMessages) ui::prompter().message(komunikatDlugosciHasla());
        return false;
    case OcenaHasla::BrakZestawuZnakow:
        if (ShowMessages) ui::prompter().message(komunikatZestawuZnakowHasla());
        return false;
    }
    return false;
}

// Changed on 1 March and asked on 31 March at 12:00, this gives 30 + 0.5 = 30.5.
double DniOdZmianyHasla(const QDate& ZmianaHasla, const QDateTime& Teraz) {
    // Local calendar days plus the time of day, as the difference of two day numbers.
    return double(ZmianaHasla.daysTo(Teraz.date())) + Teraz.time().msecsSinceStartOfDay() / 86400000.0;
}

bool HasloWygaslo(const QDate& ZmianaHasla, const QDateTime& Teraz) {
    // The fraction counts: exactly WaznoscHaslaDni days, at midnight, is still valid, and a
    // millisecond later it has expired.
    return DniOdZmianyHasla(ZmianaHasla, Teraz) > WaznoscHaslaDni;
}

// An empty result means no change is required. Haslo may be null when the plain text is not at
// hand; the character check is then skipped.
QString PowodyZmianyHasla(const QDate& ZmianaHasla, const QDateTime& Teraz, const QString* Haslo) {
    const QString koniec = u"\n\r"_s;
    QString powody;
    // Must come before the expiry test, because daysTo returns 0 for a null date and the age would
    // be meaningless.
    if (ZmianaHasla.isNull())
        powody += u"- hasło było ustawione przez administratora systemu"_s + koniec;
    else if (HasloWygaslo(ZmianaHasla, Teraz))
        powody += u"- wygasła ważność hasła"_s + koniec;
    if (Haslo && !SprawdzPolitykeHasla(*Haslo, false))
        powody += u"- hasło nie zawiera zestawu wymaganych znaków"_s + koniec +
                  u" (małe, duże litery oraz cyfry lub znaki specjalne)"_s + koniec;
    return powody;
}

QString komunikatZmianyHasla(const QString& Powody) {
    return u"Uwaga!\r\nZgodnie z wdrożoną polityką bezpieczeństwa wymagana jest zmiana hasła przez "_s
           u"użytkownika, gdyż: \n\r"_s +
           Powody;
}

QString komunikatHasloJakPoprzednie() {
    return u"Nowo wprowadzone hasło musi różnić się od aktualnie istniejącego!!"_s;
}

QString komunikatBleduPotwierdzenia() {
    return u"Błąd w trakcie potwierdzania hasła !!\r\nSpróbuj jeszcze raz."_s;
}

// Each call uses a new random salt, so two hashes of one password differ; compare through
// HasloZgodneZeSkrotem, not as strings.
QString SkrotHasla(const QString& Password, SilaSkrotu Sila) {
    inicjujSodium();
    QByteArray pw = Password.toUtf8();
    const bool min = Sila == SilaSkrotu::Minimalna;
    const unsigned long long ops = min ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = min ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, pw.constData(), quint64(pw.size()), ops, mem,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("libsodium: nie udało się obliczyć skrótu hasła (brak pamięci?)");
    sodium_memzero(pw.data(), size_t(pw.size()));
    return QString::fromLatin1(out);
}

// The limits and salt are read from the hash itself, so hashes of either SilaSkrotu verify here.
bool HasloZgodneZeSkrotem(const QString& Hash, const QString& Password) {
    if (!czySkrotArgon2id(Hash)) return false;
    inicjujSodium();
    const QByteArray h = Hash.toLatin1();
    QByteArray pw = Password.toUtf8();
    const bool ok = crypto_pwhash_str_verify(h.constData(), pw.constData(), quint64(pw.size())) == 0;
    sodium_memzero(pw.data(), size_t(pw.size()));
    return ok;
}

bool SprawdzHasloUzytkownika(const QString* Hash, const QString& Password) {
    // Argon2id with the limits of the stored passwords, of a random password nobody knows.
    static const QString kSkrotZastepczy =
        u"$argon2id$v=19$m=65536,t=2,p=1$zcrCTYgmJMd96aWUOJrq8A$Blm2L246f+yEqgnisFyUVn4PQWwQYcJz2ZHpTZ2ky/U"_s;
    if (Hash && czySkrotArgon2id(*Hash)) return HasloZgodneZeSkrotem(*Hash, Password);
    // The result is dropped on purpose: the work makes a missing or non-Argon2id hash take about
    // as long to refuse as a wrong password.
    HasloZgodneZeSkrotem(kSkrotZastepczy, Password);
    return false;
}

int OpoznienieLogowaniaMs(int Nieudane) {
    constexpr int kBezCzekania = 3;
    constexpr int kNajdluzej = 30000;
    if (Nieudane < kBezCzekania) return 0;
    int ms = 1000;
    // Failures 0-2 cost nothing, 3 gives 1000 ms, 4 gives 2000, 7 gives 16000; 8 reaches 32000 and
    // is cut to 30000. Stopping at the cap also keeps ms from overflowing.
    for (int i = kBezCzekania; i < Nieudane && ms < kNajdluzej; ++i)
        ms *= 2;
    return std::min(ms, kNajdluzej);
}

bool czySkrotArgon2id(const QString& Hash) {
    // crypto_pwhash_STRBYTES includes the terminating zero, hence the strict comparison.
    return Hash.startsWith(u"$argon2id$"_s) && Hash.size() < int(crypto_pwhash_STRBYTES);
}

// Expects a finished hash, not the password; false means no row has that Id.
bool ZapiszNoweHaslo(db::Database& Db, int UserId, const QString& Hash, const QDate& Dzien) {
    db::Transaction tr(Db);
    db::Query q(tr, u"UPDATE APRAWADOSTEPU SET Haslo = :nowe , ZmianaHasla= :ZmianaHasla WHERE Id = :Id"_s);
    q.bind(u"nowe"_s, Hash).bind(u"ZmianaHasla"_s, Dzien).bind(u"Id"_s, UserId).exec();
    const bool zmieniono = q.rowsAffected() > 0;
    tr.commit();
    return zmieniono;
}

// Returns an empty string when the user has no row, which czySkrotArgon2id rejects.
QString CzytajSkrotHasla(db::Database& Db, int UserId) {
    db::Transaction tr(Db);
    db::Query q(tr, u"SELECT HASLO FROM APRAWADOSTEPU WHERE Id = :Id"_s);
    q.bind(u"Id"_s, UserId).exec();
    QString h;
    if (q.next()) h = q.value(0).toString();
    tr.commit();
    return h;
}

} // namespace kelm::core
