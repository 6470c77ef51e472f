#pragma once
// Shared test environment: the private temp folder of this test process, and widget helpers.

#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

class QWidget;

namespace kelm::test {

// Private temporary folder of this test process (removed at exit).
QString tempDir();
// A fresh, empty sub-folder of tempDir() for one test.
QString freshDir(const QString& name);
// Source and build folders of the project.
QString sourceDir();
QString binaryDir();
// Lets queued events and deferred deletes run.
void pumpEvents(int rounds = 3);
// Runs fn on the modal window as soon as it is shown and active (call before the code that opens
// it). The watch ends when the window comes; deleting the returned timer ends it before.
QPointer<QTimer> whenModalShown(std::function<void(QWidget*)> fn);
// The same for the modal window of that objectName (e.g. a box that a modal window opens).
QPointer<QTimer> whenModalShown(const QString& objectName, std::function<void(QWidget*)> fn);
// Activates the window holding w and waits until it is the application's active window (focus
// and the checks on leaving a field need it); a failure of the running test, naming the window,
// when it does not become active within the wait.
bool makeActive(QWidget* w, int timeoutMs = 10000);
// Finds a child widget by objectName; nullptr when absent.
template <typename T> T* child(QWidget* parent, const QString& name);

} // namespace kelm::test

#include <QWidget>
template <typename T> T* kelm::test::child(QWidget* parent, const QString& name) {
    return parent ? parent->findChild<T*>(name) : nullptr;
}
