// The administration menu and its small dialogs: rights, function locks, the as-at date that
// rebuilds the main tree, the print date, the report title, the card clause and card labels.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/window_registry.h"
#include "framework/family_registry.h"
#include "framework/workstation.h"
#include "platform/db/dataset.h"
#include "platform/db/dataset_model.h"
#include "registry/admin_dialogs.h"
#include "registry/admin_menu.h"
#include "registry/main_window.h"
#include "registry/structure_model.h"
#include "registry_test_support.h"
#include "support/families.h"
#include "support/scripted_prompter.h"
#include "support/structure_views.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::registry;
using kelm::test::child;
using kelm::test::whenModalShown;

namespace {

TEST(AdminMenuWindow, WithoutAMainWindowTheProgramsWindowRegistryOwnsIt) {
    kelm::test::freshFamilies();
    // QPointer turns null when the window is destroyed, which is how the effect of destroyAll is
    // seen below.
    QPointer<TfrmAdministracja> w = frmAdministracja();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->parent());
    EXPECT_EQ(frmAdministracja(), w.data()) << "made once and reused";
    // At program end it goes with the other windows, before the application object.
    kelm::core::windowRegistry().destroyAll();
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(frmAdministracja()) << "a later use makes it again";
    // The check above made a second window, so it has to be destroyed as well.
    kelm::core::windowRegistry().destroyAll();
    kelm::test::dropFamilies();
}

TEST(AdminMenuRights, ButtonsOffByRights) {
    kelm::core::TPrawaDostepu none;
    // The lists are compared element by element, so the order of the buttons counts too.
    EXPECT_EQ(
        PrzyciskiAdministracjiWylaczone(none),
        (QStringList{u"bDodChem"_s, u"bKrytMech"_s, u"bWlasnyCzynnik"_s, u"bKodyCzynnikow"_s, u"bWybuchy"_s,
                     u"bPrzedzPrawd"_s, u"bKopiowanie"_s, u"bDodLab"_s, u"bMetZmRyz"_s}));
    kelm::core::TPrawaDostepu readOnly;
    // 1 in this right is enough to keep the button on; the default leaves it off, as the list
    // above shows.
    readOnly.ACZYN = 1;
    EXPECT_FALSE(PrzyciskiAdministracjiWylaczone(readOnly).contains(u"bKodyCzynnikow"_s))
        << "read-only opens it; the window applies its own read-only mode";
}

// Runs the menu from a main window on the demo database, with a user who holds every right, so
// that a refusal in a test comes from something other than rights.
class AdminMenu : public ::testing::Test {
protected:
    void SetUp() override {
        kelm::test::prepareDemoProgram(u"admin-menu"_s);
        kelm::test::loginWithEveryRight(2);
        main = kelm::test::openMainWindowFromRegistry();
    }
    void TearDown() override { kelm::test::resetDemoProgram(); }
    kelm::db::Database& db() { return kelm::core::DajBazeDanych(); }
    // Opens the menu from the main window, presses one of its buttons, then closes the menu.
    void press(const QString& button, std::function<void(QWidget*)> inDialog) {
        // The handlers are nested because the windows are: the outer one runs when the menu is up,
        // and sets the inner one before pressing the button, as that click returns only after the
        // dialog has closed. The menu's own bOK comes last and lets the click on bDodOper return.
        whenModalShown([button, inDialog](QWidget* menu) {
            whenModalShown(inDialog);
            child<QPushButton>(menu, button)->click();
            child<QPushButton>(menu, u"bOK"_s)->click();
        });
        main->bDodOper->click();
    }
    // Looked up afresh at each use, since an index taken before the tree is rebuilt is no longer
    // valid.
    QModelIndex tokarz() { return kelm::test::nodeByText(main->tvStruktPrzeds, u"[ST-00001] Tokarz"_s); }
    TfrmStanowiska* main = nullptr;
};

TEST_F(AdminMenu, AnotherAsAtDateRebuildsTheTreeTheSameOneDoesNot) {
    ASSERT_TRUE(tokarz().isValid());
    // Kept for comparison: a rebuild replaces the shared index, so an equal value means that the
    // tree was left alone.
    const auto before = main->ModelStruktury()->WspolnyIndeks();
    press(u"bStanBazy"_s, [](QWidget* d) { child<QPushButton>(d, u"bOK"_s)->click(); });
    EXPECT_EQ(main->ModelStruktury()->WspolnyIndeks(), before) << "same date: no rebuild";

    kelm::test::PrompterGuard g;
    // Queued for the first bOK below; the second one, with a date in the past, must bring no
    // message.
    g->expectMessage(u"Data jest późniejsza od bieżącej"_s);
    press(u"bStanBazy"_s, [](QWidget* d) {
        auto* date = child<QDateEdit>(d, u"eDataP"_s);
        // Counted from today, so the date is in the future whenever the test runs.
        date->setDate(QDate::currentDate().addDays(1));
        child<QPushButton>(d, u"bOK"_s)->click(); // refused, the dialog stays
        EXPECT_TRUE(d->isVisible());
        date->setDate(QDate(2011, 1, 1));
        child<QPushButton>(d, u"bOK"_s)->click();
    });
    // An accepted date has to reach the main window, its date field and the program state alike.
    EXPECT_EQ(main->DataStanu(), QDate(2011, 1, 1));
    EXPECT_EQ(main->eData->text(), u"2011-01-01"_s);
    EXPECT_EQ(kelm::core::programState().DataStanu, QDate(2011, 1, 1));
    EXPECT_NE(main->ModelStruktury()->WspolnyIndeks(), before) << "rebuilt";
    const QModelIndex after = tokarz();
    ASSERT_TRUE(after.isValid());
    // Selecting the node fills the list of sessions checked next.
    main->tvStruktPrzeds->setCurrentIndex(after);
    EXPECT_EQ(main->lbSesjePom->count(), 0) << "the demo sessions are all later";
    EXPECT_EQ(StruktWezla(after)->PoziomRyzyka, 0);
}

TEST_F(AdminMenu, PrintDateTitleAndClauseAreStored) {
    press(u"bDataWydr"_s, [](QWidget* d) {
        child<QDateEdit>(d, u"eData"_s)->setDate(QDate(2026, 1, 15));
        child<QPushButton>(d, u"bOK"_s)->click();
    });
    EXPECT_EQ(main->DataWydruku(), QDate(2026, 1, 15));

    press(u"bTytSpraw"_s, [](QWidget* d) {
        // The apostrophes would break an SQL statement put together from plain text, so the title
        // also checks how the value is passed to the database.
        child<QLineEdit>(d, u"eTytSpraw"_s)->setText(u"Raport 'roczny' zakładu"_s);
        child<QPushButton>(d, u"bOK"_s)->click();
    });
    EXPECT_EQ(db().scalar(u"SELECT WydrTytSpraw FROM OPARAM"_s).toString(), u"Raport 'roczny' zakładu"_s);
    QString shown;
    // Opened a second time to see that the field is filled from the stored title; bAnuluj leaves
    // it as it was.
    press(u"bTytSpraw"_s, [&shown](QWidget* d) {
        shown = child<QLineEdit>(d, u"eTytSpraw"_s)->text();
        child<QPushButton>(d, u"bAnuluj"_s)->click();
    });
    EXPECT_EQ(shown, u"Raport 'roczny' zakładu"_s);

    press(u"bFormula"_s, [](QWidget* d) {
        // 600 characters go in and 512 must be stored, so the limit is crossed by a clear margin.
        child<QPlainTextEdit>(d, u"mFormula"_s)->setPlainText(QString(600, u'x'));
        child<QPushButton>(d, u"bOK"_s)->click();
    });
    EXPECT_EQ(db().scalar(u"SELECT KBPODPFRM FROM OPARAM"_s).toString(), QString(512, u'x')) << "cut at 512";
    // Two openings, since a text appended to the one already shown would only be seen the second
    // time, as 1024 characters in place of 512.
    for (int i = 0; i < 2; ++i)
        press(u"bFormula"_s, [&shown](QWidget* d) {
            shown = child<QPlainTextEdit>(d, u"mFormula"_s)->toPlainText();
            child<QPushButton>(d, u"bAnuluj"_s)->click();
        });
    EXPECT_EQ(shown, QString(512, u'x')) << "shown once, not repeated";
}

TEST_F(AdminMenu, CardLabelsAreEditedUnderTheirFunctionLock) {
    // A new database has the row of every class with measurement cards; "-" keeps one out.
    ASSERT_EQ(db().scalar(u"SELECT COUNT(*) FROM OCZYNETYKKP WHERE NAZWAKLASY = 'TCzynnikHalasFiz'"_s).toInt(), 1);
    // Leaves three rows, one for each case: a label set below, one to be edited, and one kept out
    // by "-".
    db().exec(u"DELETE FROM OCZYNETYKKP WHERE NAZWAKLASY NOT IN ('TCzynnikChem', 'TCzynnikHalasFiz', 'TCzynnikPradNis')"_s);
    db().exec(u"UPDATE OCZYNETYKKP SET ETYKKARTPOM = 'Stężenie' WHERE NAZWAKLASY = 'TCzynnikChem'"_s);
    db().exec(u"UPDATE OCZYNETYKKP SET ETYKKARTPOM = '-' WHERE NAZWAKLASY = 'TCzynnikPradNis'"_s);
    QStringList names;
    // Starts at -1, so a handler that never ran cannot pass for a count.
    int locks = -1;
    press(u"bTrescEtyk"_s, [&](QWidget* d) {
        auto* grid = child<QTableView>(d, u"dbgEtykiety"_s);
        auto* model = grid->model();
        for (int r = 0; r < model->rowCount(); ++r) names << model->index(r, 0).data().toString();
        // The two columns are told apart by colour: the class name in column 0 is grey, the label
        // in column 1, which is edited below, is light yellow.
        EXPECT_EQ(model->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(243, 243, 243));
        EXPECT_EQ(model->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 223));
        // Counted while the dialog is open. A lock without an end time in CzasZak is still held.
        locks = db().scalar(u"SELECT COUNT(*) FROM AdminBlock WHERE FunkBlok = 128 AND CzasZak IS NULL"_s).toInt();
        // The row is found by its name, so the edit does not depend on the order of the grid.
        const int halas = names.indexOf(u"Hałas"_s);
        ASSERT_GE(halas, 0);
        EXPECT_TRUE(model->setData(model->index(halas, 1), u"Poziom ekspozycji"_s));
        // setData changes the model; submit is what sends the edited row to the database.
        EXPECT_TRUE(model->submit());
        child<QPushButton>(d, u"bZamknij"_s)->click();
    });
    // The class whose label is "-" has a row in the table but none in the grid.
    EXPECT_EQ(names, (QStringList{u"Czynniki chemiczne"_s, u"Hałas"_s}));
    EXPECT_EQ(locks, 1);
    EXPECT_EQ(db().scalar(u"SELECT ETYKKARTPOM FROM OCZYNETYKKP WHERE NAZWAKLASY = 'TCzynnikHalasFiz'"_s).toString(),
              u"Poziom ekspozycji"_s);
    // Closing the dialog must give the lock back.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM AdminBlock WHERE FunkBlok = 128 AND CzasZak IS NULL"_s).toInt(), 0);

    // Another computer in the same function: refused, nothing opened.
    db().exec(u"INSERT INTO AdminBlock (Id, CompName, CzasRozp, RodzBlok, FunkBlok) "
              u"VALUES (99, 'INNY', CURRENT_TIMESTAMP, 1, 128)"_s);
    kelm::test::PrompterGuard g;
    // The warning has to name the computer that holds the lock.
    g->expectWarning(u"INNY"_s);
    // press is not used here: it would leave a handler waiting for a dialog that must not open.
    whenModalShown([](QWidget* menu) {
        child<QPushButton>(menu, u"bTrescEtyk"_s)->click();
        child<QPushButton>(menu, u"bOK"_s)->click();
    });
    main->bDodOper->click();
}

// A family adds a window by registering a command under the name of the menu and its button. Here
// the commands only note that they ran, so no dialog opens and the menu is driven directly.
TEST_F(AdminMenu, AFamilysWindowOpensFromItsButtonUnderItsLock) {
    int locks = -1;
    bool predefined = false;
    auto& families = kelm::framework::FamilyRegistry::current();
    families.registerWindowCommand(u"TfrmAdministracja.bDodChem"_s, [&](QWidget*) {
        // Read inside the command, as the lock exists only while it runs; afterwards the count
        // must be 0 again.
        locks =
            db().scalar(u"SELECT COUNT(*) FROM AdminBlock WHERE FunkBlok = 2 AND CzasZak IS NULL"_s).toInt();
    });
    families.registerWindowCommand(u"TfrmAdministracja.bCzynPredefin"_s,
                                   [&](QWidget*) { predefined = true; });
    whenModalShown([](QWidget* menu) {
        for (const QString& b : {u"bDodChem"_s, u"bCzynPredefin"_s}) {
            // A registered command is also what makes the button available.
            EXPECT_TRUE(child<QPushButton>(menu, b)->isEnabled()) << b.toStdString();
            child<QPushButton>(menu, b)->click();
        }
        child<QPushButton>(menu, u"bOK"_s)->click();
    });
    main->bDodOper->click();
    EXPECT_EQ(locks, 1) << "the own-agent window runs under the lock of its button";
    EXPECT_TRUE(predefined);
    EXPECT_EQ(
        db().scalar(u"SELECT COUNT(*) FROM AdminBlock WHERE FunkBlok = 2 AND CzasZak IS NULL"_s).toInt(), 0);
}

TEST_F(AdminMenu, ButtonsOfWindowsNotBuiltAreDisabled) {
    QStringList enabled;
    whenModalShown([&enabled](QWidget* menu) {
        // The handler receives a plain QWidget, while Przycisk belongs to the menu's own class.
        auto* m = static_cast<TfrmAdministracja*>(menu);
        // Goes through the table of buttons, so a new entry that is enabled shows up here without
        // a change to the loop.
        for (const auto& p : przyciskiAdministracji())
            if (m->Przycisk(QString::fromUtf16(p.Nazwa))->isEnabled()) enabled << QString::fromUtf16(p.Nazwa);
        child<QPushButton>(menu, u"bOK"_s)->click();
    });
    main->bDodOper->click();
    // Sorted, so the expected list does not depend on the order of the table.
    enabled.sort();
    EXPECT_EQ(enabled, (QStringList{u"bDataWydr"_s, u"bDodLab"_s, u"bFormula"_s, u"bKodyCzynnikow"_s, u"bKopiowanie"_s,
                                    u"bMetZmRyz"_s, u"bOK"_s, u"bOpcjeKonf"_s, u"bStanBazy"_s, u"bTrescEtyk"_s, u"bTytSpraw"_s}));
}

} // namespace
