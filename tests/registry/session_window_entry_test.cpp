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
#include <QListWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::registry;

namespace {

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

    prompts->expectError(u" Wybierz najpierw sesję pomiarową!"_s);
    window->bDanePomiarowe->click();
    EXPECT_EQ(openLocks(idStan), 0);

    window->lbSesjePom->setCurrentRow(0);
    ASSERT_TRUE(window->bDanePomiarowe->isEnabled());
    kelm::framework::TSesjaPom* sesja = window->BiezStanowisko()->DajSesje().object(0);
    const int idSesji = sesja->ID;
    int locksWhileOpen = -1;
    QString shownSession;
    kelm::test::whenModalShown([&](QWidget* w) {
        auto* okno = qobject_cast<kelm::framework::TfrmPomiar*>(w);
        ASSERT_NE(okno, nullptr);
        locksWhileOpen = openLocks(idStan);
        shownSession = okno->windowTitle();
        EXPECT_GE(okno->lbCzynniki->count(), 1);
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

} // namespace
