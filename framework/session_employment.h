#pragma once
// The employees of a workstation as the measurement-session window needs them: the people
// employed on the session date with their counts per worker group, and the yearly counts of
// employees exposed to hazardous and onerous factors that a stored session writes into OZatrudn.
// Both work in the caller's transaction; database errors reach the caller.

#include "framework/session_window_rules.h"

#include <QDate>
#include <QList>

namespace kelm::db {
class Transaction;
}

namespace kelm::framework {

class TSesjaPom;
class TStanowisko;

struct ZatrudnieniNaDzien {
    QList<TZatrOsob> Osoby; // by surname and first name
    LiczbyZatrudnionych Liczby;
};

// The people of workstation IdStan employed on Data: taken on no later than Data and not gone
// before it (an employment that ends on Data still counts).
ZatrudnieniNaDzien CzytajZatrudnionych(db::Transaction& Tr, int IdStan, const QDate& Data);

// Writes the yearly exposed counts of the workstation for the year of DataSesji up to the year
// before its next later session, but not beyond the year of DataStanu. The exposure comes from
// the measurements (as held in memory) of the session of that year with the highest identifier;
// the people counted are those employed on 31 December of each year (an employment ending that
// day does not count). An existing year row gets only Zagrozeni and Uciazliwi; a missing one is
// inserted with the head counts and the night workers of the previous year's row.
void ZapiszZatrudnienie(db::Transaction& Tr, TStanowisko& Stanowisko, const QDate& DataSesji,
                        const QDate& DataStanu);

} // namespace kelm::framework
