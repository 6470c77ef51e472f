#pragma once
// A program of the build started by a test as a process of its own (offscreen, with the given
// environment variables beside the test's own). It prints "READY" once the step the test waits
// for is in place; the test then signals it and waits for its end.

#include "support/test_env.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <csignal>
#include <utility>

namespace kelm::test {

class ChildProgram {
public:
    // `program`: its name in the build's tests folder.
    ChildProgram(const QString& program, const QStringList& arguments,
                 const QList<std::pair<QString, QString>>& environment) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : environment) env.insert(name, value);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(binaryDir() + QStringLiteral("/tests/") + program, arguments);
    }
    ~ChildProgram() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    // What it printed so far.
    QByteArray output() const { return m_output; }
    // True once it printed READY; false when it ended or printed `givenUp` first.
    bool waitReady(const QByteArray& givenUp = {}) {
        for (int i = 0; i < 600 && !m_output.contains("READY"); ++i) {
            if (m_process.state() == QProcess::NotRunning || (!givenUp.isEmpty() && m_output.contains(givenUp)))
                break;
            m_process.waitForReadyRead(100);
            m_output += m_process.readAllStandardOutput();
        }
        return m_output.contains("READY");
    }
    void signal(int s) { ::kill(pid_t(m_process.processId()), s); }
    // The exit code once it ended by itself; -1 when it did not end in time or crashed.
    int waitExit() {
        if (!m_process.waitForFinished(30000) || m_process.exitStatus() != QProcess::NormalExit) return -1;
        return m_process.exitCode();
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

} // namespace kelm::test
