/*
 * Shows context help: a number stored on a widget picks an HTML page, which opens in one reused
 * window. F1 passes through an application-wide event filter that climbs from the focused widget
 * to the first one with a positive number, then hands that number and its window to PokazPomoc.
 * The folder is looked up at each request, so an override counts from the next page on.
 */
#include "platform/ui/help_service.h"

#include "platform/ui/prompter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kelm::ui {

namespace {

QString& folderOverride() {
    static QString f;
    return f;
}

QString helpFolder() {
    if (!folderOverride().isEmpty()) return folderOverride();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/help");
}

class HelpWindow : public QDialog {
public:
    explicit HelpWindow(QWidget* parent) : QDialog(parent) {
        setObjectName(QStringLiteral("frmPomoc"));
        setWindowTitle(QStringLiteral("Pomoc"));
        auto* lay = new QVBoxLayout(this);
        browser = new QTextBrowser(this);
        browser->setObjectName(QStringLiteral("tbPomoc"));
        browser->setOpenExternalLinks(false);
        lay->addWidget(browser);
        resize(640, 480);
    }
    QTextBrowser* browser;
};

// The pointer turns null by itself when the window is deleted, for instance along with its parent,
// so the next request builds a new one.
QPointer<HelpWindow>& helpWindow() {
    static QPointer<HelpWindow> w;
    return w;
}

class HelpKeyFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ev)->key() == Qt::Key_F1) {
            QWidget* w = QApplication::focusWidget();
            // With no focused widget the search starts at the receiver; if that is no widget
            // either, the loop does not run and the key goes on.
            if (!w) w = qobject_cast<QWidget*>(obj);
            for (QWidget* p = w; p; p = p->parentWidget()) {
                int ctx = helpContext(p);
                if (ctx > 0) {
                    PokazPomoc(ctx, p->window());
                    return true;
                }
            }
        }
        return QObject::eventFilter(obj, ev);
    }
};

} // namespace

void setHelpFolder(const QString& folder) { folderOverride() = folder; }

void setHelpContext(QWidget* w, int context) { w->setProperty("HelpContext", context); }

// A widget without the property gives 0, which counts as no context, so the F1 search goes on to
// its parent.
int helpContext(const QWidget* w) { return w ? w->property("HelpContext").toInt() : 0; }

void PokazPomoc(int context, QWidget* parent) {
    const QString page = helpFolder() + QLatin1Char('/') + QString::number(context) + QStringLiteral(".html");
    if (!QFileInfo::exists(page)) {
        prompter().information(QStringLiteral("Pomoc"),
                               QStringLiteral("Brak strony pomocy dla tematu nr ") + QString::number(context),
                               parent);
        return;
    }
    auto& w = helpWindow();
    if (!w) w = new HelpWindow(parent);
    w->browser->setSource(QUrl::fromLocalFile(page));
    w->show();
    w->raise();
}

void installHelpKey(QApplication& app) { app.installEventFilter(new HelpKeyFilter(&app)); }

} // namespace kelm::ui
