#pragma once
// Database aliases: an INI file with one section per alias.
//
//   [Kelm]
//   Database=/var/lib/kelm/kelm.fdb        ; plain path -> embedded engine
//   ; Database=dbhost:/srv/kelm.fdb        ; host:path or host/port:path -> Firebird server
//   User=dorw                              ; default "dorw"
//   PasswordFile=/home/me/.kelm/kelm.pwd   ; optional; this user's, readable by him only; first line
//
// A relative embedded path or password-file path is taken relative to the alias file's folder.

#include <QList>
#include <QString>
#include <stdexcept>

namespace kelm::db {

class AliasError : public std::runtime_error {
public:
    explicit AliasError(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

struct AliasConfig {
    QString name;     // section name
    QString database; // as written: a path, or host[/port]:path
    QString user;     // "dorw" when the alias gives none
    QString password; // from PasswordFile; empty when there is none. Never logged or shown.

    // True for host:path and host/port:path.
    bool isServer() const;
    // The string handed to the client library to attach.
    QString connectionString() const;
    // The database file path without the host part.
    QString filePath() const;
};

// The user name when an alias gives none.
QString defaultDatabaseUser();

// KELM_ALIASES when set, else aliases.ini beside the executable.
QString aliasFilePath();

// Reads one alias. Throws AliasError: "Invalid alias name ..." when the file or the section is
// missing; a clear Polish text when the alias file may be changed by others or belongs to another
// user than this one or root, and when the password file is missing, unreadable, readable or
// writable by others, or belongs to another user.
AliasConfig readAlias(const QString& aliasName, const QString& aliasFile = aliasFilePath());

// Every alias of the file in the file's order, with its database and user as readAlias gives
// them; password files are not read (password stays empty). Throws AliasError as readAlias does
// for a missing, unreadable or unsafe alias file.
QList<AliasConfig> listAliases(const QString& aliasFile = aliasFilePath());

} // namespace kelm::db
