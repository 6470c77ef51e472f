/*
 * Turns an engine error into a Polish sentence by looking for known status codes in it. Two
 * ordered tables pair codes with sentences, one for opening a database and one for running a
 * statement, and the first pair whose code the error carries decides. The connection functions use
 * only the first table; polishErrorText tries special cases, then the statement table, then the
 * connection table, and ends with a general sentence.
 */
#include "platform/db/connection_error.h"

#include "platform/db/bound_value.h"

#include <ibase.h>

using namespace Qt::StringLiterals;

namespace kelm::db {

namespace {

// One code and what to say for it. Several codes may share a sentence, as isc_io_open_err and
// isc_io_error do.
struct Cause {
    // An isc_ constant from ibase.h, matched against the codes the error carries.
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

// The causes of a failed statement, in the order they are looked for (the more precise first).
constexpr Cause kStatementCauses[] = {
    {isc_no_priv, u"Użytkownik bazy danych nie ma uprawnień do tej operacji: może ją wykonać właściciel bazy "
                  u"danych lub jej administrator."},
    {isc_obj_in_use, u"Obiekt bazy danych jest w tej chwili używany przez inny program. Zamknij programy pracujące "
                     u"z bazą danych i spróbuj ponownie."},
    {isc_unique_key_violation, u"Taki wpis już istnieje w bazie danych (mógł zostać właśnie zapisany w innym "
                               u"programie)."},
    {isc_no_dup, u"Taki wpis już istnieje w bazie danych (mógł zostać właśnie zapisany w innym programie)."},
    {isc_foreign_key, u"Wpis jest powiązany z innymi danymi bazy danych albo wskazuje dane, których w niej nie ma."},
    {isc_check_constraint, u"Wartość nie spełnia warunku, który baza danych stawia temu polu."},
    {isc_not_valid, u"Wartość nie spełnia warunku, który baza danych stawia temu polu."},
    {isc_convert_error, u"Wartość nie jest poprawną liczbą ani datą dla pola bazy danych."},
    {isc_read_only_database, u"Baza danych jest otwarta tylko do odczytu."},
    {isc_dsql_relation_err, u"Baza danych nie ma tabeli, której program potrzebuje: to nie jest baza systemu KELM "
                            u"albo jest w innej wersji."},
    {isc_dsql_field_err, u"Baza danych nie ma kolumny, której program potrzebuje: to nie jest baza systemu KELM "
                         u"albo jest w innej wersji."},
    {isc_no_meta_update, u"Zmiana struktury bazy danych nie powiodła się."},
    {isc_att_shutdown, u"Połączenie z bazą danych zostało zamknięte przez silnik bazy danych."},
    {isc_net_read_err, u"Połączenie z serwerem bazy danych zostało przerwane."},
    {isc_net_write_err, u"Połączenie z serwerem bazy danych zostało przerwane."},
    {isc_dsql_error, u"Silnik bazy danych nie przyjął polecenia programu."},
};


// The sentence of a connection cause the program knows; empty for any other.
QString knownConnectionCause(const DbError& error) {
    // An error can carry several codes at once, so the order of the table decides and not the
    // order of the codes in the error. With both isc_instance_conflict and isc_io_error present,
    // the user is told about the other program and not about a missing file.
    for (const Cause& c : kCauses)
        if (error.hasGdsCode(c.code)) return QString::fromUtf16(c.sentence);
    // The empty text tells the callers to choose their own general sentence.
    return {};
}

} // namespace

// The result is never empty: an unknown cause gets the general sentence.
QString connectionErrorSentence(const DbError& error) {
    const QString cause = knownConnectionCause(error);
    return cause.isEmpty() ? u"Silnik bazy danych zgłosił błąd."_s : cause;
}

// The engine's own text follows on the next line, so the details stay available even when the
// cause is not known.
QString connectionErrorText(const DbError& error) {
    return connectionErrorSentence(error) + u'\n' + error.message();
}

// Works as a chain in which the first sentence found is kept: each later step runs only while the
// sentence is still empty. The order of the steps is therefore the order of precedence.
QString polishErrorText(const DbError& error) {
    // The program's own refusals and those it translated carry their Polish text already.
    if (error.gdsCodes().isEmpty()) return error.message();
    // Decided before any table is searched, and returned without the error's context, unlike the
    // sentences below.
    if (error.isLockConflict()) return busyMessage();
    QString sentence;
    // The error does not tell which field was too long, so the label is left empty and the
    // sentence speaks of any field. For arithmetic errors the division by zero is tested inside
    // the branch, since it would otherwise be reported as a number out of range.
    if (error.hasGdsCode(isc_string_truncation)) sentence = truncationMessage({});
    else if (error.hasGdsCode(isc_arith_except) || error.hasGdsCode(isc_numeric_out_of_range))
        sentence = error.hasGdsCode(isc_exception_integer_divide_by_zero)
                       ? u"Dzielenie przez zero w obliczeniach bazy danych."_s
                       : numericOverflowMessage();
    // The loop does not stop at a match, but the test for an empty sentence keeps the first one
    // and also protects a sentence set above. isc_dsql_error comes last in the table because it is
    // general and may accompany a more precise code. isc_no_priv is in both tables; here the
    // statement's wording wins.
    for (const Cause& c : kStatementCauses)
        if (sentence.isEmpty() && error.hasGdsCode(c.code)) sentence = QString::fromUtf16(c.sentence);
    // The causes of a refused connection, which a statement may meet too.
    if (sentence.isEmpty()) sentence = knownConnectionCause(error);
    // The SQLCODE is the only detail shown here, as the engine's own text is left out.
    if (sentence.isEmpty()) sentence = u"Silnik bazy danych zgłosił błąd (SQLCODE %1)."_s.arg(error.sqlCode());
    // The context, when there is one, goes on a line of its own before the sentence.
    return error.context().isEmpty() ? sentence : error.context() + u'\n' + sentence;
}

} // namespace kelm::db
