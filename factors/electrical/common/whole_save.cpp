/*
 * Runs a group of writes under a savepoint of the caller's transaction, so that a failure undoes
 * that group alone.
 */
#include "factors/electrical/common/whole_save.h"

#include "platform/db/error_display.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

bool ZapiszJakoCalosc(db::Transaction& Tr, QWidget* Okno, const std::function<void()>& Zapis) {
    // Stands outside the try: without a savepoint there is nothing to roll back to, and the error
    // goes to the caller.
    db::Query(Tr, u"SAVEPOINT ZAPIS_ZRODLA"_s).exec();
    try {
        Zapis();
        db::Query(Tr, u"RELEASE SAVEPOINT ZAPIS_ZRODLA"_s).exec();
    } catch (...) {
        db::showCurrentError(Okno);
        // Guarded because the rollback can fail too, and the caller expects false, not an
        // exception.
        db::guarded([&] { db::Query(Tr, u"ROLLBACK TO SAVEPOINT ZAPIS_ZRODLA"_s).exec(); }, Okno);
        return false;
    }
    return true;
}

} // namespace kelm::electrical
