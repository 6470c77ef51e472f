/*
 * Reads and replaces a hazard's pair of thresholds with SQL assembled from the table and column
 * names that TabelaProgowRodzaju gives for it. Both reads end in the same query, one in the
 * caller's transaction and one in a snapshot of its own. The write leaves the commit to the
 * caller.
 */
#include "factors/electrical/common/thresholds.h"

#include "core/database_connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

// Table and column names come only from the constant table list of the rules.
ProgiPrawdWart CzytajProgi(db::Transaction& Tr, ProgiPrawd Rodzaj) {
    const TabelaProgow& T = TabelaProgowRodzaju(Rodzaj);
    db::Query q(Tr, u"SELECT FIRST 1 "_s + QString::fromUtf16(T.KolumnaP1) + u", "_s +
                        QString::fromUtf16(T.KolumnaP2) + u" FROM "_s + QString::fromUtf16(T.Tabela) +
                        u" ORDER BY Id"_s);
    q.exec();
    ProgiPrawdWart P;
    if (q.next()) {
        P.P1 = q.value(0).toFloat();
        P.P2 = q.value(1).toFloat();
    }
    return P;
}

ProgiPrawdWart CzytajProgi(ProgiPrawd Rodzaj) {
    db::Transaction Tr(core::DajBazeDanych(), db::Transaction::Snapshot);
    return CzytajProgi(Tr, Rodzaj);
}

void ZapiszProgi(db::Transaction& Tr, ProgiPrawd Rodzaj, ProgiPrawdWart Progi) {
    const TabelaProgow& T = TabelaProgowRodzaju(Rodzaj);
    const QString Tabela = QString::fromUtf16(T.Tabela);
    // The delete comes before the insert because the read takes the row with the lowest Id: an
    // older row left behind could be read in place of the new one. Both statements run in Tr, so a
    // rollback brings the old pair back.
    db::Query(Tr, u"DELETE FROM "_s + Tabela).exec();
    db::Query q(Tr, u"INSERT INTO "_s + Tabela + u" ( "_s + QString::fromUtf16(T.KolumnaP1) + u", "_s +
                        QString::fromUtf16(T.KolumnaP2) +
                        u", DataWpr, DataObow, Id ) VALUES (:P1, :P2, :DataWpr, :DataObow, 1)"_s);
    q.bind({{u"P1"_s, double(Progi.P1)},
            {u"P2"_s, double(Progi.P2)},
            {u"DataWpr"_s, QDate(1900, 1, 1)},
            {u"DataObow"_s, QDate(2100, 1, 1)}});
    q.exec();
}

} // namespace kelm::electrical
