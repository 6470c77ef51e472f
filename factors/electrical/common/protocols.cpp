/*
 * Loads and replaces the protocols of one source and one kind inside the caller's transaction.
 * Saving deletes the stored rows and inserts the list afresh, so an empty list leaves none.
 * Loading sorts by NrProt and not by NrPoz, so the order saved need not be the order read back.
 */
#include "factors/electrical/common/protocols.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {
// An invalid date becomes a null that still has the date type, so the column is stored as NULL. On
// reading, toDate turns such a null back into an invalid date.
QVariant data(const QDate& d) {
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}
} // namespace

QList<TPradProt> CzytajProtokoly(db::Transaction& Tr, int IdZrodl, int RodzPrad) {
    db::Query& q = Tr.prepared(u"SELECT NrProt,PrzedmZakr,DataWyst,DataWazn FROM PPradProtPom "
                               u"WHERE IdZrodl = :Id AND RodzPrad = :R ORDER BY NrProt"_s);
    q.bind(u"Id"_s, IdZrodl).bind(u"R"_s, RodzPrad);
    q.exec();
    QList<TPradProt> l;
    while (q.next())
        l.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toDate(), q.value(3).toDate()});
    return l;
}

void ZapiszProtokoly(db::Transaction& Tr, int IdZrodl, int RodzPrad, const QList<TPradProt>& Lista) {
    db::Query& d = Tr.prepared(u"DELETE FROM PPradProtPom WHERE IdZrodl = :Id AND RodzPrad = :R"_s);
    d.bind(u"Id"_s, IdZrodl).bind(u"R"_s, RodzPrad);
    d.exec();
    int NrPoz = 0;
    for (const TPradProt& p : Lista) {
        db::Query& w =
            Tr.prepared(u"INSERT INTO PPradProtPom (IdZrodl,NrPoz,RodzPrad,NrProt,PrzedmZakr,DataWyst,"
                        u"DataWazn) VALUES (:Id, :Nr, :R, :NrProt, :PrzedmZakr, :DataWyst, :DataWazn)"_s);
        w.bind(u"Id"_s, IdZrodl).bind(u"Nr"_s, ++NrPoz).bind(u"R"_s, RodzPrad);
        w.bind(u"NrProt"_s, p.NrProt).bind(u"PrzedmZakr"_s, p.PrzedmZakr);
        w.bind(u"DataWyst"_s, data(p.DataWyst)).bind(u"DataWazn"_s, data(p.DataWazn));
        w.exec();
    }
}

} // namespace kelm::electrical
