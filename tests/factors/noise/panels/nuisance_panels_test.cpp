// The entry panels of onerous noise, infrasound and ultrasound: offscreen alone (rounding,
// multiples, the conceptual-work box, the bands kept in step) and in the measurement-session window
// on a database copy (room type, grades by the window's date, the single activity's time, saving
// and reopening).

#include "core/delphi.h"
#include "core/modal_result.h"
#include "core/options.h"
#include "factors/noise/kinds.h"
#include "factors/noise/noise_workstation.h"
#include "factors/noise/panels/halas_infra_panels.h"
#include "factors/noise/panels/halas_uc_panel.h"
#include "factors/noise/panels/halas_ultra_panel.h"
#include "factors/noise/register.h"
#include "factors/noise/room_type_dialogs.h"
#include "framework/measurement_session_window.h"
#include "support/families.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/session_window_fixture.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::noise;
using namespace kelm::framework;

namespace {

// Fixture for the panels without a window: a test fills a panel, calls its handler by hand and
// reads the grades the panel hands over through its PrzekazOcene callback.
class InfraPanels : public ::testing::Test {
protected:
    void SetUp() override {
        kelm::core::resetOpcje();
        registerNoise(kelm::test::freshFamilies());
        kelm::test::familiesHolder()->registerStandInKinds();
        // The callback captures this fixture object, so SetUp has to install it anew for the next
        // test. It ignores the date it is given, because these panels stand outside a window.
        auto zapisz = [this](int M, int K, int KC, int Ml, kelm::core::TDateTime) { kody = {M, K, KC, Ml}; };
        TvofrmHalasInfraFiz::Forma().PrzekazOceneHalasInfraFiz = zapisz;
        TvofrmHalasInfraUc::Forma().PrzekazOceneHalasInfraUc = zapisz;
        TvofrmHalasUltra::Forma().PrzekazOceneHalasUltra = zapisz;
    }
    void TearDown() override { kelm::test::dropFamilies(); }
    // Last grades handed over, in the order men, women, pregnant women, juveniles. The values seen
    // here are 10 for a multiple up to 0.5, 20 above that up to 1, and 30 above 1.
    std::array<int, 4> kody{};
};

TEST_F(InfraPanels, BandLevelsRoundUpAndTheGLevelOnlyInVersionTwo) {
    TvofrmHalasInfraFiz& f = TvofrmHalasInfraFiz::Forma();
    TPomCzynnikaHalasInfraFiz p(nullptr, nullptr);
    // The limits are loaded once, and the same record then serves versions 1, 2 and 3.
    UaktLimityHalasInfraFiz(p);
    p.Wersja = 1;
    f.PokazPom(p);
    f.Pasma[0].eZmPoz->setText(u"85.2"_s);
    // Text set from code does not count as a finished edit, so the test calls the handler itself,
    // passing the edited field. The level is rounded before the multiple is taken: 1 dB over the
    // limit gives 10^(1/20) = 1.12, while an unrounded 85.2 would give 1.02.
    f.ObliczKrotnosc(f.Pasma[0].eZmPoz);
    EXPECT_EQ(f.Pasma[0].eZmPoz->text(), u"86"_s);
    EXPECT_EQ(f.Pasma[0].eKrPozKM->text(), u"1.12"_s) << "86 dB against 85 for pregnant women and juveniles";
    EXPECT_EQ(kody, (std::array{10, 10, 30, 30})) << "86 dB against 110 for men and women";

    // The G level is rated by energy against 102. Version 2 rounds 101.3 up to 102, which is 10^0
    // = 1; version 3 shows 101, which is 10^(-1/10) = 0.79.
    const struct {
        int wersja;
        const char16_t *pokazany, *krotnosc;
    } cases[] = {{2, u"102", u"1"}, {3, u"101", u"0.79"}}; // version 3: reformatted, not rounded up
    for (const auto& c : cases) {
        p.Wersja = c.wersja;
        f.PokazPom(p);
        f.eRPozG->setText(u"101.3"_s);
        f.ObliczKrotnosc2(f.eRPozG);
        EXPECT_EQ(f.eRPozG->text(), QString::fromUtf16(c.pokazany)) << c.wersja;
        EXPECT_EQ(f.eKrG->text(), QString::fromUtf16(c.krotnosc)) << c.wersja;
    }
    // A band level that is not a number is refused, recomputes nothing and gives the field its
    // text back.
    kelm::test::PrompterGuard prompter;
    prompter->expectMessage(u"Niepoprawny format danych !!!"_s);
    // Both texts are taken before the field is overwritten, so getting the old level back proves
    // that the panel keeps it apart from the field.
    const QString przed = f.Pasma[1].eZmMaks->text();
    const QString krotnosc = f.Pasma[1].eKrMaks->text();
    f.Pasma[1].eZmMaks->setText(u"x"_s);
    f.ObliczKrotnosc(f.Pasma[1].eZmMaks);
    EXPECT_EQ(f.Pasma[1].eZmMaks->text(), przed);
    EXPECT_EQ(f.Pasma[1].eKrMaks->text(), krotnosc);
}

TEST_F(InfraPanels, OnerousGMethodWithoutConceptualWorkRatesByTheEightHourLevel) {
    TvofrmHalasInfraUc& f = TvofrmHalasInfraUc::Forma();
    TPomCzynnikaHalasInfraUc p(nullptr, nullptr);
    p.Wersja = 2;
    UaktLimityHalasInfraUc(p);
    p.PracaKonc = 1;
    // The stay level is above its limit of 86 while the 8-hour level entered below stays under
    // 102, so a grade of 30 can come from the stay level alone.
    p.RPozGTe = 90;
    f.UstawWidocznosc(p.PracaKonc);
    f.PokazPom(p);
    EXPECT_FALSE(f.pPracaKonc->isHidden());
    f.eRPozG8h->setText(u"85.5"_s);
    f.ObliczKrotnosc2(f.eRPozG8h);
    EXPECT_EQ(f.eRPozG8h->text(), u"85.5"_s) << "version 2 keeps decimals on the onerous panel";
    EXPECT_EQ(kody[0], 30) << "90 dB during the stay against 86; no measurement date, no period";
    // Changing the check box emits its signal, so no handler is called here: the panel itself
    // hides the box, zeroes the stay level and grades again.
    f.cbPracaKonc->setChecked(false);
    EXPECT_TRUE(f.pPracaKonc->isHidden());
    EXPECT_EQ(f.eRPozGTe->text(), u"0"_s);
    // With the stay level gone the 8-hour level decides: 10^(-16.5/10) = 0.02 gives 10 for men,
    // and 10^(-0.5/10) = 0.89 against the lower limit gives 20 for pregnant women.
    EXPECT_EQ(kody[0], 10) << "85.5 dB against 102; no measurement date, no period";
    EXPECT_EQ(kody[2], 20) << "85.5 dB against 86";
    // The copy starts with conceptual work on and a stay level of 90, so the zeros below can only
    // come from reading the panel.
    DaneHalasInfraUc d = p;
    f.CzytajPom(d, 2);
    EXPECT_EQ(d.PracaKonc, 0);
    EXPECT_EQ(d.RPozGTe, 0.f);
    EXPECT_EQ(d.RPozG8h, 85.5f);
}

TEST_F(InfraPanels, UltrasoundMaximumAboveItsLimitRatesEveryGroupLarge) {
    TvofrmHalasUltra& f = TvofrmHalasUltra::Forma();
    TPomCzynnikaHalasUltraFiz p(nullptr, nullptr);
    p.Wersja = 1;
    UaktLimityHalasUltra(p);
    f.PokazPom(p);
    f.Pasma1[0].eZmPoz->setText(u"70"_s);
    f.Wyznacz(0);
    EXPECT_EQ(f.Pasma1[0].eMaks->text(), u"70"_s) << "480 minutes: the maximum is the 8-hour level";
    // The pressure rule gives 10^(-5/20) = 0.56 for juveniles, just over 0.5 and so 20, but
    // 10^(-7/20) = 0.45 against 77, which stays at 10.
    EXPECT_EQ(kody, (std::array{10, 10, 10, 20})) << "70 dB against 80, 77 and 75 for juveniles";
    // Band 0 keeps its low level, so the change to 30 for all four groups comes from this one
    // maximum.
    f.Pasma1[5].eMaks->setText(u"131"_s);
    f.WyznaczPrzekr(5);
    EXPECT_EQ(f.lPrzekr->text(), u"TRUE"_s);
    EXPECT_EQ(kody, (std::array{30, 30, 30, 30})) << "131 dB at 31.5 kHz against 130";
    EXPECT_EQ(f.Pasma1[5].eZmPoz->text(), u"131"_s);
}

TEST_F(InfraPanels, UltrasoundVersionFourKeepsTheRowsOfABandInStep) {
    TvofrmHalasUltra& f = TvofrmHalasUltra::Forma();
    TPomCzynnikaHalasUltraFiz p(nullptr, nullptr);
    p.Wersja = 4;
    UaktLimityHalasUltra(p);
    f.PokazPom(p);
    f.Pasma2[0].eL->setText(u"80"_s);
    // Wyznacz2 takes an edited level and Wyznacz3 an edited maximum. Both must copy the value to
    // the band's other row, whichever of the two rows was edited.
    f.Wyznacz2(f.Pasma2[0].eL);
    EXPECT_EQ(f.Pasma2[0].eLKM_1->text(), u"80"_s);
    EXPECT_EQ(f.Pasma2[0].eKrLK->text(), f.Pasma2[0].eKrLM->text());
    EXPECT_EQ(f.Pasma2[0].eKrLKM_1->text(), f.Pasma2[0].eKrLM->text());
    EXPECT_EQ(f.Pasma2[0].eKrL->text(), u"1"_s) << "80 dB against 80";
    // A multiple of exactly 1 is still 20 for men and women; the same 80 dB exceeds the lower
    // limits of the other two groups.
    EXPECT_EQ(kody, (std::array{20, 20, 30, 30}));
    f.Pasma2[2].eMaxKM_1->setText(u"96"_s);
    f.Wyznacz3(f.Pasma2[2].eMaxKM_1);
    EXPECT_EQ(f.Pasma2[2].eMax->text(), u"96"_s);
    EXPECT_EQ(f.Pasma2[2].eKrMaxK_1->text(), u"1.12"_s) << "96 dB against 95 for pregnant women";
    // Read back: the levels and the single activity's time, which must be a whole number.
    f.eT->setText(u"240"_s);
    f.CzytajPom(p);
    EXPECT_EQ(p.Pasma[0].Leq, 80.f);
    EXPECT_EQ(p.Pasma[2].LMaks, 96.f);
    EXPECT_EQ(p.CzasCzyn, 240);
    // The level is changed together with the bad time to show that a refused read leaves the
    // record's earlier 80 in place.
    f.eT->setText(u"240.5"_s);
    f.Pasma2[0].eL->setText(u"85"_s);
    EXPECT_THROW(f.CzytajPom(p), kelm::core::Exception);
    EXPECT_EQ(p.Pasma[0].Leq, 80.f);
}

// A workstation with onerous noise in room type 2, one man and one woman employed, and its
// session window.
class NuisanceInSessionWindow : public kelm::test::SessionWindowOn<kelm::test::NoiseWorkstation> {
protected:
    void SetUp() override {
        // The base fixture comes first, since the inserts below need its database and workstation.
        SessionWindowOn::SetUp();
        exec(u"INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (:S, 30004, 1)"_s, {{u"S"_s, kStan}});
        exec(u"INSERT INTO OHalU (IDStan, IDCzynn, TypPom) VALUES (:S, 30004, 2)"_s, {{u"S"_s, kStan}});
        for (int plec : {1, 2}) {
            const int id = 990600 + plec;
            // The value 1 or 2 goes into both the sex and the person's id, giving 990601 and
            // 990602. Both are hired in 2010, before the session's date in 2012.
            exec(u"INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie, Plec) VALUES (:Id, 'Nowak', 'Jan', :P)"_s,
                 {{u"Id"_s, id}, {u"P"_s, plec}});
            exec(u"INSERT INTO OPracow (IdPrac, IdStan, DataZatr) VALUES (:Id, :St, '2010-01-01')"_s,
                 {{u"Id"_s, id}, {u"St"_s, kStan}});
        }
        nowaSesja(QDate(2012, 3, 1));
    }
    // The window shows this same shared panel, so values typed here are the ones the window saves.
    static TvofrmHalasUc& panel() { return TvofrmHalasUc::Forma(); }
};

TEST_F(NuisanceInSessionWindow, RoomTypeLimitGradesSavedAndFoundAgain) {
    kelm::test::PrompterGuard prompts;
    TfrmPomiar& w = otworz();
    auto* p = dynamic_cast<TPomCzynnikaHalasUc*>(w.BiezPomiar);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Wersja, 3);
    EXPECT_EQ(panel().eDopPoz->text(), u"55"_s);
    EXPECT_EQ(panel().lRodzPom->text(), OpisPomieszczeniaHalasUc(2));
    std::array<int, 4> kody{};
    // Installed after the window is open, so the grades go to the local array from here on.
    panel().PrzekazOceneHalasUc = [&](int M, int K, int KC, int Ml, kelm::core::TDateTime) {
        kody = {M, K, KC, Ml};
    };
    // A code joins the grade and the months to the next measurement: 3012 is 30 with 12, 1024 is
    // 10 with 24. Against 55 dB the energy rule gives 10^(15/10) = 31.6 for 70 and 10^(-10/10) =
    // 0.1 for 45.
    const struct {
        const char16_t *data, *poziom;
        int kod;
    } cases[] = {
        {u"2011-03-02", u"70", 30},   // no period before 2011-03-03
        {u"2011-03-03", u"70", 3012}, // 31.6 > 0.5: twelve months
        {u"2011-03-03", u"45", 1024}, // 0.1: small, twenty-four months (no earlier measurement)
    };
    for (const auto& c : cases) {
        // The date must be in the window before the handler runs, because the period in the code
        // depends on it.
        w.eData->setText(QString::fromUtf16(c.data));
        panel().eZmPoz->setText(QString::fromUtf16(c.poziom));
        panel().ObliczKrotnosc(panel().eZmPoz);
        EXPECT_EQ(kody[0], c.kod) << QString::fromUtf16(c.data).toStdString();
        EXPECT_EQ(kody[2], c.kod) << "pregnant women and juveniles share the a) limit";
    }
    // The last case left 45 in the field, so 70 is entered again before saving.
    panel().eZmPoz->setText(u"70"_s);
    panel().ObliczKrotnosc(panel().eZmPoz);
    EXPECT_EQ(panel().eKrPoz->text(), u"31.6"_s);
    w.bOK->click();
    ASSERT_EQ(w.result(), kelm::core::mrOk);
    w.Zakoncz(w.result());
    EXPECT_FLOAT_EQ(scalar(u"SELECT ZmPoz FROM PHalU"_s).toFloat(), 70.f);
    EXPECT_EQ(scalar(u"SELECT RodzPomieszcz FROM PHalU"_s).toInt(), 2);

    // No handler is called after reopening: the multiple must come back with the stored level.
    otworz();
    EXPECT_EQ(panel().eZmPoz->text(), u"70"_s);
    EXPECT_EQ(panel().eKrPoz->text(), u"31.6"_s);
}

// A workstation with ultrasound and a session of 2000 (version 1).
class UltraInSessionWindow : public kelm::test::SessionWindowOn<kelm::test::NoiseWorkstation> {
protected:
    void SetUp() override {
        SessionWindowOn::SetUp();
        czynnik(30003);
        nowaSesja(QDate(2000, 6, 1));
    }
    static TvofrmHalasUltra& panel() { return TvofrmHalasUltra::Forma(); }
};

TEST_F(UltraInSessionWindow, TheSingleActivitysTimeAgainstTheExposureTime) {
    kelm::test::PrompterGuard prompts;
    TfrmPomiar& w = otworz();
    auto* p = dynamic_cast<TPomCzynnikaHalasUltraFiz*>(w.BiezPomiar);
    ASSERT_TRUE(p);
    EXPECT_EQ(w.LiczbaPaneli, 3);
    w.eCzasEksp->setText(u"240"_s);
    // The message has to be announced before the handler that raises it. 300 minutes exceed the
    // exposure of 240, while the 240 entered next equals it and is accepted.
    prompts->expectMessage(u"nie może być większy"_s);
    panel().eT->setText(u"300"_s);
    panel().eTExit();
    EXPECT_EQ(prompts->calls.size(), 1);
    // The single activity lasts the whole exposure: its maximum level over 240 minutes referred to 8 hours.
    panel().eT->setText(u"240"_s);
    panel().Pasma1[0].eMaks->setText(u"90"_s);
    panel().WyznaczPrzekr(0);
    // Half of the 8 hours takes off 3.01 dB: 90 + 10·log10(240/480) = 86.99, shown as 87. The
    // multiple is then 10^(7/20) = 2.24.
    EXPECT_EQ(panel().Pasma1[0].eZmPoz->text(), u"87"_s);
    EXPECT_EQ(panel().Pasma1[0].eKrPoz->text(), u"2.24"_s) << "87 dB against 80";
    w.bOK->click();
    ASSERT_EQ(w.result(), kelm::core::mrOk);
    w.Zakoncz(w.result());
    EXPECT_FLOAT_EQ(scalar(u"SELECT ZmPoz10 FROM PHalUltF"_s).toFloat(), 87.f);
    EXPECT_EQ(scalar(u"SELECT CzasCzyn FROM PHalUltF"_s).toInt(), 240);
}

} // namespace
