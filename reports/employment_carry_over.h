#pragma once
// The yearly carry-over of the employment figures (OZatrudn): once per calendar year every
// structure element existing at the reference date that has figures for the year before and none
// for the year gets the year before's figures; OAktZatr records the year as done.

#include <QDate>

namespace kelm::db {
class Database;
class Transaction;
} // namespace kelm::db

namespace kelm::reports {

// Whether the carry-over of the year was done (OAktZatr has its row). Throws DbError.
bool ZatrudnieniePrzeniesione(db::Transaction& Tr, int Rok);

enum class WynikPrzeniesienia {
    Przeniesiono, // the year's rows were written and the year recorded
    JuzZrobione,  // another user recorded the year first: nothing written
};

// The carry-over for the year of DataStanu in one transaction of its own: the year is recorded
// first (its unique key makes a second, concurrent carry-over of the year fail as a duplicate,
// which means "done by someone else" and writes nothing), then every element existing at
// DataStanu (not deleted and created on or before it, or deleted on or after it) that has a row
// of the year before and none of the year gets one with the same six figures (an empty figure
// as 0). Any other failure rolls everything back and propagates (DbError). Ile, when given,
// receives the number of rows written.
WynikPrzeniesienia PrzeniesZatrudnienie(db::Database& Baza, const QDate& DataStanu, int* Ile = nullptr);

} // namespace kelm::reports
