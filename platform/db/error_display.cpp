/*
 * Turns a caught exception into the single dialog the user sees, testing the specific types before
 * falling back to the text of any std::exception. showCurrentError rethrows the exception being
 * handled to recover its type and passes it to showError, so a handler needs only a bare catch.
 */
#include "platform/db/error_display.h"

#include "platform/db/dataset_error.h"
#include "platform/ui/prompter.h"

#include <QString>
#include <new>

using namespace Qt::StringLiterals;

namespace kelm::db {

namespace {

const QString kUwaga = u"Uwaga!"_s;

} // namespace

void showError(const std::exception& e, QWidget* parent) {
    // Must stay first: further down, the silent abort would reach the last warning and be shown.
    if (dynamic_cast<const DatasetAbort*>(&e)) return;
    if (const auto* d = dynamic_cast<const DbError*>(&e)) {
        if (d->isLockConflict())
            ui::prompter().message(busyMessage(), parent);
        else
            ui::prompter().warning(kUwaga, d->message(), parent);
        return;
    }
    if (const auto* d = dynamic_cast<const DatasetError*>(&e)) {
        ui::prompter().warning(kUwaga, d->message(), parent);
        return;
    }
    if (dynamic_cast<const std::bad_alloc*>(&e)) {
        ui::prompter().warning(kUwaga, u"Brak pamięci do wykonania operacji."_s, parent);
        return;
    }
    // The program's own exceptions carry their Polish message as UTF-8.
    ui::prompter().warning(kUwaga, QString::fromUtf8(e.what()), parent);
}

void showCurrentError(QWidget* parent) noexcept {
    try {
        try {
            // With no exception being handled, this rethrow ends the program through
            // std::terminate; the catch blocks here cannot stop it.
            throw;
        } catch (const std::exception& e) {
            showError(e, parent);
        } catch (...) {
            ui::prompter().warning(kUwaga, u"Nieoczekiwany błąd programu."_s, parent);
        }
    } catch (...) {
        // Showing the message failed itself (e.g. no memory left): nothing more can be done.
    }
}

} // namespace kelm::db
