// The dust card editors offscreen on a database copy: one dust measurement of a session with its
// card row, opened through the card dispatcher; samples are entered as the grid enters them.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/main_data.h"
#include "core/options.h"
#include "core/program_state.h"
#include "factors/chemical/common/chem_convert_dialog.h"
#include "factors/chemical/dusts/cards/dust_card_editor.h"
#include "factors/chemical/dusts/dust_workstation.h"
#include "factors/chemical/dusts/panels/dust_panels.h"
#include "factors/chemical/dusts/printouts/dust_card_printout.h"
#include "factors/chemical/dusts/register.h"
#include "factors/chemical/rules/dust_card.h"
#include "framework/card_dispatch.h"
#include "framework/detail_copy.h"
#include "framework/family_registry.h"
#include "platform/db/transaction.h"
#include "platform/report/inspect.h"
#include "support/card_session.h"
#include "support/families.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::chemical;
using kelm::framework::EdytujKarteCzynnika;

namespace {

// Checks the dust card from three sides: the editor, the copying and deleting of its samples, and
// the printout. An editor test writes its rows with karta, then edytuj opens the modal card and
// runs the test's steps inside it, and wiersz and probek read back what was stored. The printout
// tests fill the same rows by SQL and compare the texts of the rendered pages, with no editor
// involved. The rows are tied together by two fixed ids, so karta has to run before anything that
// opens, copies or prints the card.
constexpr int kPySes = 900071;
// Serves as ID in both PCzynSes and PPyly, and the samples in PPylyP carry it too, so this one
// number finds the whole measurement.
constexpr int kPyPom = 900072;

// Fixture with one session whose single dust measurement is added by karta. The base class gets
// the session's id, name and date and the dust access right, which
// ReadOnlyRightShowsAndWritesNothing lowers through zaloguj.
class DustCards : public kelm::test::CardSession<kelm::test::DustWorkstation> {
protected:
    DustCards() : CardSession(kPySes, u"Pyły"_s, u"2016-03-10"_s, {&kelm::core::TPrawaDostepu::PPYLY}) {}
    // Pins the options that the expected values rest on. With MetodaDozym on, for example, a newly
    // appended sample row starts with the method kDozym.
    void SetUp() override {
        CardSession::SetUp();
        kelm::core::Opcje().RyzykoCNP = true;
        kelm::core::Opcje().MetodaDozym = true;
        kelm::core::Opcje().WzorDozym = 0;
    }
    // The session measured on the date with one dust and its card row.
    static void karta(int idCzynn, int wersja, const QString& data, const QString& atryb = {},
                      const QString& jednCalk = {}, const QString& jednResp = {}) {
        // The session row already exists at this point, so only its date is moved; the measurement
        // and the card row below are new.
        exec(u"UPDATE OSesPom SET Data = :D WHERE ID = :Id"_s,
             {{u"Id"_s, kPySes}, {u"D"_s, QDate::fromString(data, Qt::ISODate)}});
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, :C, 0, 480, 0, :D)"_s,
             {{u"Id"_s, kPyPom},
              {u"S"_s, kPySes},
              {u"C"_s, idCzynn},
              {u"D"_s, QDate::fromString(data, Qt::ISODate)}});
        // The starting values matter to the tests: limits 4 and 2, and -1 in both results, which
        // stands for "not computed" and is shown as " - ". Both POM flags start at 0, meaning that
        // the result is not a limit of quantification.
        exec(u"INSERT INTO PPyly (ID, IDSesjaPom, IDCzynn, NDSCalk, NDSResp, PomCalk, PomResp, CzySum, "
             u"Wersja, "
             u"NazwaAtryb, JednCalk, JednResp, PomCalkPOM, PomRespPOM) "
             u"VALUES (:Id, :S, :C, 4, 2, -1, -1, 'N', :W, :A, :JC, :JR, 0, 0)"_s,
             {{u"Id"_s, kPyPom},
              {u"S"_s, kPySes},
              {u"C"_s, idCzynn},
              {u"W"_s, wersja},
              {u"A"_s, atryb},
              {u"JC"_s, jednCalk},
              {u"JR"_s, jednResp}});
    }
    // The column name is joined into the SQL because a bound parameter can't stand for an
    // identifier; pass literals only.
    static QVariant wiersz(const QString& kolumna) {
        return scalar(u"SELECT "_s + kolumna + u" FROM PPyly WHERE ID = :Id"_s, {{u"Id"_s, kPyPom}});
    }
    static int probek() {
        return scalar(u"SELECT COUNT(*) FROM PPylyP WHERE ID = :Id"_s, {{u"Id"_s, kPyPom}}).toInt();
    }
    // Opens the editor of the card version for the dust, the entry form having shown Data.
    static bool edytuj(int idCzynn, int wersja, const QDate& data,
                       const std::function<void(TEdDustForm&)>& kroki) {
        // Set before the editor opens. It may differ from the date given to karta, which
        // FirstVersionEditor uses.
        TkyFormPyly::Forma().DataPom = data;
        bool otwarty = false;
        // Armed before the call below, which blocks until the modal form closes. The cast is
        // unchecked, so the object name chosen by version is what ties the widget to TEdDustForm.
        // The steps must end by clicking OK or Ignore, or the call would not return.
        kelm::test::whenModalShown(wersja > 1 ? u"EdDustForm01"_s : u"EdDustForm"_s, [&](QWidget* w) {
            otwarty = true;
            kroki(*static_cast<TEdDustForm*>(w));
        });
        const bool zapisany = EdytujKarteCzynnika(nullptr, kPyPom, kPySes, idCzynn, wersja);
        // Without this check a form that never appeared would skip all expectations in kroki and
        // the test could still pass.
        EXPECT_TRUE(otwarty);
        return zapisany;
    }
};

// Appends one sample and overwrites the defaults that a new row receives. Posting recalculates the
// card, so callers can check the indices and the description straight afterwards.
void pyProbka(TEdDustForm& e, const QString& cel, const QString& metoda, int okres, int czas, double stez) {
    e.PTbl.append();
    e.PTbl.fieldByName(u"CEL"_s).setValue(cel);
    e.PTbl.fieldByName(u"WARIANT"_s).setValue(metoda);
    e.PTbl.fieldByName(u"OKRESPOM"_s).setValue(okres);
    e.PTbl.fieldByName(u"CZAS"_s).setValue(czas);
    e.PTbl.fieldByName(u"STEZENIE"_s).setValue(stez);
    e.PTbl.post();
}

// Walks through one version 2 card in a single opening. The steps build on each other: the rows
// left by one block are the input of the next, and the counts after closing depend on all of them.
TEST_F(DustCards, LaterVersionComputesAndStoresBothFractions) {
    karta(25050, 2, u"2016-03-10"_s);
    kelm::test::PrompterGuard prompts;
    const bool zapisany = edytuj(25050, 2, QDate(2016, 3, 10), [&](TEdDustForm& e) {
        EXPECT_EQ(e.windowTitle(), u"Pyły"_s);
        EXPECT_EQ(e.Frakcje().Frakcja1, kFrakWdych);
        EXPECT_EQ(e.Frakcje().Frakcja2, kFrakResp);
        EXPECT_EQ(e.CelCombo->count(), 2);
        EXPECT_EQ(e.Aim1Label->text(), u"Wskaźnik narażenia dla frakcji wdychalnej"_s);
        EXPECT_EQ(e.Aim2UnitLabel->text(), u"  [mg/m^3]   "_s);
        EXPECT_EQ(
            e.DescrData->toPlainText(),
            u"(NDS) - Brak próbek do oceny zgodności.  (NDSRespir/Włókna) - Brak próbek do oceny zgodności.  "_s);
        EXPECT_EQ(e.Aim1Calk->text(), u" - "_s);

        // A new row: the first fraction, the method of the option, period 1, row number as sample number.
        e.PTbl.append();
        EXPECT_EQ(e.PTbl.fieldByName(u"CEL"_s).asString(), kFrakWdych);
        EXPECT_EQ(e.PTbl.fieldByName(u"WARIANT"_s).asString(), kDozym);
        EXPECT_EQ(e.PTbl.fieldByName(u"OKRESPOM"_s).asInteger(), 1);
        EXPECT_EQ(e.PTbl.fieldByName(u"NRPROBKI"_s).asString(), u"1"_s);
        // Negative values are refused as soon as the field is set, before any post.
        EXPECT_THROW(e.PTbl.fieldByName(u"STEZENIE"_s).setValue(-1), kelm::db::DatasetError);
        EXPECT_THROW(e.PTbl.fieldByName(u"CZAS"_s).setValue(-1), kelm::db::DatasetError);
        // Drops the unposted row, so it doesn't count among the five samples stored at the end.
        e.PTbl.cancel();

        pyProbka(e, kFrakWdych, kDozym, 1, 240, 2.0);
        EXPECT_EQ(e.Aim1Calk->text(), u"2"_s);
        // The concentration column widens for a row that needs more decimals and never narrows.
        pyProbka(e, kFrakWdych, kDozym, 2, 240, 0.05);
        EXPECT_EQ(e.PTbl.fieldByName(u"STEZENIE"_s).displayText(), u"0.05"_s);
        // The current row is the 0.05 sample just posted, so that one goes and the 2.0 sample
        // remains.
        e.PTbl.deleteRecord();
        e.PTbl.first();
        EXPECT_EQ(e.PTbl.fieldByName(u"STEZENIE"_s).displayText(), u"2"_s) << "optional digits";
        EXPECT_EQ(e.PTbl.fieldByName(u"STEZENIE"_s).displayFormat(), u"0.###"_s);
        EXPECT_TRUE(e.DescrData->toPlainText().startsWith(
            u"(NDS) - Dane pomiarowe zgodne z zasadami dozymetrii indywidualnej przy zastosowaniu dozymetru pasywnego."_s));
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"Wyniki pomiarów ze względu na : FrakWdych"_s));

        // Four stationary respirable samples in one period: the geometric mean.
        for (double c : {1.0, 10.0, 100.0, 1000.0})
            pyProbka(e, kFrakResp, kStacj, 1, 60, c);
        // The product is 10^6 and its fourth root 10^1.5 = 31.6228; an arithmetic mean would give
        // 277.75.
        EXPECT_NEAR(e.Tbl.fieldByName(u"POMRESP"_s).asFloat(), 31.6228, 5e-4);
        // The figure agrees with an upper 95% confidence bound on the logarithms: mean 3.4539,
        // standard deviation 2.9726, n = 4 and Student's t of about 3.1825 give exp(3.4539 +
        // 3.1825 * 2.9726 / 2), about 3583.4.
        EXPECT_TRUE(
            e.MeasInfo->toPlainText().contains(u"Końcowa wartość wskażnika narażenia GG     3583.3969"_s))
            << e.MeasInfo->toPlainText().toStdString();

        // The buttons: the fraction toggles, the method toggles, the converter takes fibres per cm3.
        e.PTbl.first();
        // Each toggle is clicked twice, which returns the row to an inhalable dosimeter sample;
        // the index expected after the converter needs that.
        e.DBGridPEditButtonClick(u"CEL"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"CEL"_s).asString(), kFrakResp);
        e.DBGridPEditButtonClick(u"CEL"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"CEL"_s).asString(), kFrakWdych);
        e.DBGridPEditButtonClick(u"WARIANT"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"WARIANT"_s).asString(), kStacj);
        e.DBGridPEditButtonClick(u"WARIANT"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"WARIANT"_s).asString(), kDozym);
        // The converter is modal as well, so its handler has to be in place before the button is
        // clicked.
        kelm::test::whenModalShown(u"frmChemPrzel"_s, [](QWidget* w) {
            auto& d = *static_cast<TfrmChemPrzel*>(w);
            d.eStez->setText(u"3000"_s);
            d.cbStez->setCurrentIndex(2);
            d.ePrzep->setText(u"1"_s);
            d.cbPrzep->setCurrentIndex(0);
            d.eCzas->setText(u"1"_s);
            d.cbCzas->setCurrentIndex(0);
            d.accept();
        });
        e.DBGridPEditButtonClick(u"STEZENIE"_s);
        EXPECT_NEAR(e.PTbl.fieldByName(u"STEZENIE"_s).asFloat(), 3.0, 1e-6)
            << "3000 fibres in 1 l: 3 per cm3";
        // The converter only fills the field; the post makes the card recalculate. The one
        // inhalable sample now holds 3, and so does the index.
        e.PTbl.post();
        EXPECT_EQ(e.Aim1Calk->text(), u"3"_s);

        // The uncertainty cannot be negative.
        e.Tbl.edit();
        EXPECT_THROW(e.Tbl.fieldByName(u"POMCALKNP"_s).setValue(-1), kelm::db::DatasetError);
        e.OKBtn->click();
    });
    EXPECT_TRUE(zapisany);
    // One inhalable and four respirable samples; the cancelled and the deleted row left nothing
    // behind.
    EXPECT_EQ(probek(), 5);
    EXPECT_FLOAT_EQ(wiersz(u"POMCALK"_s).toFloat(), 3.f);
    EXPECT_NEAR(wiersz(u"POMRESP"_s).toDouble(), 31.6228, 5e-4);
    EXPECT_EQ(wiersz(u"POMCALKPOM"_s).toInt(), 0);
    // karta wrote status 0, so saving the card is what raised it to 3.
    EXPECT_EQ(scalar(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, kPyPom}}).toInt(), 3);
    // Number 2 belongs to the first respirable sample: the deleted second inhalable row leaves no
    // gap in the numbering.
    EXPECT_EQ(
        scalar(u"SELECT CEL FROM PPylyP WHERE ID = :Id AND POMIARID = 2"_s, {{u"Id"_s, kPyPom}}).toString(),
        kFrakResp);
}

// When all samples of a fraction are zero, the index can't be computed from them and the card asks
// for the method's limit instead. The typed value then becomes the index, and POMCALKPOM = 1
// records where it came from.
TEST_F(DustCards, ZeroResultTakesATypedLimitOfQuantification) {
    // The last day on which the total dust name still applies to this version.
    karta(25050, 3, u"2014-09-23"_s);
    kelm::test::PrompterGuard prompts;
    const bool zapisany = edytuj(25050, 3, QDate(2014, 9, 23), [&](TEdDustForm& e) {
        EXPECT_EQ(e.Frakcje().Frakcja1, kPylCalk) << "before 2014-09-24";
        EXPECT_EQ(e.Aim1Label->text(), u"Wskaźnik narażenia dla pyłu całkowitego"_s);
        for (int i = 0; i < 4; ++i)
            pyProbka(e, kPylCalk, kStacj, 1, 60, 0);
        ASSERT_TRUE(e.ePomCalk_pom->isVisibleTo(&e));
        EXPECT_EQ(e.ePomCalk_pom->text(), u"0.0"_s);
        e.ePomCalk_pom->clear();
        // The expected message is queued before the exit handler runs. An empty box is refused
        // with false; the argument 1 selects the first fraction's box.
        prompts->expectMessage(u"Niepoprawny format danych: pole - poziom oznaczalności metody."_s);
        EXPECT_FALSE(e.ePom_pomExit(1));
        e.ePomCalk_pom->setText(u"0.05"_s);
        EXPECT_TRUE(e.ePom_pomExit(1));
        EXPECT_EQ(e.Aim1Calk->text(), u"0.05"_s);
        // A recalculation keeps the typed limit.
        pyProbka(e, kPylCalk, kStacj, 1, 60, 0);
        // The fifth zero sample recalculates the card; falling back to 0 here would lose what the
        // user typed.
        EXPECT_FLOAT_EQ(float(e.Tbl.fieldByName(u"POMCALK"_s).asFloat()), 0.05f);
        EXPECT_EQ(e.Tbl.fieldByName(u"POMCALKPOM"_s).asInteger(), 1);
        e.OKBtn->click();
    });
    EXPECT_TRUE(zapisany);
    EXPECT_FLOAT_EQ(wiersz(u"POMCALK"_s).toFloat(), 0.05f);
    EXPECT_EQ(wiersz(u"POMCALKPOM"_s).toInt(), 1);
}

TEST_F(DustCards, FractionsOfAttributesAndUnits) {
    // Talc with an attribute that is neither of its two: no fraction at all.
    karta(25070, 2, u"2016-03-10"_s, u"rbInny"_s);
    kelm::test::PrompterGuard prompts;
    // The returned value is not checked, because the card is left with Ignore and only its display
    // matters.
    edytuj(25070, 2, QDate(2016, 3, 10), [&](TEdDustForm& e) {
        EXPECT_TRUE(e.Frakcje().Frakcja1.isEmpty() && e.Frakcje().Frakcja2.isEmpty());
        EXPECT_TRUE(e.Aim1Label->text().isEmpty());
        EXPECT_FALSE(e.Aim2Resp->isVisibleTo(&e));
        EXPECT_EQ(e.CelCombo->count(), 0);
        EXPECT_TRUE(e.MeasInfo->toPlainText().isEmpty());
        e.IgnoreBtn->click();
    });
    // Version 4: the units of the limit record; fibres are respirable fibres.
    exec(u"UPDATE PCzynSes SET IDCZYNN = 25220, DATAPOM = '2019-01-10' WHERE ID = :Id"_s,
         {{u"Id"_s, kPyPom}});
    // The second case changes the existing rows instead of calling karta again, which would insert
    // the same ids a second time.
    exec(u"UPDATE PPyly SET IDCzynn = 25220, Wersja = 4, NazwaAtryb = '', JednCalk = 'mg/m3', "
         u"JednResp = 'włókna/cm3' WHERE ID = :Id"_s,
         {{u"Id"_s, kPyPom}});
    edytuj(25220, 4, QDate(2019, 1, 10), [&](TEdDustForm& e) {
        EXPECT_EQ(e.Frakcje().Frakcja1, kFrakWdych);
        EXPECT_EQ(e.Frakcje().Frakcja2, kWlokResp);
        EXPECT_EQ(e.Aim2Label->text(), u"Wskaźnik narażenia dla włókien respirabilnych"_s);
        EXPECT_EQ(e.Aim2UnitLabel->text(), u"[włókna/cm^3]"_s);
        e.IgnoreBtn->click();
    });
}

// Version 1 has its own form, with older fraction names and fewer controls, though both are driven
// through TEdDustForm.
TEST_F(DustCards, FirstVersionEditor) {
    karta(25100, 1, u"2002-05-10"_s);
    kelm::test::PrompterGuard prompts;
    // The date shown by the entry form is deliberately after 2014-09-24, so the old names can only
    // come from the card version.
    const bool zapisany = edytuj(25100, 1, QDate(2016, 3, 10), [&](TEdDustForm& e) {
        EXPECT_EQ(e.Frakcje().Frakcja1, kPylCalk) << "always the old names";
        EXPECT_EQ(e.Frakcje().Frakcja2, kWlokna);
        EXPECT_EQ(e.Aim2Label->text(), u"Wskaźnik ekspozycji dla włókien"_s);
        // These controls are null in the first version's form, so code shared by both forms must
        // test the pointers before using them.
        EXPECT_EQ(e.ePomCalk_pom, nullptr);
        EXPECT_EQ(e.pCNP, nullptr);
        pyProbka(e, kPylCalk, kDozym, 1, 300, 1.0);
        pyProbka(e, kPylCalk, kDozym, 1, 300, 3.0);
        // Weighted by time: (300 * 1 + 300 * 3) / 600 = 2. Dividing by a 480-minute shift would
        // give 2.5.
        EXPECT_EQ(e.Aim1Calk->text(), u"2"_s) << "no 480-minute rule";
        // A zero sampling time: "Błąd 1" and the error flag.
        pyProbka(e, kWlokna, kDozym, 1, 0, 2.0);
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"Błąd 1"_s));
        EXPECT_TRUE(
            e.MeasInfo->toPlainText().contains(u"Wyniki pomiarów ze względu na frakcję respirabilną"_s));
        EXPECT_TRUE(e.BladDanych);
        // Removes the faulty fibre sample, which is the current row, so the card can be saved.
        // With no fibre sample left, POMRESP is stored as -1.
        e.PTbl.deleteRecord();
        e.OKBtn->click();
    });
    EXPECT_TRUE(zapisany);
    EXPECT_FLOAT_EQ(wiersz(u"POMCALK"_s).toFloat(), 2.f);
    EXPECT_FLOAT_EQ(wiersz(u"POMRESP"_s).toFloat(), -1.f);
    EXPECT_EQ(probek(), 2);
}

TEST_F(DustCards, ReadOnlyRightShowsAndWritesNothing) {
    karta(25050, 2, u"2016-03-10"_s);
    // The sample goes in by SQL because a read-only card can't be given one through the editor.
    exec(u"INSERT INTO PPylyP (ID, POMIARID, CEL, WARIANT, OKRESPOM, NRPROBKI, CZAS, STEZENIE) "
         u"VALUES (:Id, 1, 'FrakWdych', 'Dozym', 1, '1', 240, 2)"_s,
         {{u"Id"_s, kPyPom}});
    // The right is lowered before the editor opens, so the form comes up read-only.
    zaloguj(kelm::core::pdOdczyt);
    kelm::test::PrompterGuard prompts;
    edytuj(25050, 2, QDate(2016, 3, 10), [&](TEdDustForm& e) {
        EXPECT_TRUE(e.TylkoDoOdczytu());
        EXPECT_EQ(e.Aim1Calk->text(), u"2"_s) << "the card is computed for the eye";
        e.DBGridPEditButtonClick(u"WARIANT"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"WARIANT"_s).asString(), kDozym) << "no grid buttons";
        e.OKBtn->click();
    });
    // The screen showed 2, yet the row still holds the -1 written by karta, and the status below
    // is unchanged too.
    EXPECT_FLOAT_EQ(wiersz(u"POMCALK"_s).toFloat(), -1.f);
    EXPECT_EQ(scalar(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, kPyPom}}).toInt(), 0);
}

// Types into the edit box with key events, so the value takes the user's path through validation
// rather than being set on the field directly.
TEST_F(DustCards, AnUncertaintyTypedIsStoredAndANegativeOneRefused) {
    karta(25050, 2, u"2016-03-10"_s);
    kelm::test::PrompterGuard prompts;
    // Selects the old text first so that typing replaces it; Return then commits the value.
    const auto wpisz = [](QLineEdit* e, const QString& tekst) {
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, tekst);
        QTest::keyClick(e, Qt::Key_Return);
    };
    EXPECT_TRUE(edytuj(25050, 2, QDate(2016, 3, 10), [&](TEdDustForm& e) {
        EXPECT_EQ(e.eCalkNP->text(), QString()) << "none stored";
        prompts->expectMessage(u"Wartość niepewności nie może być mniejsza od zera."_s);
        wpisz(e.eCalkNP, u"-1"_s);
        // An empty queue proves that the message was shown on Return; the box then goes back to
        // its earlier, empty content.
        EXPECT_TRUE(prompts->queue.empty());
        EXPECT_EQ(e.eCalkNP->text(), QString());
        wpisz(e.eCalkNP, u"0.25"_s);
        EXPECT_EQ(e.eCalkNP->text(), u"0.25"_s);
        e.OKBtn->click();
    }));
    EXPECT_FLOAT_EQ(wiersz(u"POMCALKNP"_s).toFloat(), 0.25f);
}

// Samples belong to a measurement, so copying must give the target session rows of its own.
// Deleting the source's samples afterwards shows that the copy doesn't depend on them.
TEST_F(DustCards, SamplesAreCopiedAndDeletedWithTheSessionsDetailData) {
    karta(25050, 2, u"2016-03-10"_s);
    for (int nr : {1, 2})
        exec(u"INSERT INTO PPylyP (ID, POMIARID, CEL, WARIANT, OKRESPOM, NRPROBKI, CZAS, STEZENIE) "
             u"VALUES (:Id, :Nr, 'FrakWdych', 'Dozym', 1, '1', 240, 2)"_s,
             {{u"Id"_s, kPyPom}, {u"Nr"_s, nr}});
    // Another session of the workstation with the same dust.
    constexpr int kSes2 = kPySes + 10, kPom2 = kPyPom + 10;
    exec(u"INSERT INTO OSesPom (ID, IDStan, Nazwa, Data) VALUES (:Id, :St, 'Pyły 2', '2016-04-10')"_s,
         {{u"Id"_s, kSes2}, {u"St"_s, kStan}});
    exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
         u"VALUES (:Id, :S, 25050, 1, 480, 0, '2016-04-10')"_s,
         {{u"Id"_s, kPom2}, {u"S"_s, kSes2}});
    exec(u"INSERT INTO PPyly (ID, IDSesjaPom, IDCzynn, Wersja) VALUES (:Id, :S, 25050, 2)"_s,
         {{u"Id"_s, kPom2}, {u"S"_s, kSes2}});
    const auto probkiKarty = [](int id) {
        return scalar(u"SELECT COUNT(*) FROM PPylyP WHERE ID = :Id"_s, {{u"Id"_s, id}}).toInt();
    };
    {
        kelm::db::Transaction tr(db());
        // The target session comes first and the source second; the callback answers yes to
        // whatever it is asked.
        EXPECT_TRUE(kelm::framework::KopiujDaneSzcz(kSes2, kPySes, 2, 25050, tr,
                                                    [](const QString&) { return true; }));
        // Each step commits in its own block, so the first transaction is finished before the
        // counts are read and the next one begins.
        tr.commit();
    }
    EXPECT_EQ(probkiKarty(kPom2), 2);
    {
        kelm::db::Transaction tr(db());
        kelm::framework::UsunDaneSzczCzynn(kPySes, 25050, 25050, tr);
        tr.commit();
    }
    EXPECT_EQ(probkiKarty(kPyPom), 0);
    EXPECT_EQ(probkiKarty(kPom2), 2);
}

// Needs no card row: it works on the entry form and the registry's opening and closing hooks.
// Opening a marked dust raises PoEdycjiKarty and keeps the multiple shown at that moment; closing
// lowers the flag again.
TEST_F(DustCards, SessionWindowMarksTheCardOfA2018Dust) {
    TkyFormPyly& f = TkyFormPyly::Forma();
    f.K<QLineEdit>(u"ePylKrotCalk"_s)->setText(u"0.75"_s);
    auto& r = kelm::framework::FamilyRegistry::current();
    kelm::framework::CardOpening o;
    o.KodCzynnika = 25230;
    r.cardOpening(o);
    EXPECT_TRUE(f.PoEdycjiKarty);
    EXPECT_FLOAT_EQ(f.PoprzKrotn, 0.75f);
    r.cardClosed(o);
    EXPECT_FALSE(f.PoEdycjiKarty);
    // Not a number: the multiple stays 0; a dust of the older lists is not marked.
    f.K<QLineEdit>(u"ePylKrotCalk"_s)->setText(u"???"_s);
    // The 0.75 kept by the previous opening must be overwritten here, not carried over.
    r.cardOpening(o);
    EXPECT_FLOAT_EQ(f.PoprzKrotn, 0.f);
    r.cardClosed(o);
    o.KodCzynnika = 25050;
    r.cardOpening(o);
    EXPECT_FALSE(f.PoEdycjiKarty);
    EXPECT_EQ(r.checkCompleteness(), QStringList());
}

// Adds a fixed print date and ready samples to the card fixture.
class DustPrintouts : public DustCards {
protected:
    void SetUp() override {
        DustCards::SetUp();
        // Fixed so that the pages compared with the golden file don't change with the day of the
        // run.
        kelm::core::programState().DataWydruku = QDate(2016, 4, 1);
    }
    void TearDown() override {
        // The program state is shared by the whole process, so the date is cleared for the tests
        // that follow.
        kelm::core::programState().DataWydruku = QDate();
        DustCards::TearDown();
    }
    // Two inhalable samples and one respirable sample under the card.
    static void probki() {
        const struct {
            int nr;
            const char16_t* cel;
            const char16_t* war;
            int czas;
            double stez;
        } wiersze[] = {{1, u"FrakWdych", u"Stacj", 120, 2.5},
                       {2, u"FrakWdych", u"Stacj", 120, 3.5},
                       {3, u"FrakResp", u"Stacj", 60, 0.75}};
        for (const auto& w : wiersze)
            exec(u"INSERT INTO PPylyP (ID, POMIARID, CZYNNOSC, CEL, WARIANT, OKRESPOM, NRPROBKI, CZAS, "
                 u"STEZENIE) "
                 u"VALUES (:Id, :Nr, 'Szlifowanie', :C, :W, 1, :NrP, :T, :S)"_s,
                 {{u"Id"_s, kPyPom},
                  {u"Nr"_s, w.nr},
                  {u"C"_s, QString::fromUtf16(w.cel)},
                  {u"W"_s, QString::fromUtf16(w.war)},
                  {u"NrP"_s, QString(u"P"_s + QString::number(w.nr))},
                  {u"T"_s, w.czas},
                  {u"S"_s, w.stez}});
    }
    // Puts the texts of all pages into one flat list. contains and count on it match whole texts,
    // not parts: "3" would not be found in "3 ± 0.25".
    static QStringList teksty(const std::vector<kelm::report::Page>& strony) {
        QStringList t;
        for (const auto& s : strony)
            t << kelm::report::pageTexts(s);
        return t;
    }
};

TEST_F(DustPrintouts, ResultBlockAndSamples) {
    karta(25050, 3, u"2016-03-10"_s);
    // Results are written directly, so the printout is checked without relying on the editor's
    // calculation. They need not follow from the samples.
    exec(u"UPDATE PPyly SET PomCalk = 3, PomResp = 0.75, PomCalkNP = 0.25, CzySum = 'T', NDSLaczKrot = 1.5, "
         u"PozUfnosc = 'Poziom ufności 95%' WHERE ID = :Id"_s,
         {{u"Id"_s, kPyPom}});
    probki();
    kelm::core::Opcje().WydrKPLaczNaraz = true;
    TEdDustR1Form w;
    const auto& strony = w.PrzygotujKarte(true, kPyPom);
    const QStringList t = teksty(strony);
    EXPECT_TRUE(t.contains(u"Wskaźnik narażenia do oceny NDS frakcji wdychalnej"_s))
        << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains(u"3 ± 0.25"_s));
    EXPECT_TRUE(t.contains(u"0.75"_s));
    EXPECT_TRUE(t.contains(u"zmierzona*"_s));
    EXPECT_TRUE(t.contains(u"(*) - Poziom ufności 95%"_s));
    EXPECT_TRUE(t.contains(u"Łączne narażenie"_s));
    // The number in brackets may be the measurement's id or the card number 0 written by karta;
    // either is accepted.
    EXPECT_TRUE(t.contains(u"Pyły cementów portlandzkiego i hutniczego (900072)"_s) ||
                t.contains(u"Pyły cementów portlandzkiego i hutniczego (0)"_s))
        << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains(u"naraż."_s)) << "stationary samples";
    EXPECT_FALSE(t.contains(u"p.o.m."_s));
    // The checks above name single texts; this one compares the dump of the complete pages.
    const auto g = kelm::report::compareWithGolden(kelm::report::dumpPages(strony),
                                                   kelm::test::sourceDir() +
                                                       u"/tests/factors/chemical/dusts/golden/dust_r1.txt"_s);
    EXPECT_TRUE(g.ok) << g.message.toStdString();

    // The inhalable index is a limit of quantification: "< " and its samples "p.o.m.".
    exec(u"UPDATE PPyly SET PomCalkPOM = 1 WHERE ID = :Id"_s, {{u"Id"_s, kPyPom}});
    kelm::core::Opcje().RyzykoCNP = false;
    kelm::core::Opcje().WydrKPLaczNaraz = false;
    TEdDustR1Form w2;
    const QStringList t2 = teksty(w2.PrzygotujKarte(true, kPyPom));
    EXPECT_TRUE(t2.contains(u"< 3"_s));
    // The multiple inherits the "<" from its index: 3 / 4 = 0.75. The respirable index is also
    // 0.75 but has no such mark, so the two can't be confused.
    EXPECT_TRUE(t2.contains(u"< 0.75"_s)) << "3 of the limit 4";
    // Just the two inhalable samples are marked, since the flag was set for that fraction alone.
    EXPECT_EQ(t2.count(u"p.o.m."_s), 2);
    EXPECT_FALSE(t2.contains(u"Łączne narażenie"_s));
    EXPECT_FALSE(t2.contains(u"zmierzona*"_s));
}

TEST_F(DustPrintouts, NewestListWithoutRespirableUnit) {
    karta(25230, 4, u"2019-01-10"_s, {}, u"[mg/m3]"_s, {});
    TEdDustR1Form w;
    const QStringList t = teksty(w.PrzygotujKarte(true, kPyPom));
    EXPECT_TRUE(t.contains(u"[mg/m3]"_s));
    EXPECT_FALSE(t.contains(u"Wskaźnik narażenia do oceny NDS frakcji respirabilnej"_s));
    // Whole texts are compared, so this would also fail if the respirable limit 2 from karta were
    // printed.
    EXPECT_FALSE(t.contains(u"2"_s)) << "row 2 hidden";
    EXPECT_TRUE(t.contains(u" - "_s)) << "not computed";
}

// A QPointer turns null when its object is destroyed, which lets the test see that dropping the
// families deletes the dialog. References obtained from Forma() are invalid after that point.
TEST(ConverterDialog, MadeOnceAndGoneWithTheFamilies) {
    kelm::framework::FamilyRegistry& r = kelm::test::freshFamilies();
    registerDusts(r);
    TfrmChemPrzel::Zarejestruj(r); // the chemical cards register it too: kept once
    QPointer<TfrmChemPrzel> d = &TfrmChemPrzel::Forma();
    EXPECT_EQ(&TfrmChemPrzel::Forma(), d.data());
    kelm::test::dropFamilies();
    EXPECT_TRUE(d.isNull()) << "freed with the registry, before the application object";
}

} // namespace
