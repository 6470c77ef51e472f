#pragma once
// A private Firebird server for multi-user tests, started by scripts/firebird-server (on
// 127.0.0.1 only, with its own configuration and test user) and stopped by the destructor.

#include <QString>

namespace kelm::test {

// "Suite_Test" of the running test (a folder name for what it makes).
QString currentTestName();

class TestServer {
public:
    TestServer();
    ~TestServer();
    // False (with reason()) when the machine cannot run one.
    bool started() const { return m_started; }
    QString reason() const { return m_reason; }
    int port() const { return m_port; }
    // The server's process (one process: the server runs in Super mode).
    qint64 pid() const { return m_pid; }
    QString user() const { return m_user; }
    QString passwordFile() const { return m_passwordFile; }
    // host/port:path of a database file for this server.
    QString connectionString(const QString& path) const;
    // The test user's password (the password file's first line).
    QString password() const;
    // Writes folder/aliases.ini (owner only) with the alias naming the database file on this
    // server, its user and password file; returns its path.
    QString writeAliasFile(const QString& folder, const QString& databasePath, const QString& alias) const;

private:
    bool m_started = false;
    QString m_reason, m_dir, m_user, m_passwordFile;
    int m_port = 0;
    qint64 m_pid = 0;
};

} // namespace kelm::test
