#pragma once
// Helpers of the database tests: a fresh database per test, and a private Firebird server.

#include "platform/db/database.h"

#include <QString>
#include <memory>

namespace kelm::test {

// A new empty database (owner DORW) in a fresh folder named after the running test.
struct FreshDb {
    QString path;
    std::unique_ptr<db::Database> db;
};
FreshDb freshDatabase(const QString& script = {});

// A Firebird server started by scripts/firebird-server for the running test; stopped by the
// destructor. started() is false (with reason()) when the machine cannot run one.
class TestServer {
public:
    TestServer();
    ~TestServer();
    bool started() const { return m_started; }
    QString reason() const { return m_reason; }
    int port() const { return m_port; }
    QString user() const { return m_user; }
    QString passwordFile() const { return m_passwordFile; }

private:
    bool m_started = false;
    QString m_reason, m_dir, m_user, m_passwordFile;
    int m_port = 0;
};

} // namespace kelm::test
