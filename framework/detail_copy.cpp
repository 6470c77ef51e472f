/*
 * Copies a factor's detail rows from one session's card to another's within the caller's
 * transaction. A copy function registered for the factor takes precedence; otherwise the
 * registered table pairs are copied generically. The generic path finds the target card, asks
 * before clearing rows already there, deletes in list order and inserts in reverse order. The
 * target's status changes only after rows have been inserted.
 */
#include "framework/detail_copy.h"

#include "framework/family_registry.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVariant>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kelm::framework {

// Names cannot be bound as parameters, so they are joined into the statement after this check:
// "A1_$" passes, "1A" and an empty name throw. The result refers to the argument itself and must
// not outlive it.
const QString& nazwaSql(const QString& nazwa) {
    static const QRegularExpression wzor(u"^[A-Za-z][A-Za-z0-9_$]*$"_s);
    if (!wzor.match(nazwa).hasMatch()) throw std::invalid_argument("niedozwolona nazwa w zapytaniu");
    return nazwa;
}

void ustawStatusSkopiowany(int IdSesji, int IdCzynn, db::Transaction& Tr) {
    db::Query& q =
        Tr.prepared(u"UPDATE PCZYNSES SET STATUS = 3 WHERE IDSESJAPOM = :IdSes AND IDCZYNN = :IdCzynn"_s);
    q.bind(u"IdSes"_s, IdSesji).bind(u"IdCzynn"_s, IdCzynn);
    q.exec();
}

namespace {


// The card row (its ID) of a factor in a session, 0 when there is none.
int idKarty(const QString& Karta, int IdSesji, int IdCzynn, db::Transaction& Tr) {
    db::Query& q = Tr.prepared(u"SELECT ID FROM "_s + nazwaSql(Karta) +
                               u" WHERE IDCZYNN = :IdCzynn AND IDSESJAPOM = :IdSes"_s);
    q.bind(u"IdCzynn"_s, IdCzynn).bind(u"IdSes"_s, IdSesji);
    q.exec();
    // The first row decides. The loop below reads off the remaining ones, as the query object is
    // held by the transaction and not by this function.
    const int Id = q.next() ? q.value(0).toInt() : 0;
    while (q.next()) {
    }
    return Id;
}

int liczWiersze(const QString& Tabela, int Id, db::Transaction& Tr) {
    db::Query& q = Tr.prepared(u"SELECT COUNT(*) FROM "_s + nazwaSql(Tabela) + u" WHERE ID = :Id"_s);
    q.bind(u"Id"_s, Id);
    q.exec();
    // A COUNT without grouping yields one row even for an empty table, so the result needs no
    // test.
    q.next();
    const int n = q.value(0).toInt();
    while (q.next()) {
    }
    return n;
}


// The source rows of one table appended under the target card: ID takes the target's card id,
// the kept columns are left to the target, every other column takes the source value.
int kopiujWiersze(const CardTablePair& P, int IdZrodla, int IdCelu, db::Transaction& Tr) {
    db::Query Zrodlo(Tr, u"SELECT * FROM "_s + nazwaSql(P.detailTable) + u" WHERE ID = :Id"_s);
    Zrodlo.bind(u"Id"_s, IdZrodla);
    Zrodlo.exec();
    QStringList Kolumny;
    QList<int> Indeksy;
    // The column list comes from the result set, so a column added to the table is copied without
    // a change here. Indeksy remembers source positions because skipped columns shift the
    // numbering: with ID, LP, X and LP kept, Kolumny is ID, X and Indeksy is 0, 2.
    for (int i = 0; i < Zrodlo.columnCount(); ++i) {
        const QString k = Zrodlo.columnName(i);
        if (P.keptColumns.contains(k, Qt::CaseInsensitive)) continue;
        Kolumny << nazwaSql(k);
        Indeksy << i;
    }
    QStringList Parametry;
    for (int i = 0; i < Kolumny.size(); ++i)
        Parametry << u":P"_s + QString::number(i);
    db::Query Wstaw(Tr, u"INSERT INTO "_s + P.detailTable + u" ("_s + Kolumny.join(u", "_s) +
                            u") VALUES ("_s + Parametry.join(u", "_s) + u")"_s);
    int Ile = 0;
    while (Zrodlo.next()) {
        for (int i = 0; i < Kolumny.size(); ++i) {
            // Parameter names are stored with their colon for the SQL text, while bind takes them
            // without it, hence mid(1). The ID column is the one value not taken from the source;
            // it ties the new row to the target card.
            const bool Klucz = Kolumny[i].compare(u"ID"_s, Qt::CaseInsensitive) == 0;
            Wstaw.bind(Parametry[i].mid(1), Klucz ? QVariant(IdCelu) : Zrodlo.value(Indeksy[i]));
        }
        Wstaw.exec();
        ++Ile;
    }
    return Ile;
}

} // namespace

// The target comes before the source here, but after it in KopiujTabeleSzcz and in the registered
// copy. All are plain ints, so the compiler will not notice a swap.
bool KopiujDaneSzcz(int Cel, int Zrodlo, int WersjaKarty, int IdCzynn, db::Transaction& Tr,
                    const PytanieZastapienia& Pytaj) {
    if (!FamilyRegistry::exists()) return false;
    if (const FamilyRegistry::DetailCopy* Kopia = FamilyRegistry::current().detailCopy(IdCzynn))
        return (*Kopia)(IdCzynn, Zrodlo, Cel, Tr, Pytaj);
    const QList<CardTablePair> Pary = FamilyRegistry::current().cardTables(IdCzynn, WersjaKarty);
    if (Pary.isEmpty()) return false;
    return KopiujTabeleSzcz(Pary, IdCzynn, Zrodlo, Cel, Tr, Pytaj);
}

bool KopiujTabeleSzcz(const QList<CardTablePair>& Pary, int IdCzynn, int Zrodlo, int Cel, db::Transaction& Tr,
                      const PytanieZastapienia& Pytaj) {
    if (Pary.isEmpty()) return false;
    // The first pair names the card table for the whole list, so pairs of different card tables
    // must not be mixed.
    const QString& Karta = Pary.first().cardTable;
    // Without the target's card row the rows would belong to no card.
    const int IdCelu = idKarty(Karta, Cel, IdCzynn, Tr);
    if (IdCelu == 0) return false;
    bool SaWiersze = false;
    for (const CardTablePair& P : Pary)
        SaWiersze = SaWiersze || liczWiersze(P.detailTable, IdCelu, Tr) > 0;
    if (SaWiersze) {
        // An empty callback counts as a refusal. The question comes before the first DELETE, so a
        // refusal leaves the target as it was.
        if (!Pytaj || !Pytaj(kZastapicDaneSzcz)) return false;
        // Sub-detail tables are registered before the detail tables their rows belong to.
        for (const CardTablePair& P : Pary) {
            db::Query& q = Tr.prepared(u"DELETE FROM "_s + nazwaSql(P.detailTable) + u" WHERE ID = :Id"_s);
            q.bind(u"Id"_s, IdCelu);
            q.exec();
        }
    }
    const int IdZrodla = idKarty(Karta, Zrodlo, IdCzynn, Tr);
    int Skopiowane = 0;
    // Going backwards puts the detail rows in before the sub-detail rows that belong to them, the
    // reverse of the deletion. A source without a card row inserts nothing, and the result is
    // still true.
    if (IdZrodla != 0)
        for (auto it = Pary.crbegin(); it != Pary.crend(); ++it)
            Skopiowane += kopiujWiersze(*it, IdZrodla, IdCelu, Tr);
    if (Skopiowane > 0) ustawStatusSkopiowany(Cel, IdCzynn, Tr);
    return true;
}

} // namespace kelm::framework
