// The noise card editors offscreen on a database copy (activities entered, the card computed,
// saved and opened again; field and uncertainty checks) and the noise card printouts (a page
// dump of the harmful-noise card, the layout rules by version and option, the dispatcher's
// choice and a card exported to PDF).

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/main_data.h"
#include "core/options.h"
#include "factors/noise/cards/noise_card_editors.h"
#include "factors/noise/cards/noise_card_session.h"
#include "factors/noise/printouts/noise_printouts.h"
#include "framework/card_dispatch.h"
#include "framework/family_registry.h"
#include "output/preview_window.h"
#include "platform/report/inspect.h"
#include "support/printers.h"
#include "platform/db/dataset_model.h"
#include "support/grid_typing.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace kelm::noise;
using kelm::framework::EdytujKarteCzynnika;

namespace {

// Drives the noise card editors and printouts and then checks what they leave in the database or
// on the page. An editor test inserts a session factor, registers a callback for the modal form
// and calls EdytujKarteCzynnika, which comes back once the callback has closed the form; SQL then
// reads the stored rows. The printout tests write finished results straight into the tables,
// prepare a report form and search its page texts. All of them work on one fixed session and card
// id. Callbacks and expected prompts have to be registered before the action that brings them up.
constexpr int kSes = 900031;
// One id is used for the factor row in PCzynSes, the card row in PHalF or PHalU and the activities
// in PHALFP or PHALUP, so a single :Id parameter reaches them all. A second card in the same test
// needs the earlier rows deleted first.
constexpr int kPom = 900032;

class NoiseCards : public kelm::test::NoiseCardSession {
protected:
    NoiseCards() : NoiseCardSession(kSes, u"Hałas"_s, u"2009-01-10"_s) {}
    // The session factor kPom and (with wiersz) its card row with the limits of the period.
    static void karta(int idCzynn, int wersja, bool wiersz = true) {
        // Status and exposure time start at 0, so other values found after OK were written by the
        // editor. A test that compares them relies on this.
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, :C, 0, 0, 0, '2009-01-10')"_s,
             {{u"Id"_s, kPom}, {u"S"_s, kSes}, {u"C"_s, idCzynn}});
        // With wiersz false only the factor exists and the editor has to create the card row
        // itself.
        if (!wiersz) return;
        // The limits given here are the ones the later comparisons use: 85, 135 and 115 for the
        // harmful card, 65, 135 and 110 for the onerous one. Changing one moves the expected
        // multiples, marks and warnings of the printout tests as well.
        if (idCzynn == 30001)
            exec(u"INSERT INTO PHalF (ID, IDSesjaPom, IDCzynn, DopPoz, DopPozK, DopPozM, DopSzcz, DopMaks, "
                 u"DOPSZCZKM, DOPMAKSKM, WERSJA, CNP, ProgDzPoz, ProgDzSzcz, PozUfnosc) VALUES "
                 u"(:Id, :S, 30001, 85, 65, 80, 135, 115, 130, 110, :W, 0, 80, 135, 'Poziom ufności 95 %')"_s,
                 {{u"Id"_s, kPom}, {u"S"_s, kSes}, {u"W"_s, wersja}});
        else
            exec(u"INSERT INTO PHalU (ID, IDSesjaPom, IDCzynn, DopPoz, DopSzcz, DopMaks, DOPSZCZKM, "
                 u"DOPMAKSKM, "
                 u"WERSJA, CNP, RodzPomieszcz) VALUES (:Id, :S, 30004, 65, 135, 110, 130, 105, :W, 0, 1)"_s,
                 {{u"Id"_s, kPom}, {u"S"_s, kSes}, {u"W"_s, wersja}});
    }
    // Static, so that lambdas without captures, such as poziomy below, can call it. The query has
    // to name :Id, which is bound to kPom.
    static QVariant pole(const QString& sql) { return scalar(sql, {{u"Id"_s, kPom}}); }
};

// An activity entered as the grid enters it: a new row, its values, posted.
void czynnosc(TEdNoiseForm& e, double L, double M, double C, int T, int dzien = 1) {
    // The new row stays current after the post, so a caller can read its POMIARID at once. The
    // card's results in Tbl are also up to date by then, because the form recomputes them when a
    // row is posted; nothing else in the tests asks for a calculation.
    e.PTbl.append();
    e.PTbl.fieldByName(u"CZYNNOSC"_s).setValue(u"Szlifowanie"_s);
    e.PTbl.fieldByName(u"L"_s).setValue(L);
    e.PTbl.fieldByName(u"M"_s).setValue(M);
    e.PTbl.fieldByName(u"C"_s).setValue(C);
    e.PTbl.fieldByName(u"T"_s).setValue(T);
    e.PTbl.fieldByName(u"DZIEN"_s).setValue(dzien);
    e.PTbl.post();
}

// Types a text into an edit and leaves it.
void wpisz(QLineEdit* e, const QString& tekst) {
    // QLineEdit::setText clears the modified flag and does not emit editingFinished, so both are
    // supplied by hand. Without them the text would look like a value loaded by the program, not
    // one typed by the user.
    e->setText(tekst);
    e->setModified(true);
    emit e->editingFinished();
}

TEST_F(NoiseCards, HarmfulNoiseCardIsEnteredComputedSavedAndOpenedAgain) {
    kelm::test::PrompterGuard prompts;
    karta(30001, 4);
    // Set by the callback and asserted after the call. If the form never appeared, none of the
    // checks in the callback would run, and this flag makes that visible.
    bool otwarty = false;
    // Registered before the editor is opened, because EdytujKarteCzynnika blocks in the modal
    // form. The callback has to end by pressing a button of the form, or the call would not
    // return.
    kelm::test::whenModalShown(u"EdNoiseForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdNoiseForm*>(w);
        otwarty = true;
        EXPECT_EQ(e.windowTitle(), u"Hałas : szkodliwy czynnik fizyczny"_s);
        EXPECT_FALSE(e.pCNP->isHidden()) << "version 4 with the option on";
        EXPECT_EQ(e.DBGrid1->model()->columnCount(), 7) << "with the weekday";

        // A level held for the full 480 minutes is its own daily exposure: 85 + 10 log10(480 /
        // 480) = 85.
        czynnosc(e, 85, 90, 100, 480, 1);
        EXPECT_EQ(e.PTbl.fieldByName(u"POMIARID"_s).asInteger(), 1);
        EXPECT_NEAR(e.Tbl.fieldByName(u"ZMPOZ"_s).asFloat(), 85.0, 1e-4);
        EXPECT_EQ(e.Tbl.fieldByName(u"OKRESPOM"_s).asInteger(), 0) << "one weekday: daily exposure";
        EXPECT_EQ(e.DescrData->toPlainText(), u"Wykonano obliczenia na podstawie danych szczegółowych.  "_s);

        // A second weekday makes the exposure weekly: 10 log10((10^8.5 + 10^8) / 5).
        czynnosc(e, 80, 85, 95, 480, 2);
        EXPECT_EQ(e.PTbl.fieldByName(u"POMIARID"_s).asInteger(), 2);
        // The formula gives 79.2036, which is further from 79.2 than the tolerance of 1e-4, so
        // this check also holds the rounding of the stored level. The maximum level is not
        // averaged over the days: it is the larger of 90 and 85.
        EXPECT_NEAR(e.Tbl.fieldByName(u"ZMPOZ"_s).asFloat(), 79.2, 1e-4);
        EXPECT_EQ(e.Tbl.fieldByName(u"OKRESPOM"_s).asInteger(), 1);
        EXPECT_NEAR(e.Tbl.fieldByName(u"ZMMAKS"_s).asFloat(), 90, 1e-4);
        EXPECT_TRUE(
            e.MeasInfo->toPlainText().contains(u"Poziom ekspozycji na hałas                79.2 [dB]"_s));
        EXPECT_EQ(e.dbeZMMAKS->text(), u"90"_s);

        // Impossible values are refused at entry; the row keeps its value.
        e.PTbl.moveTo(1);
        // The message is announced first because the check runs inside wpisz, while
        // editingFinished is being emitted.
        prompts->expectMessage(u"Czas nie może być ujemny."_s);
        wpisz(e.dbeT, u"-5"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"T"_s).asInteger(), 480);
        prompts->expectMessage(u"Nierealna wartość poziomu."_s);
        wpisz(e.dbeL, u"200.5"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"L"_s).asFloat(), 80);
        // Here the value goes to the field directly, past the edit controls, and the field itself
        // refuses weekday 8 with an exception. The cancel then ends the edit state, so that the
        // next typed value starts from an unchanged row.
        e.PTbl.edit();
        EXPECT_THROW(e.PTbl.fieldByName(u"DZIEN"_s).setValue(8), kelm::db::DatasetError);
        e.PTbl.cancel();
        // An edit on the details page changes the activity and the card follows.
        wpisz(e.dbeT, u"240"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"T"_s).asInteger(), 240);
        // Half the time halves the energy of the second day: 10 log10((10^8.5 + 0.5 * 10^8) / 5) =
        // 78.648, stored as 78.65. The tolerance of 1e-3 is narrower than that difference, so two
        // decimals are required, not just a close value.
        EXPECT_NEAR(e.Tbl.fieldByName(u"ZMPOZ"_s).asFloat(), 78.65, 1e-3);

        // The uncertainty: outside 0 to 9.9 dB or not a number it is refused and not stored.
        prompts->expectMessage(u"Zakres niepewności pomiarowej: od 0 dB do 9.9 dB "_s);
        wpisz(e.dbeZMPOZNP, u"10"_s);
        EXPECT_TRUE(e.Tbl.fieldByName(u"ZMPOZNP"_s).isNull());
        EXPECT_EQ(e.dbeZMPOZNP->text(), QString());
        prompts->expectMessage(u"Niepoprawny format danych: pole Niepewność"_s);
        wpisz(e.dbeZMPOZNP, u"1,5x"_s);
        EXPECT_TRUE(e.Tbl.fieldByName(u"ZMPOZNP"_s).isNull());
        // 9.9 is the upper end of the range and is accepted without a message; 1.5 then replaces
        // it and is the value looked for in the database.
        wpisz(e.dbeZMPOZNP, u"9.9"_s);
        wpisz(e.dbeZMPOZNP, u"1.5"_s);
        EXPECT_FLOAT_EQ(float(e.Tbl.fieldByName(u"ZMPOZNP"_s).asFloat()), 1.5f);
        e.OKBtn->click();
    });
    // True means the card was closed with OK. The form's changes reach the tables only then, which
    // is why the SQL checks stand after this call and not in the callback.
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kPom, kSes, 30001, 4));
    ASSERT_TRUE(otwarty);
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PHALFP WHERE ID = :Id"_s).toInt(), 2);
    EXPECT_NEAR(pole(u"SELECT ZmPoz FROM PHalF WHERE ID = :Id"_s).toDouble(), 78.65, 1e-3);
    EXPECT_EQ(pole(u"SELECT OkresPom FROM PHalF WHERE ID = :Id"_s).toInt(), 1);
    EXPECT_FLOAT_EQ(pole(u"SELECT ZmPozNP FROM PHalF WHERE ID = :Id"_s).toFloat(), 1.5f);
    EXPECT_EQ(pole(u"SELECT Status FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);
    // The times of both activities are added, 480 + 240 = 720 minutes, although they fall on
    // different weekdays.
    EXPECT_EQ(pole(u"SELECT CzasEksp FROM PCzynSes WHERE ID = :Id"_s).toInt(), 720);
    EXPECT_EQ(pole(u"SELECT DopPoz FROM PHalF WHERE ID = :Id"_s).toInt(), 85) << "columns not shown stay";

    // Opened again: the stored activities and results, which are not reset.
    kelm::test::whenModalShown(u"EdNoiseForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdNoiseForm*>(w);
        EXPECT_EQ(e.PTbl.recordCount(), 2);
        EXPECT_NEAR(e.Tbl.fieldByName(u"ZMPOZ"_s).asFloat(), 78.65, 1e-3);
        EXPECT_EQ(e.dbeZMPOZNP->text(), u"1.5"_s);
        // Deleting every activity leaves a card without data.
        while (!e.PTbl.isEmpty())
            e.PTbl.deleteRecord();
        EXPECT_EQ(e.DescrData->toPlainText(), u"Brak szczegółowych danych pomiarowych.  "_s);
        EXPECT_EQ(e.Tbl.fieldByName(u"ZMPOZ"_s).asFloat(), 0);
        // The form is left without saving. The rows deleted in it are gone from its own dataset
        // only, so the table still holds two activities afterwards and the call returns false.
        e.IgnoreBtn->click();
    });
    EXPECT_FALSE(EdytujKarteCzynnika(nullptr, kPom, kSes, 30001, 4));
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PHALFP WHERE ID = :Id"_s).toInt(), 2) << "cancelled";
}

TEST_F(NoiseCards, ANewActivityAfterADeletedOneTakesTheLargestNumberPlusOne) {
    kelm::test::PrompterGuard prompts;
    karta(30001, 4);
    // Rows 1 and 3 are stored: row 2 was deleted at an earlier opening.
    for (int n : {1, 3})
        exec(u"INSERT INTO PHALFP (ID, POMIARID, CZYNNOSC, L, M, C, T, DZIEN) "
             u"VALUES (:Id, :N, 'Szlifowanie', 85, 90, 100, 240, 1)"_s,
             {{u"Id"_s, kPom}, {u"N"_s, n}});
    kelm::test::whenModalShown(u"EdNoiseForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdNoiseForm*>(w);
        // An ASSERT leaves just the callback, not the whole test, since it returns from the
        // lambda.
        ASSERT_EQ(e.PTbl.recordCount(), 2);
        czynnosc(e, 80, 85, 95, 120, 1);
        EXPECT_EQ(e.PTbl.fieldByName(u"POMIARID"_s).asInteger(), 4) << "not the count + 1, which row 3 has";
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kPom, kSes, 30001, 4));
    // The inner query sorts the numbers so that LIST joins them in ascending order. Expecting the
    // full list shows that the stored rows 1 and 3 kept their numbers and that the new one took 4.
    EXPECT_EQ(pole(u"SELECT LIST(POMIARID, ',') FROM (SELECT POMIARID FROM PHALFP WHERE ID = :Id ORDER BY 1)"_s)
                  .toString(),
              u"1,3,4"_s);
}

// Levels typed on the entry page stay when the card is opened and closed with OK before it has
// activities; the first activity typed into the grid makes the card compute them.
TEST_F(NoiseCards, ACardWithoutActivitiesKeepsTheLevelsTypedOnTheEntryPage) {
    kelm::test::PrompterGuard prompts;
    karta(30001, 4);
    // The levels are put into the card row with no activity behind them. They differ from those of
    // the activity typed later (85, 100, 90), so kept and computed values cannot be confused.
    exec(u"UPDATE PHalF SET ZmPoz = 88, ZmSzcz = 130, ZmMaks = 112 WHERE ID = :Id"_s, {{u"Id"_s, kPom}});
    auto poziomy = [] {
        // The order is ZmPoz, ZmSzcz, ZmMaks, whereas an activity lists L, M, C. Levels typed as
        // 85, 90, 100 therefore come back as 85, 100, 90.
        return QStringList{pole(u"SELECT ZmPoz FROM PHalF WHERE ID = :Id"_s).toString(),
                           pole(u"SELECT ZmSzcz FROM PHalF WHERE ID = :Id"_s).toString(),
                           pole(u"SELECT ZmMaks FROM PHalF WHERE ID = :Id"_s).toString()};
    };
    kelm::test::whenModalShown(u"EdNoiseForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdNoiseForm*>(w);
        EXPECT_EQ(e.dbeZMPOZ->text(), u"88"_s) << "shown as typed";
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kPom, kSes, 30001, 4));
    EXPECT_EQ(poziomy(), (QStringList{u"88"_s, u"130"_s, u"112"_s}));

    kelm::test::whenModalShown(u"EdNoiseForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdNoiseForm*>(w);
        // Keyboard focus in Qt belongs to the active window, so the form is activated before the
        // grid is given the focus and the keys.
        e.activateWindow();
        QTableView* v = e.DBGrid1;
        auto* m = static_cast<kelm::db::DatasetModel*>(v->model());
        v->setFocus();
        kelm::test::gridKey(v, Qt::Key_Insert);
        // Columns are found by field name, so the test does not depend on the order in which the
        // grid shows them. DZIEN comes last on purpose: finishing that cell ends the row and posts
        // it, with no call to post() here.
        for (const auto& [pole, tekst] : {std::pair{u"CZYNNOSC"_s, u"Cięcie"_s}, {u"L"_s, u"85"_s},
                                           {u"M"_s, u"90"_s}, {u"C"_s, u"100"_s}, {u"T"_s, u"480"_s},
                                           {u"DZIEN"_s, u"1"_s}})
            kelm::test::gridEnter(v, 0, m->columnOf(pole), tekst);
        EXPECT_EQ(e.PTbl.state(), kelm::db::DatasetState::Browse) << "posted at the row's end";
        // 85 dB over 480 minutes gives 85, which takes the place of the typed 88. From the first
        // activity on, the computed levels win over the typed ones.
        EXPECT_EQ(e.dbeZMPOZ->text(), u"85"_s);
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kPom, kSes, 30001, 4));
    EXPECT_EQ(poziomy(), (QStringList{u"85"_s, u"100"_s, u"90"_s}));
    EXPECT_EQ(pole(u"SELECT Czynnosc FROM PHalFP WHERE ID = :Id"_s).toString(), u"Cięcie"_s);
}

// A text typed on the details page of a card without activities starts its first activity.
TEST_F(NoiseCards, TheDetailsPageOfACardWithoutActivitiesStartsTheFirstOne) {
    kelm::test::PrompterGuard prompts;
    karta(30001, 4);
    kelm::test::whenModalShown(u"EdNoiseForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdNoiseForm*>(w);
        e.activateWindow();
        // The details page is opened while PTbl is still empty, so there is no current row for the
        // edit to write into. Leaving the edit has to append one and keep the typed text in it.
        e.PageControl1->setCurrentIndex(1);
        wpisz(e.dbeCZYNNOSC, u"Szlifowanie"_s);
        EXPECT_EQ(e.PTbl.recordCount(), 1);
        EXPECT_EQ(e.dbeCZYNNOSC->text(), u"Szlifowanie"_s);
        // an activity without its levels and time: stored when the error box is accepted
        kelm::test::whenModalShown(u"InfoForm"_s, [](QWidget* f) {
            static_cast<kelm::framework::TInfoForm*>(f)->AcceptBtn->click();
        });
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kPom, kSes, 30001, 4));
    EXPECT_EQ(pole(u"SELECT Czynnosc FROM PHalFP WHERE ID = :Id"_s).toString(), u"Szlifowanie"_s);
}

TEST_F(NoiseCards, AnAppendedActivityCancelledLeavesTheOthersAndTheCard) {
    kelm::test::PrompterGuard prompts;
    karta(30001, 4);
    kelm::test::whenModalShown(u"EdNoiseForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdNoiseForm*>(w);
        czynnosc(e, 85, 90, 100, 480, 1);
        e.DBGrid1->setFocus();
        // The appended row is never posted. Cancelling has to drop it and return to the row before
        // it, with the edits of the details page showing that row again.
        e.PTbl.append();
        e.PTbl.cancel();
        EXPECT_EQ(e.PTbl.recordCount(), 1);
        EXPECT_EQ(e.dbeT->text(), u"480"_s) << "the details show the remaining activity";
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kPom, kSes, 30001, 4));
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PHALFP WHERE ID = :Id"_s).toInt(), 1);
}

TEST_F(NoiseCards, OnerousNoiseCardRoundsUpInVersionOneAndAsksOnRowErrors) {
    kelm::test::PrompterGuard prompts;
    karta(30004, 1);
    kelm::test::whenModalShown(u"EdNoiseUForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdNoiseUForm*>(w);
        EXPECT_EQ(e.windowTitle(), u"Hałas : uciążliwy czynnik psychofizyczny"_s);
        EXPECT_EQ(e.DBGrid1->model()->columnCount(), 6) << "no weekday";
        EXPECT_TRUE(e.pCNP->isHidden()) << "no uncertainty in version 1";
        // The onerous card has no weekly exposure: the second activity carries weekday 5, yet
        // OKRESPOM stays 0 and the two are summed over one day of 480 minutes.
        czynnosc(e, 70, 75, 90, 60);
        czynnosc(e, 60, 65, 80, 420, 5);
        // 10 log10((60 * 10^7 + 420 * 10^6) / 480) = 63.27, rounded up in version 1.
        EXPECT_EQ(e.Tbl.fieldByName(u"ZMPOZ"_s).asFloat(), 64);
        EXPECT_EQ(e.Tbl.fieldByName(u"OKRESPOM"_s).asInteger(), 0);
        // The level of 95 is above its maximum of 90 and the time is 0, so the row is reported as
        // an error. It is still posted, and with no minutes it leaves the stored results at 64 dB
        // and 60 + 420 + 0 = 480 minutes.
        czynnosc(e, 95, 90, 100, 0);
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"|  3|Błąd 3|"_s));
        EXPECT_TRUE(e.BladDanych);
        // BladDanych is set, so OK first shows the error box. Accepting it saves the card together
        // with the faulty row.
        kelm::test::whenModalShown(u"InfoForm"_s, [](QWidget* f) {
            static_cast<kelm::framework::TInfoForm*>(f)->AcceptBtn->click();
        });
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kPom, kSes, 30004, 1));
    EXPECT_EQ(pole(u"SELECT ZmPoz FROM PHalU WHERE ID = :Id"_s).toInt(), 64);
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PHALUP WHERE ID = :Id"_s).toInt(), 3)
        << "rows with errors are stored";
    EXPECT_EQ(pole(u"SELECT CzasEksp FROM PCzynSes WHERE ID = :Id"_s).toInt(), 480);
    EXPECT_EQ(pole(u"SELECT RodzPomieszcz FROM PHalU WHERE ID = :Id"_s).toInt(), 1) << "kept";
}

TEST_F(NoiseCards, AnOnerousCardWithoutItsRowGetsOne) {
    kelm::test::PrompterGuard prompts;
    karta(30004, 0, false);
    kelm::test::whenModalShown(u"EdNoiseUForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdNoiseUForm*>(w);
        // A full 480 minutes at 70 dB gives exactly 70, so no rounding rule of a version can
        // affect the result.
        czynnosc(e, 70, 75, 90, 480);
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kPom, kSes, 30004, 0));
    // A row made by karta would have 1 here. The 0 shows that the editor created this one.
    EXPECT_EQ(pole(u"SELECT RodzPomieszcz FROM PHalU WHERE ID = :Id"_s).toInt(), 0);
    EXPECT_NEAR(pole(u"SELECT ZmPoz FROM PHalU WHERE ID = :Id"_s).toDouble(), 70, 1e-4);
}

// ---------------------------------------------------------------------------------------
// Printouts

class NoisePrintouts : public NoiseCards {
protected:
    void SetUp() override {
        NoiseCards::SetUp();
        // A fixed date keeps a printout from changing with the day on which the tests run.
        kelm::core::programState().DataWydruku = QDate(2009, 2, 1);
    }
    // A harmful-noise card of the version with two activities on two weekdays.
    void kartaHalasu(int wersja, double zmPoz, const QString& dataPom = u"2009-01-10"_s, int okresPom = 1) {
        karta(30001, wersja);
        // The results are written directly and are not those of the two activities, which would
        // give 79.2 dB. This lets a test place zmPoz at, between or above the limits as it needs.
        // DopPozK = 0 stands for a missing limit and ZmMaksNP = 0 for a missing uncertainty.
        exec(u"UPDATE PHalF SET ZmPoz = :Z, ZmMaks = 121, ZmSzcz = 130, ZmPozNP = 1.5, ZmMaksNP = 0, "
             u"DopPozK = 0, OkresPom = :O WHERE ID = :Id"_s,
             {{u"Z"_s, zmPoz}, {u"O"_s, okresPom}, {u"Id"_s, kPom}});
        // Replaces the zeros and the date set by karta. The 960 minutes are the two activities of
        // 480 entered below.
        exec(u"UPDATE PCzynSes SET Status = 3, CzasEksp = 960, DataPom = :D WHERE ID = :Id"_s,
             {{u"D"_s, QDate::fromString(dataPom, Qt::ISODate)}, {u"Id"_s, kPom}});
        for (int d = 1; d <= 2; ++d)
            exec(u"INSERT INTO PHALFP (ID, POMIARID, CZYNNOSC, L, M, C, T, DZIEN) "
                 u"VALUES (:Id, :N, :Cz, :L, 121, 130, 480, :D)"_s,
                 {{u"Id"_s, kPom},
                  {u"N"_s, d},
                  {u"Cz"_s, d == 1 ? u"Szlifowanie"_s : u"Cięcie"_s},
                  {u"L"_s, d == 1 ? 85 : 80},
                  {u"D"_s, d}});
    }
    static QStringList teksty(const std::vector<kelm::report::Page>& strony) {
        // Texts of all pages go into one list, so the checks do not depend on the page on which an
        // item lands.
        QStringList t;
        for (const auto& s : strony)
            t << kelm::report::pageTexts(s);
        return t;
    }
};

TEST_F(NoisePrintouts, HarmfulNoiseCardOfVersionThreeMatchesItsPageDump) {
    kartaHalasu(3, 82);
    kelm::core::Opcje().NumStr = true;
    TEdNoiseR3Form w;
    // The report's own print time is fixed too, since the dump is compared with a stored file and
    // a running clock would make every run differ.
    w.QuickReport.setPrintDate(QDateTime(QDate(2009, 2, 1), QTime(12, 0)));
    const auto& strony = w.PrzygotujKarte(true, kPom);
    const QStringList t = teksty(strony);
    // The counting pass and the final pass leave a single star on the heading.
    EXPECT_EQ(t.count(u"Wartość zmierzona lub obliczona*"_s), 1) << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains(u" ± 1.5"_s));
    EXPECT_TRUE(t.contains(u"*) - Poziom ufności 95 %"_s));
    EXPECT_TRUE(t.contains(u"Uwaga !"_s));
    // The 82 dB of this card lies between the action threshold of 80 and the limit of 85, which is
    // the range that brings the warning.
    EXPECT_TRUE(t.contains(u"Przekroczona wartość progu działania poziomu ekspozycji na hałas (80 dB) "_s));
    EXPECT_TRUE(t.contains(u"Dzień tygodnia"_s)) << "weekly exposure";
    EXPECT_TRUE(t.contains(u"Cięcie"_s));
    // The dump covers the whole layout, while the checks above name single texts and so tell more
    // quickly what has gone wrong.
    const auto g = kelm::report::compareWithGolden(kelm::report::dumpPages(strony),
                                                   kelm::test::sourceDir() +
                                                       u"/tests/factors/noise/golden/noise_r3.txt"_s);
    EXPECT_TRUE(g.ok) << g.message.toStdString();
}

TEST_F(NoisePrintouts, MultiplesFollowTheEnergyAndPressureRules) {
    kartaHalasu(3, 88);
    TEdNoiseR3Form w;
    w.PrzygotujKarte(true, kPom);
    // Read again the way the report reads them.
    w.Tbl.setCondition(u"ID = :ID"_s, {{u"ID"_s, kPom}});
    w.Tbl.open(kelm::core::MainData().Karty());
    // Energy rule: 10^((88 - 85) / 10) = 1.995, hence the tolerance of 0.01 around 2. The pressure
    // rule divides by 20: 10^((121 - 115) / 20) = 1.9953 for the maximum level, and 130 against a
    // limit of 130 gives 10^0 = 1. A limit of 0 gives a multiple of 0 and is not put through the
    // formula.
    EXPECT_NEAR(w.Tbl.fieldByName(u"Krotn"_s).asFloat(), 2.0, 0.01) << "88 against 85, energy";
    EXPECT_EQ(w.Tbl.fieldByName(u"KrotnK"_s).asFloat(), 0) << "an empty limit";
    EXPECT_NEAR(w.Tbl.fieldByName(u"KrotnMax"_s).asFloat(), 1.9953, 1e-4) << "121 against 115, pressure";
    EXPECT_NEAR(w.Tbl.fieldByName(u"KrotnSzczKM"_s).asFloat(), 1.0, 1e-9);
    w.Tbl.close();
}

TEST_F(NoisePrintouts, VersionOptionDateAndLevelChooseWhatTheHarmfulCardPrints) {
    // Each case changes one condition against the plain one of version 3, option on, 82 dB and
    // weekly exposure. The warning needs a level above 80 and not over 85, so 80 and 87 print
    // none, nor does the card dated 2005-08-27. The footnote follows the option, the weekday
    // column follows okresPom, and version 4 writes the uncertainty with a plus sign where version
    // 3 has ±.
    const struct {
        const char* przypadek;
        int wersja;
        bool ryzykoCNP;
        double zmPoz;
        const char16_t* data;
        int okresPom;
        bool ostrzezenie, stopka, dzien;
        const char16_t* niepewnosc;
    } cases[] = {
        {"version 4: one-sided uncertainty", 4, true, 82, u"2009-01-10", 1, true, true, true, u" + 1.5"},
        {"option off", 3, false, 82, u"2009-01-10", 1, true, false, true, u""},
        {"at the threshold", 3, true, 80, u"2009-01-10", 1, false, true, true, u" ± 1.5"},
        {"above the limit", 3, true, 87, u"2009-01-10", 1, false, true, true, u" ± 1.5"},
        {"dated 2005-08-27", 3, true, 82, u"2005-08-27", 1, false, true, true, u" ± 1.5"},
        {"daily exposure", 3, true, 82, u"2009-01-10", 0, true, true, false, u" ± 1.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.przypadek);
        // Every case inserts its card under the same id, so the rows of the previous case have to
        // go first: activities, then the card, then the factor.
        for (const QString& t : {u"PHALFP"_s, u"PHalF"_s, u"PCzynSes"_s})
            exec(u"DELETE FROM "_s + t + u" WHERE ID = :Id"_s, {{u"Id"_s, kPom}});
        kelm::core::Opcje().RyzykoCNP = c.ryzykoCNP;
        kartaHalasu(c.wersja, c.zmPoz, QString::fromUtf16(c.data), c.okresPom);
        TEdNoiseR3Form w;
        const QStringList t = teksty(w.PrzygotujKarte(true, kPom));
        EXPECT_EQ(t.contains(u"Uwaga !"_s), c.ostrzezenie);
        // The warning has a band of its own, which must be left out entirely when there is nothing
        // to warn of, not printed empty.
        EXPECT_EQ(w.QuickReport.printCounts().value(u"QRSubDetail1"_s), c.ostrzezenie ? 1 : 0);
        EXPECT_EQ(t.contains(u"*) - Poziom ufności 95 %"_s), c.stopka);
        EXPECT_DOUBLE_EQ(w.PrimaryMeas1->height(), c.stopka ? 178 : 178 - w.lOpCNP->height())
            << "no room left for a hidden footnote";
        EXPECT_EQ(t.contains(u"Dzień tygodnia"_s), c.dzien);
        EXPECT_EQ(t.contains(u"Wartość zmierzona lub obliczona*"_s), c.ryzykoCNP);
        const QString np = QString::fromUtf16(c.niepewnosc);
        if (!np.isEmpty()) {
            EXPECT_TRUE(t.contains(np)) << t.join(u'|').toStdString();
        }
        EXPECT_FALSE(t.contains(u" ± 0"_s)) << "a zero uncertainty prints nothing";
    }
}

TEST_F(NoisePrintouts, OnerousCardsMarkExceededMultiplesAndKeepTheStarWithoutFootnote) {
    karta(30004, 1);
    exec(u"UPDATE PHalU SET ZmPoz = 60, ZmMaks = 100, ZmSzcz = 140, ZmPozNP = 0.7, CNP = -1 WHERE ID = :Id"_s,
         {{u"Id"_s, kPom}});
    {
        // The inner block ends the life of the first form before the row is switched to version 2
        // for the next one.
        TEdNoiseUR1Form w;
        const QStringList t = teksty(w.PrzygotujKarte(true, kPom));
        // A mark shows only above its own limit: 140 exceeds 135, while 100 stays below 110 and 60
        // below 65.
        EXPECT_TRUE(w.PrimaryMeas1->control(u"znKROTNSZCZ"_s)->isVisible()) << "140 above 135";
        EXPECT_FALSE(w.PrimaryMeas1->control(u"znKROTNMAX"_s)->isVisible()) << "100 below 110";
        EXPECT_FALSE(w.PrimaryMeas1->control(u"znKROTN"_s)->isVisible());
        EXPECT_TRUE(t.contains(u"Równoważny poziom dźwięku A"_s));
        EXPECT_FALSE(t.contains(u" ± 0.7"_s)) << "no uncertainty in this layout";
    }
    // The same card is printed again as version 2. The uncertainty of 0.7 was stored from the
    // start, so its absence above and presence below come from the layout alone.
    exec(u"UPDATE PHalU SET WERSJA = 2 WHERE ID = :Id"_s, {{u"Id"_s, kPom}});
    TEdNoiseUR2Form w;
    const QStringList t = teksty(w.PrzygotujKarte(true, kPom));
    EXPECT_TRUE(t.contains(u"Wartość zmierzona*"_s));
    EXPECT_TRUE(t.contains(u" ± 0.7"_s));
    EXPECT_FALSE(w.lOpCNP->isVisible()) << "CNP -1: no footnote";
    EXPECT_TRUE(w.PrimaryMeas1->control(u"znKROTNSZCZKM"_s)->isVisible()) << "140 above 130";
    EXPECT_EQ(w.PrimaryMeas1->control(u"znKROTNSZCZ"_s), nullptr) << "marks only under the Kc/Mł multiples";
}

TEST_F(NoisePrintouts, TheDispatcherChoosesByVersionAndTheCardExportsToPdf) {
    const auto& r = kelm::framework::FamilyRegistry::current();
    // Versions 0 and 1 share the first layout of each factor. The harmful card has separate
    // layouts for 2 and for 3 and 4, the onerous one a single layout for 2 and 3.
    const struct {
        int id, wersja;
        const char16_t* klasa;
    } trasy[] = {
        {30001, 0, u"TEdNoiseR1Form"},  {30001, 1, u"TEdNoiseR1Form"},  {30001, 2, u"TEdNoiseR2Form"},
        {30001, 3, u"TEdNoiseR3Form"},  {30001, 4, u"TEdNoiseR3Form"},  {30004, 0, u"TEdNoiseUR1Form"},
        {30004, 1, u"TEdNoiseUR1Form"}, {30004, 2, u"TEdNoiseUR2Form"}, {30004, 3, u"TEdNoiseUR2Form"}};
    for (const auto& k : trasy) {
        const auto* t = r.cardPrintout(k.id, k.wersja);
        ASSERT_NE(t, nullptr) << k.id << " v" << k.wersja;
        EXPECT_EQ(t->printoutClass, QString::fromUtf16(k.klasa)) << k.id << " v" << k.wersja;
    }

    kelm::test::PrompterGuard prompts;
    kartaHalasu(2, 86);
    ASSERT_TRUE(kelm::framework::DrukujKarteCzynnika(nullptr, kPom, 30001, true, 2));
    kelm::output::TfrmPodglad* podglad = nullptr;
    // The preview does not block and is not handed back by the call, so it is looked up among the
    // top-level windows. Hidden ones are passed over.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<kelm::output::TfrmPodglad*>(w); p && p->isVisible()) podglad = p;
    ASSERT_NE(podglad, nullptr);
    const QStringList t = kelm::report::pageTexts(podglad->qrPodglad->pages().front());
    EXPECT_TRUE(t.contains(u"lub obliczona"_s)) << "the version 2 layout";
    EXPECT_TRUE(t.contains(u"Miejsce pomiaru"_s)) << "the full printout";
    QTemporaryDir dir;
    const QString plik = dir.path() + u"/karta.pdf"_s;
    // Replaces the step that opens the finished file, so the export starts no viewer on the test
    // machine.
    podglad->OtworzPlik = [](const QString&) { return true; };
    prompts->expectSaveFile(plik);
    ASSERT_TRUE(podglad->bbPDFClick());
    QProcess info;
    // Needs the pdfinfo program on the path. If it cannot be started, waitForFinished returns
    // false and the test stops here.
    info.start(u"pdfinfo"_s, {plik});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString wynik = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_EQ(info.exitCode(), 0) << wynik.toStdString();
    EXPECT_TRUE(wynik.contains(
        QRegularExpression(u"Pages:\\s+"_s + QString::number(podglad->qrPodglad->pageCount()))))
        << wynik.toStdString();
    // A4 is 595.28 by 841.89 points; the pattern allows for either way of rounding.
    EXPECT_TRUE(wynik.contains(QRegularExpression(u"Page size:\\s+59[56](\\.\\d+)? x 84[12]"_s))) << "A4";
    podglad->close();
    // The test deletes the window itself, so that it does not remain among the application's
    // top-level widgets.
    delete podglad;
}

} // namespace
