// Draft (not yet built): the harmful-noise entry panel and the exposure calculator.

#include "core/options.h"
#include "core/program_state.h"
#include "factors/noise/kinds.h"
#include "factors/noise/panels/halas_fiz_panel.h"
#include "factors/noise/register.h"
#include "framework/exposure_calculator.h"
#include "framework/factor_manager.h"
#include "support/families.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::noise;

namespace {

class NoisePanel : public ::testing::Test {
protected:
    void SetUp() override {
        kelm::core::resetOpcje();
        registerNoise(kelm::test::freshFamilies());
        kelm::test::familiesHolder()->registerStandInKinds();
        f = &TvofrmHalasFiz::Forma();
        f->PrzekazOceneHalasFiz = [this](int M, int K, int KC, int Ml, kelm::core::TDateTime) {
            kody = {M, K, KC, Ml};
        };
    }
    void TearDown() override { kelm::test::dropFamilies(); }
    TvofrmHalasFiz* f = nullptr;
    std::array<int, 4> kody{};
};

TEST_F(NoisePanel, PeriodTwoRoundsMeasuredLevelsUp) {
    TPomCzynnikaHalasFiz p(nullptr, nullptr);
    p.Wersja = 2;
    f->PokazPom(p);
    f->eZmPoz->setText(u"87.1"_s);
    f->ObliczKrotnosc(f->eZmPoz);
    EXPECT_EQ(f->eZmPoz->text(), u"88"_s);
    EXPECT_EQ(f->eKrPoz->text(), u"1.26"_s);
    EXPECT_EQ(kody[0], 30);
}

TEST_F(NoisePanel, UncertaintyFrom0To99) {
    const struct {
        const char16_t* tekst;
        const char16_t* komunikat; // empty: accepted
    } cases[] = {{u"9.9", u""}, {u"10", u"Zakres niepewności pomiarowej: od 0 dB do 9.9 dB "}, {u"abc", u"Niepoprawny format"}};
    for (const auto& c : cases) {
        kelm::test::PrompterGuard prompter;
        const QString k = QString::fromUtf16(c.komunikat);
        if (!k.isEmpty()) prompter->expectMessage(k);
        f->eZmPozNP->setText(QString::fromUtf16(c.tekst));
        f->eCNPExit(f->eZmPozNP);
    }
}

TEST_F(NoisePanel, CalculatorGrades) {
    kelm::framework::TfrmKalkulator& k = kelm::framework::DajFrmKalkulator();
    k.UstawOcenyGrup(40, 99, 10, 30);
    EXPECT_FALSE(k.rbOcenaMzczMale->isChecked() || k.rbOcenaMzczSrednie->isChecked() || k.rbOcenaMzczDuze->isChecked());
    EXPECT_EQ(k.gbMezczyzni->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_NE(k.gbKobiety->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(k.rbOcenaKbtWCMale->isChecked());
    EXPECT_TRUE(k.rbOcenaMldcDuze->isChecked());
    kelm::test::PrompterGuard prompter;
    prompter->expectWarning(u"Niewłaściwa ocena ryzyka w UstawOceneRyzyka : 13"_s);
    k.UstawOcenyGrup(13, 0, 0, 0);
    EXPECT_FALSE(k.rbOcenaMzczMale->isChecked());
}

TEST_F(NoisePanel, CalculatorTrackBarFromTheExposureTime) {
    kelm::framework::TfrmKalkulator& k = kelm::framework::DajFrmKalkulator();
    const struct {
        const char16_t* czas;
        int min, max, poz;
        const char16_t* eksp;
    } cases[] = {{u"480", 0, 48, 48, u"480 [min]"}, {u"600", 0, 60, 60, u"600 [min]"}, {u"485", 0, 48, 48, u"480 [min]"}};
    for (const auto& c : cases) {
        k.Przygotuj(f->gbHalasKalkulator, f->eCzas, 0, u"Nagłówek"_s, {}, QString::fromUtf16(c.czas));
        EXPECT_EQ(k.tbCzas->minimum(), c.min);
        EXPECT_EQ(k.tbCzas->maximum(), c.max);
        EXPECT_EQ(k.tbCzas->value(), c.poz);
        EXPECT_EQ(k.lCzasEksp->text(), QString::fromUtf16(c.eksp));
    }
}

} // namespace
