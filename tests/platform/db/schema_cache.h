#pragma once
// A database made from a schema script once per build and schema, then copied for each test
// (ctest runs every test case in its own process; creating a database costs far more than a
// file copy).

#include "platform/db/database.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace kelm::test {

// Returns the path of a new copy (in a fresh folder `testFolder`) of the database made by
// `script`; the copy is owned by DORW and may be attached at once.
inline QString copyOfSchemaDatabase(const QString& script, const QString& testFolder) {
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(script.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    QString cacheDir = binaryDir();
    cacheDir = cacheDir.isEmpty() ? tempDir() + QStringLiteral("/schema-cache")
                                  : cacheDir + QStringLiteral("/tests/schema-cache");
    QDir().mkpath(cacheDir);
    const QString cached = cacheDir + QStringLiteral("/") + hash + QStringLiteral(".fdb");
    if (!QFile::exists(cached)) {
        const QString made = freshDir(QStringLiteral("schema-") + hash) + QStringLiteral("/made.fdb");
        db::Database::create(made, QStringLiteral("dorw"))->executeScript(script);
        // another test process may do the same at once: publish by an atomic rename
        const QString tmp =
            cached + QStringLiteral(".") + QString::number(QCoreApplication::applicationPid());
        QFile::remove(tmp);
        if (QFile::copy(made, tmp) && !QFile::exists(cached)) QFile::rename(tmp, cached);
        QFile::remove(tmp);
    }
    const QString path = freshDir(testFolder) + QStringLiteral("/test.fdb");
    EXPECT_TRUE(QFile::copy(cached, path)) << cached.toStdString();
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

} // namespace kelm::test
