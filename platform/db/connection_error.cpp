#include "platform/db/connection_error.h"

#include <ibase.h>

using namespace Qt::StringLiterals;

namespace kelm::db {

namespace {

struct Cause {
    long code;
    const char16_t* sentence;
};

// The causes a user or an administrator can act on, in the order they are looked for.
constexpr Cause kCauses[] = {
    {isc_instance_conflict,
     u"Plik bazy danych jest otwarty przez inny program, który używa silnika bazy danych w innym trybie. "
     u"Zamknij ten program albo korzystaj z bazy przez serwer bazy danych."},
    {isc_lock_dir_access, u"Silnik bazy danych nie ma dostępu do swojego folderu blokad."},
    {isc_login, u"Serwer bazy danych odrzucił nazwę użytkownika lub hasło podane dla aliasu bazy danych."},
    {isc_no_priv, u"Użytkownik bazy danych nie ma uprawnień do tej bazy danych."},
    {isc_shutdown, u"Baza danych została zamknięta przez administratora."},
    {isc_bad_db_format, u"Wskazany plik nie jest bazą danych, którą program potrafi otworzyć."},
    {isc_network_error, u"Nie można połączyć się z serwerem bazy danych."},
    {isc_conn_lost, u"Połączenie z serwerem bazy danych zostało przerwane."},
    {isc_io_open_err, u"Nie można otworzyć pliku bazy danych: brak pliku albo brak uprawnień do niego."},
    {isc_io_error, u"Nie można otworzyć pliku bazy danych: brak pliku albo brak uprawnień do niego."},
    {isc_unavailable, u"Silnik bazy danych jest niedostępny."},
};

} // namespace

QString knownConnectionCause(const DbError& error) {
    for (const Cause& c : kCauses)
        if (error.hasGdsCode(c.code)) return QString::fromUtf16(c.sentence);
    return {};
}

QString connectionErrorSentence(const DbError& error) {
    const QString cause = knownConnectionCause(error);
    return cause.isEmpty() ? u"Silnik bazy danych zgłosił błąd."_s : cause;
}

QString connectionErrorText(const DbError& error) {
    return connectionErrorSentence(error) + u'\n' + error.message();
}

} // namespace kelm::db
