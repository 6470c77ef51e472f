#include "factors/own/risk_score.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;

namespace kelm::own {

TRiskScore::TRiskScore(db::Transaction& Tr, int W) : Wersja(W) {
    db::Query q(Tr,
                u"SELECT Id, Opis1, Ryzyko1, KelmRyz1, Opis2, Ryzyko2, KelmRyz2, Opis3, Ryzyko3, KelmRyz3, "
                u"Opis4, Ryzyko4, KelmRyz4, Opis5, Ryzyko5, KelmRyz5 FROM ORiskScore WHERE Wersja = :W"_s);
    q.bind(u"W"_s, W).exec();
    if (!q.next()) return;
    Istnieje = true;
    const int Id = q.value(0).toInt();
    for (int i = 0; i < LiczbaPoziomow; ++i) {
        Opis[i] = q.value(1 + 3 * i).toString();
        Ryzyko[i] = q.value(2 + 3 * i).toDouble();
        KelmRyz[i] = q.value(3 + 3 * i).toInt();
    }
    db::Query p(Tr, u"SELECT Typ, NrPoz, OpisPodst, OpisUszcz1, OpisUszcz2, Wartosc FROM ORiskScoreParam "
                    u"WHERE Id_ORiskScore = :Id ORDER BY Typ, NrPoz"_s);
    p.bind(u"Id"_s, Id).exec();
    while (p.next())
        Parametry.append({p.value(0).toInt(), p.value(1).toInt(), p.value(2).toString(),
                          p.value(3).toString(), p.value(4).toString(), p.value(5).toFloat()});
}

int TRiskScore::NajnowszaWersja(db::Transaction& Tr) {
    db::Query q(Tr, u"SELECT Max(Wersja) AS Wersja FROM ORiskScore "_s);
    q.exec();
    return q.next() ? q.value(0).toInt() : 0;
}

QList<TRiskScoreParam> TRiskScore::ParametryTypu(int Typ) const {
    QList<TRiskScoreParam> l;
    for (const TRiskScoreParam& p : Parametry)
        if (p.Typ == Typ) l.append(p);
    return l;
}

} // namespace kelm::own
