#pragma once
// Modal results of the program's dialogs. A dialog's result is kept as its dynamic property
// "ModalResult": setting a non-zero result closes a shown QDialog with that result (exec()
// returns it) once the current event has been handled, unless a handler sets mrNone first.

class QWidget;

namespace kelm::core {

enum : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
};

void setFormModalResult(QWidget* form, int result);
int formModalResult(const QWidget* form);

} // namespace kelm::core
