/*
 * Collects employments by workstation id in one pass and then counts them by sex code for a date
 * without another query.
 */
#include "reports/employment_on_date.h"

#include "platform/db/query.h"

using namespace Qt::StringLiterals;

namespace kelm::reports {

QString ZapytanieZatrudnien(const QString& Zrodlo) {
    return u"SELECT p.IdStan, p.DataZatr, p.DataZak, o.Plec FROM "_s + Zrodlo +
           u" JOIN ODanOs o ON o.IdOsoby = p.IdPrac "_s;
}

void DodajZatrudnienia(db::Query& q, QHash<int, QList<ZatrudnienieOsoby>>& Stanowiska) {
    // Columns are read by position, in the order ZapytanieZatrudnien selects them.
    while (q.next())
        Stanowiska[q.value(0).toInt()].append({q.value(1).toDate(), q.value(2).toDate(), q.value(3).toInt()});
}

std::array<int, 4> ZatrudnieniNaDzien(const QList<ZatrudnienieOsoby>& Zatrudnienia, const QDate& Data) {
    std::array<int, 4> W{};
    for (const ZatrudnienieOsoby& z : Zatrudnienia) {
        // An employment from 1 to 10 March counts on 1 and 9 March but not on 10 March.
        if (!(z.Od <= Data) || (z.Do.isValid() && !(z.Do > Data))) continue;
        switch (z.Plec) {
        case 1: ++W[0]; break;
        case 2: ++W[1]; break;
        case 3: ++W[2]; break;
        case 4:
        case 5: ++W[3]; break;
        default: break;
        }
    }
    return W;
}

} // namespace kelm::reports
