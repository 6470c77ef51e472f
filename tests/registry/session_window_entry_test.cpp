// "&Pomiary" of the main window on the demo database: the measurement-session window opens on the
// selected session while the workstation is locked, and what it stores is there afterwards.

#include "core/bit_btn_with_color.h"
#include "framework/measurement_session_window.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "registry/main_window.h"
#include "registry/structure_model.h"
#include "registry_test_support.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"
#include "support/structure_views.h"

#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::registry;

namespace {

// Tests share the window through the fixture. Each test creates it after SetUp has prepared the
// demo program and logged in, and TearDown destroys it before resetDemoProgram, so the window does
// not outlive the state it was opened on.
class SessionWindowEntry : public ::testing::Test {
protected:
    void SetUp() override {
        kelm::test::prepareDemoProgram(u"session-window-entry"_s);
        kelm::test::loginWithEveryRight(2);
    }
    void TearDown() override {
        window.reset();
        kelm::test::resetDemoProgram();
    }
    // Counts the workstation's OStanow row only while it is locked, that is with CompName 'TU' and
    // no CzasZak. It asks the database rather than the window, so it can also be called while the
    // session window is open.
    static int openLocks(int id) {
        return kelm::core::DajBazeDanych()
            .scalar(u"SELECT COUNT(*) FROM OStanow WHERE ID = :Id AND CompName = 'TU' AND CzasZak IS NULL"_s,
                    {{u"Id"_s, id}})
            .toInt();
    }
    std::unique_ptr<TfrmStanowiska> window;
};

TEST_F(SessionWindowEntry, PomiaryOpensTheSelectedSessionUnderTheWorkstationLock) {
    kelm::test::PrompterGuard prompts;
    window = std::make_unique<TfrmStanowiska>();
    window->show();
    kelm::test::pumpEvents();
    const auto found =
        kelm::test::nodesByText(window->tvStruktPrzeds, u"[ST-00001] Tokarz"_s);
    ASSERT_EQ(found.size(), 1);
    window->tvStruktPrzeds->setCurrentIndex(found.first());
    const int idStan = StruktWezla(found.first())->Id;

    // The expected message is set before the click that raises it. A refused command must also
    // leave no lock behind, which the count of 0 after the click checks.
    prompts->expectError(u" Wybierz najpierw sesję pomiarową!"_s);
    window->bDanePomiarowe->click();
    EXPECT_EQ(openLocks(idStan), 0);

    window->lbSesjePom->setCurrentRow(0);
    ASSERT_TRUE(window->bDanePomiarowe->isEnabled());
    kelm::framework::TSesjaPom* sesja = window->BiezStanowisko()->DajSesje().object(0);
    const int idSesji = sesja->ID;
    // No count can be -1, so if the handler below never runs, the later comparison with 1 fails
    // instead of passing by chance.
    int locksWhileOpen = -1;
    QString shownSession;
    // Registered before the click, because the lock and the title have to be read while the
    // session window is open. The captured locals outlive that click, and the handler ends by
    // pressing bOK, which stores the data and closes the window.
    kelm::test::whenModalShown([&](QWidget* w) {
        auto* okno = qobject_cast<kelm::framework::TfrmPomiar*>(w);
        ASSERT_NE(okno, nullptr);
        locksWhileOpen = openLocks(idStan);
        shownSession = okno->windowTitle();
        EXPECT_GE(okno->lbCzynniki->count(), 1);
        // This name is the key of the check after the close: exactly one factor row of the session
        // must carry it in KtoWykonal.
        okno->eKto->setText(u"Kontrola pomiarów"_s);
        okno->bOK->click();
    });
    window->bDanePomiarowe->click();
    EXPECT_EQ(locksWhileOpen, 1);
    EXPECT_EQ(shownSession, u"Sesja pomiarowa - "_s + sesja->Nazwa + u" / Stanowisko - Tokarz"_s);
    EXPECT_EQ(openLocks(idStan), 0) << "released after the window";
    EXPECT_EQ(kelm::core::DajBazeDanych()
                  .scalar(u"SELECT COUNT(*) FROM PCzynSes WHERE IDSesjaPom = :S AND KtoWykonal = :K"_s,
                          {{u"S"_s, idSesji}, {u"K"_s, u"Kontrola pomiarów"_s}})
                  .toInt(),
              1);
    EXPECT_EQ(kelm::framework::frmPomiar()->parentWidget(), window.get())
        << "made once, owned by the main window";
}

TEST_F(SessionWindowEntry, TheSessionStaysSelectedAfterItsWindowAndSelectingItMovesNoButton) {
    kelm::test::PrompterGuard prompts;
    window = std::make_unique<TfrmStanowiska>();
    window->show();
    ASSERT_TRUE(kelm::test::makeActive(window.get()));
    const auto found = kelm::test::nodesByText(window->tvStruktPrzeds, u"[ST-00001] Tokarz"_s);
    ASSERT_EQ(found.size(), 1);
    window->tvStruktPrzeds->setCurrentIndex(found.first());
    ASSERT_GE(window->lbSesjePom->count(), 1);
    // Pending layout work is done first; otherwise it could shift the widgets between the two
    // position readings and look like an effect of the click.
    kelm::test::pumpEvents();

    // Where the buttons are, before and after a session is chosen by a click.
    const auto miejsca = [&] {
        // Positions are taken in the window's coordinates, so a shift of some container between
        // the widget and the window shows up too.
        QList<QPoint> m;
        for (QWidget* b : {static_cast<QWidget*>(window->bDanePomiarowe), static_cast<QWidget*>(window->bNowaSesja),
                           static_cast<QWidget*>(window->lbSesjePom)})
            m << b->mapTo(window.get(), QPoint(0, 0));
        return m;
    };
    const QList<QPoint> przed = miejsca();
    const int wiersz = window->lbSesjePom->count() - 1;
    QListWidgetItem* item = window->lbSesjePom->item(wiersz);
    // Item views take mouse events on their viewport, and visualItemRect is given in viewport
    // coordinates, so the click has to go there and not to the list itself.
    QTest::mouseClick(window->lbSesjePom->viewport(), Qt::LeftButton, {},
                      window->lbSesjePom->visualItemRect(item).center());
    kelm::test::pumpEvents();
    ASSERT_EQ(window->lbSesjePom->currentRow(), wiersz);
    EXPECT_TRUE(window->bUsunCzynn->isVisible());
    EXPECT_EQ(miejsca(), przed) << "choosing a session moves nothing";

    // The session window closed with Esc (and its question): the session is still chosen.
    prompts->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes, {},
                    u"Nie zapamiętane zmiany, czy zamknąć okno ?"_s);
    // Esc makes the window ask about unsaved changes; the Yes queued above answers it, and both
    // must be in place before the click that opens the window.
    kelm::test::whenModalShown([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    QTest::mouseClick(window->bDanePomiarowe, Qt::LeftButton);
    kelm::test::pumpEvents();
    EXPECT_EQ(window->lbSesjePom->currentRow(), wiersz);
    EXPECT_EQ(window->lTypCzynn->text(), u"Czynniki w sesji"_s);

    // The next command finds it: no "Wybierz najpierw sesję pomiarową!".
    bool otwarte = false;
    kelm::test::whenModalShown([&](QWidget* w) {
        otwarte = true;
        static_cast<kelm::framework::TfrmPomiar*>(w)->bAnuluj->click();
    });
    QTest::mouseClick(window->bDanePomiarowe, Qt::LeftButton);
    EXPECT_TRUE(otwarte);
    EXPECT_EQ(window->lbSesjePom->currentRow(), wiersz);
}

} // namespace
