/*
 * Loads versions of the Risk Score scale and keeps them in one list for the whole program.
 * WersjeRiskScore creates the list, DajIndeksWersji adds a version when it is first asked for, and
 * later readers share that object until ZwolnijWersjeRiskScore drops everything.
 * CzytajNajnowszaRiskScore bypasses the list and reads the newest row directly.
 */
#include "factors/own/risk_score.h"

#include "core/database_connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;

namespace kelm::own {

TRiskScore::TRiskScore(db::Transaction& Tr, int W) : Wersja(W) {
    db::Query q(Tr,
                u"SELECT Id, Opis1, Ryzyko1, KelmRyz1, Opis2, Ryzyko2, KelmRyz2, Opis3, Ryzyko3, KelmRyz3, "
                u"Opis4, Ryzyko4, KelmRyz4, Opis5, Ryzyko5, KelmRyz5 FROM ORiskScore WHERE Wersja = :W"_s);
    q.bind(u"W"_s, W).exec();
    // Wersja keeps the requested number even when no row exists; Istnieje tells the two cases
    // apart.
    if (!q.next()) return;
    Istnieje = true;
    const int Id = q.value(0).toInt();
    for (int i = 0; i < LiczbaPoziomow; ++i) {
        // Each level takes three columns after Id: level index 0 reads positions 1 to 3, index 4
        // reads 13 to 15.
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
    // Without any version MAX yields NULL, which toInt turns into 0.
    return q.next() ? q.value(0).toInt() : 0;
}

QList<TRiskScoreParam> TRiskScore::ParametryTypu(int Typ) const {
    QList<TRiskScoreParam> l;
    for (const TRiskScoreParam& p : Parametry)
        if (p.Typ == Typ) l.append(p);
    return l;
}

PoziomyRiskScore TRiskScore::Poziomy() const {
    PoziomyRiskScore p;
    p.Opis = Opis;
    p.Ryzyko = Ryzyko;
    p.KelmRyz = KelmRyz;
    return p;
}

namespace {
std::unique_ptr<ListaWersjiRiskScore>& lista() {
    // Holding a pointer lets the list be absent, which SaWersjeRiskScore reports without creating
    // it.
    static std::unique_ptr<ListaWersjiRiskScore> l;
    return l;
}
} // namespace

int ListaWersjiRiskScore::DajIndeksWersji(int W) {
    for (size_t i = 0; i < m_wersje.size(); ++i)
        if (m_wersje[i]->Wersja == W) return int(i);
    db::Transaction Tr(core::DajBazeDanych());
    auto Nowa = std::make_unique<TRiskScore>(Tr, W);
    Tr.commit();
    // Added only after loading and commit succeeded, so an exception leaves the list as it was. A
    // version without a row is kept too and is not queried again. The objects are held by pointer,
    // so references to them survive the vector's growth, but not ZwolnijWersjeRiskScore.
    m_wersje.push_back(std::move(Nowa));
    return int(m_wersje.size()) - 1;
}

ListaWersjiRiskScore& WersjeRiskScore() {
    if (!lista()) lista() = std::make_unique<ListaWersjiRiskScore>();
    return *lista();
}

void ZwolnijWersjeRiskScore() {
    lista().reset();
}

bool SaWersjeRiskScore() {
    return lista() != nullptr;
}

NajnowszaRiskScore CzytajNajnowszaRiskScore(db::Transaction& Tr) {
    db::Query q(Tr, u"SELECT Wersja, Ryzyko3, KelmRyz3, Ryzyko4, KelmRyz4, Ryzyko5 FROM ORiskScore "
                    u"ORDER BY Wersja DESC ROWS 1"_s);
    q.exec();
    NajnowszaRiskScore n;
    if (!q.next()) return n;
    PoziomyRiskScore p;
    // Fields not selected are set to 0, so this works only while WartDopRiskScore does not depend
    // on them.
    p.Ryzyko = {0, 0, q.value(1).toDouble(), q.value(3).toDouble(), q.value(5).toDouble()};
    p.KelmRyz = {0, 0, q.value(2).toInt(), q.value(4).toInt(), 0};
    n.Wersja = q.value(0).toInt();
    n.WartDop = WartDopRiskScore(p);
    return n;
}

} // namespace kelm::own
