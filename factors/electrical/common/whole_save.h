#pragma once
// A save of an electrical source inside the caller's transaction (the card's): the statements run
// under a savepoint, released when they all succeeded; on any error what they wrote is undone, the
// error is shown and false returned, so a source is stored as a whole or not at all and the
// caller's transaction stays usable.

#include <functional>

class QWidget;

namespace kelm::db {
class Transaction;
}

namespace kelm::electrical {

bool ZapiszJakoCalosc(db::Transaction& Tr, QWidget* Okno, const std::function<void()>& Zapis);

} // namespace kelm::electrical
