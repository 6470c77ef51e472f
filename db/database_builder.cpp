#include "db/database_builder.h"

#include "db/demo/demo_generator.h"
#include "platform/db/database.h"
#include "platform/db/index_statistics.h"
#include "platform/db/query.h"
#include "platform/db/sql_text.h"
#include "platform/db/transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kelm::dbsetup {

QStringList scriptNames(const QString& folder) {
    return QDir(u":/db/"_s + folder).entryList({u"*.sql"_s}, QDir::Files, QDir::Name);
}

QString scriptText(const QString& folder, const QString& name) {
    QFile f(u":/db/"_s + folder + u"/"_s + name);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QString(u"Brak skryptu bazy danych "_s + folder + u"/"_s + name).toStdString());
    return QString::fromUtf8(f.readAll());
}

namespace {

// Each script runs in one transaction: a commit per statement would make creating a database
// take half a minute on a disk with synchronous writes.
void runScripts(kelm::db::Database& db, const QString& folder, const QHash<QString, QString>& replaced,
                QSet<QString>& used) {
    const QStringList names = scriptNames(folder);
    if (names.isEmpty())
        throw std::runtime_error(QString(u"Brak skryptów bazy danych w "_s + folder).toStdString());
    for (const QString& name : names) {
        kelm::db::Transaction tr(db);
        for (QString statement : kelm::db::detail::splitScript(scriptText(folder, name))) {
            if (kelm::db::detail::isClientOnlyCommand(statement)) continue;
            const QString statementName = kelm::db::detail::firstLine(statement);
            if (const auto it = replaced.constFind(statementName); it != replaced.constEnd()) {
                statement = it.value();
                used.insert(statementName);
            }
            try {
                kelm::db::Query(tr, statement).exec();
            } catch (const kelm::db::DbError& e) {
                throw kelm::db::DbError(e.sqlCode(), e.engineText(),
                                        folder + u"/"_s + name + u": "_s +
                                            kelm::db::detail::firstLine(statement),
                                        e.sqlState(), e.gdsCodes());
            }
        }
        tr.commit();
    }
}

CreateResult build(const CreateOptions& o) {
    CreateResult result;
    std::unique_ptr<kelm::db::Database> db = kelm::db::Database::create(o.path, o.owner);
    QSet<QString> used;
    runScripts(*db, u"schema"_s, o.replacedStatements, used);
    runScripts(*db, u"reference"_s, o.replacedStatements, used);
    for (auto it = o.replacedStatements.constBegin(); it != o.replacedStatements.constEnd(); ++it)
        if (!used.contains(it.key()))
            throw std::runtime_error(
                QString(u"Brak polecenia do zastąpienia w skryptach bazy danych: "_s + it.key()).toStdString());

    kelm::db::Transaction tr(*db);
    result.users = createUsers(tr, o.workstations > 0, o.testPasswords);
    if (o.workstations > 0) {
        DemoOptions demo;
        demo.workstations = o.workstations;
        demo.reportRecords = o.reportRecords;
        result.workstations = generateDemo(tr, demo).workstations;
    }
    tr.commit();
    // The indexes were made on empty tables: their selectivity is computed now that rows are in.
    kelm::db::recomputeIndexStatistics(*db);
    return result;
}

// A folder for building the file in memory: the engine syncs every page it writes while a
// database is created, which takes many seconds on a disk; on tmpfs it costs nothing. Empty
// when there is no usable tmpfs.
std::unique_ptr<QTemporaryDir> memoryScratchDir() {
    const QString shm = u"/dev/shm"_s;
    const QFileInfo fi(shm);
    if (!fi.isDir() || !fi.isWritable()) return {};
    auto dir = std::make_unique<QTemporaryDir>(shm + u"/kelmdb-XXXXXX"_s);
    if (!dir->isValid()) return {};
    return dir;
}

} // namespace

CreateResult createDatabase(const CreateOptions& options) {
    if (options.path.isEmpty()) throw std::runtime_error("Nie podano pliku bazy danych");
    if (QFileInfo::exists(options.path))
        throw std::runtime_error(QString(u"Plik "_s + QDir::toNativeSeparators(options.path) +
                                         u" już istnieje; nie zostanie nadpisany"_s)
                                     .toStdString());
    const std::unique_ptr<QTemporaryDir> scratch = memoryScratchDir();
    CreateOptions o = options;
    if (scratch) o.path = scratch->filePath(u"new.fdb"_s);
    CreateResult result;
    try {
        result = build(o);
    } catch (...) {
        QFile::remove(o.path);
        throw;
    }
    if (scratch) {
        // Copy under a temporary name and rename: the file appears complete or not at all.
        const QString part = options.path + u".part"_s;
        QFile::remove(part);
        if (!QFile::copy(o.path, part) || !QFile::rename(part, options.path)) {
            QFile::remove(part);
            throw std::runtime_error(
                QString(u"Nie można zapisać pliku "_s + QDir::toNativeSeparators(options.path))
                    .toStdString());
        }
    }
    return result;
}

} // namespace kelm::dbsetup
