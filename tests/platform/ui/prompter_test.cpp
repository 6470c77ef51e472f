/*
 * Checks the scripted prompter that answers dialogs in tests: expectations are queued first, calls
 * then take them in order, and each call made is kept in a list for inspection. While a guard
 * lives, ui::prompter() leads to the script. The failure cases build a prompter of their own, so
 * that the failure arises inside the statement being checked. The last test looks at window
 * activation and focus after a box has closed.
 */
#include "platform/ui/prompter.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace kelm;
using ui::Answer;
using ui::PromptKind;

TEST(ScriptedPrompter, AnswersFromTheQueueAndRecordsEveryCall) {
    test::PrompterGuard g;
    // The calls below must come in this order: question, input line, file name, warning.
    g->expect(PromptKind::YesNo, Answer::No)
        .expect(PromptKind::InputLine, Answer::Ok, QStringLiteral("Nowa sesja"))
        .expect(PromptKind::SaveFile, Answer::Ok, QStringLiteral("/tmp/raport.pdf"))
        .expectWarning(QStringLiteral("zajęty"));

    EXPECT_EQ(Answer::No, ui::prompter().yesNo(QStringLiteral("Uwaga!"), QStringLiteral("Usunąć sesję?")));
    // The variable works both ways: "stara" goes in as the initial text and "Nowa sesja" comes
    // back, while the record keeps the text that went in.
    QString v = QStringLiteral("stara");
    EXPECT_TRUE(ui::prompter().inputLine(QStringLiteral("Sesja"), QStringLiteral("Nazwa"), v));
    EXPECT_EQ(QStringLiteral("Nowa sesja"), v);
    EXPECT_EQ(QStringLiteral("/tmp/raport.pdf"),
              ui::prompter().saveFile(QStringLiteral("Zapisz"), QString(), QStringLiteral("PDF (*.pdf)")));
    ui::prompter().warning(QStringLiteral("Uwaga!"),
                           QStringLiteral("Server bazy danych zajęty! Spróbuj powtórzyć operację"));

    ASSERT_EQ(4, g->calls.size());
    EXPECT_EQ(QStringLiteral("Uwaga!"), g->calls[0].caption);
    EXPECT_EQ(QStringLiteral("Usunąć sesję?"), g->calls[0].text);
    EXPECT_EQ(QStringLiteral("stara"), g->calls[1].value);  // the initial text is passed on
    EXPECT_EQ(PromptKind::Warning, g->calls[3].kind);
}

TEST(ScriptedPrompter, SaveDialogHandsBackTheChosenFilter) {
    test::PrompterGuard g;
    g->expectSaveFile(QStringLiteral("/tmp/a.pdf"), QStringLiteral("PDF niska kompresja (*.PDF)"));
    // Filled by the call: the fourth argument hands back the filter queued beside the file name.
    QString filter;
    EXPECT_EQ(QStringLiteral("/tmp/a.pdf"),
              ui::prompter().saveFile(QString(), QString(), QStringLiteral("x"), filter));
    EXPECT_EQ(QStringLiteral("PDF niska kompresja (*.PDF)"), filter);
}

TEST(ScriptedPrompter, CancelledDialogsGiveEmptyResults) {
    test::PrompterGuard g;
    // Texts are queued with the cancelled answers on purpose: neither "/ignored" nor "x" may reach
    // the caller.
    g->expect(PromptKind::OpenFile, Answer::Cancel, QStringLiteral("/ignored"))
        .expect(PromptKind::InputLine, Answer::Cancel, QStringLiteral("x"))
        .expect(PromptKind::Print, Answer::Cancel);
    EXPECT_TRUE(ui::prompter().openFile(QString(), QString(), QString()).isEmpty());
    QString v = QStringLiteral("bez zmian");
    EXPECT_FALSE(ui::prompter().inputLine(QString(), QString(), v));
    EXPECT_EQ(QStringLiteral("bez zmian"), v);
    EXPECT_FALSE(ui::prompter().print(nullptr));
}

// EXPECT_NONFATAL_FAILURE passes only if its statement gives exactly one non-fatal failure whose
// message contains the given text. The three cases are an empty queue, a prompt of the wrong kind,
// and the right kind with the wrong text.
TEST(ScriptedPrompter, UnexpectedOrMismatchedPromptFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            test::ScriptedPrompter p;
            p.message(QStringLiteral("Nikt tego nie oczekiwał"));
        },
        "Unexpected prompt Message");
    EXPECT_NONFATAL_FAILURE(
        {
            test::ScriptedPrompter p;
            p.expect(PromptKind::YesNo, Answer::Yes);
            p.warning(QStringLiteral("Uwaga!"), QStringLiteral("tekst"));
        },
        "YesNo");
    EXPECT_NONFATAL_FAILURE(
        {
            test::ScriptedPrompter p;
            p.expectError(QStringLiteral("kelm89"));
            p.error(QString(), QStringLiteral("Nieprawidłowa wersja bazy danych"));
        },
        "kelm89");
}

TEST(ScriptedPrompter, UnexpectedQuestionIsCancelled) {
    test::ScriptedPrompter p;
    p.allowAnyMessage = true;
    p.message(QStringLiteral("tolerowany"));
    // The inner comparison must hold: an answer other than Cancel would add a second failure, and
    // the outer check accepts just one.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(Answer::Cancel, p.yesNoCancel(QString(), QStringLiteral("?"))),
                            "Unexpected prompt YesNoCancel");
    // The tolerated message and the unexpected question are both recorded.
    EXPECT_EQ(2, p.calls.size());
}

TEST(Prompter, TheActiveWindowThatAskedIsActiveAgainAfterTheBox) {
    // A box takes the activation; nothing else gives it back to the window that asked (a screen
    // without a window manager), so leaving its fields would not be noticed.
    QWidget w;
    auto* a = new QLineEdit(&w);
    auto* b = new QLineEdit(&w);
    w.setLayout(new QVBoxLayout);
    w.layout()->addWidget(a);
    w.layout()->addWidget(b);
    w.show();
    ASSERT_TRUE(test::makeActive(&w));
    // The field has the focus before the box appears, so there is a focus to come back to.
    a->setFocus();
    test::PrompterGuard g;
    g->modal = true;
    g->expectWarning();
    ui::prompter().warning(QStringLiteral("Uwaga!"), QStringLiteral("Błędny format liczby"), a);
    // Activation arrives through the event loop, so the check waits for it, for 5 seconds at the
    // longest.
    EXPECT_TRUE(QTest::qWaitFor([&w] { return QApplication::activeWindow() == &w; }, 5000));
    int opuszczone = 0;
    struct Licznik : QObject {
        int& n;
        explicit Licznik(int& n) : n(n) {}
        // Returning false lets the event go on to the field; the filter only counts.
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::FocusOut) ++n;
            return false;
        }
    } licznik(opuszczone);
    // Installed after the box has closed, so focus changes caused by the box itself are not
    // counted.
    a->installEventFilter(&licznik);
    QTest::keyClick(a, Qt::Key_Tab);
    EXPECT_EQ(opuszczone, 1) << "leaving the field after the box is noticed";
    EXPECT_TRUE(b->hasFocus());
}
