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

// Where a parameter's value is stored: the table and column it is assigned to, empty when the
// statement only compares or computes with it.
struct ParameterTarget {
    QString table;  // upper-case, as written without quotes
    QString column; // upper-case
};

// For each parameter of parseNamedParameters(sql).parameters (same order), the column it is
// stored into: "INSERT INTO T (A, B) VALUES (:x, :y)" (also UPDATE OR INSERT) and
// "UPDATE T SET A = :x" give (T, A) for :x; a parameter inside an expression, a condition, a
// positional INSERT or any other statement gives an empty target.
QList<ParameterTarget> parameterTargets(const QString& sql);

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
