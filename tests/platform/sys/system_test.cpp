/*
 * Checks the computer name limit and the starting of programs that lie beside the running one.
 * Overrides replace the real name and program folder, and they last beyond a single call, so the
 * tests clear them afterwards. The fixture points the folder at a fresh directory, where a small
 * shell script plays the sibling program and records its arguments.
 */
#include "platform/sys/system.h"
#include "support/printers.h"
#include "support/test_env.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace kelm;

TEST(ComputerName, KeepsTheFirstFifteenCharacters) {
    EXPECT_FALSE(sys::computerName().isEmpty());
    EXPECT_LE(sys::computerName().size(), 15);
    // 18 characters, of which the first 15 remain.
    sys::setComputerNameOverride(QStringLiteral("STANOWISKO-KADR-01"));
    EXPECT_EQ(QStringLiteral("STANOWISKO-KADR"), sys::computerName());
    sys::setComputerNameOverride(QString());
}

class SiblingProgram : public ::testing::Test {
protected:
    void SetUp() override {
        folder = test::freshDir(QStringLiteral("progs"));
        sys::setProgramFolderOverride(folder);
    }
    void TearDown() override { sys::setProgramFolderOverride(QString()); }
    void writeScript(const QString& path, const QByteArray& body) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + body + "\n");
        f.close();
        // Without the execute permission the script could not be started as a program.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString folder;
};

TEST_F(SiblingProgram, RefusesNamesWithAPath) {
    // Separators of both styles, the empty name and ".." are refused with a message.
    for (const char* name : {"../kelmadmin", "/bin/true", "sub/kelmadmin", "..\\kelmadmin", "", ".."}) {
        EXPECT_TRUE(sys::siblingProgramPath(QString::fromUtf8(name)).isEmpty()) << name;
        sys::StartResult r = sys::startSiblingProgram(QString::fromUtf8(name), {}, true);
        EXPECT_FALSE(r.ok) << name;
        EXPECT_FALSE(r.message.isEmpty()) << name;
    }
}

TEST_F(SiblingProgram, IsLookedForOnlyInTheProgramsFolder) {
    // "true" exists on PATH but not beside the program: it must not be started.
    sys::StartResult r = sys::startSiblingProgram(QStringLiteral("true"), {}, true);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains(folder)) << r.message.toStdString();

    writeScript(folder + QStringLiteral("/kelmadmin"), "echo \"$@\" > \"$(dirname \"$0\")/args.txt\"; exit 3");
    r = sys::startSiblingProgram(QStringLiteral("kelmadmin"), {QStringLiteral("0"), QStringLiteral("7"),
                                                             QStringLiteral("0")},
                                 true);
    // A started program counts as ok even though it ends with code 3; the code is reported
    // separately.
    EXPECT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(3, r.exitCode);
    QFile args(folder + QStringLiteral("/args.txt"));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray("0 7 0\n"), args.readAll());
}
