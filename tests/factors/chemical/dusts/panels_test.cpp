// The dust panels of kyForm driven through the dust kind (fill, type, read back) on a database
// copy, and the whole road in the measurement-session window: values typed on a panel, the
// summed exposure, OK, and the values found again.

#include "core/bit_btn_with_color.h"
#include "core/modal_result.h"
#include "core/options.h"
#include "factors/chemical/dusts/dust_workstation.h"
#include "factors/chemical/dusts/ky_form.h"
#include "factors/chemical/dusts/panels/dust_panels.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/session_window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::chemical;

namespace {

class DustPanels : public kelm::test::DustWorkstation {
protected:
    void SetUp() override {
        DustWorkstation::SetUp();
        kelm::core::Opcje().RyzykoCNP = false;
    }
    TkyFormPyly& f() { return TkyFormPyly::Forma(); }
    QLineEdit* e(const QString& n) { return f().K<QLineEdit>(n); }
    // The panel of the measurement lent and filled, its ratings recorded.
    QList<QGroupBox*> pokaz(TPomCzynnikaPylyGen& p) {
        QList<QGroupBox*> strony =
            kind().DajTabyDlaCzynnika(p, [this](int M, int K, int KC, int Ml, kelm::core::TDateTime) {
                oceny = {M, K, KC, Ml};
            });
        kind().OdswiezForm(p);
        return strony;
    }
    std::array<int, 4> oceny{};
};

TEST_F(DustPanels, WoodAfter2016LosesTheMixedChoice) {
    czynnik(25010);
    TSesjaPom& s = nowaSesja(QDate(2016, 7, 1));
    TPomCzynnikaPylyGen& p = pomiar(s, 25010);
    p.NazwaAtryb = u"rbMieszane"_s;
    p.DataPom = kelm::core::toDateTime(QDate(2016, 7, 15));
    const QList<QGroupBox*> strony = pokaz(p);
    ASSERT_EQ(2, strony.size());
    EXPECT_EQ(u"gbDrwPyly"_s, strony[0]->objectName());
    EXPECT_EQ(u"Pyły drewna"_s, strony[0]->title());
    EXPECT_EQ(u"gbLaczNarCzPyly"_s, strony[1]->objectName());
    EXPECT_TRUE(f().Kontrolka(u"rbMieszane"_s)->isHidden());
    EXPECT_TRUE(f().K<QRadioButton>(u"rbBuk"_s)->isChecked());
    EXPECT_EQ(u"rbBuk"_s, f().DajAtrybut());
    EXPECT_EQ(u"2.0"_s, e(u"eDrwNDSCalk"_s)->text()) << "the hidden field of rbBuk";
    EXPECT_EQ(u"Pyły drewna buku i dębu"_s, f().K<QLabel>(u"Label2"_s)->text());
    // the read-back: the placeholder gives the missing respirable fraction -1
    e(u"eDrwPomCalk"_s)->setText(u"1"_s);
    kind().ZczytajTabyDlaCzynnika(p);
    EXPECT_FLOAT_EQ(1, p.PomCalk);
    EXPECT_FLOAT_EQ(-1, p.PomResp);
    EXPECT_FLOAT_EQ(-1, p.NDSResp);
    EXPECT_EQ(u"rbBuk"_s, p.NazwaAtryb);
    EXPECT_EQ(17, p.TypCzynnika);
    EXPECT_EQ(u"N"_s, p.CzySum) << "hardwood is never summed";
}

TEST_F(DustPanels, CoalRangesShowOrHideTheRespirableFraction) {
    czynnik(25020);
    TSesjaPom& s = nowaSesja(QDate(2010, 1, 1));
    TPomCzynnikaPylyGen& p = pomiar(s, 25020);
    pokaz(p);
    EXPECT_TRUE(e(u"eWglPomResp"_s)->isHidden());
    EXPECT_FALSE(f().Kontrolka(u"cbWglSumKrot"_s)->isHidden());
    EXPECT_TRUE(f().K<QCheckBox>(u"cbWglSumKrot"_s)->isChecked());
    EXPECT_EQ(u"10"_s, e(u"eWglNDSCalk"_s)->text());
    p.IDAtryb = 2;
    p.NDSCalk = 2;
    p.NDSResp = 1;
    pokaz(p);
    EXPECT_FALSE(e(u"eWglPomResp"_s)->isHidden());
    EXPECT_EQ(u"2"_s, e(u"eWglNDSCalk"_s)->text());
    e(u"eWglPomCalk"_s)->setText(u"1.5"_s);
    e(u"eWglPomResp"_s)->setText(u"0.5"_s);
    EXPECT_EQ(u"0.75"_s, e(u"eWglKrotCalk"_s)->text());
    EXPECT_EQ(u"0.5"_s, e(u"eWglKrotResp"_s)->text());
    EXPECT_EQ((std::array{20, 20, 20, 20}), oceny);
    kind().ZczytajTabyDlaCzynnika(p);
    EXPECT_EQ(2, p.IDAtryb);
    EXPECT_EQ(u"Od 10% do 50%"_s, p.NazwaAtryb);
    EXPECT_EQ(8, p.TypCzynnika);
    EXPECT_FLOAT_EQ(0.5f, p.PomResp);
    // a text that is not a number is shown and changes nothing
    e(u"eWglPomCalk"_s)->setText(u"x"_s);
    kelm::test::PrompterGuard pr;
    pr->expectError(u"Wystapil blad: "_s);
    kind().ZczytajTabyDlaCzynnika(p);
    EXPECT_FLOAT_EQ(1.5f, p.PomCalk);
}

TEST_F(DustPanels, TheSumFollowsTheTickAndTheValue) {
    czynnik(25050);
    czynnik(25030);
    TSesjaPom& s = nowaSesja(QDate(2010, 1, 1));
    TPomCzynnikaPylyGen& p = pomiar(s, 25050);
    p.CzySum = u"N"_s;
    pokaz(p);
    e(u"eCementPomCalk"_s)->setText(u"2.4"_s); // 0.4 of 6
    EXPECT_EQ(0, f().lbSumCzPyl->count());
    f().K<QCheckBox>(u"cbCementSumKrot"_s)->setChecked(true);
    ASSERT_EQ(1, f().lbSumCzPyl->count());
    EXPECT_EQ(p.DajNazweCzynn(), f().lbSumCzPyl->item(0)->text());
    EXPECT_EQ(u"0.4"_s, f().eSumKrotn->text());
    e(u"eCementPomCalk"_s)->setText(u"3.6"_s);
    EXPECT_EQ(u"0.6"_s, f().eSumKrotn->text());
    f().K<QCheckBox>(u"cbCementSumKrot"_s)->setChecked(false);
    EXPECT_EQ(0, f().lbSumCzPyl->count());
    EXPECT_EQ(u"0"_s, f().eSumKrotn->text());
    // the summed exposure raises every dust panel: 0.7 gives a level-10 dust 20
    f().eSumKrotn->setText(u"0.7"_s);
    TPomCzynnikaPylyGen& sadza = pomiar(s, 25030);
    sadza.CzySum = u"N"_s;
    pokaz(sadza);
    e(u"eSdzPomCalk"_s)->setText(u"0.4"_s);
    EXPECT_EQ((std::array{20, 20, 20, 20}), oceny);
    f().eSumKrotn->setText(u"1.2"_s);
    e(u"eSdzPomCalk"_s)->setText(u"0.41"_s);
    EXPECT_EQ((std::array{30, 30, 30, 30}), oceny);
}

TEST_F(DustPanels, ReadBackWithFlagsOneOrTwoIsNeverSummed) {
    czynnik(25030);
    TSesjaPom& s = nowaSesja(QDate(2004, 1, 1)); // version 2: soot has flags 34
    TPomCzynnikaPylyGen& p = pomiar(s, 25030);
    EXPECT_EQ(2, p.Wersja);
    pokaz(p);
    EXPECT_TRUE(f().Kontrolka(u"cbSdzSumKrot"_s)->isHidden());
    kind().ZczytajTabyDlaCzynnika(p);
    EXPECT_EQ(34, p.TypCzynnika);
    EXPECT_EQ(u"N"_s, p.CzySum);
}

TEST_F(DustPanels, AsbestosChoiceByDate) {
    czynnik(25100);
    TSesjaPom& s = nowaSesja(QDate(2003, 1, 1));
    (void)pomiar(s, 25100);
    f().ZaznaczRadioB(25100, QString(), QDate(2006, 1, 1));
    EXPECT_TRUE(f().K<QRadioButton>(u"rbAzbZawKrokid"_s)->isChecked());
    f().ZaznaczRadioB(25100, QString(), QDate(2003, 1, 1));
    EXPECT_TRUE(f().K<QRadioButton>(u"rbAzbBezKrokid"_s)->isChecked());
    EXPECT_EQ(u"Zawierające krokidolit"_s, f().K<QRadioButton>(u"rbAzbZawKrokid"_s)->text());
    f().ZaznaczRadioB(25100, QString(), QDate(2001, 1, 1));
    EXPECT_EQ(u"Zwierające krokidolit i antygoryt włóknisty"_s,
              f().K<QRadioButton>(u"rbAzbZawKrokid"_s)->text());
    EXPECT_THROW(f().ZaznaczRadioB(25030, QString(), QDate()), kelm::core::Exception);
    EXPECT_THROW(f().UstawListe(25030, 0), kelm::core::Exception);
}

TEST_F(DustPanels, The2018PanelByUnitsAndRemark) {
    czynnik(25230);
    czynnik(25220);
    TSesjaPom& s = nowaSesja(QDate(2019, 3, 1));
    TPomCzynnikaPylyGen& a = pomiar(s, 25220);
    a.Oznaczenie = 2;
    a.PomResp = 0.05f;
    const QList<QGroupBox*> strony = pokaz(a);
    EXPECT_EQ(u"gb2018Pyly"_s, strony[0]->objectName());
    EXPECT_EQ(u"UWAGA: istnieje konieczność oznaczenia stężeń włókien respirabilnych Azbestu."_s,
              f().lbUwaga->text());
    EXPECT_TRUE(e(u"ePylPomCalk"_s)->isHidden());
    EXPECT_FALSE(e(u"ePylPomResp"_s)->isHidden());
    EXPECT_EQ(u"Włókna respirabilne :"_s, f().K<QLabel>(u"lbNazwaResp"_s)->text());
    EXPECT_EQ(u"0.5"_s, e(u"ePylKrotResp"_s)->text());
    EXPECT_TRUE(f().Kontrolka(u"cbPylSumKrot"_s)->isHidden()) << "no inhalable limit: never summed";
    kind().ZczytajTabyDlaCzynnika(a);
    EXPECT_FLOAT_EQ(-1, a.ZawKrzem);
    EXPECT_EQ(u"N"_s, a.CzySum);

    TPomCzynnikaPylyGen& c = pomiar(s, 25230);
    c.JednResp.clear();
    c.PomCalk = 3;
    pokaz(c);
    EXPECT_EQ(
        u"UWAGA: istnieje konieczność oznaczenia stężeń frakcji respirabilnej Krzemionki krystalicznej."_s,
        f().lbUwaga->text());
    EXPECT_TRUE(e(u"ePylPomResp"_s)->isHidden());
    EXPECT_TRUE(f().Kontrolka(u"lbJednResp"_s)->isHidden());
    EXPECT_EQ(u"0.5"_s, e(u"ePylKrotCalk"_s)->text());
    EXPECT_EQ(1, f().lbSumCzPyl->count());
    EXPECT_EQ(u"0.5"_s, f().eSumKrotn->text());
    // juveniles 40 by flag bit 4
    EXPECT_EQ((std::array{10, 10, 10, 40}), oceny);
}

// ---- the session window --------------------------------------------------------------------

class DustInSessionWindow : public kelm::test::SessionWindowOn<kelm::test::DustWorkstation> {};

TEST_F(DustInSessionWindow, ValuesTypedOnThePanelAreStoredAndFoundAgain) {
    czynnik(25050);
    nowaSesja(QDate(2010, 1, 1));
    TfrmPomiar& w = otworz(25050);
    TkyFormPyly& f = TkyFormPyly::Forma();
    EXPECT_EQ(w.window(), f.Panel(25050)->window()) << "the panel is shown on the window's page";
    w.eData->setText(u"2010-01-01"_s);
    f.K<QLineEdit>(u"eCementPomCalk"_s)->setText(u"3"_s);
    f.K<QLineEdit>(u"eCementPomResp"_s)->setText(u"1"_s);
    EXPECT_EQ(u"0.5"_s, f.K<QLineEdit>(u"eCementKrotCalk"_s)->text());
    EXPECT_EQ(u"0.5"_s, f.eSumKrotn->text());
    w.bOK->click();
    ASSERT_EQ(w.result(), kelm::core::mrOk);
    w.Zakoncz(w.result());
    EXPECT_EQ(3.f, scalar(u"SELECT PomCalk FROM PPyly WHERE IDCzynn = 25050"_s).toFloat());
    EXPECT_EQ(u"T"_s, scalar(u"SELECT CzySum FROM PPyly WHERE IDCzynn = 25050"_s).toString());
    EXPECT_EQ(0.5f, scalar(u"SELECT NDSLaczKrot FROM PPyly WHERE IDCzynn = 25050"_s).toFloat());
    // opened again: the panel shows the stored values, the sum starts afresh
    otworz(25050);
    EXPECT_EQ(u"3"_s, f.K<QLineEdit>(u"eCementPomCalk"_s)->text());
    EXPECT_EQ(1, f.lbSumCzPyl->count());
    EXPECT_EQ(u"0.5"_s, f.eSumKrotn->text());
}

// A dust without a limit in force at the date typed (wood dust, whose record here starts only in
// 2025) is reported once and the window stays usable: the date goes back, "Mierzony" unticked
// and ticked again checks the dust anew, the factors can be switched both ways with the right
// pages, a date in force is taken, the dust can be unticked and the window closed with OK.
TEST_F(DustInSessionWindow, ADustWithoutALimitInForceLeavesTheWindowUsable) {
    exec(u"UPDATE DNDSPylK SET DataWpr = '2025-01-01' WHERE IdCzynn = 25340"_s);
    czynnik(25340);
    czynnik(25420);
    nowaSesja(QDate(2024, 6, 30));
    kelm::test::PrompterGuard prompts;
    TfrmPomiar& w = otworz();
    ASSERT_TRUE(kelm::test::makeActive(&w));
    ASSERT_EQ(w.lbCzynniki->currentItem()->text(), u"Pyły drewna"_s);
    const auto strona = [&w] { return w.pcDanePom->tabText(1); };
    const QString brak = u"Czynnik powinien być usunięty z sesji pomiarowej"_s;

    // "Mierzony" unticked and ticked again before anything was read back from the panel.
    kliknijCheckBox(w.cbMierzony);
    ASSERT_FALSE(w.cbMierzony->isChecked());
    prompts->expectWarning(brak);
    kliknijCheckBox(w.cbMierzony);
    ASSERT_TRUE(w.cbMierzony->isChecked());
    // A date without a limit in force: one message, the field empty again.
    prompts->expectWarning(brak);
    wpiszDatePomiaru(u"2024-07-01"_s);
    EXPECT_TRUE(w.eData->text().isEmpty());
    EXPECT_EQ(prompts->calls.size(), 2);

    // The other dust and back, by keys: no message, each with its own pages.
    w.lbCzynniki->setFocus();
    QTest::keyClick(w.lbCzynniki, Qt::Key_Down);
    kelm::test::pumpEvents();
    EXPECT_EQ(w.lbCzynniki->currentItem()->text(), u"Węgiel (kamienny i brunatny)"_s);
    EXPECT_EQ(strona(), u"Węgiel (kamienny i brunatny)"_s);
    QTest::keyClick(w.lbCzynniki, Qt::Key_Up);
    kelm::test::pumpEvents();
    EXPECT_EQ(w.lbCzynniki->currentItem()->text(), u"Pyły drewna"_s);
    EXPECT_EQ(strona(), u"Pyły drewna"_s);
    EXPECT_EQ(prompts->calls.size(), 2) << prompts->texts().join(u" | "_s).toStdString();

    // A date with a limit in force is taken, with the limits on the user's consent.
    prompts->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes, {}, u"Uaktualnić wartości"_s);
    wpiszDatePomiaru(u"2025-02-03"_s);
    EXPECT_EQ(w.eData->text(), u"2025-02-03"_s);
    auto& drewno = dynamic_cast<TPomCzynnikaPylyGen&>(*w.BiezPomiar);
    EXPECT_EQ(drewno.Wersja, 4);
    EXPECT_FLOAT_EQ(drewno.NDSCalk, 3);

    // Unticked, then OK: stored as not measured, nothing else said.
    kliknijCheckBox(w.cbMierzony);
    QTest::mouseClick(w.bOK, Qt::LeftButton);
    kelm::test::pumpEvents();
    ASSERT_EQ(w.result(), kelm::core::mrOk);
    w.Zakoncz(w.result());
    EXPECT_EQ(scalar(u"SELECT Mierzony FROM PCzynSes WHERE IDCzynn = 25340"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"SELECT Wersja FROM PPyly WHERE IDCzynn = 25340"_s).toInt(), 4);
    EXPECT_EQ(prompts->calls.size(), 3) << prompts->texts().join(u" | "_s).toStdString();
}

} // namespace
