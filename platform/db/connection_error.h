#pragma once
// What the program says when the engine refuses to open a database: a Polish sentence naming
// the likely cause, shown before the engine's own text (which is often English); and every other
// error the engine reports in Polish, for a program whose every message must be Polish (the
// upgrade tool shows this sentence in place of the engine's text).

#include "platform/db/db_error.h"

#include <QString>

namespace kelm::db {

// The sentence for an error of opening a database; a general one when the cause is not known.
QString connectionErrorSentence(const DbError& error);

// The sentence, a line break and the error's own text.
QString connectionErrorText(const DbError& error);

// The Polish sentence for the error: the cause a user or an administrator can act on (a refused
// login or right, a busy record, an object in use, a duplicate key, a number out of range, a lost
// connection ...), else a general sentence with the SQLCODE. The program's own refusals (already
// Polish, e.g. a value refused before it was bound) come back as they are, with their context.
QString polishErrorText(const DbError& error);

} // namespace kelm::db
