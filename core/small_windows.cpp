/*
 * Hands out one shared instance of each small window and centres windows on their screen. An
 * accessor first asks the window registry for an instance and otherwise creates and keeps its own
 * on first use. resetSmallWindows deletes the instances created here and leaves those of the
 * registry alone.
 */
#include "core/small_windows.h"

#include "core/memo_window.h"
#include "core/message_window.h"
#include "core/progress_window.h"
#include "core/stat_rep_window.h"
#include "core/window_registry.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace kelm::core {

namespace {

template <typename T> QPointer<T>& wlasne() {
    // One pointer per window type, since each instantiation has its own static. QPointer turns
    // null when the window is deleted elsewhere, so okno() then creates a new one instead of
    // returning a dead pointer.
    static QPointer<T> okno;
    return okno;
}

template <typename T> T* okno(const QString& className) {
    if (auto* w = qobject_cast<T*>(windowRegistry().instance(className))) return w;
    QPointer<T>& p = wlasne<T>();
    if (!p) p = new T();
    return p.data();
}

template <typename T> void usun() {
    delete wlasne<T>().data();
    wlasne<T>() = nullptr;
}

} // namespace

void registerSmallWindows() {
    WindowRegistry& r = windowRegistry();
    r.add(u"TfrmProgres"_s, [] { return new TfrmProgres(); });
    r.add(u"TfrmMessage"_s, [] { return new TfrmMessage(); });
    r.add(u"TMemForm"_s, [] { return new TMemForm(); });
    r.add(u"TfrmStatRep"_s, [] { return new TfrmStatRep(); });
}

TfrmMessage* frmMessage() {
    return okno<TfrmMessage>(u"TfrmMessage"_s);
}
TfrmStatRep* frmStatRep() {
    return okno<TfrmStatRep>(u"TfrmStatRep"_s);
}
TfrmProgres* frmProgres() {
    return okno<TfrmProgres>(u"TfrmProgres"_s);
}
TMemForm* MemForm() {
    return okno<TMemForm>(u"TMemForm"_s);
}

void resetSmallWindows() {
    usun<TfrmMessage>();
    usun<TfrmStatRep>();
    usun<TfrmProgres>();
    usun<TMemForm>();
}

void centrujNaEkranie(QWidget* Window) {
    if (!Window) return;
    const QScreen* screen = Window->screen() ? Window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // The frame geometry includes the title bar and borders, and move() also places the frame's
    // corner. On a free area of 1920 x 1080 at 0,0 a 400 x 80 frame goes to 760,500.
    QRect r = Window->frameGeometry();
    r.moveCenter(screen->availableGeometry().center());
    Window->move(r.topLeft());
}

} // namespace kelm::core
