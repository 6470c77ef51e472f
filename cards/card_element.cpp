/*
 * Reads one row of OStrukt for the card and climbs IDRodzStrukt links to find a REGON, all through
 * one snapshot transaction, so the element and the elements above it come from the same state of
 * the tree. A separate function formats dates.
 */
#include "cards/card_element.h"

#include "core/database_connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;

namespace kelm::cards {

QString DajRegon(db::Transaction& Tr, int IdElementu) {
    db::Query q(Tr, u"SELECT IDRodzStrukt, NrPoz, NrRegon FROM OStrukt WHERE Id = :Id"_s);
    int id = IdElementu;
    // A damaged tree that loops must not hang the card: no path is longer than its elements.
    for (int krok = 0; krok < 1000 && id > 0; ++krok) {
        q.bind(u"Id"_s, id).exec();
        if (!q.next()) return {};
        const QString regon = q.value(2).toString().trimmed();
        if (!regon.isEmpty()) return regon;
        // The element's own REGON has been tested by now, so the top still counts before NrPoz 0
        // ends the climb.
        if (q.value(1).toInt() == 0) return {};
        id = q.value(0).toInt();
    }
    return {};
}

DaneElementu CzytajElement(int IdElementu) {
    DaneElementu d;
    db::Transaction tr(core::DajBazeDanych(), db::Transaction::Snapshot);
    db::Query q(tr, u"SELECT Kod, SkrotNazwa, DataUtw, IDRodzStrukt FROM OStrukt WHERE Id = :Id"_s);
    q.bind(u"Id"_s, IdElementu).exec();
    if (q.next()) {
        d.Kod = q.value(0).toString();
        d.SkrotNazwa = q.value(1).toString();
        d.DataUtw = q.value(2).toDate();
        const int rodzic = q.value(3).toInt();
        // An element that is its own parent has nothing above it, so its REGON stays empty.
        if (rodzic != IdElementu) d.Regon = DajRegon(tr, rodzic);
    }
    tr.commit();
    return d;
}

QString DataRejestru(const QDate& Data) {
    if (!Data.isValid()) return {};
    return QString::number(Data.day()) + u'/' + QString::number(Data.month()) + u'/' +
           QString::number(Data.year());
}

} // namespace kelm::cards
