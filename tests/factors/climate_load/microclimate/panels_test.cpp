// The microclimate entry panels offscreen: ratings of the worker groups, the values each edit
// writes into the measurement, numbers refused with the error box, showing a stored measurement
// without changing it; the cold-stress computation of a card row through the panel form; and
// the panels in the measurement-session window on a database copy: the date moving a cold
// measurement into another version, saving and reopening.

#include "core/bit_btn_with_color.h"
#include "core/modal_result.h"
#include "factors/climate_load/microclimate/kinds.h"
#include "factors/climate_load/microclimate/microclimate_workstation.h"
#include "factors/climate_load/microclimate/panels/mklim_grc_panel.h"
#include "factors/climate_load/microclimate/panels/mklim_umiar_panel.h"
#include "factors/climate_load/microclimate/panels/mklim_zimny_panel.h"
#include "framework/measurement_session_window.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/session_window_fixture.h"
#include "support/test_env.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::climate_load;
using namespace kelm::framework;

namespace {

using Kody = std::array<int, 4>;
// The -1 codes match none of the ratings expected below, so a test can put kBrak into kody before
// an edit and see afterwards whether the panel sent a rating.
constexpr Kody kBrak{-1, -1, -1, -1};

// The three panels are reached through Forma(), and the tests count on getting the same object
// again: the receiver set in SetUp is the one the panel calls later in the test body. The
// receivers write into one kody, so a check of it speaks for whichever panel sent last.
class MicroclimatePanels : public ::testing::Test {
protected:
    void SetUp() override {
        registerMicroclimate(kelm::test::freshFamilies());
        kelm::test::familiesHolder()->registerStandInKinds();
        // The receiver keeps the four group codes in the order men, women, pregnant, juveniles and
        // drops the date. It captures this, so it has to be installed anew for the fixture object
        // of the running test.
        auto zapisz = [this](int M, int K, int KC, int Ml, kelm::core::TDateTime) { kody = {M, K, KC, Ml}; };
        ThofrmMKlimGrc::Forma().PrzekazOcene = zapisz;
        ThofrmMKlimZimny::Forma().PrzekazOcene = zapisz;
        ThofrmMKlimUmiar::Forma().PrzekazOcene = zapisz;
    }
    void TearDown() override { kelm::test::dropFamilies(); }
    // Types the text into the edit and leaves it.
    static void wpisz(QLineEdit* e, const QString& tekst, const std::function<void()>& wyjscie) {
        // QLineEdit::setText does not emit editingFinished, so filling the edit alone would leave
        // the measurement untouched. The caller passes the panel's exit handler, which is run here
        // in place of the user leaving the field.
        e->setText(tekst);
        wyjscie();
    }
    Kody kody = kBrak;
};

// One measurement is carried through the whole test, so the steps depend on their order: the limit
// set by one choice is the starting point of the next, and the table of cases further down relies
// on the class chosen last.
TEST_F(MicroclimatePanels, HotReferenceMultipleAndLevels) {
    kelm::test::PrompterGuard prompter;
    ThofrmMKlimGrc& f = ThofrmMKlimGrc::Forma();
    TPomCzynMKlimGrc p(nullptr, nullptr);
    static_cast<DaneMKlimGrc&>(p) = {2, false, true, 25.0f, 28.0f};
    f.PokazPomiar(p);
    EXPECT_EQ(f.eWartDopWBGT->text(), u"28"_s);
    // The multiple is measured over permissible, 25 / 28 = 0.893, shown with two decimals. The
    // same 25 is exactly 3 below the limit, which still gives level 10 for men and women.
    EXPECT_EQ(f.eKrotnWBGT->text(), u"0.89"_s);
    EXPECT_EQ(kody, (Kody{10, 10, 40, 40})) << "no measurement date: plain levels";
    EXPECT_FALSE(f.rgrpRuchPow->isEnabled());

    // Class 4: air movement counts.
    f.cmbMtbl->setCurrentIndex(4);
    EXPECT_TRUE(f.rgrpRuchPow->isEnabled());
    EXPECT_EQ(p.WartDop, 23.f);
    // With class 4 the limit starts at 23, rises to 25 when air movement is counted and falls to
    // 20 with the second acclimatisation button. The limit is read from the measurement, so the
    // clicks must have recomputed it and not just changed the picture.
    f.rgrpRuchPowGrupa->button(0)->click();
    EXPECT_TRUE(p.OdczRuch);
    EXPECT_EQ(p.WartDop, 25.f);
    f.rgrpZaaklimGrupa->button(1)->click();
    EXPECT_EQ(p.WartDop, 20.f);
    // Class 1 disables the choice and keeps the stored air movement.
    f.cmbMtbl->setCurrentIndex(1);
    EXPECT_FALSE(f.rgrpRuchPow->isEnabled());
    EXPECT_TRUE(p.OdczRuch);
    EXPECT_EQ(p.WartDop, 29.f);

    // D is 29 here, left by the choice of class 1 above. A value equal to the limit stays at level
    // 20 and only 29.1 gives 30, while 26 is the highest of these values to give 10. The juvenile
    // code turns from 40 to 10 only at 16.3, so it does not follow the same limit.
    const struct {
        const char16_t* tekst;
        Kody oczek;
    } cases[] = {{u"29", {20, 20, 40, 40}},   // W = D
                 {u"26", {10, 10, 40, 40}},   // W = D - 3
                 {u"29.1", {30, 30, 40, 40}}, // W > D
                 {u"16.3", {10, 10, 40, 10}}};
    for (const auto& c : cases) {
        wpisz(f.eWartZmWBGT, QString::fromUtf16(c.tekst), [&f] { f.eWartZmWBGTExit(); });
        EXPECT_EQ(kody, c.oczek) << QString::fromUtf16(c.tekst).toStdString();
    }
    // The error has to be scripted before the handler runs, since the handler opens the box
    // itself. A decimal comma is refused: the measurement keeps 16.3 from the last case, and kody
    // stays at kBrak because no rating goes out.
    prompter->expectError(u" Niepoprawna liczba !!!"_s);
    kody = kBrak;
    wpisz(f.eWartZmWBGT, u"2,5"_s, [&f] { f.eWartZmWBGTExit(); });
    EXPECT_EQ(p.WartZm, 16.3f);
    EXPECT_EQ(kody, kBrak);
}

// The panel first shows a measurement with outdoor work, so that showing the second one has to
// uncheck the box. If that change ran the same code as a user's click, it would overwrite the
// stored -5 with 0, as switching outdoor work off does.
TEST_F(MicroclimatePanels, ColdShowingAStoredMeasurementLeavesItAsStored) {
    ThofrmMKlimZimny& f = ThofrmMKlimZimny::Forma();
    TPomCzynMKLimZimny inny(nullptr, nullptr);
    inny.Wersja = 2;
    inny.WartDop = 1200;
    inny.PracaNaZewn = 1;
    f.PokazPomiar(inny);
    TPomCzynMKLimZimny p(nullptr, nullptr);
    p.Wersja = 3;
    p.WartDop = -24;
    p.WartZm = -5;
    p.ICLr = 2;
    p.IREQMin = 1.6f;
    p.DozwCzas = u"Eksp. ciągła"_s;
    f.PokazPomiar(p);
    EXPECT_EQ((std::tuple{p.WartZm, p.WartDop, p.PracaNaZewn, p.DozwCzas}),
              (std::tuple{-5.f, -24.f, 0, u"Eksp. ciągła"_s}));
    EXPECT_FALSE(f.cbPracaNaZewn->isChecked());
    EXPECT_TRUE(f.pWCI->isHidden());
    EXPECT_EQ(f.eWartDop2->text(), u"-24"_s);
    // The clothing multiple is ICLr over IREQMin, 2 / 1.6 = 1.25.
    EXPECT_EQ(f.eICLrKr->text(), u"1.25"_s);
    EXPECT_EQ(f.eWartZm->text(), u"-5"_s);
}

TEST_F(MicroclimatePanels, ColdRatingsByVersion) {
    kelm::test::PrompterGuard prompter;
    ThofrmMKlimZimny& f = ThofrmMKlimZimny::Forma();
    // Version 1: the WCI against 2000.
    TPomCzynMKLimZimny v1(nullptr, nullptr);
    v1.Wersja = 1;
    v1.WartDop = 2000;
    f.PokazPomiar(v1);
    // The limit itself already rates 30 here, unlike the hot panel, where a value equal to the
    // limit is still 20. Of the values below 2000, 1500 gives 20 and 1200 gives 10.
    const struct {
        const char16_t* wci;
        int poziom;
    } wci[] = {{u"1500", 20}, {u"2000", 30}, {u"1200", 10}};
    for (const auto& c : wci) {
        wpisz(f.eWCI, QString::fromUtf16(c.wci), [&f] { f.eWCIExit(); });
        EXPECT_EQ(kody, (Kody{c.poziom, c.poziom, 40, 40})) << QString::fromUtf16(c.wci).toStdString();
    }
    wpisz(f.eWCI, u"1000"_s, [&f] { f.eWCIExit(); });
    EXPECT_EQ(f.eKrotn->text(), u"0.5"_s);

    // Version 2 without outdoor work: the clothing decides.
    TPomCzynMKLimZimny v2(nullptr, nullptr);
    v2.Wersja = 2;
    v2.WartDop = 1200;
    f.UstawWersje(2);
    f.PokazPomiar(v2);
    // Two edits are filled without being left, and the exit of the third brings the three values
    // into the measurement. The clothing of 1.5 is below the required minimum of 1.8, which gives
    // 3012 and the multiple 1.5 / 1.8 = 0.83.
    f.eICLr->setText(u"1.5"_s);
    f.eIREQmin->setText(u"1.8"_s);
    wpisz(f.eIREQn, u"2.4"_s, [&f] { f.eIREQminExit(f.eIREQn); });
    EXPECT_EQ((std::tuple{v2.ICLr, v2.IREQMin, v2.IREQn}), (std::tuple{1.5f, 1.8f, 2.4f}));
    EXPECT_EQ(kody, (Kody{3012, 3012, 4012, 4012}));
    EXPECT_EQ(f.eICLrKr->text(), u"0.83"_s);
    // A text that is not a number stops the values at it.
    prompter->expectError(u" Niepoprawna liczba !!!"_s);
    // The handler called for the faulty edit reports the error and takes nothing, so ICLr stays
    // 1.5 although its edit already holds 0. Called for eICLr, it takes the 0 and then stops at
    // the x, so the valid 3 in eIREQn behind it is not read. Only one error is scripted for the
    // two calls.
    f.eIREQmin->setText(u"x"_s);
    f.eIREQn->setText(u"3"_s);
    wpisz(f.eICLr, u"0"_s, [&f] { f.eIREQminExit(f.eIREQmin); });
    EXPECT_EQ(v2.ICLr, 1.5f);
    f.eIREQminExit(f.eICLr);
    EXPECT_EQ((std::tuple{v2.ICLr, v2.IREQMin, v2.IREQn}), (std::tuple{0.f, 1.8f, 2.4f}));
    EXPECT_EQ(kody, (Kody{1012, 1012, 4012, 4012})) << "ICLr 0 rates 10";

    // Version 3 with outdoor work: twc and the allowed time.
    TPomCzynMKLimZimny v3(nullptr, nullptr);
    v3.Wersja = 3;
    v3.WartDop = -24;
    v3.PracaNaZewn = 1;
    f.UstawWersje(3);
    f.PokazPomiar(v3);
    EXPECT_FALSE(f.eDozwCzas->isHidden());
    EXPECT_EQ(f.lbPracaNaZewn->text(), u"Temperatura chłodzenia powietrzem twc [°C]"_s);
    // Colder is worse, so the comparison runs the other way than for heat: -10 and -20 lie above
    // the limit of -24 and give 1012 and 2012, while -24 itself already gives 3012. At that point
    // the allowed time also changes from continuous exposure to a limited one.
    const struct {
        const char16_t* twc;
        int kod;
        const char16_t* czas;
    } twc[] = {{u"-20", 2012, u"Eksp. ciągła"}, {u"-10", 1012, u"Eksp. ciągła"}, {u"-24", 3012, u"530"}};
    for (const auto& c : twc) {
        wpisz(f.eWartZm, QString::fromUtf16(c.twc), [&f] { f.eWCIExit2(); });
        EXPECT_EQ(kody[0], c.kod) << QString::fromUtf16(c.twc).toStdString();
        EXPECT_EQ(v3.DozwCzas, QString::fromUtf16(c.czas));
        EXPECT_EQ(f.eDozwCzas->text(), QString::fromUtf16(c.czas));
    }
    // Switching outdoor work off: measured 0, level 10, continuous exposure.
    f.cbPracaNaZewn->click();
    EXPECT_EQ((std::tuple{v3.PracaNaZewn, v3.WartZm, v3.DozwCzas}), (std::tuple{0, 0.f, u"Eksp. ciągła"_s}));
    EXPECT_TRUE(f.pWCI->isHidden());
    EXPECT_EQ(kody[0], 1012);
}

TEST_F(MicroclimatePanels, ModerateRatesByPmvOnly) {
    ThofrmMKlimUmiar& f = ThofrmMKlimUmiar::Forma();
    TPomCzynMKLimUmiar p(nullptr, nullptr);
    f.PokazPomiar(p);
    // The accepted range includes both ends: 2.0 and -2 give 10, while -2.01 and 2.5 give 0. The
    // four groups get the same code, since no limit of a particular group is involved.
    const struct {
        const char16_t* pmv;
        int kod;
    } cases[] = {{u"2.0", 10}, {u"-2.01", 0}, {u"-2", 10}, {u"2.5", 0}};
    for (const auto& c : cases) {
        wpisz(f.ePMV, QString::fromUtf16(c.pmv), [&f] { f.ePMVExit(); });
        EXPECT_EQ(kody, (Kody{c.kod, c.kod, c.kod, c.kod})) << QString::fromUtf16(c.pmv).toStdString();
    }
    // kody is cleared first because the last PMV case left a rating in it, which could be taken
    // for one sent by the PPD edit.
    kody = kBrak;
    wpisz(f.ePPD, u"12.5"_s, [&f] { f.ePPDExit(); });
    EXPECT_EQ(p.WartZmPPD, 12.5f);
    EXPECT_EQ(kody, kBrak) << "PPD alone sends no rating";
}

// ---------------------------------------------------------------------------------------
// On a database copy

class MicroclimateInSessionWindow : public kelm::test::SessionWindowOn<kelm::test::MicroclimateWorkstation> {
protected:
    // Shows the factor of the name in the window.
    TGenPomCzynnika& wybierz(const QString& Nazwa) {
        // Selecting an item from code emits no click in Qt, so the window's click handler is
        // called by hand to bring up the panel. The result is the measurement object the window is
        // working on, and callers cast it by reference, so a factor of the wrong kind throws
        // std::bad_cast at once.
        TfrmPomiar& w = *window;
        const QList<QListWidgetItem*> it = w.lbCzynniki->findItems(Nazwa, Qt::MatchStartsWith);
        EXPECT_EQ(it.size(), 1) << Nazwa.toStdString();
        w.lbCzynniki->setCurrentItem(it.value(0));
        w.lbCzynnikiClick();
        return *w.BiezPomiar;
    }
    void zapiszIZamknij() {
        window->bOK->click();
        // The assertion keeps Zakoncz from running when the click did not end in mrOk. In a helper
        // it leaves only this function, so the calling test goes on and its database checks fail
        // as well.
        ASSERT_EQ(window->result(), kelm::core::mrOk);
        window->Zakoncz(window->result());
    }
};

// The three factors are filled in one window before a single save, so the test also shows that
// moving to another factor keeps what was typed for the previous one. The second half reopens the
// window and reads the values from the database copy.
TEST_F(MicroclimateInSessionWindow, EnteredRatedSavedAndFoundAgain) {
    kelm::test::PrompterGuard prompts;
    nowaSesja(QDate(2012, 3, 1));
    TfrmPomiar& w = otworz();
    auto& h = dynamic_cast<TPomCzynMKlimGrc&>(wybierz(u"Mikroklimat gorący"_s));
    EXPECT_EQ(w.LiczbaPaneli, 1);
    ThofrmMKlimGrc& fh = ThofrmMKlimGrc::Forma();
    Kody kody = kBrak;
    fh.PrzekazOcene = [&kody](int M, int K, int KC, int Ml, kelm::core::TDateTime) { kody = {M, K, KC, Ml}; };
    fh.cmbMtbl->setCurrentIndex(2);
    fh.rgrpZaaklimGrupa->button(0)->click();
    // The date is put into the window's edit without leaving it, and the panel's exit still rates
    // by it. Without a date, or with one in 2005, the plain codes come out, and with 2006-01-01
    // the four-digit ones. The limit is 28, so 25 is exactly 3 below it and gives 10, while 25.1
    // gives 20.
    const struct {
        const char16_t *data, *wbgt;
        Kody oczek;
    } daty[] = {{u"", u"25", {10, 10, 40, 40}},
                {u"2006-01-01", u"25.1", {2012, 2012, 4012, 4012}},
                {u"2005-05-05", u"25.1", {20, 20, 40, 40}}};
    for (const auto& c : daty) {
        w.eData->setText(QString::fromUtf16(c.data));
        fh.eWartZmWBGT->setText(QString::fromUtf16(c.wbgt));
        fh.eWartZmWBGTExit();
        EXPECT_EQ(kody, c.oczek) << QString::fromUtf16(c.data).toStdString();
    }
    EXPECT_EQ(h.WartDop, 28.f);

    auto& u = dynamic_cast<TPomCzynMKLimUmiar&>(wybierz(u"Mikroklimat umiarkowany"_s));
    ThofrmMKlimUmiar::Forma().ePMV->setText(u"-0.5"_s);
    ThofrmMKlimUmiar::Forma().ePMVExit();
    EXPECT_EQ(u.WartZmPMV, -0.5f);

    auto& z = dynamic_cast<TPomCzynMKLimZimny&>(wybierz(u"Mikroklimat zimny"_s));
    // The version follows from the session date of 2012-03-01, and the test stops if it is another
    // one, because the twc edit and the allowed time used next belong to version 3.
    ASSERT_EQ(z.Wersja, 3);
    ThofrmMKlimZimny& fz = ThofrmMKlimZimny::Forma();
    // A new measurement has outdoor work switched off, so one click turns it on. This has to come
    // before the twc is entered, because the allowed time depends on it only with outdoor work.
    fz.cbPracaNaZewn->click();
    fz.eWartZm->setText(u"-30"_s);
    fz.eWCIExit2();
    fz.eICLr->setText(u"2.5"_s);
    fz.eIREQminExit(fz.eICLr);
    zapiszIZamknij();
    // The columns are joined into one text, so a single query checks the class, the
    // acclimatisation flag and the air-movement flag. Class 2 with T and N is the choice made by
    // the clicks above, where the air movement was left alone.
    EXPECT_EQ(scalar(u"SELECT Mtbl || OsZaaklim || OdczRuch FROM PMKlmGrc"_s).toString(), u"2TN"_s);
    EXPECT_EQ(scalar(u"SELECT DozwCzas FROM PMKlmZim"_s).toString(), u"230"_s);

    TfrmPomiar& w2 = otworz();
    wybierz(u"Mikroklimat gorący"_s);
    EXPECT_EQ(fh.eWartZmWBGT->text(), u"25.1"_s);
    EXPECT_EQ(fh.cmbMtbl->currentText(), u"2"_s);
    auto& z2 = dynamic_cast<TPomCzynMKLimZimny&>(wybierz(u"Mikroklimat zimny"_s));
    EXPECT_EQ((std::tuple{z2.Wersja, z2.PracaNaZewn, z2.WartZm, z2.ICLr}), (std::tuple{3, 1, -30.f, 2.5f}));
    EXPECT_TRUE(fz.cbPracaNaZewn->isChecked());
    EXPECT_EQ(fz.eDozwCzas->text(), u"230"_s);
    EXPECT_EQ(w2.LiczbaPaneli, 1);
    // The panel object is still there after the first window has closed, and the second window has
    // not shown the moderate factor. A pointer left in the panel would lead to a measurement of
    // the earlier window.
    EXPECT_EQ(ThofrmMKlimUmiar::Forma().Pomiar, nullptr) << "the other panels keep no measurement";
}

TEST_F(MicroclimateInSessionWindow, ADateAcrossTheLastPeriodMovesTheColdMeasurementOnce) {
    kelm::test::PrompterGuard prompts;
    nowaSesja(QDate(2011, 12, 1));
    TfrmPomiar& w = otworz();
    auto& z = dynamic_cast<TPomCzynMKLimZimny&>(wybierz(u"Mikroklimat zimny"_s));
    ASSERT_EQ(z.Wersja, 2);
    ThofrmMKlimZimny& f = ThofrmMKlimZimny::Forma();
    f.cbPracaNaZewn->click();
    // In version 2 this edit holds the WCI, so 1500 is a plausible value. In version 3 the same
    // field holds a temperature, which is why the change of version below must not carry the
    // number over.
    f.eWartZm->setText(u"1500"_s);
    f.eWCIExit2();
    ASSERT_EQ(z.WartZm, 1500.f);
    EXPECT_TRUE(f.eDozwCzas->isHidden());

    // The message is scripted once and before eDataExit, which raises it while it moves the
    // measurement. The later selections of the factor have no answer prepared for a second one.
    prompts->expectMessage(u"Nastąpiła zmiana w ocenie ryzyka zawodowego czynnika mikroklimat zimny, "
                           u"zweryfikuj dane pomiarowe"_s);
    w.eData->setText(u"2012-01-05"_s);
    w.eDataExit();
    // The move replaces the limit with -24 and clears the measured value, since 1500 would make no
    // sense as a temperature in degrees.
    EXPECT_EQ((std::tuple{z.Wersja, z.WartDop, z.WartZm}), (std::tuple{3, -24.f, 0.f}));
    EXPECT_FALSE(f.eDozwCzas->isHidden()) << "the pages follow the new version";
    EXPECT_EQ(f.eWartDop2->text(), u"-24"_s);
    // Reading the pages again asks nothing more.
    wybierz(u"Mikroklimat gorący"_s);
    wybierz(u"Mikroklimat zimny"_s);
    EXPECT_EQ(z.Wersja, 3);
}

TEST_F(MicroclimateInSessionWindow, ColdStressOfACardRowThroughTheForm) {
    // The card editors compute their rows in the calculated-field hook of their detail table.
    const QString wiersz = u"SELECT CAST(:M AS DOUBLE PRECISION) AS M, CAST(0 AS DOUBLE PRECISION) AS W, "
                           u"CAST(-5 AS DOUBLE PRECISION) AS TA, CAST(-5 AS DOUBLE PRECISION) AS TR, "
                           u"CAST(8 AS DOUBLE PRECISION) AS P, CAST(0.2 AS DOUBLE PRECISION) AS VWALK, "
                           u"CAST(:VAR AS DOUBLE PRECISION) AS VAR, CAST(50 AS DOUBLE PRECISION) AS RH, "
                           u"CAST(1.5 AS DOUBLE PRECISION) AS ICL, CAST(1 AS SMALLINT) AS PRACANAZEWN, "
                           u"CAST(0 AS DOUBLE PRECISION) AS V10 FROM RDB$DATABASE"_s;
    // The cases cover the three outcomes: a computed row, a row whose search gives no result, and
    // a row skipped because M is NULL. The typed but empty QVariant is what binds as NULL here.
    const struct {
        QVariant m, var;
        StanIREQ stan;
    } cases[] = {{100.0, 1.0, StanIREQ::Policzony},
                 // A stored row outside the editors' ranges is computed; this one's search ends
                 // by its cap without a result.
                 {100.0, 50.0, StanIREQ::BrakWyniku},
                 {QVariant(QMetaType::fromType<double>()), 1.0, StanIREQ::Pominiety}};
    for (const auto& c : cases) {
        kelm::db::Dataset ds;
        ds.setSelect(wiersz, {{u"M"_s, c.m}, {u"VAR"_s, c.var}});
        // The calculated fields are declared before the dataset opens, because the hook runs for
        // the fetched row and writes its results into them. Their names have to match those the
        // form's function fills in.
        for (const char16_t* pole : {u"pIREQmin", u"pIREQn", u"pICLmin", u"pICLn", u"pWCI"})
            ds.addCalculatedField(QString::fromUtf16(pole), kelm::db::FieldType::Double);
        ds.addCalculatedField(u"pTallowed"_s, kelm::db::FieldType::String, 30);
        WynikIREQ wynik;
        ds.onCalcFields = [&wynik](kelm::db::Dataset& t) { wynik = ThofrmMKlimZimny::ObliczIREQ(t, 3); };
        ds.open(db());
        EXPECT_EQ(wynik.Stan, c.stan);
        // When there is no result, the output fields stay NULL instead of showing zeros that could
        // pass for computed values. This holds for the failed search as well as for the skipped
        // row.
        if (c.stan != StanIREQ::Policzony) {
            EXPECT_TRUE(ds.fieldByName(u"pIREQmin"_s).isNull());
            EXPECT_TRUE(ds.fieldByName(u"pWCI"_s).isNull());
            continue;
        }
        // The values follow the column order of the query, from M to V10. The expected numbers
        // come from the function that takes the data directly, so the comparison checks how the
        // row is read and written back, not the formula itself.
        DaneIREQ d{100.0, 0.0, -5.0, -5.0, 8.0, 0.2, 1.0, 50.0, 1.5, 1, 0.0};
        const WynikIREQ oczek = ObliczIREQ(d, 3);
        EXPECT_DOUBLE_EQ(ds.fieldByName(u"pIREQmin"_s).value().toDouble(), oczek.pIREQmin);
        EXPECT_DOUBLE_EQ(ds.fieldByName(u"pICLn"_s).value().toDouble(), oczek.pICLn);
        // With V10 at 0 there is no wind to cool below the air temperature, so the result is TA
        // itself, -5, and not something warmer.
        EXPECT_DOUBLE_EQ(ds.fieldByName(u"pWCI"_s).value().toDouble(), -5.0) << "twc capped at TA";
        EXPECT_EQ(ds.fieldByName(u"pTallowed"_s).value().toString(), u"Eksp. ciągła"_s);
    }
}

} // namespace
