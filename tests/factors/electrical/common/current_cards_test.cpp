// The electrical current cards on a database copy, opened through the card dispatcher and driven
// by keys and clicks: the final probability, shares and next-test date of both currents, a source
// edited through its input window in the card's one transaction (a cancelled new row dropped, a
// deletion undone by "Rezygnuj", a failing OK leaving everything as before, the right row of two
// with one name), a read-only user; the printouts of both currents.

#include "../common/probability_workstation.h"
#include "core/bit_btn_with_color.h"
#include "core/main_data.h"
#include "core/program_state.h"
#include "factors/electrical/common/protocols.h"
#include "factors/electrical/highvoltage/cards/card_editor.h"
#include "factors/electrical/highvoltage/input_window.h"
#include "factors/electrical/highvoltage/printouts/card_printout.h"
#include "factors/electrical/highvoltage/sources.h"
#include "factors/electrical/lowvoltage/cards/card_editor.h"
#include "factors/electrical/lowvoltage/printouts/card_printout.h"
#include "factors/electrical/lowvoltage/sources.h"
#include "framework/card_dispatch.h"
#include "platform/report/inspect.h"
#include "support/card_session.h"
#include "support/grid_typing.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_db.h"
#include "support/test_env.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::electrical;
using kelm::framework::EdytujKarteCzynnika;
using kelm::test::whenModalShown;

namespace {

// Exercises the cards of both currents from prepared sources to stored results and printed pages.
// A source is saved and committed first, then a card row refers to it by ID, and the editor is
// opened through the dispatcher with the test's steps running inside its modal loop. Source
// windows opened from the card work in the card's own transaction, so the tests look at the data
// both from inside that transaction and from outside it. Callbacks for such windows have to be set
// up before the double click that opens them.
constexpr int kSesPradu = 900081;
constexpr int kPomPradu = 900082;

// Holds the session, the helpers that write sources and card rows, and the scripted prompter,
// which as a member starts afresh for each test.
class CurrentCards : public kelm::test::CardSession<kelm::test::ProbabilityWorkstation> {
protected:
    CurrentCards() : CardSession(kSesPradu, u"Prąd"_s, u"2024-03-31"_s, {&kelm::core::TPrawaDostepu::PPRAD}) {}
    kelm::test::PrompterGuard prompts;

    // The session factor and its card row.
    static void karta(int IdCzynn) {
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, :C, 3, 480, 0, '2024-03-31')"_s,
             {{u"Id"_s, kPomPradu}, {u"S"_s, kSesPradu}, {u"C"_s, IdCzynn}});
        // The final probability starts at 0, so another value found later must come from the
        // card's own computation. The limits 0.3 and 0.6 are starting values that a test may
        // overwrite.
        exec(
            u"INSERT INTO "_s + tabela(IdCzynn) +
                u" (ID, IDSesjaPom, IDCzynn, PrawdKonc, Przedz1Prawd, Przedz2Prawd) VALUES (:Id, :S, :C, 0, 0.3, 0.6)"_s,
            {{u"Id"_s, kPomPradu}, {u"S"_s, kSesPradu}, {u"C"_s, IdCzynn}});
    }
    // Only 5002 leads to the high-voltage table; any other id is taken as low voltage.
    static QString tabela(int IdCzynn) { return IdCzynn == 5002 ? u"PCzPradWys"_s : u"PCzPradNis"_s; }
    // A high-voltage group: its source with Pw and a protocol, its row on the card.
    static int grupa(int Poz, const QString& Nazwa, float Pw, int IdPomiesz = 2, QDate Wazn = {}) {
        // The source and its protocol go into one transaction, committed before the card row is
        // inserted, since that insert is not part of this transaction and refers to the new ID.
        kelm::db::Transaction tr(db());
        ZrodloPradWys z;
        z.WartPw = Pw;
        z.WartOr = 1;
        // Chosen so that the mean of WartOr and WartPc gives Pw back: for 0.4 it is -0.2, and (1 -
        // 0.2) / 2 = 0.4.
        z.WartPc = 2 * Pw - 1;
        const int Id = ZapiszZrodloPradWys(tr, z);
        // The default date is invalid and means a group without a protocol.
        if (Wazn.isValid())
            ZapiszProtokoly(tr, Id, kRodzPradWys, {{u"P-1"_s, u"Izolacja"_s, QDate(2024, 1, 1), Wazn}});
        tr.commit();
        // The partial probability is stored with the row, while the share is left at 0 for the
        // card to work out.
        exec(u"INSERT INTO PPRADWYSP (ID, POMIARID, IDZRODL, NRSTAN, NAZWASTAN, IDPOMIESZ, PRAWDCZASTK, "
             u"UDZIALPROC) "
             u"VALUES (:K, :P, :Z, 1, :N, :R, :W, 0)"_s,
             {{u"K"_s, kPomPradu},
              {u"P"_s, Poz},
              {u"Z"_s, Id},
              {u"N"_s, Nazwa},
              {u"R"_s, IdPomiesz},
              {u"W"_s, double(Pw)}});
        return Id;
    }
    // Opens the card of the factor and runs the steps in its editor.
    static bool edytuj(int IdCzynn, const std::function<void(TEdPraduForm&)>& kroki) {
        // Shows whether the steps ran at all; their checks would otherwise be skipped without a
        // trace if the card never opened.
        bool otwarty = false;
        whenModalShown(IdCzynn == 5002 ? u"EdPradWysForm"_s : u"EdPradNisForm"_s, [&](QWidget* w) {
            otwarty = true;
            kroki(*static_cast<TEdPraduForm*>(w));
            // Steps that have not closed the card themselves get it closed by "Rezygnuj". Without
            // this the dispatcher call below would never return.
            if (w->isVisible()) QTest::mouseClick(static_cast<TEdPraduForm*>(w)->IgnoreBtn, Qt::LeftButton);
        });
        const bool z = EdytujKarteCzynnika(nullptr, kPomPradu, kSesPradu, IdCzynn, 0);
        EXPECT_TRUE(otwarty);
        return z;
    }
    // A double click on the row of the grid (or on the empty grid).
    static void dwuklik(QTableView* v, int Wiersz) {
        // With a negative row there is no selecting click first, and the double click goes to this
        // point near the top left corner, which also works on an empty grid.
        QPoint p(10, 10);
        if (Wiersz >= 0) {
            kelm::test::gridClick(v, Wiersz, 0);
            p = v->visualRect(v->model()->index(Wiersz, 0)).center();
        }
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, p);
        kelm::test::pumpEvents();
    }
    // Column and table are joined into the text because SQL parameters cannot stand for names;
    // callers pass fixed names.
    static QVariant karty(const QString& Kolumna, int IdCzynn = 5002) {
        return scalar(u"SELECT "_s + Kolumna + u" FROM "_s + tabela(IdCzynn) + u" WHERE ID = :Id"_s,
                      {{u"Id"_s, kPomPradu}});
    }
    // Reads in a transaction of its own, so it sees what the card has committed. The order by
    // POMIARID lets callers match the shares to their groups by index.
    static QList<double> udzialy(const QString& Tabela) {
        kelm::db::Transaction tr(db());
        kelm::db::Query q(tr, u"SELECT UDZIALPROC FROM "_s + Tabela + u" WHERE ID = :K ORDER BY POMIARID"_s);
        q.bind(u"K"_s, kPomPradu).exec();
        QList<double> l;
        while (q.next())
            l << q.value(0).toDouble();
        return l;
    }
    // The input window saved at once.
    static void zapiszOkno() {
        // Only arms the callback and returns at once; the click on the save button happens when a
        // later step opens the window.
        whenModalShown(u"frmGlowny"_s,
                       [](QWidget*) { QTest::mouseClick(TfrmGlowny::Forma().bZapisz, Qt::LeftButton); });
    }
};

// The final index is the highest of the groups, 0.4 out of 0.4 and 0.2, and the next test is the
// earliest date that any group calls for.
TEST_F(CurrentCards, HighVoltageFinalIndexSharesAndNextTest) {
    karta(5002);
    grupa(1, u"Monterzy"_s, 0.4f, 2, QDate(2024, 12, 1));
    grupa(2, u"Dyżurni"_s, 0.2f, 1);
    const bool z = edytuj(5002, [&](TEdPraduForm& e) {
        EXPECT_EQ(e.windowTitle(), u"Prąd elektryczny wysokiego napięcia"_s);
        // The first group saved again from its window: the card is computed.
        zapiszOkno();
        // Saving the source window makes the card recompute, though nothing in the window was
        // changed.
        dwuklik(e.DBGrid1, 0);
        EXPECT_EQ(e.dbePRAWDKONC->text(), u"0.4"_s);
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(z);
    EXPECT_FLOAT_EQ(karty(u"PrawdKonc"_s).toFloat(), 0.4f);
    const QList<double> u = udzialy(u"PPRADWYSP"_s);
    ASSERT_EQ(u.size(), 2);
    // A share is the group's index relative to the highest one: 0.4 / 0.4 is 100 percent and 0.2 /
    // 0.4 is 50, so the shares need not add up to 100.
    EXPECT_NEAR(u[0], 100, 1e-4);
    EXPECT_NEAR(u[1], 50, 1e-4);
    // Room kind 2 tests yearly, the first group's protocol expires sooner.
    EXPECT_EQ(karty(u"TermNastBad"_s).toDateTime().date(), QDate(2024, 12, 1));
}

// Unlike the high-voltage card, which takes the highest index, this one combines the risks of its
// sources as independent events.
TEST_F(CurrentCards, LowVoltageFinalRiskSharesAndNextTest) {
    karta(5001);
    for (auto [poz, p] : {std::pair{1, 0.1}, std::pair{2, 0.2}}) {
        // Each source is committed before its card row is written, as the row refers to the ID
        // that saving returned.
        kelm::db::Transaction tr(db());
        ZrodloPradNis z;
        z.TypPrac = 2;
        const int Id = ZapiszZrodlo(tr, z);
        tr.commit();
        exec(u"INSERT INTO PPRADNISP (ID, POMIARID, IDZRODL, NAZWAZRODL, IDPOMIESZ, PRAWDCZASTK, UDZIALPROC) "
             u"VALUES (:K, :P, :Z, :N, 1, :W, 0)"_s,
             {{u"K"_s, kPomPradu},
              {u"P"_s, poz},
              {u"Z"_s, Id},
              {u"N"_s, QVariant(u"Praca "_s + QString::number(poz))},
              {u"W"_s, p}});
    }
    edytuj(5001, [&](TEdPraduForm& e) {
        EXPECT_EQ(e.windowTitle(), u"Prąd elektryczny niskiego napięcia"_s);
        // The computation is started by calls on the form, so no source window has to be opened
        // and saved.
        e.MeasInfoDblClick();
        e.PrzeliczDaneSzcz();
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    // 1 - (1 - 0.1) * (1 - 0.2) = 1 - 0.72 = 0.28.
    EXPECT_NEAR(karty(u"PrawdKonc"_s, 5001).toDouble(), 0.28, 1e-6);
    const QList<double> u = udzialy(u"PPRADNISP"_s);
    ASSERT_EQ(u.size(), 2);
    // Shares are taken of the combined risk: 0.1 / 0.28 is 35.714 percent and 0.2 / 0.28 is
    // 71.428, together more than 100.
    EXPECT_NEAR(u[0], 35.714, 1e-2);
    EXPECT_NEAR(u[1], 71.428, 1e-2);
    EXPECT_EQ(karty(u"TermNastBad"_s, 5001).toDateTime().date(), QDate(2029, 3, 31))
        << "room kind 1: five years";
}

// Two ways of taking a change back: cancelling the window drops just the new row and leaves the
// card usable, while "Rezygnuj" on the card undoes everything done since it was opened.
TEST_F(CurrentCards, ACancelledNewRowIsDroppedAndADeletionIsUndoneByRezygnuj) {
    karta(5002);
    const int A = grupa(1, u"Monterzy"_s, 0.4f);
    edytuj(5002, [&](TEdPraduForm& e) {
        // A new row whose window is cancelled.
        kelm::test::gridClick(e.DBGrid1, 0, 0);
        kelm::test::gridKey(e.DBGrid1, Qt::Key_Insert);
        // Set up before the double click, which does not return until the source window has been
        // closed by this callback.
        whenModalShown(u"frmGlowny"_s,
                       [](QWidget*) { QTest::mouseClick(TfrmGlowny::Forma().bAnul, Qt::LeftButton); });
        dwuklik(e.DBGrid1, -1);
        EXPECT_EQ(e.PTbl.recordCount(), 1) << "dropped";
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PPRADWYSP"_s), 1) << "Ok still saves";
    prompts->allowAnyMessage = true;
    // Deleting a row asks for confirmation; the answer has to be queued before the key is pressed.
    prompts->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes);
    edytuj(5002, [&](TEdPraduForm& e) {
        kelm::test::gridClick(e.DBGrid1, 0, 0);
        kelm::test::gridKey(e.DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(e.PTbl.recordCount(), 0);
        // Asked through the card's own transaction, the one place where a deletion not yet
        // committed can be seen.
        kelm::db::Query q(e.Transakcja(), u"SELECT COUNT(*) FROM PZrodlPradWys WHERE ID = :A"_s);
        q.bind(u"A"_s, A).exec();
        EXPECT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 0) << "deleted in the card's transaction";
        QTest::mouseClick(e.IgnoreBtn, Qt::LeftButton);
    });
    // Read after the card has closed: the source and its card row are both back, so the deletion
    // of the two was one unit.
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlPradWys WHERE ID = :A"_s, {{u"A"_s, A}}), 1) << "restored";
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PPRADWYSP"_s), 1);
}

// Makes the save fail on a locked row and checks that a source already saved from its window
// disappears together with the new card row.
TEST_F(CurrentCards, AFailingOkLeavesSourcesAndCardRowsAsBefore) {
    karta(5002);
    grupa(1, u"Monterzy"_s, 0.4f);
    // Another program holds the session factor's row.
    auto inny = kelm::test::openTestDatabase(db().connectionString());
    // Opened on a second connection, so that its row lock stands in the way of the card's own
    // transaction.
    kelm::db::Transaction blokada(*inny);
    // Setting the status to itself changes no value but still locks the row until this transaction
    // ends. The ID written out is that of kPomPradu.
    kelm::db::Query(blokada, u"UPDATE PCzynSes SET STATUS = STATUS WHERE ID = 900082"_s).exec();
    prompts->allowAnyMessage = true;
    const bool z = edytuj(5002, [&](TEdPraduForm& e) {
        zapiszOkno();
        kelm::test::gridClick(e.DBGrid1, 0, 0);
        kelm::test::gridKey(e.DBGrid1, Qt::Key_Insert);
        whenModalShown(u"frmGlowny"_s, [](QWidget*) {
            TfrmGlowny& g = TfrmGlowny::Forma();
            g.cbRodzPom->setCurrentIndex(0);
            g.cbStanZaw->setCurrentIndex(0);
            g.eOr->setText(u"0"_s);
            QTest::mouseClick(g.bZapisz, Qt::LeftButton);
        });
        dwuklik(e.DBGrid1, -1);
        // Before OK the card does show the new row, so the single row counted at the end comes
        // from the rollback and not from a failed entry.
        EXPECT_EQ(e.PTbl.recordCount(), 2);
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
        // The editor closes itself even though the save failed, and the dispatcher then reports
        // false.
        EXPECT_FALSE(e.isVisible()) << "closed after the error";
    });
    // The lock is released only after the card has given up; releasing it earlier would let the
    // save succeed.
    blokada.rollback();
    EXPECT_FALSE(z);
    EXPECT_TRUE(prompts->texts().join(u'|').contains(u"zajęty"_s))
        << prompts->texts().join(u'|').toStdString();
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlPradWys"_s), 1) << "the new source is gone";
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PPRADWYSP"_s), 1);
}

// Both groups carry the same name, so a lookup by name could hit the first one. Only the row with
// POMIARID 2, the one double-clicked, may be renamed.
TEST_F(CurrentCards, TwoRowsWithOneNameEditTheRightOneAndAReadOnlyUserOpensNothing) {
    karta(5002);
    grupa(1, u"Grupa"_s, 0.4f);
    grupa(2, u"Grupa"_s, 0.2f);
    edytuj(5002, [&](TEdPraduForm& e) {
        whenModalShown(u"frmGlowny"_s, [](QWidget*) {
            TfrmGlowny& g = TfrmGlowny::Forma();
            g.eNazwStan->setText(u"Grupa B"_s);
            QTest::mouseClick(g.bZapisz, Qt::LeftButton);
        });
        dwuklik(e.DBGrid1, 1);
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    EXPECT_EQ(scalar(u"SELECT NAZWASTAN FROM PPRADWYSP WHERE POMIARID = 2"_s).toString(), u"Grupa B"_s);
    EXPECT_EQ(scalar(u"SELECT NAZWASTAN FROM PPRADWYSP WHERE POMIARID = 1"_s).toString(), u"Grupa"_s);

    // Changes the right between two openings of the same card, so the second opening is the
    // read-only one.
    zaloguj(kelm::core::pdOdczyt);
    edytuj(5002, [&](TEdPraduForm& e) {
        // The double click runs to its end before it returns: a window it opened would be shown
        // (and closed by the watch) inside it.
        bool otwarte = false;
        // Held through a QPointer because the timer may already be gone when the test wants to
        // delete it; the pointer is then null and deleting it does nothing.
        QPointer<QTimer> watch = whenModalShown(u"frmGlowny"_s, [&](QWidget* w) {
            otwarte = true;
            static_cast<QDialog*>(w)->reject();
        });
        dwuklik(e.DBGrid1, 0);
        // Ends the watch while the flag its callback refers to still exists, and keeps it from
        // reacting to a later window.
        delete watch.data();
        EXPECT_FALSE(otwarte) << "no source window without the full right";
    });
}

} // namespace

namespace {

// Prints from stored rows without opening an editor. The print date is fixed for the duration of a
// test, since the pages are compared with stored dumps.
class CurrentPrintouts : public CurrentCards {
protected:
    void SetUp() override {
        CurrentCards::SetUp();
        kelm::core::programState().DataWydruku = QDate(2024, 4, 2);
    }
    void TearDown() override {
        // The program state is shared by the whole process, so the date is cleared again lest it
        // carry over into later tests.
        kelm::core::programState().DataWydruku = QDate();
        CurrentCards::TearDown();
    }
    static QStringList teksty(const std::vector<kelm::report::Page>& strony) {
        QStringList t;
        for (const auto& s : strony)
            t << kelm::report::pageTexts(s);
        return t;
    }
    // The texts of the controls whose names start with the prefix, in page order.
    static QStringList kontrolki(const std::vector<kelm::report::Page>& strony, const QString& Przedrostek) {
        QStringList t;
        for (const auto& i : kelm::report::texts(strony))
            if (i.control.startsWith(Przedrostek)) t << i.text;
        return t;
    }
    // Compares positions as well as texts, through a dump of the pages kept under the given name.
    static void golden(const std::vector<kelm::report::Page>& strony, const QString& Nazwa) {
        const auto g = kelm::report::compareWithGolden(
            kelm::report::dumpPages(strony),
            kelm::test::sourceDir() + u"/tests/factors/electrical/golden/"_s + Nazwa + u".txt"_s);
        EXPECT_TRUE(g.ok) << g.message.toStdString();
    }
};

// Prints two devices sharing one table of values, the first with the whole table marked and the
// second with a small part, and checks that unmarked cells come out as "-".
TEST_F(CurrentPrintouts, HighVoltageCardPrintsTheMarkedRegionsMarksPersonsAndProtocols) {
    karta(5002);
    exec(u"INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie) VALUES (901, 'Nowak', 'Jan')"_s);
    TabelaCP t;
    // Neighbouring cells get different values from 0 to 2, so a shifted row or column would show
    // in the printout.
    for (int c = 0; c < kWierszeCP; ++c)
        for (int p = 0; p < kKolumnyCP; ++p)
            t[c][p] = (c + p) % 3;
    kelm::db::Transaction tr(db());
    ZrodloPradWys z;
    // WartPw is again the mean of the other two, (0.5 + 1) / 2 = 0.75.
    z.WartPw = 0.75f, z.WartPc = 0.5f, z.WartOr = 1;
    z.Uwagi = u"Awaria wyłącznika"_s;
    TGrupUrz cala;
    cala.NrUrz = 1, cala.KodUrz = u"RS01"_s, cala.NazwaUrz = u"Pole A"_s, cala.WartPc = 0.5f;
    cala.Obszar = kCalaTabelaCP;
    cala.TabCP = TabCPNaTekst(t);
    cala.WD = {1, 1, 0};
    // A copy, so the second device has the same table, and differences in the printout come from
    // its region and marks.
    TGrupUrz czesc = cala;
    czesc.NazwaUrz = u"Pole B"_s;
    // The first pair is one corner and the second pair the opposite one, both included: 2 by 2
    // cells.
    czesc.Obszar = {1, 3, 2, 4}; // C-2..C-3 x P-1..P-2a
    // A mark prints as "TAK" for 1, "NIE" for 0 and "-" for -1. The devices differ in the third
    // mark, which is why "NIE" and then "-" are expected.
    czesc.WD = {1, 1, -1};
    z.Urzadzenia = {cala, czesc};
    // The person's four marks 1, 0, -1, 1 are to come out as "TAK", "NIE", "-", "TAK".
    z.Osoby = {{901, {}, {1, 0, -1, 1}}};
    const int Id = ZapiszZrodloPradWys(tr, z);
    ZapiszProtokoly(tr, Id, kRodzPradWys,
                    {{u"W-7"_s, u"Pomiary izolacji"_s, QDate(2024, 1, 2), QDate(2025, 1, 2)}});
    tr.commit();
    exec(u"INSERT INTO PPRADWYSP (ID, POMIARID, IDZRODL, NRSTAN, NAZWASTAN, IDPOMIESZ, PRAWDCZASTK, "
         u"UDZIALPROC) "
         u"VALUES (:K, 1, :Z, 1, 'Monterzy', 1, 0.75, 100)"_s,
         {{u"K"_s, kPomPradu}, {u"Z"_s, Id}});
    exec(u"UPDATE PCzPradWys SET PrawdKonc = 0.75 WHERE ID = :K"_s, {{u"K"_s, kPomPradu}});

    TEdPradWysR1Form w;
    const auto& strony = w.PrzygotujKarte(true, kPomPradu);
    const QStringList cp = kontrolki(strony, u"qrlCP"_s);
    // Two devices with 30 cells each. The exact count matters, because the checks below split the
    // list at 30.
    ASSERT_EQ(cp.size(), 60);
    EXPECT_EQ(cp.mid(0, 30).count(u"-"_s), 0) << "the whole table: 30 values";
    // Of the second device's 30 cells four are marked, which leaves 26 dashes.
    EXPECT_EQ(cp.mid(30).count(u"-"_s), 26) << "C-2..C-3 x P-1..P-2a: 4 values";
    // Two neighbouring cells of the marked region, with index sums 5 and 6: 5 % 3 is 2 and 6 % 3
    // is 0.
    EXPECT_EQ(cp.mid(30).mid(10, 2), (QStringList{u"2"_s, u"0"_s}));
    EXPECT_EQ(kontrolki(strony, u"qrlWD3"_s), (QStringList{u"NIE"_s, u"-"_s})) << "each device its own WD3";
    EXPECT_EQ(kontrolki(strony, u"qrlWS"_s), (QStringList{u"TAK"_s, u"NIE"_s, u"-"_s, u"TAK"_s}));
    const QStringList tx = teksty(strony);
    EXPECT_TRUE(tx.contains(u"Nowak Jan"_s));
    EXPECT_TRUE(tx.contains(u"W-7"_s));
    EXPECT_TRUE(tx.contains(u"Awaria wyłącznika"_s));
    EXPECT_TRUE(tx.contains(u"Końcowy wskaźnik prawdopodobieństwa"_s));
    golden(strony, u"prad_wys_r1"_s);
}

// Three sources are prepared so that each brings out another heading: a device, a circuit and an
// activity. Only the device has stored answers to criteria.
TEST_F(CurrentPrintouts, LowVoltageCardPrintsEachLayoutCriteriaAndItsOwnThreshold) {
    karta(5001);
    // The limit replaces the 0.6 set by karta, so the printed 1.0E-4 can only come from this
    // card's row.
    exec(u"UPDATE PCzPradNis SET PrawdKonc = 0.28, Przedz2Prawd = 0.0001 WHERE ID = :K"_s, {{u"K"_s, kPomPradu}});
    kelm::db::Transaction tr(db());
    ZrodloPradNis urz;
    urz.TypPrac = 1, urz.ZrodlCzyn = 1, urz.NapZmian = 230, urz.WarRaz = 2, urz.TypUkl = 4, urz.RozwOchr = 1;
    urz.KlasOchr = 2, urz.LiczFaz = 1, urz.RodzUziem = 5, urz.SposUzytk = 1, urz.CzestDotyk = 2,
    urz.CzasTrwDotyk = 3;
    // Same data as the device; ZrodlCzyn alone switches the heading to the circuit.
    ZrodloPradNis obw = urz;
    obw.ZrodlCzyn = 2;
    ZrodloPradNis prac;
    prac.TypPrac = 2, prac.NapZmian = 400, prac.WarRaz = 1, prac.RodzPrac = 1;
    QList<int> Id;
    // The IDs are collected in this order, so Id[0] is the device to which the answers below
    // belong.
    for (const ZrodloPradNis& z : {urz, obw, prac})
        Id << ZapiszZrodlo(tr, z);
    // Variant 3: criterion 8 has Idn/Twr/Tk2 (IlPar 3), not met, and a contribution 0.
    ZapiszOdpowiedzi(tr, Id[0], 3,
                     {{3, 1, 1, {}, 0.5},
                      {3, 2, 0, {}, 0},
                      {3, 3, 1, {}, 0.1},
                      {3, 4, 1, {}, 0.1},
                      {3, 5, 1, {}, 0.1},
                      {3, 6, 1, {}, 0.1},
                      {3, 7, 1, {0.4, 0, 0}, 0.1},
                      {3, 8, 0, {30, 0.03, 1}, 0}});
    // The sources and answers are committed before the card rows that refer to them are inserted.
    tr.commit();
    for (int i = 0; i < 3; ++i)
        exec(u"INSERT INTO PPRADNISP (ID, POMIARID, IDZRODL, NAZWAZRODL, IDPOMIESZ, PRAWDCZASTK, UDZIALPROC) "
             u"VALUES (:K, :P, :Z, :N, 1, 0.1, 35.7)"_s,
             {{u"K"_s, kPomPradu},
              {u"P"_s, i + 1},
              {u"Z"_s, Id[i]},
              {u"N"_s, QVariant(u"Źródło "_s + QString::number(i + 1))}});

    TEdPradNisR1Form w;
    const auto& strony = w.PrzygotujKarte(true, kPomPradu);
    const QStringList tx = teksty(strony);
    EXPECT_TRUE(tx.contains(u"1.0E-4"_s)) << "the card's own P2 under 'dopuszczalna'";
    EXPECT_TRUE(tx.contains(u"Nazwa urządzenia lub grupy urządzeń :"_s));
    EXPECT_TRUE(tx.contains(u"Nazwa obwodu instalacji :"_s));
    EXPECT_TRUE(tx.contains(u"Nazwa wykonywanej czynności :"_s));
    EXPECT_TRUE(tx.contains(u"Napięcie znamionowe urządzia lub obwodu instalacji [ V ] :"_s));
    EXPECT_TRUE(tx.contains(u"Tup=0.4;"_s)) << "a met criterion's parameter, not rounded to 0";
    // Indexes count from 0, so 7 is the eighth criterion: its parameters are stored but not
    // printed, as it is not met. The value call gives an empty text for a control that is absent,
    // which fails the check without reading past the list.
    EXPECT_EQ(kontrolki(strony, u"qrlParametry"_s).value(7), u"-"_s) << "IlPar 3 not met";
    // The second criterion is not met and contributes 0, which still has to be printed as a
    // number, with "NIE" beside it.
    EXPECT_EQ(kontrolki(strony, u"WKLADKRYT"_s).value(1), u"0.0"_s);
    EXPECT_EQ(kontrolki(strony, u"SPELN"_s).value(1), u"NIE"_s);
    golden(strony, u"prad_nis_r1"_s);
}

} // namespace
