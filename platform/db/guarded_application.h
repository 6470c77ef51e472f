#pragma once
// The program's application object: the last resort of the error path. A handler that is not run
// under db::guard and lets an exception out reaches Qt's event dispatch; here it is caught, shown
// through the one error display (over the window the user works in) and the program goes on with
// the next event. Handlers still go through db::guard: this catch is only what nothing escapes.

#include <QApplication>

namespace kelm::db {

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace kelm::db
