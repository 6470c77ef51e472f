/*
 * Feeds id lists to statements of fixed text, block by block, so one prepared statement can serve
 * lists of different lengths. A reader puts the IN list into its query and binds each block with
 * the same prefix and length; the insert is prepared once and run per block.
 */
#include "platform/db/id_blocks.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace kelm::db {

QString ListaParametrowBloku(const QString& Przedrostek, int Dlugosc) {
    QStringList l;
    for (int i = 0; i < Dlugosc; ++i) l << u':' + Przedrostek + QString::number(i);
    return u" IN ("_s + l.join(u", "_s) + u") "_s;
}

void ZwiazBlok(Query& q, const QString& Przedrostek, int Dlugosc, const QList<int>& Ids, qsizetype Od) {
    // With Dlugosc 4, six ids and Od 4, parameters 0 and 1 get Ids[4] and Ids[5], and 2 and 3 get
    // 0.
    for (int i = 0; i < Dlugosc; ++i) q.bind(Przedrostek + QString::number(i), Od + i < Ids.size() ? Ids[Od + i] : 0);
}

namespace {

// Rows one INSERT ... SELECT writes.
constexpr int kWierszyBloku = 128;

} // namespace

void WstawIdBlokami(Transaction& Tr, const QString& Tabela, const QString& Kolumna, const QList<int>& Ids,
                    const QString& KolumnaPozycji) {
    if (Ids.isEmpty()) return;
    const bool Pozycje = !KolumnaPozycji.isEmpty();
    // A block's rows as a union of one-row selects; the rows past the end of the list are NULL
    // and left out (0 and -1 are ids the lists may hold).
    QStringList Wiersze;
    for (int i = 0; i < kWierszyBloku; ++i)
        Wiersze << u" SELECT CAST(:I"_s + QString::number(i) + u" AS INTEGER) AS Id"_s +
                       (Pozycje ? u", CAST(:P"_s + QString::number(i) + u" AS INTEGER) AS Poz"_s : QString()) +
                       u" FROM RDB$DATABASE"_s;
    const QString Sql = u"INSERT INTO "_s + Tabela + u" ("_s + Kolumna +
                        (Pozycje ? u", "_s + KolumnaPozycji : QString()) + u") SELECT x.Id"_s +
                        (Pozycje ? u", x.Poz"_s : QString()) + u" FROM ("_s + Wiersze.join(u" UNION ALL"_s) +
                        u") x WHERE x.Id IS NOT NULL"_s;
    Query& q = Tr.prepared(Sql);
    // 300 ids take three runs, at Od 0, 128 and 256; the last binds 44 ids and 84 NULLs.
    for (qsizetype Od = 0; Od < Ids.size(); Od += kWierszyBloku) {
        for (int i = 0; i < kWierszyBloku; ++i) {
            const qsizetype k = Od + i;
            const bool Jest = k < Ids.size();
            q.bind(u"I"_s + QString::number(i), Jest ? QVariant(Ids[k]) : QVariant());
            // Positions run on across blocks: the first id of the second block gets 129.
            if (Pozycje) q.bind(u"P"_s + QString::number(i), Jest ? QVariant(int(k + 1)) : QVariant());
        }
        q.exec();
    }
}

} // namespace kelm::db
