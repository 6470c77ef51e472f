/*
 * Checks help by context number: F1 sent to a field opens the page named after the number set on
 * its dialog, and a number with no page ends in an information box. The help folder has to be set
 * and the key installed on the application before the key event is sent.
 */
#include "platform/ui/help_service.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextBrowser>
#include <gtest/gtest.h>

using namespace kelm;

namespace {
QTextBrowser* openHelpBrowser() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmPomoc") && w->isVisible())
            return w->findChild<QTextBrowser*>(QStringLiteral("tbPomoc"));
    return nullptr;
}
} // namespace

TEST(HelpService, F1OpensThePageOfTheWindowsContextOrSaysThereIsNone) {
    const QString dir = test::freshDir(QStringLiteral("help"));
    QFile f(dir + QStringLiteral("/120.html"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body>Stanowiska pracy</body></html>");
    // Closed at once, so the text is on disk before the browser reads the page.
    f.close();
    ui::setHelpFolder(dir);
    ui::installHelpKey(*qApp);

    QDialog win;
    ui::setHelpContext(&win, 120);
    auto* edit = new QLineEdit(&win);
    win.show();
    edit->setFocus();
    test::pumpEvents();

    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(edit, &f1);
    QTextBrowser* b = openHelpBrowser();
    ASSERT_NE(nullptr, b);
    EXPECT_TRUE(b->toPlainText().contains(QStringLiteral("Stanowiska pracy")));

    // The test wrote only 120.html, so 121 has no page to open.
    test::PrompterGuard g;
    g->expectInformation(QStringLiteral("121"));
    ui::PokazPomoc(121, &win);
}
