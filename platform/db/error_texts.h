#pragma once
// Every error the database engine reports, in Polish: the engine's own text is English, and a
// program whose every message must be Polish (the upgrade tool) shows this sentence in its place.

#include "platform/db/db_error.h"

#include <QString>

namespace kelm::db {

// The Polish sentence for the error: the cause a user or an administrator can act on (a refused
// login or right, a busy record, an object in use, a duplicate key, a number out of range, a lost
// connection ...), else a general sentence with the SQLCODE. The program's own refusals (already
// Polish, e.g. a value refused before it was bound) come back as they are, with their context.
QString polishErrorText(const DbError& error);

} // namespace kelm::db
