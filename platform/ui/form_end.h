#pragma once
// Ending a form quietly.
//
// A form's handlers are connected to the signals of its own widgets. While Qt destroys a form
// (after the form's own destructor has run) it hides the window and deletes the widgets; a field
// that loses the focus then (a line edit's editingFinished, a view's current row) would still
// signal the half-destroyed form. endQuietly, called before that - first thing in a form's
// destructor or in the destructor of the base the forms share, or by the owner just before it
// deletes a form - takes the focus out of the form and blocks the signals of everything in it,
// so no handler of the form runs once its destruction has begun.

class QWidget;

namespace kelm::ui {

void endQuietly(QWidget* form);

} // namespace kelm::ui
