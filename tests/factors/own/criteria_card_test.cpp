// The criteria card of the own factors on a database copy, driven by keys and clicks: the routes
// for 5900-7900, criteria picked from the factor's definition by a double click (a criterion
// already on the card is not taken again, a pick on a row replaces it), values chosen by keys, the
// worked example (weights 1, 2, 3 scored 2, 1, 0 over 240 of 480 minutes), the working time
// corrected, saved and read back; a read-only user cannot pick; the printout's page dump.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/program_state.h"
#include "factors/own/criteria/criteria_card.h"
#include "factors/own/register.h"
#include "framework/card_dispatch.h"
#include "framework/family_registry.h"
#include "platform/report/inspect.h"
#include "support/card_session.h"
#include "support/family_workstation.h"
#include "support/grid_typing.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::own;
using kelm::framework::EdytujKarteCzynnika;
using kelm::test::gridEnter;
using kelm::test::whenModalShown;

namespace kelm::test {

// Base for the card tests: it registers the own factors and seeds one factor definition, 5900,
// whose three criteria carry different weights, so a mixed-up row or score changes the computed
// sums.
class OwnCriteriaWorkstation : public FamilyWorkstation {
protected:
    void registerFamily(framework::FamilyRegistry& Registry) override { registerOwnFactors(Registry); }
    void SetUp() override {
        FamilyWorkstation::SetUp();
        exec(u"INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, IdGrupy, GrupaDostep, Typ, NazwaUzup) "
             u"VALUES (5900, 'Praca na wysokości', '5900', 'TCzynnikKryt', 150, 'PWlasny', 0, '')"_s);
        const struct {
            int id;
            const char16_t* nazwa;
            int waga;
        } kryteria[] = {{100, u"Barierki", 1}, {101, u"Szelki", 2}, {102, u"Szkolenie", 3}};
        for (const auto& k : kryteria)
            exec(u"INSERT INTO KWCzynnWl (IDCzynn, IdKryterium, Kryterium, Waga) VALUES (5900, :Id, :K, :W)"_s,
                 {{u"Id"_s, k.id}, {u"K"_s, QString::fromUtf16(k.nazwa)}, {u"W"_s, k.waga}});
    }
};

} // namespace kelm::test

namespace {

// One session and one measurement serve the whole file. kPom is the ID in the header table, the
// detail table and the criteria rows alike, which is what ties the three together.
constexpr int kSes = 900861;
constexpr int kPom = 900862;

class OwnCriteriaCard : public kelm::test::CardSession<kelm::test::OwnCriteriaWorkstation> {
protected:
    OwnCriteriaCard() : CardSession(kSes, u"Kryteria"_s, u"2024-05-01"_s, {&kelm::core::TPrawaDostepu::PWlasneCzynn}) {}
    // Writes the state of a card that was never filled in: status 0, results W, Z and N at 0 and a
    // working time of 480. Only the exposure time varies by caller. Both rows must exist before
    // the card or the printout is opened.
    static void czynnik(double Eksp) {
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, 5900, 0, :E, 0, '2024-05-01')"_s,
             {{u"Id"_s, kPom}, {u"S"_s, kSes}, {u"E"_s, Eksp}});
        exec(u"INSERT INTO PCZYNNWL_2 (ID, IDSesjaPom, IDCzynn, CiezkNast, PrawdNast, Przedz1Prawd, Przedz2Prawd, "
             u"CzasPracy, W, Z, N) VALUES (:Id, :S, 5900, 2, 0.3, 0.4, 0.6, 480, 0, 0, 0)"_s,
             {{u"Id"_s, kPom}, {u"S"_s, kSes}});
    }
    // Binds only :Id, to kPom, so the query has to use that parameter and yield a single value.
    static QVariant pole(const QString& sql) { return scalar(sql, {{u"Id"_s, kPom}}); }
    // Picks one criterion through the dialog. The handler is set up before the double click,
    // because it has to act while the picker is open. Wiersz is the row to click; -1 gives an
    // invalid index, so the click lands at a fixed point of the grid, which is how the first
    // criterion gets onto an empty card.
    static void wybierz(TEdKrytForm& e, const QString& Nazwa, int Wiersz) {
        bool pokazany = false;
        whenModalShown(u"TPickKrytPPForm"_s, [&](QWidget* w) {
            pokazany = true;
            auto& p = *static_cast<TPickKrytPPForm*>(w);
            ASSERT_TRUE(p.Kryteria.locate(u"KRYTERIUM"_s, Nazwa)) << Nazwa.toStdString();
            QTest::mouseClick(p.bAkceptuj, Qt::LeftButton);
        });
        const QModelIndex i = e.DBGridPTop->model()->index(Wiersz, 1);
        QTest::mouseDClick(e.DBGridPTop->viewport(), Qt::LeftButton, {},
                           i.isValid() ? e.DBGridPTop->visualRect(i).center() : QPoint(20, 20));
        // The flag is checked outside the handler, since a handler that never ran would otherwise
        // fail nothing.
        EXPECT_TRUE(pokazany) << "the picker opened";
        // The card is made active again after the picker, so that the key presses that follow
        // reach its fields.
        kelm::test::makeActive(&e);
    }
    // Down on the last record is what opens a new row, so the last record is clicked first. With
    // one criterion on the card this clicks row 0, and the next pick then goes to row 1.
    static void nowyWiersz(TEdKrytForm& e) {
        e.DBGridPTop->setFocus();
        kelm::test::gridClick(e.DBGridPTop, e.PTbl.recordCount() - 1, 1);
        kelm::test::gridKey(e.DBGridPTop, Qt::Key_Down);
    }
    // Ctrl+A selects the old text so that typing replaces it, and Tab leaves the field, which is
    // when the card takes the value. The callers check computed fields right after this.
    static void wpisz(QLineEdit* e, const QString& t) {
        e->setFocus();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, t);
        QTest::keyClick(e, Qt::Key_Tab);
    }
};

TEST_F(OwnCriteriaCard, RoutesOfTheOwnFactors) {
    const auto& r = kelm::framework::FamilyRegistry::current();
    // 5900 and 7900 are both ends of the range; 7901 below is the first number past it and must
    // have no editor.
    for (int id : {5900, 7900})
        for (int v : {0, 1, 3}) {
            // The pointers are asserted first because the next lines dereference them.
            ASSERT_NE(r.cardEditor(id, v), nullptr);
            EXPECT_EQ(r.cardEditor(id, v)->editorClass, u"TEdKrytForm"_s);
            EXPECT_EQ(r.cardEditor(id, v)->helpContext, 33060201);
            ASSERT_NE(r.cardPrintout(id, v), nullptr);
            EXPECT_EQ(r.cardPrintout(id, v)->printoutClass, u"TEdKrytRForm"_s);
        }
    EXPECT_EQ(r.cardEditor(7901, 0), nullptr);
    ASSERT_EQ(r.cardTables(5900).size(), 1);
    EXPECT_EQ(r.cardTables(5900)[0].detailTable, u"PCZYNNWL_2P"_s);
    EXPECT_TRUE(r.checkCompleteness({}).filter(u"TEdKrytForm"_s).isEmpty()) << "the own routes are the own kinds'";
}

TEST_F(OwnCriteriaCard, CriteriaPickedScoredComputedAndSaved) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    czynnik(240);
    bool otwarty = false;
    whenModalShown(u"EdKrytForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdKrytForm*>(w);
        otwarty = true;
        EXPECT_EQ(e.dbeW->text(), u"0"_s) << "status 0: the card starts from 0";
        wybierz(e, u"Barierki"_s, -1);
        nowyWiersz(e);
        wybierz(e, u"Szelki"_s, 1);
        nowyWiersz(e);
        wybierz(e, u"Szkolenie"_s, 2);
        ASSERT_EQ(e.PTbl.recordCount(), 3);
        // A criterion already on the card is not taken again; a pick on a row replaces it.
        wybierz(e, u"Barierki"_s, 2);
        // Both repeated picks leave the card as it was: row 2 keeps Szkolenie and row 0 keeps
        // Barierki. The list read from the database at the end confirms it for all three rows.
        EXPECT_EQ(e.PTbl.recordCount(), 3);
        wybierz(e, u"Szelki"_s, 0);
        e.PTbl.first();
        EXPECT_EQ(e.PTbl.fieldByName(u"KRYTERIUM"_s).asString(), u"Barierki"_s) << "Szelki is on the card already";
        // Scored 2, 1, 0 by keys.
        gridEnter(e.DBGridP, 0, 2, u"2"_s);
        // Column 2 of the lower grid is the score, saved in column A.
        gridEnter(e.DBGridP, 1, 2, u"1"_s);
        gridEnter(e.DBGridP, 2, 2, u"0"_s);
        wpisz(e.dbeCZASPRACY, u"480"_s);
        // The sum of the weights: 1 + 2 + 3 = 6.
        EXPECT_EQ(e.dbeW->text(), u"6"_s);
        // Weight times score gives 1*2 + 2*1 + 3*0 = 4, and 240 of 480 minutes halves it to 2.
        EXPECT_EQ(e.dbeZ->text(), u"2.000"_s);
        // Z / W = 2 / 6.
        EXPECT_EQ(e.dbeN->text(), u"0.333"_s);
        // 1 - 0.3333 * 0.8771 = 0.7076, the second factor being 1.3 to the power -0.5; the saved
        // value is checked against the same formula below.
        EXPECT_EQ(e.dbePRAWDNAST->text(), u"0.7076"_s);
        // 500 minutes: warned; 100 below the exposure: raised to 240.
        wpisz(e.dbeCZASPRACY, u"500"_s);
        EXPECT_TRUE(e.DescrData->toPlainText().contains(u"Wprowadzony czas pracy jest większy od 8 godzin !!!"_s));
        wpisz(e.dbeCZASPRACY, u"100"_s);
        EXPECT_EQ(e.dbeCZASPRACY->text(), u"240"_s);
        // Back to 480, so that the saved card holds the worked example and not the corrected 240.
        wpisz(e.dbeCZASPRACY, u"480"_s);
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    // The call returns only after the handler above has closed the card with OK, so everything
    // below reads saved data.
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kPom, kSes, 5900, 0));
    ASSERT_TRUE(otwarty);
    // The rows are joined in POMIARID order as number:criterion/weight/score, so one comparison
    // covers numbering, pick order, weights and scores.
    EXPECT_EQ(pole(u"SELECT LIST(POMIARID || ':' || KRYTERIUM || '/' || WAGA || '/' || A, ' ') "
                   u"FROM (SELECT * FROM PCZYNNWL_2P WHERE ID = :Id ORDER BY POMIARID)"_s)
                  .toString(),
              u"1:Barierki/1/2 2:Szelki/2/1 3:Szkolenie/3/0"_s);
    EXPECT_EQ(pole(u"SELECT W || '/' || CZASPRACY || '/' || CIEZKNAST FROM PCZYNNWL_2 WHERE ID = :Id"_s).toString(),
              u"6/480/2"_s);
    // The database keeps more digits than the four shown on the card, hence the tolerance of 1e-6
    // against the full formula.
    EXPECT_NEAR(pole(u"SELECT PRAWDNAST FROM PCZYNNWL_2 WHERE ID = :Id"_s).toDouble(),
                1 - (2.0 / 6) * std::pow(1.3, -0.5), 1e-6);
    // Saving moves the header from status 0 to 3.
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);
}

TEST_F(OwnCriteriaCard, AReadOnlyUserPicksNothing) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    czynnik(240);
    // The login has to change before the card opens.
    zaloguj(kelm::core::pdOdczyt);
    bool otwarty = false;
    whenModalShown(u"EdKrytForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdKrytForm*>(w);
        otwarty = true;
        QTest::mouseDClick(e.DBGridPTop->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        // Pending events are run first, so that a picker opened with a delay would be seen by the
        // check below.
        kelm::test::pumpEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), &e) << "no picker";
        // The card must be closed here, or the modal call that opened it would not return.
        QTest::mouseClick(e.IgnoreBtn, Qt::LeftButton);
    });
    EdytujKarteCzynnika(nullptr, kPom, kSes, 5900, 0);
    EXPECT_TRUE(otwarty);
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PCZYNNWL_2P WHERE ID = :Id"_s).toInt(), 0);
}

TEST_F(OwnCriteriaCard, ThePrintoutWithAFrameThatGrowsWithTheCriterion) {
    // Both this date and the report's print date below are fixed, as the page dump is compared
    // with a stored file and must not change from day to day.
    kelm::core::programState().DataWydruku = QDate(2024, 6, 1);
    czynnik(240);
    // The results are written straight to the table, without the card, and agree with the two rows
    // below: W = 1 + 2 = 3, Z = (1*2 + 2*0) / 2 = 1 and N = 1 / 3.
    exec(u"UPDATE PCZYNNWL_2 SET W = 3, Z = 1, N = 0.333, PRAWDNAST = 0.7076 WHERE ID = :Id"_s, {{u"Id"_s, kPom}});
    exec(u"INSERT INTO PCZYNNWL_2P (ID, POMIARID, KRYTERIUM, WAGA, A) VALUES (:Id, 1, 'Barierki', 1, 2)"_s,
         {{u"Id"_s, kPom}});
    // 255 characters force the criterion to wrap, which makes the row's frame grow.
    exec(u"INSERT INTO PCZYNNWL_2P (ID, POMIARID, KRYTERIUM, WAGA, A) VALUES (:Id, 2, :K, 2, 0)"_s,
         {{u"Id"_s, kPom}, {u"K"_s, QString(255, u'x')}});
    TEdKrytRForm w;
    w.QuickReport.setPrintDate(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
    const auto& strony = w.PrzygotujKarte(true, kPom);
    const QStringList t = kelm::report::pageTexts(strony.at(0));
    EXPECT_TRUE(t.contains(u"Urazy powodujące absencje"_s)) << t.join(u" | "_s).toStdString();
    EXPECT_TRUE(t.contains(u"Barierki"_s));
    // The text checks above only show that the page has content; the dump comparison covers the
    // rest of what is drawn.
    const auto g = kelm::report::compareWithGolden(kelm::report::dumpPages(strony),
                                                   kelm::test::sourceDir() + u"/tests/factors/own/golden/criteria_card.txt"_s);
    EXPECT_TRUE(g.ok) << g.message.toStdString();
}

} // namespace
