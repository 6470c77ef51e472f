#pragma once
// A card's stored data at real length, for printing tests: every text column of a table filled
// to the column's full length with words, every fractional number as wide as a display format
// prints it, and the rows of a card copied until there are enough to break a page.

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QStringList>

namespace kelm::test {

// A text of exactly n characters made of words, not ending in a blank.
inline QString fullLengthText(int n) {
    static const QStringList words = {
        QStringLiteral("Szlifowanie"),  QStringLiteral("powierzchni"), QStringLiteral("elementów"),
        QStringLiteral("konstrukcji"),  QStringLiteral("stalowych"),   QStringLiteral("szlifierką"),
        QStringLiteral("kątową"),       QStringLiteral("przy"),        QStringLiteral("stanowisku"),
        QStringLiteral("obróbki"),      QStringLiteral("ręcznej"),     QStringLiteral("w hali"),
        QStringLiteral("produkcyjnej"), QStringLiteral("nr"),          QStringLiteral("2"),
    };
    QString t;
    for (qsizetype i = 0; t.size() < n; ++i)
        t += (t.isEmpty() ? QString() : QStringLiteral(" ")) + words.at(i % words.size());
    t.truncate(n);
    if (t.endsWith(u' ')) t[t.size() - 1] = u'a';
    return t;
}

// A value with three whole digits and every decimal place a display format may show.
inline constexpr double kFullWidthValue = 888.888;

// Fills the rows of table whose ID is id: texts of full length, fractional numbers of full width
// (keys, codes and other whole numbers stay), and copies of its first row under new values of
// the table's last whole-number key until there are `rows` of them (a table keyed by ID alone
// keeps its one row). Nothing happens when the table holds no row of id.
inline void fillToFullLength(db::Database& db, const QString& tableName, int id, int rows) {
    const QString table = tableName.toUpper();
    struct Column {
        QString name;
        int type = 0, subType = 0, length = 0, scale = 0;
    };
    std::vector<Column> columns;
    QStringList key;
    {
        db::Transaction tr(db);
        db::Query q(tr, QStringLiteral(
                            "SELECT TRIM(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, COALESCE(f.RDB$FIELD_SUB_TYPE, 0), "
                            "COALESCE(f.RDB$CHARACTER_LENGTH, 0), COALESCE(f.RDB$FIELD_SCALE, 0) "
                            "FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                            "WHERE rf.RDB$RELATION_NAME = :T ORDER BY rf.RDB$FIELD_POSITION"));
        q.bind(QStringLiteral("T"), table).exec();
        while (q.next())
            columns.push_back({q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(),
                               q.value(4).toInt()});
        db::Query k(tr, QStringLiteral("SELECT TRIM(s.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS c "
                                       "JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = c.RDB$INDEX_NAME "
                                       "WHERE c.RDB$RELATION_NAME = :T AND c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                                       "ORDER BY s.RDB$FIELD_POSITION"));
        k.bind(QStringLiteral("T"), table).exec();
        while (k.next())
            key << k.value(0).toString();
    }
    const db::Params ofId{{QStringLiteral("Id"), id}};
    const int have = db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ID = :Id"), ofId)
                         .toInt();
    if (have == 0) return;
    auto whole = [](const Column& c) { return (c.type == 7 || c.type == 8 || c.type == 16) && c.scale == 0; };
    QString varying;
    for (const Column& c : columns)
        if (key.contains(c.name) && c.name != QStringLiteral("ID") && whole(c)) varying = c.name;

    // Copies of the first row.
    if (!varying.isEmpty() && have < rows) {
        QStringList names, picked;
        for (const Column& c : columns) {
            names << c.name;
            picked << (c.name == varying ? QStringLiteral(":K") : c.name);
        }
        const QVariant first = db.scalar(QStringLiteral("SELECT MIN(") + varying + QStringLiteral(") FROM ") + table +
                                             QStringLiteral(" WHERE ID = :Id"),
                                         ofId);
        const int top = db.scalar(QStringLiteral("SELECT MAX(") + varying + QStringLiteral(") FROM ") + table +
                                      QStringLiteral(" WHERE ID = :Id"),
                                  ofId)
                            .toInt();
        QString where = QStringLiteral(" WHERE ID = :Id AND ") + varying + QStringLiteral(" = :First");
        for (int i = 1; i <= rows - have; ++i)
            db.exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + names.join(u',') +
                        QStringLiteral(") SELECT FIRST 1 ") + picked.join(u',') + QStringLiteral(" FROM ") + table + where,
                    {{QStringLiteral("Id"), id}, {QStringLiteral("First"), first}, {QStringLiteral("K"), top + i}});
    }

    // Texts of full length, fractions of full width.
    QStringList sets;
    db::Params values = ofId;
    for (const Column& c : columns) {
        if (key.contains(c.name)) continue;
        const QString p = QStringLiteral("P") + QString::number(values.size());
        if ((c.type == 37 || c.type == 14) && c.length >= 6)
            values.push_back({p, fullLengthText(c.length)});
        else if (c.type == 261 && c.subType == 1)
            values.push_back({p, fullLengthText(400)});
        else if (c.type == 10 || c.type == 27 || ((c.type == 8 || c.type == 16) && c.scale < 0))
            values.push_back({p, kFullWidthValue});
        else
            continue;
        sets << c.name + QStringLiteral(" = :") + p;
    }
    if (!sets.isEmpty())
        db.exec(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(u',') +
                    QStringLiteral(" WHERE ID = :Id"),
                values);
}

} // namespace kelm::test
