// The chemical card editors offscreen on a database copy: a session measured on 2016-03-10 with
// benzene (150, a carcinogen, NDS 1.6), ethylene glycol (343, NDS 15, NDSCh 50), nitroethane
// (272, NDS 80, NDSCh 160) and a thinner without limits (1500). One opening edits every agent's
// card; OK writes them all at once.

#include "core/program_state.h"
#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/main_data.h"
#include "core/options.h"
#include "factors/chemical/agents/cards/chem_card_editor.h"
#include "factors/chemical/agents/chemical_workstation.h"
#include "factors/chemical/agents/printouts/chem_card_printouts.h"
#include "factors/chemical/common/chem_convert_dialog.h"
#include "framework/card_dispatch.h"
#include "platform/report/inspect.h"
#include "support/card_session.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::chemical;
using kelm::framework::EdytujKarteCzynnika;

namespace {

// Drives the chemical card editors through their real forms and compares the labels, the stored
// rows and the printed cards with known results. The fixture gives one session four agents, each
// with a PCzynSes and a PCzChem row under the same id. A test passes its steps to edytuj, which
// opens the modal editor, runs them inside it and returns whether the card was saved, so a
// callback has to end with OK or Ignore. The printout tests skip the editor: they write finished
// cards with SQL and build the report pages from them.
constexpr int kChSes = 900051;
// The session factors: PCzynSes.ID = kChPom + agent's position below.
constexpr int kChPom = 900060;
// The position sets the row id: 150 gets 900060, 343 gets 900061, 272 gets 900062 and 1500 gets
// 900063. Reordering the list moves the ids of all rows made from it.
constexpr int kAgenci[] = {150, 343, 272, 1500};

// Returns 0 for an agent outside the list, which is the id of none of the fixture's rows.
int idPom(int idCzynn) {
    for (int i = 0; i < 4; ++i)
        if (kAgenci[i] == idCzynn) return kChPom + i;
    return 0;
}

// Adds the four agents to the session that CardSession is given, with the PCHEM right. The static
// helpers read back one column of a card or of a session factor, or count the stored samples.
class ChemicalCards : public kelm::test::CardSession<kelm::test::ChemicalWorkstation> {
protected:
    ChemicalCards()
        : CardSession(kChSes, u"Chemia"_s, u"2016-03-10"_s, {&kelm::core::TPrawaDostepu::PCHEM}) {}
    void SetUp() override {
        // Has to come first: the inserts below refer to session kChSes, which this class does not
        // insert itself.
        CardSession::SetUp();
        for (int c : kAgenci) {
            exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
                 u"VALUES (:Id, :S, :C, 0, 480, 0, '2016-03-10')"_s,
                 {{u"Id"_s, idPom(c)}, {u"S"_s, kChSes}, {u"C"_s, c}});
            // The measured values start at -1, meaning no result yet. CZYSUM starts as 'T' even
            // for benzene, so an 'N' found later was set by the editor. Benzene alone gets type 9.
            exec(u"INSERT INTO PCzChem (ID, IDSESJAPOM, IDCZYNN, TYPCZYN, CZYSUM, NDSZM, NDSCHZM, NDSPZM) "
                 u"VALUES (:Id, :S, :C, :T, 'T', -1, -1, -1)"_s,
                 {{u"Id"_s, idPom(c)}, {u"S"_s, kChSes}, {u"C"_s, c}, {u"T"_s, c == 150 ? 9 : 0}});
        }
        // Options are program-wide state, so the tests start from this setting; SecondVersionCard
        // switches it off halfway.
        kelm::core::Opcje().RyzykoCNP = true;
    }
    // A column name cannot be a bound parameter, so it is joined into the statement; the id is
    // bound as usual.
    static QVariant karta(const QString& kolumna, int idCzynn) {
        return scalar(u"SELECT "_s + kolumna + u" FROM PCzChem WHERE ID = :Id"_s,
                      {{u"Id"_s, idPom(idCzynn)}});
    }
    static QVariant czynnikSesji(const QString& kolumna, int idCzynn) {
        return scalar(u"SELECT "_s + kolumna + u" FROM PCzynSes WHERE ID = :Id"_s,
                      {{u"Id"_s, idPom(idCzynn)}});
    }
    // Counts the samples of all cards in the session, not of one agent. The table depends on the
    // card version: PCHEMP for the first, PCHEMP_01 for the second.
    static int probek(const QString& tabela) {
        return scalar(u"SELECT COUNT(*) FROM "_s + tabela +
                          u" WHERE ID IN (SELECT ID FROM PCzChem WHERE IDSESJAPOM = :S)"_s,
                      {{u"S"_s, kChSes}})
            .toInt();
    }
    // Opens the editor of the card version for the agent and runs the steps in it.
    static bool edytuj(int idCzynn, int wersja, const std::function<void(TEdChemSumForm&)>& kroki) {
        bool otwarty = false;
        // The steps must be registered before the editor opens, because EdytujKarteCzynnika
        // returns only after the modal form has closed. The form's name decides which version is
        // awaited, and the cast below relies on it.
        kelm::test::whenModalShown(wersja > 1 ? u"EdChemSumForm01"_s : u"EdChemSumForm"_s, [&](QWidget* w) {
            otwarty = true;
            kroki(*static_cast<TEdChemSumForm*>(w));
        });
        const bool zapisany = EdytujKarteCzynnika(nullptr, idPom(idCzynn), kChSes, idCzynn, wersja);
        // If no form appeared, the steps and all their checks would be skipped without a sound;
        // this turns that into a failure.
        EXPECT_TRUE(otwarty);
        return zapisany;
    }
};

// A sample row entered as the grid enters it.
void chProbka(TEdChemSumForm& e, const QString& cel, const QString& metoda, int okres, int czas, double stez,
              const QString& godzina = {}) {
    // Purpose and method go in before the other values, as the row's rules depend on them. The
    // results and the adjusted time are checked after post().
    e.PTbl.append();
    e.PTbl.fieldByName(u"CEL"_s).setValue(cel);
    e.PTbl.fieldByName(u"WARIANT"_s).setValue(metoda);
    e.PTbl.fieldByName(u"OKRESPOM"_s).setValue(okres);
    e.PTbl.fieldByName(u"CZAS"_s).setValue(czas);
    e.PTbl.fieldByName(u"STEZENIE"_s).setValue(stez);
    // Comes after CEL because a start time on an NDS row is dropped. setText takes the bare time
    // as typed, and the field adds the measurement date.
    if (!godzina.isEmpty()) e.PTbl.fieldByName(u"GODZPNDSCH"_s).setText(godzina);
    e.PTbl.post();
}

void wybierzCzynnik(TEdChemSumForm& e, int idCzynn) {
    // Moving FactQry is what switches the editor to another card and its samples. ASSERT leaves
    // only this helper, so the calling test goes on even when the agent is not found.
    ASSERT_TRUE(e.FactQry.locate(u"ID"_s, idCzynn));
}

TEST_F(ChemicalCards, OneOpeningComputesStoresAndSumsEveryAgent) {
    // The samples entered agent by agent, and the measured value and multiple the result panel
    // shows after each (an NDSCh reading lasts 15 minutes whatever was typed).
    const struct {
        int agent;
        QString cel, metoda;
        int czas;
        double stezenie;
        QString godzina;
        // Pointers to members, because the labels exist only while the editor is open;
        // e.*p.zmierzone picks the real label inside the callback.
        QLabel* TEdChemSumForm::*zmierzone;
        QLabel* TEdChemSumForm::*krotnosc;
        QString tekstZm, tekstKr;
        // The time expected after post(): the NDSCh row is typed with 20 minutes and keeps 15, the
        // NDS rows keep what was typed.
        int czasZapisany;
    } probki[] = {
        {343,
         u"NDS"_s,
         u"Dozym"_s,
         240,
         3.0,
         {},
         &TEdChemSumForm::lNDSZm,
         &TEdChemSumForm::lNDSKr,
         u"3"_s,
         u"0.2"_s,
         240},
        {343, u"NDSCh"_s, u"Stacj"_s, 20, 50, u"07:30"_s, &TEdChemSumForm::lNDSChZm,
         &TEdChemSumForm::lNDSChKr, u"50"_s, u"1"_s, 15},
        {272,
         u"NDS"_s,
         u"Dozym"_s,
         480,
         8,
         {},
         &TEdChemSumForm::lNDSZm,
         &TEdChemSumForm::lNDSKr,
         u"8"_s,
         u"0.1"_s,
         480},
        // The carcinogen: never summed.
        {150,
         u"NDS"_s,
         u"Dozym"_s,
         480,
         0.8,
         {},
         &TEdChemSumForm::lNDSZm,
         &TEdChemSumForm::lNDSKr,
         u"0.8"_s,
         u"0.5"_s,
         480},
    };
    // What OK stores of each agent's card.
    const struct {
        QString kolumna;
        int agent;
        // Holds numbers and texts in one table; the stored type later chooses between a float and
        // a text comparison. The combined value for 272 is 0.3, the sum of 0.2 for glycol and 0.1
        // for nitroethane, while benzene gets 0.
        QVariant wartosc;
    } zapisane[] = {
        {u"NDSZM"_s, 343, 3.0},     {u"NDSCHZM"_s, 343, 50.0},    {u"CZYCZASNDSCH"_s, 343, u"N"_s},
        {u"NDSWZ"_s, 272, 80.0},    {u"NDSLACZKROT"_s, 272, 0.3}, {u"NDSLACZKROT"_s, 150, 0.0},
        {u"CZYSUM"_s, 150, u"N"_s},
    };

    kelm::test::PrompterGuard prompts;
    const bool zapisany = edytuj(343, 2, [&](TEdChemSumForm& e) {
        EXPECT_EQ(e.windowTitle(), u"Czynniki chemiczne"_s);
        // The measured agents with a limit, by name; the editor stands on the one it was opened for.
        EXPECT_EQ(e.FactQry.recordCount(), 3) << "the thinner has no limit";
        EXPECT_EQ(e.FactQry.fieldByName(u"ID"_s).asInteger(), 343);
        EXPECT_EQ(e.DescrData->toPlainText(),
                  u"(NDS) - Brak próbek do oceny zgodności.  (NDSCh) - Brak próbek do oceny zgodności.  "
                  u"(NDSP) - Brak próbek do oceny zgodności.  "_s);
        // With no samples the stored -1 must appear as a dash and not as a number.
        EXPECT_EQ(e.lNDSZm->text(), u" - "_s);
        EXPECT_FALSE(e.lNDSPZm->isVisibleTo(&e)) << "no NDSP limit";

        for (const auto& p : probki) {
            SCOPED_TRACE(p.agent);
            SCOPED_TRACE(p.cel.toStdString());
            // The first two entries are for the same agent, so the second goes into the card
            // already shown. The check for an empty sample list applies only after a switch.
            if (e.FactQry.fieldByName(u"ID"_s).asInteger() != p.agent) {
                // Another agent: its own card and samples.
                wybierzCzynnik(e, p.agent);
                EXPECT_EQ(e.PTbl.recordCount(), 0);
            }
            // The session factors were inserted with card number 0, and the editor offers the
            // measurement's own id instead.
            EXPECT_EQ(e.eNrKartyPom->text(), QString::number(idPom(p.agent)));
            EXPECT_EQ(e.DBSumNar->isVisibleTo(&e), p.agent != 150);
            chProbka(e, p.cel, p.metoda, 1, p.czas, p.stezenie, p.godzina);
            EXPECT_EQ(e.PTbl.fieldByName(u"CZAS"_s).asInteger(), p.czasZapisany);
            // A single sample gives its own concentration, even for 240 minutes: 3 stays 3 and is
            // not spread over a shift. The multiple divides by the limit: 3 / 15 = 0.2, 50 / 50 =
            // 1, 8 / 80 = 0.1 and 0.8 / 1.6 = 0.5.
            EXPECT_EQ((e.*p.zmierzone)->text(), p.tekstZm);
            EXPECT_EQ((e.*p.krotnosc)->text(), p.tekstKr);
        }
        // The loop ended on benzene, so Tbl still stands on its card.
        EXPECT_EQ(e.Tbl.fieldByName(u"CZYSUM"_s).asString(), u"N"_s) << "the carcinogen's card";

        wybierzCzynnik(e, 343);
        // The two rows entered before the switches are still there, although OK has not been
        // pressed.
        EXPECT_EQ(e.PTbl.recordCount(), 2);
        EXPECT_FLOAT_EQ(float(e.Tbl.fieldByName(u"KRNDS"_s).asFloat()), 0.2f);
        EXPECT_TRUE(
            e.MeasInfo->toPlainText().contains(u"|  1|  OK  |       1|   240|   3.0000|   3.0000|"_s));
        e.CalcBtn->click();
        // Only the NDS multiples of glycol and nitroethane are added, 0.2 + 0.1. With benzene's
        // 0.5 the sum would be 0.8, and the report marks that row with nie.
        EXPECT_EQ(e.lLaczne->text(), u"0.3"_s);
        const QString raport = e.MeasInfo->toPlainText();
        EXPECT_TRUE(raport.contains(u"  150         0.8000       1.6000    0.5000     nie"_s))
            << raport.toStdString();
        EXPECT_TRUE(raport.contains(u"Łączne narażenie                     0.3000"_s))
            << raport.toStdString();
        e.OKBtn->click();
    });
    EXPECT_TRUE(zapisany);
    // Two samples of glycol and one each of nitroethane and benzene.
    EXPECT_EQ(probek(u"PCHEMP_01"_s), 4);
    for (const auto& z : zapisane) {
        const QVariant v = karta(z.kolumna, z.agent);
        if (z.wartosc.typeId() == QMetaType::Double)
            EXPECT_FLOAT_EQ(v.toFloat(), z.wartosc.toFloat()) << z.kolumna.toStdString() << ' ' << z.agent;
        else
            EXPECT_EQ(v.toString(), z.wartosc.toString()) << z.kolumna.toStdString() << ' ' << z.agent;
    }
    for (int c : {150, 343, 272}) {
        EXPECT_EQ(czynnikSesji(u"STATUS"_s, c).toInt(), 3) << c;
        EXPECT_EQ(czynnikSesji(u"NRKARTYPOM"_s, c).toInt(), idPom(c)) << c;
    }
    EXPECT_EQ(czynnikSesji(u"STATUS"_s, 1500).toInt(), 0) << "not listed, not touched";

    // Opened again and cancelled: nothing changes.
    EXPECT_FALSE(edytuj(272, 2, [&](TEdChemSumForm& e) {
        EXPECT_EQ(e.FactQry.fieldByName(u"ID"_s).asInteger(), 272);
        EXPECT_EQ(e.lNDSZm->text(), u"8"_s);
        // The deletion touches only the editor's rows; Ignore drops it, so the count afterwards is
        // still 4.
        e.PTbl.deleteRecord();
        e.IgnoreBtn->click();
    }));
    EXPECT_EQ(probek(u"PCHEMP_01"_s), 4);
}

TEST_F(ChemicalCards, NewRowsTakeTheRememberedPurposeAndTheRowChecks) {
    kelm::test::PrompterGuard prompts;
    edytuj(343, 2, [&](TEdChemSumForm& e) {
        // A new row takes the first purpose with a limit and the stationary method.
        e.PTbl.append();
        EXPECT_EQ(e.PTbl.fieldByName(u"CEL"_s).asString(), u"NDS"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"WARIANT"_s).asString(), u"Stacj"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"OKRESPOM"_s).asInteger(), 1);
        EXPECT_EQ(e.PTbl.fieldByName(u"GODZPNDSCH"_s).displayText(), u"-"_s);
        // Drops the unfinished row so that the samples below start from an empty list.
        e.PTbl.cancel();

        chProbka(e, u"NDS"_s, u"Dozym"_s, 1, 240, 3.0);
        // An NDSCh reading starts on the measurement date.
        chProbka(e, u"NDSCh"_s, u"Stacj"_s, 1, 20, 50, u"07:30"_s);
        // Only 07:30 was typed; the date comes from the session's measurement date, 2016-03-10.
        EXPECT_EQ(e.PTbl.fieldByName(u"GODZPNDSCH"_s).asDateTime(),
                  QDateTime(QDate(2016, 3, 10), QTime(7, 30)));
        EXPECT_EQ(e.PTbl.fieldByName(u"GODZPNDSCH"_s).displayText(), u"07:30"_s);
        // The next new row remembers purpose and method; a direct reading goes to period 1.
        e.PTbl.append();
        // The row posted last was an NDSCh one, so its purpose replaces the NDS offered at the
        // start.
        EXPECT_EQ(e.PTbl.fieldByName(u"CEL"_s).asString(), u"NDSCh"_s);
        e.PTbl.fieldByName(u"WARIANT"_s).setValue(u"Bezp"_s);
        e.PTbl.fieldByName(u"OKRESPOM"_s).setValue(4);
        e.PTbl.fieldByName(u"STEZENIE"_s).setValue(1);
        e.PTbl.post();
        // No time was entered for the direct reading; post() fills in 5 minutes and moves the row
        // from period 4 to period 1.
        EXPECT_EQ(e.PTbl.fieldByName(u"CZAS"_s).asInteger(), 5);
        EXPECT_EQ(e.PTbl.fieldByName(u"OKRESPOM"_s).asInteger(), 1);
        // The NDSCh samples now mix a stationary and a direct reading. Deleting the direct one
        // below leaves a single method, and the verdict changes back.
        EXPECT_TRUE(e.DescrData->toPlainText().contains(u"(NDSCh) - Niejednolita metoda"_s));
        e.PTbl.deleteRecord();
        EXPECT_TRUE(e.DescrData->toPlainText().contains(u"(NDSCh) - Dane pomiarowe zgodne"_s));
        // A start time on an NDS row is none; negative times and concentrations are refused.
        e.PTbl.first();
        e.PTbl.edit();
        e.PTbl.fieldByName(u"GODZPNDSCH"_s).setText(u"07:30"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"GODZPNDSCH"_s).displayText(), u"-"_s);
        // The refusal comes from setValue and not from post(), so the row is still being edited
        // and cancel() can restore it.
        EXPECT_THROW(e.PTbl.fieldByName(u"CZAS"_s).setValue(-1), kelm::db::DatasetError);
        EXPECT_THROW(e.PTbl.fieldByName(u"STEZENIE"_s).setValue(-0.5), kelm::db::DatasetError);
        e.PTbl.cancel();
        e.IgnoreBtn->click();
    });
}

TEST_F(ChemicalCards, AnUncertaintyTypedBelongsToTheShownAgentsCard) {
    kelm::test::PrompterGuard prompts;
    // Types as a user would, because setText() does not emit the signals of typing. Ctrl+A selects
    // the old text so that it is replaced, and Return confirms the entry.
    const auto wpisz = [](QLineEdit* e, const QString& tekst) {
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, tekst);
        QTest::keyClick(e, Qt::Key_Return);
    };
    EXPECT_TRUE(edytuj(343, 2, [&](TEdChemSumForm& e) {
        // Queued before the typing, since the message appears while Return is handled; an empty
        // queue afterwards means that it was shown.
        prompts->expectMessage(u"Wartość niepewności nie może być mniejsza od zera."_s);
        wpisz(e.eNDSNP, u"-1"_s);
        EXPECT_TRUE(prompts->queue.empty());
        wpisz(e.eNDSNP, u"0.25"_s);
        EXPECT_EQ(e.eNDSNP->text(), u"0.25"_s);
        wybierzCzynnik(e, 272);
        EXPECT_EQ(e.eNDSNP->text(), QString()) << "the other agent's card has none";
        wybierzCzynnik(e, 343);
        EXPECT_EQ(e.eNDSNP->text(), u"0.25"_s);
        e.OKBtn->click();
    }));
    EXPECT_FLOAT_EQ(karta(u"NDSZMNP"_s, 343).toFloat(), 0.25f);
    // The visit to nitroethane's card must not store the value typed for glycol there, nor a zero
    // in its place.
    EXPECT_TRUE(karta(u"NDSZMNP"_s, 272).isNull());
}

TEST_F(ChemicalCards, LimitOfQuantificationAndConversion) {
    kelm::test::PrompterGuard prompts;
    const bool zapisany = edytuj(272, 2, [&](TEdChemSumForm& e) {
        // Five samples with concentration 0: nothing was quantified, so the field for the limit of
        // quantification becomes visible.
        for (int i = 0; i < 5; ++i)
            chProbka(e, u"NDS"_s, u"Stacj"_s, 1, 60, 0);
        ASSERT_TRUE(e.eNDS_pom->isVisibleTo(&e));
        EXPECT_EQ(e.eNDS_pom->text(), u"0.0"_s);
        // An empty text is refused.
        e.eNDS_pom->clear();
        prompts->expectMessage(u"Niepoprawny format danych: pole - poziom oznaczalności metody."_s);
        // The exit handler is called directly and its result shows whether the text was accepted:
        // false for the empty field, true for 0.05.
        EXPECT_FALSE(e.eNDS_pomExit(0));
        e.eNDS_pom->setText(u"0.05"_s);
        EXPECT_TRUE(e.eNDS_pomExit(0));
        EXPECT_EQ(e.lNDSZm->text(), u"0.05"_s);
        EXPECT_FLOAT_EQ(float(e.Tbl.fieldByName(u"NDSZM"_s).asFloat()), 0.05f);
        // A recalculation keeps the typed limit of quantification.
        chProbka(e, u"NDS"_s, u"Stacj"_s, 1, 60, 0);
        // Posting a sixth zero sample recalculates the card, and 0.05 must not fall back to 0.
        EXPECT_FLOAT_EQ(float(e.Tbl.fieldByName(u"NDSZM"_s).asFloat()), 0.05f);
        EXPECT_EQ(e.Tbl.fieldByName(u"NDSPOM"_s).asInteger(), 1);

        // The concentration from a mass, a flow rate and a time.
        kelm::test::whenModalShown(u"frmChemPrzel"_s, [](QWidget* w) {
            auto& d = *static_cast<TfrmChemPrzel*>(w);
            d.eStez->setText(u"500"_s);
            d.cbStez->setCurrentIndex(1);
            d.ePrzep->setText(u"1"_s);
            d.cbPrzep->setCurrentIndex(2);
            d.eCzas->setText(u"120"_s);
            d.cbCzas->setCurrentIndex(1);
            d.accept();
        });
        e.PTbl.first();
        e.DBGridPPEditButtonClick(u"STEZENIE"_s);
        // 500 / (1 * 120) = 4.16667, so the chosen units add no further factor. The tolerance
        // covers the rounding of the expected value to four decimals.
        EXPECT_NEAR(e.PTbl.fieldByName(u"STEZENIE"_s).asFloat(), 4.1667, 5e-5);
        // The purpose button: NDS -> NDSCh (a limit) -> NDS; NDSP rows stay stationary.
        e.DBGridPPEditButtonClick(u"CEL"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"CEL"_s).asString(), u"NDSCh"_s);
        e.DBGridPPEditButtonClick(u"WARIANT"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"WARIANT"_s).asString(), u"Dozym"_s);
        // Also discards the converted 4.1667, so the saved card still has only zero samples and
        // its NDS value stays 0.05.
        e.PTbl.cancel();
        // The uncertainty cannot be negative.
        e.Tbl.edit();
        // Tbl is put into edit mode first, so the exception comes from the negative value and not
        // from writing to a row that is merely shown.
        EXPECT_THROW(e.Tbl.fieldByName(u"NDSZMNP"_s).setValue(-1), kelm::db::DatasetError);
        e.OKBtn->click();
    });
    EXPECT_TRUE(zapisany);
    EXPECT_FLOAT_EQ(karta(u"NDSZM"_s, 272).toFloat(), 0.05f);
    EXPECT_EQ(karta(u"NDSPOM"_s, 272).toInt(), 1);
}

TEST_F(ChemicalCards, AFailingSaveWritesNothing) {
    kelm::test::PrompterGuard prompts;
    const bool zapisany = edytuj(343, 2, [&](TEdChemSumForm& e) {
        chProbka(e, u"NDS"_s, u"Dozym"_s, 1, 240, 3.0);
        // Meanwhile another user stored a sample under the same number.
        exec(u"INSERT INTO PCHEMP_01 (ID, POMIARID, CEL) VALUES (:Id, 1, 'NDS')"_s, {{u"Id"_s, idPom(343)}});
        // The row just inserted uses this card's ID with POMIARID 1, the number of the editor's
        // first sample. The clash shows up only when OK writes, so the expected error is queued
        // before the click.
        prompts->expectError(u" Numeracja czynności powtarza się !!! "_s);
        e.OKBtn->click();
        EXPECT_TRUE(e.isVisible()) << "the editor stays open with its changes";
        // The failed save left the form open, so it has to be closed here or edytuj would not
        // return.
        e.IgnoreBtn->click();
    });
    EXPECT_FALSE(zapisany);
    EXPECT_FLOAT_EQ(karta(u"NDSZM"_s, 343).toFloat(), -1.f);
    EXPECT_EQ(czynnikSesji(u"STATUS"_s, 343).toInt(), 0);
    // The one sample left is the other user's; the editor's own was not stored.
    EXPECT_EQ(probek(u"PCHEMP_01"_s), 1);
}

TEST_F(ChemicalCards, AnAgentWithoutItsCardRowGetsItsOwn) {
    kelm::test::PrompterGuard prompts;
    // Removes only the card row and keeps the session factor, so the agent is still listed but has
    // nothing to load.
    exec(u"DELETE FROM PCzChem WHERE ID = :Id"_s, {{u"Id"_s, idPom(272)}});
    const bool zapisany = edytuj(343, 2, [&](TEdChemSumForm& e) {
        // The combined exposure at show passed over it.
        EXPECT_FALSE(e.MeasInfo->toPlainText().contains(u"  272 "_s));
        wybierzCzynnik(e, 272);
        chProbka(e, u"NDS"_s, u"Dozym"_s, 1, 480, 8);
        EXPECT_EQ(e.Tbl.fieldByName(u"ID"_s).asInteger(), idPom(272));
        e.OKBtn->click();
    });
    EXPECT_TRUE(zapisany);
    // The new row must carry the agent as well as the id, because the editor made it and not the
    // fixture.
    EXPECT_EQ(scalar(u"SELECT IDCZYNN FROM PCzChem WHERE ID = :Id"_s, {{u"Id"_s, idPom(272)}}).toInt(), 272);
    EXPECT_FLOAT_EQ(karta(u"NDSZM"_s, 272).toFloat(), 8.f);
    // Back to four cards: the missing one was added, and the others were not inserted a second
    // time.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PCzChem WHERE IDSESJAPOM = :S"_s, {{u"S"_s, kChSes}}).toInt(), 4);
}

TEST_F(ChemicalCards, FirstVersionEditor) {
    kelm::test::PrompterGuard prompts;
    // Stored results that no sample backs: 2 / 15 = 0.133, shown below as 0.13. They can reach the
    // labels only from the card row.
    exec(u"UPDATE PCzChem SET NDSZM = 2, KRNDS = 0.133 WHERE ID = :Id"_s, {{u"Id"_s, idPom(343)}});
    exec(u"UPDATE PCzynSes SET STATUS = 3 WHERE IDSESJAPOM = :S"_s, {{u"S"_s, kChSes}});
    const bool zapisany = edytuj(272, 1, [&](TEdChemSumForm& e) {
        // Every agent is listed; the editor opens on the first one.
        EXPECT_EQ(e.FactQry.recordCount(), 4);
        // Unlike the second version, this one does not move to the agent it was opened for: asked
        // for 272, it stands on 150.
        EXPECT_EQ(e.FactQry.fieldByName(u"ID"_s).asInteger(), 150);
        // These controls do not exist in the first version, so code shared by both forms has to
        // expect null here.
        EXPECT_EQ(e.eNDS_pom, nullptr);
        EXPECT_EQ(e.pCNP, nullptr);
        // Another agent shows its stored results.
        wybierzCzynnik(e, 343);
        EXPECT_EQ(e.lNDSZm->text(), u"2"_s);
        EXPECT_EQ(e.lNDSKr->text(), u"0.13"_s);
        // An NDSCh dosimetry row takes 30 minutes; the mean is the index.
        wybierzCzynnik(e, 272);
        chProbka(e, u"NDSCh"_s, u"Dozym"_s, 1, 15, 1);
        EXPECT_EQ(e.PTbl.fieldByName(u"CZAS"_s).asInteger(), 30);
        chProbka(e, u"NDSCh"_s, u"Dozym"_s, 1, 30, 2);
        chProbka(e, u"NDSCh"_s, u"Dozym"_s, 1, 30, 6);
        // The mean of the three concentrations: (1 + 2 + 6) / 3 = 3. The equal times of 30 minutes
        // do not shift it.
        EXPECT_EQ(e.lNDSChZm->text(), u"3"_s);
        // The method button toggles dosimetry and stationary sampling.
        e.DBGridPPEditButtonClick(u"WARIANT"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"WARIANT"_s).asString(), u"Stacj"_s);
        e.DBGridPPEditButtonClick(u"WARIANT"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"WARIANT"_s).asString(), u"Dozym"_s);
        // The button clicks left the row in edit mode; post() finishes it before OK saves.
        e.PTbl.post();
        e.OKBtn->click();
    });
    EXPECT_TRUE(zapisany);
    // The first version keeps its samples in PCHEMP, not in PCHEMP_01.
    EXPECT_EQ(probek(u"PCHEMP"_s), 3);
    EXPECT_FLOAT_EQ(karta(u"NDSCHZM"_s, 272).toFloat(), 3.f);
    EXPECT_FLOAT_EQ(karta(u"KRNDSCH"_s, 272).toFloat(), 3.f / 160);
}

// A stored card of ethylene glycol (343): its NDS index the limit of quantification 0.05 or a
// measured 7.5, an NDSCh index, the combined exposure with nitroethane (272).
class ChemicalPrintouts : public ChemicalCards {
protected:
    void SetUp() override {
        ChemicalCards::SetUp();
        // A fixed date keeps the page dumps the same from day to day, which the comparison with
        // the golden files needs.
        kelm::core::programState().DataWydruku = QDate(2026, 12, 17); // the page dumps' print date
        // Card number 17 is what the second version prints in brackets after the agents' names.
        exec(u"UPDATE PCzynSes SET STATUS = 3, NRKARTYPOM = 17 WHERE IDSESJAPOM = :S"_s, {{u"S"_s, kChSes}});
        // Nitroethane's share is 8 / 80 = 0.1. With glycol at 7.5 / 15 = 0.5 that makes the
        // combined 0.6 stored on both cards.
        exec(u"UPDATE PCzChem SET NDSWZ = 80, NDSCHWZ = 160, NDSPWZ = -1, NDSZM = 8, KRNDS = 0.1, CZYSUM = "
             u"'T', "
             u"NDSLACZKROT = 0.6 WHERE ID = :Id"_s,
             {{u"Id"_s, idPom(272)}});
        // The NDSCh result is 60 / 50 = 1.2 times the limit. NDSCHZMNP and POZUFNOSC supply the
        // uncertainty and the note that the card prints. The NDS values are left to
        // ndsPoziomOznaczalnosci.
        exec(u"UPDATE PCzChem SET NDSWZ = 15, NDSCHWZ = 50, NDSPWZ = -1, CZYSUM = 'T', NDSLACZKROT = 0.6, "
             u"NDSCHZM = 60, KRNDSCH = 1.2, NDSCHPOM = 0, CZYCZASNDSCH = 'N', CZYSTEZNDSCH = 'T', "
             u"NDSCHZMNP = 1.5, POZUFNOSC = 'Poziom ufności 95%' WHERE ID = :Id"_s,
             {{u"Id"_s, idPom(343)}});
        // Samples 1 and 2 are NDS rows with concentration 0 and a zero start time; sample 3 is the
        // NDSCh row of 15 minutes at 08:05.
        for (int i = 1; i <= 3; ++i)
            exec(u"INSERT INTO PCHEMP_01 (ID, POMIARID, CZYNNOSC, CEL, WARIANT, OKRESPOM, NRPROBKI, CZAS, "
                 u"GODZPNDSCH, STEZENIE) VALUES (:Id, :N, 'Mycie', :C, 'Stacj', 1, :Nr, :T, :G, :St)"_s,
                 {{u"Id"_s, idPom(343)},
                  {u"N"_s, i},
                  {u"C"_s, i < 3 ? u"NDS"_s : u"NDSCh"_s},
                  {u"Nr"_s, QString(u"P"_s + QString::number(i))},
                  {u"T"_s, i < 3 ? 240 : 15},
                  {u"G"_s, i < 3 ? QDateTime(QDate(1899, 12, 30), QTime(0, 0))
                                 : QDateTime(QDate(2016, 3, 10), QTime(8, 5))},
                  {u"St"_s, i < 3 ? 0.0 : 60.0}});
        // The first version's card reads PCHEMP, so it needs a sample of its own, here the 7.5 of
        // the measured variant.
        exec(u"INSERT INTO PCHEMP (ID, POMIARID, CZYNNOSC, CEL, WARIANT, OKRESPOM, NRPROBKI, CZAS, STEZENIE) "
             u"VALUES (:Id, 1, 'Mycie', 'NDS', 'Dozym', 1, 'A1', 480, 7.5)"_s,
             {{u"Id"_s, idPom(343)}});
    }
    // Must be called before the card is built. With true it stores 0.05 and its multiple 0.05 / 15
    // = 0.0033 together with the mark NDSPOM = 1; with false it stores 7.5 and 0.5 without the
    // mark.
    static void ndsPoziomOznaczalnosci(bool pom) {
        exec(u"UPDATE PCzChem SET NDSZM = :Z, KRNDS = :K, NDSPOM = :P WHERE ID = :Id"_s,
             {{u"Z"_s, pom ? 0.05 : 7.5},
              {u"K"_s, pom ? 0.05 / 15 : 0.5},
              {u"P"_s, pom ? 1 : 0},
              {u"Id"_s, idPom(343)}});
    }
    // Joins the texts of all pages into one list, so a check does not depend on the page a text
    // falls on.
    static QStringList teksty(const std::vector<kelm::report::Page>& strony) {
        QStringList t;
        for (const auto& s : strony)
            t << kelm::report::pageTexts(s);
        return t;
    }
    static void porownaj(const std::vector<kelm::report::Page>& strony, const QString& plik) {
        const auto g = kelm::report::compareWithGolden(
            kelm::report::dumpPages(strony),
            kelm::test::sourceDir() + u"/tests/factors/chemical/agents/golden/"_s + plik);
        // The message of the comparison is passed on, so a failing run says more than that the
        // dumps differ.
        EXPECT_TRUE(g.ok) << g.message.toStdString();
    }
};

TEST_F(ChemicalPrintouts, SecondVersionCard) {
    ndsPoziomOznaczalnosci(true);
    TEdChemR1Form01 w;
    w.QuickReport.setPrintDate(QDateTime(QDate(2016, 4, 1), QTime(12, 0)));
    const auto& strony = w.PrzygotujKarte(true, idPom(343));
    const QStringList t = teksty(strony);
    EXPECT_TRUE(t.contains(u"< 0.05"_s)) << "the measured value";
    // 0.05 / 15 = 0.00333, printed with four decimals and the same sign as the value it comes
    // from.
    EXPECT_TRUE(t.contains(u"< 0.0033"_s)) << "its multiple";
    EXPECT_EQ(t.count(u"p.o.m."_s), 2) << "both NDS samples";
    // The uncertainty is joined to the value, and its confidence text appears as a footnote tied
    // to the starred heading.
    EXPECT_TRUE(t.contains(u"60 ± 1.5"_s));
    EXPECT_TRUE(t.contains(u"zmierzona*"_s));
    EXPECT_TRUE(t.contains(u"(*) - Poziom ufności 95%"_s));
    EXPECT_TRUE(t.contains(u"08:05"_s));
    EXPECT_TRUE(t.contains(u"naraż."_s)) << "stationary samples";
    EXPECT_TRUE(t.contains(u"Łączne narażenie"_s));
    EXPECT_TRUE(t.contains(u"Etano-1,2-diol (glikol etylenowy) (17)"_s)) << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains(u"Nitroetan (17)"_s));
    EXPECT_TRUE(t.contains(u"Tak"_s));
    EXPECT_TRUE(t.contains(u"Nie"_s));
    porownaj(strony, u"chem_r1_01.txt"_s);

    // Without the combined exposure on the card.
    kelm::core::Opcje().WydrKPLaczNaraz = false;
    kelm::core::Opcje().RyzykoCNP = false;
    // A new form is built so that the changed options apply from the start and nothing of the
    // first card remains.
    TEdChemR1Form01 w2;
    const QStringList t2 = teksty(w2.PrzygotujKarte(true, idPom(343)));
    EXPECT_FALSE(t2.contains(u"Łączne narażenie"_s));
    EXPECT_FALSE(t2.contains(u"Nitroetan (17)"_s));
    // With RyzykoCNP off the uncertainty disappears from the value, and the star that pointed to
    // the footnote goes with it.
    EXPECT_TRUE(t2.contains(u"60"_s));
    EXPECT_FALSE(t2.contains(u"zmierzona*"_s));
}

TEST_F(ChemicalPrintouts, FirstVersionCard) {
    ndsPoziomOznaczalnosci(false);
    kelm::core::Opcje().WydrKPLaczNaraz = false;
    TEdChemR1Form w;
    w.QuickReport.setPrintDate(QDateTime(QDate(2016, 4, 1), QTime(12, 0)));
    const auto& strony = w.PrzygotujKarte(true, idPom(343));
    const QStringList t = teksty(strony);
    EXPECT_TRUE(t.contains(u"Wskaźnik ekspozycji ze względu na NDS"_s));
    // WydrKPLaczNaraz was switched off above, yet this version still prints the combined exposure;
    // only the second version follows the option.
    EXPECT_TRUE(t.contains(u"Łączne narażenie"_s)) << "whatever the option";
    EXPECT_TRUE(t.contains(u"Nitroetan"_s));
    EXPECT_TRUE(t.contains(u"7.5"_s));
    // The NDS value here is a measured 7.5 and not the limit of quantification, so the
    // abbreviation must not appear.
    EXPECT_FALSE(t.contains(u"p.o.m."_s));
    porownaj(strony, u"chem_r1.txt"_s);
}

} // namespace
