// The main window on the demo database: the tree as of today, a workstation's factors and
// sessions, a session's factors, the caption and the buttons by rights.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/my_ini_file.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/window_positions.h"
#include "framework/factor_manager.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "registry/main_window.h"
#include "registry/structure_model.h"
#include "core/login_ticket.h"
#include "platform/sys/system.h"
#include "registry_test_support.h"
#include "support/scripted_prompter.h"
#include "support/test_db.h"
#include "support/structure_views.h"
#include "support/test_env.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::registry;

namespace {

QStringList texts(const QListWidget* l) {
    QStringList t;
    for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
    return t;
}

// Fixture that gives each test its own copy of the demo program without a logged-in user. A test
// calls login first and open second, so the rights are in place when the window is built, and
// program flags a test needs are set before open as well.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override { kelm::test::prepareDemoProgram(u"main-window"_s); }
    // The window goes first, while the database connection and the program state it works on still
    // exist; resetDemoProgram then clears both.
    void TearDown() override {
        window.reset();
        kelm::test::resetDemoProgram();
    }
    void login(int right) { kelm::test::loginWithEveryRight(right); }
    // Builds the window directly instead of through the window registry and runs the pending
    // events once, so a test sees it after its start-up work. The reference is valid until
    // TearDown.
    TfrmStanowiska& open() {
        window = std::make_unique<TfrmStanowiska>();
        window->show();
        kelm::test::pumpEvents();
        return *window;
    }
    QModelIndex item(const QString& text) { return kelm::test::nodeByText(window->tvStruktPrzeds, text); }
    // A name that is not found gives false just like a disabled button, so only a true result also
    // proves that the button exists.
    bool enabled(const char* name) {
        auto* b = window->findChild<QPushButton*>(QString::fromLatin1(name));
        return b && b->isEnabled();
    }
    std::unique_ptr<TfrmStanowiska> window;
};

TEST_F(MainWindow, BrowsingTheDemoEnterprise) {
    login(2);
    TfrmStanowiska& w = open();
    EXPECT_EQ(w.windowTitle(), u"Moduł rejestracji zagrożeń i oceny ryzyka zawodowego systemu KELM - wersja 8.9"_s);
    EXPECT_EQ(w.eData->text(), QDate::currentDate().toString(u"yyyy-MM-dd"_s));
    EXPECT_EQ(kelm::core::programState().DataStanu, QDate::currentDate());
    EXPECT_FALSE(w.lWersja->isVisible());

    // The enterprise is the first node and selected; a unit lists nothing.
    ASSERT_GE(w.tvStruktPrzeds->IleGornych(), 1);
    const QModelIndex first = w.tvStruktPrzeds->model()->index(0, 0);
    EXPECT_EQ(first.data().toString(), u"[ZP] Zakład Przykładowy"_s);
    EXPECT_EQ(w.BiezWezel(), w.tvStruktPrzeds->BiezacyWezel());
    // Compared by the structure element behind the index, which identifies the node whatever index
    // object refers to it.
    EXPECT_EQ(StruktWezla(w.BiezWezel()), StruktWezla(first));
    EXPECT_EQ(w.lbCzynniki->count(), 0);

    const QModelIndex tokarz = item(u"[ST-00001] Tokarz"_s);
    ASSERT_TRUE(tokarz.isValid());
    // Moving the current index is all the test does: the factor list, the session list and the
    // current workstation must follow within this call, as no events are pumped before the checks.
    w.tvStruktPrzeds->setCurrentIndex(tokarz);
    EXPECT_EQ(w.lTypCzynn->text(), u"Czynniki na stanowisku"_s);
    // The comparison covers the order too, so the list has to hold exactly these names, sorted.
    EXPECT_EQ(texts(w.lbCzynniki), (QStringList{u"Drgania miejscowe"_s, u"Hałas"_s, u"Oświetlenie - natężenie"_s,
                                                u"Ruchome elementy maszyn"_s}));
    ASSERT_NE(w.BiezStanowisko(), nullptr);
    EXPECT_EQ(w.BiezStanowisko()->Id, StruktWezla(tokarz)->Id);
    // Pointers are compared: the program state must hold the same object as the window, not an
    // equal copy.
    EXPECT_EQ(kelm::core::programState().BiezStanowisko, w.BiezStanowisko()) << "the whole program reads it";
    EXPECT_EQ(StruktWezla(kelm::core::programState().BiezWezel), StruktWezla(tokarz));
    ASSERT_GE(w.lbSesjePom->count(), 1);
    // The rows follow the keys of DajSesje one for one, so row n of the list is object(n), and row
    // 0 is the newest session.
    EXPECT_EQ(texts(w.lbSesjePom), w.BiezStanowisko()->DajSesje().keys());
    EXPECT_TRUE(w.BiezStanowisko()->DajSesje().object(0)->MoznaKas) << "the newest session is the deletable one";

    // A session lists the factors measured in it.
    w.lbSesjePom->setCurrentRow(0);
    EXPECT_EQ(w.TrybCzynnikow, 1);
    EXPECT_EQ(w.lTypCzynn->text(), u"Czynniki w sesji"_s);
    EXPECT_GE(w.lbCzynniki->count(), 1);
    // isHidden tells the button's own state, while isVisible would also depend on the windows
    // around it. The button is shown in mode 1, for a session, and hidden again in mode 0.
    EXPECT_FALSE(w.bUsunCzynn->isHidden());

    // A unit after a workstation: empty lists, the workstation stays the current one.
    kelm::framework::TStanowisko* station = w.BiezStanowisko();
    w.tvStruktPrzeds->setCurrentIndex(tokarz.parent());
    EXPECT_EQ(w.TrybCzynnikow, 0);
    EXPECT_TRUE(w.bUsunCzynn->isHidden());
    EXPECT_EQ(w.lbCzynniki->count(), 0);
    EXPECT_EQ(w.lbSesjePom->count(), 0);
    EXPECT_EQ(w.BiezStanowisko(), station);

    // The images of the workstations follow their latest session.
    const auto* s = StruktWezla(tokarz);
    EXPECT_FALSE(tokarz.data(Qt::DecorationRole).value<QIcon>().isNull());
    // The image rules take -1 as no grade yet, so zero or more means that this workstation has
    // been graded.
    EXPECT_GE(s->PoziomRyzyka, 0);

    // Expanding a subtree from the popup menu.
    w.tvStruktPrzeds->setCurrentIndex(first);
    // The action works on the current node, which is why the enterprise is selected first. The
    // check looks at the workstation's direct parent, so the expanding has to reach down to that
    // level.
    w.ShowElemStrukt->trigger();
    EXPECT_TRUE(w.tvStruktPrzeds->isExpanded(tokarz.parent()));
    w.HideElemStrukt->trigger();
    EXPECT_FALSE(w.tvStruktPrzeds->isExpanded(tokarz.parent()));

    EXPECT_TRUE(enabled("bKoniec"));
    EXPECT_TRUE(enabled("bHelp"));
}

TEST_F(MainWindow, ArchiveMarkAndButtonsOffByRights) {
    // Set after SetUp, which resets the program state, and before open, so that the window finds
    // the mark when it is built.
    kelm::core::programState().PracaZArchiwum = true;
    login(0);
    TfrmStanowiska& w = open();
    EXPECT_TRUE(w.lWersja->isVisible());
    EXPECT_EQ(w.lWersja->text(), u"PRACA Z ARCHIWUM"_s);
    for (const char* b : {"bKartBezp", "bSwiadczenia", "bNowaSesja", "bUsunSesje", "bAktualSesje", "bDanePomiarowe",
                          "bOgraniczanieRyzyka", "bWydruki", "bDodOper"})
        EXPECT_FALSE(enabled(b)) << b;
    // The rules' list for a user without rights names bNowaSesja but not this menu entry, so its
    // state is checked separately.
    EXPECT_FALSE(w.miNowaSes->isEnabled());
    EXPECT_FALSE(w.miZmienSes->isEnabled()) << "follows the session right";
    EXPECT_TRUE(enabled("bKoniec"));
}

TEST_F(MainWindow, ClosingStoresTheGeometryAndTheTreeServicesWork) {
    login(2);
    TfrmStanowiska& w = open();
    const QModelIndex tokarz = item(u"[ST-00001] Tokarz"_s);
    ASSERT_TRUE(tokarz.isValid());
    const int enterprise = StruktWezla(w.tvStruktPrzeds->model()->index(0, 0))->Id;
    EXPECT_EQ(w.DajIdPrzeds(tokarz), enterprise);
    const QString ids = w.DajIdStanowisk(enterprise);
    // The ids come as one comma-separated text. It is split so that whole ids are compared; a
    // plain text search for 1 would also succeed on 12.
    EXPECT_TRUE(ids.split(u',').contains(QString::number(StruktWezla(tokarz)->Id)));
    // Pins the depth of this workstation in the demo tree: its path holds four carriage returns.
    EXPECT_EQ(w.DajSciezkeStrukt(StruktWezla(tokarz)->Id, 0).count(u'\r'), 4);
    // Takes the same comma-separated ids as DajIdStanowisk returns and answers with the table's
    // name; UsunTabTemp is its counterpart.
    EXPECT_EQ(w.UtworzTabTemp(ids), u"TMPIDSTAN"_s);
    w.UsunTabTemp();

    w.resize(900, 700);
    w.bKoniec->click();
    kelm::test::pumpEvents();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(QFile::exists(kelm::core::plikRozmiarowForm()));
}

TEST(AdministrationProgram, Arguments) {
    EXPECT_EQ(TfrmStanowiska::ArgumentyAdministracji(u"3"_s, 12, true), (QStringList{u"3"_s, u"12"_s, u"1"_s}));
    // An empty first argument becomes "0", so there are still three arguments and the later ones
    // keep their places. The flag is passed as 1 or 0.
    EXPECT_EQ(TfrmStanowiska::ArgumentyAdministracji(QString(), 7, false), (QStringList{u"0"_s, u"7"_s, u"0"_s}));
}

TEST_F(MainWindow, TheAdministrationProgramTakesOverWithAOneTimeTicket) {
    login(2);
    TfrmStanowiska& w = open();
    const QString folder = kelm::test::freshDir(u"admin-program"_s);
    // This override outlives the window, so the test takes it back in its last line.
    kelm::sys::setProgramFolderOverride(folder);
    auto tickets = [] { return kelm::core::DajBazeDanych().scalar(u"SELECT COUNT(*) FROM ALoginTicket"_s).toInt(); };

    // Not installed: said so, the window stays and no ticket is left behind.
    {
        kelm::test::PrompterGuard g;
        g->expectWarning(u"kelmadmin"_s);
        w.bAdmin->click();
    }
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(tickets(), 0);

    // Installed: started with the arguments and the ticket, and this program ends.
    QFile script(folder + u"/kelmadmin"_s);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // A shell script plays the administration program: line one gets the arguments, line two the
    // ticket from the environment. It writes under another name and renames at the end, so
    // started.txt is complete once it exists. The relative names also require the program to be
    // started in its own folder.
    script.write("#!/bin/sh\necho \"$@\" > started.tmp\necho \"$KELM_LOGIN_TICKET\" >> started.tmp\n"
                 "mv started.tmp started.txt\n");
    // Closing flushes the text, and Linux refuses to execute a file that is still open for
    // writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    w.bAdmin->click();
    EXPECT_FALSE(w.isVisible());
    QFile out(folder + u"/started.txt"_s);
    // The started program writes its file when the system gets round to it.
    ASSERT_TRUE(QTest::qWaitFor([&out] { return out.exists(); }, 30000)) << "the program was not started";
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(out.readAll()).split(u'\n');
    EXPECT_EQ(lines.value(0), u"0 1 0"_s);
    // The ticket must lead back to the user who was logged in: loginWithEveryRight uses id 1,
    // which is also the middle argument of "0 1 0".
    EXPECT_EQ(kelm::core::ZuzyjBiletLogowania(kelm::core::DajBazeDanych(), lines.value(1)), std::optional<int>(1));
    kelm::sys::setProgramFolderOverride({});
}

} // namespace
