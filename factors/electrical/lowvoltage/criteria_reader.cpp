// Reading the criteria of a low-voltage variant.

#include "factors/electrical/lowvoltage/criteria_reader.h"

#include "core/database_connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

QList<KryteriumPradNis> CzytajKrytWariantu(db::Transaction& Tr, int n) {
    db::Query q(Tr, u"SELECT IdKryterium, Kryterium, IlPar, NazwyPar FROM KWPradNis"
                    u" WHERE IDWariantu = :IDWariantu ORDER BY IdKryterium"_s);
    q.bind(u"IDWariantu"_s, n).exec();
    QList<KryteriumPradNis> wiersze;
    // The size test stands first, so that no row is fetched beyond the limit. IdKryterium and
    // IlPar are kept with their signs, which the criteria window reads later.
    while (wiersze.size() < kWierszyKryteriow && q.next()) {
        KryteriumPradNis w;
        w.IdKryterium = q.value(0).toInt();
        w.Kryterium = q.value(1).toString();
        w.IlPar = q.value(2).toInt();
        w.NazwyPar = q.value(3).toString();
        wiersze.append(w);
    }
    return UlozKryteria(wiersze);
}

QList<KryteriumPradNis> CzytajKrytWariantu(int n) {
    // The snapshot serves the read alone: it ends with the function, after the list has been
    // built, and no commit is needed because nothing was written.
    db::Transaction tr(core::DajBazeDanych(), db::Transaction::Snapshot);
    return CzytajKrytWariantu(tr, n);
}

} // namespace kelm::electrical
