#pragma once
// One change in a transaction of its own, with the program's error display.

#include "platform/db/error_display.h"
#include "platform/db/transaction.h"

namespace kelm::db {

// Runs fn(Tr) in a transaction committed when fn returns; any failure rolls it back, is shown
// and false returned.
template <typename Fn> bool guardedTransaction(Database& Baza, Fn&& fn, QWidget* parent = nullptr) noexcept {
    return guarded(
        [&] {
            Transaction Tr(Baza);
            std::forward<Fn>(fn)(Tr);
            Tr.commit();
        },
        parent);
}

} // namespace kelm::db
