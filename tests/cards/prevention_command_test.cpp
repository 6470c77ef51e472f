// "Profilaktyka" of the main window on the demo database: the prevention editor opens on the
// selected session while the workstation is locked, and what it stores is there afterwards.

#include "cards/prevention_editor.h"
#include "core/bit_btn_with_color.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "registry/main_window.h"
#include "registry/registry_test_support.h"
#include "registry/structure_model.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"
#include "support/structure_views.h"

#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::registry;

namespace {

// Drives the prevention command through the real main window: registers it, selects a workstation
// and a session, clicks the button and works the editor from a callback that runs while the modal
// window is open. The lock is read inside that callback, the stored text after the click has
// returned, so both are checked in the database and not in the widgets.
class PreventionCommand : public ::testing::Test {
protected:
    void SetUp() override {
        kelm::test::prepareDemoProgram(u"prevention-command"_s);
        kelm::test::loginWithEveryRight(2);
    }
    // The command is registered outside the fixture, so it is taken back here; otherwise it would
    // stay set for later tests.
    void TearDown() override {
        UstawPolecenieProfilaktyki({});
        kelm::test::resetDemoProgram();
    }
};

TEST_F(PreventionCommand, ProfilaktykaEditsTheSelectedSessionUnderTheLock) {
    kelm::test::PrompterGuard prompts;
    kelm::cards::registerProfilaktyka();
    TfrmStanowiska* window = kelm::test::openMainWindowFromRegistry();
    const auto found =
        kelm::test::nodesByText(window->tvStruktPrzeds, u"[ST-00001] Tokarz"_s);
    ASSERT_EQ(found.size(), 1);
    window->tvStruktPrzeds->setCurrentIndex(found.first());
    const int idStan = StruktWezla(found.first())->Id;
    ASSERT_TRUE(window->bOgraniczanieRyzyka->isEnabled());
    ASSERT_TRUE(window->findChild<QAction*>(u"miRyzykoSes"_s)->isEnabled());

    window->lbSesjePom->setCurrentRow(0);
    kelm::framework::TSesjaPom* sesja = window->BiezStanowisko()->DajSesje().object(0);
    // Stays -1 when the callback does not get as far as the query, which tells that case from 0,
    // no lock row.
    int blokady = -1;
    // Set up before the click, because the click returns only after the modal editor has closed.
    kelm::test::whenModalShown([&](QWidget* w) {
        auto* okno = qobject_cast<kelm::cards::TfrmProfilaktyka*>(w);
        if (!okno) {
            ADD_FAILURE() << "another window: " << w->objectName().toStdString();
            w->close();
            return;
        }
        blokady = kelm::core::DajBazeDanych()
                      .scalar(u"SELECT COUNT(*) FROM OStanow WHERE ID = :Id AND CompName = 'TU' AND "
                              u"CzasZak IS NULL"_s,
                              {{u"Id"_s, idStan}})
                      .toInt();
        okno->mmBadWstep->setPlainText(u"Badanie słuchu"_s);
        okno->bOK->click();
        // A refused OK leaves the modal window open, so it is closed by hand to let the click
        // return and the test end.
        if (okno->isVisible()) {
            ADD_FAILURE() << "the editor stayed open";
            okno->done(QDialog::Rejected);
        }
    });
    window->bOgraniczanieRyzyka->click();
    EXPECT_EQ(blokady, 1);
    EXPECT_EQ(kelm::core::DajBazeDanych()
                  .scalar(u"SELECT BadWstep FROM OProfOrg WHERE IdSesja = :S"_s, {{u"S"_s, sesja->ID}})
                  .toString(),
              u"Badanie słuchu"_s);
}

} // namespace
