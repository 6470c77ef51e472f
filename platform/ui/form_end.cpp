#include "platform/ui/form_end.h"

#include <QApplication>
#include <QWidget>

namespace kelm::ui {

void endQuietly(QWidget* form) {
    if (!form) return;
    // Every object of the form: its widgets, and the models and selection models its views own.
    // Their signals are blocked, and the form no longer filters their events (a form that checks
    // a field when the focus leaves it does so in its event filter).
    const QList<QObject*> objects = form->findChildren<QObject*>();
    for (QObject* o : objects) {
        o->blockSignals(true);
        o->removeEventFilter(form);
    }
    form->removeEventFilter(form);
    if (qApp) qApp->removeEventFilter(form);
    // The focus leaves now, with nothing of the form listening, rather than while Qt deletes the
    // widgets.
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == form || form->isAncestorOf(focus))) focus->clearFocus();
}

} // namespace kelm::ui
