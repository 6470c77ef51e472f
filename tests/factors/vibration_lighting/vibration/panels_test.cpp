// The vibration entry forms and calculators offscreen, and the forms in the measurement-session
// window on a database copy: the codes of the worker groups by the window's date and the
// multiples as shown, the uncertainty message, the limits of a changed date with the user's
// answers, texts that are not numbers, saving and reopening.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/message_window.h"
#include "core/modal_result.h"
#include "factors/vibration_lighting/vibration/kinds.h"
#include "factors/vibration_lighting/vibration/panels/vibration_forms.h"
#include "factors/vibration_lighting/vibration/vibration_workstation.h"
#include "framework/exposure_calculator.h"
#include "framework/measurement_session_window.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/session_window_fixture.h"
#include "support/test_env.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::vibration;
using namespace kelm::framework;
namespace ui = kelm::ui;

namespace {

using Kody = std::array<int, 4>;

// The forms alone: no session window, so the date edit is empty and the exposure time 480.
class VibrationForms : public ::testing::Test {
protected:
    // Options and the factor registry outlive a single test, so each test starts from default
    // options and a registry built anew, which TearDown drops again.
    void SetUp() override {
        kelm::core::resetOpcje();
        registerVibration(kelm::test::freshFamilies());
        kelm::test::familiesHolder()->registerStandInKinds();
    }
    void TearDown() override { kelm::test::dropFamilies(); }
};

// Both the version and the date decide: version 2 gets the second box on 2005-08-27 but not the
// day before, version 1 does not get it even in 2010, and an invalid date leaves it out for
// version 3.
TEST_F(VibrationForms, TheThresholdBoxComesFrom20050827AndNeverWithVersion1) {
    kelm::test::PrompterGuard prompts;
    TuffrmDrgOgln& f = TuffrmDrgOgln::Forma();
    const struct {
        int wersja;
        QDate data;
        QStringList strony;
    } cases[] = {{1, QDate(2010, 1, 1), {u"gbDrgOgln"_s}},
                 {2, QDate(2005, 8, 26), {u"gbDrgOgln01"_s}},
                 {2, QDate(2005, 8, 27), {u"gbDrgOgln01"_s, u"gbDrgOgln01ProgDz"_s}},
                 {3, QDate(), {u"gbDrgOgln01"_s}}};
    for (const auto& c : cases) {
        QStringList nazwy;
        // The names are collected in the order returned, so the comparison also fixes the order of
        // the boxes: the values first, the threshold after them.
        for (QGroupBox* gb : f.DajStrony(c.wersja, c.data, u"Drgania ogólne"_s))
            nazwy << gb->objectName();
        EXPECT_EQ(nazwy, c.strony) << c.wersja << " " << c.data.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(f.gb01->title(), u"Drgania ogólne"_s);
    EXPECT_EQ(
        TuffrmDrgKonc::Forma().DajStrony(2, QDate(2006, 1, 1), u"Drgania miejscowe"_s).last()->objectName(),
        u"gbDrgKonc01ProgDz"_s);
}

TEST_F(VibrationForms, CalculatorsToOneDecimal) {
    kelm::test::PrompterGuard prompts;
    TuffrmDrgOgln& o = TuffrmDrgOgln::Forma();
    TuffrmDrgKonc& k = TuffrmDrgKonc::Forma();
    // With the exposure time of 480 min the measured daily exposure is the effective value.
    o.eWartZm01->setText(u"0.62"_s);
    o.eDopM01->setText(u"0.8"_s);
    o.eDopK01->setText(u"0.19"_s);
    // Preparing the calculator carries the value and limits typed in the form over to the
    // calculator's own fields, so the three texts must be set before this call.
    ASSERT_TRUE(o.PrzygotujKalkulator());
    EXPECT_EQ(o.eSkutPrzysp->text(), u"0.62"_s);
    // A button group reports -1 when none of its buttons is checked: the plane is not preset.
    EXPECT_EQ(o.rgPlaszczGrupa->checkedId(), -1);
    EXPECT_TRUE(DajFrmKalkulator().BrakPlaszczyzny) << "the calculator asks for the plane when it shows";
    // A minimum of 4 for 40 minutes means that one step of the slider is ten minutes.
    EXPECT_EQ(DajFrmKalkulator().tbCzas->minimum(), 4) << "the lowest time is 40 min";
    k.eWartZm01->setText(u"3.1"_s);
    k.eDopM01->setText(u"2.8"_s);
    k.eDopK01->setText(u"1"_s);
    ASSERT_TRUE(k.PrzygotujKalkulator());
    EXPECT_EQ(k.eSumaWekt->text(), u"3.1"_s);
    EXPECT_EQ(k.eDopMK->text(), u"2.8"_s);

    // The 8-hour value is the acceleration times the square root of time / 480. For z, 1.0 *
    // sqrt(240 / 480) = 0.707 is shown as 0.7; for x,y the factor 1.4 makes it 0.99, shown as 1.0;
    // for the hand, 2.0 * sqrt(120 / 480) = 1.0.
    const struct {
        const char16_t* plaszcz; // whole-body: the radio button; hand: empty
        const char16_t *czas, *wart, *rown;
    } cases[] = {
        {u"z", u"240", u"1.0", u"0.7"}, {u"x,y", u"240", u"1.0", u"1.0"}, {u"", u"120", u"2.0", u"1.0"}};
    for (const auto& c : cases) {
        const QString pl = QString::fromUtf16(c.plaszcz);
        if (pl.isEmpty()) {
            k.eCzas->setText(QString::fromUtf16(c.czas));
            k.eSumaWekt->setText(QString::fromUtf16(c.wart));
            k.eCzasExit();
            EXPECT_EQ(k.eRownSumaWekt->text(), QString::fromUtf16(c.rown));
            continue;
        }
        o.eCzas->setText(QString::fromUtf16(c.czas));
        o.eSkutPrzysp->setText(QString::fromUtf16(c.wart));
        // Button 0 is the x,y plane and button 1 is z. Checking a button from code does not emit a
        // click, so the value is computed by the explicit exit call that follows.
        o.rgPlaszczGrupa->button(pl == u"z"_s ? 1 : 0)->setChecked(true);
        o.eCzasExit();
        EXPECT_EQ(o.eRown->text(), QString::fromUtf16(c.rown)) << pl.toStdString();
    }
    // The calculator rates a multiple of 0.5 as small; pregnant women are always 40.
    o.eRown->setText(u"0.4"_s);
    // 0.4 / 0.8 gives the multiple 0.5 for men and women, while juveniles get 0.4 / 0.19, about
    // 2.1, which is large.
    o.ObliczOcenyKalkulatora();
    EXPECT_EQ(o.eKrotnMK->text(), u"0.5"_s);
    EXPECT_TRUE(DajFrmKalkulator().rbOcenaMzczMale->isChecked());
    EXPECT_TRUE(DajFrmKalkulator().rbOcenaMldcDuze->isChecked()) << "0.4 / 0.19";
}

TEST_F(VibrationForms, ATextThatIsNotANumberIsRefusedWithTheFocusBack) {
    TuffrmDrgOgln& o = TuffrmDrgOgln::Forma();
    TuffrmDrgKonc& k = TuffrmDrgKonc::Forma();
    o.rgPlaszczGrupa->button(1)->setChecked(true);
    // Pairs a field with the handler that reads it. The two need not belong together: the limit
    // eDopK01 is read when the value is evaluated, and eRown and eSumaWekt are read by the up/down
    // buttons.
    struct Case {
        QLineEdit* e;
        std::function<void()> wyjscie;
    };
    const Case cases[] = {
        {o.eWartZm01, [&] { o.eWartZm01Exit(o.eWartZm01); }},
        {o.eDopK01, [&] { o.eWartZm01Exit(nullptr); }},
        {o.eWartZm, [&] { o.OnExiteWartZm(); }},
        {o.eWspSz, [&] { o.OnExiteWartWspSz(); }},
        {o.eRownPrzysp, [&] { o.eRownPrzyspExit(); }},
        {o.eSkutPrzysp, [&] { o.eCzasExit(); }},
        {o.eRown, [&] { o.udPoz8hClick(true); }},
        {k.eSumaWekt, [&] { k.udRownPozClick(false); }},
        {k.eCzas, [&] { k.eCzasExit(); }},
    };
    for (const Case& c : cases) {
        // A guard for each case ties the expected message to the one field being spoiled.
        kelm::test::PrompterGuard prompts;
        prompts->expectMessage(u"Niepoprawny format danych !!!"_s);
        const QString stary = c.e->text();
        // This is no number whether the comma or the point is taken as the decimal separator.
        c.e->setText(u"1,x"_s);
        c.wyjscie();
        // Offscreen there may be no focused widget at all; the second condition accepts that, and
        // otherwise the focus must be on the spoiled field.
        EXPECT_TRUE(c.e->hasFocus() || QApplication::focusWidget() == nullptr)
            << c.e->objectName().toStdString();
        // The handlers read several fields, so a valid number has to be back before the next case,
        // or that case would stumble over this field instead of its own. An empty field becomes
        // "1" for the same reason.
        c.e->setText(stary.isEmpty() ? u"1"_s : stary);
    }
    kelm::test::PrompterGuard prompts;
    // The uncertainty field has its own message, which names the field, so it is tested apart from
    // the table.
    prompts->expectMessage(u"Niepoprawny format danych: pole Całkowita niepewność pomiarów."_s);
    o.eCNP->setText(u"abc"_s);
    o.eCNPExit();
}

// A workstation with both vibration factors, one man and one woman employed, and the session
// window on its newest session.
class VibrationInSessionWindow : public kelm::test::SessionWindowOn<kelm::test::VibrationWorkstation> {
protected:
    // The base prepares the database and workstation first, since the employment rows refer to
    // that workstation. One person of each sex is employed because the uncertainty message depends
    // on who works there; the ids 990601 and 990602 follow from the sex code.
    void SetUp() override {
        SessionWindowOn::SetUp();
        for (int plec : {1, 2}) {
            const int id = 990600 + plec;
            exec(u"INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie, Plec) VALUES (:Id, 'Nowak', 'Anna', :P)"_s,
                 {{u"Id"_s, id}, {u"P"_s, plec}});
            exec(u"INSERT INTO OPracow (IdPrac, IdStan, DataZatr) VALUES (:Id, :St, '2010-01-01')"_s,
                 {{u"Id"_s, id}, {u"St"_s, kStan}});
        }
    }
    // Types a later-version value into the form with the window's date edit and returns the codes.
    static Kody wpisz01(TPanelDrgan& f, const QString& Data, const QString& Wart) {
        // The window's own callback comes back afterwards: this one points at a local.
        const auto okna = f.PrzekazOcene;
        // Starts as four zeros, so a callback that is never called shows up as a mismatch with the
        // expected codes.
        Kody k{};
        f.PrzekazOcene = [&k](int M, int K, int KC, int Ml, kelm::core::TDateTime) { k = {M, K, KC, Ml}; };
        // Setting the text does not run eDataExit: the rating sees the new date, but the limits
        // typed into the form are not replaced by those of that date.
        frmPomiar()->eData->setText(Data);
        f.eWartZm01->setText(Wart);
        f.eWartZm01Exit(f.eWartZm01);
        // Must happen before returning, because the temporary callback holds a reference to k,
        // which ends with this function.
        f.PrzekazOcene = okna;
        return k;
    }
};

TEST_F(VibrationInSessionWindow, EnteredRatedSavedAndFoundAgain) {
    kelm::test::PrompterGuard prompts;
    nowaSesja(QDate(2024, 3, 1));
    TfrmPomiar& w = otworz(10100);
    TuffrmDrgKonc& f = TuffrmDrgKonc::Forma();
    EXPECT_EQ(w.LiczbaPaneli, 1) << "no action threshold without a measurement date";
    w.eData->setText(u"2024-03-04"_s);
    // Leaving the date edit is what makes the window choose its panels again; the date lies after
    // 2005-08-27, so the threshold box joins the value box.
    w.eDataExit();
    EXPECT_EQ(w.LiczbaPaneli, 2);
    EXPECT_EQ(f.eDopM01->text(), u"2.8"_s);
    f.eWartZm01->setText(u"3.1"_s);
    f.eWartZm01Exit(f.eWartZm01);
    // 3.1 / 2.8 = 1.107, shown to two decimals.
    EXPECT_EQ(f.eKrotnM01->text(), u"1.11"_s);
    // At 480 minutes the daily exposure equals the measured value, and 3.1 exceeds the threshold
    // of 2.5, hence the label below.
    EXPECT_EQ(f.eRownPrzysp->text(), u"3.1"_s);
    EXPECT_EQ(f.lProgDz->text(), u"Próg działania: przekroczony"_s);
    EXPECT_TRUE(w.rbOcenaMzczDuze->isChecked());
    EXPECT_TRUE(w.rbOcenaKbtDuze->isChecked());
    w.bOK->click();
    ASSERT_EQ(w.result(), kelm::core::mrOk);
    // The click sets the dialog result and Zakoncz finishes the session with it, so the database
    // is examined only afterwards.
    w.Zakoncz(w.result());
    // The value passes through the database's own number type, so the comparison allows for float
    // rounding.
    EXPECT_FLOAT_EQ(scalar(u"SELECT PrzyspDrgK01 FROM PDrgKonc"_s).toFloat(), 3.1f);
    EXPECT_FLOAT_EQ(scalar(u"SELECT RownPrzyspDrgK FROM PDrgKonc"_s).toFloat(), 3.1f);
    // The whole-body measurement of the session is saved too, although its form was not opened.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PDrgOgln"_s).toInt(), 1);

    // The opening makes a new window, so w must not be used from here on; the form f is the shared
    // one and is filled again from the stored measurement.
    otworz(10100);
    EXPECT_EQ(f.eWartZm01->text(), u"3.1"_s);
    EXPECT_EQ(f.eKrotnK01->text(), u"3.1"_s);
    EXPECT_TRUE(window->rbOcenaMzczDuze->isChecked());
    // The measurement keeps the unrounded multiple, 1.107..., whereas the form shows 1.11.
    EXPECT_EQ(window->BiezPomiar->WYB_M, 3.1f / 2.8f);
}

TEST_F(VibrationInSessionWindow, CodesOfTheLaterVersionsByTheDateEditAndTheShownMultiple) {
    kelm::test::PrompterGuard prompts;
    nowaSesja(QDate(2024, 3, 1));
    otworz(10200);
    TuffrmDrgOgln& o = TuffrmDrgOgln::Forma();
    TuffrmDrgKonc& k = TuffrmDrgKonc::Forma();
    // Limits at 480 min: whole-body 0.8 and juveniles 0.19; hand 2.8 and pregnant women with
    // juveniles 1.0.
    k.eDopM01->setText(u"2.8"_s);
    k.eDopK01->setText(u"1"_s);
    // The codes stand for men, women, pregnant women and juveniles, in that order. The rating uses
    // the multiple as displayed: 2.81 / 2.8 is shown as 1 and stays medium, 2.9 / 2.8 as 1.04 and
    // is large. In the last row 0.1 / 0.8 = 0.125 is small for adults, but 0.1 / 0.19 = 0.53 is
    // medium for juveniles.
    const struct {
        TPanelDrgan* f;
        const char16_t *data, *wart;
        Kody kody;
    } cases[] = {
        {&k, u"2024-03-04", u"2.8", {2012, 2012, 3012, 3012}},  // exactly 1: medium
        {&k, u"2024-03-04", u"2.81", {2012, 2012, 3012, 3012}}, // 1.0036 is shown as "1"
        {&k, u"2024-03-04", u"2.9", {3012, 3012, 3012, 3012}},  // just above 1
        {&k, u"2011-04-15", u"0.5", {1024, 1024, 2012, 2012}},  // 0.5 is medium before 2011-04-16
        {&k, u"2011-04-16", u"0.5", {1024, 1024, 1024, 1024}},  // and small from that day
        {&k, u"2005-05-05", u"1.3", {10, 10, 30, 30}},          // plain codes before 2005-05-06
        {&k, u"", u"1.3", {10, 10, 30, 30}},                    // hand: an empty date edit is not dated
        {&o, u"", u"0.4", {2012, 2012, 4012, 3012}},            // whole-body: the session's date counts
        {&o, u"2005-05-05", u"0.4", {20, 20, 40, 30}},          // pregnant women 40 without periods
        {&o, u"2024-03-04", u"0.1", {1024, 1024, 4012, 2012}},  // no qualifying previous measurement
    };
    for (const auto& c : cases) {
        // The limits are typed again before each entry, so a row does not depend on the one before
        // it.
        c.f->eDopM01->setText(c.f == &o ? u"0.8"_s : u"2.8"_s);
        c.f->eDopK01->setText(c.f == &o ? u"0.19"_s : u"1"_s);
        EXPECT_EQ(wpisz01(*c.f, QString::fromUtf16(c.data), QString::fromUtf16(c.wart)), c.kody)
            << (c.f == &o ? "whole-body " : "hand ") << QString::fromUtf16(c.data).toStdString() << " "
            << QString::fromUtf16(c.wart).toStdString();
    }
}

TEST_F(VibrationInSessionWindow, ASmallMultipleWithAQualifyingPreviousMeasurementNeedsNoFurtherOne) {
    kelm::test::PrompterGuard prompts;
    // Two saved sessions give the newer one, which the window opens, a previous measurement to
    // look back on. Both hold 0.2, that is a multiple of 0.2 / 2.8 = 0.07.
    for (const QDate d : {QDate(2021, 1, 10), QDate(2024, 3, 1)}) {
        TSesjaPom& s = nowaSesja(d);
        auto& p = pomiar<TPomCzynnikaDrgKonc>(s, 10100);
        p.DataPom = kelm::core::toDateTime(d);
        p.Przysp01 = 0.2f;
        // The multiples are computed from the value just assigned, so this comes after Przysp01 is
        // set and before the save.
        p.ObliczKrotn();
        ASSERT_TRUE(s.Zapisz(db()));
    }
    otworz(10100);
    TuffrmDrgKonc& k = TuffrmDrgKonc::Forma();
    // Only the first code is compared. A qualifying previous measurement is not enough by itself:
    // 0.7 / 2.8 = 0.25 exceeds 0.2 and gives 1024. In the last row the limit is 0.1 and 0.07 still
    // meets it, although the typed date precedes both stored sessions.
    const struct {
        const char16_t *data, *wart;
        int kodKM;
    } cases[] = {{u"2024-03-04", u"0.2", 1099},  // 0.07 <= 0.2 both times
                 {u"2024-03-04", u"0.7", 1024},  // 0.25 is above the threshold
                 {u"2011-03-02", u"0.2", 1099}}; // 0.1 before 2011-03-03, compared without dates
    for (const auto& c : cases)
        EXPECT_EQ(wpisz01(k, QString::fromUtf16(c.data), QString::fromUtf16(c.wart))[0], c.kodKM)
            << QString::fromUtf16(c.data).toStdString() << " " << QString::fromUtf16(c.wart).toStdString();
}

TEST_F(VibrationInSessionWindow, Version1CodesAndThePlaneClick) {
    kelm::test::PrompterGuard prompts;
    // A date before 2001-07-23 makes the measurements version 1, so the form shows the older
    // limits, 0.1 for women here.
    TSesjaPom& s = nowaSesja(QDate(2000, 5, 1));
    ASSERT_TRUE(s.Zapisz(db()));
    // The window is made anew by each opening: the commands follow the current one.
    TfrmPomiar* w = &otworz(10200);
    TuffrmDrgOgln& o = TuffrmDrgOgln::Forma();
    EXPECT_EQ(o.eDopK->text(), u"0.1"_s);
    // Captures w by reference, so after the pointer is set to a new window the date goes into that
    // window's edit.
    auto wpisz = [&](TPanelDrgan& f, const QString& data, const QString& wart) {
        Kody k{};
        f.PrzekazOcene = [&k](int M, int K, int KC, int Ml, kelm::core::TDateTime) { k = {M, K, KC, Ml}; };
        w->eData->setText(data);
        f.eWartZm->setText(wart);
        f.OnExiteWartZm();
        return k;
    };
    // Women: 0.05 / 0.1 = 0.5. Men: 0.05 / 0.315 = 0.16, which is small on either date.
    EXPECT_EQ(wpisz(o, u"2011-04-15"_s, u"0.05"_s), (Kody{10, 20, 40, 40})) << "women 0.5: medium";
    EXPECT_EQ(wpisz(o, u"2011-04-16"_s, u"0.05"_s), (Kody{10, 10, 40, 40}))
        << "women 0.5: small from 2011-04-16";
    EXPECT_EQ(wpisz(o, u"2011-04-16"_s, u"0.1"_s), (Kody{10, 30, 40, 40}))
        << "whole-body: exactly 1 is large";
    // This k lives to the end of the test, because the plane clicks below report through the
    // callback again, outside the helper.
    Kody k{};
    o.PrzekazOcene = [&k](int M, int K, int KC, int Ml, kelm::core::TDateTime) { k = {M, K, KC, Ml}; };
    o.eWartZm->setText(u"0.05"_s);
    o.OnExiteWartZm();
    // A real click is needed, since it runs the plane's handler, which checking the button from
    // code would not. The date edit still holds 2011-04-16, where typing the same value gave women
    // 10, not 20.
    o.rgPlaszczyznaGrupa->button(0)->click();
    EXPECT_EQ(k, (Kody{10, 20, 40, 40})) << "after a plane click 0.5 stays medium";
    // A negative value (a card of several crest-factor classes) keeps its multiples positive.
    o.eWartZm->setText(u"-0.2"_s);
    o.OnExiteWartZm();
    o.rgPlaszczyznaGrupa->button(1)->click();
    // Button 1 changes the women's limit to 0.13, and the sign is dropped for the multiple: 0.2 /
    // 0.13 = 1.54.
    EXPECT_EQ(o.eDopK->text(), u"0.13"_s);
    EXPECT_EQ(o.eKrotnK->text(), u"1.54"_s);
    EXPECT_EQ(k, (Kody{20, 30, 40, 40}));
    // Asks whether the field would show if its box were shown, so the answer does not depend on
    // the box itself being on screen.
    EXPECT_FALSE(o.eWartZm->isVisibleTo(o.gbV1));

    // A new window for the other factor; wpisz follows because w is reassigned.
    w = &otworz(10100);
    TuffrmDrgKonc& h = TuffrmDrgKonc::Forma();
    // Here a multiple of exactly 1 (0.26 / 0.26) is medium, while the whole-body form rates it
    // large; 0.27 / 0.26 = 1.04 is large in both.
    EXPECT_EQ(wpisz(h, u"2011-04-15"_s, u"0.26"_s), (Kody{10, 20, 40, 40})) << "hand: exactly 1 is medium";
    EXPECT_EQ(wpisz(h, u"2011-04-15"_s, u"0.27"_s), (Kody{10, 30, 40, 40}));
}

TEST_F(VibrationInSessionWindow, TheUncertaintyMessageOncePerEdit) {
    // Switched on before the window opens, so that the form shows the uncertainty field.
    kelm::core::Opcje().RyzykoCNP = true;
    kelm::test::PrompterGuard prompts;
    nowaSesja(QDate(2024, 3, 1));
    TfrmPomiar& w = otworz(10200);
    w.activateWindow();
    kelm::test::pumpEvents();
    ASSERT_TRUE(w.isActiveWindow());
    TuffrmDrgOgln& o = TuffrmDrgOgln::Forma();
    EXPECT_TRUE(o.eCNP->isVisibleTo(o.gb01));
    o.eCNP->setText(u"0.1"_s);
    // 0.8 - 0.1 and 0.8 + 0.1 against 0.8: medium and large for women and men, who are employed.
    QStringList pokazane;
    // Has to be arranged before the value is typed: the message is modal and holds up the entry
    // until this callback records its text and closes it.
    kelm::test::whenModalShown([&pokazane](QWidget* m) {
        pokazane << static_cast<kelm::core::TfrmMessage*>(m)->komunikat();
        static_cast<QDialog*>(m)->reject();
    });
    // The band reaches from 0.7 / 0.8 = 0.875, medium, to 0.9 / 0.8 = 1.125, large, so the rating
    // is uncertain and the mark is set.
    wpisz01(o, u"2024-03-04"_s, u"0.8"_s);
    ASSERT_EQ(pokazane.size(), 1);
    EXPECT_TRUE(pokazane[0].endsWith(u"a wartością kryterialną jest mniejsza od całkowitej pomiaru."_s));
    EXPECT_EQ(w.BiezPomiar->OcenaCNP, 1);
    // The recomputation by the program shows nothing again (the message window would stay open).
    w.activateWindow();
    kelm::test::pumpEvents();
    ASSERT_TRUE(w.isActiveWindow());
    // The null sender stands for a recomputation by the program, not an edit by the user. The
    // window was made active again first, so that the silence cannot be put down to an inactive
    // window.
    o.eWartZm01Exit(nullptr);
    EXPECT_EQ(pokazane.size(), 1);
    EXPECT_EQ(w.BiezPomiar->OcenaCNP, 1);
    // A value far from the limit clears the mark.
    wpisz01(o, u"2024-03-04"_s, u"2"_s);
    EXPECT_EQ(w.BiezPomiar->OcenaCNP, 0);
}

TEST_F(VibrationInSessionWindow, WholeBodyVersion3FromAChangedDateAfterTheUsersAnswer) {
    // A stored limit that already equals the version-3 limit of 0.19 raises no question. With 0.25
    // the user decides: Yes takes version 3 with its limit and clears the measured value to 0, No
    // keeps version 2, the old limit and the value.
    const struct {
        float dopOK01;                 // stored juveniles' limit
        std::optional<ui::Answer> odp; // the question's answer; none: nothing is asked
        int wersja;
        float wynikOK01, przysp01;
    } cases[] = {{0.19f, std::nullopt, 3, 0.19f, 0.5f},
                 {0.25f, ui::Answer::Yes, 3, 0.19f, 0.f},
                 {0.25f, ui::Answer::No, 2, 0.25f, 0.5f}};
    // The increment gives 8, 9 and 10 November 2005: each session is newer than the last, so it is
    // the one opened, and still earlier than the version-3 date of the 12th.
    int dzien = 7;
    for (const auto& c : cases) {
        // A session of its own for each case, the newest one, still of version 2.
        const QDate data(2005, 11, ++dzien);
        // Lets go of the workstation kept from the case before, so that the session just saved
        // there does not carry over in memory.
        stanowisko.reset();
        TSesjaPom& s = nowaSesja(data);
        auto& p = pomiar<TPomCzynnikaDrgOgln>(s, 10200);
        p.DataPom = kelm::core::toDateTime(data);
        p.Wersja = 2;
        p.WartDopK01 = c.dopOK01;
        p.WartDopM01 = 0.8f;
        p.Przysp01 = 0.5f;
        ASSERT_TRUE(s.Zapisz(db()));
        kelm::test::PrompterGuard prompts;
        TfrmPomiar& w = otworz(10200);
        // The answers are queued before the date is changed, because eDataExit asks the question
        // while it runs.
        if (c.odp) {
            prompts->expect(ui::PromptKind::YesNo, *c.odp, {},
                            u"Uaktualnić wartości dopuszczalne (metody pomiaru) ?"_s);
            if (*c.odp == ui::Answer::Yes)
                prompts->expectMessage(u"Należy sprawdzić poprawność wprowadzonych danych pomiarowych."_s);
        }
        w.eData->setText(u"2005-11-12"_s);
        w.eDataExit();
        auto& m = dynamic_cast<TPomCzynnikaDrgOgln&>(*w.BiezPomiar);
        EXPECT_EQ(m.Wersja, c.wersja) << c.dopOK01;
        EXPECT_EQ(m.WartDopK01, c.wynikOK01) << c.dopOK01;
        EXPECT_EQ(m.Przysp01, c.przysp01) << c.dopOK01;
        // The same date read again without a change keeps the version.
        w.DataZmieniona = false;
        // In the No case the edit still shows 2005-11-12, a version-3 date, yet the version stays
        // 2: without a changed date the read neither asks again nor converts.
        m.DajCzynnik()->ZczytajTabyDlaCzynnika(m);
        EXPECT_EQ(m.Wersja, c.wersja);
        // The window works on a measurement of the current workstation, so it goes before the next
        // case resets that workstation; w and m are invalid from here.
        window.reset();
    }
}

TEST_F(VibrationInSessionWindow, AReadThatMeetsATextThatIsNotANumberTakesNothing) {
    kelm::test::PrompterGuard prompts;
    nowaSesja(QDate(2024, 3, 1));
    TfrmPomiar& w = otworz(10100);
    auto& p = dynamic_cast<TPomCzynnikaDrgKonc&>(*w.BiezPomiar);
    TuffrmDrgKonc& f = TuffrmDrgKonc::Forma();
    f.eWartZm01->setText(u"1.5"_s);
    // A successful read first, so that 1.5 is a known value to compare with after the failing one.
    p.DajCzynnik()->ZczytajTabyDlaCzynnika(p);
    ASSERT_EQ(p.Przysp01, 1.5f);
    f.eWartZm01->setText(u"2.5"_s);
    // One valid change and one bad text together: if fields were taken over one by one, 2.5 could
    // reach the measurement before the exception. Both fields must keep their former values.
    f.eProgDz->setText(u"x"_s);
    EXPECT_THROW(p.DajCzynnik()->ZczytajTabyDlaCzynnika(p), kelm::core::Exception);
    EXPECT_EQ(p.Przysp01, 1.5f);
    EXPECT_EQ(p.ProgDz, 2.5f);
    // An uncertainty stored as -1 is shown as 0.00.
    p.CNP = -1;
    // This goes the other way, from the measurement to the form, and changes the display alone.
    p.DajCzynnik()->OdswiezForm(p);
    EXPECT_EQ(f.eCNP->text(), u"0.00"_s);
}

} // namespace
