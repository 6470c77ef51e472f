// The visible radiation entry panel in the measurement-session window, driven by keys: numbers
// refused and taken, an estimate dropped by a changed value and kept by an equal one, the thermal
// time warning of the first variant, the code of both hazards, the variant change of a computed
// card (its rows go with the save, not with a cancelled window), and the estimator absent.

#include "core/bit_btn_with_color.h"
#include "core/delphi.h"
#include "core/modal_result.h"
#include "core/program_state.h"
#include "factors/radiation/visible/panels/visible_panel.h"
#include "factors/radiation/visible/visible_workstation.h"
#include "framework/measurement_session_window.h"
#include "platform/sys/system.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/session_window_fixture.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::radiation;

namespace {

// Replaces the edit's text by typing and leaves it with Tab (Enter would press the session
// window's default button).
void wpisz(QLineEdit* e, const QString& Tekst) {
    // The panel checks a number when its field is left, so the field must really hold the focus
    // first. A failed ASSERT here returns from this helper alone; the calling test goes on.
    e->setFocus();
    ASSERT_TRUE(e->hasFocus()) << e->objectName().toStdString();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, Tekst);
    QTest::keyClick(e, Qt::Key_Tab);
}

class VisibleInSessionWindow : public kelm::test::SessionWindowOn<kelm::test::VisibleWorkstation> {
protected:
    void TearDown() override {
        // Put back for every test of the fixture, so that the folder set by the absent estimator
        // test cannot reach the next one.
        kelm::sys::setProgramFolderOverride(QString());
        SessionWindowOn::TearDown();
    }
    TfrmPomiar& otworzWidz() { return otworz(TPomCzynPromWidz::IdCzynnika); }
    // Needs an open window. The cast is to a reference, so a current measurement of another kind
    // throws instead of giving null.
    TPomCzynPromWidz& biezacy() { return dynamic_cast<TPomCzynPromWidz&>(*window->BiezPomiar); }
    static TvofrmPromWidz& forma() { return TvofrmPromWidz::Forma(); }
};

TEST_F(VisibleInSessionWindow, NumbersTypedLimitsAndTheEstimateTheyDrop) {
    kelm::test::PrompterGuard prompts;
    const int sesja = nowaSesja(QDate(2009, 6, 1)).ID;
    // An UPDATE, so the session's row must exist already. The date 2009-06-01 and Wersja = 1
    // agree, which keeps the window from seeing a change of variant.
    exec(u"UPDATE PPrmWidz SET WymiarZrF = 5, T = 100, WartZm = 0.005, WartZmDop = 0.01, Wersja = 1 "
         u"WHERE IDSesjaPom = :S"_s,
         {{u"S"_s, sesja}});
    // The mark is read together with the session, so the estimate has to be stored before the
    // window opens.
    szacowanie(idPom(sesja));
    TfrmPomiar& w = otworzWidz();
    TvofrmPromWidz& f = forma();
    ASSERT_TRUE(biezacy().JestSzacowanie());
    EXPECT_FALSE(f.btSzacRyzW->isHidden()) << "variant 1 offers the estimator";
    EXPECT_EQ(f.lParJedn->text(), u"Skuteczne napromienienie Ns [Jcm^-2]"_s);
    // 0.005 / 0.01 = 0.5.
    EXPECT_EQ(f.eKrWartZm->text(), u"0.5"_s);
    // No thermal time is stored, so the hazard opens unticked with its fields hidden.
    EXPECT_FALSE(f.cbZagrTerm->isChecked());
    EXPECT_TRUE(f.eTi->isHidden());

    // "abc": refused, the focus stays, the value and the estimate too.
    prompts->expectError(u" Niepoprawna liczba !!!"_s);
    wpisz(f.eT, u"abc"_s);
    EXPECT_TRUE(f.eT->hasFocus());
    EXPECT_FLOAT_EQ(biezacy().T, 100);
    EXPECT_EQ(liczbaSzacowan(), 1);
    // The value as shown again: the estimate stays; another value drops it.
    wpisz(f.eT, u"100"_s);
    EXPECT_EQ(liczbaSzacowan(), 1);
    EXPECT_TRUE(biezacy().JestSzacowanie());
    wpisz(f.eWartZm, u"0.008"_s);
    // The mark goes as soon as the changed value is taken, while the stored estimate waits for the
    // save. That gap is what makes cancelling harmless.
    EXPECT_FALSE(biezacy().JestSzacowanie());
    EXPECT_EQ(liczbaSzacowan(), 1) << "the rows go with the save";
    EXPECT_EQ(f.eKrWartZm->text(), u"0.8"_s);

    // Over 20000 s: the long-exposure quantity and limit.
    wpisz(f.eT, u"20000"_s);
    // 20000 s itself already belongs to the long exposure. The quantity turns from a dose in J/cm2
    // into an irradiance in µW/cm2, and the limit from 0.01 into 1.
    EXPECT_EQ(f.lParJedn->text(), u"Skuteczne natężenie napromienienia Es [µWcm^-2]"_s);
    EXPECT_EQ(f.eWartZmDop->text(), u"1"_s);

    // The thermal hazard: 12 s is warned of in variant 1 and kept.
    QTest::mouseClick(f.cbZagrTerm, Qt::LeftButton, {}, QPoint(6, f.cbZagrTerm->height() / 2));
    ASSERT_TRUE(f.cbZagrTerm->isChecked());
    EXPECT_FALSE(f.eTi->isHidden());
    wpisz(f.eWymiarZrT, u"2"_s);
    // Expected before the typing, since the message comes up when Tab leaves the field.
    prompts->expectMessage(u"Czas musi być <= 10 s"_s);
    wpisz(f.eTi, u"12"_s);
    EXPECT_FLOAT_EQ(biezacy().Ti, 12);
    wpisz(f.eTi, u"1"_s);
    EXPECT_EQ(f.eWartDopLs->text(), u"2.5"_s) << "5 / (2 x 1^0.25)";
    wpisz(f.eWartZmLs, u"5"_s);
    // 5 / 2.5 = 2.
    EXPECT_EQ(f.eKrWartLs->text(), u"2"_s);
    // The photochemical value is now far below its limit, 0.008 of 1, so the rating can come from
    // the thermal side alone.
    EXPECT_TRUE(w.rbOcenaMzczDuze->isChecked()) << "the thermal hazard over its limit";

    // The window is not run modally here: the click sets the result, and the test passes it to
    // Zakoncz itself. The database is checked after both steps.
    w.bOK->click();
    ASSERT_EQ(w.result(), kelm::core::mrOk);
    w.Zakoncz(w.result());
    EXPECT_EQ(liczbaSzacowan(), 0);
    EXPECT_DOUBLE_EQ(scalar(u"SELECT TI FROM PPRMWIDZ"_s).toDouble(), 1);
    EXPECT_DOUBLE_EQ(scalar(u"SELECT WARTDOPLS FROM PPRMWIDZ"_s).toDouble(), 2.5);
}

TEST_F(VisibleInSessionWindow, AnEstimateDroppedInACancelledWindowStays) {
    kelm::test::PrompterGuard prompts;
    // The messages shown on the way are not what this test is about.
    prompts->allowAnyMessage = true;
    const int sesja = nowaSesja(QDate(2009, 6, 1)).ID;
    exec(u"UPDATE PPrmWidz SET WymiarZrF = 5, T = 100, WartZm = 0.005, WartZmDop = 0.01, Wersja = 1 "
         u"WHERE IDSesjaPom = :S"_s,
         {{u"S"_s, sesja}});
    szacowanie(idPom(sesja));
    TfrmPomiar& w = otworzWidz();
    ASSERT_TRUE(biezacy().JestSzacowanie());
    wpisz(forma().eWartZm, u"0.008"_s);
    EXPECT_FALSE(biezacy().JestSzacowanie());
    w.bAnuluj->click();
    w.Zakoncz(w.result());
    EXPECT_EQ(liczbaSzacowan(), 1);
    // Opened anew to read the measurement from the database again; the mark returns because the
    // estimate's row was never deleted.
    otworzWidz();
    EXPECT_TRUE(biezacy().JestSzacowanie());
}

TEST_F(VisibleInSessionWindow, BothHazardsGiveOneCodeTheLongerPeriodWinningOnEqualLevels) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    nowaSesja(QDate(2012, 6, 1));
    TfrmPomiar& w = otworzWidz();
    TvofrmPromWidz& f = forma();
    EXPECT_TRUE(f.btSzacRyzW->isHidden()) << "variant 2 has no estimator";
    QList<int> kody;
    // Takes the place of the window's receiver, so the code can be read directly. The panel hands
    // over the same code in all four ratings and a date of 0.
    f.PrzekazOcene = [&kody](int M, int K, int KC, int Ml, kelm::core::TDateTime Data) {
        EXPECT_TRUE(M == K && K == KC && KC == Ml);
        EXPECT_EQ(Data, 0);
        kody << M;
    };
    // With 100 s and size 5 the limit is 1, so each typed value is also the multiple of the limit.
    // Neighbouring cases differ in value, so every typing is a real change.
    const struct {
        QString data;
        QString wartZm;
        int kod;
        const char* skad;
    } cases[] = {
        {u"2005-05-05"_s, u"0.9"_s, 20, "plain levels: 90 of 100"},
        {u"2011-03-02"_s, u"0.6"_s, 1024, "1012, and the unticked thermal hazard's 1024 wins"},
        {u"2011-03-02"_s, u"0.3"_s, 1024, "0.3: 1024"},
        {u"2011-03-03"_s, u"1.2"_s, 3012, "over the limit"},
    };
    wpisz(f.eT, u"100"_s);
    wpisz(f.eWymiarZrF, u"5"_s); // Eb, limit 1
    // The date is set first and the list cleared after it, so the codes collected come from typing
    // the value. The last one counts, as more than one may arrive.
    for (const auto& c : cases) {
        w.eData->setText(c.data);
        kody.clear();
        wpisz(f.eWartZm, c.wartZm);
        ASSERT_FALSE(kody.isEmpty()) << c.skad;
        EXPECT_EQ(kody.back(), c.kod) << c.skad;
    }
}

// A computed variant-1 card (status 3 with rows) whose date moves into variant 2.
class VisibleVariantChange : public VisibleInSessionWindow {
protected:
    // 2010-08-01 lies before 2010-08-21, the first day of variant 2. The card is stored as
    // computed, with status 3 and one detail row that agrees with the representative, so that a
    // change of variant has something to remove.
    void SetUp() override {
        VisibleInSessionWindow::SetUp();
        sesja = nowaSesja(QDate(2010, 8, 1)).ID;
        id = idPom(sesja);
        exec(u"UPDATE PCzynSes SET Status = 3, DataPom = '2010-08-01' WHERE ID = :Id"_s, {{u"Id"_s, id}});
        exec(u"UPDATE PPrmWidz SET WymiarZrF = 5, T = 100, WartZm = 0.5, WartZmDop = 0.01, Wersja = 1 "
             u"WHERE ID = :Id"_s,
             {{u"Id"_s, id}});
        exec(u"INSERT INTO PPRMWIDZP (ID, POMIARID, ZAGR, T, WYMIARZR, PARAM, WARTSR) "
             u"VALUES (:Id, 1, 'fotochemiczne', 100, 5, 'Ns [Jcm^-2]', 0.5)"_s,
             {{u"Id"_s, id}});
    }
    // The date typed and the panel read back, the question answered.
    void zmienDate(kelm::test::PrompterGuard& prompts, kelm::ui::Answer Odpowiedz) {
        // Stops before the save, so a test can look at the database and then choose OK or cancel.
        TfrmPomiar& w = otworzWidz();
        ASSERT_EQ(biezacy().Wersja, 1);
        w.eData->setText(u"2011-01-01"_s);
        // Setting the text from code is not a user's edit, so the flag is raised by hand.
        w.DataZmieniona = true;
        prompts->expect(kelm::ui::PromptKind::YesNo, Odpowiedz, {},
                        u"Uwaga: zmieniła się metoda oceny dla wybranego czynnika.\r\n Szczegółowe dane pomiarowe "
                        u"czynnika zostaną trwale usunięte.\r\nCzy aktualizować czynnik?"_s);
        // The general data with the new date go into the measurement first; then the kind reads
        // its panel against that date. The question must be registered before these two calls.
        w.ZapiszDaneOgolne(biezacy());
        kind().ZczytajTabyDlaCzynnika(biezacy());
        // Lowered again so that the date does not count as newly changed when the window is
        // closed.
        w.DataZmieniona = false;
    }
    int wiersze() { return scalar(u"SELECT COUNT(*) FROM PPRMWIDZP"_s).toInt(); }
    // Read from the database, not from the open window, so it shows what has really been saved.
    int status() { return scalar(u"SELECT Status FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, id}}).toInt(); }
    int sesja = 0, id = 0;
};

TEST_F(VisibleVariantChange, YesConvertsAndTheSaveTakesTheCardRows) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    zmienDate(prompts, kelm::ui::Answer::Yes);
    EXPECT_EQ(biezacy().Wersja, 2);
    // 0.5 J/cm2 / 100 s = 0.005 W/cm2, and 1 W/cm2 is 10000 W/m2, which gives 50.
    EXPECT_EQ(forma().eWartZm->text(), u"50"_s) << "Ns 0.5 J/cm2 over 100 s is Eb 50 W/m2";
    EXPECT_FLOAT_EQ(biezacy().WartZm, 50);
    EXPECT_EQ(wiersze(), 1) << "nothing deleted before the save";
    EXPECT_EQ(status(), 3);
    window->bOK->click();
    ASSERT_EQ(window->result(), kelm::core::mrOk);
    window->Zakoncz(window->result());
    EXPECT_EQ(wiersze(), 0);
    // With its detail rows gone the card no longer counts as computed, so the status falls from 3
    // to 1.
    EXPECT_EQ(status(), 1);
    EXPECT_EQ(scalar(u"SELECT WERSJA FROM PPrmWidz"_s).toInt(), 2);
    EXPECT_DOUBLE_EQ(scalar(u"SELECT WARTZM FROM PPrmWidz"_s).toDouble(), 50);
}

// The counterpart of the test above: the conversion has happened in memory, and cancelling must
// leave the row, the status and the stored variant as they were.
TEST_F(VisibleVariantChange, ACancelledWindowAfterYesChangesNothing) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    zmienDate(prompts, kelm::ui::Answer::Yes);
    window->bAnuluj->click();
    window->Zakoncz(window->result());
    EXPECT_EQ(wiersze(), 1);
    EXPECT_EQ(status(), 3);
    EXPECT_EQ(scalar(u"SELECT WERSJA FROM PPrmWidz"_s).toInt(), 1);
}

TEST_F(VisibleInSessionWindow, AnAbsentEstimatorIsReportedAndTheWindowStaysOpen) {
    kelm::test::PrompterGuard prompts;
    nowaSesja(QDate(2009, 6, 1));
    // An empty folder stands in for the program folder, so the estimator cannot be found there.
    // TearDown restores it.
    kelm::sys::setProgramFolderOverride(kelm::test::freshDir(u"no-estimator"_s));
    TfrmPomiar& w = otworzWidz();
    prompts->expectWarning(u"Nie znaleziono programu kelmprom"_s);
    // The date of 2009 means variant 1, the one that offers the button.
    ASSERT_FALSE(forma().btSzacRyzW->isHidden());
    ASSERT_TRUE(forma().btSzacRyzW->isEnabled());
    forma().btSzacRyzW->click();
    EXPECT_TRUE(w.isVisible());
    // The warning is the single prompt: nothing is asked about saving before the start.
    EXPECT_EQ(prompts->calls.size(), 1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PPrmWidz"_s).toInt(), 1) << "committed before the start";
}

} // namespace
