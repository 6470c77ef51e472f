// The laser entry panels driven by keys and clicks: offscreen on a measurement of their own
// (the version-2 rows at 600 nm, for the skin, for pulses at Ti and without a frequency, the
// refusals and warnings of both panels, the version-1 limits and enabling), and in the
// measurement-session window under both regulations: typed, rated, saved and shown again.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/modal_result.h"
#include "core/number_format.h"
#include "core/options_dialog.h"
#include "factors/radiation/laser/laser_workstation.h"
#include "factors/radiation/laser/panels/laser_panel.h"
#include "factors/radiation/rules/laser_limits.h"
#include "factors/radiation/rules/laser_limits_v1.h"
#include "framework/measurement_session_window.h"
#include "support/families.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/session_window_fixture.h"
#include "support/test_env.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::radiation;

namespace {

using Oceny = std::array<int, 4>;

// Replaces the edit's text by typing and leaves it with Tab (Enter would press the session
// window's default button).
void wpisz(QLineEdit* e, const QString& Tekst) {
    // Typing goes through real focus and key events, because the panels take a value over when the
    // edit is left. A fatal assertion in a helper returns from the helper alone, so the calling
    // test runs on with the edit untouched.
    e->setFocus();
    // hasFocus() is true only in the active window and for an enabled edit. So the fixtures
    // activate their windows before typing, and a locked edit shows up here by its object name.
    ASSERT_TRUE(e->hasFocus()) << e->objectName().toStdString();
    // The old text is selected and deleted first; without that the new characters would be
    // inserted into it.
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, Tekst);
    QTest::keyClick(e, Qt::Key_Tab);
}

// Clicks the radio item on its indicator.
void kliknij(kelm::core::RadioGroup* rg, int i) {
    // The index counts from 0 and is the one ItemIndex() returns after the click.
    QRadioButton* b = rg->button(i);
    // A radio button reacts to clicks on its indicator and text, not over its whole width, so the
    // point lies 6 px from the left edge at half height.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// One limit row of the version-2 panel as shown: value to be rated, limit, multiple. The index
// counts from 0, while the comments in the tests count rows from 1, so their "row 2" is index 1.
QStringList wiersz(const ThofrmPromLaser& f, size_t i) {
    return {f.edWart[i]->text(), f.edWartDop[i]->text(), f.edKrotn[i]->text()};
}

// Drives the panel without a session window. The measurement is a local object of the test, and
// the panel writes typed values straight into it, so every step can compare the shown text with
// the stored member. The ratings that a session window would receive arrive in oceny through the
// callback set in SetUp.
class LaserPanel : public ::testing::Test {
protected:
    // The families are registered before the panel is first reached, and the callback is in place
    // before a measurement is shown, since showing one already produces ratings. The callback's
    // date must be 0 because these measurements are given none.
    void SetUp() override {
        registerLaser(kelm::test::freshFamilies());
        kelm::test::familiesHolder()->registerStandInKinds();
        forma().PrzekazOcene = [this](int M, int K, int KC, int Ml, kelm::core::TDateTime Data) {
            oceny = {M, K, KC, Ml};
            EXPECT_EQ(Data, 0);
        };
        // The window has to be shown, activated and its events processed before a test types,
        // otherwise wpisz fails on its focus check.
        forma().show();
        forma().activateWindow();
        kelm::test::pumpEvents();
    }
    void TearDown() override { kelm::test::dropFamilies(); }
    static ThofrmPromLaser& forma() { return ThofrmPromLaser::Forma(); }
    // A measurement shown through the kind, as the session window shows it.
    void pokaz(TPomCzynPromLaser& p) { ZarzadcaCzynnikow().DajCzynnik(48)->OdswiezForm(p); }
    // No expected rating is -1, so a callback that never ran cannot pass for a result. The order
    // is that of the callback's arguments, with juveniles last.
    Oceny oceny{-1, -1, -1, -1};
};

// One measurement is led through a chain of changes, and each block starts from the state the
// block before left behind. Moving or dropping a step changes which rows are visible and which
// edits can take focus later on.
TEST_F(LaserPanel, SecondRegulationRowsByWavelengthOrganAndPulses) {
    kelm::test::PrompterGuard prompts;
    ThofrmPromLaser& f = forma();
    // Wersja must be set before the measurement is shown, since it decides which regulation's
    // panel and limits apply. The angle 5 and the time 30 are there to be recognised later, when
    // the edits show 0 in their place.
    TPomCzynPromLaser p(nullptr, nullptr);
    p.Wersja = 2;
    p.OkoSkora = 1;
    p.KatAlfa = 5;
    p.CzasEksp = 30;
    pokaz(p);
    EXPECT_EQ(oceny, (Oceny{10, 10, 10, 40})) << "rated when shown (no date: plain levels)";

    // Exactly 600 nm: no photochemical row, the total time "0" and disabled.
    wpisz(f.edDlFali, u"600"_s);
    // 600 is the first wavelength without the photochemical row. The hidden row's limit is stored
    // as 0, while the time the user entered earlier stays in the measurement.
    EXPECT_EQ(p.DlFali, 600.f);
    EXPECT_EQ(f.edCzasCalk->text(), u"0"_s);
    EXPECT_FALSE(f.edCzasCalk->isEnabled());
    EXPECT_TRUE(f.edWart[1]->isHidden());
    EXPECT_EQ(p.WartDop2, 0.f);
    EXPECT_EQ(p.CzasEksp, 30.f) << "the shown 0 does not change the measurement";
    EXPECT_TRUE(f.edKatAlfa->isEnabled()) << "eye at 400..1400 nm";

    // Skin: alpha "0" and disabled.
    kliknij(f.rgRodzDzial, 0);
    // For the skin the angle edit goes to 0 just as the total time did above: the shown text
    // changes and the stored 5 stays.
    EXPECT_EQ(p.OkoSkora, 0);
    EXPECT_EQ(f.edKatAlfa->text(), u"0"_s);
    EXPECT_FALSE(f.edKatAlfa->isEnabled());
    EXPECT_EQ(p.KatAlfa, 5.f);

    // Below 600 nm the photochemical row comes (continuous: row 2).
    wpisz(f.edDlFali, u"500"_s);
    // In continuous work the photochemical limit takes index 1, directly after the thermal one,
    // and index 2 stays hidden. The total time is open again because this limit depends on it.
    EXPECT_FALSE(f.edWart[1]->isHidden());
    EXPECT_TRUE(f.edCzasCalk->isEnabled());
    EXPECT_TRUE(f.edWart[2]->isHidden());
    EXPECT_EQ(f.lbParamJedn1[1]->text(), u"fotochemiczne  - E [W/m2]"_s) << "skin from 10 s: W/m2";
    EXPECT_GT(p.WartDop2, 0.f);

    // Pulsed at 1064 nm, pulse 1e-4 s (above Ti 5e-5 s): the group limit from the single-pulse limit.
    kliknij(f.rgRodzDzial, 1);
    // Pulsed work puts the limit for the pulse group at index 1, which moves the photochemical row
    // to index 2. At 1064 nm the photochemical row disappears and the group row stays, so index 1
    // means different things in the two work modes.
    kliknij(f.rgRezimPracy, 1);
    EXPECT_EQ(p.Prom, 1);
    EXPECT_EQ(f.lbParamJedn->text(), u"Napromienienie [J/m2]"_s);
    EXPECT_TRUE(f.edCzestPr->isEnabled());
    EXPECT_FALSE(f.edWart[2]->isHidden()) << "pulsed below 600 nm: row 3";
    wpisz(f.edDlFali, u"1064"_s);
    EXPECT_TRUE(f.edWart[2]->isHidden());
    EXPECT_FALSE(f.edWart[1]->isHidden());
    // The single exposure time and the pulse time are both needed for the group limit: their
    // values enter the expected numbers below as 10 s and 1e-4 s.
    wpisz(f.edCzasJedn, u"10"_s);
    wpisz(f.edCzasImp, u"0.0001"_s);
    // A frequency of 0: C5 = 0, the group limit and its multiple "0".
    wpisz(f.edCzestPr, u"0"_s);
    wpisz(f.edWartZm, u"0.1"_s);
    // With a frequency of 0 the formula used below would raise 0 to a negative power and give
    // infinity. The panel has to show 0 for the limit and for the multiple, and store 0.
    EXPECT_EQ(wiersz(f, 1)[1], u"0"_s);
    EXPECT_EQ(wiersz(f, 1)[2], u"0"_s);
    EXPECT_EQ(p.WartDop2, 0.f);
    wpisz(f.edCzestPr, u"100"_s);
    EXPECT_EQ(p.CzestPr, 100.f);
    // The group holds 10 s x 100 Hz = 1000 pulses, so C5 = 1000^-0.25, about 0.178.
    const double c5 = std::pow(10.0 * 100, -0.25);
    // The two limits differ in their time alone: the pulse length 1e-4 s here, the whole single
    // exposure of 10 s in the next line. The group limit is the smaller of C5 times the first and
    // the second.
    const double pojedynczy = ObliczMDE(kMDEOko, kZagrozenieTermiczne, 1064, 1e-4, 0).Wartosc;
    const double grupa10s = ObliczMDE(kMDEOko, kZagrozenieTermiczne, 1064, 10, 0).Wartosc;
    // The comparison is made on formatted text because the edit shows a rounded number; the
    // unrounded minimum would not match it.
    EXPECT_EQ(wiersz(f, 1)[1], kelm::core::FormatujLiczbe(std::min(c5 * pojedynczy, grupa10s)))
        << "C5 x the single-pulse limit against the limit at the single exposure time";
    EXPECT_EQ(p.Jedn2, 1);
    // 0.1 J/m2 per pulse x 100 Hz x 10 s = 100 J/m2, the exposure summed over the group.
    EXPECT_EQ(wiersz(f, 1)[0], u"100"_s) << "W x f x single exposure time";
    EXPECT_EQ(f.lbParamJedn1[0]->text(), u"termiczne - pojedynczy impuls - N [J/m2]"_s);

    // Back to continuous: the pulse edits "0", the measurement keeps its pulse values.
    kliknij(f.rgRezimPracy, 0);
    // The pulse edits show 0 while they are disabled, yet the frequency 100 stays in the
    // measurement. Code that read the edits back at this point would lose it.
    EXPECT_EQ(f.edCzasImp->text(), u"0"_s);
    EXPECT_EQ(f.edCzestPr->text(), u"0"_s);
    EXPECT_FALSE(f.edCzasImp->isEnabled());
    EXPECT_EQ(p.CzestPr, 100.f);
    EXPECT_TRUE(f.edWart[1]->isHidden());
}

// Two kinds of reaction are told apart: a wavelength out of range or not a number is refused and
// the old value stays, while contradictory times raise a warning and are stored all the same.
TEST_F(LaserPanel, SecondRegulationRefusalsAndWarnings) {
    kelm::test::PrompterGuard prompts;
    ThofrmPromLaser& f = forma();
    TPomCzynPromLaser p(nullptr, nullptr);
    p.Wersja = 2;
    p.DlFali = 500;
    pokaz(p);
    // 179 and 1000001 lie one step outside the range 180 to 1e6, so a bound moved by one would
    // show here. Text that does not parse comes as an error rather than a warning.
    const struct {
        const char16_t* tekst;
        kelm::ui::PromptKind rodzaj;
        const char16_t* komunikat;
    } odmowy[] = {{u"179", kelm::ui::PromptKind::Warning, u"Długość fali lasera spoza zakresu <180,1e6>"},
                  {u"1000001", kelm::ui::PromptKind::Warning, u"Długość fali lasera spoza zakresu <180,1e6>"},
                  {u"5x", kelm::ui::PromptKind::Error, u" Niepoprawna liczba !!!"}};
    for (const auto& c : odmowy) {
        // The prompt has to be announced before typing, because it appears while the Tab inside
        // wpisz is still being handled.
        prompts->expect(c.rodzaj, kelm::ui::Answer::Ok, {}, QString::fromUtf16(c.komunikat));
        wpisz(f.edDlFali, QString::fromUtf16(c.tekst));
        EXPECT_EQ(p.DlFali, 500.f) << "nothing stored";
    }
    EXPECT_EQ(prompts->calls[0].caption, u"Sprawdzenie"_s);

    // The time warnings do not refuse the value.
    wpisz(f.edCzasCalk, u"10"_s);
    prompts->expectWarning(
        u"Uwaga: Jednorazowy czas ekspozycji większy od całkowitego czasu ekspozycji !!!"_s);
    wpisz(f.edCzasJedn, u"20"_s);
    EXPECT_EQ(p.CzasJedn, 20.f);
    prompts->expectWarning(
        u"Uwaga: Całkowity czas ekspozycji mniejszy od jednorazowego czasu ekspozycji !!!"_s);
    // The same contradiction seen from the other edit: the total of 5 s is now below the single 20
    // s. The wording depends on which of the two edits was left last.
    wpisz(f.edCzasCalk, u"5"_s);
    EXPECT_EQ(p.CzasEksp, 5.f);

    // A measured value that is not a number: 0 is taken.
    wpisz(f.edWartZm, u"3"_s);
    EXPECT_EQ(p.WartZm, 3.f);
    prompts->expectMessage(u"Niepoprawny format liczby"_s);
    wpisz(f.edWartZm, u"x"_s);
    EXPECT_EQ(p.WartZm, 0.f);
}

// The version-1 panel has its own set of edits, whose names start with a plain e. The test relies
// on the values of a new measurement, from which the limit 71.7 follows before anything is typed.
TEST_F(LaserPanel, FirstRegulationLimitsEnablingAndRefusals) {
    kelm::test::PrompterGuard prompts;
    ThofrmPromLaser& f = forma();
    TPomCzynPromLaser p(nullptr, nullptr);
    p.Wersja = 1;
    pokaz(p);
    EXPECT_EQ(f.eWartDop->text(), u"71.7"_s);
    EXPECT_EQ(f.eWartZm->text(), u"0"_s);
    EXPECT_EQ(f.lParam->text(), u"Napromienienie N [J/m2]"_s);

    // 35.83 / 71.66 = 0.5, which rates 10. The edit shows the limit rounded to 71.7, but the
    // multiple comes from the finer value.
    wpisz(f.eWartSr, u"35.83"_s);
    EXPECT_EQ(p.WartZm, 35.83f) << "continuous: the mean value";
    EXPECT_EQ(f.eKrotn->text(), u"0.5"_s);
    EXPECT_EQ(oceny, (Oceny{10, 10, 10, 40}));
    // 71.65 / 71.66 is just under 1, so it still gets the middle rating 20 and not the highest.
    // This mean value stays in the edit and enters the pulsed limit checked further down.
    wpisz(f.eWartSr, u"71.65"_s);
    EXPECT_EQ(oceny, (Oceny{20, 20, 20, 40})) << "0.8 and above, up to the limit 71.66";
    EXPECT_FALSE(f.eLiczbaImp->isEnabled()) << "continuous work";
    kliknij(f.rgrpProm, 1);
    EXPECT_EQ(p.Prom, 1);
    EXPECT_TRUE(f.eLiczbaImp->isEnabled());
    EXPECT_TRUE(f.eWartImp->isEnabled());

    // The mode was switched to pulsed just before, since the pulse count and pulse time can be
    // typed only then. A row without a title leaves the caption unchecked. "1,5" is refused
    // because the decimal separator here is the point.
    const struct {
        QLineEdit* e;
        const char16_t *tekst, *tytul, *komunikat;
    } odmowy[] = {
        {f.eCzasEksp, u"30001", u"Nieprawidłowy czas ekspozycji",
         u"Czas ekspozycji nie może być większy niż 3e4 s"},
        {f.eDlFali, u"179", u"Nieprawidłowa długość fali",
         u"Długość fali musi być z zakresu od 180 do 1e6 nm"},
        {f.eDlFali, u"1000001", u"Nieprawidłowa długość fali",
         u"Długość fali musi być z zakresu od 180 do 1e6 nm"},
        {f.eLiczbaImp, u"0", u"Nieprawidłowa liczba impólsów", u"Liczba impulsów musi być większa od 0 "},
        {f.eCzasImp, u"1,5", nullptr, u" Niepoprawna liczba !!!"},
    };
    for (const auto& c : odmowy) {
        prompts->expectError(QString::fromUtf16(c.komunikat));
        wpisz(c.e, QString::fromUtf16(c.tekst));
        if (c.tytul) {
            EXPECT_EQ(prompts->calls.back().caption, QString::fromUtf16(c.tytul));
        }
        EXPECT_EQ(prompts->calls.back().text, QString::fromUtf16(c.komunikat));
    }
    // None of these four values was typed earlier, so they are the ones the measurement started
    // with. They prove that every refused entry in the table left its member alone.
    EXPECT_EQ(p.CzasEksp, 1.f);
    EXPECT_EQ(p.DlFali, 1000.f);
    EXPECT_EQ(p.LiczbaImp, 1000.f);
    EXPECT_EQ(p.CzasImp, 0.1f);
    wpisz(f.eCzasEksp, u"30000"_s);
    EXPECT_EQ(p.CzasEksp, 30000.f) << "3e4 s itself is taken";
    // Where there is no limit the panel shows 0 for it, and the multiple becomes 0 as well instead
    // of a division by zero.
    EXPECT_EQ(f.eWartDop->text(), u"0"_s) << "no first-regulation cell at 3e4 s";
    EXPECT_EQ(f.eKrotn->text(), u"0"_s);
    // Back to a time that has a limit. The expected pulsed limit uses 10 s together with the
    // untouched pulse time 0.1 s, 1000 pulses, 1000 nm and the mean value 71.65.
    wpisz(f.eCzasEksp, u"10"_s);

    // Pulsed work: the three criteria; the skin disables the source.
    EXPECT_EQ(p.WartDop, DajWartDopImp(0, 0, 10, 0.1f, 1000, 1000, 71.65f, 0).Wartosc);
    // The choice of source belongs to the eye limits, so it is closed for the skin. The next click
    // returns to continuous work, which closes the pulse time again.
    kliknij(f.rgDzialanie, 1);
    EXPECT_EQ(p.OkoSkora, 1);
    EXPECT_FALSE(f.rgrpZrodloOko->isEnabled());
    kliknij(f.rgrpProm, 0);
    EXPECT_FALSE(f.eCzasImp->isEnabled());
    EXPECT_EQ(p.WartDop, DajMDESkory(10, 1000).Wartosc);
    // A limit of 0 on both sides would satisfy the comparison above, so the value is also required
    // to be positive.
    EXPECT_GT(p.WartDop, 0.f);
}

// Showing a measurement must not recompute it while the panel's choices already agree with it.
// When a choice differs, the panel changes it and the change handler runs, with the same effect on
// the measurement as a click by the user.
TEST_F(LaserPanel, AStoredMeasurementKeepsItsValuesUntilAChoiceOfItDiffers) {
    ThofrmPromLaser& f = forma();
    TPomCzynPromLaser p(nullptr, nullptr);
    p.Wersja = 1;
    // The mean value 10 and the value 50 contradict each other on purpose: a recomputation in
    // continuous work would replace 50 by 10 and be noticed.
    p.WartSr = 10;
    p.WartZm = 50; // as the card computed it
    pokaz(p);
    EXPECT_EQ(p.WartZm, 50.f);
    EXPECT_EQ(f.eWartZm->text(), u"50"_s);
    EXPECT_FALSE(f.eCzasImp->isEnabled());
    // Another measurement with pulsed work: the choice changes and runs as a click would.
    TPomCzynPromLaser q(nullptr, nullptr);
    // The same numbers with pulsed work. The panel still stands on continuous, so this time the
    // choice changes, the value is recomputed and 50 becomes 10.
    q.Wersja = 1;
    q.Prom = 1;
    q.WartSr = 10;
    q.WartZm = 50;
    pokaz(q);
    EXPECT_EQ(q.WartZm, 10.f) << "the governing criterion: the mean value";
    EXPECT_EQ(f.eWartZm->text(), u"10"_s);
    EXPECT_TRUE(f.eCzasImp->isEnabled());
    // The panel must already be bound to q when the handler runs; if it were still bound to p, the
    // recomputed 10 would land there.
    EXPECT_EQ(p.WartZm, 50.f) << "the first measurement is left alone";
}

// ---------------------------------------------------------------------------------------
// In the measurement-session window

class LaserInSessionWindow : public kelm::test::SessionWindowOn<kelm::test::LaserWorkstation> {
protected:
    // The panel's group boxes are moved into the session window, so the top-level window of a box
    // tells whether it is lent out. For the version not in use the answer must be false.
    static bool naStronie(QGroupBox* gb, TfrmPomiar& w) { return gb->parentWidget() && gb->window() == &w; }
    // The window on the laser measurement, active so that its fields are left by the keyboard.
    TfrmPomiar& otworzLaser() {
        TfrmPomiar& w = otworz(50006);
        w.activateWindow();
        kelm::test::pumpEvents();
        // This has to be EXPECT: a fatal assertion cannot be used in a function that returns a
        // value. The keyboard helper needs the active window.
        EXPECT_TRUE(w.isActiveWindow());
        return w;
    }
};

// The full round trip: the session date selects version 2, values are typed and rated, OK stores
// them, and a reopened window shows them again. The last part changes the status in the database
// and expects a locked panel.
TEST_F(LaserInSessionWindow, SecondRegulationTypedRatedSavedAndShownAgain) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    nowaSesja(QDate(2012, 6, 1));
    TfrmPomiar& w = otworzLaser();
    ThofrmPromLaser& f = ThofrmPromLaser::Forma();
    ASSERT_TRUE(naStronie(f.gbPromLaser2, w)) << "version 2 panel lent to the window";
    EXPECT_FALSE(naStronie(f.gbPromLaser, w));
    // The cast to a reference throws if the current measurement is of another kind, so p is always
    // a laser measurement below. It is used only until the window is closed.
    auto& p = dynamic_cast<TPomCzynPromLaser&>(*w.BiezPomiar);
    ASSERT_EQ(p.Wersja, 2);
    w.eData->setText(kelm::core::DateToStr(QDate(2012, 6, 1)));

    // The panel's example: continuous, eye, 1064 nm, 0.25 s, alpha 0, 100 W/m2.
    kliknij(f.rgRodzDzial, 1);
    wpisz(f.edDlFali, u"1064"_s);
    wpisz(f.edKatAlfa, u"0"_s);
    wpisz(f.edCzasJedn, u"0.25"_s);
    wpisz(f.edWartZm, u"100"_s);
    // 100 W/m2 x 0.25 s = 25 J/m2, and 25 / 31.8 = 0.786, shown as 0.79. The limit is kept in its
    // rounded form, so the multiple is taken from 31.8 as well.
    EXPECT_EQ(wiersz(f, 0), (QStringList{u"25"_s, u"31.8"_s, u"0.79"_s}));
    EXPECT_EQ(f.lbParamJedn1[0]->text(), u"termiczne  - N [J/m2]"_s);
    EXPECT_TRUE(f.edWart[1]->isHidden());
    EXPECT_TRUE(f.edWart[2]->isHidden());
    EXPECT_EQ(p.Jedn1, 1);
    EXPECT_EQ(p.WartZm1, 25.f);
    EXPECT_EQ(p.WartDop1, 31.8f) << "stored as shown";
    EXPECT_NEAR(p.DajMaxKrotnGrup(1, 1, 1, 1), 0.786, 0.001);
    // 1012 for the adults, 4012 for juveniles.
    EXPECT_TRUE(w.rbOcenaMzczMale->isChecked());
    EXPECT_TRUE(w.rbOcenaKbtWCMale->isChecked());
    // Juveniles are rated 40 here, so neither the small nor the medium button may be checked for
    // them.
    EXPECT_FALSE(w.rbOcenaMldcMale->isChecked() || w.rbOcenaMldcSrednie->isChecked());

    EXPECT_TRUE(w.isVisible()) << "still open before OK";
    // The click sets the result; Zakoncz is then called with it, as the caller of a modal window
    // would do. The table is read after that call.
    w.bOK->click();
    ASSERT_EQ(w.result(), kelm::core::mrOk);
    w.Zakoncz(w.result());
    EXPECT_EQ(
        scalar(
            u"SELECT OkoSkora || '/' || Wersja || '/' || Jedn1 || '/' || CAST(WartZm1 AS INTEGER) FROM PPrmLas"_s)
            .toString(),
        u"1/2/1/25"_s);
    // The wavelength is compared separately as a number, so the result does not depend on how the
    // database writes a floating-point column as text.
    EXPECT_EQ(scalar(u"SELECT DlFali FROM PPrmLas"_s).toDouble(), 1064.0);

    otworzLaser();
    EXPECT_EQ(f.edDlFali->text(), u"1064"_s);
    EXPECT_EQ(f.edWartZm->text(), u"100"_s);
    EXPECT_EQ(wiersz(f, 0), (QStringList{u"25"_s, u"31.8"_s, u"0.79"_s}));
    EXPECT_EQ(f.rgRodzDzial->ItemIndex(), 1);
    EXPECT_TRUE(f.edDlFali->isEnabled());
    EXPECT_FALSE(f.edCzasCalk->isEnabled()) << "unlocked: the panel's own enabling";

    // With the card's values (status 2) the panel stays locked.
    exec(u"UPDATE PCzynSes SET Status = 2 WHERE IDCzynn = 50006"_s);
    otworzLaser();
    EXPECT_FALSE(f.edDlFali->isEnabled());
    EXPECT_FALSE(f.rgRodzDzial->button(0)->isEnabled());
}

// A session dated 2009 gets the version-1 panel without the test setting a version. The pulsed
// choice is made first, because it decides which limit the typed mean value is compared with.
TEST_F(LaserInSessionWindow, FirstRegulationInAnOlderSession) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    nowaSesja(QDate(2009, 9, 1));
    TfrmPomiar& w = otworzLaser();
    ThofrmPromLaser& f = ThofrmPromLaser::Forma();
    ASSERT_TRUE(naStronie(f.gbPromLaser, w));
    EXPECT_FALSE(naStronie(f.gbPromLaser2, w));
    EXPECT_EQ(f.eWartDop->text(), u"71.7"_s);
    kliknij(f.rgrpProm, 1);
    EXPECT_TRUE(f.eCzasImp->isEnabled());
    wpisz(f.eWartSr, u"100"_s);
    EXPECT_TRUE(w.rbOcenaMzczDuze->isChecked()) << "1.4 times the limit";
    EXPECT_TRUE(w.isVisible()) << "still open before OK";
    w.bOK->click();
    ASSERT_EQ(w.result(), kelm::core::mrOk);
    w.Zakoncz(w.result());
    // The class II is never entered here, so it is the value a new measurement carries into the
    // table.
    EXPECT_EQ(scalar(u"SELECT Prom || '/' || Wersja || '/' || KlasaLas FROM PPrmLas"_s).toString(),
              u"1/1/II"_s);
    EXPECT_EQ(scalar(u"SELECT WartSr FROM PPrmLas"_s).toDouble(), 100.0);
    otworzLaser();
    EXPECT_EQ(f.rgrpProm->ItemIndex(), 1);
    EXPECT_EQ(f.eWartSr->text(), u"100"_s);
}

// Opens one session per regulation for a user with read access and looks at every line edit and
// radio button of the panel in use.
TEST_F(LaserInSessionWindow, ReadOnlyRightLeavesNoFieldOfThePanelOpen) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    // All rights are set to reading, and the user is put in place before the sessions are created
    // and the windows opened.
    kelm::core::TPrawaDostepu::Wartosci prawa;
    prawa.fill(kelm::core::pdOdczyt);
    kelm::core::ustawZalogowanegoUzytkownika(
        {1, u"jan"_s, u"jan"_s, std::make_shared<kelm::core::TPrawaDostepu>(prawa)});
    ThofrmPromLaser& f = ThofrmPromLaser::Forma();
    // The newest session first. A new session copies the measurement of the one before with its
    // version: the 2012 session is put on version 2 as a changed date would.
    nowaSesja(QDate(2009, 9, 1));
    const int nowsza = nowaSesja(QDate(2012, 6, 1)).ID;
    exec(u"UPDATE PPrmLas SET Wersja = 2, OkoSkora = 1 WHERE IDSesjaPom = :S"_s, {{u"S"_s, nowsza}});
    QList<int> wersje;
    for (int i = 0; i < 2; ++i) {
        // The window is released before the workstation, since it was opened on a session reached
        // through st(). Building both anew gives each pass a fresh start with the rows changed
        // above.
        window.reset();
        stanowisko.reset();
        window = std::make_unique<TfrmPomiar>();
        ASSERT_TRUE(window->Otworz(st().DajSesje().object(i)));
        window->show();
        kelm::test::pumpEvents();
        TfrmPomiar& w = *window;
        // Selecting a row from code is no click, so the handler is called by hand. The loop stops
        // at the first factor that yields a measurement.
        for (int r = 0; r < w.lbCzynniki->count() && !w.BiezPomiar; ++r) {
            w.lbCzynniki->setCurrentRow(r);
            w.lbCzynnikiClick();
        }
        ASSERT_TRUE(w.BiezPomiar);
        wersje << w.BiezPomiar->DajWersjeKarty();
        // The version found decides which box is examined; the assertion after it makes sure that
        // this box is the one in the window.
        QGroupBox* gb = wersje.back() == 1 ? f.gbPromLaser : f.gbPromLaser2;
        ASSERT_TRUE(naStronie(gb, w)) << i;
        // The search goes through nested children too, so the buttons inside radio groups are
        // included. Labels and containers are passed over.
        for (QWidget* e : gb->findChildren<QWidget*>()) {
            if (qobject_cast<QLineEdit*>(e) || qobject_cast<QRadioButton*>(e)) {
                EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString() << " in session " << i;
            }
        }
    }
    // The order of the two sessions does not matter here. Both versions must have turned up,
    // otherwise one panel would go unexamined.
    std::sort(wersje.begin(), wersje.end());
    EXPECT_EQ(wersje, (QList<int>{1, 2})) << "both panels looked at";
}

// The fields that need no lookup are typed while the database still answers, then the connection
// is cut and the measured value is typed last. That entry starts the rating, which reports the
// failure once and leaves the window usable.
TEST_F(LaserInSessionWindow, ALostConnectionWhileTheRatingLooksForThePreviousMeasurementIsShown) {
    kelm::test::PrompterGuard prompts;
    nowaSesja(QDate(2012, 6, 1));
    TfrmPomiar& w = otworzLaser();
    w.eData->setText(kelm::core::DateToStr(QDate(2012, 6, 1)));
    ThofrmPromLaser& f = ThofrmPromLaser::Forma();
    kliknij(f.rgRodzDzial, 1);
    wpisz(f.edDlFali, u"1064"_s);
    wpisz(f.edCzasJedn, u"0.25"_s);
    // The program's attachment is lost while the window is open.
    const QVariant ja = scalar(u"SELECT CURRENT_CONNECTION FROM RDB$DATABASE"_s);
    // Deleting the row in MON$ATTACHMENTS makes Firebird end that attachment. It has to happen
    // from a second connection, with the first one's number read beforehand.
    kelm::core::openSecondConnection()->exec(u"DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :Id"_s,
                                             {{u"Id"_s, ja}});
    // A multiple of 0.08 asks for the previous measurement, which needs the database.
    prompts->expectWarning(u"connection shutdown"_s);
    // 10 W/m2 x 0.25 s = 2.5 J/m2, and 2.5 / 31.8 = 0.0786, shown as 0.079. The row is computed
    // even though the search for the previous measurement fails.
    wpisz(f.edWartZm, u"10"_s);
    EXPECT_EQ(prompts->texts().size(), 1) << prompts->texts().join(u'|').toStdString();
    // The window goes on with what was typed.
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(f.edWartZm->text(), u"10"_s);
    EXPECT_EQ(wiersz(f, 0), (QStringList{u"2.5"_s, u"31.8"_s, u"0.079"_s}));
    // From here on prompts are no longer counted: the window is released while its connection is
    // dead, and the connection is then reset so that it is not used again.
    prompts->allowAnyMessage = true;
    window.reset();
    kelm::core::resetDatabase();
}

} // namespace
