// The C/P table editor on a database copy, opened from the administration menu under its function
// lock and driven by keys and clicks: a pair without a table saved as six rows, a delivered table
// only shown, the cell rule, "Usuń" and "Zapisz", a kind whose name sorts out of ID order, and a
// user without the full right on the administrative settings, who only sees the tables.

#include "../common/probability_workstation.h"
#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "factors/electrical/highvoltage/cp_editor.h"
#include "factors/electrical/highvoltage/sources.h"
#include "registry/admin_menu.h"
#include "support/grid_typing.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::electrical;
using kelm::test::gridClick;
using kelm::test::gridKey;
using kelm::test::gridType;
using kelm::test::whenModalShown;
using kelm::ui::Answer;
using kelm::ui::PromptKind;

namespace {

// Drives the C/P table editor as a user does, then checks the rows stored in DTabCPPradWys, so
// both the window's state and its effect on the database are tested. SetUp logs in a user with
// right 2; a test that needs less calls zaloguj again. The tests reach the window through zMenu,
// which runs their steps while it is modal and checks that its lock is taken and released. The
// steps pick a kind, then a device group, and only then touch the grid; wiersze reads the result
// back.
class CpTableEditor : public kelm::test::ProbabilityWorkstation {
protected:
    kelm::test::PrompterGuard prompts;
    void SetUp() override {
        ProbabilityWorkstation::SetUp();
        zaloguj(2);
    }
    void TearDown() override {
        kelm::core::resetZalogowanegoUzytkownika();
        ProbabilityWorkstation::TearDown();
    }
    static void zaloguj(int Prawo) {
        // One value fills every right: with 2 the tests save and delete, with 1 they only look.
        // The call also works while an editor is open, which the last test relies on.
        kelm::core::TPrawaDostepu::Wartosci w;
        w.fill(Prawo);
        kelm::core::ustawZalogowanegoUzytkownika(
            {1, u"admin"_s, u"admin"_s, std::make_shared<kelm::core::TPrawaDostepu>(w)});
    }
    static TfrmTworzTabCP& ed() { return TfrmTworzTabCP::Forma(); }
    // Opens the editor from the administration menu's button and runs `w` in it.
    void zMenu(const std::function<void(TfrmTworzTabCP&)>& w) {
        kelm::registry::TfrmAdministracja menu;
        menu.show();
        QPushButton* b = menu.Przycisk(u"bTabCP"_s);
        ASSERT_TRUE(b->isEnabled()) << "the family provides the window";
        // Registered before the click, because the click opens a modal window and returns only
        // once that window is closed. For the same reason the lambda may capture w by reference.
        whenModalShown(u"frmTworzTabCP"_s, [&](QWidget*) {
            EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM AdminBlock WHERE FunkBlok = 32"_s), 1) << "locked";
            w(ed());
            // Closes the window if the steps left it open, since the click below would otherwise
            // not return. A failed ASSERT inside the steps ends only the steps, so this line still
            // runs.
            if (ed().isVisible()) QTest::keyClick(ed().lbStanZaw, Qt::Key_Escape);
        });
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_FALSE(ed().isVisible()) << "Esc closes";
        EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM AdminBlock WHERE FunkBlok = 32"_s), 0)
            << "the lock is released";
    }
    static void klikPozycje(QListWidget* l, const QString& Tekst) {
        const QList<QListWidgetItem*> i = l->findItems(Tekst, Qt::MatchExactly);
        ASSERT_EQ(i.size(), 1) << Tekst.toStdString();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(i.first()).center());
        kelm::test::pumpEvents();
    }
    // c is the grid row and p the column, both from 0: komorka(1, 4, ...) writes to row NrC 2,
    // column P4. Tab ends the edit, so the cell rule has been applied when the call returns.
    static void komorka(int c, int p, const QString& Tekst) {
        gridClick(ed().strGrTabPC, c, p);
        gridType(ed().strGrTabPC, Tekst);
        gridKey(ed().strGrTabPC, Qt::Key_Tab);
    }
    // Returns one line per stored row, its seven values parted by spaces, or an empty string when
    // the pair has no table. There is no final newline, so six rows hold five newlines, the number
    // the count checks use. The transaction is its own, so it sees what the editor has committed,
    // even while the window is open.
    static QString wiersze(int IdStan, int IdGrUrz) {
        kelm::db::Transaction tr(db());
        kelm::db::Query q(tr,
                          u"SELECT NrC, P1, P2a, P2b, P3, P4, TypCP FROM DTabCPPradWys WHERE IDStan = :S AND "
                          u"IDGrUrz = :G ORDER BY NrC"_s);
        q.bind(u"S"_s, IdStan).bind(u"G"_s, IdGrUrz).exec();
        QStringList l;
        while (q.next()) {
            QStringList w;
            for (int i = 0; i < 7; ++i)
                w << q.value(i).toString();
            l << w.join(u' ');
        }
        return l.join(u'\n');
    }
};

TEST_F(CpTableEditor, ANewPairIsSavedAsSixRowsAndADeliveredTableIsOnlyShown) {
    zMenu([&](TfrmTworzTabCP& e) {
        EXPECT_EQ(e.windowTitle(), u"Tworzenie tablic C/P"_s);
        // Sorted by name: "Dyżurny stacji WN" (ID 2) before "Monter sieci SN" (ID 1).
        ASSERT_EQ(e.lbStanZaw->count(), 2);
        EXPECT_EQ(e.lbStanZaw->item(0)->text(), u"Dyżurny stacji WN (przykład)"_s);
        EXPECT_FALSE(e.bZapisz->isEnabled()) << "no pair chosen yet";
        klikPozycje(e.lbStanZaw, u"Dyżurny stacji WN (przykład)"_s);
        klikPozycje(e.lbDosGrUrz, u"TR02 Transformator (przykład)"_s);
        EXPECT_EQ(e.NrStan, 2) << "the kind's ID, not its place in the list";
        EXPECT_TRUE(e.bZapisz->isEnabled());
        for (int c = 0; c < 6; ++c)
            for (int p = 0; p < 5; ++p)
                EXPECT_EQ(e.strGrTabPC->item(c, p)->text(), u"-"_s);
        komorka(0, 0, u"2"_s);
        komorka(0, 1, u"7"_s);
        EXPECT_EQ(e.strGrTabPC->item(0, 1)->text(), u"-"_s) << "a value other than 0, 1, 2 becomes -";
        komorka(1, 4, u"0"_s);
        // A cell left empty counts as "-".
        gridClick(e.strGrTabPC, 2, 2);
        // F2 opens the cell's editor, Ctrl+A and Backspace empty it, Tab closes it. The cell stays
        // empty on screen; its change to -1 shows only in the stored row.
        gridKey(e.strGrTabPC, Qt::Key_F2);
        gridKey(e.strGrTabPC, Qt::Key_A, Qt::ControlModifier);
        gridKey(e.strGrTabPC, Qt::Key_Backspace);
        gridKey(e.strGrTabPC, Qt::Key_Tab);
        EXPECT_TRUE(e.strGrTabPC->item(2, 2)->text().isEmpty());
        QTest::mouseClick(e.bZapisz, Qt::LeftButton);

        // The delivered table of kind 1 and group 1.
        klikPozycje(e.lbStanZaw, u"Monter sieci SN (przykład)"_s);
        klikPozycje(e.lbDosGrUrz, u"RS01 Rozdzielnia średniego napięcia (przykład)"_s);
        EXPECT_EQ(e.TypCP, 0);
        EXPECT_FALSE(e.bZapisz->isEnabled());
        EXPECT_FALSE(e.bUsun->isEnabled());
        EXPECT_EQ(e.strGrTabPC->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_EQ(e.strGrTabPC->item(0, 0)->text(), u"2"_s);
    });
    // "-" is stored as -1. Row 1 has the 2 typed in P1, and the refused 7 left -1 in P2a; row 2
    // has the 0 typed in P4; row 3 has -1 in P2b, where the cell was emptied. The last value,
    // TypCP 1, marks a table made in the editor, against 0 for a delivered one.
    EXPECT_EQ(wiersze(2, 2), u"1 2 -1 -1 -1 -1 1\n2 -1 -1 -1 -1 0 1\n3 -1 -1 -1 -1 -1 1\n4 -1 -1 -1 -1 -1 1\n"
                             u"5 -1 -1 -1 -1 -1 1\n6 -1 -1 -1 -1 -1 1"_s);
    // The input window now offers the group for kind 2.
    kelm::db::Transaction tr(db());
    const QList<TGrupUrz> g = CzytajGrupyUrz(tr, 2);
    ASSERT_EQ(g.size(), 1);
    EXPECT_EQ(g[0].NrUrz, 2);
    EXPECT_EQ(wiersze(1, 1).count(u'\n'), 5) << "the delivered table untouched";
}

TEST_F(CpTableEditor, DeletingAndSavingAgainLeavesSixEmptyRows) {
    TabelaCP t = PustaTabelaCP();
    t[3][3] = 1;
    {
        kelm::db::Transaction tr(db());
        ZapiszTabCP(tr, 1, 3, t);
        tr.commit();
    }
    zMenu([&](TfrmTworzTabCP& e) {
        klikPozycje(e.lbStanZaw, u"Monter sieci SN (przykład)"_s);
        klikPozycje(e.lbDosGrUrz, u"LN03 Linia napowietrzna (przykład)"_s);
        EXPECT_EQ(e.strGrTabPC->item(3, 3)->text(), u"1"_s);
        prompts->expect(PromptKind::YesNo, Answer::No, {}, u"Usunąć wskazaną tablicę C/P ?"_s);
        QTest::mouseClick(e.bUsun, Qt::LeftButton);
        EXPECT_EQ(wiersze(1, 3).count(u'\n'), 5) << "No keeps the table";
        prompts->expect(PromptKind::YesNo, Answer::Yes, {}, u"Usunąć wskazaną tablicę C/P ?"_s);
        QTest::mouseClick(e.bUsun, Qt::LeftButton);
        // "Yes" deletes at once, without waiting for "Zapisz"; otherwise this separate read would
        // still find six rows.
        EXPECT_TRUE(wiersze(1, 3).isEmpty());
        EXPECT_EQ(e.strGrTabPC->item(3, 3)->text(), u"-"_s);
        EXPECT_TRUE(e.bZapisz->isEnabled()) << "still editable";
        QTest::mouseClick(e.bZapisz, Qt::LeftButton);
    });
    // The rows were gone, so this save had to insert them all again. A grid of nothing but "-" is
    // stored as six rows of -1, not as a missing table.
    EXPECT_EQ(wiersze(1, 3),
              u"1 -1 -1 -1 -1 -1 1\n2 -1 -1 -1 -1 -1 1\n3 -1 -1 -1 -1 -1 1\n4 -1 -1 -1 -1 -1 1\n"
              u"5 -1 -1 -1 -1 -1 1\n6 -1 -1 -1 -1 -1 1"_s);
    kelm::db::Transaction tr(db());
    EXPECT_FLOAT_EQ(WyliczTab(WczytTabCP(tr, 1, 3).Tab), -1.0f) << "a table without a value";
}

TEST_F(CpTableEditor, WithoutTheFullRightTheTablesAreOnlyShown) {
    TabelaCP t = PustaTabelaCP();
    t[0][0] = 1;
    {
        kelm::db::Transaction tr(db());
        ZapiszTabCP(tr, 1, 3, t);
        tr.commit();
    }
    zaloguj(1);
    zMenu([&](TfrmTworzTabCP& e) {
        klikPozycje(e.lbStanZaw, u"Monter sieci SN (przykład)"_s);
        klikPozycje(e.lbDosGrUrz, u"LN03 Linia napowietrzna (przykład)"_s);
        EXPECT_EQ(e.TypCP, 1);
        EXPECT_FALSE(e.bZapisz->isEnabled());
        EXPECT_FALSE(e.bUsun->isEnabled());
        komorka(0, 0, u"2"_s);
        EXPECT_EQ(e.strGrTabPC->item(0, 0)->text(), u"1"_s) << "not editable";
        // Run by other means than the disabled buttons: refused by the right itself.
        prompts->expectMessage(u"Posiadasz prawo tylko do odczytu tych danych."_s);
        e.bZapiszClick();
        prompts->expectMessage(u"Posiadasz prawo tylko do odczytu tych danych."_s);
        e.bUsunClick();
    });
    // The first 13 characters are NrC, P1, P2a, P2b and P3 of the first row, each with its space:
    // 2 + 2 + 3 * 3. P1 is still 1, and a deleted table would give an empty string.
    EXPECT_EQ(wiersze(1, 3).left(13), u"1 1 -1 -1 -1 "_s) << "nothing stored";

    // A right taken away while the editor is open: its enabled buttons store nothing.
    zaloguj(2);
    zMenu([&](TfrmTworzTabCP& e) {
        klikPozycje(e.lbStanZaw, u"Monter sieci SN (przykład)"_s);
        klikPozycje(e.lbDosGrUrz, u"LN03 Linia napowietrzna (przykład)"_s);
        komorka(0, 0, u"2"_s);
        ASSERT_TRUE(e.bZapisz->isEnabled());
        // The window was opened with the full right and its buttons stay enabled, so the refusals
        // below must come from a check made at the click.
        zaloguj(1);
        prompts->expectMessage(u"Posiadasz prawo tylko do odczytu tych danych."_s);
        QTest::mouseClick(e.bZapisz, Qt::LeftButton);
        // Only the message is expected, with no yes/no question before it: the right is checked
        // ahead of the confirmation.
        prompts->expectMessage(u"Posiadasz prawo tylko do odczytu tych danych."_s);
        QTest::mouseClick(e.bUsun, Qt::LeftButton);
    });
    EXPECT_EQ(wiersze(1, 3).left(13), u"1 1 -1 -1 -1 "_s) << "nothing stored";
}

} // namespace
