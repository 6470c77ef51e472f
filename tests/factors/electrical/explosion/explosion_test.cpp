// The explosion and fire hazard on a database copy (offscreen), driven by keys and clicks: the
// activity dictionary from the administration menu (a new activity's defaults, criteria typed and
// picked, the zone and its p, the zone extents, the save in one transaction, deleting an activity a
// card uses, the rights), the activity ids, and the explosion card with its activities, final
// index, save and printout.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/main_data.h"
#include "core/number_format.h"
#include "factors/electrical/common/criteria_picker.h"
#include "factors/electrical/common/probability_workstation.h"
#include "factors/electrical/explosion/cards/explosion_card_editor.h"
#include "factors/electrical/explosion/dictionary/activities_window.h"
#include "factors/electrical/explosion/dictionary/activity_printout.h"
#include "factors/electrical/explosion/printouts/explosion_card_printout.h"
#include "framework/card_dispatch.h"
#include "platform/report/inspect.h"
#include "registry/admin_menu.h"
#include "support/card_session.h"
#include "support/grid_typing.h"
#include "support/printers.h"
#include "support/screen_layout.h"
#include "support/scripted_prompter.h"
#include "support/test_db.h"
#include "support/test_env.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::electrical;
using kelm::framework::EdytujKarteCzynnika;
using kelm::test::gridClick;
using kelm::test::gridEnter;
using kelm::test::gridKey;
using kelm::test::whenModalShown;
using kelm::ui::Answer;
using kelm::ui::PromptKind;

namespace {

// One number for the session in all tests here; the cards under kPomWyb are written with it and
// opened by it, so the two must change together in the SQL parameters and in the editor call.
constexpr int kSesWyb = 900081;
constexpr int kPomWyb = 900082;

// Fixture of the tests below. CardSession gets the session, its name and date, and the rights to
// grant; tests that need fewer rights log in again with zaloguj. The helpers either write rows
// straight into the database or act through the windows, and results are read back with SQL, so a
// check does not rest on what a window still holds.
class Explosion : public kelm::test::CardSession<kelm::test::ProbabilityWorkstation> {
protected:
    Explosion()
        : CardSession(kSesWyb, u"Wybuch"_s, u"2024-05-01"_s,
                      {&kelm::core::TPrawaDostepu::PWYBPOZ, &kelm::core::TPrawaDostepu::ACZYNNOSCI,
                       &kelm::core::TPrawaDostepu::WKARTPOMS}) {}
    static int liczbaZ(const QString& sql, const kelm::db::Params& p = {}) { return scalar(sql, p).toInt(); }
    // Inserts an activity past the window and past the id counter: the caller picks the id and
    // NEXTORD stays as it was. The unnamed columns, such as D, PR or W, are left for a test to
    // fill with an UPDATE when it needs them.
    static void czynnosc(int Id, const QString& Nazwa, double p, int Strefa = 1) {
        exec(
            u"INSERT INTO PWybuchCzynnosc (ID, NAZWACZYNNOSCI, PRAWDNAST, STREFA, CZASPRACY, CZASEKSPOZYCJI, "
            u"PRZESTRZEN, POLROZL) VALUES (:Id, :N, :P, :S, 480, 480, 0, -1)"_s,
            {{u"Id"_s, Id}, {u"N"_s, Nazwa}, {u"P"_s, p}, {u"S"_s, Strefa}});
    }
    // Replaces the text of a field the way a user would: Ctrl+A selects the old text, so the first
    // character typed overwrites it, and Tab leaves the field. Leaving matters, since the callers
    // check stored values, refusals and recomputed results right after it.
    static void pisz(QWidget* w, const QString& t) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        // The key code is taken from the upper-case letter, as Qt names its keys, while the
        // character sent is the original one, so small and Polish letters arrive as written.
        for (const QChar c : t)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
        QTest::keyClick(w, Qt::Key_Tab);
    }
    // Opens the list from the administration menu and runs `w` in it.
    void zMenu(const std::function<void(TfrmWybZwWyb&)>& w) {
        // The path every dictionary test takes. The menu button must be enabled, so a login
        // without the right to it cannot use this helper.
        kelm::registry::TfrmAdministracja menu;
        menu.show();
        QPushButton* b = menu.Przycisk(u"bWybuchy"_s);
        ASSERT_TRUE(b->isEnabled());
        bool otwarte = false;
        // Set up before the click below, because that click opens a modal window and returns when
        // the window has closed. The work therefore runs inside the click, and the close button at
        // its end is what lets the click return.
        whenModalShown(u"frmWybZwWyb"_s, [&](QWidget*) {
            otwarte = true;
            w(TfrmWybZwWyb::Forma());
            QTest::mouseClick(TfrmWybZwWyb::Forma().bZamknij, Qt::LeftButton);
        });
        QTest::mouseClick(b, Qt::LeftButton);
        // Catches a window that did not open; without the flag the checks inside `w` would be
        // skipped and the test would pass with nothing tested.
        EXPECT_TRUE(otwarte);
        EXPECT_EQ(liczbaZ(u"SELECT COUNT(*) FROM AdminBlock WHERE FunkBlok = 16"_s), 0)
            << "the lock is released";
    }
    // A radio button clicked on its circle.
    static void klik(QAbstractButton* b) {
        // With no position given QTest clicks the middle of the widget, which on a radio button
        // stretched wider than its text can miss the part that reacts.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    // Makes the named activity the current one, which the list's buttons then act on. The name
    // must match in full and occur once, so tests give their activities different names.
    static void wybierzNaLiscie(TfrmWybZwWyb& l, const QString& Nazwa) {
        const auto it = l.lbCzynnosci->findItems(Nazwa, Qt::MatchExactly);
        ASSERT_EQ(it.size(), 1) << Nazwa.toStdString();
        l.lbCzynnosci->setCurrentItem(it[0]);
    }
};

TEST_F(Explosion, ANewActivityTypedPickedZonedAndSaved) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    zMenu([&](TfrmWybZwWyb& l) {
        EXPECT_EQ(l.windowTitle(), u"Wybór czynności dla zagrożenia wybuchem lub pożarem"_s);
        // The whole dialogue with the activity window is prepared here and runs when bDodaj is
        // clicked further down.
        whenModalShown(u"frmCzynnosc"_s, [&](QWidget* w) {
            auto& c = *static_cast<TfrmCzynnosc*>(w);
            // A new activity: 480 / 480, no zone, p 0, open spaces, "Tak" for separable connections.
            EXPECT_EQ(c.eCzasPracy->text(), u"480"_s);
            EXPECT_EQ(c.eCzasEksp->text(), u"480"_s);
            // The button ids follow the zone numbers, as the clicks on 0 and 1 below show; 3
            // stands for no zone.
            EXPECT_TRUE(c.rgStrefa->button(3)->isChecked());
            EXPECT_EQ(c.eP->text(), u"0.000"_s);
            EXPECT_TRUE(c.rgPrzestrzen->button(0)->isChecked());
            EXPECT_EQ(c.cbPolRozl->currentText(), u"Tak"_s);
            pisz(c.eNazwa, u"Spawanie gazowe"_s);
            // One own criterion at 2: W = Z, p 0; a zone click recomputes from N = 1 (0.308 for zone 1).
            c.DBGridKryt->setFocus();
            // Insert opens the row, then the name goes into the criteria grid and the value 2 into
            // the second grid, which holds the data of the current criterion.
            gridKey(c.DBGridKryt, Qt::Key_Insert);
            gridEnter(c.DBGridKryt, 0, 1, u"Szczelność"_s);
            gridEnter(c.DBGridDane, 0, 2, u"2"_s);
            EXPECT_EQ(c.eP->text(), u"0.000"_s);
            klik(c.rgStrefa->button(1));
            // p comes from 1 - N * 0.9 / 1.3 for zone 1. With N 1 that is 1 - 0.692 = 0.308.
            EXPECT_EQ(c.eP->text(), u"0.308"_s);
            // w 2 a 1 and w 1 a 0: N 1/3, zone 1, t 1: 0.769.
            gridEnter(c.DBGridKryt, 0, 2, u"2"_s);
            gridEnter(c.DBGridDane, 0, 2, u"1"_s);
            // Back to the last row first, since Down opens a new row from there; Up then leaves
            // the new row before the sums are read. The new criterion keeps weight 1 and a 0, so W
            // is 2 + 1 = 3 and p is 1 - 0.3 / 1.3 = 0.769.
            gridClick(c.DBGridKryt, 0, 1);
            gridKey(c.DBGridKryt, Qt::Key_Down);
            gridEnter(c.DBGridKryt, 1, 1, u"Wentylacja"_s);
            gridKey(c.DBGridKryt, Qt::Key_Up);
            EXPECT_EQ(c.eW->text(), u"3"_s);
            EXPECT_EQ(c.eP->text(), u"0.769"_s);
            // Zone 0 gives 1.
            klik(c.rgStrefa->button(0));
            EXPECT_EQ(c.eP->text(), u"1.000"_s);
            klik(c.rgStrefa->button(1));
            // Open spaces: D 25, PR 0.1 -> F 490.625, Rk and Rp.
            c.PageControl1->setCurrentIndex(1);
            // F equals 3.14 * 25 * 25 / 4 = 490.625, shown with two decimals. Pi taken in full
            // would give 490.87 and fail here as well as in Rk, which is computed from F.
            pisz(c.eD, u"25"_s);
            pisz(c.ePR, u"0.1"_s);
            EXPECT_EQ(c.eF->text(), u"490.63"_s);
            {
                // The area's unit shows its exponent: "w [mm²]", no blanks in its place.
                QStringList Opisy;
                // Gathers the matching labels of the whole window, so the comparison with a list
                // of one fails both when the label is missing and when it appears twice. shownText
                // is used because the check is about the text as seen.
                for (const QLabel* l : c.findChildren<QLabel*>())
                    if (l->text().contains(u"źródło emisji"_s)) Opisy << kelm::test::shownText(l);
                EXPECT_EQ(Opisy, QStringList{u"powierzchnia otworu stanowiącego źródło emisji w [mm2]"_s});
            }
            // Expected results go through the same formatter as the window's, so a change of
            // number format does not break them while a change of formula does. Here it is 0.33 *
            // sqrt(98.125), about 3.27.
            EXPECT_EQ(c.eRk->text(), kelm::core::FormatujLiczbe(0.33 * std::sqrt(0.2 * 490.625)));
            EXPECT_EQ(c.eRp->text(), kelm::core::FormatujLiczbe(4.375));
            pisz(c.ePR2, u"0.07"_s);
            EXPECT_EQ(c.eR->text(), kelm::core::FormatujLiczbe(1.441 * 0.07 + 0.103));
            // Closed spaces: 0.0015 locks the room fields, 0.0016 unlocks them.
            klik(c.rgPrzestrzen->button(1));
            // The two values stand on either side of the limit: 0.0015 still counts as no hazard,
            // and the next step, 0.0016, already needs the room's data.
            pisz(c.ePRMAX, u"0.0015"_s);
            EXPECT_EQ(c.lWynik->text(), u"Brak zagrożenia wybuchem w pomieszczeniu"_s);
            EXPECT_TRUE(c.eSzer->isReadOnly());
            pisz(c.ePRMAX, u"0.0016"_s);
            EXPECT_FALSE(c.eSzer->isReadOnly());
            // The verdict has to go away together with the lock, otherwise the old one would stand
            // beside fields that can be filled in again.
            EXPECT_EQ(c.lWynik->text(), QString());
            pisz(c.eIlSc, u"2"_s);
            EXPECT_TRUE(c.eHW->isReadOnly());
            pisz(c.ePRMAX, u"0.07"_s);
            EXPECT_EQ(c.eRl->text(), kelm::core::FormatujLiczbe(2.883256 * 0.07 + 0.206836));
            // A criterion of the list on a new row, then the same again (not added).
            c.PageControl1->setCurrentIndex(0);
            c.DBGridKryt->setFocus();
            gridClick(c.DBGridKryt, 1, 1);
            gridKey(c.DBGridKryt, Qt::Key_Down);
            // The first pass fills the new row 2, the second picks the same criterion onto it. The
            // handler is set again in each pass, ahead of the double click that opens the picker.
            for (int i = 0; i < 2; ++i) {
                whenModalShown(u"TPickWybuchPPForm"_s, [](QWidget* p) {
                    auto& pick = *static_cast<TPickKryteriaForm*>(p);
                    ASSERT_TRUE(pick.Kryteria.locate(u"KRYTERIUM"_s,
                                                     u"Instalacja gazowa jest szczelna (przykład)"_s));
                    QTest::mouseClick(pick.bAkceptuj, Qt::LeftButton);
                });
                QTest::mouseDClick(c.DBGridKryt->viewport(), Qt::LeftButton, {},
                                   c.DBGridKryt->visualRect(c.DBGridKryt->model()->index(2, 1)).center());
            }
            // The picked criterion weighs 3 and counts once: 2 + 1 + 3 = 6. Counted twice, W would
            // be 9 and there would be four rows.
            EXPECT_EQ(c.Kryteria.recordCount(), 3);
            EXPECT_EQ(c.eW->text(), u"6"_s);
            EXPECT_EQ(c.mOpis->toPlainText(),
                      u"0 - nieszczelna, 1 - drobne nieszczelności, 2 - szczelna (przykład)"_s);
            QTest::mouseClick(c.bOk, Qt::LeftButton);
            EXPECT_FALSE(c.isVisible());
        });
        QTest::mouseClick(l.bDodaj, Qt::LeftButton);
        wybierzNaLiscie(l, u"Spawanie gazowe"_s);
        EXPECT_EQ(l.eStrefa->text(), u"1"_s);
        // W is now 6 and Z still 1, so N is 1/6 and p about 0.885. The cast rounds the expected
        // value to single precision before it is formatted.
        EXPECT_EQ(l.ePrawd->text(), kelm::core::FormatujLiczbe(float(1 - (1.0 / 6) * 0.9 / 1.3)));
    });
    // D was typed for open spaces and ILSC for closed ones; both are stored, although the activity
    // ends as a closed space. The cast drops the decimals that D would otherwise print.
    EXPECT_EQ(scalar(u"SELECT NAZWACZYNNOSCI || '|' || STREFA || '|' || W || '|' || CAST(D AS INTEGER) || "
                     u"'|' || ILSC || '|' || "
                     u"PRZESTRZEN FROM PWybuchCzynnosc"_s)
                  .toString(),
              u"Spawanie gazowe|1|6|25|2|1"_s);
    // In this table ID is the activity and CZYNNOSCID the criterion's number within it, from 1.
    // Own criteria carry IDKRYTERIUM 0, the picked one the id of its list entry. The inner ORDER
    // BY fixes the order in which LIST joins them.
    EXPECT_EQ(scalar(u"SELECT LIST(CZYNNOSCID || ':' || IDKRYTERIUM || '/' || WAGA || '/' || A || '/' || "
                     u"TYPKRYTERIUM, ' ') "
                     u"FROM (SELECT * FROM PWybuchKWCzynnosc ORDER BY CZYNNOSCID)"_s)
                  .toString(),
              u"1:0/2/1/własne 2:0/1/0/własne 3:1/3/0/z listy"_s);
    EXPECT_EQ(liczbaZ(u"SELECT NEWKEY FROM NEXTORD"_s), 2) << "the id taken moved the counter on";
}

// Times are never negative and every number fits its column: refused as typed, each naming its
// field as the window does; the activity keeps its values and weighs the card by them only once
// they are right.
TEST_F(Explosion, ANegativeTimeOrANumberPastItsColumnIsRefusedNamingItsField) {
    czynnosc(7, u"Malowanie"_s, 0.5);
    kelm::test::PrompterGuard prompts;
    zMenu([&](TfrmWybZwWyb& l) {
        wybierzNaLiscie(l, u"Malowanie"_s);
        whenModalShown(u"frmCzynnosc"_s, [&](QWidget* w) {
            auto& c = *static_cast<TfrmCzynnosc*>(w);
            // Each expectation is set before the typing, as the refusal comes while the field is
            // being left.
            prompts->expectMessage(u"Wartość w polu \"Czas ekspozycji\" nie może być ujemna."_s);
            pisz(c.eCzasEksp, u"-5"_s);
            EXPECT_EQ(c.eCzasEksp->text(), u"480"_s) << "the stored value shown again";
            prompts->expectMessage(u"Wartość w polu \"Czas pracy\" nie może być ujemna."_s);
            pisz(c.eCzasPracy, u"-5"_s);
            // 40000 has the right sign but is above 32767, the largest 16-bit whole number.
            // Likewise 1e39 below is above the largest single-precision number, about 3.4e38.
            prompts->expectMessage(u"'40000' przekracza zakres liczby (pole 'Czas pracy')."_s);
            pisz(c.eCzasPracy, u"40000"_s);
            c.PageControl1->setCurrentIndex(1);
            prompts->expectMessage(u"'1e39' przekracza zakres liczby (pole 'średnica wewnętrzna wylotu rury "
                                   u"wydmuchowej')."_s);
            pisz(c.eD, u"1e39"_s);
            // A comma works as the decimal sign: this is stored as 12.5.
            pisz(c.eD, u"12,5"_s);
            c.PageControl1->setCurrentIndex(0);
            pisz(c.eCzasEksp, u"240"_s);
            QTest::mouseClick(c.bOk, Qt::LeftButton);
            EXPECT_FALSE(c.isVisible());
        });
        QTest::mouseClick(l.bModyfikuj, Qt::LeftButton);
    });
    // CZASPRACY was refused twice and not typed again, so its 480 shows that a refusal leaves the
    // earlier value to be saved.
    EXPECT_EQ(scalar(u"SELECT CZASEKSPOZYCJI || '|' || CZASPRACY || '|' || D FROM PWybuchCzynnosc WHERE ID = 7"_s)
                  .toString(),
              u"240|480|12.500000"_s);
}

TEST_F(Explosion, ActivityIdsAreTakenOnceEachAndAFailingSaveWritesNothing) {
    // Two programs adding at once get two ids.
    auto druga = kelm::test::openTestDatabase(db().connectionString());
    // The second id is asked for over a connection of its own, so the counter has to be shared
    // through the database and not kept in the program.
    const int a = NowyIdCzynnosci(db()), b = NowyIdCzynnosci(*druga);
    EXPECT_NE(a, b);
    // An id an activity already holds is passed over.
    czynnosc(liczbaZ(u"SELECT NEWKEY FROM NEXTORD"_s), u"Zajęta"_s, 0.1);
    // The row just added sits on the very id the counter would hand out next, and the counter does
    // not know of it.
    const int c = NowyIdCzynnosci(db());
    // With a and b equal to 1 and 2, for example, NEWKEY is 3, that id is occupied, and the next
    // free one is 4.
    EXPECT_EQ(c, std::max(a, b) + 2);

    kelm::test::PrompterGuard prompts;
    // Messages are let through and read from texts() afterwards, because the wording of a database
    // error is not something to compare letter by letter.
    prompts->allowAnyMessage = true;
    zMenu([&](TfrmWybZwWyb& l) {
        whenModalShown(u"frmCzynnosc"_s, [&](QWidget* w) {
            auto& f = *static_cast<TfrmCzynnosc*>(w);
            // Without a name "Ok" says so and stays.
            QTest::mouseClick(f.bOk, Qt::LeftButton);
            EXPECT_TRUE(f.isVisible());
            EXPECT_TRUE(prompts->texts().contains(u"Proszę wpisać nazwę czynności!"_s));
            pisz(f.eNazwa, u"Malowanie"_s);
            f.DBGridKryt->setFocus();
            gridKey(f.DBGridKryt, Qt::Key_Insert);
            gridEnter(f.DBGridKryt, 0, 1, u"Farby"_s);
            // The criterion is entered before the save is tried, so that the failure has rows of
            // both tables to hold back.
            gridKey(f.DBGridKryt, Qt::Key_Up);
            // Another program takes the window's id meanwhile: the save fails, is told, nothing is
            // written and the window stays with the data.
            czynnosc(f.Czynnosc.fieldByName(u"ID"_s).asInteger(), u"Obca"_s, 0.2);
            // The window already holds its id in Czynnosc, so the row inserted above collides with
            // the one it is about to write.
            QTest::mouseClick(f.bOk, Qt::LeftButton);
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.Kryteria.recordCount(), 1);
            // A failed save keeps the window open, so it has to be closed here, or the click on
            // bDodaj would not return.
            QTest::mouseClick(f.bRezygnuj, Qt::LeftButton);
        });
        QTest::mouseClick(l.bDodaj, Qt::LeftButton);
    });
    // Counted by name, as the other program's activity is in the table and should stay there. The
    // criteria are counted without a filter, since nobody else wrote one.
    EXPECT_EQ(liczbaZ(u"SELECT COUNT(*) FROM PWybuchCzynnosc WHERE NAZWACZYNNOSCI = 'Malowanie'"_s), 0);
    EXPECT_EQ(liczbaZ(u"SELECT COUNT(*) FROM PWybuchKWCzynnosc"_s), 0);
    EXPECT_GE(prompts->texts().size(), 2) << "the database's error is shown";
}

TEST_F(Explosion, AnActivityACardUsesIsKeptAndTheRights) {
    kelm::test::PrompterGuard prompts;
    czynnosc(11, u"Używana"_s, 0.2);
    czynnosc(12, u"Wolna"_s, 0.3);
    // A criterion for the activity that will be deleted, to see that its criteria go with it.
    exec(u"INSERT INTO PWybuchKWCzynnosc (ID, CZYNNOSCID, IDKRYTERIUM, KRYTERIUM, WAGA, A, TYPKRYTERIUM) "
         u"VALUES (12, 1, 0, 'K', 1, 0, 'własne')"_s);
    exec(
        u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM) VALUES (:Id, :S, 4000, 3, 0, 0)"_s,
        {{u"Id"_s, kPomWyb}, {u"S"_s, kSesWyb}});
    exec(
        u"INSERT INTO PCzWybuch (ID, IDSesjaPom, IDCzynn, PrawdKonc, SumCzasPrac) VALUES (:Id, :S, 4000, 0.2, 1)"_s,
        {{u"Id"_s, kPomWyb}, {u"S"_s, kSesWyb}});
    // This row is what makes activity 11 used: a card refers to it. Activity 12 has none and can
    // go.
    exec(u"INSERT INTO PWybuchP (ID, POMIARID, IDCZYNNOSCI, CZYNNOSC, PRAWDCZASTK, CZASPRAC) VALUES (:Id, 1, "
         u"11, "
         u"'Używana', 0.2, 1)"_s,
         {{u"Id"_s, kPomWyb}});
    zMenu([&](TfrmWybZwWyb& l) {
        wybierzNaLiscie(l, u"Używana"_s);
        prompts->expect(PromptKind::YesNo, Answer::Yes, {}, u"Czy usunąć wskazaną czynność ?"_s);
        // The question comes first and the refusal only after "Yes", so both are expected in that
        // order. The text is compared with its leading and trailing blanks.
        prompts->expectWarning(u" Brak możliwości usunięcia czynność z listy! "_s);
        QTest::mouseClick(l.bUsun, Qt::LeftButton);
        wybierzNaLiscie(l, u"Wolna"_s);
        prompts->expect(PromptKind::YesNo, Answer::Yes, {}, u"Czy usunąć wskazaną czynność ?"_s);
        QTest::mouseClick(l.bUsun, Qt::LeftButton);
        EXPECT_EQ(l.lbCzynnosci->count(), 1);
        // Takes the selection away, so that the button has no activity to open and must answer
        // with the error.
        l.lbCzynnosci->setCurrentRow(-1);
        prompts->expectError(u" Wybierz najpierw czynność z listy! "_s);
        QTest::mouseClick(l.bModyfikuj, Qt::LeftButton);
    });
    EXPECT_EQ(liczbaZ(u"SELECT COUNT(*) FROM PWybuchCzynnosc"_s), 1);
    EXPECT_EQ(liczbaZ(u"SELECT COUNT(*) FROM PWybuchKWCzynnosc"_s), 0);

    // The lower logins come last, when the deletions that need full rights are done. At level 1
    // the dictionary opens for viewing, while adding and deleting are off.
    zaloguj(1);
    zMenu([&](TfrmWybZwWyb& l) {
        EXPECT_FALSE(l.bDodaj->isEnabled());
        EXPECT_FALSE(l.bUsun->isEnabled());
        EXPECT_TRUE(l.bModyfikuj->isEnabled()) << "to look at it";
    });
    zaloguj(0);
    // The menu is built directly here: zMenu insists on an enabled button, and at level 0 it must
    // be disabled.
    kelm::registry::TfrmAdministracja menu;
    menu.show();
    EXPECT_FALSE(menu.Przycisk(u"bWybuchy"_s)->isEnabled());
}

TEST_F(Explosion, TheCardWeighsItsActivitiesByTheirHours) {
    kelm::test::PrompterGuard prompts;
    czynnosc(21, u"Napełnianie butli"_s, 0.2);
    czynnosc(22, u"Przegląd instalacji"_s, 0.6);
    exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
         u"VALUES (:Id, :S, 4000, 0, 0, 0, '2024-05-01')"_s,
         {{u"Id"_s, kPomWyb}, {u"S"_s, kSesWyb}});
    // The final index and the sum of hours start at 0, so the values found after the save can come
    // only from the card window.
    exec(u"INSERT INTO PCzWybuch (ID, IDSesjaPom, IDCzynn, PrawdKonc, Przedz1Prawd, Przedz2Prawd, "
         u"SumCzasPrac) "
         u"VALUES (:Id, :S, 4000, 0, 0.3, 0.6, 0)"_s,
         {{u"Id"_s, kPomWyb}, {u"S"_s, kSesWyb}});
    // Picks an activity onto a row of the card by double-clicking its column 1; the hours are in
    // column 3. The row must exist already, which is why the hours are typed first.
    const auto wybierz = [](TEdWybuchForm& e, int Wiersz, const QString& Nazwa) {
        whenModalShown(u"TPickCzynnoscForm"_s, [Nazwa](QWidget* p) {
            auto& pick = *static_cast<TPickCzynnoscForm*>(p);
            EXPECT_EQ(
                pick.windowTitle(),
                u"Czynności wykonywane przy pracy z możliwością wystąpienia narażenia na czynnik - metan"_s);
            ASSERT_TRUE(pick.Czynnosci.locate(u"NAZWACZYNNOSCI"_s, Nazwa));
            QTest::mouseClick(pick.bOk, Qt::LeftButton);
        });
        QTest::mouseDClick(e.DBGridPTop->viewport(), Qt::LeftButton, {},
                           e.DBGridPTop->visualRect(e.DBGridPTop->model()->index(Wiersz, 1)).center());
    };
    whenModalShown(u"EdWybuchForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdWybuchForm*>(w);
        EXPECT_EQ(e.windowTitle(), u"Zagrożenie wybuchem i pożarem"_s);
        // Hours typed first, the activities picked onto the rows.
        e.DBGridPTop->setFocus();
        gridKey(e.DBGridPTop, Qt::Key_Insert);
        gridEnter(e.DBGridPTop, 0, 3, u"3"_s);
        gridKey(e.DBGridPTop, Qt::Key_Down);
        gridEnter(e.DBGridPTop, 1, 3, u"1"_s);
        gridKey(e.DBGridPTop, Qt::Key_Up);
        wybierz(e, 0, u"Napełnianie butli"_s);
        wybierz(e, 1, u"Przegląd instalacji"_s);
        wybierz(e, 1, u"Napełnianie butli"_s); // already on the card: nothing changes
        // The mean weighted by hours: (0.2 * 3 + 0.6 * 1) / 4 = 0.3. Had the repeated pick
        // replaced the second activity, it would be 0.2.
        EXPECT_EQ(e.dbePRAWDKONC->text(), u"0.300"_s);
        EXPECT_EQ(e.dbeSUMCZASPRAC->text(), u"4.00"_s);
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    // Opens the card window prepared above and returns after its OK button; true reports the card
    // as saved.
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kPomWyb, kSesWyb, 4000, 0));
    EXPECT_EQ(scalar(u"SELECT LIST(POMIARID || ':' || IDCZYNNOSCI || '/' || CZASPRAC, ' ') FROM "
                     u"(SELECT * FROM PWybuchP WHERE ID = :Id ORDER BY POMIARID)"_s,
                     {{u"Id"_s, kPomWyb}})
                  .toString(),
              u"1:21/3 2:22/1"_s);
    // 0.3 has no exact binary form, so a small tolerance is allowed; the 4 hours below are exact
    // and compared as they are.
    EXPECT_NEAR(scalar(u"SELECT PrawdKonc FROM PCzWybuch WHERE ID = :Id"_s, {{u"Id"_s, kPomWyb}}).toDouble(),
                0.3, 1e-6);
    EXPECT_EQ(scalar(u"SELECT SumCzasPrac FROM PCzWybuch WHERE ID = :Id"_s, {{u"Id"_s, kPomWyb}}).toDouble(),
              4.0);

    // A later change in the dictionary leaves the card; the printout shows the shares.
    exec(u"UPDATE PWybuchCzynnosc SET PRAWDNAST = 0.9 WHERE ID = 21"_s);
    // The card keeps its own copy of the probability from the time of the pick: still 0.2, though
    // the dictionary now says 0.9.
    EXPECT_NEAR(
        scalar(u"SELECT PRAWDCZASTK FROM PWybuchP WHERE ID = :Id AND POMIARID = 1"_s, {{u"Id"_s, kPomWyb}})
            .toDouble(),
        0.2, 1e-6);
    TEdWybuchR1Form r;
    // A fixed print date keeps the pages the same on every run; today's date would break the
    // comparison with the stored dump.
    r.QuickReport.setPrintDate(QDateTime(QDate(2024, 5, 2), QTime(12, 0)));
    QStringList t;
    for (const auto& s : r.PrzygotujKarte(true, kPomWyb))
        t << kelm::report::pageTexts(s);
    // The shares of time are 3 / 4 = 0.750 and 1 / 4 = 0.250. These texts are checked apart from
    // the dump so that a failure names the missing one.
    for (const char16_t* s : {u"Wskaźnik prawdopodobieństwa końcowego", u"Czas łączny wykonanych prac",
                              u"0.750", u"0.250", u"Udział czasu", u"Napełnianie butli"})
        EXPECT_TRUE(t.contains(QString::fromUtf16(s))) << QString::fromUtf16(s).toStdString() << "\n"
                                                       << t.join(u" | "_s).toStdString();
    const auto g = kelm::report::compareWithGolden(
        kelm::report::dumpPages(r.QuickReport.pages()),
        kelm::test::sourceDir() + u"/tests/factors/electrical/golden/wybuch_karta.txt"_s);
    EXPECT_TRUE(g.ok) << g.message.toStdString();
}

// The activity printout of an open space (both zone pieces) and of a closed room classified as a
// whole zone 1 with its outer zones, each with two criteria; each page is compared with its dump.
TEST_F(Explosion, TheActivityPrintoutPrintsTheZones) {
    czynnosc(31, u"Rozładunek"_s, 0.25, 2);
    exec(u"UPDATE PWybuchCzynnosc SET D = 25, PR = 0.1, F = 490.625, PR2 = 0.07, W = 3, Z = 1, N = 0.333 "
         u"WHERE ID = 31"_s);
    czynnosc(32, u"Napełnianie zbiornika w sprężarkowni"_s, 0.769, 1);
    // Times other than the helper's 480 and a full set of room data, so that the closed-space page
    // has its own values to print. N is Z / W to three places: 10 / 13 here, 1 / 3 for activity
    // 31.
    exec(u"UPDATE PWybuchCzynnosc SET CZASPRACY = 500, CZASEKSPOZYCJI = 520, PRZESTRZEN = 1, POLROZL = -1, "
         u"PRMAX = 0.07, SZER = 1, DLUG = 1, WYS = 1, WENTMECH = 0, QWENT = 0, ILSC = 1, HW = 2, FWENT = 0.001, "
         u"W = 13, Z = 10, N = 0.769 WHERE ID = 32"_s);
    // Both activities get the same two criteria, numbered 1 and 2 in CZYNNOSCID, so their pages
    // differ by the zone data and not by this table.
    for (const int Id : {31, 32})
        for (const int Nr : {1, 2})
            exec(u"INSERT INTO PWybuchKWCzynnosc (ID, CZYNNOSCID, KRYTERIUM, WAGA, A, TYPKRYTERIUM) "
                 u"VALUES (:Id, :Nr, :K, :W, :A, 'z listy')"_s,
                 {{u"Id"_s, Id},
                  {u"Nr"_s, Nr},
                  {u"K"_s, Nr == 1 ? u"Szczelność instalacji gazowej"_s : u"Wentylacja pomieszczenia"_s},
                  {u"W"_s, Nr == 1 ? 3 : 10},
                  {u"A"_s, Nr == 1 ? 1 : 0}});
    const struct {
        int Id;
        const char16_t* Plik;
    } przypadki[] = {{31, u"wybuch_czynnosc_otwarta"}, {32, u"wybuch_czynnosc_zamknieta"}};
    for (const auto& p : przypadki) {
        // Adds the activity id to every failure message in the loop, as both cases run through the
        // same checks.
        SCOPED_TRACE(p.Id);
        TfrmWybCzynnR1 w;
        w.QuickReport.setPrintDate(QDateTime(QDate(2024, 5, 2), QTime(12, 0)));
        const auto& strony = w.Przygotuj(p.Id);
        ASSERT_FALSE(strony.empty());
        const auto g = kelm::report::compareWithGolden(
            kelm::report::dumpPages(strony),
            kelm::test::sourceDir() + u"/tests/factors/electrical/golden/"_s + QString::fromUtf16(p.Plik) + u".txt"_s);
        EXPECT_TRUE(g.ok) << g.message.toStdString();
        // The text checks below hold for the open space alone; the closed room is covered by its
        // dump.
        if (p.Id != 31) continue;
        QStringList t;
        for (const auto& s : strony)
            t << kelm::report::pageTexts(s);
        const QString wszystko = t.join(u'\n');
        // On the list, contains asks for a whole printed piece equal to the text, so " Z2" must
        // match with its blank. On the joined string it finds a part of a longer piece.
        EXPECT_TRUE(t.contains(u"Rozładunek"_s));
        EXPECT_TRUE(t.contains(u" Z2"_s));
        EXPECT_TRUE(wszystko.contains(u"Przestrzenie otwarte. Wyloty rur wydmuchowych"_s)) << wszystko.toStdString();
        EXPECT_TRUE(wszystko.contains(kelm::core::FormatujLiczbe(4.375) + u" [mm]"_s)) << "metres, not 4375";
    }
}

} // namespace
