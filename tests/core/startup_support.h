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

// Root may write into any folder. A test about a folder the user may not write to calls this
// first: as root it runs the same test again in a process of its own as the user "nobody" (with
// a copy of the template database that user can read), checks that it passed, and returns true;
// otherwise it returns false and the test goes on.
bool rerunAsNobodyWhenRoot();

} // namespace kelm::test
