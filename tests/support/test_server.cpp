/*
 * Runs a database server for the length of one TestServer object by calling the start and stop
 * commands of an external script. The constructor reads the script's KEY=value output into the
 * port, user, password file and process number, from which the other methods build connection
 * strings and alias files. Those results are of use only when started() is true; otherwise
 * reason() tells what failed.
 */
#include "support/test_server.h"

#include "support/test_env.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kelm::test {

// Works only while a test is running, as GoogleTest has no current test info outside one. The
// slashes of parameterised names become underscores, so Inst/Suite and Case/0 give
// Inst_Suite_Case_0, a single folder name.
QString currentTestName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QString name = QString::fromLatin1(info->test_suite_name()) + u'_' + QString::fromLatin1(info->name());
    return name.replace(u'/', u'_');
}

TestServer::TestServer() {
    m_dir = freshDir(currentTestName() + u"_server"_s);
    QProcess p;
    p.start(sourceDir() + u"/scripts/firebird-server"_s, {u"start"_s, m_dir});
    // The script has to end by itself within 60 seconds. m_dir is already set here, so the
    // destructor calls stop even after a failed start.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        m_reason = u"scripts/firebird-server start failed ("_s + p.errorString() + u", exit code "_s +
                   QString::number(p.exitCode()) + u"): "_s +
                   QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
        return;
    }
    const QStringList lines = QString::fromLocal8Bit(p.readAllStandardOutput()).split(u'\n');
    for (const QString& line : lines) {
        // Only the first = separates key from value, so a value that itself contains = stays
        // whole. Lines with other keys are ignored.
        const QString key = line.section(u'=', 0, 0), value = line.section(u'=', 1);
        if (key == u"FB_PORT")
            m_port = value.toInt();
        else if (key == u"FB_USER")
            m_user = value;
        else if (key == u"FB_PASSWORD_FILE")
            m_passwordFile = value;
        else if (key == u"FB_PID")
            m_pid = value.toLongLong();
    }
    // Port and password file decide success; a missing user or process number does not count as a
    // failure.
    m_started = m_port > 0 && !m_passwordFile.isEmpty();
    if (!m_started) m_reason = u"scripts/firebird-server printed no port"_s;
}

TestServer::~TestServer() {
    if (m_dir.isEmpty()) return;
    QProcess p;
    p.start(sourceDir() + u"/scripts/firebird-server"_s, {u"stop"_s, m_dir});
    p.waitForFinished(30000);
}

QString TestServer::connectionString(const QString& path) const {
    return u"127.0.0.1/"_s + QString::number(m_port) + u':' + path;
}

QString TestServer::password() const {
    QFile f(m_passwordFile);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readLine()).trimmed();
}

QString TestServer::writeAliasFile(const QString& folder, const QString& databasePath, const QString& alias) const {
    const QString path = folder + u"/aliases.ini"_s;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ADD_FAILURE() << "cannot write " << path.toStdString();
        return {};
    }
    // The arg call with several texts fills all the places in one pass, so a %1 inside a path is
    // not replaced again.
    f.write(u"[%1]\nDatabase=%2\nUser=%3\nPasswordFile=%4\n"_s
                .arg(alias, connectionString(databasePath), m_user, m_passwordFile)
                .toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

} // namespace kelm::test
