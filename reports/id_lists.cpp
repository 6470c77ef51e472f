/*
 * Fills and empties the temporary id tables of a report run and supplies the SQL conditions used
 * beside them. The three fills share wstaw, which deletes the old rows before it inserts, so a
 * repeated fill replaces the earlier ids. The condition functions only build text: :nowdata is
 * bound by whoever runs the statement, and two of them need OStrukt in it.
 */
#include "reports/id_lists.h"

#include "core/delphi.h"
#include "platform/db/id_blocks.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace {

// With Pozycje set, Kolumna is ignored and the columns are Id and Poz, which is why WypelnijTabPoz
// passes an empty name.
void wstaw(db::Transaction& Tr, const QString& Tabela, const QString& Kolumna, const QList<int>& Ids,
           bool Pozycje) {
    db::Query(Tr, u"DELETE FROM "_s + Tabela).exec();
    db::WstawIdBlokami(Tr, Tabela, Pozycje ? u"Id"_s : Kolumna, Ids, Pozycje ? u"Poz"_s : QString());
}

} // namespace

// Blank text gives an empty list, but an empty item throws: "3, 7" gives 3 and 7, "3," fails on
// its last item.
QList<int> IdZListy(const QString& Lista) {
    QList<int> l;
    if (Lista.trimmed().isEmpty()) return l;
    for (const QString& e : Lista.split(u',')) {
        bool ok = false;
        const int Id = e.trimmed().toInt(&ok);
        if (!ok) throw core::Exception(u"'"_s + e + u"' nie jest poprawną liczbą całkowitą"_s);
        l << Id;
    }
    return l;
}

void WypelnijTabStan(db::Transaction& Tr, const QList<int>& Ids) {
    wstaw(Tr, u"TMPIDSTAN"_s, u"IdPom"_s, Ids, false);
}

void UsunTabStan(db::Transaction& Tr) {
    db::Query(Tr, u"DELETE FROM TMPIDSTAN"_s).exec();
}

void WypelnijTabPoz(db::Transaction& Tr, const QList<int>& Ids) {
    wstaw(Tr, u"TMPIDPOZ"_s, {}, Ids, true);
}

void UsunTabPoz(db::Transaction& Tr) {
    db::Query(Tr, u"DELETE FROM TMPIDPOZ"_s).exec();
}

void WypelnijTabCzynn(db::Transaction& Tr, const QList<int>& Ids) {
    wstaw(Tr, u"TMPIDCZYNN"_s, u"IdCzynn"_s, Ids, false);
}

void UsunTabCzynn(db::Transaction& Tr) {
    db::Query(Tr, u"DELETE FROM TMPIDCZYNN"_s).exec();
}

QString WarunekStruktury(const QString& Kolumna) {
    return u" "_s + Kolumna + u" IN (SELECT IdPom FROM TMPIDSTAN) "_s;
}

QString WarunekIstnienia() {
    return u" (OStrukt.DataUtw <= :nowdata AND (OStrukt.DataUsun >= :nowdata OR OStrukt.DataUsun IS NULL)) "_s;
}

QString WarunekOstatniejSesji(const QString& Kolumna) {
    return u" "_s + Kolumna +
           u" = (SELECT MAX(s.Id) FROM OSesPom s WHERE s.IdStan = OStrukt.Id AND s.Data <= :nowdata) "_s;
}

} // namespace kelm::reports
