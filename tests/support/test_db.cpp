#include "support/test_db.h"

#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kelm::test {

QString templateDatabasePath() {
    const QString other = qEnvironmentVariable("KELM_TEMPLATE_DB");
    return other.isEmpty() ? QDir(binaryDir()).filePath(u"template/template.fdb"_s) : other;
}

QString templateDatabaseCopy(const QString& name) {
    static int counter = 0;
    const QString source = templateDatabasePath();
    if (!QFileInfo::exists(source)) {
        ADD_FAILURE() << "template database missing: " << source.toStdString()
                      << " (build the target kelm_test_template)";
        return {};
    }
    const QString dir = freshDir(name.isEmpty() ? u"db-"_s + QString::number(++counter) : name);
    const QString target = QDir(dir).filePath(u"kelm.fdb"_s);
    if (!QFile::copy(source, target)) {
        ADD_FAILURE() << "cannot copy the template database to " << target.toStdString();
        return {};
    }
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

std::unique_ptr<kelm::db::Database> openTestDatabase(const QString& path, const QString& user) {
    return kelm::db::Database::open(path, user);
}

QString writeAliasFile(const QString& folder, const QString& databasePath, const QString& aliasName,
                       const QString& user) {
    const QString file = QDir(folder).filePath(u"aliases.ini"_s);
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ADD_FAILURE() << "cannot write " << file.toStdString();
        return {};
    }
    const QString text =
        u"["_s + aliasName + u"]\nDatabase="_s + databasePath + u"\nUser="_s + user + u"\n"_s;
    f.write(text.toUtf8());
    f.close();
    // Only its owner may change an alias file (whatever the umask).
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    return file;
}

} // namespace kelm::test
