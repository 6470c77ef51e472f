#pragma once
// The one way the program shows a failure to the user, and the guard that every handler which
// can fail runs through, so that no exception ever reaches Qt's event loop.
//
//   a busy server (lock conflict, deadlock, update conflict: SQLCODE -913)
//       -> the plain message "Server bazy danych zajęty! Spróbuj powtórzyć operację"
//   any other database error          -> a warning with the engine's text
//   a refused dataset operation       -> a warning with its text
//   a silent refusal (DatasetAbort)   -> nothing
//   the program's own exceptions      -> a warning with their Polish message
//
//   connect(bOk, &QPushButton::clicked, this, db::guard([this] { bOkClick(); }, this));
//   if (!db::guarded([&] { Zapisz(); }, this)) return;

#include <exception>
#include <type_traits>
#include <utility>

class QWidget;

namespace kelm::db {

void showError(const std::exception& e, QWidget* parent = nullptr);
// Shows the exception being handled; call it only inside a catch block.
void showCurrentError(QWidget* parent = nullptr) noexcept;

// Runs f; any exception is shown and false returned.
template <typename F> bool guarded(F&& f, QWidget* parent = nullptr) noexcept {
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        showCurrentError(parent);
        return false;
    }
}

// A slot that runs f under guarded(). f takes the signal's arguments or none at all.
template <typename F> auto guard(F f, QWidget* parent = nullptr) {
    return [f = std::move(f), parent](auto&&... args) mutable -> void {
        guarded(
            [&] {
                if constexpr (std::is_invocable_v<F&, decltype(args)...>)
                    f(std::forward<decltype(args)>(args)...);
                else
                    f();
            },
            parent);
    };
}

} // namespace kelm::db
