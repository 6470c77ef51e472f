/*
 * Supplies databases for tests: it copies the built template file into a folder of its own,
 * attaches to the copy, empties its card tables on request and writes an alias file naming it. The
 * path from templateDatabaseCopy is what openTestDatabase and writeAliasFile take, and the open
 * database then goes to removeCardRows. A failed copy or write is recorded with ADD_FAILURE, which
 * does not stop the test, so the caller goes on with an empty path.
 */
#include "support/test_db.h"

#include "support/test_env.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QDir>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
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
    // Unnamed copies get db-1, db-2 and so on within this process. A name used twice means the
    // same folder, which freshDir empties, so the second copy replaces the first.
    const QString dir = freshDir(name.isEmpty() ? u"db-"_s + QString::number(++counter) : name);
    const QString target = QDir(dir).filePath(u"kelm.fdb"_s);
    if (!QFile::copy(source, target)) {
        ADD_FAILURE() << "cannot copy the template database to " << target.toStdString();
        return {};
    }
    // QFile::copy carries the source's permissions over, so a read-only template would otherwise
    // give a copy that cannot be written.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

std::unique_ptr<kelm::db::Database> openTestDatabase(const QString& path, const QString& user) {
    return kelm::db::Database::open(path, user);
}

void removeCardRows(kelm::db::Database& database) {
    // Each table referring to another by a foreign key, as the catalogue holds them.
    QList<std::pair<QString, QString>> refs;
    {
        kelm::db::Transaction tr(database);
        // RDB$CONST_NAME_UQ names the primary or unique constraint a foreign key points to, so the
        // second join yields the parent table. TRIM drops the blanks that pad catalogue names.
        kelm::db::Query q(tr, u"SELECT TRIM(c.RDB$RELATION_NAME), TRIM(p.RDB$RELATION_NAME) "_s
                              u"FROM RDB$RELATION_CONSTRAINTS c "_s
                              u"JOIN RDB$REF_CONSTRAINTS r ON r.RDB$CONSTRAINT_NAME = c.RDB$CONSTRAINT_NAME "_s
                              u"JOIN RDB$RELATION_CONSTRAINTS p ON p.RDB$CONSTRAINT_NAME = r.RDB$CONST_NAME_UQ "_s
                              u"WHERE c.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY'"_s);
        q.exec();
        while (q.next())
            refs.append({q.value(0).toString(), q.value(1).toString()});
        tr.commit();
    }
    // The depth of each table under PCzynSes (the longest chain of references, a loop cut off):
    // deepest first.
    QHash<QString, int> depth{{u"PCZYNSES"_s, 0}};
    // Passes repeat until no depth grows, because the pairs come in no useful order. If B refers
    // to both PCZYNSES and A, and A to PCZYNSES, B may get 1 first and ends at 2. The limit of 16
    // ends the growth when tables refer to each other in a circle.
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto& [child, parent] : std::as_const(refs))
            if (depth.contains(parent) && depth[parent] < 16 && depth.value(child, 0) < depth[parent] + 1) {
                depth[child] = depth[parent] + 1;
                grown = true;
            }
    }
    depth.remove(u"PCZYNSES"_s);
    depth.remove(u"PCZYNSESKROTN"_s); // the sessions' stored multiples are the demo's, not a card's
    QStringList tables = depth.keys();
    // Rows that refer to others must go before the rows they refer to. Equal depths are ordered by
    // name, since a QHash gives its keys in no fixed order.
    std::sort(tables.begin(), tables.end(), [&](const QString& a, const QString& b) {
        return depth[a] != depth[b] ? depth[a] > depth[b] : a < b;
    });
    kelm::db::Transaction tr(database);
    for (const QString& t : std::as_const(tables))
        kelm::db::Query(tr, u"DELETE FROM "_s + t).exec();
    tr.commit();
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
