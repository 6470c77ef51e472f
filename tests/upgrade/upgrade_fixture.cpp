/*
 * Prepares databases as they were before an upgrade and works the upgrade window as a user would,
 * by keyboard. The older state is built once per process and each caller of previousStateCopy gets
 * its own copy, which a test can name in the alias file through aliasFor. open then makes the
 * window that start works on, so it has to come first. tableDefinition and rowsOf turn columns and
 * rows into texts that can be compared before and after.
 */
#include "upgrade_fixture.h"

#include "db/database_builder.h"
#include "platform/db/query.h"
#include "platform/db/sql_text.h"
#include "platform/db/transaction.h"
#include "support/test_db.h"
#include "support/test_env.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace kelm::test {

namespace {

// The schema statement whose first line is `name`, with `pattern` replaced by `replacement`.
QPair<QString, QString> narrowed(const QString& script, const QString& name, const QString& pattern,
                                 const QString& replacement) {
    // The statement is found by its exact first line, which is also the key of the returned pair.
    // A pattern that matches nothing leaves the text unchanged, and the EXPECT_NE reports it, so a
    // change to the schema script cannot silently leave the wide column in place.
    for (const QString& statement : db::detail::splitScript(dbsetup::scriptText(u"schema"_s, script))) {
        if (db::detail::firstLine(statement) != name) continue;
        QString changed = statement;
        changed.replace(QRegularExpression(pattern), replacement);
        EXPECT_NE(changed, statement) << name.toStdString();
        return {name, changed};
    }
    ADD_FAILURE() << "no statement " << name.toStdString();
    return {};
}

QString buildPreviousState() {
    const QString path = QDir(freshDir(u"previous-state"_s)).filePath(u"previous.fdb"_s);
    dbsetup::CreateOptions o;
    o.path = path;
    // Firebird cannot narrow a column: the two tables are made as they were.
    const auto dczynn = narrowed(u"03_dictionaries.sql"_s, u"CREATE TABLE DCzynn ("_s,
                                 u"(\\n\\s*Nazwa\\s+)VARCHAR\\(255\\)"_s, u"\\1VARCHAR(250)"_s);
    // The group keeps the line break, the column name and the spacing, and \\1 puts them back, so
    // only the length of this one column goes from 255 to 250.
    const auto ocena = narrowed(u"06_work.sql"_s, u"CREATE TABLE WOcenaWiele ("_s,
                                u"(\\n\\s*CZYNNIK\\s+)VARCHAR\\(255\\)"_s, u"\\1VARCHAR(250)"_s);
    o.replacedStatements.insert(dczynn.first, dczynn.second);
    o.replacedStatements.insert(ocena.first, ocena.second);
    dbsetup::createDatabase(o);
    auto db = openTestDatabase(path);
    // The order matters: Firebird will not drop a column that an index still uses, and the DCzynn
    // rows 862, 25220 and 25230 go after the rows that name them in other tables. The DNDSCHEM
    // condition removes Ids 3054 to 3187 and leaves both limits in place.
    db->executeScript(u"ALTER TABLE DNDSPYLK DROP JEDNCALK, DROP JEDNRESP, DROP TYPCZYNN, DROP OZNACZENIE;\n"
                      u"DROP INDEX IX_WOcenaWiele_Pol;\n"
                      u"ALTER TABLE WOCENAWIELE DROP IDPOLACZENIA;\n"
                      u"ALTER TABLE PPYLY DROP JEDNCALK, DROP JEDNRESP, DROP OZNACZENIE;\n"
                      u"DELETE FROM DNDSCHEM WHERE Id > 3053 AND Id < 3188;\n"
                      u"DELETE FROM DSynChem WHERE IDCzChem = 862;\n"
                      u"DELETE FROM DMetCzyn WHERE IDCzyn = 862;\n"
                      u"DELETE FROM DNDSPylK WHERE IdCzynn IN (25220, 25230);\n"
                      u"DELETE FROM DCzynn WHERE ID IN (862, 25220, 25230);\n"
                      u"DELETE FROM OCZYNETYKKP;\n"_s);
    // The file is later copied as a plain file, so the attachment has to be closed first for
    // everything to be on disk.
    db->close();
    return path;
}

} // namespace

QString previousStateCopy() {
    // A static local is set on the first call only, so the slow build runs once and later calls
    // just copy its result.
    static const QString previous = buildPreviousState();
    // The random number keeps the folders of two copies made in the same millisecond apart.
    const QString copy = QDir(freshDir(u"previous-"_s + QString::number(QDateTime::currentMSecsSinceEpoch()) +
                                       u'-' + QString::number(std::rand())))
                             .filePath(u"kelm.fdb"_s);
    EXPECT_TRUE(QFile::copy(previous, copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

QStringList tableDefinition(db::Database& db, const QString& table) {
    db::Transaction tr(db);
    // A default may stand on the column itself or on its domain, and COALESCE prefers the column's
    // own. The length is counted in characters, so a column widened from 250 to 255 shows as a
    // difference.
    db::Query q(
        tr, u"SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$CHARACTER_LENGTH, RF.RDB$NULL_FLAG, "_s
            u"COALESCE(RF.RDB$DEFAULT_SOURCE, F.RDB$DEFAULT_SOURCE) FROM RDB$RELATION_FIELDS RF "_s
            u"JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "_s
            u"WHERE RF.RDB$RELATION_NAME = :T ORDER BY RF.RDB$FIELD_POSITION"_s);
    // The catalogue holds unquoted names in capitals, so DCzynn has to be looked up as DCZYNN. A
    // table that does not exist gives an empty list.
    q.bind(u"T"_s, table.toUpper()).exec();
    QStringList columns;
    while (q.next()) {
        QStringList parts;
        for (int i = 0; i < q.columnCount(); ++i)
            parts << q.value(i).toString();
        columns << parts.join(u" | "_s);
    }
    return columns;
}

QStringList rowsOf(db::Database& db, const QString& table, const QString& column, const QVariant& value) {
    db::Transaction tr(db);
    // Names come from the tests' own constant lists.
    db::Query q(tr, u"SELECT * FROM "_s + table + u" WHERE "_s + column + u" = :V"_s);
    q.bind(u"V"_s, value).exec();
    QStringList rows;
    while (q.next()) {
        QStringList parts;
        // A null is written as NULL, so it differs from an empty text. Column names are part of
        // each row's text, so adding a column changes it too.
        for (int i = 0; i < q.columnCount(); ++i)
            parts << q.columnName(i) + u'=' + (q.value(i).isNull() ? u"NULL"_s : q.value(i).toString());
        rows << parts.join(u"; "_s);
    }
    // The query has no ORDER BY, so the rows may come in any order; sorting makes two readings
    // comparable.
    rows.sort();
    return rows;
}

void UpgradeTest::SetUp() {
    StartupTest::SetUp();
    // Only the path is set here; the file does not exist until writeAliases makes it.
    aliasFile = QDir(folder).filePath(u"aliases.ini"_s);
}

void UpgradeTest::TearDown() {
    // The window goes first, while the alias setting and the base fixture's surroundings are still
    // in place.
    window.reset();
    qunsetenv("KELM_ALIASES");
    StartupTest::TearDown();
}

void UpgradeTest::writeAliases(const QString& text) {
    QFile f(aliasFile);
    // A failed ASSERT leaves this method at once, so KELM_ALIASES is not pointed at a file that
    // could not be written. It does not end the calling test by itself.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
    f.close();
    QFile::setPermissions(aliasFile, QFile::ReadOwner | QFile::WriteOwner);
    qputenv("KELM_ALIASES", QFile::encodeName(aliasFile));
}

void UpgradeTest::aliasFor(const QString& database) {
    writeAliases(u"[Kelm]\nDatabase="_s + database + u"\nUser=dorw\n"_s);
}

upgrade::TfrmMain& UpgradeTest::open(QList<upgrade::PozycjaAktualizacji> entries) {
    // An earlier window is destroyed only after the new one is built. The returned reference holds
    // until the next open or TearDown.
    window = std::make_unique<upgrade::TfrmMain>(std::move(entries));
    window->show();
    // The key presses in start depend on focus, which follows the active window.
    kelm::test::makeActive(window.get());
    return *window;
}

QStringList UpgradeTest::start(const QString& alias) {
    // The guard has to live until the texts are read at the end, since they are collected in it.
    PrompterGuard g;
    g->allowAnyMessage = true;
    upgrade::TfrmMain& w = *window;
    w.cmbAlias->setFocus();
    QTest::keyClick(w.cmbAlias, Qt::Key_Home);
    // Home goes to the first alias and Down moves on until the wanted one shows: the third alias
    // takes two presses. The count bounds the loop, so an unknown alias ends on the last entry
    // instead of looping forever.
    for (int i = 0; i < w.cmbAlias->count() && w.cmbAlias->currentText() != alias; ++i)
        QTest::keyClick(w.cmbAlias, Qt::Key_Down);
    // Tab leaves the list as a user would, and the check after it holds the tab order to START
    // coming next.
    QTest::keyClick(w.cmbAlias, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.bbStart);
    QTest::keyClick(w.bbStart, Qt::Key_Space);
    return g->texts();
}

} // namespace kelm::test
