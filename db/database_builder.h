#pragma once
// Creating a Kelm database: the schema and reference scripts of db/schema and db/reference
// (compiled into the program, run in file-name order), the users, and optionally the demo
// enterprise.

#include "db/demo/demo_users.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace kelm::dbsetup {

struct CreateOptions {
    QString path;                           // the new database file; it must not exist
    QString owner = QStringLiteral("dorw"); // the application user; owns the database and every object
    int workstations = 0;                   // demo enterprise size; 0 = no demo enterprise
    bool reportRecords = false;             // the demo's prevention records and noise card rows
    bool testPasswords = false;             // fixed test passwords (test template only)
    // Tests only: statements of the scripts, named by their first line, run as the given text
    // instead (e.g. a table as an earlier schema had it). A name that matches no statement
    // fails the build.
    QHash<QString, QString> replacedStatements;
};

struct CreateResult {
    QList<CreatedUser> users;
    int workstations = 0;
};

// Names of the compiled-in scripts of one folder ("schema" or "reference"), in load order.
QStringList scriptNames(const QString& folder);
// Text of a compiled-in script (":/db/<folder>/<name>"). Throws std::runtime_error when absent.
QString scriptText(const QString& folder, const QString& name);

// Creates the database. On any failure the partly written file is removed and the error
// rethrown (kelm::db::DbError or std::runtime_error); an existing file is never touched.
CreateResult createDatabase(const CreateOptions& options);

} // namespace kelm::dbsetup
