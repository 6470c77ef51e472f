/*
 * Maps the criteria assessment to its session table and reads the factor's two thresholds from its
 * definition.
 */
#include "factors/own/criteria/measurements.h"

#include "core/database_connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;

namespace kelm::own {

const framework::ColumnMap<TPomCzynnikKryt>& TPomCzynnikKryt::Mapa() {
    static const framework::ColumnMap<TPomCzynnikKryt> mapa = Kolumny<TPomCzynnikKryt>(u"PCzynnWl_2"_s);
    return mapa;
}

void TPomCzynnikKryt::CzytajProgi() {
    db::Transaction Tr(core::DajBazeDanych());
    db::Query q(Tr, u"SELECT PRZEDZ1PRAWD, PRZEDZ2PRAWD FROM DPRWWLCZYN WHERE IDCZYNN = :Id"_s);
    q.bind(u"Id"_s, DajIdCzynn()).exec();
    const bool Jest = q.next();
    // A missing row sets both thresholds to 0, so values from an earlier read do not linger once
    // the definition is gone.
    Przedz1Prawd = Jest ? q.value(0).toFloat() : 0.0f;
    Przedz2Prawd = Jest ? q.value(1).toFloat() : 0.0f;
    Tr.commit();
}

} // namespace kelm::own
