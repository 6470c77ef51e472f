#pragma once
// Fixtures of the start-up tests: a program folder with configuration files, a clean
// program-wide state before and after every test.

#include <QString>
#include <gtest/gtest.h>

namespace kelm::test {

// Writes a text file (UTF-8) and returns its path.
QString writeTextFile(const QString& path, const QString& text);
// Reads a text file (UTF-8); empty when missing.
QString readTextFile(const QString& path);

// A fresh program folder per test (programState().ProgramFolder), this computer named
// "TESTPC", and everything reset afterwards: program state, database connection, window
// registry, login step, alias file.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QString folder;
};

} // namespace kelm::test
