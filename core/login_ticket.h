#pragma once
// One-time launch tickets of the automatic login. The launcher (a program of the suite that
// starts another one for the logged-in user) creates a random ticket, stores its hash with the
// user id and a 60-second expiry in ALoginTicket and passes the ticket text to the started
// program in the environment variable KELM_LOGIN_TICKET. The started program takes the ticket
// out of its environment and uses it once: the row is deleted in the same transaction that
// checks it, so a ticket never logs in twice.

#include <QDateTime>
#include <QString>
#include <optional>

namespace kelm::db {
class Database;
}

namespace kelm::core {

inline constexpr int WaznoscBiletuSekundy = 60;

// "KELM_LOGIN_TICKET".
QString zmiennaBiletuLogowania();

// Creates a ticket for the user, valid for 60 seconds from Teraz, and returns its text (to be
// put into the started program's environment; never logged or shown). Expired tickets are
// removed on the way. Throws DbError; std::runtime_error when no random bytes can be had.
QString UtworzBiletLogowania(db::Database& Db, int UserId,
                             const QDateTime& Teraz = QDateTime::currentDateTime());

// Checks and deletes the ticket in one transaction. Returns the ticket's user id when the ticket
// exists and has not expired at Teraz; otherwise nothing (an unknown, already used or expired
// ticket, an empty text, a ticket another process is using at this moment, or any database error
// while checking it: no valid ticket means the login window).
std::optional<int> ZuzyjBiletLogowania(db::Database& Db, const QString& Bilet,
                                       const QDateTime& Teraz = QDateTime::currentDateTime());

// Takes the ticket out of this process's environment (the variable is removed, so programs
// started later do not inherit it). Empty when there is none.
QString PobierzBiletZeSrodowiska();

// The stored form of a ticket: hex of its BLAKE2b-256 hash.
QString skrotBiletu(const QString& Bilet);

} // namespace kelm::core
