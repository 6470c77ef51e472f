/*
 * Deletes or copies the sources behind a session's detail rows, for whichever card tables the
 * caller names. The callbacks do the work on a source itself, while this code finds the rows and
 * relinks them. A copy first clears the target, then finds its card row, reads the source rows
 * into memory and inserts them with new links. The caller owns the transaction, so a failure
 * midway is the caller's to roll back.
 */
#include "factors/electrical/common/source_copy.h"

#include "framework/detail_copy.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QList>
#include <QStringList>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

// Reads the first column to the end, so callers can run other statements while going through the
// numbers.
QList<int> liczby(db::Query& q) {
    QList<int> l;
    while (q.next())
        l << q.value(0).toInt();
    return l;
}

} // namespace

void UsunZrodlaKarty(db::Transaction& Tr, const QString& Pomiary, const QString& Szczegoly, int IdSesjaPom,
                     const UsunZrodloFn& Usun) {
    db::Query& q = Tr.prepared(u"SELECT ID FROM "_s + Pomiary + u" WHERE IDSesjaPom = :S ORDER BY ID"_s);
    q.bind(u"S"_s, IdSesjaPom);
    q.exec();
    const QList<int> Karty = liczby(q);
    if (Karty.isEmpty()) return;
    db::Query& z = Tr.prepared(u"SELECT IdZrodl FROM "_s + Szczegoly + u" WHERE ID = :Id"_s);
    z.bind(u"Id"_s, Karty.first());
    z.exec();
    for (int IdZrodl : liczby(z))
        Usun(Tr, IdZrodl);
}

bool KopiujDaneSzczZrodel(db::Transaction& Tr, const QString& M, const QString& D, int IdCzynn, int Zrodlo,
                          int Cel, const PytanieZrodel& Pytaj, const UsunZrodloFn& Usun,
                          const KopiujZrodloFn& Kopiuj) {
    db::Query& Cele = Tr.prepared(u"SELECT M.ID, D.IdZrodl FROM "_s + M + u" M JOIN "_s + D +
                                  u" D ON D.ID = M.ID WHERE M.IdCzynn = :C AND M.IDSesjaPom = :S"_s);
    Cele.bind(u"C"_s, IdCzynn).bind(u"S"_s, Cel);
    Cele.exec();
    QList<std::pair<int, int>> Stare;
    while (Cele.next())
        Stare.append({Cele.value(0).toInt(), Cele.value(1).toInt()});
    if (!Stare.isEmpty()) {
        // The question comes before the first deletion, so a refusal changes nothing. A missing
        // callback counts as a refusal.
        if (!Pytaj || !Pytaj(framework::kZastapicDaneSzcz)) return false;
        // There is one pair for each detail row, so a card can repeat. With (7, 10) and (7, 11),
        // the first pass deletes source 10 and all detail rows of card 7; the second deletes
        // source 11, and its DELETE finds no rows.
        for (const auto& [Id, IdZrodl] : Stare) {
            Usun(Tr, IdZrodl);
            db::Query& d = Tr.prepared(u"DELETE FROM "_s + D + u" WHERE ID = :Id"_s);
            d.bind(u"Id"_s, Id);
            d.exec();
        }
    }
    db::Query& t = Tr.prepared(u"SELECT ID FROM "_s + M + u" WHERE IdCzynn = :C AND IDSesjaPom = :S"_s);
    t.bind(u"C"_s, IdCzynn).bind(u"S"_s, Cel);
    t.exec();
    // A target that had detail rows also has a card row, so an empty list here means nothing was
    // deleted above.
    const QList<int> IdCelu = liczby(t);
    // Without the target's card row the sources would belong to no card.
    if (IdCelu.isEmpty()) return false;

    db::Query Zr(
        Tr, u"SELECT D.* FROM "_s + D + u" D JOIN "_s + M +
                u" M ON M.ID = D.ID WHERE M.IdCzynn = :C AND M.IDSesjaPom = :S ORDER BY D.ID, D.POMIARID"_s);
    Zr.bind(u"C"_s, IdCzynn).bind(u"S"_s, Zrodlo);
    Zr.exec();
    // All rows are held in memory first, because the inserts go into the same table that is being
    // read.
    QList<QList<QVariant>> Wiersze;
    QStringList Kolumny;
    for (int i = 0; i < Zr.columnCount(); ++i)
        Kolumny << Zr.columnName(i);
    while (Zr.next()) {
        QList<QVariant> w;
        for (int i = 0; i < Kolumny.size(); ++i)
            w << Zr.value(i);
        Wiersze << w;
    }
    QStringList Parametry;
    for (int i = 0; i < Kolumny.size(); ++i)
        Parametry << u":P"_s + QString::number(i);
    // The column names come from the detail table itself.
    db::Query Wstaw(Tr, u"INSERT INTO "_s + D + u" ("_s + Kolumny.join(u',') + u") VALUES ("_s +
                            Parametry.join(u',') + u")"_s);
    for (const QList<QVariant>& w : Wiersze) {
        for (int i = 0; i < Kolumny.size(); ++i) {
            QVariant v = w[i];
            // Only two columns change: ID becomes the target's card, and IDZRODL the number Kopiuj
            // returns for the new source. A row without a source keeps its null, and two rows
            // sharing a source get a copy each.
            if (Kolumny[i].compare(u"ID"_s, Qt::CaseInsensitive) == 0)
                v = IdCelu.first();
            else if (Kolumny[i].compare(u"IDZRODL"_s, Qt::CaseInsensitive) == 0 && !v.isNull())
                v = Kopiuj(Tr, v.toInt());
            // The statement names its parameters ":P0", ":P1" and so on, while bind takes the name
            // without the colon, so mid(1) gives "P0".
            Wstaw.bind(Parametry[i].mid(1), v);
        }
        Wstaw.exec();
    }
    // A source session without rows still returns true, but leaves the target's status as it was.
    if (!Wiersze.isEmpty()) {
        db::Query& s =
            Tr.prepared(u"UPDATE PCzynSes SET Status = 3 WHERE IDSesjaPom = :S AND IDCzynn = :C"_s);
        s.bind(u"S"_s, Cel).bind(u"C"_s, IdCzynn);
        s.exec();
    }
    return true;
}

} // namespace kelm::electrical
