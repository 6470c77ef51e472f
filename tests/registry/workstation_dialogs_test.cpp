// The small windows of the main window on the demo database: employees, the characteristics
// text (viewed and edited under the locks), the employment figures and the element picker.

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/my_ini_file.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/window_registry.h"
#include "framework/factor_manager.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "platform/ui/context_menu_key.h"
#include "registry/main_window.h"
#include "registry/structure_model.h"
#include "registry/workstation_dialogs.h"
#include "registry_test_support.h"
#include "support/scripted_prompter.h"
#include "support/test_db.h"
#include "support/test_env.h"
#include "support/structure_views.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::registry;
using kelm::test::child;
using kelm::test::whenModalShown;

namespace {

// Works the small modal windows mostly through the main window's actions, as a user would. SetUp
// logs in, opens the main window and selects the demo workstation, on which the actions then
// operate. Each test registers a handler first and triggers the action next, because the trigger
// returns only after the handler has closed the window. Results are then read from the database,
// from the objects in memory and from the lists on screen; the employment form and the picker are
// called directly and judged by what they hand back.
class WorkstationDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        kelm::test::prepareDemoProgram(u"dialogs"_s);
        kelm::test::loginWithEveryRight(2);
        main = kelm::test::openMainWindowFromRegistry();
        // value(0) gives an invalid index when no node has this text, and the assertion below
        // catches that.
        tokarz = kelm::test::nodesByText(main->tvStruktPrzeds, u"[ST-00001] Tokarz"_s).value(0);
        ASSERT_TRUE(tokarz.isValid());
        main->tvStruktPrzeds->setCurrentIndex(tokarz);
        id = StruktWezla(tokarz)->Id;
    }
    void TearDown() override { kelm::test::resetDemoProgram(); }
    // Binds :Id to the selected workstation, so queries about sessions or other locks go to the
    // database directly.
    QVariant scalar(const QString& sql) { return kelm::core::DajBazeDanych().scalar(sql, {{u"Id"_s, id}}); }
    QString storedText() { return scalar(u"SELECT Opis FROM OStanow WHERE ID = :Id"_s).toString(); }
    // Another user changes the text while the window is open.
    void changeElsewhere(const QString& text) {
        // A connection of its own keeps this write apart from the program's, as a change made on
        // another computer would be.
        auto other = kelm::core::openSecondConnection();
        other->exec(u"UPDATE OStanow SET Opis = :T WHERE ID = :Id"_s, {{u"T"_s, text}, {u"Id"_s, id}});
    }
    // Not owned by the fixture, which never deletes it.
    TfrmStanowiska* main = nullptr;
    // A plain model index, good only as long as the model is not rebuilt.
    QModelIndex tokarz;
    int id = 0;
};

TEST_F(WorkstationDialogs, EmployeesOfTheSelectedWorkstation) {
    QStringList shown;
    // With no window name given, the handler takes whichever modal window the action opens.
    whenModalShown([&](QWidget* w) {
        auto* list = child<QListWidget>(w, u"lbPracownicy"_s);
        for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
        child<QPushButton>(w, u"bOK"_s)->click();
    });
    main->PokazZatr->trigger();
    QStringList expected;
    // The first part of each pair is the text shown in the list. The check that there are
    // employees keeps two empty lists from passing as equal.
    for (const auto& p : main->BiezStanowisko()->DajPracownikow()) expected << p.first;
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(shown, expected);
}

// The text is changed elsewhere while the window is open. Had closing the window stored the memo,
// the old text would be back and the last check would fail.
TEST_F(WorkstationDialogs, ViewingTheCharacteristicsWritesNothing) {
    const QString before = storedText();
    whenModalShown([&](QWidget* w) {
        auto* memo = child<QPlainTextEdit>(w, u"mmOpis"_s);
        EXPECT_TRUE(memo->isReadOnly());
        EXPECT_EQ(memo->toPlainText(), before);
        EXPECT_TRUE(child<QPushButton>(w, u"bOK"_s)->isHidden());
        // An open lock of this computer is a row with CzasZak NULL and CompName 'TU'. It is looked
        // for while the window is open, as a released one would not show later.
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OStanow WHERE ID = :Id AND CzasZak IS NULL AND CompName = 'TU'"_s)
                      .toInt(),
                  0)
            << "viewing takes no lock";
        changeElsewhere(u"zmienione gdzie indziej"_s);
        child<QPushButton>(w, u"bZamknij"_s)->click();
    });
    main->PokazCharStan->trigger();
    EXPECT_EQ(storedText(), u"zmienione gdzie indziej"_s);
}

// The first round changes the text and must store it; the second confirms an untouched memo and
// must leave the row alone.
TEST_F(WorkstationDialogs, EditingStoresTheTextAndReleasesTheLocks) {
    whenModalShown([&](QWidget* w) {
        auto* memo = child<QPlainTextEdit>(w, u"mmOpis"_s);
        EXPECT_FALSE(memo->isReadOnly());
        EXPECT_TRUE(child<QPushButton>(w, u"bZamknij"_s)->isHidden());
        // Read inside the handler, since the lock is held only while the window is open.
        EXPECT_EQ(kelm::core::DajBazeDanych().scalar(u"SELECT CompName FROM OStanow WHERE ID = :Id AND CzasZak IS NULL"_s,
                                                     {{u"Id"_s, id}}).toString(),
                  u"TU"_s)
            << "edited under this computer's workstation lock";
        memo->setPlainText(u"Nowy opis stanowiska"_s);
        child<QPushButton>(w, u"bOK"_s)->click();
    });
    main->ModyfCharStan->trigger();
    EXPECT_EQ(storedText(), u"Nowy opis stanowiska"_s);
    // The object in memory must follow the stored row, or the main window would go on showing the
    // old text.
    EXPECT_EQ(main->BiezStanowisko()->Opis, u"Nowy opis stanowiska"_s);
    EXPECT_FALSE(scalar(u"SELECT CzasZak FROM OStanow WHERE ID = :Id"_s).isNull()) << "lock released";
    // Editing also involves a lock in AdminBlock, and none of that kind may stay open either.
    EXPECT_EQ(kelm::core::DajBazeDanych()
                  .scalar(u"SELECT COUNT(*) FROM AdminBlock WHERE FunkBlok = 1024 AND CzasZak IS NULL"_s)
                  .toInt(),
              0);

    // Confirming without a change writes nothing.
    whenModalShown([&](QWidget* w) {
        // The row now differs from the untouched memo. A confirmation that stored the memo
        // regardless would overwrite the other user's text.
        changeElsewhere(u"zmienione gdzie indziej"_s);
        child<QPushButton>(w, u"bOK"_s)->click();
    });
    main->ModyfCharStan->trigger();
    EXPECT_EQ(storedText(), u"zmienione gdzie indziej"_s);
}

TEST_F(WorkstationDialogs, AReadOnlyRightOpensTheCharacteristicsWithoutSaving) {
    // The right drops from 2 to 1 after the main window was opened, so the action has to look at
    // it when triggered. The window still opens, but only for reading.
    kelm::test::loginWithEveryRight(1);
    // Both start as false, so a handler that never ran makes the test fail.
    bool readOnly = false, okHidden = false;
    whenModalShown([&](QWidget* w) {
        readOnly = child<QPlainTextEdit>(w, u"mmOpis"_s)->isReadOnly();
        okHidden = child<QPushButton>(w, u"bOK"_s)->isHidden();
        child<QPushButton>(w, u"bZamknij"_s)->click();
    });
    main->ModyfCharStan->trigger();
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(okHidden);
}

TEST_F(WorkstationDialogs, RenamingASessionKeepsItsDate) {
    // Two sessions are needed: row 1 is renamed, and row 0 has to keep its name.
    ASSERT_GE(main->lbSesjePom->count(), 2);
    ASSERT_TRUE(main->miZmienSes->isEnabled());
    main->lbSesjePom->setCurrentRow(1); // an older session may be renamed too
    // Its name is read again after the renaming, so the session must be changed in place and not
    // replaced in the list.
    kelm::framework::TSesjaPom* older = main->BiezStanowisko()->DajSesje().object(1);
    const QString newest = main->BiezStanowisko()->DajSesje().object(0)->Nazwa;
    {
        kelm::test::PrompterGuard g;
        g->expectMessage(u" Powtórzona nazwa sesji !!! "_s);
        whenModalShown([&](QWidget* w) {
            EXPECT_FALSE(child<QLineEdit>(w, u"eDataP"_s)->isEnabled());
            EXPECT_FALSE(child<QDateEdit>(w, u"dtDataP"_s)->isEnabled());
            EXPECT_EQ(child<QLineEdit>(w, u"eNazwa"_s)->text(), older->Nazwa);
            child<QPushButton>(w, u"bUtworz"_s)->click(); // the same name and date: refused
            EXPECT_TRUE(w->isVisible());
            child<QLineEdit>(w, u"eNazwa"_s)->setText(u"Pomiary uzupełniające"_s);
            // The second attempt, with a new name and the same date, is accepted and closes the
            // window.
            child<QPushButton>(w, u"bUtworz"_s)->click();
        });
        main->miZmienSes->trigger();
    }
    EXPECT_EQ(older->Nazwa, u"Pomiary uzupełniające"_s);
    EXPECT_EQ(kelm::core::DajBazeDanych()
                  .scalar(u"SELECT Nazwa FROM OSesPom WHERE ID = :Id"_s, {{u"Id"_s, older->ID}})
                  .toString(),
              u"Pomiary uzupełniające"_s);
    // The bracket in the prefix shows that the list entry is the new name in full, followed by its
    // detail.
    EXPECT_TRUE(main->lbSesjePom->item(1)->text().startsWith(u"Pomiary uzupełniające ("_s));
    EXPECT_EQ(main->BiezStanowisko()->DajSesje().object(0)->Nazwa, newest);
    EXPECT_FALSE(scalar(u"SELECT CzasZak FROM OStanow WHERE ID = :Id"_s).isNull()) << "lock released";
}

TEST_F(WorkstationDialogs, AnEmptySessionNameIsRefused) {
    ASSERT_GE(main->lbSesjePom->count(), 1);
    main->lbSesjePom->setCurrentRow(0);
    kelm::framework::TSesjaPom* sesja = main->BiezStanowisko()->DajSesje().object(0);
    const QString nazwa = sesja->Nazwa;
    {
        kelm::test::PrompterGuard g;
        g->expectMessage(u" Proszę wpisać nazwę sesji ! "_s);
        bool stillOpen = false, focused = false;
        whenModalShown([&](QWidget* w) {
            auto* e = child<QLineEdit>(w, u"eNazwa"_s);
            // Blanks alone count as no name.
            e->setText(u"   "_s);
            child<QPushButton>(w, u"bUtworz"_s)->click();
            // Both flags are taken right after the refusal, before bAnuluj closes the window.
            stillOpen = w->isVisible();
            // focusWidget tells which child of the window has the focus even if the window itself
            // is not active, so the result does not depend on the desktop.
            focused = w->focusWidget() == e;
            child<QPushButton>(w, u"bAnuluj"_s)->click();
        });
        main->miZmienSes->trigger();
        EXPECT_TRUE(stillOpen);
        EXPECT_TRUE(focused) << "the name field gets the focus";
    }
    // Neither the object nor the row may have taken the blank name.
    EXPECT_EQ(sesja->Nazwa, nazwa);
    EXPECT_EQ(kelm::core::DajBazeDanych()
                  .scalar(u"SELECT Nazwa FROM OSesPom WHERE ID = :Id"_s, {{u"Id"_s, sesja->ID}})
                  .toString(),
              nazwa);
}

TEST_F(WorkstationDialogs, ShiftF10OpensThePopupMenusOfTheTreeAndTheSessions) {
    // The key works through this installation, so it comes before the events are sent.
    kelm::ui::installContextMenuKey();
    main->show();
    // Each view is paired with the menu it must open.
    for (auto [view, menu] : {std::pair<QWidget*, QMenu*>{main->tvStruktPrzeds, main->StruktPopupMenu},
                              std::pair<QWidget*, QMenu*>{main->lbSesjePom, main->pmSesje}}) {
        view->setFocus();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier);
        // The menu has to open without blocking: its visibility is read after sendEvent has
        // returned.
        QApplication::sendEvent(view, &key);
        EXPECT_TRUE(menu->isVisible()) << menu->objectName().toStdString();
        // Closed before the next round, as an open popup would take the input meant for the next
        // view.
        menu->hide();
    }
    EXPECT_EQ(main->tvStruktPrzeds->currentIndex(), tokarz) << "the menu is for the selected element";
}

TEST_F(WorkstationDialogs, AWorkstationEditedElsewhereIsNotOpened) {
    // Puts an open lock of another computer on the row: its name in CompName, a start time, and
    // CzasZak NULL.
    kelm::core::DajBazeDanych().exec(
        u"UPDATE OStanow SET CompName = 'INNY', CzasRozp = CURRENT_TIMESTAMP, CzasZak = NULL WHERE ID = :Id"_s,
        {{u"Id"_s, id}});
    kelm::test::PrompterGuard g;
    // The notice must name the computer that holds the lock.
    g->expectInformation(u"INNY"_s);
    main->ModyfCharStan->trigger(); // no modal window: an unexpected one would hang the test
}

TEST_F(WorkstationDialogs, EmploymentFiguresAreEditedAndBadNumbersRefused) {
    TfrmKrtZatrudn* f = frmKrtZatrudn();
    ASSERT_NE(f, nullptr);
    // Starts with zeros in all rows; only the first and the fourth get figures, so the second and
    // third test empty columns.
    DaneZatrudnienia rows{};
    rows[0] = {2023, 10, 4, 1, 2, 3, 0};
    rows[3] = {2026, 12, 5, 0, 0, 1, 1};
    kelm::test::PrompterGuard g;
    g->expectMessage(u"Zły format danych!"_s);
    whenModalShown([&](QWidget* w) {
        auto* d = static_cast<TfrmKrtZatrudn*>(w);
        // Edycja counts columns from 1 while rows counts from 0: column 1 shows rows[0] (2023),
        // and column 4 shows rows[3], whose last figure is 1.
        EXPECT_EQ(d->Edycja(u"eRok"_s, 1)->text(), u"2023"_s);
        EXPECT_EQ(d->Edycja(u"eUcRok"_s, 4)->text(), u"1"_s);
        d->Edycja(u"eOgRok"_s, 2)->setText(u"15"_s);
        // One bad field refuses the whole form. The 15 typed before it stays in its field and is
        // accepted with the corrected 6.
        d->Edycja(u"eKbRok"_s, 1)->setText(u"x"_s);
        child<QPushButton>(w, u"bOK"_s)->click(); // refused: the window stays
        EXPECT_TRUE(w->isVisible());
        d->Edycja(u"eKbRok"_s, 1)->setText(u"6"_s);
        child<QPushButton>(w, u"bOK"_s)->click();
    });
    // The figures are written back into rows, and true means they were confirmed; rows[3] was not
    // touched and keeps its 2026.
    ASSERT_TRUE(f->EdytujZatrudnienie(rows));
    EXPECT_EQ(rows[1].Ogolem, 15);
    EXPECT_EQ(rows[0].Kobiet, 6);
    EXPECT_EQ(rows[3].Rok, 2026);

    whenModalShown([&](QWidget* w) {
        static_cast<TfrmKrtZatrudn*>(w)->Edycja(u"eRok"_s, 1)->setText(u"1999"_s);
        child<QPushButton>(w, u"bAnuluj"_s)->click();
    });
    // Cancelling returns false and leaves rows as given: the 1999 typed above is dropped and 2023
    // remains.
    EXPECT_FALSE(f->EdytujZatrudnienie(rows));
    EXPECT_EQ(rows[0].Rok, 2023);

    // A card without the row of persons in onerous conditions: the row is hidden and its figures
    // come back as given; the next card with the row shows it again.
    for (const bool onerous : {false, true}) {
        // Both rounds use the same form object, so a row hidden in the first has to be shown again
        // in the second.
        whenModalShown([&](QWidget* w) {
            auto* d = static_cast<TfrmKrtZatrudn*>(w);
            EXPECT_EQ(child<QLabel>(w, u"lUc"_s)->isVisible(), onerous);
            for (int k = 1; k <= 4; ++k) EXPECT_EQ(d->Edycja(u"eUcRok"_s, k)->isVisible(), onerous) << k;
            EXPECT_TRUE(d->Edycja(u"eZagrRok"_s, 4)->isVisible());
            child<QPushButton>(w, u"bOK"_s)->click();
        });
        ASSERT_TRUE(f->EdytujZatrudnienie(rows, onerous));
        // The 1 in the fourth column has to survive the round in which its field is hidden.
        EXPECT_EQ(rows[3].Uciazliwe, 1);
    }
}

TEST_F(WorkstationDialogs, ThePickerPreselectsTheElementAndHandsItBack) {
    TfrmWyborElStrukt* p = frmWyborElStrukt();
    QString preselected;
    whenModalShown([&](QWidget* w) {
        auto* tree = child<TWidokStruktury>(w, u"tvStruktPrzeds"_s);
        preselected = tree->currentIndex().data().toString();
        // The picker's own images: a workstation without its risk.
        EXPECT_EQ(tree->Nakladka()->IndeksObrazkaWezla(tree->currentIndex()), 2);
        child<QPushButton>(w, u"bbWybierz"_s)->click();
    });
    // Returns once the handler has pressed bbWybierz, with the chosen element in an optional that
    // is empty if nothing was picked.
    const auto chosen = p->WybierzElement(id);
    EXPECT_EQ(preselected, u"[ST-00001] Tokarz"_s);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->Id, id);
    EXPECT_EQ(chosen->SkrotNazwa, u"Tokarz"_s);

    whenModalShown([&](QWidget* w) {
        // Still holds the workstation's text from the first round, so it ends up empty only if
        // this handler ran and found no current element.
        preselected = child<TWidokStruktury>(w, u"tvStruktPrzeds"_s)->currentIndex().isValid() ? u"some"_s : QString();
        child<QPushButton>(w, u"bZamknij"_s)->click();
    });
    // Closing with bZamknij gives an empty optional.
    EXPECT_FALSE(p->WybierzElement(123456789).has_value());
    EXPECT_TRUE(preselected.isEmpty()) << "an id not in the tree preselects nothing";
}

} // namespace
