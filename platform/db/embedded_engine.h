#pragma once
// The embedded database engine of the program.
//
// The engine's default mode (one engine instance owning the file) lets only one process of a
// computer open a database file. The programs of one computer must share it (several users of a
// terminal server, or two programs of the suite at once), so the program gives the engine a
// configuration of its own: a private folder named by FIREBIRD that holds a firebird.conf with
// "ServerMode = Classic" and links to the rest of the installed engine's folder. Every process
// then opens the file in the shared mode and coordinates through the lock folder
// (FIREBIRD_LOCK): each sees the others' attachments in MON$ATTACHMENTS, and the attachment of a
// process that died is gone from it.
//
// A FIREBIRD already set in the environment is kept (an administrator's or a test's choice).

#include <QString>

namespace kelm::db {

// Prepares the environment of the embedded engine once, before the first attachment: the
// engine's own configuration (above), a lock folder this user may write, and TZ. Called by
// Database::open and Database::create; safe to call again.
void prepareEmbeddedEngine();

// The folder FIREBIRD names after prepareEmbeddedEngine(); empty when the environment's own was
// kept or no private folder could be made (the engine then runs with its installed defaults).
QString embeddedEngineFolder();

// The installed engine's folder (firebird.msg, intl, plugins): where the program's configuration
// links to.
QString installedEngineFolder();

// The firebird.conf the program gives the engine.
QString embeddedEngineConfiguration();

// The client library stops the engine by itself on SIGINT and SIGTERM, and every later call of
// the program then fails. A program that ends itself in order on these signals (rolling back,
// releasing its locks, detaching) tells the library to leave the engine running.
void keepEngineOnSignals();

// Stops the engine's threads after every attachment has been closed (the last step before the
// process ends on its own). Waits at most timeoutMs.
void shutdownEngine(int timeoutMs = 5000);

} // namespace kelm::db
