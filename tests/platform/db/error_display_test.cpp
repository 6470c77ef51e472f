// One display for every failure, and the guard that keeps exceptions out of Qt's event loop.

#include "platform/db/dataset_error.h"
#include "platform/db/error_display.h"
#include "platform/db/guarded_application.h"
#include "support/scripted_prompter.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace kelm::db;
using kelm::test::PrompterGuard;
using kelm::ui::PromptKind;

namespace {

// Stands for an exception that is none of the database error types; its UTF-8 text, with Polish
// letters and a dash, must reach the prompt unchanged.
class ProgramError : public std::exception {
public:
    const char* what() const noexcept override { return "Nie można zapisać stanowiska – brak uprawnień"; }
};

} // namespace

TEST(ErrorDisplay, EveryKindOfFailureIsShownItsOwnWay) {
    // Each case pairs something thrown with the prompt it must lead to. The thrown int is no
    // std::exception and carries no text, so a fixed sentence is expected for it.
    struct Case {
        std::function<void()> fail;
        PromptKind kind; // Message for the busy server, Warning otherwise
        QString text;
    } cases[] = {
        {[] { throw DbError(-913, u"lock conflict on no wait transaction"_s); }, PromptKind::Message,
         busyMessage()},
        {[] { throw DbError(-803, u"violation of PRIMARY or UNIQUE KEY"_s, u"Zapis"_s); },
         PromptKind::Warning, u"violation of PRIMARY or UNIQUE KEY"_s},
        {[] { throw RowConflictError(u"OSesPom"_s); }, PromptKind::Warning, rowConflictMessage()},
        {[] { throw DatasetError(u"Pole wymagane"_s); }, PromptKind::Warning, u"Pole wymagane"_s},
        {[] { throw ProgramError(); }, PromptKind::Warning,
         u"Nie można zapisać stanowiska – brak uprawnień"_s},
        {[] { throw 42; }, PromptKind::Warning, u"Nieoczekiwany błąd programu."_s},
    };
    for (const Case& c : cases) {
        PrompterGuard prompts;
        prompts->expect(c.kind, kelm::ui::Answer::Ok, {}, c.text);
        // The result tells the caller whether the action went through: false for whatever was
        // thrown, even the silent DatasetAbort below, and true for a normal return.
        EXPECT_FALSE(guarded(c.fail));
    }
    PrompterGuard silent; // a silent refusal shows nothing
    EXPECT_FALSE(guarded([] { throw DatasetAbort(); }));
    EXPECT_TRUE(guarded([] {}));
}

TEST(ErrorDisplay, AGuardedSlotShowsItsFailureAndTheProgramGoesOn) {
    PrompterGuard prompts;
    QPushButton b;
    int clicks = 0;
    // One slot takes the signal's bool and the other takes nothing, so the guard has to fit both
    // signatures. The first counts before it throws, and its failure must not keep the second from
    // running: 2 slots times 2 clicks gives 4.
    QObject::connect(&b, &QPushButton::clicked, &b, guard([&](bool) {
        ++clicks;
        throw std::runtime_error("Błąd przy kliknięciu");
    }));
    QObject::connect(&b, &QPushButton::clicked, &b, guard([&] { ++clicks; }));
    prompts->expectWarning(u"Błąd przy kliknięciu"_s);
    prompts->expectWarning(u"Błąd przy kliknięciu"_s);
    b.click();
    b.click();
    EXPECT_EQ(clicks, 4) << "both slots ran both times";
}

TEST(ErrorDisplay, AnErrorNoHandlerCaughtIsShownByTheApplicationAndTheProgramGoesOn) {
    // The handlers below are connected without guard(), so the application object is the one that
    // has to catch what they throw; with a plain QApplication the test would make no sense.
    ASSERT_TRUE(dynamic_cast<GuardedApplication*>(QCoreApplication::instance()));
    PrompterGuard prompts;
    QWidget okno;
    auto* wpis = new QLineEdit(&okno);
    auto* b = new QPushButton(u"Sprawdź"_s, &okno);
    int klikniecia = 0;
    // A handler that is not wrapped: a lost connection escapes it.
    QObject::connect(b, &QPushButton::clicked, &okno, [&] {
        ++klikniecia;
        throw DbError(-902, u"connection shutdown"_s);
    });
    okno.show();
    QTest::keyClicks(wpis, u"83,5"_s);
    prompts->expectWarning(u"connection shutdown"_s);
    QTest::mouseClick(b, Qt::LeftButton);
    prompts->expect(PromptKind::Message, kelm::ui::Answer::Ok, {}, busyMessage());
    // Without this the old handler would run again on the second click and raise its -902 error as
    // well.
    QObject::disconnect(b, nullptr, &okno, nullptr);
    QObject::connect(b, &QPushButton::clicked, &okno, [&] {
        ++klikniecia;
        throw DbError(-913, u"lock conflict on no wait transaction"_s);
    });
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(klikniecia, 2) << "the program took the next click";
    // The field held "83,5" through both failures, so one more key gives "83,57".
    QTest::keyClicks(wpis, u"7"_s);
    EXPECT_EQ(wpis->text(), u"83,57"_s) << "what was typed stays, and typing goes on";
}
