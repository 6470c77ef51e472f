#pragma once
// Context help: a help context number opens help/<number>.html beside the program.

class QApplication;
class QWidget;

namespace kelm::ui {

// Opens the help page of the context in the help window; says so when there is none.
void PokazPomoc(int context, QWidget* parent = nullptr);

// The help context of a window: stored as the dynamic property "HelpContext".
void setHelpContext(QWidget* w, int context);
int helpContext(const QWidget* w);

// Makes F1 anywhere open the help of the focused window (the nearest ancestor with a context).
void installHelpKey(QApplication& app);

// Folder searched for help pages; beside the program unless set (tests).
void setHelpFolder(const QString& folder);

} // namespace kelm::ui
