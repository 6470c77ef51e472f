// The ultraviolet and infrared entry panels in the measurement-session window, driven by keys:
// numbers refused and taken, limits and multiples of every card version, the codes of the four
// groups, an estimate dropped by a changed value (its rows with the save) and kept by an equal
// one, the infrared skin time limit, the infrared version change (its card rows go with the
// save), and the estimator absent.

#include "core/bit_btn_with_color.h"
#include "core/delphi.h"
#include "core/modal_result.h"
#include "factors/radiation/infrared/panels/ir_panel.h"
#include "factors/radiation/ultraviolet/panels/uv_panel.h"
#include "factors/radiation/uv_ir/uv_ir_workstation.h"
#include "framework/family_registry.h"
#include "framework/measurement_session_window.h"
#include "platform/sys/system.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/session_window_fixture.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::radiation;


namespace {

using Oceny = kelm::core::OcenyGrup;

// Replaces the edit's text by typing and leaves it with Tab (Enter would press the session
// window's default button).
void wpisz(QLineEdit* e, const QString& Tekst) {
    e->setFocus();
    // The keys would be lost on a widget without focus. A failure here leaves only this helper;
    // the calling test goes on.
    ASSERT_TRUE(e->hasFocus()) << e->objectName().toStdString();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, Tekst);
    // Leaving the edit is what makes the panel check and take the text. After a refused entry the
    // focus is back in the edit, which the tests use as the sign of refusal.
    QTest::keyClick(e, Qt::Key_Tab);
}

// Tests open the window on a stored session, type into the panel of the chosen factor and compare
// the edits, the measurement in memory and, after accepting, the database. The session and its
// estimate rows must exist before otworz, because the window reads them on opening. Expected
// messages must be announced before the key that causes them.
class UvIrInSessionWindow : public kelm::test::SessionWindowOn<kelm::test::UvIrWorkstation> {
protected:
    void TearDown() override {
        // One test points the program folder at an empty directory. The override is global, so it
        // is removed here, also after a failed test, or it would reach the tests that follow.
        kelm::sys::setProgramFolderOverride(QString());
        SessionWindowOn::TearDown();
    }
    // Looked up at each call, since the window may hold another measurement after a factor is
    // selected. The reference cast throws std::bad_cast when the current factor is of the other
    // kind.
    TPomCzynPromNadfiol& biezacyUV() { return dynamic_cast<TPomCzynPromNadfiol&>(*window->BiezPomiar); }
    TPomCzynPromPodczerw& biezacyIR() { return dynamic_cast<TPomCzynPromPodczerw&>(*window->BiezPomiar); }
    // The groups' ratings the panel passes, the last one kept.
    template <class F> void zbieraj(F& f) {
        // The panel calls this after each evaluation and only the last result is kept, so a check
        // must directly follow the entry it is about. The expected numbers stand in the order M,
        // K, KC, Ml.
        f.PrzekazOcene = [this](int M, int K, int KC, int Ml, kelm::core::TDateTime Data) {
            EXPECT_EQ(Data, 0);
            ocena = {M, K, KC, Ml};
        };
    }
    void zatwierdz() {
        window->bOK->click();
        // The result is checked first: when the window refuses to close, Zakoncz is not called. As
        // this ASSERT leaves only the helper, the database checks after it then fail too.
        ASSERT_EQ(window->result(), kelm::core::mrOk);
        window->Zakoncz(window->result());
    }
    Oceny ocena;
};

TEST_F(UvIrInSessionWindow, UltravioletVersionOneRepeatedExposureAndTheEstimate) {
    kelm::test::PrompterGuard prompts;
    const int sesja = nowaSesja(QDate(2002, 6, 1)).ID;
    // Stored before the window opens, because the mark is read together with the measurement.
    szacowanie(u"SZCRYZPRMNADF"_s, idPom(sesja, 50005));
    otworz(50005);
    ThofrmPromNadfiol& f = ThofrmPromNadfiol::Forma();
    zbieraj(f);
    ASSERT_EQ(biezacyUV().Wersja, 1);
    ASSERT_TRUE(biezacyUV().JestSzacowanie());
    EXPECT_FALSE(f.gbPromNadfiol->isHidden());
    EXPECT_TRUE(f.cbEkspPowt->isChecked());
    EXPECT_EQ(f.eWartDopNaprKon->text(), u"18"_s);

    prompts->expectError(u" Niepoprawna liczba !!!"_s);
    wpisz(f.eWartZmNaprKon, u"abc"_s);
    EXPECT_TRUE(f.eWartZmNaprKon->hasFocus());
    // A refused entry is no change: the estimate rows are still there.
    EXPECT_EQ(liczbaSzacowan(u"SZCRYZPRMNADF"_s), 1);
    // The value as shown again: the estimate stays; another value drops it.
    wpisz(f.eWartZmNaprKon, u"0"_s);
    EXPECT_EQ(liczbaSzacowan(u"SZCRYZPRMNADF"_s), 1);
    // 20 / 18 = 1.11, above the limit, so all four groups get 30. The mark in memory goes at once,
    // whereas the table is left alone until the window is accepted.
    wpisz(f.eWartZmNaprKon, u"20"_s);
    EXPECT_FALSE(biezacyUV().JestSzacowanie());
    EXPECT_EQ(liczbaSzacowan(u"SZCRYZPRMNADF"_s), 1) << "the rows go with the save";
    EXPECT_EQ(f.eKrotnNaprKon->text(), u"1.11"_s);
    EXPECT_EQ(ocena, (Oceny{30, 30, 30, 30})) << "20 of 18";
    EXPECT_EQ(window->eCzasEksp->text(), u"1"_s) << "the window shows the ultraviolet exposure time";

    // Not repeated: the limit 30, and 20 <= 0.8 x 30.
    QTest::mouseClick(f.cbEkspPowt, Qt::LeftButton, {}, QPoint(6, f.cbEkspPowt->height() / 2));
    EXPECT_FALSE(f.cbEkspPowt->isChecked());
    EXPECT_EQ(f.eWartDopNaprKon->text(), u"30"_s);
    // Without repetition 20 / 30 = 0.67 lies under 0.8 and the first three groups fall to 10; the
    // fourth keeps its 30.
    EXPECT_EQ(ocena, (Oceny{10, 10, 10, 30}));
    zatwierdz();
    EXPECT_EQ(liczbaSzacowan(u"SZCRYZPRMNADF"_s), 0);
    EXPECT_DOUBLE_EQ(scalar(u"SELECT WARTZMNAPRKON FROM PPRMNADF"_s).toDouble(), 20);
    EXPECT_EQ(scalar(u"SELECT EKSPPOWT FROM PPRMNADF"_s).toInt(), 0);
    EXPECT_DOUBLE_EQ(scalar(u"SELECT WARTDOPNAPRKON FROM PPRMNADF"_s).toDouble(), 30);
}

TEST_F(UvIrInSessionWindow, UltravioletVersionTwoPlacesAndThePregnantWomensQuarter) {
    kelm::test::PrompterGuard prompts;
    const int sesja = nowaSesja(QDate(2012, 6, 1)).ID;
    otworz(50005);
    ThofrmPromNadfiol& f = ThofrmPromNadfiol::Forma();
    zbieraj(f);
    ASSERT_EQ(biezacyUV().Wersja, 2);
    EXPECT_FALSE(f.gbPromNadfiol01->isHidden());
    // The _kc limits are a quarter of the general ones: 30 / 4 = 7.5 and 10000 / 4 = 2500.
    EXPECT_EQ(f.eWartDopNaprSk_kc_t->text(), u"7.5"_s);
    EXPECT_EQ(f.eWartDopNaprUVA_kc->text(), u"2500"_s);
    // Asked for directly, since no entry has been made yet that would make the panel pass its
    // ratings.
    f.DajOcene();
    EXPECT_EQ(ocena, (Oceny{1024, 1024, 1024, 4012})) << "all 0, no previous measurement";

    wpisz(f.eWartPorNaprSk_t, u"6"_s);
    // The same 6 is measured against both limits: 6 / 30 = 0.2 and 6 / 7.5 = 0.8.
    EXPECT_EQ(f.eKrotnNaprSk_t->text(), u"0.2"_s);
    EXPECT_EQ(f.eKrotnNaprSk_kc_t->text(), u"0.8"_s);
    EXPECT_EQ(ocena, (Oceny{1024, 1024, 1024, 4012})) << "6 of 7.5 (1012) and the others' 1024: the larger";
    wpisz(f.eWartPorNaprSk_r, u"10"_s);
    // Only the third group changes: 10 / 7.5 = 1.33 exceeds the quarter limit, while 10 / 30 =
    // 0.33 stays well under the general one.
    EXPECT_EQ(ocena, (Oceny{1024, 1024, 3012, 4012}));
    wpisz(f.eWartPorNaprUVA, u"2500"_s);
    EXPECT_EQ(f.eKrotnNaprUVA->text(), u"0.25"_s);
    EXPECT_EQ(f.eKrotnNaprUVA_kc->text(), u"1"_s);
    // A band without a limit: both multiples "0.00".
    biezacyUV().WartDopNaprUVA = 0;
    wpisz(f.eWartPorNaprUVA, u"3000"_s);
    EXPECT_EQ(f.eKrotnNaprUVA->text(), u"0.00"_s);
    EXPECT_EQ(f.eKrotnNaprUVA_kc->text(), u"0.00"_s);
    // Put back before the save, because the stored multiples of the band are worked out from this
    // limit: 3000 / 10000 = 0.3. The edits may go on showing 0.00.
    biezacyUV().WartDopNaprUVA = 10000;
    window->eData->setText(u"2012-06-01"_s); // multiples are stored for a dated measurement
    zatwierdz();
    EXPECT_DOUBLE_EQ(scalar(u"SELECT WARTPORNAPRSK_R FROM PPRMNADF"_s).toDouble(), 10);
    EXPECT_DOUBLE_EQ(scalar(u"SELECT WARTPORNAPRUVA FROM PPRMNADF"_s).toDouble(), 3000);
    // The multiples are stored under the id of the session factor, hence the join to find it by
    // session and factor. The column name is joined into the text because SQL cannot bind a name
    // as a parameter.
    const auto krotnosc = [this, sesja](const QString& Kolumna) {
        return scalar(u"SELECT "_s + Kolumna + u" FROM PCzynSesKrotn k JOIN PCzynSes p ON p.ID = k.ID "_s
                                               u"WHERE p.IDCzynn = 50005 AND p.IDSesjaPom = :S"_s,
                      {{u"S"_s, sesja}})
            .toDouble();
    };
    // MAKS holds the largest multiple. For M these are 0.2, 10 / 30 = 0.333 and 0.3, so the hands
    // win; for KC 0.8, 1.333 and 1.2, so they win again. WYB holds the band's, whether or not it
    // is the largest.
    EXPECT_NEAR(krotnosc(u"MAKS_M"_s), 10.0 / 30, 1e-6) << "the hands";
    EXPECT_NEAR(krotnosc(u"MAKS_KC"_s), 10.0 / 7.5, 1e-6) << "the hands against the quarter";
    EXPECT_NEAR(krotnosc(u"WYB_KC"_s), 3000.0 / 2500, 1e-6) << "the band against its quarter";
    EXPECT_NEAR(krotnosc(u"WYB_M"_s), 0.3, 1e-6) << "the band";
}

TEST_F(UvIrInSessionWindow, UltravioletVersionFollowsTheMeasurementDateWithoutAQuestion) {
    kelm::test::PrompterGuard prompts; // no question expected
    nowaSesja(QDate(2003, 6, 18));
    TfrmPomiar& w = otworz(50005);
    ThofrmPromNadfiol& f = ThofrmPromNadfiol::Forma();
    ASSERT_EQ(biezacyUV().Wersja, 1);
    // Crosses the boundary in both directions. The empty date in between must leave version 2 as
    // it is and not fall back to the 1 that the session date would give.
    const struct {
        QString data;
        int wersja;
    } cases[] = {{u"2003-06-19"_s, 2}, {QString(), 2}, {u"2003-06-18"_s, 1}, {u"2003-06-19"_s, 2}};
    for (const auto& c : cases) {
        w.eData->setText(c.data);
        // The flag tells the window that the date was edited; the test raises it around the two
        // calls by hand. The general data goes first, as it carries the new date into the
        // measurement, and the panel is read after it.
        w.DataZmieniona = true;
        w.ZapiszDaneOgolne(biezacyUV());
        uvKind().ZczytajTabyDlaCzynnika(biezacyUV());
        w.DataZmieniona = false;
        EXPECT_EQ(biezacyUV().Wersja, c.wersja) << c.data.toStdString();
    }
    EXPECT_TRUE(prompts->calls.isEmpty());
    // The panel chosen at selection stays until the factor is selected again.
    EXPECT_FALSE(f.gbPromNadfiol->isHidden());
    EXPECT_EQ(f.gbPromNadfiol01->parentWidget(), &f);
}

TEST_F(UvIrInSessionWindow, InfraredVersionOneTimesLimitsAndTheDecidingTime) {
    kelm::test::PrompterGuard prompts;
    nowaSesja(QDate(2002, 6, 1));
    otworz(50004);
    ThofrmPromPodczerw& f = ThofrmPromPodczerw::Forma();
    zbieraj(f);
    ASSERT_EQ(biezacyIR().Wersja, 1);
    EXPECT_FALSE(f.gbPromPodczerw->isHidden());

    // A time that is not a number is refused like the other entries.
    prompts->expectError(u" Niepoprawna liczba !!!"_s);
    wpisz(f.eCzasEkspOko, u"6o"_s);
    EXPECT_TRUE(f.eCzasEkspOko->hasFocus());
    // The refused text has not reached the measurement, which still has its initial time of 1 s.
    EXPECT_FLOAT_EQ(biezacyIR().CzasEkspOko, 1);
    wpisz(f.eCzasEkspOko, u"60"_s);
    // 1200 / sqrt(60) = 154.9, shown without decimals. The skin below follows the same rule: 5600
    // / sqrt(4) = 2800.
    EXPECT_EQ(f.eWartDopNaprOko->text(), u"155"_s);
    EXPECT_EQ(window->eCzasEksp->text(), u"60"_s) << "equal multiples: the eye's time";
    wpisz(f.eCzasEkspSkora, u"4"_s);
    EXPECT_EQ(f.eWartDopNaprSkora->text(), u"2800"_s);
    wpisz(f.eCzasEkspOko, u"4"_s); // the eye's limit 600

    // With the limit L = 600 the steps are: up to and including 480 the rating is 10, at exactly
    // 600 it is 20, above it 30. The entry 600.1 shows that the comparison is not made on a
    // rounded multiple, which would be 1.00. The fourth group stays at 40 throughout.
    const struct {
        QString oko;
        Oceny ocena;
        const char* skad;
    } cases[] = {{u"0.00"_s, {10, 10, 10, 40}, "nothing"},
                 {u"480"_s, {10, 10, 10, 40}, "E = 0.8 L"},
                 {u"600"_s, {20, 20, 20, 40}, "E = L"},
                 {u"600.1"_s, {30, 30, 30, 40}, "above L"}};
    for (const auto& c : cases) {
        wpisz(f.eWartZmNaprOko, c.oko);
        EXPECT_EQ(ocena, c.ocena) << c.skad;
    }
    // Clears the eye so that the skin, with 700 / 2800 = 0.25, has the larger multiple.
    wpisz(f.eWartZmNaprOko, u"0"_s);
    wpisz(f.eWartZmNaprSkora, u"700"_s);
    EXPECT_EQ(f.eKrotnNaprSkora->text(), u"0.25"_s);
    EXPECT_EQ(window->eCzasEksp->text(), u"4"_s) << "the skin decides";
    zatwierdz();
    EXPECT_DOUBLE_EQ(scalar(u"SELECT CZASEKSPOKO FROM PPRMPODC"_s).toDouble(), 4);
    EXPECT_DOUBLE_EQ(scalar(u"SELECT WARTZMNAPRSKORA FROM PPRMPODC"_s).toDouble(), 700);
}

TEST_F(UvIrInSessionWindow, InfraredSkinTimeUpToTenSecondsAndTheStimulusDroppingTheEstimate) {
    kelm::test::PrompterGuard prompts;
    const int sesja = nowaSesja(QDate(2012, 6, 1)).ID;
    {
        TSesjaPom& s = *st().DajSesje().object(0);
        kelm::db::Transaction tr(db());
        s.DajListePom(tr);
        TPomCzynPromPodczerw& p = ir(s);
        // Written straight to the database, so that the panel opens with a time of 5 s and with C
        // = 20, the numbers of the retinal limit checked below.
        p.CzasEksp = 5;
        p.Alfa = 20;
        p.DBUpdatePom(tr);
        tr.commit();
    }
    // Has to follow the update above: saving a measurement that has no mark removes its estimate
    // rows.
    szacowanie(u"SZCRYZPRMPODC"_s, idPom(sesja, 50004));
    otworz(50004);
    ThofrmPromPodczerw& f = ThofrmPromPodczerw::Forma();
    zbieraj(f);
    ASSERT_EQ(biezacyIR().Wersja, 3);
    EXPECT_FALSE(f.gbPromPodczerw01->isHidden());
    EXPECT_FALSE(f.cbBodziec->isHidden());
    EXPECT_EQ(f.lSiat->text(), u"siatkówki Lr [W*m^-2*sr^-1]"_s);
    ASSERT_TRUE(biezacyIR().JestSzacowanie());

    // The same time again keeps the estimate; the other stimulus drops it.
    wpisz(f.eCzasEksp, u"5"_s);
    EXPECT_EQ(liczbaSzacowan(u"SZCRYZPRMPODC"_s), 1);
    f.cbBodziec->setFocus();
    // The Down key moves the closed combo box to its next entry, as a user would without the
    // mouse. This changes the stimulus to 1 and thereby the formula of the limit.
    QTest::keyClick(f.cbBodziec, Qt::Key_Down);
    EXPECT_EQ(biezacyIR().Bodziec, 1);
    EXPECT_FALSE(biezacyIR().JestSzacowanie());
    // 5^0.25 is about 1.495, so the limit is 5e7 / 29.9, about 1.67e6.
    EXPECT_FLOAT_EQ(biezacyIR().WartDopSiatkowki, float(5e7 / (20 * std::pow(5.0, 0.25))));

    // 10 s is the longest skin time; above it the face's row is emptied with the message.
    wpisz(f.eWartPorSkory, u"1000"_s);
    wpisz(f.eCzasEksp_st, u"10"_s);
    // 20000 x 10^0.25 = 35565.6, rounded for display; 1000 / 35566 = 0.028. Exactly 10 s is still
    // allowed.
    EXPECT_EQ(f.eWartDopSkory->text(), u"35566"_s);
    EXPECT_EQ(f.eKrotnSkory->text(), u"0.028"_s);
    prompts->expectInformation(u"nie może być większa od 10 s."_s);
    // Unlike a text that is no number, this time is accepted after the message: it stays in the
    // measurement and is saved as 10.5. What is emptied are the limit, the measured value and the
    // multiple that depend on it.
    wpisz(f.eCzasEksp_st, u"10.5"_s);
    EXPECT_EQ(f.eWartDopSkory->text(), u"0"_s);
    EXPECT_EQ(f.eWartPorSkory->text(), u"0"_s);
    EXPECT_EQ(f.eKrotnSkory->text(), u"0.00"_s);
    EXPECT_FLOAT_EQ(biezacyIR().WartPorSkory, 0);
    prompts->expectInformation(u"nie może być wieksza od 10 s."_s);
    wpisz(f.eCzasEksp_sr, u"11"_s);
    EXPECT_EQ(f.eKrotnSkory_r->text(), u"0.00"_s);
    EXPECT_EQ(ocena, (Oceny{1024, 1024, 1024, 4012})) << "limits 0 rate 1024";
    // Far above the retinal limit of about 1.67e6, so this one quantity raises the first three
    // groups to 3012. The fourth keeps 4012.
    wpisz(f.eWartPorSiatkowki, u"1e9"_s);
    EXPECT_EQ(ocena, (Oceny{3012, 3012, 3012, 4012}));
    zatwierdz();
    EXPECT_EQ(liczbaSzacowan(u"SZCRYZPRMPODC"_s), 0);
    EXPECT_EQ(scalar(u"SELECT BODZIEC FROM PPRMPODC"_s).toInt(), 1);
    EXPECT_DOUBLE_EQ(scalar(u"SELECT CZASEKSP_ST FROM PPRMPODC"_s).toDouble(), 10.5);
}

// An infrared measurement of a computed card (status 3 with rows) whose date moves to another
// version.
class InfraredVersionChange : public UvIrInSessionWindow {
protected:
    // The base must be set up first, because the table is created on its database copy.
    // Registering TPODCP as the card table of the infrared factor lets the save find the rows it
    // has to remove.
    void SetUp() override {
        UvIrInSessionWindow::SetUp();
        exec(u"CREATE TABLE TPODCP (ID INTEGER NOT NULL, POMIARID INTEGER NOT NULL)"_s);
        FamilyRegistry::current().addCardTables({TPomCzynPromPodczerw::IdCzynnika, u"PPRMPODC"_s, u"TPODCP"_s});
    }
    // Builds the stored state in steps: the measurement is first saved through its class so that a
    // row exists, then the version, status and values are forced by SQL. That allows combinations
    // such as version 2 with a time of 0. One card row is added under the id of the session
    // factor.
    void karta(const QDate& Data, int Wersja, int Status, double CzasEksp) {
        sesja = nowaSesja(Data).ID;
        id = idPom(sesja, 50004);
        {
            TSesjaPom& s = *st().DajSesje().object(0);
            kelm::db::Transaction tr(db());
            s.DajListePom(tr);
            ir(s).DBUpdatePom(tr);
            tr.commit();
        }
        exec(u"UPDATE PCzynSes SET Status = :St, DataPom = :D WHERE ID = :Id"_s,
             {{u"St"_s, Status}, {u"D"_s, Data}, {u"Id"_s, id}});
        exec(u"UPDATE PPRMPODC SET WERSJA = :W, WARTPORSIATKOWKI = 2, CZASEKSP = :T, ALFA = 20 WHERE ID = :Id"_s,
             {{u"W"_s, Wersja}, {u"T"_s, CzasEksp}, {u"Id"_s, id}});
        exec(u"INSERT INTO TPODCP (ID, POMIARID) VALUES (:Id, 1)"_s, {{u"Id"_s, id}});
    }
    // The date typed and the panel read back, the question answered Yes.
    void zmienDate(kelm::test::PrompterGuard& prompts, const QString& Data, const QString& Uwaga) {
        // The question is announced before the calls that raise it, and its full text is given.
        // Uwaga is the middle line; an empty one leaves a blank line there, as for a card without
        // data to lose.
        TfrmPomiar& w = otworz(50004);
        w.eData->setText(Data);
        w.DataZmieniona = true;
        prompts->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes, {},
                        u"Uwaga: zmieniła się metoda oceny dla wybranego czynnika.\r\n"_s + Uwaga +
                            u"\r\nCzy aktualizować czynnik?"_s);
        w.ZapiszDaneOgolne(biezacyIR());
        irKind().ZczytajTabyDlaCzynnika(biezacyIR());
        w.DataZmieniona = false;
    }
    // This and status() ask the database and not the window, so they tell what has really been
    // saved.
    int wiersze() { return scalar(u"SELECT COUNT(*) FROM TPODCP"_s).toInt(); }
    int status() { return scalar(u"SELECT Status FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, id}}).toInt(); }
    int sesja = 0, id = 0;
};

TEST_F(InfraredVersionChange, VersionThreeIntoTwoThousandFiveTheSaveTakesTheRows) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    // Status 3 with a card row means there is detail data to lose, so the question must carry the
    // warning. The retinal value 2 with the time 100 makes the conversion visible.
    karta(QDate(2011, 5, 1), 3, 3, 100);
    zmienDate(prompts, u"2005-01-01"_s, u" Szczegółowe dane pomiarowe czynnika zostaną trwale usunięte."_s);
    EXPECT_EQ(biezacyIR().Wersja, 2);
    EXPECT_FLOAT_EQ(biezacyIR().WartPorSiatkowki, 0.02f) << "2 x 1e-4 x 100";
    EXPECT_EQ(ThofrmPromPodczerw::Forma().eWartPorSiatkowki->text(), u"0.02"_s);
    EXPECT_EQ(wiersze(), 1) << "nothing deleted before the save";
    EXPECT_EQ(status(), 3);
    // Only now do the changes reach the database together: the card rows go, the status falls from
    // 3 to 1 and the new version is written.
    zatwierdz();
    EXPECT_EQ(wiersze(), 0);
    EXPECT_EQ(status(), 1);
    EXPECT_EQ(scalar(u"SELECT WERSJA FROM PPRMPODC"_s).toInt(), 2);
}

TEST_F(InfraredVersionChange, ACancelledWindowKeepsTheCard) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    karta(QDate(2011, 5, 1), 3, 3, 100);
    zmienDate(prompts, u"2005-01-01"_s, u" Szczegółowe dane pomiarowe czynnika zostaną trwale usunięte."_s);
    // The question was answered Yes and the measurement in memory is already converted; cancelling
    // must still leave the rows, status and version as they were stored.
    window->bAnuluj->click();
    window->Zakoncz(window->result());
    EXPECT_EQ(wiersze(), 1);
    EXPECT_EQ(status(), 3);
    EXPECT_EQ(scalar(u"SELECT WERSJA FROM PPRMPODC"_s).toInt(), 3);
}

TEST_F(InfraredVersionChange, VersionTwoWithoutATimeIntoVersionThreeGivesZero) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    // Going from version 2 to 3 turns the conversion round, so it would divide by the exposure
    // time. With a time of 0 the result has to be 0 and not infinity.
    karta(QDate(2008, 5, 1), 2, 0, 0);
    zmienDate(prompts, u"2011-01-01"_s, QString());
    EXPECT_EQ(biezacyIR().Wersja, 3);
    EXPECT_FLOAT_EQ(biezacyIR().WartPorSiatkowki, 0);
    zatwierdz();
    EXPECT_EQ(wiersze(), 1) << "a card without data keeps its rows";
    EXPECT_EQ(scalar(u"SELECT WERSJA FROM PPRMPODC"_s).toInt(), 3);
}

// A changed value drops the estimate's mark at once; its rows go only with the saved session, so
// a cancelled window leaves the measurement with its estimate.
TEST_F(UvIrInSessionWindow, AnEstimateDroppedInACancelledWindowStays) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    const int sesja = nowaSesja(QDate(2012, 6, 1)).ID;
    const struct {
        int idCzynn;
        QString tabela;
        // A function and not a pointer, because the edit may be asked for only once the panel of
        // that factor has been opened.
        std::function<QLineEdit*()> edycja;
    } cases[] = {
        {50005, u"SZCRYZPRMNADF"_s, [] { return ThofrmPromNadfiol::Forma().eWartPorNaprSk_t; }},
        {50004, u"SZCRYZPRMPODC"_s, [] { return ThofrmPromPodczerw::Forma().eWartPorSkory; }},
    };
    for (const auto& c : cases) {
        szacowanie(c.tabela, idPom(sesja, c.idCzynn));
        otworz(c.idCzynn);
        ASSERT_TRUE(window->BiezPomiar->JestSzacowanie()) << c.idCzynn;
        // Differs from the stored value, so it counts as a change and clears the mark in memory.
        wpisz(c.edycja(), u"7"_s);
        EXPECT_FALSE(window->BiezPomiar->JestSzacowanie()) << c.idCzynn;
        window->bAnuluj->click();
        window->Zakoncz(window->result());
        EXPECT_EQ(liczbaSzacowan(c.tabela), 1) << c.idCzynn << ": the cancelled window keeps it";

        otworz(c.idCzynn);
        EXPECT_TRUE(window->BiezPomiar->JestSzacowanie()) << c.idCzynn;
        // The same 7 is a change once more, since the cancelled window stored nothing. This time
        // it is accepted, and the estimate rows go with it.
        wpisz(c.edycja(), u"7"_s);
        zatwierdz();
        EXPECT_EQ(liczbaSzacowan(c.tabela), 0) << c.idCzynn << ": the saved change takes it";
    }
}

TEST_F(UvIrInSessionWindow, AnAbsentEstimatorIsReportedAndTheMeasurementStored) {
    kelm::test::PrompterGuard prompts;
    nowaSesja(QDate(2012, 6, 1));
    // A new empty directory as program folder makes sure that the estimator is not found, whatever
    // is installed on the machine running the test.
    kelm::sys::setProgramFolderOverride(kelm::test::freshDir(u"no-estimator"_s));
    const struct {
        int idCzynn;
        std::function<kelm::core::TBitBtnWithColor*()> przycisk;
        QString tabela;
    } cases[] = {
        {50005, [] { return ThofrmPromNadfiol::Forma().bSzacRyz01; }, u"PPRMNADF"_s},
        {50004, [] { return ThofrmPromPodczerw::Forma().BitBtnWithColor1; }, u"PPRMPODC"_s},
    };
    for (const auto& c : cases) {
        TfrmPomiar& w = otworz(c.idCzynn);
        // Announced anew in each round, as each panel's button has to report the missing program
        // itself.
        prompts->expectWarning(u"Nie znaleziono programu kelmprom"_s);
        kelm::core::TBitBtnWithColor* b = c.przycisk();
        ASSERT_FALSE(b->isHidden()) << c.idCzynn;
        ASSERT_TRUE(b->isEnabled()) << c.idCzynn;
        b->click();
        // The failed start must not close the window. The row count then shows that the
        // measurement was committed although OK was not pressed: the estimator is another program
        // and can only work on stored data.
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM "_s + c.tabela).toInt(), 1) << "committed before the start";
    }
}

} // namespace
