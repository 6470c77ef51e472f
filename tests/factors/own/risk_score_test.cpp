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
#include "framework/measurement_session_window.h"
#include "support/family_workstation.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/session_window_fixture.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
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
    void SetUp() override {
        FamilyWorkstation::SetUp();
        ZwolnijWersjeRiskScore();
        for (auto [id, nazwa, grupa] : {std::tuple{5900, u"Upadek"_s, 150}, {5901, u"Stres"_s, 60}})
            exec(u"INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, IdGrupy, GrupaDostep, Typ, NazwaUzup) "
                 u"VALUES (:Id, :N, :K, 'TCzynnikRiskScore', :G, 'PWlasny', 0, '')"_s,
                 {{u"Id"_s, id}, {u"N"_s, nazwa}, {u"K"_s, QString::number(id)}, {u"G"_s, grupa}});
    }
    void TearDown() override {
        ZwolnijWersjeRiskScore();
        FamilyWorkstation::TearDown();
    }
    // A version: thresholds and codes of the sample, the given values of P, E and S.
    static void wersja(int w, const QList<double>& P, const QList<double>& E, const QList<double>& S) {
        exec(
            u"INSERT INTO ORiskScore (Id, Wersja, Opis1, Ryzyko1, KelmRyz1, Opis2, Ryzyko2, KelmRyz2, Opis3, "
            u"Ryzyko3, KelmRyz3, Opis4, Ryzyko4, KelmRyz4, Opis5, Ryzyko5, KelmRyz5) VALUES (NEXT VALUE FOR "
            u"GenORiskScore, :W, 'Niskie', 0, 10, 'Średnie', 20, 20, 'Wysokie', 70, 30, 'B. wysokie', 200, "
            u"30, "
            u"'Zakaz', 400, 40)"_s,
            {{u"W"_s, w}});
        const QList<double>* listy[] = {&P, &E, &S};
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

TEST_F(RiskScoreWorkstation, TheVersionListLoadsEachVersionOnceUntilDropped) {
    wersja(2, {1}, {1}, {1});
    wersja(3, {2}, {2}, {2});
    ListaWersjiRiskScore& l = WersjeRiskScore();
    EXPECT_EQ(l.DajIndeksWersji(3), 0);
    EXPECT_EQ(l.DajIndeksWersji(1), 1);
    EXPECT_EQ(l.DajIndeksWersji(3), 0) << "asked again: not loaded again";
    EXPECT_EQ(l.DajIndeksWersji(2), 2);
    EXPECT_EQ(l.Count(), 3);
    EXPECT_EQ(l[1].Parametry.size(), 19) << "the sample: 7 P, 6 E, 6 S";
    EXPECT_EQ(l[1].Ryzyko[2], 70);

    exec(u"UPDATE ORiskScore SET Ryzyko3 = 80 WHERE Wersja = 1"_s);
    EXPECT_EQ(WersjeRiskScore().Wersja(1).Ryzyko[2], 70) << "the list is never refreshed in place";
    ZwolnijWersjeRiskScore();
    EXPECT_FALSE(SaWersjeRiskScore());
    EXPECT_EQ(WersjeRiskScore().Wersja(1).Ryzyko[2], 80) << "read again after being dropped";
    EXPECT_EQ(WersjeRiskScore().Count(), 1);
}

TEST_F(RiskScoreWorkstation, MeasurementsTakeTheNewestVersionMultiplyAndCopy) {
    czynnik(5900);
    kelm::framework::TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    auto& p = dynamic_cast<TPomCzynnikRiskScore&>(*s.ZnajdzPomiar(5900));
    EXPECT_EQ(p.Wersja, 1);
    EXPECT_FLOAT_EQ(p.WartDop, 70);

    p.Wart_Ryz_Przed = 80;
    p.ObliczKrotn();
    for (float k : {p.MAKS_M, p.MAKS_K, p.MAKS_KC, p.MAKS_ML, p.WYB_M, p.WYB_K, p.WYB_KC, p.WYB_ML})
        EXPECT_NEAR(k, 1.142857, 1e-6);
    p.WartDop = 0;
    p.ObliczKrotn();
    EXPECT_FLOAT_EQ(p.MAKS_M, -1) << "no admissible value: no multiple";
    EXPECT_FLOAT_EQ(p.DajMaxKrotnGrup(1, 1, 1, 1), -1);
    EXPECT_EQ(p.DajWynikNDS(), u" - "_s);

    // A copy into another session keeps version, values and admissible value.
    p.WartDop = 55;
    p.Wersja = 7;
    p.Opis_S_Po = u"Poważne"_s;
    p.Wart_S_Po = 7;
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
    void SetUp() override {
        SessionWindowOn::SetUp();
        czynnik(5900);
        czynnik(5901);
        nowaSesja(QDate(2024, 3, 1));
    }
    static TfrmTab_RiskScore& tab() { return TfrmTab_RiskScore::Forma(); }
    // Chooses the item of a list by keys: Home, then Down as many times as the index.
    static void wybierz(QComboBox* c, int indeks) {
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Home);
        for (int i = 0; i < indeks; ++i)
            QTest::keyClick(c, Qt::Key_Down);
    }
    void ok() {
        window->bOK->click();
        ASSERT_EQ(window->result(), kelm::core::mrOk);
        window->Zakoncz(window->result());
    }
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
    ASSERT_EQ(w.pcDanePom->tabText(1), u"Czynnik własny oceniany metodą Risk Score"_s);
    EXPECT_TRUE(f.cmbPo_S->isHidden()) << "the option showing S after measures is off";
    EXPECT_EQ(f.cmbPrzed_P->count(), 7);
    EXPECT_EQ(f.cmbPrzed_S->itemText(2), u"Poważne (7)"_s);

    // S Poważne (7), P Możliwe (3), E Częsta (6): R 126 is level 3, code 30.
    wybierz(f.cmbPrzed_S, 2);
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
    EXPECT_EQ(f.lRyzykoPo->text(), u"Możliwe (42)"_s);
    EXPECT_EQ(f.lRyzykoPrzed->text(), u"Istotne (126)"_s);
    EXPECT_TRUE(w.rbOcenaMzczDuze->isChecked());
    EXPECT_FALSE(f.lUwaga->isHidden()) << "a change after measures without any protection recorded";

    ok();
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
    exec(u"UPDATE PCzynnWl_RiskScore SET Wersja = 2"_s);
    TfrmPomiar& w = otworz(5900);
    ASSERT_EQ(dynamic_cast<TPomCzynnikRiskScore&>(*w.BiezPomiar).Wersja, 2);
    for (QComboBox* c : {tab().cmbPrzed_S, tab().cmbPrzed_P, tab().cmbPrzed_E})
        wybierz(c, 0);
    EXPECT_EQ(tab().lRyzykoPrzed->text(), u"Wysokie (70)"_s);
    ok();
    EXPECT_NEAR(scalar(u"SELECT Wart_Ryz_Przed FROM PCzynnWl_RiskScore WHERE IDCzynn = 5900"_s).toDouble(),
                70.04, 1e-4);
    // Reloaded, it still rates level 3 (code 30), not level 2.
    TfrmPomiar& w2 = otworz(5900);
    EXPECT_TRUE(w2.rbOcenaMzczDuze->isChecked());
}

TEST_F(RiskScoreInSessionWindow, ANewerVersionIsOfferedAndDifferentVersionsAreWarnedOnOk) {
    wersja(2, {1, 2}, {1}, {5, 50});
    for (const auto& [odpowiedz, wersjaPo] : {std::pair{Answer::No, 1}, std::pair{Answer::Yes, 2}}) {
        kelm::test::PrompterGuard g;
        TfrmPomiar& w = otworz(5901);
        ASSERT_EQ(dynamic_cast<TPomCzynnikRiskScore&>(*w.BiezPomiar).Wersja, 1);
        wybierz(tab().cmbPrzed_S, 0);
        g->expect(PromptKind::YesNo, odpowiedz, {},
                  u"Wykryto nowszą wersję definicji metody oceny RiskScore"_s);
        w.cbMierzony->click(); // off
        w.cbMierzony->click(); // on again: the question
        auto& p = dynamic_cast<TPomCzynnikRiskScore&>(*w.BiezPomiar);
        EXPECT_EQ(p.Wersja, wersjaPo);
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

} // namespace
