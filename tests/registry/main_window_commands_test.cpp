// The main window's commands on a workstation of the demo database: a new session with the
// method-change question, updating the newest session with new factors, deleting a session, and
// removing a factor from a session - each refused where it must be, each under the workstation
// lock, which is free again afterwards whatever happened.

#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/program_state.h"
#include "framework/measurement.h"
#include "framework/session.h"
#include "platform/db/transaction.h"
#include "framework/workstation.h"
#include "registry/main_window.h"
#include "registry/structure_model.h"
#include "registry_test_support.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"
#include "support/structure_views.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::registry;
using kelm::test::child;
using kelm::test::whenModalShown;
using kelm::ui::Answer;
using kelm::ui::PromptKind;

namespace {

// Clicks the session commands of the main window for one demo workstation and checks prompts,
// lists, stored rows and the lock together. SetUp finds the workstation in the tree and keeps its
// index and database id, which the helpers bind into their queries. A test that changes tables
// behind the window calls ZwolnijListy and selects the node again, so that the lists are read
// anew. Prompts and modal dialogs are scripted before the click, because the click returns only
// once they are answered.
class MainWindowCommands : public ::testing::Test {
protected:
    void SetUp() override {
        kelm::test::prepareDemoProgram(u"main-window-commands"_s);
        kelm::test::loginWithEveryRight(2);
        window = std::make_unique<TfrmStanowiska>();
        // The window is shown and its events handled before the tree is searched for the
        // workstation.
        window->show();
        kelm::test::pumpEvents();
        const auto found =
            kelm::test::nodesByText(window->tvStruktPrzeds, u"[ST-00001] Tokarz"_s);
        ASSERT_FALSE(found.isEmpty());
        tokarz = found.first();
        window->tvStruktPrzeds->setCurrentIndex(tokarz);
        id = StruktWezla(tokarz)->Id;
    }
    void TearDown() override {
        window.reset();
        kelm::test::resetDemoProgram();
    }
    // Binds the workstation's id as :Id and nothing else; queries with other parameters go to the
    // database directly.
    QVariant scalar(const QString& sql) {
        return kelm::core::DajBazeDanych().scalar(sql, {{u"Id"_s, id}});
    }
    void exec(const QString& sql, const kelm::db::Params& p = {}) { kelm::core::DajBazeDanych().exec(sql, p); }
    int sessions() { return scalar(u"SELECT COUNT(*) FROM OSesPom WHERE IDStan = :Id"_s).toInt(); }
    // Free means that the last lock has an end time, or that no computer is named. A row with
    // CompName 'INNY' and an empty CzasZak counts as locked.
    bool lockFree() { return !scalar(u"SELECT CzasZak FROM OStanow WHERE ID = :Id"_s).isNull() ||
                             scalar(u"SELECT CompName FROM OStanow WHERE ID = :Id"_s).isNull(); }
    // The highest ID counts as the newest session; without sessions the result is 0.
    int newestSession() {
        return scalar(u"SELECT MAX(ID) FROM OSesPom WHERE IDStan = :Id"_s).toInt();
    }
    std::unique_ptr<TfrmStanowiska> window;
    // A plain index, not a persistent one: tests select it again after reloading lists, which
    // relies on the tree keeping its rows.
    QModelIndex tokarz;
    int id = 0;
};

TEST_F(MainWindowCommands, WorkstationCommandsOnAUnitAskForAWorkstation) {
    // The parent node is a unit and not a workstation, so the commands have nothing to work on.
    window->tvStruktPrzeds->setCurrentIndex(tokarz.parent());
    kelm::test::PrompterGuard prompter;
    for (int i = 0; i < 4; ++i) prompter->expectWarning(u" Wybierz stanowisko "_s);
    for (auto* b : {window->bCzynniki, window->bNowaSesja, window->bAktualSesje, window->bUsunSesje}) {
        // A click on a disabled button does nothing, so the warnings would be missing for another
        // reason than the one tested.
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        b->click();
    }
}

TEST_F(MainWindowCommands, UpdatingOnlyTheNewestSessionAndOnlyWithTheWorkstationsFactors) {
    // Row 0 is the newest session and row 1 the older one; the steps below address them by these
    // rows.
    ASSERT_EQ(window->lbSesjePom->count(), 2);
    {
        // The older session.
        window->lbSesjePom->setCurrentRow(1);
        kelm::test::PrompterGuard prompter;
        prompter->expectError(u" Operacja dostępna tylko dla ostatniej sesji ! "_s);
        window->bAktualSesje->click();
    }
    // A factor new on the workstation goes into the newest session.
    exec(u"INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (:Id, 10200, 0)"_s, {{u"Id"_s, id}});
    // The workstation object still holds lists from before the insert and would not know factor
    // 10200.
    window->BiezStanowisko()->ZwolnijListy();
    window->tvStruktPrzeds->setCurrentIndex(tokarz);
    window->lbSesjePom->setCurrentRow(0);
    const int newest = newestSession();
    {
        kelm::test::PrompterGuard prompter;
        prompter->expectInformation(u" Aktualizacja sesji zakończona!"_s); // a success, no error icon
        window->bAktualSesje->click();
    }
    EXPECT_EQ(kelm::core::DajBazeDanych()
                  .scalar(u"SELECT COUNT(*) FROM PCzynSes WHERE IDSesjaPom = :S AND IdCzynn = 10200"_s,
                          {{u"S"_s, newest}})
                  .toInt(),
              1);
    {
        // The first update put 10200 into the session, so the same click now finds nothing to add.
        kelm::test::PrompterGuard prompter;
        prompter->expectError(u"Brak nowych czynników na stanowisku!"_s);
        window->bAktualSesje->click();
    }
    // A factor of the session taken off the workstation: refused before the lock is taken.
    exec(u"DELETE FROM OCzStan WHERE IDStan = :Id AND IDCzynn = 10200"_s, {{u"Id"_s, id}});
    window->BiezStanowisko()->ZwolnijListy();
    window->tvStruktPrzeds->setCurrentIndex(tokarz);
    window->lbSesjePom->setCurrentRow(0);
    {
        kelm::test::PrompterGuard prompter;
        prompter->expectError(u"W sesji występują czynniki, których brak na stanowisku."_s);
        window->bAktualSesje->click();
    }
    EXPECT_TRUE(lockFree());
}

TEST_F(MainWindowCommands, RemovingTheLastFactorDeletesTheSessionAndMovesTheMark) {
    const int older = scalar(u"SELECT MIN(ID) FROM OSesPom WHERE IDStan = :Id"_s).toInt();
    const int newest = newestSession();
    // The newest session keeps one factor.
    {
        kelm::framework::TSesjaPom* S = window->BiezStanowisko()->DajSesje().object(0);
        // Ties the order of the list to the ids: the first session must be the one with the
        // highest ID.
        ASSERT_EQ(S->ID, newest);
        kelm::db::Transaction Tr(kelm::core::DajBazeDanych());
        // The ids are gathered first, so that nothing is removed while the loop still walks the
        // session's list.
        QList<int> others;
        for (const auto& P : S->DajListePom(Tr))
            if (P->DajIdCzynn() != 30001) others << P->DajIdCzynn();
        for (int IdCzynn : others) S->DBRemoveDaneSesji(IdCzynn, Tr);
        // Without the commit the removals would not last, and the reload below would list more
        // than one factor.
        Tr.commit();
    }
    window->BiezStanowisko()->ZwolnijListy();
    window->tvStruktPrzeds->setCurrentIndex(tokarz);
    window->lbSesjePom->setCurrentRow(0);
    ASSERT_EQ(window->lbCzynniki->count(), 1);
    window->lbCzynniki->setCurrentRow(0);
    {
        kelm::test::PrompterGuard prompter;
        // Two prompts are expected in this order: the question about the factor, then the notice
        // that the session goes with it.
        prompter->expect(PromptKind::YesNo, Answer::Yes, {}, u"usunąć wskazany czynnik"_s);
        prompter->expectMessage(u"usunięta zostanie sesja pomiarowa"_s);
        window->bUsunCzynn->click();
    }
    EXPECT_EQ(sessions(), 1);
    // Only one session is left, so the query can read no mark but the older session's.
    EXPECT_EQ(scalar(u"SELECT moznaKas FROM OSesPom WHERE IDStan = :Id"_s).toString(), u"T"_s);
    EXPECT_EQ(newestSession(), older);
    EXPECT_EQ(window->lbSesjePom->count(), 1);
    EXPECT_TRUE(lockFree());
}

TEST_F(MainWindowCommands, AFailedRemovalLeavesRowsListsAndLockAsTheyWere) {
    const int newest = newestSession();
    exec(u"CREATE EXCEPTION E_TEST 'blokada testowa'"_s);
    // The trigger raises the exception before a row is deleted, so the removal fails inside the
    // database after the user has said Yes.
    exec(u"CREATE TRIGGER T_TEST FOR PCzynSes BEFORE DELETE AS BEGIN EXCEPTION E_TEST; END"_s);
    window->lbSesjePom->setCurrentRow(0);
    const int listed = window->lbCzynniki->count();
    // With two or more factors the removal is an ordinary one and does not turn into deleting the
    // whole session.
    ASSERT_GE(listed, 2);
    const int rows = kelm::core::DajBazeDanych()
                         .scalar(u"SELECT COUNT(*) FROM PCzynSes WHERE IDSesjaPom = :S"_s, {{u"S"_s, newest}})
                         .toInt();
    window->lbCzynniki->setCurrentRow(0);
    {
        kelm::test::PrompterGuard prompter;
        prompter->expect(PromptKind::YesNo, Answer::Yes);
        // Shown once, with the database's text.
        prompter->expectWarning(u"blokada testowa"_s);
        window->bUsunCzynn->click();
    }
    EXPECT_EQ(kelm::core::DajBazeDanych()
                  .scalar(u"SELECT COUNT(*) FROM PCzynSes WHERE IDSesjaPom = :S"_s, {{u"S"_s, newest}})
                  .toInt(),
              rows);
    EXPECT_EQ(window->lbCzynniki->count(), listed);
    // The session object in memory must keep its measurements too, not only the table and the
    // visible list.
    EXPECT_EQ(window->BiezStanowisko()->DajSesje().object(0)->Pomiary().size(), static_cast<size_t>(rows));
    EXPECT_TRUE(lockFree());
}

TEST_F(MainWindowCommands, DeletingTheSelectedSession) {
    window->lbSesjePom->setCurrentRow(0);
    {
        kelm::test::PrompterGuard prompter;
        prompter->expect(PromptKind::YesNo, Answer::No, {}, u"Usunąć wskazaną sesje ?"_s);
        window->bUsunSesje->click();
    }
    EXPECT_EQ(sessions(), 2);
    // Selected again, so that the second attempt does not depend on what the declined one left
    // selected.
    window->lbSesjePom->setCurrentRow(0);
    {
        kelm::test::PrompterGuard prompter;
        prompter->expect(PromptKind::YesNo, Answer::Yes, {}, u"Usunąć wskazaną sesje ?"_s);
        window->bUsunSesje->click();
    }
    EXPECT_EQ(sessions(), 1);
    EXPECT_EQ(window->lbSesjePom->count(), 1);
    EXPECT_TRUE(lockFree());
}

// A command refused by another computer's lock leaves the session lists and their selection.
TEST_F(MainWindowCommands, ALockRefusalKeepsTheSessionSelection) {
    // Writes a lock as another computer would hold it: named, started now and not ended.
    exec(u"UPDATE OStanow SET CompName = 'INNY', CzasRozp = CURRENT_TIMESTAMP, CzasZak = NULL, "
         u"IdPolaczenia = NULL WHERE ID = :I"_s,
         {{u"I"_s, id}});
    const struct {
        QPushButton* przycisk;
        int sesja;
    } cases[] = {{window->bDanePomiarowe, 1}, {window->bUsunSesje, 1}, {window->bDanePomiarowe, 0}};
    // The last case uses row 0, so a window that merely jumped to a fixed row would fail one of
    // the cases.
    for (const auto& c : cases) {
        window->lbSesjePom->setCurrentRow(c.sesja);
        kelm::test::PrompterGuard prompter;
        // Deleting asks its question before the lock is tried, so it needs a Yes first; the other
        // command goes straight to the refusal.
        if (c.przycisk == window->bUsunSesje) prompter->expect(PromptKind::YesNo, Answer::Yes);
        prompter->expectInformation(u"INNY"_s);
        c.przycisk->click();
        EXPECT_EQ(window->lbSesjePom->currentRow(), c.sesja) << c.przycisk->objectName().toStdString();
        EXPECT_EQ(window->lbSesjePom->count(), 2);
    }
    EXPECT_EQ(sessions(), 2);
}

// The new-session dialog filled and confirmed.
void newSession(const QString& name) {
    // Registered before the click that opens the dialog. The name is captured by value because the
    // function has returned by the time the dialog appears.
    whenModalShown([name](QWidget* d) {
        child<QLineEdit>(d, u"eDataP"_s)->setText(kelm::core::DateToStr(QDate::currentDate()));
        child<QLineEdit>(d, u"eNazwa"_s)->setText(name);
        child<QPushButton>(d, u"bUtworz"_s)->click();
    });
}

TEST_F(MainWindowCommands, NewSessionAfterTheMethodChangeQuestion) {
    exec(u"INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (:Id, 40003, 0)"_s, {{u"Id"_s, id}});
    window->BiezStanowisko()->ZwolnijListy();
    window->tvStruktPrzeds->setCurrentIndex(tokarz);
    // Counted with 40003 already added. Saying Yes swaps it for 40010, so this number must hold
    // afterwards as well.
    const int factors = scalar(u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :Id"_s).toInt();
    {
        kelm::test::PrompterGuard prompter;
        prompter->expect(PromptKind::YesNo, Answer::No, {}, u"zmian metod pomiarów"_s);
        newSession(u"Pomiary bieżące"_s);
        window->bNowaSesja->click();
    }
    EXPECT_EQ(sessions(), 2) << "No stores nothing";
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :Id AND IDCzynn = 40003"_s).toInt(), 1);
    {
        kelm::test::PrompterGuard prompter;
        prompter->expect(PromptKind::YesNo, Answer::Yes, {}, u"zmian metod pomiarów"_s);
        // The handler is registered again because the first dialog has already used its own.
        newSession(u"Pomiary bieżące"_s);
        window->bNowaSesja->click();
    }
    EXPECT_EQ(sessions(), 3);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :Id AND IDCzynn = 40003"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :Id AND IDCzynn = 40010"_s).toInt(), 1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :Id"_s).toInt(), factors);
    const int newest = newestSession();
    // The new session gets one measurement row for each factor of the workstation, with the swap
    // already done.
    EXPECT_EQ(kelm::core::DajBazeDanych()
                  .scalar(u"SELECT COUNT(*) FROM PCzynSes WHERE IDSesjaPom = :S"_s, {{u"S"_s, newest}})
                  .toInt(),
              factors);
    // Only the start of the entry is compared. Exactly one match also shows that the declined
    // attempt left no entry.
    EXPECT_TRUE(window->lbSesjePom->findItems(u"Pomiary bieżące"_s, Qt::MatchStartsWith).size() == 1);
    EXPECT_TRUE(lockFree());
}

// A typed date the session cannot have (before its first day, no such day, not a date) is
// refused with a message when the field is left, on Enter and on "Ok": the text stays as typed,
// the focus goes back to it, the dialog stays open and no session is made. A day chosen in the
// calendar replaces the text; today's date typed the same way makes the session.
TEST_F(MainWindowCommands, NewSessionRefusesATypedDateTheFieldCannotHold) {
    const int before = sessions();
    // Types by keys rather than setText, since setText does not signal an edit by the user. An
    // empty text simply leaves the field cleared.
    const auto typeDate = [](QLineEdit* date, const QString& text) {
        date->setFocus();
        QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(date, Qt::Key_Backspace);
        QTest::keyClicks(date, text);
    };
    // The first two lie before the allowed range, 1899-12-31 by a single day; then come a day
    // February does not have, a text that is no date, and an empty field.
    for (const QString& text : {u"1800-05-05"_s, u"1899-12-31"_s, u"2026-02-30"_s, u"2026-1x-01"_s, u""_s}) {
        SCOPED_TRACE(text.toStdString());
        kelm::test::PrompterGuard prompter;
        const QString message = u"Niepoprawna data: "_s + text +
                                u". Proszę wpisać datę od 1900-01-01 do 9999-12-31."_s;
        // One message for each way of submitting the date: Tab, Enter and the click on the button.
        for (int i = 0; i < 3; ++i) prompter->expectMessage(message);
        // Capturing by reference works here because the handler runs during the click below, while
        // the text and the prompter still exist.
        whenModalShown([&](QWidget* d) {
            auto* date = child<QLineEdit>(d, u"eDataP"_s);
            auto* ok = child<QPushButton>(d, u"bUtworz"_s);
            typeDate(date, text);
            EXPECT_EQ(date->text(), text) << "the keys are kept";
            QTest::keyClick(date, Qt::Key_Tab); // leaving the field
            kelm::test::pumpEvents();
            EXPECT_EQ(prompter->calls.size(), 1);
            EXPECT_EQ(date->text(), text);
            EXPECT_TRUE(date->hasFocus()) << "back to the date";
            child<QLineEdit>(d, u"eNazwa"_s)->setText(u"Pomiary dawne"_s);
            date->setFocus();
            QTest::keyClick(date, Qt::Key_Return); // the dialog's default "Ok"
            // The refusal on Enter may arrive through later events, so the test waits for the
            // second call instead of checking at once.
            EXPECT_TRUE(QTest::qWaitFor([&] { return prompter->calls.size() == 2; }));
            EXPECT_TRUE(d->isVisible());
            EXPECT_TRUE(date->hasFocus());
            // This click also takes the focus from the date, which alone would cause a message;
            // the count must rise from 2 to 3, not to 4.
            QTest::mouseClick(ok, Qt::LeftButton);
            kelm::test::pumpEvents();
            EXPECT_EQ(prompter->calls.size(), 3) << "one message for the click, none for leaving to it";
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(date->text(), text);
            EXPECT_TRUE(date->hasFocus());
            // The dialog has to be closed here, otherwise the click that opened it would not
            // return and the loop would stop.
            QTest::mouseClick(child<QPushButton>(d, u"bAnuluj"_s), Qt::LeftButton);
        });
        window->bNowaSesja->click();
    }
    EXPECT_EQ(sessions(), before);

    // The calendar's day replaces a refused text.
    const QDate today = QDate::currentDate();
    {
        // No prompt is scripted, and the check after the click requires that none was shown.
        kelm::test::PrompterGuard prompter;
        whenModalShown([&](QWidget* d) {
            auto* date = child<QLineEdit>(d, u"eDataP"_s);
            EXPECT_NE(date->text(), u""_s) << "a text dropped by Anuluj gives way";
            typeDate(date, u"1800-01-01"_s);
            auto* calendar = child<QDateEdit>(d, u"dtDataP"_s);
            // Moves the focus from a refused date to the calendar near its left edge; this way of
            // leaving the field must bring no message.
            QTest::mouseClick(calendar, Qt::LeftButton, {}, QPoint(5, calendar->height() / 2));
            kelm::test::pumpEvents();
            // Yesterday differs from the date typed next, so the field's text can only have come
            // from the calendar.
            calendar->setDate(today.addDays(-1));
            EXPECT_EQ(date->text(), kelm::core::DateToStr(today.addDays(-1)));
            typeDate(date, kelm::core::DateToStr(today));
            QTest::keyClick(date, Qt::Key_Tab);
            kelm::test::pumpEvents();
            // The opposite of the refused texts: with a valid date the focus may move on.
            EXPECT_FALSE(date->hasFocus());
            QTest::keyClicks(child<QLineEdit>(d, u"eNazwa"_s), u"Pomiary dzisiejsze"_s);
            QTest::mouseClick(child<QPushButton>(d, u"bUtworz"_s), Qt::LeftButton);
        });
        window->bNowaSesja->click();
        EXPECT_TRUE(prompter->calls.isEmpty());
    }
    EXPECT_EQ(sessions(), before + 1);
    EXPECT_EQ(scalar(u"SELECT Data FROM OSesPom WHERE ID = (SELECT MAX(ID) FROM OSesPom "
                     u"WHERE IDStan = :Id)"_s)
                  .toDate(),
              today);
}

} // namespace
