// The probability thresholds dialog on a database copy, opened from the administration menu and
// driven by keys and clicks: the ten edits stored in one transaction as one row per table, a text
// that is not a number refused before anything is written, the Cancel question, the special
// factors' tab only with [Operacyjni], the read-only and no rights, the two tab rows.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "factors/electrical/common/thresholds.h"
#include "probability_workstation.h"
#include "registry/admin_menu.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::electrical;
using kelm::test::whenModalShown;
using kelm::ui::Answer;
using kelm::ui::PromptKind;

namespace {

// Drives the thresholds dialog the way an administrator does and judges it by what ends up in the
// database. A test sets up the tables, logs a user in with a chosen right and passes zMenu a
// callback that runs while the dialog is modal; once the dialog has closed, the tables are read
// back through tabele, liczba or CzytajProgi. The tests share the database copy, the logged-in
// user and the form returned by dialog(). An expected prompt has to be queued before the click or
// key that raises it.
constexpr ProgiPrawd kWszystkie[] = {ProgiPrawd::Mech, ProgiPrawd::Wybuch, ProgiPrawd::Pol,
                                     ProgiPrawd::PradNis, ProgiPrawd::PradWys};

// A test starts with P1 0.3 and P2 0.6 in all five tables, the special factors switched on and the
// thresholds right at 2; it changes from there what it needs.
class ThresholdsDialog : public kelm::test::ProbabilityWorkstation {
protected:
    // The base comes first: it logs in a user of its own, which would otherwise replace the one
    // set here.
    void SetUp() override {
        ProbabilityWorkstation::SetUp();
        zaloguj(2);
    }
    void TearDown() override {
        kelm::core::resetZalogowanegoUzytkownika();
        ProbabilityWorkstation::TearDown();
    }
    // All rights but APRAWDOPOD stay at 2, so a difference between two logins comes from that
    // right alone. In the tests 2 lets OK store, 1 opens the dialog with read-only edits and 0
    // leaves the menu button disabled.
    static void zaloguj(int PrawoProgow) {
        kelm::core::TPrawaDostepu::Wartosci w;
        w.fill(2);
        auto prawa = std::make_shared<kelm::core::TPrawaDostepu>(w);
        prawa->APRAWDOPOD = PrawoProgow;
        kelm::core::ustawZalogowanegoUzytkownika({1, u"admin"_s, u"admin"_s, prawa});
    }
    static TfrmZakPrawd& dialog() { return TfrmZakPrawd::Forma(); }
    // Every row of the five tables, as text.
    static QString tabele() {
        QString t;
        for (const TabelaProgow& T : TabeleProgow()) {
            kelm::db::Transaction tr(db());
            // The columns include Id and the dates, so a rewrite that kept the thresholds but
            // reset those would still change the text. The order by Id makes two snapshots of the
            // same rows equal.
            kelm::db::Query q(tr, u"SELECT * FROM "_s + QString::fromUtf16(T.Tabela) + u" ORDER BY Id"_s);
            q.exec();
            while (q.next())
                for (int c = 0; c < q.columnCount(); ++c)
                    t += q.value(c).toString() + u'|';
            // A table without rows still adds its line end, so the text of one table cannot be
            // taken for that of its neighbour.
            t += u'\n';
        }
        return t;
    }
    // The page of the edit brought forward (its tab clicked), then the text typed over the old one.
    static void wpisz(QLineEdit* e, const QString& tekst) {
        // The edit's parent has to be the tab page itself: the page is looked up in both tab
        // controls, and indexOf gives -1 in the one that does not hold it.
        for (QTabWidget* t : {dialog().pgcMchWyb, dialog().pgcPradNW}) {
            const int i = t->indexOf(e->parentWidget());
            if (i < 0) continue;
            QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
        }
        e->setFocus();
        // The selected text is replaced by the first key typed, so an empty text would leave the
        // old value in place. No Enter follows, because Enter presses OK in this dialog.
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, tekst);
    }
    // Opens the dialog from the administration menu's button and runs `w` in it.
    void zMenu(const std::function<void(TfrmZakPrawd&)>& w) {
        kelm::registry::TfrmAdministracja menu;
        menu.show();
        QPushButton* b = menu.Przycisk(u"bPrzedzPrawd"_s);
        // A failed assertion leaves this helper but not the test that called it, so the test's
        // checks after zMenu still run although `w` never did.
        ASSERT_TRUE(b->isEnabled()) << "the family provides the window";
        // Set up before the click, because the click returns after the modal dialog has closed.
        // `w` therefore has to close the dialog itself, by OK, Cancel or Esc.
        whenModalShown(u"frmZakPrawd"_s, [&](QWidget*) { w(dialog()); });
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM AdminBlock WHERE FunkBlok = 64"_s), 0)
            << "the lock is released";
    }
};

TEST_F(ThresholdsDialog, OkStoresTheTypedPairsAsTheOneRowOfEachTable) {
    // One table is left with no row and another gets a second one, so that OK has to bring both
    // back to a single row.
    exec(u"DELETE FROM DPrwPradWys"_s);
    exec(
        u"INSERT INTO DPrwMech (MchP1, MchP2, DataWpr, DataObow, Id) VALUES (0.9, 0.95, '2000-01-01', '2001-01-01', 7)"_s);
    zMenu([&](TfrmZakPrawd& d) {
        EXPECT_EQ(d.windowTitle(), u"Określenie wskaźników prawdopodobieństwa"_s);
        EXPECT_EQ(d.eP1Mch->text(), u"0.3"_s) << "the first row";
        EXPECT_EQ(d.eP2Wyb->text(), u"0.6"_s);
        EXPECT_EQ(d.eP1PrW->text(), u"0"_s) << "an empty table reads as 0";
        EXPECT_EQ(d.eP2PrW->text(), u"0"_s);
        EXPECT_TRUE(d.pgcMchWyb->isTabVisible(d.pgcMchWyb->indexOf(d.tsSpec)));
        // P1 and P2 in turn, in the order of kWszystkie: 0.2 and 0.5 go to Mech, 0.25 and 0.55 to
        // Wybuch, down to 0.8 and 0.4 for PradWys. The pair 0.000001 and 0.0001 would be lost if
        // the text were rounded to a few decimals.
        const char16_t* wartosci[] = {u"0.2", u"0.5",      u"0.25",   u"0.55", u"0.1",
                                      u"0.7", u"0.000001", u"0.0001", u"0.8",  u"0.4"};
        int i = 0;
        for (ProgiPrawd R : kWszystkie) {
            wpisz(d.EdycjaP1(R), QString::fromUtf16(wartosci[i++]));
            wpisz(d.EdycjaP2(R), QString::fromUtf16(wartosci[i++]));
        }
        QTest::mouseClick(d.bOK, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    for (const TabelaProgow& T : TabeleProgow()) {
        const QString Tabela = QString::fromUtf16(T.Tabela);
        SCOPED_TRACE(Tabela.toStdString());
        // Whatever Id and dates a row had before, such as 7 and the year 2000 above, the stored
        // row carries Id 1 and these two fixed dates.
        EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM "_s + Tabela +
                         u" WHERE Id = 1 AND DataWpr = '1900-01-01' AND "
                         u"DataObow = '2100-01-01'"_s),
                  1);
        EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM "_s + Tabela), 1) << "one row";
    }
    const struct {
        ProgiPrawd r;
        float p1, p2;
    } zapisane[] = {{ProgiPrawd::Mech, 0.2f, 0.5f},
                    {ProgiPrawd::Wybuch, 0.25f, 0.55f},
                    {ProgiPrawd::Pol, 0.1f, 0.7f},
                    {ProgiPrawd::PradNis, 0.000001f, 0.0001f},
                    {ProgiPrawd::PradWys, 0.8f, 0.4f}}; // P1 > P2 kept as typed
    for (const auto& z : zapisane) {
        const ProgiPrawdWart P = CzytajProgi(z.r);
        // Compared exactly, not within a tolerance: the typed text has to give the same float as
        // the literal.
        EXPECT_EQ(P.P1, z.p1);
        EXPECT_EQ(P.P2, z.p2);
    }
}

TEST_F(ThresholdsDialog, ATextThatIsNotANumberOrANegativeThresholdIsRefusedBeforeAnythingIsWritten) {
    kelm::test::PrompterGuard prompts;
    const QString przed = tabele();
    zMenu([&](TfrmZakPrawd& d) {
        // The decimal comma is valid here, so this edit is not the one refused; its value is
        // stored at the end as 0.1.
        wpisz(d.eP1Mch, u"0,1"_s);
        wpisz(d.eP2PrW, u"0.4x"_s);
        d.pgcMchWyb->setCurrentWidget(d.tsWyb);
        prompts->expectWarning(u"'0.4x' nie jest poprawną wartością liczbową (pole \"P2\")."_s);
        QTest::mouseClick(d.bOK, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible()) << "the window stays open";
        // The mechanical pair is changed and valid, and the faulty edit belongs to another table.
        // Equal snapshots show that the texts are checked before the first write.
        EXPECT_EQ(tabele(), przed) << "not even the pairs before it";
        EXPECT_EQ(d.pgcPradNW->currentWidget(), d.tsPrW) << "its page shown";
        EXPECT_EQ(d.focusWidget(), d.eP2PrW) << "the edit focused";
        EXPECT_EQ(d.eP1Mch->text(), u"0,1"_s) << "nothing typed is lost";
        // A negative threshold is refused the same way.
        QTest::keyClick(d.eP2PrW, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d.eP2PrW, u"-5"_s);
        prompts->expectWarning(u"Wartość w polu \"P2\" nie może być ujemna."_s);
        QTest::keyClick(d.eP2PrW, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(tabele(), przed);
        // Mended with the decimal comma and confirmed with Enter (the default button).
        QTest::keyClick(d.eP2PrW, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d.eP2PrW, u"0,4"_s);
        QTest::keyClick(d.eP2PrW, Qt::Key_Return);
    });
    EXPECT_EQ(CzytajProgi(ProgiPrawd::Mech).P1, 0.1f);
    EXPECT_EQ(CzytajProgi(ProgiPrawd::PradWys).P2, 0.4f);
}

TEST_F(ThresholdsDialog, CancelAsksNoKeepsTheTypedValuesYesClosesWithoutStoring) {
    kelm::test::PrompterGuard prompts;
    const QString przed = tabele();
    zMenu([&](TfrmZakPrawd& d) {
        wpisz(d.eP1Wyb, u"0.05"_s);
        // The same question is answered twice: No after the Cancel button leaves the window and
        // its text alone, Yes after Esc closes it. Both ways out thus lead through the question.
        prompts->expect(PromptKind::YesNo, Answer::No, {}, u"Nie zapamiętane zmiany, czy zamknąć okno ?"_s);
        QTest::mouseClick(d.bAnuluj, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.eP1Wyb->text(), u"0.05"_s);
        EXPECT_EQ(prompts->calls.last().caption, u"Zamknąć okno ?"_s);
        prompts->expect(PromptKind::YesNo, Answer::Yes, {}, u"Nie zapamiętane zmiany, czy zamknąć okno ?"_s);
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(tabele(), przed);
}

TEST_F(ThresholdsDialog, NothingChangedClosesWithoutTheQuestion) {
    kelm::test::PrompterGuard prompts; // no question expected
    const QString przed = tabele();
    const struct {
        const char* opis;
        QString wpisane; // typed into P1 of the mechanical factors; empty: nothing typed
        bool esc;
    } przypadki[] = {{"Esc at once", {}, true},
                     {"Anuluj at once", {}, false},
                     {"the value typed again as it was", u"0.3"_s, true}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        zMenu([&](TfrmZakPrawd& d) {
            // Typing 0.3 over 0.3 counts as no change: the question depends on the value, not on
            // whether keys were pressed.
            if (!p.wpisane.isEmpty()) wpisz(d.eP1Mch, p.wpisane);
            // Esc is sent to the focused widget, as from a real keyboard, and has to get from
            // there to the dialog. If nothing has the focus, the dialog receives it directly.
            if (p.esc)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d, Qt::Key_Escape);
            else
                QTest::mouseClick(d.bAnuluj, Qt::LeftButton);
            EXPECT_FALSE(d.isVisible());
        });
    }
    EXPECT_TRUE(prompts->calls.isEmpty());
    EXPECT_EQ(tabele(), przed);
}

TEST_F(ThresholdsDialog, WithoutTheSpecialFactorsTheirTabIsAbsentAndTheirTableUntouched) {
    // Not restored here, since the base SetUp switches the option on again for the next test.
    kelm::core::Opcje().Operacyjni = false;
    // An Id of 5 marks the row: storing would write Id 1, so finding 5 afterwards shows that the
    // table was passed over.
    exec(u"UPDATE DPrwPol SET PolP1 = 0.11, PolP2 = 0.22, Id = 5"_s);
    zMenu([&](TfrmZakPrawd& d) {
        EXPECT_FALSE(d.pgcMchWyb->isTabVisible(d.pgcMchWyb->indexOf(d.tsSpec)));
        EXPECT_FALSE(d.Pokazany(ProgiPrawd::Pol));
        EXPECT_EQ(d.eP1Spec->text(), QString()) << "not read";
        wpisz(d.eP1Mch, u"0.15"_s);
        QTest::mouseClick(d.bOK, Qt::LeftButton);
    });
    EXPECT_EQ(CzytajProgi(ProgiPrawd::Mech).P1, 0.15f);
    // Bounds are used instead of equality, so the stored 0.11 and 0.22 need not match a decimal
    // literal exactly.
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM DPrwPol WHERE Id = 5 AND PolP1 > 0.1 AND PolP2 < 0.23"_s), 1)
        << "neither read nor written";
}

TEST_F(ThresholdsDialog, AReadOnlyUserSeesTheValuesAndOkWritesNothingWithoutTheRightNoWindow) {
    zaloguj(1);
    // OK by a user with the full right would turn these into 1900-01-01 and Id 1, so even a
    // rewrite of unchanged thresholds would show in the snapshot.
    exec(u"UPDATE DPrwMech SET DataWpr = '2010-01-01', Id = 3"_s);
    const QString przed = tabele();
    zMenu([&](TfrmZakPrawd& d) {
        EXPECT_EQ(d.eP1Mch->text(), u"0.3"_s);
        for (ProgiPrawd R : kWszystkie) {
            EXPECT_TRUE(d.EdycjaP1(R)->isReadOnly());
            EXPECT_TRUE(d.EdycjaP2(R)->isReadOnly());
        }
        wpisz(d.eP1Mch, u"0.9"_s);
        EXPECT_EQ(d.eP1Mch->text(), u"0.3"_s) << "typing changes nothing";
        QTest::mouseClick(d.bOK, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(tabele(), przed) << "nothing written back";

    zaloguj(0);
    kelm::registry::TfrmAdministracja menu;
    menu.show();
    EXPECT_FALSE(menu.Przycisk(u"bPrzedzPrawd"_s)->isEnabled());
    // Called past the disabled button: the form checks the right itself and returns false.
    EXPECT_FALSE(dialog().WykonajForm()) << "not shown without the right";
}

TEST_F(ThresholdsDialog, TheTwoTabRowsShowTogetherAndTheEnteredControlComesToTheFront) {
    TfrmZakPrawd& d = dialog();
    // Loaded and shown without the menu and its modal loop, so the test can go on working with the
    // widgets directly.
    d.FormLaduj();
    d.show();
    // Qt gives a widget the keyboard focus only in an active window, and the focus step at the end
    // depends on that.
    ASSERT_TRUE(kelm::test::makeActive(&d));
    QTabBar* gorny = d.pgcMchWyb->tabBar();
    QTabBar* dolny = d.pgcPradNW->tabBar();
    // Both points are in the dialog's coordinates, so they can be compared with each other and
    // passed to its childAt.
    const QPoint pGorny = gorny->mapTo(&d, gorny->tabRect(0).center());
    const QPoint pDolny = dolny->mapTo(&d, dolny->tabRect(0).center());
    EXPECT_LT(pGorny.y(), pDolny.y()) << "the second row under the first";
    for (QWidget* e : {static_cast<QWidget*>(d.eP1Mch), static_cast<QWidget*>(d.eP1PrN)})
        EXPECT_GT(e->mapTo(&d, QPoint(0, 0)).y(), pDolny.y() + 8) << "the pages' fields below both rows";
    // Whichever control is in front, both rows can be clicked.
    for (QTabWidget* przod : {d.pgcMchWyb, d.pgcPradNW}) {
        przod->raise();
        // isAncestorOf is false for the widget itself, hence the second comparison for a hit on
        // the bare tab bar.
        EXPECT_TRUE(gorny->isAncestorOf(d.childAt(pGorny)) || d.childAt(pGorny) == gorny);
        EXPECT_TRUE(dolny->isAncestorOf(d.childAt(pDolny)) || d.childAt(pDolny) == dolny);
    }
    // A click on a row brings its control (and its page) to the front; so does entering an edit.
    d.pgcMchWyb->raise();
    QTest::mouseClick(dolny, Qt::LeftButton, {}, dolny->tabRect(1).center());
    EXPECT_EQ(d.pgcPradNW->currentWidget(), d.tsPrW);
    // A point inside the page, in the dialog's coordinates: childAt returns the topmost widget
    // there, which tells which of the two tab controls is in front.
    const QPoint pStrona = d.tsPrW->mapTo(&d, QPoint(20, 60));
    EXPECT_TRUE(d.pgcPradNW->isAncestorOf(d.childAt(pStrona)));
    d.eP1Mch->setFocus();
    EXPECT_TRUE(d.pgcMchWyb->isAncestorOf(d.childAt(d.tsMch->mapTo(&d, QPoint(20, 60)))));
    d.hide();
}

} // namespace
