#include "platform/ui/context_menu_key.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPointer>

namespace kelm::ui {

namespace {

// Where the menu opens: at the current item of a list or tree, else at the middle of the widget.
QWidget* menuTarget(QWidget* focus, QPoint& pos) {
    if (auto* view = qobject_cast<QAbstractItemView*>(focus)) {
        const QRect r = view->visualRect(view->currentIndex());
        pos = r.isValid() ? r.center() : QPoint(0, 0);
        return view->viewport();
    }
    pos = focus->rect().center();
    return focus;
}

class ContextMenuKeyFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(ev);
            // Key events reach the window first, then the focused widget: the widget opens it.
            if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
                if (auto* focus = qobject_cast<QWidget*>(obj)) {
                    QPoint pos;
                    QWidget* target = menuTarget(focus, pos);
                    QContextMenuEvent menu(QContextMenuEvent::Keyboard, pos, target->mapToGlobal(pos),
                                           key->modifiers());
                    QApplication::sendEvent(target, &menu);
                    return true;
                }
            }
        }
        return QObject::eventFilter(obj, ev);
    }
};

} // namespace

void installContextMenuKey() {
    static QPointer<ContextMenuKeyFilter> installed;
    auto* app = QCoreApplication::instance();
    if (installed || !app) return;
    installed = new ContextMenuKeyFilter(app);
    app->installEventFilter(installed);
}

} // namespace kelm::ui
