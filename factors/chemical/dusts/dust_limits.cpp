/*
 * Reads the dated limit records, either the newest one for a date or the whole list of silica
 * ranges. The validity interval is open at its start: a record with DataWpr 2018-08-20 first
 * applies on 2018-08-21. Both functions run in the caller's transaction and leave the commit to
 * it.
 */
#include "factors/chemical/dusts/dust_limits.h"

#include "factors/chemical/rules/dust_kinds.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;

namespace kelm::chemical {

std::optional<WierszNDSPylu> CzytajNDSPylu(db::Transaction& Tr, int IdCzynn, const QDate& Data,
                                           const std::optional<QString>& Nazwa) {
    // The name condition is in the text only when a name is given, so its parameter is bound under
    // the same test. Where several records match, the latest DataWpr wins.
    db::Query& q = Tr.prepared(
        u"SELECT NDSCalk, NDSResp, TypCzynn, Oznaczenie, JednCalk, JednResp FROM DNDSPylK "
        u"WHERE IdCzynn = :Id AND DataWpr < :D AND DataObow >= :D"_s +
        (Nazwa ? u" AND NazwaPrzedz = :Nazwa"_s : QString()) + u" ORDER BY DataWpr DESC, PrzedzKrzem"_s);
    q.bind(u"Id"_s, IdCzynn).bind(u"D"_s, Data);
    if (Nazwa) q.bind(u"Nazwa"_s, *Nazwa);
    q.exec();
    if (!q.next()) return std::nullopt;
    WierszNDSPylu w;
    w.NDSCalk = q.value(u"NDSCalk"_s).toFloat();
    w.NDSResp = q.value(u"NDSResp"_s).toFloat();
    w.TypCzynn = q.value(u"TypCzynn"_s).toInt();
    w.Oznaczenie = q.value(u"Oznaczenie"_s).toInt();
    w.JednCalk = q.value(u"JednCalk"_s).toString();
    w.JednResp = q.value(u"JednResp"_s).toString();
    return w;
}

QList<TPylKrzemNDS> DajListeNDSKrzem(db::Transaction& Tr, int IdCzynn, const QDate& Data) {
    db::Query& q = Tr.prepared(
        u"SELECT NDSCalk, NDSResp, NazwaPrzedz FROM DNDSPylK WHERE IdCzynn = :Id AND DataWpr < :D "
        u"AND DataObow >= :D ORDER BY PrzedzKrzem DESC"_s);
    q.bind(u"Id"_s, IdCzynn).bind(u"D"_s, DataListyKrzem(Data));
    q.exec();
    QList<TPylKrzemNDS> lista;
    // Rows come in descending order and each is put in front, so 3, 2, 1 ends as 1, 2, 3.
    while (q.next())
        lista.prepend({q.value(u"NazwaPrzedz"_s).toString(), q.value(u"NDSCalk"_s).toFloat(),
                       q.value(u"NDSResp"_s).toFloat()});
    return lista;
}

} // namespace kelm::chemical
