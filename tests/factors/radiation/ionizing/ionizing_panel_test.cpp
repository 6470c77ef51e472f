// The ionizing data form driven by keys offscreen (a new measurement's notes and rating, the device
// and substance points of the choices, the activity class by group, a refused activity, the name's
// length, the points that cannot be typed over), and the panels in the measurement-session window:
// the note of an exceeded dose as a third page, a device described, rated, saved and shown again.

#include "core/modal_result.h"
#include "factors/radiation/ionizing/ionizing_workstation.h"
#include "factors/radiation/ionizing/panels/ionizing_panel.h"
#include "framework/measurement_session_window.h"
#include "framework/workstation_factor.h"
#include "support/families.h"
#include "support/printers.h"
#include "support/screen_layout.h"
#include "support/scripted_prompter.h"
#include "support/session_window_fixture.h"
#include "support/test_env.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::ionizing;

namespace {

using Oceny = std::array<int, 4>;

class IonizingPanel : public ::testing::Test {
protected:
    void SetUp() override {
        registerIonizing(kelm::test::freshFamilies());
        kelm::test::familiesHolder()->registerStandInKinds();
        forma().show();
        forma().activateWindow();
        kelm::test::pumpEvents();
    }
    void TearDown() override { kelm::test::dropFamilies(); }
    static TfrmPromJon& forma() { return TfrmPromJon::Forma(); }
    static TGenCzynnik& rodzaj() { return *ZarzadcaCzynnikow().DajCzynnik(23); }
    // The measurement's panels taken as the session window takes them, with the rating kept.
    void pokaz(TPomCzynPromJon& p) {
        rodzaj().DajTabyDlaCzynnika(p, [this](int M, int K, int KC, int Ml, kelm::core::TDateTime Data) {
            oceny = {M, K, KC, Ml};
            EXPECT_EQ(Data, 0);
        });
        rodzaj().OdswiezForm(p);
    }
    // The factor of a measurement of its own.
    static std::unique_ptr<TGenSpecCzynnik> nowy() {
        return std::make_unique<TGenSpecCzynnik>(TPomCzynPromJon::IdCzynnika, u"50010"_s,
                                                 u"Promieniowanie jonizujące"_s, nullptr, &rodzaj(), 0, QString(), 1);
    }
    Oceny oceny{-1, -1, -1, -1};
};

TEST_F(IonizingPanel, ANewMeasurementShowsBothNotesAndTheLowestLevel) {
    TPomCzynPromJon p(nullptr, nowy());
    pokaz(p);
    TfrmPromJon& f = forma();
    EXPECT_EQ(f.lUwagaUrz->text(), u" Uwaga: Nie wszystkie parametry dla urządzenia zostały określone"_s);
    EXPECT_EQ(f.lUwagaSubst->text(),
              u" Uwaga: Nie wszystkie parametry dla substancji promieniotwórczej zostały określone"_s);
    EXPECT_EQ(f.eWartRyzykaUrz->text(), u"0"_s);
    EXPECT_EQ(f.eWartRyzykaSubst->text(), u"0"_s);
    EXPECT_EQ(oceny, (Oceny{1099, 1099, 1099, 1099}));
    EXPECT_EQ(f.cbImax->currentIndex(), -1);
    EXPECT_EQ(f.cbImax->count(), 4);
}

TEST_F(IonizingPanel, DeviceChoicesGivePointsAndTheLevel) {
    kelm::test::PrompterGuard prompts;
    TPomCzynPromJon p(nullptr, nowy());
    pokaz(p);
    TfrmPromJon& f = forma();
    kelm::test::wpiszJon(f.eNazwaUrz, u"Aparat RTG"_s);
    const struct {
        int emax, imax, blokada;
        QString punkty;
        int kod;
    } cases[] = {{2, 2, 1, u"5"_s, 2099}, {3, 3, 1, u"7"_s, 3099}, {0, 1, 0, u"1"_s, 1099}};
    for (const auto& c : cases) {
        kelm::test::wybierzJon(f.cbEmaxUrz, c.emax);
        kelm::test::wybierzJon(f.cbImax, c.imax);
        kelm::test::wybierzJon(f.cbBlokada, c.blokada);
        EXPECT_EQ(f.eWartRyzykaUrz->text(), c.punkty);
        EXPECT_EQ(oceny[0], c.kod);
        EXPECT_EQ(oceny[3], c.kod) << "every group alike";
    }
    EXPECT_TRUE(f.lUwagaUrz->text().isEmpty()) << "the device is described in full";
    EXPECT_FALSE(f.lUwagaSubst->text().isEmpty());

    // The points are computed: typing over them changes nothing.
    EXPECT_TRUE(f.eWartRyzykaUrz->isReadOnly());
    f.eWartRyzykaUrz->setFocus();
    QTest::keyClicks(f.eWartRyzykaUrz, u"9"_s);
    EXPECT_EQ(f.eWartRyzykaUrz->text(), u"1"_s);

    // The name holds what its column holds.
    kelm::test::wpiszJon(f.eNazwaUrz, QString(40, u'X'));
    EXPECT_EQ(f.eNazwaUrz->text(), QString(32, u'X'));

    rodzaj().ZczytajTabyDlaCzynnika(p);
    EXPECT_EQ(p.NazwaUrz, QString(32, u'X'));
    EXPECT_EQ(p.WartRyzykaUrz, 1);
    EXPECT_EQ(p.Imax, 1);
    EXPECT_EQ(p.MAKS_M, 1.f);
}

TEST_F(IonizingPanel, SubstancePointsFromTheActivityClassOfItsGroup) {
    kelm::test::PrompterGuard prompts;
    TPomCzynPromJon p(nullptr, nowy());
    pokaz(p);
    TfrmPromJon& f = forma();
    kelm::test::wpiszJon(f.eNazwaSubst, u"Co-60"_s);
    for (QComboBox* c : f.WyborySubstancji())
        kelm::test::wybierzJon(c, 3);
    kelm::test::wybierzJon(f.cbGrupa, 0);
    kelm::test::wpiszJon(f.eAktyw, u"1"_s);
    EXPECT_EQ(f.AktywPrzedz, 2) << "group 1 at exactly 1 MBq";
    EXPECT_EQ(f.eWartRyzykaSubst->text(), u"20"_s);
    EXPECT_EQ(oceny[0], 3099);
    EXPECT_TRUE(f.lUwagaSubst->text().isEmpty());
    kelm::test::wybierzJon(f.cbGrupa, 1);
    EXPECT_EQ(f.AktywPrzedz, 1) << "group 2 at 1 MBq";
    EXPECT_EQ(f.eWartRyzykaSubst->text(), u"19"_s);
    kelm::test::wybierzJon(f.cbGrupa, 3);
    kelm::test::wpiszJon(f.eAktyw, u"99.9"_s);
    EXPECT_EQ(f.AktywPrzedz, 0) << "group 4 below 100 MBq";
    EXPECT_EQ(f.eWartRyzykaSubst->text(), u"18"_s);
    EXPECT_EQ(oceny[0], 2099);

    // A text that is no number: refused, the focus back, nothing recomputed.
    prompts->expectError(u" Niepoprawna liczba !!!"_s);
    kelm::test::wpiszJon(f.eAktyw, u"1,5x"_s);
    EXPECT_TRUE(f.eAktyw->hasFocus());
    EXPECT_EQ(f.eWartRyzykaSubst->text(), u"18"_s);
    // Read back in that state nothing is taken.
    p.NazwaSubst = u"stare"_s;
    EXPECT_ANY_THROW(rodzaj().ZczytajTabyDlaCzynnika(p));
    EXPECT_EQ(p.NazwaSubst, u"stare"_s);
    kelm::test::wpiszJon(f.eAktyw, u"0"_s);
    EXPECT_FALSE(f.lUwagaSubst->text().isEmpty()) << "an activity of 0 is not a description";
}

class IonizingInSessionWindow : public kelm::test::SessionWindowOn<kelm::test::IonizingWorkstation> {
protected:
    static bool naStronie(QGroupBox* gb, TfrmPomiar& w) { return gb->parentWidget() && gb->window() == &w; }
    TfrmPomiar& otworzJon() {
        TfrmPomiar& w = otworz(50010);
        w.activateWindow();
        kelm::test::pumpEvents();
        return w;
    }
};

TEST_F(IonizingInSessionWindow, ADeviceDescribedRatedSavedAndShownAgain) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    pracownik(905, 60); // above the limit in 2024
    nowaSesja(QDate(2024, 6, 30));
    TfrmPomiar& w = otworzJon();
    TfrmPromJon& f = TfrmPromJon::Forma();
    ASSERT_TRUE(naStronie(f.gbPromJonUrz, w));
    ASSERT_TRUE(naStronie(f.gbPromJonSubst, w));
    ASSERT_TRUE(naStronie(f.gbPromJonInfo, w)) << "the note of the exceeded dose";
    EXPECT_EQ(w.pcDanePom->tabText(3), u"Informacja dodatkowa"_s);
    // A measurement date typed in is kept: no admissible values refuse it.
    kelm::test::wpiszJon(w.eData, kelm::core::DateToStr(QDate(2024, 7, 2)));
    EXPECT_EQ(w.eData->text(), kelm::core::DateToStr(QDate(2024, 7, 2)));

    kelm::test::wpiszJon(f.eNazwaUrz, u"Aparat RTG"_s);
    kelm::test::wybierzJon(f.cbEmaxUrz, 3);
    kelm::test::wybierzJon(f.cbImax, 3);
    kelm::test::wybierzJon(f.cbBlokada, 1);
    EXPECT_EQ(f.eWartRyzykaUrz->text(), u"7"_s);
    EXPECT_TRUE(w.rbOcenaMzczDuze->isChecked()) << "7 points: level 30";

    w.bOK->click();
    ASSERT_EQ(w.result(), kelm::core::mrOk);
    w.Zakoncz(w.result());
    EXPECT_EQ(scalar(u"SELECT NazwaUrz || '/' || WartRyzykaUrz || '/' || EmaxUrz || Imax || Blokada || '/' || "
                     u"PrzekrDawka || '/' || Grupa FROM PPrmJon"_s)
                  .toString(),
              u"Aparat RTG/7/331/1/-1"_s);

    otworzJon();
    EXPECT_EQ(f.eNazwaUrz->text(), u"Aparat RTG"_s);
    EXPECT_EQ(f.eWartRyzykaUrz->text(), u"7"_s);
    EXPECT_EQ(f.cbBlokada->currentIndex(), 1);

    // With the card computed the page only shows the card's values: the points stay readable.
    exec(u"UPDATE PCzynSes SET Status = 3 WHERE IdCzynn = 50010"_s);
    otworzJon();
    EXPECT_FALSE(f.eWartRyzykaUrz->isEnabled());
    EXPECT_EQ(f.eWartRyzykaUrz->text(), u"7"_s);
    const QPalette p = f.eWartRyzykaUrz->palette();
    EXPECT_GE(kelm::test::contrast(p.color(QPalette::Disabled, QPalette::Text),
                                   p.color(QPalette::Disabled, QPalette::Base)),
              3.0);
}

} // namespace
