// The biological entry panel offscreen: the hazard group shown and rated, lowered and raised
// again by its box, the forbidden-work box offered only when the window counts pregnant women or
// juveniles; and in the measurement-session window on a database copy: an agent of the fixed
// ratings without a panel and detail card, the panel's values saved and found again.

#include "core/bit_btn_with_color.h"
#include "core/modal_result.h"
#include "factors/climate_load/biological/biological_workstation.h"
#include "factors/climate_load/biological/kinds.h"
#include "factors/climate_load/biological/panels/biol_panel.h"
#include "framework/factor_manager.h"
#include "framework/measurement_session_window.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/session_window_fixture.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::climate_load;
using namespace kelm::framework;

namespace {

using BiolOceny = std::array<int, 4>;

class BiologicalPanel : public ::testing::Test {
protected:
    void SetUp() override {
        registerBiological(kelm::test::freshFamilies());
        kelm::test::familiesHolder()->registerStandInKinds();
        TfrmBiol::Forma().PrzekazOceneBiol = [this](int M, int K, int KC, int Ml, kelm::core::TDateTime) {
            oceny = {M, K, KC, Ml};
        };
    }
    void TearDown() override { kelm::test::dropFamilies(); }
    static std::unique_ptr<TPomCzynnikaBiol> pomiar(int grupa, int uszcz, int ogr, int wzbr) {
        auto p = std::make_unique<TPomCzynnikaBiol>(nullptr, nullptr);
        p->GrZagr = grupa;
        p->UszczGrZagr = uszcz;
        p->OgrZagr = ogr;
        p->PrWzbrKcMl = wzbr;
        return p;
    }
    BiolOceny oceny{-1, -1, -1, -1};
};

TEST_F(BiologicalPanel, TheGroupIsRatedAndTheLoweringBoxMovesItByOne) {
    TfrmBiol& f = TfrmBiol::Forma();
    const struct {
        int grupa, uszcz, ogr;
        const char16_t* pokazana;
        int ocena;
        bool boxWidoczny;
        const char16_t* poKliknieciu; // the group after a click on the lowering box
        int ocenaPo;
    } cases[] = {
        {3, 1, 0, u"3", 30, true, u"2", 20}, // lowered: medium
        {2, 1, 1, u"2", 20, true, u"3", 30}, // stored lowered from 3; unticked: large again
        {4, 1, 0, u"4", 30, true, u"3", 30}, // lowered 4 is still large
        {2, 0, 0, u"2", 20, false, nullptr, 0}, {1, 0, 0, u"1", 10, false, nullptr, 0},
        {0, 0, 0, u"0", 10, false, nullptr, 0}, // no parameters: small
    };
    for (const auto& c : cases) {
        auto pp = pomiar(c.grupa, c.uszcz, c.ogr, 0);
        TPomCzynnikaBiol& p = *pp;
        f.PokazPom(p);
        EXPECT_EQ(f.lGrZagr->text(), QString::fromUtf16(c.pokazana));
        EXPECT_EQ(oceny, (BiolOceny{c.ocena, c.ocena, c.ocena, c.ocena})) << c.grupa;
        EXPECT_EQ(!f.cbUszczGrZagr->isHidden(), c.boxWidoczny) << c.grupa;
        EXPECT_EQ(f.cbUszczGrZagr->isChecked(), c.ogr == 1);
        EXPECT_TRUE(f.cbPrWzbrKcMl->isHidden()) << "nobody forbidden work concerns";
        if (!c.poKliknieciu) continue;
        f.cbUszczGrZagr->click();
        EXPECT_EQ(f.lGrZagr->text(), QString::fromUtf16(c.poKliknieciu));
        EXPECT_EQ(oceny, (BiolOceny{c.ocenaPo, c.ocenaPo, c.ocenaPo, c.ocenaPo})) << c.grupa;
        f.CzytajPom(p);
        EXPECT_EQ(p.GrZagr, c.poKliknieciu[0] - u'0');
        EXPECT_EQ(p.OgrZagr, c.ogr == 1 ? 0 : 1);
        EXPECT_EQ(p.PrWzbrKcMl, 0) << "the box was not offered";
    }
}

TEST_F(BiologicalPanel, WithoutPregnantWomenOrJuvenilesNoForbiddenWorkIsAskedOrWritten) {
    TfrmBiol& f = TfrmBiol::Forma();
    auto pp = pomiar(2, 0, 0, 2); // stored "yes" from a time juveniles worked there
    TPomCzynnikaBiol& p = *pp;
    f.PokazPom(p);
    EXPECT_TRUE(f.cbPrWzbrKcMl->isHidden());
    EXPECT_EQ(oceny, (BiolOceny{20, 20, 20, 20}));
    f.CzytajPom(p);
    EXPECT_EQ(p.PrWzbrKcMl, 0);
    EXPECT_EQ(p.DajWynikPom(), u"a) 2"_s);
    EXPECT_EQ(p.DajNazweParamIJedn(), u"a) grupa zagrożenia"_s);
}

// ---------------------------------------------------------------------------------------
// In the measurement-session window

class BiologicalInSessionWindow : public kelm::test::SessionWindowOn<kelm::test::BiologicalWorkstation> {
protected:
    TPomCzynnikaBiol& wybierz(const QString& Nazwa) {
        TfrmPomiar& w = *window;
        const QList<QListWidgetItem*> it = w.lbCzynniki->findItems(Nazwa, Qt::MatchStartsWith);
        EXPECT_EQ(it.size(), 1) << Nazwa.toStdString();
        w.lbCzynniki->setCurrentItem(it.value(0));
        w.lbCzynnikiClick();
        return dynamic_cast<TPomCzynnikaBiol&>(*w.BiezPomiar);
    }
    // An employee of the workstation from 2010 (Plec 1 man, 3 pregnant woman).
    static void pracownik(int Id, int Plec) {
        exec(u"INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie, Plec) VALUES (:Id, 'Nowak', 'Anna', :P)"_s,
             {{u"Id"_s, Id}, {u"P"_s, Plec}});
        exec(u"INSERT INTO OPracow (IdPrac, IdStan, DataZatr) VALUES (:Id, :S, '2010-01-01')"_s,
             {{u"Id"_s, Id}, {u"S"_s, kStan}});
    }
    // The panel's ratings from now on (until the window shows another measurement).
    void lapOceny() {
        TfrmBiol::Forma().PrzekazOceneBiol = [this](int M, int K, int KC, int Ml, kelm::core::TDateTime) {
            oceny = {M, K, KC, Ml};
        };
    }
    void ok() {
        window->bOK->click();
        ASSERT_EQ(window->result(), kelm::core::mrOk);
        window->Zakoncz(window->result());
    }
    QString wiersz3900() {
        return scalar(
                   u"SELECT GrZagr || '/' || OgrZagr || '/' || PrWzbrKcMl FROM PCzBiol WHERE IDCzynn = 3900"_s)
            .toString();
    }
    BiolOceny oceny{-1, -1, -1, -1};
};

TEST_F(BiologicalInSessionWindow, RatedOnThePanelSavedAndFoundAgain) {
    kelm::test::PrompterGuard prompts;
    czynnik(3900);
    czynnik(3005);
    pracownik(900101, 1);
    pracownik(900102, 3);
    nowaSesja(QDate(2016, 9, 1));
    TfrmPomiar& w = otworz();
    ASSERT_EQ(w.IleKobietWCiazy, 1);

    wybierz(u"Agent stały 3005"_s);
    EXPECT_EQ(w.LiczbaPaneli, 0) << "the fixed ratings have no panel";
    EXPECT_FALSE(w.bDanePom->isEnabled()) << "no detail card";

    TPomCzynnikaBiol& p = wybierz(u"Bakteria obniżalna"_s);
    EXPECT_EQ(w.LiczbaPaneli, 1);
    TfrmBiol& f = TfrmBiol::Forma();
    EXPECT_EQ(f.gbBiol->parentWidget()->window(), &w) << "the panel is lent to the window";
    ASSERT_FALSE(f.cbPrWzbrKcMl->isHidden()) << "a pregnant woman is employed";
    EXPECT_FALSE(f.cbPrWzbrKcMl->isChecked());
    lapOceny();
    f.cbUszczGrZagr->click();
    EXPECT_EQ(oceny, (BiolOceny{20, 20, 20, 20}));
    f.cbPrWzbrKcMl->click();
    EXPECT_EQ(oceny, (BiolOceny{20, 20, 40, 40})) << "forbidden work: pregnant women and juveniles";
    ok();
    EXPECT_EQ(p.Dane(), (PomiarBiol{3900, 2, 1, 1, 2}));
    EXPECT_EQ(p.DajWynikPom(), u"a) 2\r\nb) Tak\r\nc) Tak"_s);
    EXPECT_EQ(wiersz3900(), u"2/1/2"_s);

    TfrmPomiar& w2 = otworz();
    wybierz(u"Bakteria obniżalna"_s);
    EXPECT_EQ(f.lGrZagr->text(), u"2"_s);
    EXPECT_TRUE(f.cbUszczGrZagr->isChecked());
    EXPECT_TRUE(f.cbPrWzbrKcMl->isChecked());
    // Any measurement date is accepted (there are no limit values to refresh).
    w2.eData->setText(u"2016-09-05"_s);
    w2.eDataExit();
    EXPECT_EQ(w2.eData->text(), u"2016-09-05"_s);
    EXPECT_EQ(f.lGrZagr->text(), u"2"_s);

    // Without pregnant women or juveniles the question goes and its answer is not kept.
    exec(u"UPDATE OPracow SET DataZak = '2015-12-31' WHERE IdPrac = 900102"_s);
    otworz();
    wybierz(u"Bakteria obniżalna"_s);
    EXPECT_TRUE(f.cbPrWzbrKcMl->isHidden());
    ok();
    EXPECT_EQ(wiersz3900(), u"2/1/0"_s);
}

} // namespace
