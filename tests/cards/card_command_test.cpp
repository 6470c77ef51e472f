// "Karta " of the main window on the demo database: the card print dialog opens on the selected
// session while the workstation is locked, and the texts it stores are in the session afterwards.

#include "cards/card_print_dialog.h"
#include "cards/safety_card.h"
#include "core/bit_btn_with_color.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "registry/main_window.h"
#include "registry/registry_test_support.h"
#include "registry/structure_model.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"
#include "support/structure_views.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::registry;

namespace {

// These tests drive the real main window: `otworzOkno` rebuilds the window registry, creates the
// windows and selects a workstation, and a button or menu item then starts the card command.
// `openLocks` looks into the lock table, so a test can compare the state while the dialog is open
// with the state afterwards. One test goes through the modal dialog and checks what it stored, the
// other prints without showing it. TearDown empties the two global commands before the demo
// program is reset.
class CardCommand : public ::testing::Test {
protected:
    void SetUp() override {
        kelm::test::prepareDemoProgram(u"card-command"_s);
        kelm::test::loginWithEveryRight(2);
    }
    // Both commands are global, so what one test registered would otherwise carry over to the
    // next.
    void TearDown() override {
        UstawPolecenieKarty({});
        UstawPolecenieDrukuSesji({});
        kelm::test::resetDemoProgram();
    }
    // The main window with the card dialog, on the workstation "Tokarz" of the demo data.
    static TfrmStanowiska* otworzOkno() {
        // Clearing comes first so that a second test does not add to the registrations of the
        // first; createAll comes last because it builds the windows registered by then.
        kelm::core::windowRegistry().clear();
        registerStanowiska();
        kelm::cards::registerKartBezpDruk();
        kelm::core::windowRegistry().createAll();
        TfrmStanowiska* window = frmStanowiska();
        window->show();
        kelm::test::pumpEvents();
        const auto found =
            kelm::test::nodesByText(window->tvStruktPrzeds, u"[ST-00001] Tokarz"_s);
        // A missing node is passed over here. The tests look it up again and assert that there is
        // exactly one.
        if (!found.isEmpty()) window->tvStruktPrzeds->setCurrentIndex(found.first());
        return window;
    }
    // A lock is open while its row has no end time (CzasZak). The count is limited to the computer
    // name 'TU'.
    static int openLocks(int id) {
        return kelm::core::DajBazeDanych()
            .scalar(u"SELECT COUNT(*) FROM OStanow WHERE ID = :Id AND CompName = 'TU' AND CzasZak IS NULL"_s,
                    {{u"Id"_s, id}})
            .toInt();
    }
};

TEST_F(CardCommand, KartaOpensTheDialogOnTheSelectedSessionUnderTheLock) {
    kelm::test::PrompterGuard prompts;
    TfrmStanowiska* window = otworzOkno();
    ASSERT_NE(kelm::cards::frmKartBezpDruk(), nullptr);
    const auto found =
        kelm::test::nodesByText(window->tvStruktPrzeds, u"[ST-00001] Tokarz"_s);
    ASSERT_EQ(found.size(), 1);
    const int idStan = StruktWezla(found.first())->Id;
    ASSERT_TRUE(window->bKartBezp->isEnabled());

    // With no session selected the click must end in the error message, before a dialog or a lock
    // comes into play.
    window->lbSesjePom->setCurrentRow(-1);
    prompts->expectError(u" Wybierz najpierw sesję pomiarową!"_s);
    window->bKartBezp->click();

    window->lbSesjePom->setCurrentRow(0);
    kelm::framework::TSesjaPom* sesja = window->BiezStanowisko()->DajSesje().object(0);
    // -1 can't be a count, so it would show that the callback never ran.
    int locksWhileOpen = -1;
    // Must be set before the click: bKartBezp opens a modal dialog, and click() does not return
    // until that is closed.
    kelm::test::whenModalShown([&](QWidget* w) {
        auto* d = qobject_cast<kelm::cards::TfrmKartBezpDruk*>(w);
        if (!d) {
            // ADD_FAILURE instead of ASSERT, because the unexpected window still has to be closed;
            // leaving it open would block the test in the modal loop. The same holds for the
            // `done` call further down.
            ADD_FAILURE() << "another window: " << w->objectName().toStdString();
            w->close();
            return;
        }
        locksWhileOpen = openLocks(idStan);
        EXPECT_EQ(d->Sesja, sesja);
        EXPECT_EQ(d->edElemStrukt->text(), u"Tokarz"_s);
        d->mKartZatw->setPlainText(u"Kierownik wydziału"_s);
        d->bZamknij->click();
        if (d->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            d->done(QDialog::Rejected);
        }
    });
    window->bKartBezp->click();
    EXPECT_EQ(locksWhileOpen, 1);
    EXPECT_EQ(openLocks(idStan), 0) << "released after the dialog";
    // Read from the database, not from the session object, to prove that closing the dialog stored
    // the text.
    EXPECT_EQ(kelm::core::DajBazeDanych()
                  .scalar(u"SELECT KtoZatw FROM OSesPom WHERE ID = :S"_s, {{u"S"_s, sesja->ID}})
                  .toString(),
              u"Kierownik wydziału"_s);
}

TEST_F(CardCommand, TheSessionsPrintItemPrintsTheSafetyCardWithoutTheDialog) {
    kelm::test::PrompterGuard prompts;
    TfrmStanowiska* window = otworzOkno();
    const auto found =
        kelm::test::nodesByText(window->tvStruktPrzeds, u"[ST-00001] Tokarz"_s);
    ASSERT_EQ(found.size(), 1);
    window->lbSesjePom->setCurrentRow(0);
    ASSERT_TRUE(window->miDrukujSes->isEnabled());
    // Cancelling the print prompt keeps the test away from a printer. The card's pages must exist
    // all the same, while the dialog stays hidden and no lock remains.
    prompts->expect(kelm::ui::PromptKind::Print, kelm::ui::Answer::Cancel);
    window->miDrukujSes->trigger();
    kelm::cards::TfrmKartBezpDruk* d = kelm::cards::frmKartBezpDruk();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->Sesja, window->BiezStanowisko()->DajSesje().object(0));
    EXPECT_FALSE(d->KartaBezp()->qrKartBezp.pages().empty());
    EXPECT_EQ(openLocks(StruktWezla(found.first())->Id), 0);
}

} // namespace
