#pragma once
// Internal: lexical work on SQL text that knows string literals, quoted identifiers and comments.

#include <QString>
#include <QStringList>

namespace kelm::db::detail {

struct NamedSql {
    QString sql;             // with every :Name replaced by ?
    QStringList parameters;  // the name of each ?, in order, as written
};

// Replaces :Name parameters by positional markers. ':' inside literals, quoted identifiers and
// comments stays as it is. Statements that define PSQL code (CREATE/ALTER/RECREATE ...,
// EXECUTE BLOCK) are returned unchanged: their ':' are local variables.
NamedSql parseNamedParameters(const QString& sql);

// Splits a script into statements. The terminator is ';' until a "SET TERM x ;" statement
// changes it. Statements are trimmed; those holding only comments are dropped; the SET TERM
// statements themselves are not returned.
QStringList splitScript(const QString& script);

// True for isql commands that have no meaning for the engine (SET NAMES, SET SQL DIALECT,
// SET AUTODDL, COMMIT, ...); executeScript skips them.
bool isClientOnlyCommand(const QString& statement);

// The first line of a statement, shortened for messages.
QString firstLine(const QString& statement);

} // namespace kelm::db::detail
