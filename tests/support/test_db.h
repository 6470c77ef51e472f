#pragma once
// Database fixtures for tests: a private copy of the template database made at build time
// (schema, reference rows, the demo enterprise and the users "admin" / "podglad" with the test
// passwords of db/demo/demo_users.h), an attachment to it, and an alias file pointing at it.
//
//   const QString path = kelm::test::templateDatabaseCopy();
//   auto db = kelm::test::openTestDatabase(path);
//   kelm::db::Transaction tr(*db);
//
// Link kelm_test_db; it makes sure the template is built before the test.

#include "platform/db/database.h"

#include <QString>
#include <memory>

namespace kelm::test {

// The template database file of the build (<build>/template/template.fdb), or the copy named by
// the environment variable KELM_TEMPLATE_DB.
QString templateDatabasePath();

// Copies the template into a fresh folder under tempDir() (named `name`, or a new unique name
// when empty) and returns the copy's path. Fails the test (and returns an empty string) when the
// template is missing.
QString templateDatabaseCopy(const QString& name = {});

// Deletes the card rows of every measurement (each table referring to PCzynSes by a foreign key,
// after the tables referring to those): the demo's measurements keep their general rows, a test
// that counts or reads a family's card rows finds only its own, and the stand-in kinds, which
// keep no card rows, can delete the demo's sessions.
void removeCardRows(kelm::db::Database& database);

// Attaches to a database file with the embedded engine as `user` (no password needed).
std::unique_ptr<kelm::db::Database> openTestDatabase(const QString& path,
                                                     const QString& user = QStringLiteral("dorw"));

// Writes an alias file "aliases.ini" in `folder` with one alias (Database=, User=) and returns
// its path. Point KELM_ALIASES at it, or pass it to kelm::db::readAlias.
QString writeAliasFile(const QString& folder, const QString& databasePath,
                       const QString& aliasName = QStringLiteral("Kelm"),
                       const QString& user = QStringLiteral("dorw"));

} // namespace kelm::test
