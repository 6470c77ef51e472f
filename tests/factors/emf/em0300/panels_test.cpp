// The 0 Hz - 300 GHz entry panel in the measurement-session window on a database copy, driven by
// keys and clicks: the codes sent to the window from the zones and the previous measurement
// (from 2011-03-03), from the card's greatest ratio (before), the plain codes with their dates
// before 2005-05-06, the mirrored index edits, a text that is not a number, and saving and
// reopening what was typed.

#include "core/bit_btn_with_color.h"
#include "core/main_data.h"
#include "core/modal_result.h"
#include "core/options_dialog.h"
#include "em0300_workstation.h"
#include "factors/emf/em0300/cards/em0300_card_editor.h"
#include "factors/emf/em0300/panels/em0300_panel.h"
#include "framework/measurement_session_window.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/session_window_fixture.h"
#include "support/test_env.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::emf;
using Oceny = kelm::core::OcenyGrup;

namespace {

// Text typed into the edit as a user does (the old text replaced), then Tab to leave it (Enter
// would press the window's default button, OK).
void wpisz(QLineEdit* e, const QString& tekst) {
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, tekst);
    QTest::keyClick(e, Qt::Key_Tab);
}

void kliknij(kelm::core::RadioGroup* rg, int pozycja) {
    QTest::mouseClick(rg->button(pozycja), Qt::LeftButton);
}

class EM0300Panel : public kelm::test::SessionWindowOn<kelm::test::EM0300Workstation> {
protected:
    // A session of the date with the field measured on that day (and the values given), stored.
    TSesjaPom& sesja(const QDate& data, const std::function<void(DaneEM0300&)>& wartosci = {}) {
        TSesjaPom& s = nowaSesja(data);
        TPomCzynEM0_300G& p = pomiar(s);
        p.DataPom = kelm::core::toDateTime(data);
        p.Mierzony = 1; // a new session takes the previous one's values as not measured
        if (wartosci) wartosci(p.Dane());
        EXPECT_TRUE(s.Zapisz(db()));
        return s;
    }
    // The window on the latest session showing the field; the panel's codes are recorded on their
    // way to the window.
    Tfrm0_300G& pokaz() {
        otworz(40010);
        window->activateWindow();
        kelm::test::pumpEvents();
        EXPECT_TRUE(window->isActiveWindow()) << "the fields are left by the keyboard";
        Tfrm0_300G& f = Tfrm0_300G::Forma();
        EXPECT_EQ(f.gbCEM0_300G->window(), window.get()) << "the body box is lent to the window";
        EXPECT_EQ(f.gbKEM0_300G->window(), window.get());
        auto okna = f.UstawOcenyGrup;
        f.UstawOcenyGrup = [this, okna](int M, int K, int KC, int Ml, kelm::core::TDateTime T) {
            kody = {M, K, KC, Ml};
            termin = kelm::core::toQDate(T);
            ++raporty;
            if (okna) okna(M, K, KC, Ml, T);
        };
        return f;
    }
    Oceny kody;
    QDate termin;
    int raporty = 0;
};

TEST_F(EM0300Panel, From2011TheZonesAndThePreviousMeasurementGiveThePeriod) {
    kelm::test::PrompterGuard prompts;
    naStanowisku(40010);
    sesja(QDate(2009, 7, 10)); // 30 months before, zones safe
    sesja(QDate(2012, 1, 10));
    Tfrm0_300G& f = pokaz();
    TfrmPomiar& okno = *window;
    EXPECT_EQ(f.eFImp->text(), u"nie dotyczy"_s) << "no pulse value shown as 'nie dotyczy'";

    kliknij(f.rgCTypEksp, 0);
    EXPECT_EQ(kody, kelm::core::OcenaDlaWszystkich(1099))
        << "all negligible and safe, the previous qualifies";
    EXPECT_TRUE(okno.rbOcenaMzczMale->isChecked());

    kliknij(f.rgCTypStref, 1);
    EXPECT_EQ(kody, kelm::core::OcenaDlaWszystkich(1012)) << "a body zone: 12 months";
    kliknij(f.rgCTypEksp, 1);
    wpisz(f.eWCc, u"0.4"_s);
    wpisz(f.eWKc, u"0.2"_s);
    EXPECT_EQ(kody, (Oceny{2012, 2012, 3012, 3012})) << "body admissible, zone 1";
    EXPECT_TRUE(okno.rbOcenaMzczSrednie->isChecked());
    EXPECT_TRUE(okno.rbOcenaKbtWCDuze->isChecked());
    EXPECT_EQ(f.eWCk->text(), u"0.4"_s) << "the limbs box shows the same Wc";
    EXPECT_EQ(f.eWKk->text(), u"0.2"_s);

    // Typed into the limbs box and left: copied into the body box, above 1: 30 for all.
    wpisz(f.eWCk, u"1.2"_s);
    EXPECT_EQ(f.eWCc->text(), u"1.2"_s);
    EXPECT_EQ(kody, kelm::core::OcenaDlaWszystkich(3012));
    wpisz(f.eWCc, u"0.4"_s);

    // A pulse exceedance rates 30; blanks and "nie dotyczy" do not.
    wpisz(f.eFImp, u"9 GHz"_s);
    EXPECT_EQ(kody.M, 3012);
    wpisz(f.eFImp, u"   "_s);
    EXPECT_EQ(kody.M, 2012);

    // Not a number: the message, the focus back, nothing sent; the panel cannot be read back.
    const int przed = raporty;
    const Oceny poprzednie = kody;
    prompts->expectError(u" Niepoprawna liczba !!!"_s);
    wpisz(f.eWCc, u"abc"_s);
    EXPECT_EQ(raporty, przed);
    EXPECT_EQ(kody, poprzednie);
    EXPECT_TRUE(f.eWCc->hasFocus() || QApplication::focusWidget() == nullptr) << "the focus stays";
    TPomCzynEM0_300G& p = pomiar(*okno.Sesja);
    const DaneEM0300 odczytane = p.Dane();
    prompts->expectError(u" Niepoprawna liczba !!!"_s); // the zone click rates, stopped by the text
    kliknij(f.rgKTypStref, 2);
    EXPECT_THROW(kind().ZczytajTabyDlaCzynnika(p), kelm::core::EConvertError);
    EXPECT_EQ(p.Dane(), odczytane) << "nothing read when a number fails";
    prompts->expectError(u" Niepoprawna liczba !!!"_s);
    kliknij(f.rgKTypStref, 0);
    prompts->expectError(u" Niepoprawna liczba !!!"_s);
    wpisz(f.eCzasPStref, u"1,5"_s);
    EXPECT_EQ(raporty, przed);
    prompts->expectError(u" Niepoprawna liczba !!!"_s);
    wpisz(f.eCzasPStref, u"1.5"_s);
    EXPECT_EQ(raporty, przed) << "the time is taken, then the rating stops at the Wc text";
    EXPECT_TRUE(prompts->queue.empty()) << "every message was shown";
    wpisz(f.eWCc, u"0.4"_s);
    EXPECT_EQ(kody, (Oceny{2012, 2012, 3012, 3012})) << "rated again once the text is a number";
    EXPECT_TRUE(okno.isVisible());
}
TEST_F(EM0300Panel, BeforeTheZoneRuleTheCardsGreatestRatioGivesThePeriod) {
    kelm::test::PrompterGuard prompts;
    naStanowisku(40010);
    TSesjaPom& s = sesja(QDate(2009, 5, 10), [](DaneEM0300& d) { d.TypKEksp = 2; });
    skladowa(s.ID, 1, 30, 100);
    skladowa(s.ID, 2, -1, 0, 50, 0); // no electric value, WH1 0: the component adds no ratio
    Tfrm0_300G& f = pokaz();
    EXPECT_TRUE(f.rgKTypEksp->button(2)->isChecked());
    kliknij(f.rgCTypEksp, 0);
    EXPECT_EQ(kody, kelm::core::OcenaDlaWszystkich(3024)) << "limbs excessive, greatest ratio 0.3";
    EXPECT_EQ(f.DajOkres(), u"24"_s);
    kliknij(f.rgCTypStref, 2);
    EXPECT_EQ(raporty, 2) << "before 2011-03-03 a zone click does not rate";
    window->eData->setText(u"2011-03-03"_s);
    kliknij(f.rgCTypStref, 2);
    EXPECT_EQ(kody, kelm::core::OcenaDlaWszystkich(3012)) << "from 2011-03-03 the zone rates";

    // Without card rows the period stays 12 and the window's next date is passed on while the
    // window remembers no date text.
    exec(u"DELETE FROM PEM0300PP"_s);
    exec(u"DELETE FROM PEM0300P"_s);
    window->eData->setText(u"2009-05-10"_s);
    window->eNastBad->setText(u"2010-01-01"_s);
    window->DataBadania.clear();
    kliknij(f.rgKTypEksp, 0);
    EXPECT_EQ(kody, kelm::core::OcenaDlaWszystkich(1012));
    EXPECT_EQ(termin, QDate(2010, 1, 1));
    window->DataBadania = u"2009-05-10"_s;
    kliknij(f.rgKTypEksp, 0);
    EXPECT_EQ(termin, QDate());
}

TEST_F(EM0300Panel, Before2005PlainCodesWithTheNextDateByWc) {
    kelm::test::PrompterGuard prompts;
    naStanowisku(40010);
    sesja(QDate(2004, 3, 1));
    Tfrm0_300G& f = pokaz();
    TfrmPomiar& okno = *window;
    const struct {
        const char16_t* wc;
        QDate termin;
    } cases[] = {{u"0.5", QDate(2005, 3, 1)}, {u"0.49", QDate(2007, 3, 1)}};
    for (const auto& c : cases) {
        wpisz(f.eWCc, QString::fromUtf16(c.wc));
        EXPECT_EQ(kody, kelm::core::OcenaDlaWszystkich(10)) << "plain codes";
        EXPECT_EQ(termin, c.termin);
        EXPECT_EQ(okno.eNastBad->text(), kelm::core::DateToStr(c.termin)) << "the window shows the date";
    }
    // Leaving an exposure group by the Tab key rates again (here with a Wc put in silently).
    f.eWCc->setText(u"0.5"_s);
    QRadioButton* pomijalna = f.rgCTypEksp->button(0);
    pomijalna->setFocus();
    ASSERT_TRUE(pomijalna->hasFocus());
    QTest::keyClick(pomijalna, Qt::Key_Tab);
    EXPECT_FALSE(pomijalna->hasFocus());
    EXPECT_EQ(termin, QDate(2005, 3, 1));

    okno.eData->clear();
    kliknij(f.rgCTypEksp, 1);
    EXPECT_EQ(kody, (Oceny{20, 20, 30, 30})) << "no measurement date: the session's date, plain codes";
    EXPECT_EQ(termin, QDate()) << "and no date";
}

TEST_F(EM0300Panel, WhatIsTypedIsSavedAndShownAgain) {
    kelm::test::PrompterGuard prompts;
    naStanowisku(40010);
    sesja(QDate(2012, 1, 10), [](DaneEM0300& d) {
        d.FEMaxImp = u"9 GHz"_s;
        d.FWCStref = QString(50, u'x'); // longer than the edit takes: shown and kept whole
    });
    Tfrm0_300G& f = pokaz();
    EXPECT_EQ(f.eFImp->text(), u"9 GHz"_s);
    EXPECT_EQ(f.eCFStref->text().size(), 50);
    f.eCFStref->setFocus();
    f.eCFStref->end(false);
    QTest::keyClick(f.eCFStref, Qt::Key_Backspace);
    EXPECT_EQ(f.eCFStref->text().size(), 49) << "the long text can be shortened";
    QTest::keyClicks(f.eCFStref, u"xx"_s);
    EXPECT_EQ(f.eCFStref->text().size(), 50) << "but not made longer than it was";
    kliknij(f.rgCTypStref, 2);
    kliknij(f.rgKTypStref, 1);
    kliknij(f.rgKTypEksp, 3);
    kliknij(f.rgZrTypStref, 1);
    wpisz(f.eFCRyz, u"50 Hz"_s);
    wpisz(f.eFKRyz, u"27 MHz"_s);
    wpisz(f.eMaxWCRyz, u"E=120 V/m"_s);
    wpisz(f.eMaxWKRyz, u"H=0.2 A/m"_s);
    wpisz(f.eKFStref, u"27 MHz"_s);
    wpisz(f.eCFSymZr, u"Z1;Z2"_s);
    wpisz(f.eKFSymZr, u"Z2"_s);
    wpisz(f.eWKk, u"0.75"_s);
    wpisz(f.eWCc, u"0.3"_s);
    wpisz(f.eCzasPStref, u"2.5"_s);
    wpisz(f.eFImp, u"nie dotyczy"_s);
    wpisz(f.eFCRyz, QString(40, u'y'));
    EXPECT_EQ(f.eFCRyz->text().size(), 32) << "typing stops at the edit's length";
    window->eNastBad->setText(u"2013-01-10"_s);

    ASSERT_TRUE(window->isVisible()) << "leaving the fields kept the window open";
    QTest::mouseClick(window->bOK, Qt::LeftButton);
    ASSERT_EQ(window->result(), kelm::core::mrOk);
    window->Zakoncz(window->result());
    DaneEM0300 d;
    d.TypCStref = 2;
    d.TypKStref = 1;
    d.FWCStref = QString(50, u'x');
    d.FWKStref = u"27 MHz"_s;
    d.SymCStref = u"Z1;Z2"_s;
    d.SymKStref = u"Z2"_s;
    d.TypKEksp = 3;
    d.WartWCRyz = 0.3f;
    d.WartWKRyz = 0.75f;
    d.FWCRyz = QString(32, u'y');
    d.FWKRyz = u"27 MHz"_s;
    d.MaxWCPolRyz = u"E=120 V/m"_s;
    d.MaxWKPolRyz = u"H=0.2 A/m"_s;
    d.CzasPStref = 2.5f;
    d.TypZrStref = 1;
    EXPECT_EQ(pomiar(wczytana()).Dane(), d) << "\"nie dotyczy\" stored empty";
    EXPECT_TRUE(scalar(u"SELECT FEMAXIMP FROM PEM0300"_s).toString().isEmpty());

    f.eWCk->clear();
    pokaz();
    EXPECT_EQ(f.eWCk->text(), u"0.3"_s);
    EXPECT_EQ(f.eWKc->text(), u"0.75"_s);
    EXPECT_EQ(f.eFImp->text(), u"nie dotyczy"_s);
    EXPECT_TRUE(f.rgKTypEksp->button(3)->isChecked());
    EXPECT_EQ(kody, kelm::core::OcenaDlaWszystkich(3012));
    EXPECT_TRUE(window->rbOcenaMldcDuze->isChecked());
}


TEST_F(EM0300Panel, TheCardOpenedFromTheWindowFillsThePanel) {
    kelm::test::PrompterGuard prompts;
    naStanowisku(40010);
    sesja(QDate(2012, 5, 10));
    // The card editor works on the program's second connection.
    kelm::core::setMainData(
        std::make_unique<kelm::core::TMainData>(kelm::test::openTestDatabase(db().connectionString())));
    struct Koniec {
        ~Koniec() { kelm::core::setMainData(nullptr); }
    } koniec;
    Tfrm0_300G& f = pokaz();
    bool karta = false;
    kelm::test::whenModalShown(u"EdEM0_300Form"_s, [&](QWidget* w) {
        karta = true;
        auto& e = *static_cast<TEdEM0_300Form*>(w);
        // A component at 1 MHz with one body point in the intermediate zone.
        e.PTbl.append();
        e.PTbl.fieldByName(u"WARTFZM"_s).setAsFloat(1);
        e.PTbl.fieldByName(u"FZMJEDN"_s).setAsString(u"MHz"_s);
        e.PTbl.fieldByName(u"WARTWIELK"_s).setAsString(u"E+H"_s);
        e.PTbl.fieldByName(u"WART1JEDN"_s).setAsString(u"[V/m]"_s);
        e.PTbl.fieldByName(u"WART2JEDN"_s).setAsString(u"[A/m]"_s);
        e.PTbl.post();
        e.PPTbl.append();
        e.PPTbl.fieldByName(u"SYMBPNT"_s).setAsString(u"A"_s);
        e.PPTbl.fieldByName(u"SYMBZR"_s).setAsString(u"Z1"_s);
        e.PPTbl.fieldByName(u"WARTEZM"_s).setAsFloat(150);
        e.PPTbl.fieldByName(u"WARTHZM"_s).setAsFloat(0.2);
        e.PPTbl.fieldByName(u"CZASEKSP"_s).setAsFloat(2);
        e.PPTbl.post();
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    QTest::mouseClick(window->bDanePom, Qt::LeftButton);
    kelm::test::pumpEvents();
    ASSERT_TRUE(karta);
    // The card's results, read back with the measurement, are in the panel.
    EXPECT_EQ(f.rgCTypStref->ItemIndex(), 1);
    EXPECT_EQ(f.rgCTypEksp->ItemIndex(), 1);
    EXPECT_EQ(f.eCFStref->text(), u"1 MHz"_s);
    EXPECT_EQ(f.eCFSymZr->text(), u"Z1"_s);
    EXPECT_EQ(f.eFCRyz->text(), u"1 MHz"_s);
    EXPECT_EQ(f.eCzasPStref->text(), u"2"_s);
    EXPECT_EQ(f.rgZrTypStref->ItemIndex(), 1);
}

} // namespace
