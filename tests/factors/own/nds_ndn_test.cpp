// The own factors measured by parameters with NDS/NDN limits on a database copy: a new measurement
// takes the factor's definition, is stored one row per parameter and read back, its multiples; a
// changed definition taken over after the question (never for a session that may not be
// changed); a factor without parameters; and the data tab driven by keys - the measured values
// in the session window with their multiples and ratings, a refused value, the five-step lists and
// the criteria index.

#include "factors/own/data_tab.h"
#include "factors/own/nds_ndn/kinds.h"
#include "own_factor_fixture.h"
#include "own_tab_fixture.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::own;
using kelm::framework::TfrmPomiar;
using kelm::framework::TSesjaPom;
using kelm::ui::Answer;
using kelm::ui::PromptKind;

namespace kelm::test {

// The own factor 5900 "Pył własny" measured by two parameters: a concentration with an upper limit
// (men 1/10, women 1/5) and an oxygen content with a lower limit (every group 20/18).
class NdnWorkstation : public OwnFactorWorkstation {
protected:
    void SetUp() override {
        OwnFactorWorkstation::SetUp();
        czynniki({{5900, u"Pył własny", u"TCzynnikNDN", 20}});
        parametr(1, 1, u"Stężenie 'całkowite'"_s, 0, 1, 10, 1, 5);
        parametr(2, 2, u"Tlen"_s, 1, 20, 18, 20, 18);
    }
    static void parametr(int Id, int Nr, const QString& Nazwa, int Typ, double M1, double M3, double K1, double K3) {
        exec(u"INSERT INTO OCzynnWlParam (IdParam, IdCzynnWl, NrParam, NazwaParam, Jednostka, TypWartDop, Precyzja, "
             u"RodzWartDop, WartDopM1, WartDopM3, WzbronionaM, WartDopK1, WartDopK3, WzbronionaK, WartDopKc1, "
             u"WartDopKc3, WzbronionaKc, WartDopMl1, WartDopMl3, WzbronionaMl) VALUES (:Id, 5900, :Nr, :N, '%', :T, "
             u"1, 0, :M1, :M3, 0, :K1, :K3, 0, :K1, :K3, 0, :K1, :K3, 0)"_s,
             {{u"Id"_s, Id}, {u"Nr"_s, Nr}, {u"N"_s, Nazwa}, {u"T"_s, Typ}, {u"M1"_s, M1}, {u"M3"_s, M3},
              {u"K1"_s, K1}, {u"K3"_s, K3}});
    }
    static TPomCzynnikNDN& ndn(TSesjaPom& s) { return pomiar<TPomCzynnikNDN>(s, 5900); }
    static framework::TGenCzynnik& rodzaj() { return OwnFactorWorkstation::rodzaj(20); }
};

} // namespace kelm::test

namespace {

using kelm::test::NdnWorkstation;

TEST_F(NdnWorkstation, ANewMeasurementTakesTheDefinitionIsStoredAndReadBack) {
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    TPomCzynnikNDN& p = ndn(s);
    ASSERT_EQ(p.LiczbaParam, 2);
    EXPECT_EQ(p.Parametry[0].Nazwa, u"Stężenie 'całkowite'"_s);
    EXPECT_EQ(p.Parametry[1].TypWartDop, 1);
    p.Parametry[0].WartZm = 7.5f;
    p.Parametry[1].WartZm = 19;
    p.MaxMinKrotn = 1; // left over from a definition in min mode
    p.ObliczKrotn();
    EXPECT_EQ(p.MaxMinKrotn, 0) << "max mode";
    EXPECT_FLOAT_EQ(p.MAKS_M, 1.0555556f) << "19 / 18 is the larger";
    EXPECT_FLOAT_EQ(p.WYB_K, 1.5f) << "7.5 / 5";
    ASSERT_TRUE(s.Zapisz(db()));
    ASSERT_TRUE(s.Zapisz(db()));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PCzynnWl_3"_s).toInt(), 2) << "written again, not twice";
    EXPECT_EQ(scalar(u"SELECT LIST(NrParam || ':' || CAST(WartZm AS NUMERIC(9, 2)), ' ') FROM (SELECT * FROM PCzynnWl_3 ORDER BY "
                     u"NrParam)"_s)
                  .toString(),
              u"1:7.50 2:19.00"_s);

    TPomCzynnikNDN& w = ndn(wczytana());
    ASSERT_EQ(w.LiczbaParam, 2);
    EXPECT_EQ(w.Parametry[0].Nazwa, u"Stężenie 'całkowite'"_s);
    EXPECT_EQ(w.Parametry[0].WartZm, 7.5f);
    EXPECT_EQ(w.DajWynikPom(), u"a) 7.5\r\nb) 19.0\r\n"_s);
    EXPECT_FLOAT_EQ(w.DajMaxKrotnGrup(0, 1, 0, 0), 1.5f);
    QString grupa;
    rodzaj().DajGrupeCzynn(*w.SpecCzynnik, grupa);
    EXPECT_EQ(grupa, u"Pyły"_s);
}

TEST_F(NdnWorkstation, AChangedDefinitionIsTakenOverAfterTheQuestion) {
    kelm::test::PrompterGuard prompts;
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    TPomCzynnikNDN& p = ndn(s);
    p.Parametry[0].WartZm = 7.5f;
    p.Parametry[1].WartZm = 19;
    // The earlier parameter changed only: taken over; Yes keeps its measured value.
    exec(u"UPDATE OCzynnWlParam SET WartDopM3 = 12 WHERE IdParam = 1"_s);
    prompts->expect(PromptKind::YesNo, Answer::Yes, {}, u"Nastąpiły zmiany w danych opisujących czynnik"_s);
    EXPECT_TRUE(rodzaj().UaktWartDopPom(p));
    EXPECT_EQ(prompts->calls.back().caption, u"Kopiować dane?"_s);
    EXPECT_EQ(p.Parametry[0].WartDopM3, 12.f);
    EXPECT_EQ(p.Parametry[0].WartZm, 7.5f);
    EXPECT_EQ(p.Parametry[1].WartZm, 19.f);
    // No: the changed parameter starts from 0, the unchanged keeps its value.
    exec(u"UPDATE OCzynnWlParam SET Jednostka = 'mg' WHERE IdParam = 1"_s);
    prompts->expect(PromptKind::YesNo, Answer::No);
    rodzaj().UaktWartDopPom(p);
    EXPECT_EQ(p.Parametry[0].Jednostka, u"mg"_s);
    EXPECT_EQ(p.Parametry[0].WartZm, 0.f);
    EXPECT_EQ(p.Parametry[1].WartZm, 19.f);
    // Nothing changed: no question.
    rodzaj().UaktWartDopPom(p);
    // A session that may not be changed never takes a change over.
    exec(u"UPDATE OCzynnWlParam SET WartDopM3 = 13 WHERE IdParam = 1"_s);
    s.MoznaKas = false;
    rodzaj().UaktWartDopPom(p);
    EXPECT_EQ(p.Parametry[0].WartDopM3, 12.f);
}

TEST_F(NdnWorkstation, AFactorWithoutParametersIsKeptWithEmptyTexts) {
    exec(u"DELETE FROM OCzynnWlParam"_s);
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    TPomCzynnikNDN& p = ndn(s);
    EXPECT_EQ(p.LiczbaParam, 0);
    p.ObliczKrotn();
    EXPECT_EQ(p.MAKS_M, 0.f);
    ASSERT_TRUE(s.Zapisz(db()));
    TPomCzynnikNDN& w = ndn(wczytana());
    EXPECT_EQ(w.LiczbaParam, 0) << "read back although it has no rows";
    EXPECT_TRUE(w.DajWynikNDS().isEmpty());
    EXPECT_TRUE(w.DajWynikKrotn().isEmpty());
    EXPECT_TRUE(w.DajWynikPomRap().isEmpty());
}

class NdnInSessionWindow : public kelm::test::OwnInSessionWindow<NdnWorkstation> {};

// Types a value into a cell of the measured values and leaves it with Tab.
void wpiszWartosc(QTableWidget* t, int Wiersz, const QString& Tekst) {
    t->setFocus();
    t->setCurrentCell(Wiersz, 1);
    QTest::keyClick(t, Qt::Key_F2);
    QWidget* e = t->findChild<QLineEdit*>();
    ASSERT_TRUE(e);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, Tekst);
    QTest::keyClick(e, Qt::Key_Tab);
    kelm::test::pumpEvents();
}

TEST_F(NdnInSessionWindow, MeasuredValuesTypedRatedSavedAndShownAgain) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    nowaSesja(QDate(2024, 3, 1));
    TfrmPomiar& w = otworzAktywne(5900);
    TfrmTaby& f = TfrmTaby::Forma();
    ASSERT_EQ(f.gbPomNDN_1->window(), &w) << "the panels on the window's pages";
    ASSERT_EQ(f.sgPom_1->rowCount(), 2);
    EXPECT_EQ(f.sgPom_1->item(0, 0)->text(), u"1. Stężenie 'całkowite' [%]"_s);
    EXPECT_EQ(f.sgPom_1->item(1, 2)->text(), u"min"_s);
    EXPECT_EQ(f.sgPom_2->item(0, 1)->text(), u"10.0"_s);
    EXPECT_TRUE(w.rbOcenaMzczMale->isChecked()) << "nothing measured: 10";

    wpiszWartosc(f.sgPom_1, 0, u"7.5"_s);
    EXPECT_EQ(f.sgPom_2->item(0, 2)->text(), u"0.75"_s);
    EXPECT_EQ(f.sgPom_2->item(0, 4)->text(), u"1.5"_s);
    EXPECT_TRUE(w.rbOcenaMzczSrednie->isChecked()) << "men: 7.5 from limit 1: 20";
    EXPECT_TRUE(w.rbOcenaKbtDuze->isChecked()) << "women: above limit 3: 30";

    // A value that is no number is refused; values and ratings stay.
    prompts->allowAnyMessage = false;
    prompts->expectError(u" Niepoprawna liczba !!!"_s);
    wpiszWartosc(f.sgPom_1, 0, u"7,5x"_s);
    EXPECT_EQ(f.sgPom_1->item(0, 1)->text(), u"7.5"_s);
    EXPECT_TRUE(w.rbOcenaKbtDuze->isChecked());
    prompts->allowAnyMessage = true;

    w.bOK->click();
    ASSERT_EQ(w.result(), kelm::core::mrOk);
    w.Zakoncz(w.result());
    EXPECT_EQ(scalar(u"SELECT WartZm FROM PCzynnWl_3 WHERE NrParam = 1"_s).toDouble(), 7.5);

    otworz(5900);
    EXPECT_EQ(f.sgPom_1->item(0, 1)->text(), u"7.5"_s);
}

class DataTab : public kelm::test::OwnTabTest<TfrmTaby, &TfrmTaby::PrzekazOceneTaby> {};

TEST_F(DataTab, FiveStepListsChosenByKeys) {
    TfrmTaby& f = TfrmTaby::Forma();
    f.cbPrawd->setFocus();
    QTest::keyClick(f.cbPrawd, Qt::Key_End);
    ASSERT_FALSE(oceny.isEmpty());
    EXPECT_EQ(oceny.back(), (QList<int>{10, 10, 10, 10})) << "the severity not chosen: 10";
    f.cbCiezk->setFocus();
    QTest::keyClick(f.cbCiezk, Qt::Key_End);
    EXPECT_EQ(oceny.back(), (QList<int>{30, 30, 30, 30}));
}

TEST_F(DataTab, CriteriaIndexAgainstTheThresholds) {
    kelm::test::PrompterGuard prompts;
    TfrmTaby& f = TfrmTaby::Forma();
    f.ProgP1 = 0.4f;
    f.ProgP2 = 0.6f;
    f.ePrawdZmierz->setFocus();
    QTest::keyClick(f.ePrawdZmierz, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.ePrawdZmierz, u"0.6"_s);
    QTest::keyClick(f.ePrawdZmierz, Qt::Key_Tab);
    EXPECT_EQ(oceny.back(), (QList<int>{20, 20, 20, 20})) << "x = P2 is high; small consequences";
    QTest::mouseClick(f.rbDuzeNast, Qt::LeftButton, {}, QPoint(6, f.rbDuzeNast->height() / 2));
    EXPECT_EQ(oceny.back(), (QList<int>{30, 30, 30, 30}));
    const auto ile = oceny.size();
    prompts->expectError(u" Niepoprawna liczba !!!"_s);
    f.ePrawdZmierz->setFocus();
    QTest::keyClick(f.ePrawdZmierz, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.ePrawdZmierz, u"abc"_s);
    QTest::keyClick(f.ePrawdZmierz, Qt::Key_Tab);
    EXPECT_EQ(oceny.size(), ile) << "no rating";
    EXPECT_EQ(f.ePrawdMaks->text(), u"     1.0"_s);
}

} // namespace
