#include "platform/ui/form_end.h"

#include <QApplication>
#include <QWidget>

namespace kelm::ui {

void endQuietly(QWidget* form) {
    if (!form) return;
    // Every object of the form: its widgets, and the models and selection models its views own.
    const QList<QObject*> objects = form->findChildren<QObject*>();
    for (QObject* o : objects) o->blockSignals(true);
    // The focus leaves now, with the signals blocked, rather than while Qt deletes the widgets.
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == form || form->isAncestorOf(focus))) focus->clearFocus();
}

} // namespace kelm::ui
