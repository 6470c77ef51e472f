// The program speaks Polish: Qt's own buttons and calendars in Polish, message boxes titled with
// the program's title, and Shift+F10 opening a context menu.

#include "platform/ui/context_menu_key.h"
#include "platform/ui/polish_language.h"
#include "platform/ui/prompter.h"
#include "support/printers.h"
#include "support/test_env.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QKeyEvent>
#include <QListWidget>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm;

namespace {

// Runs each test with Qt's Polish texts loaded and real message boxes. A failed ASSERT in SetUp
// keeps the test body from running, so missing translations show up as one clear message.
class PolishLanguage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui::installPolishLanguage())
            << "Qt's Polish translations are missing in " << ui::qtTranslationsFolder().toStdString()
            << " (package qt6-translations-l10n)";
        ui::setPrompter(nullptr); // the real prompter
    }
    // The default locale and the program title outlive a single test, so both are put back for
    // whatever runs next in the same process.
    void TearDown() override {
        ui::setProgramTitle({});
        QLocale::setDefault(QLocale::c());
    }
};

// Shows a question through the real prompter and answers "No"; returns the box's title and its
// button texts (without the mnemonic "&").
QStringList askAndDescribe(const QString& caption) {
    QStringList seen;
    // Registered before the question is asked, because yesNo returns only once the box is closed.
    // The captured list is still alive then, as the box ends within this function.
    test::whenModalShown([&seen](QWidget* box) {
        seen << box->windowTitle();
        QAbstractButton* no = nullptr;
        for (QAbstractButton* b : box->findChildren<QAbstractButton*>()) {
            // Qt may mark a mnemonic inside the text, and "&Nie" would not compare equal to "Nie".
            seen << b->text().remove(u'&');
            if (seen.last() == u"Nie"_s) no = b;
        }
        // Without a "Nie" button the box is closed all the same, so the test goes on to its checks
        // and does not hang in the modal loop.
        if (no)
            no->click();
        else
            box->close();
    });
    EXPECT_EQ(ui::prompter().yesNo(caption, u"Usunąć wskazaną sesję ?"_s), ui::Answer::No);
    return seen;
}

TEST_F(PolishLanguage, QuestionsHaveTakAndNieAndTheProgramsTitle) {
    ui::setProgramTitle(u"ryzyko"_s);
    QStringList seen = askAndDescribe(QString());
    // One title and two buttons.
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen.takeFirst(), u"ryzyko"_s) << "a box without a caption of its own";
    // The order of the buttons depends on the platform's style, so only the set of texts is
    // compared.
    seen.sort();
    EXPECT_EQ(seen, (QStringList{u"Nie"_s, u"Tak"_s}));

    // value(0) is the title, and gives an empty string if nothing was recorded.
    EXPECT_EQ(askAndDescribe(u"Usunąć dane ?"_s).value(0), u"Usunąć dane ?"_s)
        << "a caption of its own is kept";
}

TEST_F(PolishLanguage, CalendarsNameTheMonthsInPolish) {
    QDateEdit edit;
    edit.setCalendarPopup(true);
    edit.setDisplayFormat(u"yyyy-MM-dd"_s);
    edit.setDate(QDate(2024, 12, 5));
    EXPECT_EQ(edit.text(), u"2024-12-05"_s) << "the program's own date format";
    // Null unless the calendar popup was switched on above.
    QCalendarWidget* calendar = edit.calendarWidget();
    ASSERT_NE(calendar, nullptr);
    calendar->setCurrentPage(2024, 12);
    // An object name from inside Qt; if Qt renamed it, the next assertion would tell.
    auto* month = calendar->findChild<QToolButton*>(u"qt_calendar_monthbutton"_s);
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text(), u"grudzień"_s);
}

TEST_F(PolishLanguage, ShiftF10OpensTheContextMenuAtTheCurrentItem) {
    ui::installContextMenuKey();
    QListWidget list;
    list.addItems({u"Sesja A"_s, u"Sesja B"_s});
    list.setCurrentRow(1);
    // With this policy the widget emits a signal with the position and opens no menu itself, so
    // nothing blocks the test.
    list.setContextMenuPolicy(Qt::CustomContextMenu);
    QList<QPoint> requested;
    QObject::connect(&list, &QWidget::customContextMenuRequested, &list,
                     [&requested](const QPoint& p) { requested << p; });
    list.show();
    list.setFocus();

    QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    QApplication::sendEvent(&list, &f10);
    EXPECT_TRUE(requested.isEmpty()) << "F10 alone opens no menu";

    QKeyEvent shiftF10(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier);
    QApplication::sendEvent(&list, &shiftF10);
    ASSERT_EQ(requested.size(), 1);
    // Row 1, "Sesja B", was made current, so the position must fall on it and not on the first
    // row.
    EXPECT_EQ(list.itemAt(requested.at(0)), list.item(1)) << "at the current item";
}

} // namespace
