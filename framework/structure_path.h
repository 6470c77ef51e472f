#pragma once
// The structure path of an element of the enterprise structure, as the cards and reports print
// it, and the enterprise it belongs to.

#include <QString>

namespace kelm::db {
class Transaction;
}

namespace kelm::framework {

// The structure path of an element: one line per level from the top element down to the
// element, each ended by CR. The full name is used when PelnaNazwa is 1, the option
// WydrKPPelnaNazwa is on and the name is not blank; otherwise the short name. An unknown id
// gives CR alone.
QString DajSciezkeStrukt(db::Transaction& Tr, int Id, int PelnaNazwa);

// The enterprise of an element: the first element of level 0 on the way up from it (the element
// itself when it is one); 0 when there is none.
int DajIdPrzedsiebiorstwa(db::Transaction& Tr, int Id);

} // namespace kelm::framework
