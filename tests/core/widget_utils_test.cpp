/*
 * Checks the helpers that work on Qt widgets: setting a check state without running handlers,
 * measuring list widths, asking for confirmation and telling when a field is left. Handlers are
 * watched through a counter, the user's answers come from a scripted prompter, and focus events
 * are built by hand, so no test needs a person at the screen.
 */
#include "core/widget_utils.h"

#include "core/delphi.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace kelm::core;
using namespace Qt::Literals::StringLiterals;

TEST(WidgetUtils, SilentCheckRunsNoHandler) {
    QCheckBox cb;
    int handled = 0;
    // Three signals are watched because a silent change must trigger none of them, whichever one a
    // form has connected.
    QObject::connect(&cb, &QCheckBox::clicked, [&] { ++handled; });
    QObject::connect(&cb, &QCheckBox::toggled, [&] { ++handled; });
    QObject::connect(&cb, &QCheckBox::stateChanged, [&] { ++handled; });
    SilentCheck(&cb, true);
    EXPECT_TRUE(cb.isChecked());
    SilentCheck(&cb, false);
    EXPECT_FALSE(cb.isChecked());
    EXPECT_EQ(0, handled);
    // The handlers are attached again afterwards.
    cb.setChecked(true);
    // One change emits both toggled and stateChanged, so the check asks for more than 0 instead of
    // an exact count.
    EXPECT_GT(handled, 0);
}

TEST(WidgetUtils, SilentCheckOnRadioButtonsOfAGroup) {
    QWidget w;
    auto* a = new QRadioButton(&w);
    auto* b = new QRadioButton(&w);
    QButtonGroup group;
    group.addButton(a);
    group.addButton(b);
    // Set before the handlers are connected, so this change is not counted.
    a->setChecked(true);
    int handled = 0;
    QObject::connect(&group, &QButtonGroup::buttonToggled, [&] { ++handled; });
    QObject::connect(b, &QRadioButton::toggled, [&] { ++handled; });
    SilentCheck(b, true);
    EXPECT_TRUE(b->isChecked());
    // The group must still do its work while silent: checking b clears a, or two buttons would be
    // on at once.
    EXPECT_FALSE(a->isChecked());
    EXPECT_EQ(0, handled);
}

TEST(WidgetUtils, SilentCheckRefusesOtherControls) {
    QLineEdit edit;
    try {
        SilentCheck(&edit, true);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        // The leading space belongs to the message, and the class name at its end is that of the
        // refused widget.
        EXPECT_EQ(u" Funkcja SilentCheck nie obsluguje obiektow typu QLineEdit"_s, e.Message());
    }
    // A push button shares its base class with check boxes and radio buttons, but that is not
    // enough to be accepted.
    QPushButton plain;
    EXPECT_THROW(SilentCheck(&plain, true), Exception);
    EXPECT_THROW(SilentCheck(nullptr, true), Exception);
}

TEST(WidgetUtils, DajSzerokoscListy) {
    QListWidget list;
    EXPECT_EQ(14, DajSzerokoscListy(&list));
    list.addItems({u"a"_s, u"Hałas w miejscu pracy – pomiar szczegółowy"_s, u"bb"_s});
    const QFontMetrics fm = list.fontMetrics();
    // Measured with the list's own font, so the expected width holds whichever font the machine
    // has.
    const int widest = fm.horizontalAdvance(u"Hałas w miejscu pracy – pomiar szczegółowy"_s);
    EXPECT_EQ(widest + 28, DajSzerokoscListy(&list));
    EXPECT_EQ(widest + 28, DajSzerokoscListyWyboru(&list));
    // Without items the width is 14, not 28, in both overloads.
    EXPECT_EQ(14, DajSzerokoscListy(QStringList(), fm));
}

TEST(WidgetUtils, PotwierdzTakIsTrueOnlyForYes) {
    using kelm::ui::Answer;
    using kelm::ui::PromptKind;
    kelm::test::PrompterGuard g;
    // The answers are queued before the questions, in the order of the calls below. Cancel must
    // count as a refusal, just like No.
    g->expect(PromptKind::YesNoCancel, Answer::Yes, {}, u"Usunąć?"_s)
        .expect(PromptKind::YesNoCancel, Answer::No)
        .expect(PromptKind::YesNoCancel, Answer::Cancel);
    EXPECT_TRUE(PotwierdzTak(u"Usunąć?"_s));
    EXPECT_FALSE(PotwierdzTak(u"Usunąć?"_s));
    EXPECT_FALSE(PotwierdzTak(u"Usunąć?"_s));
}

// Both the event type and the reason decide: Tab gives true on FocusOut but false on FocusIn.
// Losing focus to a message box must not count, or a check that shows one on leaving could set
// itself off again.
TEST(WidgetUtils, LeavingAFieldIsMovingToAnotherFieldOnly) {
    const struct {
        QEvent::Type type;
        Qt::FocusReason reason;
        bool leaves;
    } cases[] = {
        {QEvent::FocusOut, Qt::TabFocusReason, true},
        {QEvent::FocusOut, Qt::MouseFocusReason, true},
        {QEvent::FocusOut, Qt::ActiveWindowFocusReason, false}, // a message box took the focus
        {QEvent::FocusOut, Qt::PopupFocusReason, false},        // the field's own popup opened
        {QEvent::FocusIn, Qt::TabFocusReason, false},
    };
    for (const auto& c : cases) {
        const QFocusEvent e(c.type, c.reason);
        EXPECT_EQ(OpuszczaPole(&e), c.leaves) << int(c.type) << " " << int(c.reason);
    }
}
