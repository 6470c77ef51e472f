// The static-load and monotony entry panels offscreen: the ratings of the worker groups as the
// edits are left, a text that is not a number stopping the rating with the conversion message
// (nothing sent, nothing read into the measurement), a stored measurement shown and rated at
// once; and both panels in the measurement-session window on a database copy: the juveniles
// rated by the window's counts, saving and reopening.

#include "core/modal_result.h"
#include "factors/climate_load/static_monotony/kinds.h"
#include "factors/climate_load/static_monotony/panels/monotypia_panel.h"
#include "factors/climate_load/static_monotony/panels/obc_stat_panel.h"
#include "factors/climate_load/static_monotony/static_monotony_workstation.h"
#include "framework/factor_manager.h"
#include "framework/measurement_session_window.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/session_window_fixture.h"
#include "support/test_env.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::climate_load;
using namespace kelm::framework;

namespace {

using SmOceny = std::array<int, 4>;
// Ratings are 10, 20 or 30, so -1 left in place shows that no rating was sent.
constexpr SmOceny kSmBrak{-1, -1, -1, -1};

// Types the text into the edit and leaves it.
void smWpisz(QLineEdit* e, const QString& tekst) {
    // In Qt setText does not emit editingFinished, so the signal is sent by hand. Tests use plain
    // setText to fill an edit without causing a rating.
    e->setText(tekst);
    Q_EMIT e->editingFinished();
}

// The panels are shared objects reached through Forma(), so the fixture hooks its own receiver
// into both and the tests read the last ratings sent from oceny.
class StaticMonotonyPanels : public ::testing::Test {
protected:
    void SetUp() override {
        registerStaticMonotony(kelm::test::freshFamilies());
        kelm::test::familiesHolder()->registerStandInKinds();
        // One receiver serves both panels and keeps the ratings in the order M, K, KC, Ml. A later
        // rating overwrites an earlier one.
        auto zapisz = [this](int M, int K, int KC, int Ml, kelm::core::TDateTime Data) {
            oceny = {M, K, KC, Ml};
            EXPECT_EQ(Data, 0) << "the window chooses the next date";
        };
        TvofrmObcStat::Forma().PrzekazOceneObcStat = zapisz;
        TvofrmMonotypia::Forma().PrzekazOceneMonotypia = zapisz;
    }
    void TearDown() override { kelm::test::dropFamilies(); }
    SmOceny oceny = kSmBrak;
};

TEST_F(StaticMonotonyPanels, StaticLoadRatesEachRowAsItsEditsAreLeft) {
    TvofrmObcStat& f = TvofrmObcStat::Forma();
    EXPECT_EQ(f.gbObcStat->title(), u"Obciążenie statyczne: "_s);
    // One edit without a number would stop the rating, so each gets a 0 first. Nothing is rated
    // yet, as no edit is left.
    for (QLineEdit* e : f.Edycje)
        e->setText(u"0"_s);
    // The rows build on each other, as typed texts stay in the edits: the men's 30 from 70.01 is
    // still there in the rows after it. Changing the order changes the expected ratings.
    const struct {
        QLineEdit* edycja;
        const char16_t* tekst;
        SmOceny oczek;
    } cases[] = {
        {f.eWM1, u"50", {10, 10, 10, 10}},    // forced 1 at 50: small
        {f.eWM1, u"70.01", {30, 10, 10, 10}}, // above 70: large
        {f.eNKMl1, u"100", {30, 20, 20, 20}}, // unforced 1 never above medium; no window: juveniles as K
        {f.eWMl3, u"29.9", {30, 20, 20, 20}}, // the girls' row counts only with girls employed
        {f.eNM2, u"0", {30, 20, 20, 20}},
    };
    for (const auto& c : cases) {
        smWpisz(c.edycja, QString::fromUtf16(c.tekst));
        EXPECT_EQ(oceny, c.oczek) << c.edycja->objectName().toStdString() << " "
                                  << QString::fromUtf16(c.tekst).toStdString();
    }
}

TEST_F(StaticMonotonyPanels, ATextThatIsNotANumberStopsTheRatingAndChangesNothing) {
    kelm::test::PrompterGuard prompts;
    TvofrmObcStat& fs = TvofrmObcStat::Forma();
    TvofrmMonotypia& fm = TvofrmMonotypia::Forma();
    TPomCzynnikaObcStat os(nullptr, nullptr);
    os.CzasyPozycji[0] = 12.5f;
    // PokazPom only fills the edits. If it sent a rating, the comparison with kSmBrak below would
    // fail.
    fs.PokazPom(os);
    TPomCzynnikaMonotypia mo(nullptr, nullptr);
    mo.LiczbaPow2 = 900;
    fm.PokazPom(mo);
    EXPECT_EQ(fs.eWM1->text(), u"12.5"_s);
    EXPECT_EQ(fm.eDo10->text(), u"900"_s);

    // The warning comes up while the edit is being left, so it must be announced beforehand. The
    // panel shows 12.5 with a point, and a comma is refused.
    prompts->expectWarning(u"'2,5' nie jest poprawną wartością liczbową"_s);
    smWpisz(fs.eNKMl2, u"2,5"_s);
    prompts->expectWarning(u"'12a' nie jest poprawną liczbą całkowitą"_s);
    smWpisz(fm.ePonad10, u"12a"_s);
    EXPECT_EQ(oceny, kSmBrak) << "no rating is sent";

    // The kinds read nothing from such a panel.
    os.CzasyPozycji[0] = 1;
    // The measurement now holds 1 while the first edit still shows 12.5. A read that copied edit
    // by edit until it met the bad text would leave 12.5 here, so the 1 proves that nothing is
    // taken over.
    EXPECT_THROW(ZarzadcaCzynnikow().DajCzynnik(16)->ZczytajTabyDlaCzynnika(os), kelm::core::Exception);
    EXPECT_EQ(os.CzasyPozycji[0], 1.f);
    EXPECT_THROW(ZarzadcaCzynnikow().DajCzynnik(15)->ZczytajTabyDlaCzynnika(mo), kelm::core::Exception);
    EXPECT_EQ(mo.Liczby(), (LiczbyPowtorzen{0, 900, 0}));
}

TEST_F(StaticMonotonyPanels, MonotonyRatesTheLargestClassForAllGroups) {
    TvofrmMonotypia& f = TvofrmMonotypia::Forma();
    EXPECT_EQ(f.ePrPrec->text(), u"0"_s);
    // Each count has its own limits. Precise work is medium from 150 and large above 3000; up to
    // 10 kg is large above 1600, over 10 kg above 800. The last row puts all three on their upper
    // limit, which is still medium.
    const struct {
        const char16_t *prec, *do10, *ponad10;
        int ocena;
    } cases[] = {
        {u"149", u"0", u"0", 10},       {u"150", u"0", u"0", 20}, {u"3001", u"0", u"0", 30},
        {u"0", u"0", u"800", 20},       {u"0", u"0", u"801", 30}, {u"0", u"1601", u"0", 30},
        {u"3000", u"1600", u"800", 20},
    };
    for (const auto& c : cases) {
        // Only the third edit is left, so each case causes one rating, made from all three texts.
        f.ePrPrec->setText(QString::fromUtf16(c.prec));
        f.eDo10->setText(QString::fromUtf16(c.do10));
        smWpisz(f.ePonad10, QString::fromUtf16(c.ponad10));
        EXPECT_EQ(oceny, (SmOceny{c.ocena, c.ocena, c.ocena, c.ocena}))
            << QString::fromUtf16(c.prec).toStdString() << "/" << QString::fromUtf16(c.do10).toStdString()
            << "/" << QString::fromUtf16(c.ponad10).toStdString();
    }
}

TEST_F(StaticMonotonyPanels, AStoredMeasurementIsShownAndRatedAtOnce) {
    TPomCzynnikaObcStat os(nullptr, nullptr);
    os.CzasyPozycji[IndeksCzasu(gsKobiety, 1)] = 30.5f; // forced 2 above 30: medium
    // OdswiezForm both fills the panel and sends the rating, with no edit being left. The men's
    // zeros give 10; the women's 30.5 gives 20 for K and KC, and for the juveniles too, as there
    // is no window with counts.
    ZarzadcaCzynnikow().DajCzynnik(16)->OdswiezForm(os);
    EXPECT_EQ(TvofrmObcStat::Forma().eWKMl2->text(), u"30.5"_s);
    EXPECT_EQ(oceny, (SmOceny{10, 20, 20, 20}));

    TPomCzynnikaMonotypia mo(nullptr, nullptr);
    // 300 lies between the small class and the limit of 800, so all groups get 20.
    mo.LiczbaPow3 = 300;
    ZarzadcaCzynnikow().DajCzynnik(15)->OdswiezForm(mo);
    EXPECT_EQ(TvofrmMonotypia::Forma().ePonad10->text(), u"300"_s);
    EXPECT_EQ(oceny, (SmOceny{20, 20, 20, 20}));
}

// ---------------------------------------------------------------------------------------
// On a database copy

class StaticMonotonyInSessionWindow
    : public kelm::test::SessionWindowOn<kelm::test::StaticMonotonyWorkstation> {
protected:
    // Selects a factor as the user would and returns the window's current measurement. Choosing
    // another factor also makes the window read the panel being left into its measurement.
    TGenPomCzynnika& wybierz(const QString& Nazwa) {
        TfrmPomiar& w = *window;
        // The name is matched as a prefix, so an entry may carry more text after it; exactly one
        // entry must match.
        const QList<QListWidgetItem*> it = w.lbCzynniki->findItems(Nazwa, Qt::MatchStartsWith);
        EXPECT_EQ(it.size(), 1) << Nazwa.toStdString();
        w.lbCzynniki->setCurrentItem(it.value(0));
        // Setting the current item in code is not a click, so the handler is called directly.
        w.lbCzynnikiClick();
        return *w.BiezPomiar;
    }
};

TEST_F(StaticMonotonyInSessionWindow, EnteredRatedSavedAndFoundAgain) {
    kelm::test::PrompterGuard prompts;
    obaCzynniki();
    nowaSesja(QDate(2016, 9, 1));
    TfrmPomiar& w = otworz();
    SmOceny oceny = kSmBrak;
    // The cast to a reference throws if the window has chosen a measurement of another type, which
    // ends the test here.
    auto& os = dynamic_cast<TPomCzynnikaObcStat&>(wybierz(u"Obciążenie statyczne"_s));
    EXPECT_EQ(w.LiczbaPaneli, 1);
    TvofrmObcStat& fs = TvofrmObcStat::Forma();
    EXPECT_EQ(fs.gbObcStat->parentWidget()->window(), &w) << "the panel is lent to the window";
    // The receiver is set after the factor is chosen, so the rating sent while the panel was first
    // shown is not recorded.
    fs.PrzekazOceneObcStat = [&oceny](int M, int K, int KC, int Ml, kelm::core::TDateTime) {
        oceny = {M, K, KC, Ml};
    };
    fs.eWKMl1->setText(u"60"_s); // K medium
    smWpisz(fs.eWMl1, u"75"_s);  // D large

    // Juveniles by the window's counts of juveniles and juvenile girls.
    const struct { int mlodociani, dziewczeta, ocena; } juveniles[] = {{3, 2, 30}, {2, 2, 30}, {1, 0, 20}};
    // With 3 juveniles, 2 of them girls, both rows count and the girls' large 30 wins. With 2 of 2
    // only the girls' row counts, again 30. With 1 and no girls the shared women's and juveniles'
    // row gives 20.
    for (const auto& j : juveniles) {
        w.IleMlodocianych = j.mlodociani;
        w.IleMlodocianychKobiet = j.dziewczeta;
        // Setting the counts does not start a rating by itself, so it is asked for.
        fs.DajOcene();
        EXPECT_EQ(oceny, (SmOceny{10, 20, 20, j.ocena})) << j.mlodociani << "/" << j.dziewczeta;
    }
    // The values are swapped because the larger one was in the girls' row before, which could not
    // tell that row from the maximum of both. Now 30 would mean the shared row was counted; 20
    // shows it was not.
    fs.eWKMl1->setText(u"75"_s);
    fs.eWMl1->setText(u"60"_s);
    w.IleMlodocianych = w.IleMlodocianychKobiet = 2;
    fs.DajOcene();
    EXPECT_EQ(oceny, (SmOceny{10, 30, 30, 20})) << "girls only: the girls' row";

    auto& mo = dynamic_cast<TPomCzynnikaMonotypia&>(wybierz(u"Monotypia"_s));
    EXPECT_EQ(os.CzasyPozycji[IndeksCzasu(gsKobiety, 0)], 75.f) << "the panel was read on leaving it";
    EXPECT_FLOAT_EQ(os.WYB_K, 0.75f);
    TvofrmMonotypia& fm = TvofrmMonotypia::Forma();
    // No edit is left here, so the saved counts prove that confirming the window reads the texts
    // as they stand.
    fm.ePrPrec->setText(u"1200"_s);
    fm.eDo10->setText(u"2500"_s);
    fm.ePonad10->setText(u"400"_s);
    window->bOK->click();
    ASSERT_EQ(window->result(), kelm::core::mrOk);
    // The click is checked only for its result; the result is then handed to Zakoncz before the
    // tables are queried.
    window->Zakoncz(window->result());
    EXPECT_EQ(mo.Liczby(), (LiczbyPowtorzen{1200, 2500, 400}));
    // The casts drop the fraction, so the joined text does not depend on how the database prints a
    // real number.
    EXPECT_EQ(scalar(u"SELECT CAST(CZASW1K AS INTEGER) || '/' || CAST(CZASW1D AS INTEGER) FROM PObcStat"_s)
                  .toString(),
              u"75/60"_s);
    EXPECT_EQ(scalar(u"SELECT LICZBAPOW1 || '/' || LICZBAPOW2 || '/' || LICZBAPOW3 FROM PMonot"_s).toString(),
              u"1200/2500/400"_s);

    // The window is opened again for the saved session. The panels are the same shared objects, so
    // the references fs and fm still serve.
    otworz();
    wybierz(u"Monotypia"_s);
    EXPECT_EQ(fm.eDo10->text(), u"2500"_s);
    wybierz(u"Obciążenie statyczne"_s);
    EXPECT_EQ(fs.eWKMl1->text(), u"75"_s);
    EXPECT_EQ(fs.eWMl1->text(), u"60"_s);
    // The men's first time was never typed in, and comes back as 0 and not as an empty text.
    EXPECT_EQ(fs.eWM1->text(), u"0"_s);
}

} // namespace
