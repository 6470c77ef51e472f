/*
 * Wraps Qt's event delivery in one catch-all that hands the exception in flight to the error
 * display.
 */
#include "platform/db/guarded_application.h"

#include "platform/db/error_display.h"

#include <QWidget>

namespace kelm::db {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        QWidget* parent = QApplication::activeModalWidget();
        if (!parent) parent = QApplication::activeWindow();
        showCurrentError(parent);
        // The event is reported as not handled, and the event loop continues.
        return false;
    }
}

} // namespace kelm::db
