#pragma once
// What the program says when the engine refuses to open a database: a Polish sentence naming
// the likely cause, shown before the engine's own text (which is often English).

#include "platform/db/db_error.h"

#include <QString>

namespace kelm::db {

// The sentence for an error of opening a database; a general one when the cause is not known.
QString connectionErrorSentence(const DbError& error);
// The sentence of a cause the program knows; empty for any other.
QString knownConnectionCause(const DbError& error);

// The sentence, a line break and the error's own text.
QString connectionErrorText(const DbError& error);

} // namespace kelm::db
