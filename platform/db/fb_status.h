#pragma once
// Internal: the client library's status vector turned into DbError, and the embedded
// engine's environment.

#include "platform/db/db_error.h"

#include <cerrno>
#include <ibase.h>

namespace kelm::db::detail {

// Character set id of UTF8 in Firebird.
constexpr short kCharsetUtf8 = 4;
constexpr short kCharsetOctets = 1;

inline bool failed(const ISC_STATUS* status) { return status[0] == 1 && status[1] != 0; }

DbError statusError(const ISC_STATUS* status, const QString& context, const QString& statement = {});

// Throws DbError when the status vector holds an error.
inline void check(const ISC_STATUS* status, const QString& context, const QString& statement = {}) {
    if (failed(status)) throw statusError(status, context, statement);
}

// The embedded engine retries some system calls (those that open its shared lock and monitoring
// files) for as long as errno says "interrupted", without looking at whether the call failed. An
// errno left at EINTR by an earlier interrupted call of the program (a signal that woke the event
// loop, as SIGTERM does before the program ends) would make that retry endless. Every call that
// may open those files (attach, detach, prepare, execute, fetch) starts with errno cleared.
inline void clearErrno() {
    errno = 0;
}

// An error found on our side (e.g. an unbound parameter); sqlCode -804 as the engine gives for
// wrong parameter data.
DbError clientError(const QString& text, const QString& statement = {});

// embedded_engine.h: prepareEmbeddedEngine().
void prepareEmbeddedEnvironment();

} // namespace kelm::db::detail
