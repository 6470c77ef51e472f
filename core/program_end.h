#pragma once
// The end of the program on SIGTERM, SIGINT or SIGHUP (the session ends, the computer shuts down,
// a terminal closes, an administrator stops it): whatever window or message box is open, the
// open edits are dropped (open transactions rolled back, nothing half-written), the program's
// locks are released, the database is detached and the process ends with exit code 0.
// The orderly end is bounded: when it has not finished kLimitKonca after the signal (a database
// server that does not answer), the process ends all the same; the server rolls back and frees
// the locks of a connection that is gone.

#include <chrono>

namespace kelm::core {

inline constexpr std::chrono::milliseconds kLimitKonca{4000};

// Rolls back the open transactions of both connections, releases this program's locks and
// detaches. Never throws: a lock that cannot be released frees itself once the attachment is
// gone.
void ZamknijBazePrzedKoncem();

// ZamknijBazePrzedKoncem(), then the process ends at once with exit code 0 (no window, dialog or
// pending step of the program runs any more).
[[noreturn]] void ZakonczNaSygnal(int Signal);

// Installs ZakonczNaSygnal, bounded by kLimitKonca, for the three signals and tells the database client to leave the
// engine running on them. Call at start, with the Qt application object in place.
void ZainstalujKoniecNaSygnal();

} // namespace kelm::core
