// The Risk Score factors on a database copy with the sample version 1 (thresholds 0/20/70/200/400
// coded 10/20/30/30/40): the list of loaded versions, the measurement's multiples and copy, and the
// assessment panel in the measurement-session window driven by keys - before mirrored into after,
// the ratings, the red note, R stored as computed, the newer-version question and the warning on
// OK for a session assessed by two versions.

#include "core/bit_btn_with_color.h"
#include "core/modal_result.h"
#include "factors/own/register.h"
#include "factors/own/risk_score.h"
#include "factors/own/risk_score/assessment_tab.h"
#include "factors/own/risk_score/kinds.h"
#include "factors/own/risk_score/params_window.h"
#include "framework/measurement_session_window.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/family_workstation.h"
#include "support/grid_typing.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/session_window_fixture.h"
#include "support/test_db.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::own;
using kelm::framework::TfrmPomiar;
using kelm::ui::Answer;
using kelm::ui::PromptKind;

namespace kelm::test {

// Two own factors assessed by Risk Score on the workstation: 5900 "Upadek" (physical) and 5901
// "Stres" (onerous).
class RiskScoreWorkstation : public FamilyWorkstation {
protected:
    void registerFamily(framework::FamilyRegistry& Registry) override { registerOwnFactors(Registry); }
    // The list of loaded versions outlives a single test, so it is dropped here as well as in
    // TearDown: a version read from another database copy must not answer for this one. The two
    // factors are inserted now so that a test can pick them later with czynnik().
    void SetUp() override {
        FamilyWorkstation::SetUp();
        ZwolnijWersjeRiskScore();
        // Only the first element spells out std::tuple, and the second takes its type from it. The
        // factor's id also serves as its code, so both rows stay distinct.
        for (auto [id, nazwa, grupa] : {std::tuple{5900, u"Upadek"_s, 150}, {5901, u"Stres"_s, 60}})
            exec(u"INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, IdGrupy, GrupaDostep, Typ, NazwaUzup) "
                 u"VALUES (:Id, :N, :K, 'TCzynnikRiskScore', :G, 'PWlasny', 0, '')"_s,
                 {{u"Id"_s, id}, {u"N"_s, nazwa}, {u"K"_s, QString::number(id)}, {u"G"_s, grupa}});
    }
    // The versions go before the base class tears its part down, so that nothing read from this
    // test's database is left for the next test.
    void TearDown() override {
        ZwolnijWersjeRiskScore();
        FamilyWorkstation::TearDown();
    }
    // A version: thresholds and codes of the sample, the given values of P, E and S.
    static void wersja(int w, const QList<double>& P, const QList<double>& E, const QList<double>& S) {
        // The header row has to come first, because every parameter row below looks up its Id by
        // the version number. The number must be new: with two rows of the same Wersja that
        // subquery would return more than one Id. Number 1 is already taken by the sample.
        exec(
            u"INSERT INTO ORiskScore (Id, Wersja, Opis1, Ryzyko1, KelmRyz1, Opis2, Ryzyko2, KelmRyz2, Opis3, "
            u"Ryzyko3, KelmRyz3, Opis4, Ryzyko4, KelmRyz4, Opis5, Ryzyko5, KelmRyz5) VALUES (NEXT VALUE FOR "
            u"GenORiskScore, :W, 'Niskie', 0, 10, 'Średnie', 20, 20, 'Wysokie', 70, 30, 'B. wysokie', 200, "
            u"30, "
            u"'Zakaz', 400, 40)"_s,
            {{u"W"_s, w}});
        // The order is the coding of Typ: index 0 is P (Typ 1), 1 is E (Typ 2), 2 is S (Typ 3).
        // Reordering this array would swap the factors of the product without any error.
        const QList<double>* listy[] = {&P, &E, &S};
        // Typ and NrPoz count from 1 while the lists count from 0, hence the shifts by one. The
        // first S of version 2 becomes Typ 3, NrPoz 1 with the description "W2T3N1", so a
        // description tells where its row came from.
        for (int typ = 1; typ <= 3; ++typ)
            for (int i = 0; i < listy[typ - 1]->size(); ++i)
                exec(u"INSERT INTO ORiskScoreParam (Id, Id_ORiskScore, Typ, NrPoz, OpisPodst, OpisUszcz1, "
                     u"OpisUszcz2, "
                     u"Wartosc) VALUES (NEXT VALUE FOR GenORiskScoreParam, (SELECT Id FROM ORiskScore WHERE "
                     u"Wersja = "
                     u":W), :T, :N, :O, '', '', :V)"_s,
                     {{u"W"_s, w},
                      {u"T"_s, typ},
                      {u"N"_s, i + 1},
                      {u"O"_s, u"W%1T%2N%3"_s.arg(w).arg(typ).arg(i + 1)},
                      {u"V"_s, (*listy[typ - 1])[i]}});
    }
};

} // namespace kelm::test

namespace {

using kelm::test::RiskScoreWorkstation;

// An index is the place in loading order, not the version number: asking for 3, then 1, then 2
// gives 0, 1 and 2. The versions are asked for out of order so that the two cannot be confused.
TEST_F(RiskScoreWorkstation, TheVersionListLoadsEachVersionOnceUntilDropped) {
    wersja(2, {1}, {1}, {1});
    wersja(3, {2}, {2}, {2});
    ListaWersjiRiskScore& l = WersjeRiskScore();
    EXPECT_EQ(l.DajIndeksWersji(3), 0);
    EXPECT_EQ(l.DajIndeksWersji(1), 1);
    EXPECT_EQ(l.DajIndeksWersji(3), 0) << "asked again: not loaded again";
    EXPECT_EQ(l.DajIndeksWersji(2), 2);
    EXPECT_EQ(l.Count(), 3);
    // Index 1 is version 1, the second one loaded. Ryzyko counts from 0, so Ryzyko[2] is the
    // column Ryzyko3, the threshold 70.
    EXPECT_EQ(l[1].Parametry.size(), 19) << "the sample: 7 P, 6 E, 6 S";
    EXPECT_EQ(l[1].Ryzyko[2], 70);

    // The change goes straight to the table, past the list, to tell a cached value (70) from one
    // read again (80).
    exec(u"UPDATE ORiskScore SET Ryzyko3 = 80 WHERE Wersja = 1"_s);
    EXPECT_EQ(WersjeRiskScore().Wersja(1).Ryzyko[2], 70) << "the list is never refreshed in place";
    // After this call the list is reached only through WersjeRiskScore() and no longer through l,
    // which was taken before the drop.
    ZwolnijWersjeRiskScore();
    EXPECT_FALSE(SaWersjeRiskScore());
    EXPECT_EQ(WersjeRiskScore().Wersja(1).Ryzyko[2], 80) << "read again after being dropped";
    // Only version 1 has been asked for since the drop; 2 and 3 are still in the table but are not
    // loaded until needed.
    EXPECT_EQ(WersjeRiskScore().Count(), 1);
}

TEST_F(RiskScoreWorkstation, MeasurementsTakeTheNewestVersionMultiplyAndCopy) {
    czynnik(5900);
    kelm::framework::TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    // The reference cast throws if the factor's class did not produce a Risk Score measurement, so
    // the test stops here rather than at a misleading value later.
    auto& p = dynamic_cast<TPomCzynnikRiskScore&>(*s.ZnajdzPomiar(5900));
    EXPECT_EQ(p.Wersja, 1);
    // The admissible value equals the third threshold of version 1, the lowest one coded 30.
    EXPECT_FLOAT_EQ(p.WartDop, 70);

    // The multiple is R before measures divided by the admissible value: 80 / 70 = 1.142857. All
    // eight fields get the same number, as the method does not rate the groups apart.
    p.Wart_Ryz_Przed = 80;
    p.ObliczKrotn();
    for (float k : {p.MAKS_M, p.MAKS_K, p.MAKS_KC, p.MAKS_ML, p.WYB_M, p.WYB_K, p.WYB_KC, p.WYB_ML})
        EXPECT_NEAR(k, 1.142857, 1e-6);
    // Zero would be a divisor here. The result is the marker -1 instead, which the group maximum
    // passes on and the text form shows as a dash.
    p.WartDop = 0;
    p.ObliczKrotn();
    EXPECT_FLOAT_EQ(p.MAKS_M, -1) << "no admissible value: no multiple";
    EXPECT_FLOAT_EQ(p.DajMaxKrotnGrup(1, 1, 1, 1), -1);
    EXPECT_EQ(p.DajWynikNDS(), u" - "_s);

    // A copy into another session keeps version, values and admissible value.
    p.WartDop = 55;
    // Version 7 is not in the table, and 55 is not the 70 a new measurement starts with. Finding
    // both in the copy shows that they were carried over and not worked out again from a version.
    p.Wersja = 7;
    p.Opis_S_Po = u"Poważne"_s;
    p.Wart_S_Po = 7;
    // The second session brings its own measurement of 5900, which KopiujPom then fills. The first
    // session must stay alive meanwhile, since p still refers into it.
    kelm::framework::TSesjaPom& cel = nowaSesja(QDate(2024, 4, 1));
    auto* c = dynamic_cast<TPomCzynnikRiskScore*>(cel.ZnajdzPomiar(5900));
    ASSERT_NE(c, nullptr);
    p.DajCzynnik()->KopiujPom(p, *c);
    EXPECT_EQ(c->Wersja, 7);
    EXPECT_FLOAT_EQ(c->WartDop, 55);
    EXPECT_EQ(c->Opis_S_Po, u"Poważne"_s);
    EXPECT_FLOAT_EQ(c->Wart_S_Po, 7);
    EXPECT_FLOAT_EQ(c->Wart_Ryz_Przed, 80);
}

// ---------------------------------------------------------------------------------------
// The panel in the measurement-session window

class RiskScoreInSessionWindow : public kelm::test::SessionWindowOn<RiskScoreWorkstation> {
protected:
    // Both factors are chosen before the session is created, so that it holds a measurement of
    // each. Version 1 is the only one at this point, so both start with it; versions a test adds
    // later are newer than the session.
    void SetUp() override {
        SessionWindowOn::SetUp();
        czynnik(5900);
        czynnik(5901);
        nowaSesja(QDate(2024, 3, 1));
    }
    static TfrmTab_RiskScore& tab() { return TfrmTab_RiskScore::Forma(); }
    // Chooses the item of a list by keys: Home, then Down as many times as the index.
    static void wybierz(QComboBox* c, int indeks) {
        // Home makes the start independent of the current choice, including none at all (index
        // -1). Each Down makes the next item current, so the list reports every item passed on the
        // way, not only the final one. An index past the end would stop at the last item.
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Home);
        for (int i = 0; i < indeks; ++i)
            QTest::keyClick(c, Qt::Key_Down);
    }
    // The assertion leaves only this helper when it fails, and the calling test goes on. The
    // window is then ended by hand with the result the button left, which completes the save that
    // the tests check afterwards.
    void ok() {
        window->bOK->click();
        ASSERT_EQ(window->result(), kelm::core::mrOk);
        window->Zakoncz(window->result());
    }
    // One string for the whole row keeps the expectation readable. The numbers appear as the
    // database writes them, such as "7.0000000", and a NULL in any of the columns would make the
    // entire string NULL. The row is found by factor alone, which suffices while the database
    // holds one session.
    QString wiersz(int id) {
        return scalar(u"SELECT Wersja || '|' || Opis_S_Przed || '|' || Wart_S_Przed || '|' || Opis_Ryz_Przed "
                      u"|| '|' || "
                      u"Wart_Ryz_Przed || '|' || Opis_P_Po || '|' || Opis_Ryz_Po || '|' || Wart_Ryz_Po || "
                      u"'|' || WartDop "
                      u"FROM PCzynnWl_RiskScore WHERE IDCzynn = :Id"_s,
                      {{u"Id"_s, id}})
            .toString();
    }
};

TEST_F(RiskScoreInSessionWindow, BeforeChoicesMirrorIntoAfterAndBothSidesAreRated) {
    kelm::test::PrompterGuard g;
    TfrmPomiar& w = otworz(5901);
    TfrmTab_RiskScore& f = tab();
    // Version 1 has the plain caption; for version 2 the caption also names the version, as the
    // newer-version test expects.
    ASSERT_EQ(w.pcDanePom->tabText(1), u"Czynnik własny oceniany metodą Risk Score"_s);
    EXPECT_TRUE(f.cmbPo_S->isHidden()) << "the option showing S after measures is off";
    EXPECT_EQ(f.cmbPrzed_P->count(), 7);
    EXPECT_EQ(f.cmbPrzed_S->itemText(2), u"Poważne (7)"_s);

    // S Poważne (7), P Możliwe (3), E Częsta (6): R 126 is level 3, code 30.
    wybierz(f.cmbPrzed_S, 2);
    // The argument is a place in the list, not the value: index 4 of P is "Możliwe (3)".
    wybierz(f.cmbPrzed_P, 4);
    EXPECT_TRUE(f.lRyzykoPrzed->text().isEmpty()) << "E not chosen yet: nothing rated";
    wybierz(f.cmbPrzed_E, 4);
    EXPECT_EQ(f.cmbPo_S->currentText(), u"Poważne (7)"_s) << "hidden, but it follows S before";
    EXPECT_EQ(f.cmbPo_E->currentText(), u"Częsta (6)"_s);
    EXPECT_EQ(f.lRyzykoPrzed->text(), u"Istotne (126)"_s);
    EXPECT_EQ(f.lRyzykoPo->text(), u"Istotne (126)"_s);
    EXPECT_TRUE(w.rbOcenaMzczDuze->isChecked()) << "the level's code 30 rates every group";
    EXPECT_TRUE(f.lUwaga->isHidden());

    // After measures P Rzadkie (1): R 42 is level 2; the before side stays.
    wybierz(f.cmbPo_P, 3);
    // 7 x 1 x 6 = 42 lies between 20 and 70. S and E after measures were never touched; they still
    // hold what was mirrored from the before side.
    EXPECT_EQ(f.lRyzykoPo->text(), u"Możliwe (42)"_s);
    EXPECT_EQ(f.lRyzykoPrzed->text(), u"Istotne (126)"_s);
    // The group rating follows R before measures: 126 keeps it at code 30 although the after side
    // has dropped to level 2.
    EXPECT_TRUE(w.rbOcenaMzczDuze->isChecked());
    EXPECT_FALSE(f.lUwaga->isHidden()) << "a change after measures without any protection recorded";
    EXPECT_EQ(f.lUwaga->text().split(u'\n'),
              (QStringList{u"UWAGA:  nie  określono jeszcze środków"_s, u"ochrony (redukcji ryzyka)"_s}))
        << "two lines, no run of blanks in the middle of the sentence";

    ok();
    // Descriptions are stored without the value in brackets, so on reopening "Możliwe" has to be
    // matched to the item "Możliwe (3)" again. The last number is the admissible value, not a
    // result.
    EXPECT_EQ(wiersz(5901), u"1|Poważne|7.0000000|Istotne|126.00000|Rzadkie|Możliwe|42.000000|70.000000"_s);
    // Read back: the lists show the stored choices, and the text of the grid the result.
    TfrmPomiar& w2 = otworz(5901);
    EXPECT_EQ(tab().cmbPrzed_P->currentText(), u"Możliwe (3)"_s);
    EXPECT_EQ(tab().cmbPo_P->currentText(), u"Rzadkie (1)"_s);
    EXPECT_EQ(tab().lRyzykoPo->text(), u"Możliwe (42)"_s);
    EXPECT_TRUE(w2.rbOcenaMzczDuze->isChecked());
}

TEST_F(RiskScoreInSessionWindow, RIsStoredAsComputedNotAsItsRoundedCaption) {
    kelm::test::PrompterGuard g;
    // Version 2: S 7.004 x P 10 x E 1 = 70.04, shown as "70" but above the threshold 70.
    wersja(2, {10}, {1}, {7.004});
    // There is no WHERE on purpose: with both factors on version 2 the OK below raises no warning
    // about different versions, which this test does not expect. It must run before the window is
    // opened, because the window works on what it has read.
    exec(u"UPDATE PCzynnWl_RiskScore SET Wersja = 2"_s);
    TfrmPomiar& w = otworz(5900);
    ASSERT_EQ(dynamic_cast<TPomCzynnikRiskScore&>(*w.BiezPomiar).Wersja, 2);
    for (QComboBox* c : {tab().cmbPrzed_S, tab().cmbPrzed_P, tab().cmbPrzed_E})
        wybierz(c, 0);
    EXPECT_EQ(tab().lRyzykoPrzed->text(), u"Wysokie (70)"_s);
    ok();
    // The tolerance lets single-precision rounding through but not the caption's value: a stored
    // 70 would be 0.04 off.
    EXPECT_NEAR(scalar(u"SELECT Wart_Ryz_Przed FROM PCzynnWl_RiskScore WHERE IDCzynn = 5900"_s).toDouble(),
                70.04, 1e-4);
    // Reloaded, it still rates level 3 (code 30), not level 2.
    TfrmPomiar& w2 = otworz(5900);
    EXPECT_TRUE(w2.rbOcenaMzczDuze->isChecked());
}

TEST_F(RiskScoreInSessionWindow, ANewerVersionIsOfferedAndDifferentVersionsAreWarnedOnOk) {
    // Version 2 has two values of S against six in version 1, so the length of the list alone
    // tells which version the panel shows.
    wersja(2, {1, 2}, {1}, {5, 50});
    // No comes first because it leaves the factor at version 1, where the second round has to
    // start again; Yes moves it to version 2 for good.
    for (const auto& [odpowiedz, wersjaPo] : {std::pair{Answer::No, 1}, std::pair{Answer::Yes, 2}}) {
        kelm::test::PrompterGuard g;
        TfrmPomiar& w = otworz(5901);
        ASSERT_EQ(dynamic_cast<TPomCzynnikRiskScore&>(*w.BiezPomiar).Wersja, 1);
        // A choice is made first so that the check for emptied lists means something; otherwise
        // the index could be -1 from the start.
        wybierz(tab().cmbPrzed_S, 0);
        // An expectation has to be queued before the action that raises the prompt, since the
        // prompt is answered inside the click.
        g->expect(PromptKind::YesNo, odpowiedz, {},
                  u"Wykryto nowszą wersję definicji metody oceny RiskScore"_s);
        w.cbMierzony->click(); // off
        w.cbMierzony->click(); // on again: the question
        // The measurement is read after both clicks, when the answer has already been applied to
        // it.
        auto& p = dynamic_cast<TPomCzynnikRiskScore&>(*w.BiezPomiar);
        EXPECT_EQ(p.Wersja, wersjaPo);
        // After No the six S values of version 1 stay; after Yes the list is refilled with the two
        // of version 2.
        EXPECT_EQ(tab().cmbPrzed_S->count(), wersjaPo == 2 ? 2 : 6);
        if (wersjaPo == 2) {
            EXPECT_FLOAT_EQ(p.WartDop, 70) << "version 2's admissible value";
            EXPECT_EQ(tab().cmbPrzed_S->currentIndex(), -1) << "every choice emptied";
            EXPECT_EQ(w.pcDanePom->tabText(1), u" Czynnik własny oceniany metodą Risk Score w wersji: 2"_s);
            // 5900 keeps version 1: OK warns and stores all the same.
            g->expect(PromptKind::Message, Answer::Ok, {}, u"Wykryto różne wersje oceny metodą Risk Score"_s);
        }
        ok();
        EXPECT_EQ(scalar(u"SELECT Wersja FROM PCzynnWl_RiskScore WHERE IDCzynn = 5901"_s).toInt(), wersjaPo);
    }
}


TEST_F(RiskScoreInSessionWindow, AnUnmeasuredFactorsDefinitionCanStillBeOpened) {
    // The flag is changed in the table before opening, so the panel is locked by what it loads and
    // not by a click on the check box.
    exec(u"UPDATE PCzynSes SET Mierzony = 0 WHERE IDCzynn = 5901"_s);
    TfrmPomiar& w = otworz(5901);
    EXPECT_FALSE(w.cbMierzony->isChecked());
    EXPECT_FALSE(tab().cmbPrzed_S->isEnabled()) << "not measured: the panel is locked";
    EXPECT_TRUE(tab().bHelp->isEnabled()) << "but its definition can be looked at";
}

TEST_F(RiskScoreInSessionWindow, HelpShowsTheVersionAndClosesWhenTheSelectionLeavesIt) {
    wersja(2, {1}, {1}, {1});
    // Only 5900 moves to version 2. 5901 stays at 1, which gives the mixed session that both the
    // warning and the closing of the parameter window depend on.
    exec(u"UPDATE PCzynnWl_RiskScore SET Wersja = 2 WHERE IDCzynn = 5900"_s);
    kelm::test::PrompterGuard g;
    TfrmPomiar& w = otworz(5901);
    // The panel's page has to be in front, or the click below would go to a button that is not
    // visible.
    w.pcDanePom->setCurrentIndex(1);
    QTest::mouseClick(tab().bHelp, Qt::LeftButton);
    ASSERT_TRUE(ParametryRiskScoreWidoczne());
    EXPECT_EQ(TfrmParamRiscScore::Forma().windowTitle(), u"Parametry metody Risk score w wersji: 1"_s);
    // Leaving a Risk Score factor of a session assessed by two versions warns; the window of
    // version 1 closes as version 2's factor is shown.
    g->expectMessage(u"Wykryto różne wersje oceny metodą Risk Score"_s);
    // With two factors in the list this always picks the other one, whichever order they are in.
    // Setting the row in code is not a click, so the handler is called by hand, and the assertion
    // after it confirms that 5900 is now current.
    w.lbCzynniki->setCurrentRow(w.lbCzynniki->currentRow() == 0 ? 1 : 0);
    w.lbCzynnikiClick();
    ASSERT_EQ(w.BiezPomiar->DajIdCzynn(), 5900);
    EXPECT_FALSE(ParametryRiskScoreWidoczne());
    w.pcDanePom->setCurrentIndex(1);
    QTest::mouseClick(tab().bHelp, Qt::LeftButton);
    EXPECT_TRUE(ParametryRiskScoreWidoczne());
    window->Zakoncz(kelm::core::mrIgnore);
    EXPECT_FALSE(ParametryRiskScoreWidoczne()) << "closed with the session window";
}

// ---------------------------------------------------------------------------------------
// The parameter window


class RiskScoreParams : public RiskScoreWorkstation {
protected:
    // Version 3 becomes the newest and the only editable one. It has 3 P, 2 E and 2 S, 7 parameter
    // rows in all, and the tests below count on these sizes and values.
    void SetUp() override {
        RiskScoreWorkstation::SetUp();
        prawo(2);
        wersja(2, {1, 2}, {1}, {5, 50});
        wersja(3, {1, 2, 4}, {1, 3}, {5, 50});
    }
    void TearDown() override {
        // The window is hidden, not closed: closing in edit mode asks a question, and a test that
        // failed halfway could leave it in that mode. The user is reset too, because the rights
        // set by prawo() are global.
        if (okno) okno->hide();
        kelm::core::resetZalogowanegoUzytkownika();
        RiskScoreWorkstation::TearDown();
    }
    // Every other right is 2, so only the Risk Score right can make a difference: 2 allows
    // editing, 1 is read-only. Calling it again replaces the logged-in user, which lets a test
    // withdraw the right while the window is open.
    static void prawo(int RiskScore) {
        kelm::core::TPrawaDostepu::Wartosci w;
        w.fill(2);
        auto p = std::make_shared<kelm::core::TPrawaDostepu>(w);
        p->RRiskScore = RiskScore;
        kelm::core::ustawZalogowanegoUzytkownika({1, u"test"_s, u"test"_s, p});
    }
    // Administration mode, shown (not modally) for the steps of a test.
    TfrmParamRiscScore& admin() {
        // Forma() hands out the same window each time, so a reference from an earlier admin() call
        // stays usable after a later one. The pointer is kept for TearDown to hide the window.
        okno = &TfrmParamRiscScore::Forma();
        okno->Inicjuj(0);
        okno->show();
        kelm::test::pumpEvents();
        return *okno;
    }
    static void wpisz(QTableWidget* s, int wiersz, int kolumna, const QString& t) {
        kelm::test::gridEnter(s, wiersz, kolumna, t);
    }
    // A row of an assessment stored by version v.
    static void pomiarWersji(int v) {
        // The session goes in before the rows that refer to it. All three rows use the same fixed
        // id, so this is meant to be called once in a test.
        exec(u"INSERT INTO OSesPom (ID, IDStan, Nazwa, Data) VALUES (700001, :S, 'S', '2024-01-01')"_s,
             {{u"S"_s, kStan}});
        exec(u"INSERT INTO PCzynSes (ID, IDSesjaPom, IDCzynn) VALUES (700001, 700001, 5900)"_s);
        exec(u"INSERT INTO PCzynnWl_RiskScore (Id, IDSesjaPom, IDCzynn, Wersja, WartDop) VALUES (700001, "
             u"700001, "
             u"5900, :V, 70)"_s,
             {{u"V"_s, v}});
    }
    static int liczba(const QString& sql) { return scalar(sql).toInt(); }
    static QString progi(int v) {
        // The five thresholds and the first text in one string show at once whether a save reached
        // the header row. Text and numbers are both needed, because changes to them are saved
        // under different rules.
        return scalar(u"SELECT Ryzyko1 || '/' || Ryzyko2 || '/' || Ryzyko3 || '/' || Ryzyko4 || '/' || "
                      u"Ryzyko5 || '|' "
                      u"|| Opis1 FROM ORiskScore WHERE Wersja = :V"_s,
                      {{u"V"_s, v}})
            .toString();
    }
    // Borrowed from Forma() and never deleted here; null until a test opens the window.
    TfrmParamRiscScore* okno = nullptr;
};

TEST_F(RiskScoreParams, OnlyTheNewestVersionCanBeEdited) {
    TfrmParamRiscScore& f = admin();
    EXPECT_EQ(f.windowTitle(), u"Parametry metody Risk score"_s);
    EXPECT_EQ(f.cbWersja->count(), 3);
    EXPECT_EQ(f.cbWersja->currentText(), u"3"_s);
    EXPECT_FALSE(f.bEdytuj->isHidden());
    EXPECT_TRUE(f.bZapisz->isHidden());
    EXPECT_EQ(f.strGrPrawd->rowCount(), 3);
    // An interval runs from a row's threshold to the next one, so row 1 of the sample reads 20 -
    // 70. This grid is derived from the thresholds and texts, not stored by itself.
    EXPECT_EQ(f.strGrIntWskRyz->item(1, 2)->text(), u"20 - 70"_s);
    EXPECT_EQ(f.strGrIntWskRyz->item(4, 3)->text(), u"Praca wzbroniona"_s);

    f.cbWersja->setFocus();
    QTest::keyClick(f.cbWersja, Qt::Key_Up);
    EXPECT_EQ(f.cbWersja->currentText(), u"2"_s);
    EXPECT_TRUE(f.bEdytuj->isHidden()) << "an older version is only shown";
    EXPECT_EQ(f.strGrPrawd->rowCount(), 2);

    prawo(1);
    admin();
    EXPECT_TRUE(f.bEdytuj->isHidden()) << "read-only Risk Score right";
}

TEST_F(RiskScoreParams, AnUnusedVersionIsOverwrittenAndTextsOnlyStayInPlace) {
    kelm::test::PrompterGuard g;
    TfrmParamRiscScore& f = admin();
    QTest::mouseClick(f.bEdytuj, Qt::LeftButton);
    EXPECT_FALSE(f.bZapisz->isHidden());
    // A row in the middle of P, then a threshold: version 3 is in no assessment.
    kelm::test::gridClick(f.strGrPrawd, 1, 1);
    QTest::mouseClick(f.bbDodPrawd, Qt::LeftButton);
    EXPECT_EQ(f.strGrPrawd->rowCount(), 4);
    EXPECT_EQ(f.strGrPrawd->item(2, 0)->text(), u"3"_s) << "the rows below renumbered";
    wpisz(f.strGrPrawd, 1, 1, u"Nowa"_s);
    wpisz(f.strGrPrawd, 1, 3, u"1.5"_s);
    wpisz(f.strGrWskRyz, 2, 2, u"80"_s);
    EXPECT_EQ(f.strGrIntWskRyz->item(2, 2)->text(), u"80 - 200"_s) << "kept in step while typed";
    QTest::mouseClick(f.bZapisz, Qt::LeftButton);
    EXPECT_TRUE(f.bZapisz->isHidden()) << "saved: edit mode ends";
    EXPECT_EQ(liczba(u"SELECT Count(*) FROM ORiskScore"_s), 3) << "overwritten, no new version";
    EXPECT_EQ(progi(3), u"0.0000000/20.000000/80.000000/200.00000/400.00000|Niskie"_s);
    // The inner query sorts the rows before List joins them, so the string also proves their
    // order.
    EXPECT_EQ(
        scalar(
            u"SELECT List(NrPoz || ':' || Wartosc, ' ') FROM (SELECT NrPoz, Wartosc FROM ORiskScoreParam p "
            u"JOIN ORiskScore o ON o.Id = p.Id_ORiskScore WHERE o.Wersja = 3 AND Typ = 1 ORDER BY NrPoz)"_s)
            .toString(),
        u"1:1.0000000 2:1.5000000 3:2.0000000 4:4.0000000"_s);

    // Texts only of a version in use: saved in place without a question.
    pomiarWersji(3);
    QTest::mouseClick(f.bEdytuj, Qt::LeftButton);
    wpisz(f.strGrWskRyz, 0, 1, u"Znikome"_s);
    EXPECT_EQ(f.strGrIntWskRyz->item(0, 1)->text(), u"Znikome"_s);
    QTest::mouseClick(f.bZapisz, Qt::LeftButton);
    EXPECT_EQ(liczba(u"SELECT Count(*) FROM ORiskScore"_s), 3);
    EXPECT_EQ(progi(3), u"0.0000000/20.000000/80.000000/200.00000/400.00000|Znikome"_s);
}

TEST_F(RiskScoreParams, ARatingChangeOfAVersionInUseBecomesTheNextVersionOnConsent) {
    // This stands outside the loop because its ids are fixed. It is what turns a threshold change
    // into a question instead of a plain overwrite.
    pomiarWersji(3);
    // No comes first since it must leave the database as it was, with three versions, for Yes to
    // start from.
    for (Answer a : {Answer::No, Answer::Yes}) {
        kelm::test::PrompterGuard g;
        TfrmParamRiscScore& f = admin();
        // Loading a version first gives the save something to drop; with an empty list the check
        // after it would hold in any case.
        WersjeRiskScore().Wersja(3);
        QTest::mouseClick(f.bEdytuj, Qt::LeftButton);
        wpisz(f.strGrWskRyz, 3, 2, u"300"_s);
        g->expect(PromptKind::YesNo, a, {}, u"Są już wprowadzone dane pomiarowe !!!"_s);
        QTest::mouseClick(f.bZapisz, Qt::LeftButton);
        EXPECT_FALSE(SaWersjeRiskScore()) << "the loaded versions are dropped after every checked save";
        if (a == Answer::No) {
            EXPECT_FALSE(f.bZapisz->isHidden()) << "nothing saved: still editing";
            EXPECT_EQ(liczba(u"SELECT Count(*) FROM ORiskScore"_s), 3);
            // The window is shared, so edit mode is ended before the next round opens it again.
            f.TrybEdycji(false);
            continue;
        }
        EXPECT_EQ(liczba(u"SELECT Count(*) FROM ORiskScore"_s), 4);
        EXPECT_EQ(progi(4), u"0.0000000/20.000000/70.000000/300.00000/400.00000|Niskie"_s);
        EXPECT_EQ(progi(3), u"0.0000000/20.000000/70.000000/200.00000/400.00000|Niskie"_s) << "kept";
        EXPECT_EQ(f.cbWersja->currentText(), u"4"_s);
        // The new version gets a full set of its own parameters, 3 + 2 + 2 = 7, although only a
        // threshold was changed.
        EXPECT_EQ(
            liczba(u"SELECT Count(*) FROM ORiskScoreParam p JOIN ORiskScore o ON o.Id = p.Id_ORiskScore "
                   u"WHERE o.Wersja = 4"_s),
            7);
    }
}

TEST_F(RiskScoreParams, FaultyGridsAreRefusedWithTheirMessage) {
    kelm::test::PrompterGuard g;
    TfrmParamRiscScore& f = admin();
    QTest::mouseClick(f.bEdytuj, Qt::LeftButton);
    // A code cell takes only 0-4 (a 5 is refused with a word); "12" is refused as soon as it is typed.
    kelm::test::gridClick(f.strGrWskRyz, 1, 3);
    g->expectMessage(u"W kolumnie \"Ryzyko KELM\" można wpisać tylko kod ryzyka: 10, 20, 30 lub 40."_s);
    g->expectMessage(u"Niepoprawna wartość liczbowa !"_s);
    kelm::test::gridType(f.strGrWskRyz, u"512"_s);
    kelm::test::gridKey(f.strGrWskRyz, Qt::Key_Escape);
    // Equal neighbours are refused, not just falling ones: thresholds 2 and 3 would both be 70.
    // The cell is put back to 200 afterwards so that the next refusal can only come from the P
    // grid, where 1, 2, 2 has the same flaw.
    wpisz(f.strGrWskRyz, 3, 2, u"70"_s);
    g->expectMessage(u"Niepoprawne zależności między kolejnymi wartościami w tabeli Wskaźnik ryzyka [R] !"_s);
    QTest::mouseClick(f.bZapisz, Qt::LeftButton);
    EXPECT_FALSE(f.bZapisz->isHidden());
    wpisz(f.strGrWskRyz, 3, 2, u"200"_s);
    wpisz(f.strGrPrawd, 2, 3, u"2"_s);
    g->expectMessage(
        u"Niepoprawne zależności między kolejnymi wartościami w tabeli Prawdopodobieństwo [P] !"_s);
    QTest::mouseClick(f.bZapisz, Qt::LeftButton);
    EXPECT_EQ(progi(3), u"0.0000000/20.000000/70.000000/200.00000/400.00000|Niskie"_s) << "nothing written";
    // Closing while editing asks first.
    g->expect(PromptKind::YesNo, Answer::No, {}, u"Włączono tryb edycji parametrów Risk score !!!"_s);
    f.close();
    EXPECT_TRUE(f.isVisible());
    f.TrybEdycji(false);
}

TEST_F(RiskScoreParams, GridKeysAddAndRemoveRowsAndADatabaseErrorWritesNothing) {
    kelm::test::PrompterGuard g;
    TfrmParamRiscScore& f = admin();
    QTest::mouseClick(f.bEdytuj, Qt::LeftButton);
    kelm::test::gridClick(f.strGrEksp, 1, 1);
    // E of version 3 has two rows, and row 1 is the last.
    kelm::test::gridKey(f.strGrEksp, Qt::Key_Down); // past the last row: a new one
    ASSERT_EQ(f.strGrEksp->rowCount(), 3);
    EXPECT_EQ(f.strGrEksp->item(2, 0)->text(), u"3"_s);
    wpisz(f.strGrEksp, 2, 3, u"10"_s);
    kelm::test::gridClick(f.strGrEksp, 0, 1);
    kelm::test::gridKey(f.strGrEksp, Qt::Key_Insert);
    EXPECT_EQ(f.strGrEksp->rowCount(), 4);
    kelm::test::gridKey(f.strGrEksp, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(f.strGrEksp->rowCount(), 3);
    // The first value is still 1, so the row removed was the blank one just inserted and not the
    // original first row.
    EXPECT_EQ(f.strGrEksp->item(0, 3)->text(), u"1"_s);

    // The values' rows refused by the database: the error is shown, the version stays as stored
    // and the window keeps everything typed, still editing.
    exec(u"ALTER TABLE ORiskScoreParam ADD CONSTRAINT CK_Test CHECK (Wartosc < 9)"_s);
    // The name was given without quotes, so the database reports it in capitals.
    g->expectWarning(u"CK_TEST"_s);
    QTest::mouseClick(f.bZapisz, Qt::LeftButton);
    // The table still has the two stored rows while the grid shows three, so no part of the failed
    // save remained.
    EXPECT_EQ(liczba(u"SELECT Count(*) FROM ORiskScoreParam p JOIN ORiskScore o ON o.Id = p.Id_ORiskScore "
                     u"WHERE o.Wersja = 3 AND Typ = 2"_s),
              2)
        << "rolled back";
    EXPECT_EQ(f.strGrEksp->rowCount(), 3) << "what was typed stays";
    EXPECT_EQ(f.strGrEksp->item(2, 3)->text(), u"10"_s);
    EXPECT_FALSE(f.bZapisz->isHidden());
    f.TrybEdycji(false);
}

TEST_F(RiskScoreParams, TheDecimalCommaIsTakenAndAKeyNoNumberTakesIsRefusedWithAWord) {
    kelm::test::PrompterGuard g;
    TfrmParamRiscScore& f = admin();
    QTest::mouseClick(f.bEdytuj, Qt::LeftButton);
    wpisz(f.strGrWskRyz, 4, 2, u"450,5"_s);
    wpisz(f.strGrPrawd, 2, 3, u"12,5"_s);
    // The "e" of "1e39" and a minus: refused with a word naming the column, the cell as it was.
    kelm::test::gridClick(f.strGrSkut, 1, 4);
    // Two messages are expected because "1e-" has two refused keys, the "e" and the minus; the "1"
    // is accepted. Escape then drops the edit and brings back 50.
    g->expectMessage(u"W kolumnie \"Wart. S\" można wpisać tylko liczbę nieujemną"_s);
    g->expectMessage(u"W kolumnie \"Wart. S\" można wpisać tylko liczbę nieujemną"_s);
    kelm::test::gridType(f.strGrSkut, u"1e-"_s);
    kelm::test::gridKey(f.strGrSkut, Qt::Key_Escape);
    EXPECT_EQ(f.strGrSkut->item(1, 4)->text(), u"50"_s);
    QTest::mouseClick(f.bZapisz, Qt::LeftButton);
    EXPECT_TRUE(f.bZapisz->isHidden()) << "saved";
    EXPECT_EQ(progi(3), u"0.0000000/20.000000/70.000000/200.00000/450.50000|Niskie"_s);
    EXPECT_EQ(
        scalar(u"SELECT List(NrPoz || ':' || Wartosc, ' ') FROM (SELECT NrPoz, Wartosc FROM ORiskScoreParam p "
               u"JOIN ORiskScore o ON o.Id = p.Id_ORiskScore WHERE o.Wersja = 3 AND Typ = 1 ORDER BY NrPoz)"_s)
            .toString(),
        u"1:1.0000000 2:2.0000000 3:12.500000"_s);
    // Shown rounded ("451"), the typed value is not changed by a later save of a text.
    EXPECT_EQ(f.strGrWskRyz->item(4, 2)->text(), u"451"_s);
    QTest::mouseClick(f.bEdytuj, Qt::LeftButton);
    // This save touches a text only. If the threshold were taken back from its caption, 450.5
    // would turn into 451 here.
    wpisz(f.strGrWskRyz, 0, 1, u"Znikome"_s);
    QTest::mouseClick(f.bZapisz, Qt::LeftButton);
    EXPECT_TRUE(f.bZapisz->isHidden()) << "saved";
    EXPECT_EQ(progi(3), u"0.0000000/20.000000/70.000000/200.00000/450.50000|Znikome"_s);
}

TEST_F(RiskScoreParams, AVersionAnotherProgramChangedSinceItWasReadIsNotOverwritten) {
    kelm::test::PrompterGuard g;
    TfrmParamRiscScore& f = admin();
    QTest::mouseClick(f.bEdytuj, Qt::LeftButton);
    wpisz(f.strGrWskRyz, 3, 2, u"250"_s);
    // Another program stores its own change of version 3 after this window read it.
    auto drugi = kelm::test::openTestDatabase(db().connectionString());
    // The change is made over a second connection after the window has read the version. The save
    // compares the stored version with what was read (20, now 25), so it stops even though the
    // user changed a different threshold.
    drugi->exec(u"UPDATE ORiskScore SET Ryzyko2 = 25 WHERE Wersja = 3"_s);
    g->expectWarning(u"Zapis nie powiódł się: parametry metody Risk score w wersji 3 zostały zmienione w innym "
                     u"programie"_s);
    QTest::mouseClick(f.bZapisz, Qt::LeftButton);
    EXPECT_EQ(progi(3), u"0.0000000/25.000000/70.000000/200.00000/400.00000|Niskie"_s) << "theirs kept";
    EXPECT_FALSE(f.bZapisz->isHidden()) << "still editing";
    EXPECT_EQ(f.strGrWskRyz->item(3, 2)->text(), u"250"_s) << "what was typed stays";
    f.TrybEdycji(false);
}

TEST_F(RiskScoreParams, TwoProgramsSavingANewVersionAtOnceBothGetOneOnTheSecondTry) {
    // The version must be in use, otherwise the threshold change would overwrite version 3 and no
    // new number would be taken.
    pomiarWersji(3);
    kelm::test::PrompterGuard g;
    TfrmParamRiscScore& f = admin();
    QTest::mouseClick(f.bEdytuj, Qt::LeftButton);
    wpisz(f.strGrWskRyz, 3, 2, u"300"_s);
    // The other program's new version 4, not yet committed, holds the number this save takes.
    auto drugi = kelm::test::openTestDatabase(db().connectionString());
    // The transaction stays open across the first save, so version 4 is claimed but not yet
    // visible to the window, which picks the same number and collides.
    auto jego = std::make_unique<kelm::db::Transaction>(*drugi);
    kelm::db::Query(*jego, u"INSERT INTO ORiskScore (Id, Wersja) VALUES (NEXT VALUE FOR GenORiskScore, 4)"_s).exec();
    g->expect(PromptKind::YesNo, Answer::Yes, {}, u"Są już wprowadzone dane pomiarowe !!!"_s);
    g->expectWarning(u"Zapis nie powiódł się: ta wersja parametrów metody Risk score została właśnie zapisana w "
                     u"innym programie."_s);
    QTest::mouseClick(f.bZapisz, Qt::LeftButton);
    EXPECT_FALSE(f.bZapisz->isHidden()) << "still editing";
    EXPECT_EQ(f.strGrWskRyz->item(3, 2)->text(), u"300"_s) << "what was typed stays";
    // Once committed, version 4 is there to be seen, and the next save moves on to 5. The question
    // is asked again, as the consent belonged to the failed attempt.
    jego->commit();
    g->expect(PromptKind::YesNo, Answer::Yes, {}, u"Są już wprowadzone dane pomiarowe !!!"_s);
    QTest::mouseClick(f.bZapisz, Qt::LeftButton);
    EXPECT_TRUE(f.bZapisz->isHidden()) << "saved on the second try";
    EXPECT_EQ(progi(5), u"0.0000000/20.000000/70.000000/300.00000/400.00000|Niskie"_s);
    EXPECT_EQ(f.cbWersja->currentText(), u"5"_s);
}

TEST_F(RiskScoreParams, AReadOnlyUserSavesNothing) {
    kelm::test::PrompterGuard g;
    TfrmParamRiscScore& f = admin();
    QTest::mouseClick(f.bEdytuj, Qt::LeftButton);
    wpisz(f.strGrWskRyz, 2, 2, u"80"_s);
    // The right is withdrawn while edit mode is already on, so hiding the edit button cannot help;
    // the save has to check the right itself.
    prawo(1);
    g->expectMessage(u"tylko do odczytu"_s);
    QTest::mouseClick(f.bZapisz, Qt::LeftButton);
    EXPECT_EQ(progi(3), u"0.0000000/20.000000/70.000000/200.00000/400.00000|Niskie"_s);
    f.TrybEdycji(false);
}

TEST_F(RiskScoreParams, ViewModeShowsItsVersionOnly) {
    // Stored before the window is shown, so that TearDown hides it even if the test stops early.
    okno = &TfrmParamRiscScore::Forma();
    PokazParametryRiskScore(2, nullptr);
    EXPECT_TRUE(ParametryRiskScoreWidoczne());
    EXPECT_EQ(okno->windowTitle(), u"Parametry metody Risk score w wersji: 2"_s);
    EXPECT_TRUE(okno->pTop->isHidden());
    EXPECT_EQ(okno->cbWersja->count(), 1);
    EXPECT_EQ(okno->strGrSkut->rowCount(), 2);
    EXPECT_EQ(okno->strGrSkut->editTriggers(), QAbstractItemView::NoEditTriggers);
    ZamknijParametryRiskScore();
    EXPECT_FALSE(ParametryRiskScoreWidoczne());
}

} // namespace
