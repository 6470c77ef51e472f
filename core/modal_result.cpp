/*
 * Keeps a form's result in a dynamic property and closes dialogs through the event queue, so the
 * handler that sets a result finishes first.
 */
#include "core/modal_result.h"

#include <QDialog>
#include <QMetaObject>
#include <QPointer>
#include <QVariant>

namespace kelm::core {

namespace {
const char* const kProperty = "ModalResult";
}

void setFormModalResult(QWidget* form, int result) {
    if (!form) return;
    form->setProperty(kProperty, result);
    auto* dialog = qobject_cast<QDialog*>(form);
    if (!dialog || result == mrNone) return;
    QPointer<QDialog> guard(dialog);
    QMetaObject::invokeMethod(
        dialog,
        [guard] {
            if (!guard) return;
            // Read again on delivery, so the latest result counts. Resetting it below makes a
            // second queued call do nothing.
            const int r = guard->property(kProperty).toInt();
            if (r == mrNone || !guard->isVisible()) return;
            guard->setProperty(kProperty, mrNone);
            guard->done(r);
        },
        Qt::QueuedConnection);
}

int formModalResult(const QWidget* form) { return form ? form->property(kProperty).toInt() : mrNone; }

} // namespace kelm::core
