// The assessment-team editor on a database copy: consecutive new ids, the order-number check, the
// question before dropping changes, the read-only user and a row changed by another user.

#include "cards/assessment_team.h"
#include "cards/card_print_dialog.h"
#include "cards/cards_workstation.h"
#include "core/access_rights.h"
#include "core/modal_result.h"
#include "output/preview_window.h"
#include "platform/db/dataset.h"
#include "platform/report/inspect.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::cards;

namespace {

// Drives the assessment-team editor through its two datasets, persons and functions, and compares
// what it holds with what the tables store. Each test opens the editor once rows and rights are in
// place, changes rows with DodajWiersz or edit() followed by wiersz, and ends with bOkClick or
// bAnulujClick. Posted rows stay pending in the datasets until OK writes both lists together. The
// last test goes through the print dialog instead, whose team panel is built from the same tables.
class AssessmentTeam : public kelm::test::CardsWorkstation {
protected:
    void SetUp() override {
        CardsWorkstation::SetUp();
        prawo(kelm::core::pdPelny);
        // Ids 5 and 2 leave a gap, so an id taken from the row count (3) would differ from one
        // above the largest (6). The later name is inserted first, so insertion order cannot pass
        // for name order.
        exec(u"INSERT INTO OZESPOCEN (ID, NAZWA) VALUES (5, 'Kowalski Jan')"_s);
        exec(u"INSERT INTO OZESPOCEN (ID, NAZWA) VALUES (2, 'Adamska Ewa')"_s);
        exec(u"INSERT INTO OZESPOCENFUNKCJE (LP, ID, NAZWA) VALUES (1, 1, 'Przewodniczący')"_s);
    }
    void TearDown() override {
        kelm::core::resetZalogowanegoUzytkownika();
        CardsWorkstation::TearDown();
    }
    // Logs a user in with the given ACZYNSTAN right. A test may call it again to replace the full
    // right from SetUp, but has to do so before Otworz, as the read-only test does.
    static void prawo(int aczynstan) {
        zalogujZPrawami([=](kelm::core::TPrawaDostepu& p) { p.ACZYNSTAN = aczynstan; });
    }
    // Fills the current row and posts it. The row must already be in insert or edit state; posting
    // leaves the change pending in the dataset, not in the table.
    static void wiersz(kelm::db::Dataset& t, const QVariantMap& wartosci) {
        for (auto it = wartosci.begin(); it != wartosci.end(); ++it)
            t.setValue(it.key(), it.value());
        t.post();
    }
    static QStringList osoby() {
        QStringList l;
        kelm::db::Transaction tr(db());
        kelm::db::Query q(tr, u"SELECT ID, NAZWA FROM OZESPOCEN ORDER BY ID"_s);
        q.exec();
        while (q.next())
            l << q.value(0).toString() + u" "_s + q.value(1).toString();
        return l;
    }
    // Constructed with the fixture, so before SetUp has run; the lists are loaded by Otworz, not
    // by the constructor.
    TfrmZespolOcen okno;
};

TEST_F(AssessmentTeam, NewPersonsGetConsecutiveIdsAboveTheLargestAndOkStoresThem) {
    okno.Otworz();
    EXPECT_EQ(okno.tblOsoby->value(u"NAZWA"_s).toString(), u"Adamska Ewa"_s) << "ordered by name";
    for (const QString& n : {u"Nowak Piotr"_s, u"Zając Anna"_s, u"Bąk Ola"_s}) {
        // None of the three rows is stored before the next is added, so each id has to count the
        // pending ones too: 5 is the largest, giving 6, 7 and 8.
        okno.DodajWiersz(*okno.tblOsoby);
        wiersz(*okno.tblOsoby, {{u"NAZWA"_s, n}});
    }
    ASSERT_TRUE(okno.bOkClick());
    EXPECT_EQ(osoby(), (QStringList{u"2 Adamska Ewa"_s, u"5 Kowalski Jan"_s, u"6 Nowak Piotr"_s,
                                    u"7 Zając Anna"_s, u"8 Bąk Ola"_s}));
}

TEST_F(AssessmentTeam, TwoFunctionsWithOneOrderNumberAreNotStored) {
    kelm::test::PrompterGuard prompts;
    okno.Otworz();
    okno.DodajWiersz(*okno.tblFunkcje);
    // LP 1 already belongs to Przewodniczący, which makes this row the duplicate. Its ID is left
    // to the editor.
    wiersz(*okno.tblFunkcje, {{u"LP"_s, 1}, {u"NAZWA"_s, u"Zastępca"_s}});
    okno.DodajWiersz(*okno.tblOsoby);
    // This row is valid by itself; it shows that a fault in the functions holds back the persons
    // as well.
    wiersz(*okno.tblOsoby, {{u"NAZWA"_s, u"Nowy"_s}});
    prompts->expectMessage(u"Uwaga: wykryto niewłaściwe wartości nr. LP"_s);
    EXPECT_FALSE(okno.bOkClick());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OZESPOCENFUNKCJE"_s).toInt(), 1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OZESPOCEN"_s).toInt(), 2) << "neither list is stored";
    // The refused OK kept the pending rows and the new function is still the current one, so
    // changing its LP from 1 to 2 is enough for the second OK to store both lists.
    okno.tblFunkcje->edit();
    wiersz(*okno.tblFunkcje, {{u"LP"_s, 2}});
    ASSERT_TRUE(okno.bOkClick());
    EXPECT_EQ(scalar(u"SELECT NAZWA FROM OZESPOCENFUNKCJE WHERE LP = 2"_s).toString(), u"Zastępca"_s);
    EXPECT_EQ(scalar(u"SELECT ID FROM OZESPOCENFUNKCJE WHERE LP = 2"_s).toInt(), 2);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OZESPOCEN"_s).toInt(), 3);
}

TEST_F(AssessmentTeam, LeavingWithChangesAsksFirst) {
    kelm::test::PrompterGuard prompts;
    okno.Otworz();
    EXPECT_TRUE(okno.bAnulujClick()) << "no changes: no question";
    okno.Otworz();
    okno.tblFunkcje->edit();
    wiersz(*okno.tblFunkcje, {{u"NAZWA"_s, u"Szef"_s}});
    // Answering No keeps the window and its pending change, so the next cancel asks again; Yes
    // then drops the change and the table keeps the old name.
    prompts->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::No, {},
                    u"Nie zapamiętane zmiany, czy zamknąć okno ?"_s);
    EXPECT_FALSE(okno.bAnulujClick());
    prompts->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes);
    EXPECT_TRUE(okno.bAnulujClick());
    EXPECT_FALSE(okno.tblFunkcje->hasPendingChanges());
    EXPECT_EQ(scalar(u"SELECT NAZWA FROM OZESPOCENFUNKCJE"_s).toString(), u"Przewodniczący"_s);
}

TEST_F(AssessmentTeam, AReadOnlyUserCannotChangeTheLists) {
    prawo(kelm::core::pdOdczyt);
    okno.Otworz();
    EXPECT_FALSE(okno.Edycja());
    // Adding a row is silently ignored for this user, while edit() on the dataset throws.
    okno.DodajWiersz(*okno.tblOsoby);
    EXPECT_EQ(okno.tblOsoby->recordCount(), 2);
    EXPECT_THROW(okno.tblOsoby->edit(), kelm::db::DatasetError);
    EXPECT_TRUE(okno.bOkClick());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OZESPOCEN"_s).toInt(), 2);
}

TEST_F(AssessmentTeam, ARowChangedByAnotherUserEndsWithTheConflictMessage) {
    kelm::test::PrompterGuard prompts;
    okno.Otworz();
    ASSERT_TRUE(okno.tblOsoby->locate(u"ID"_s, 5));
    okno.tblOsoby->edit();
    wiersz(*okno.tblOsoby, {{u"NAZWA"_s, u"Kowalski Janusz"_s}});
    okno.DodajWiersz(*okno.tblFunkcje);
    wiersz(*okno.tblFunkcje, {{u"LP"_s, 2}, {u"NAZWA"_s, u"Członek"_s}});
    // Written after the editor has read and changed the row, so the stored name is no longer the
    // one the editor started from.
    exec(u"UPDATE OZESPOCEN SET NAZWA = 'Kowalski J.' WHERE ID = 5"_s); // another user meanwhile
    prompts->expectMessage(
        u"UWAGA: Zapis zakończony niepowodzeniem.\r\nInny użytkownik edytuje te same dane. "
        u"Spróbuj później."_s);
    // Unlike the order-number refusal, a conflict still returns true: the pending changes are
    // given up and the other user's name stays.
    EXPECT_TRUE(okno.bOkClick());
    EXPECT_EQ(scalar(u"SELECT NAZWA FROM OZESPOCEN WHERE ID = 5"_s).toString(), u"Kowalski J."_s);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OZESPOCENFUNKCJE"_s).toInt(), 1) << "both lists or neither";
    EXPECT_FALSE(okno.tblOsoby->hasPendingChanges());
}

TEST_F(AssessmentTeam, ThePrintDialogsPanelListsTheTeamAndFollowsTheEditor) {
    exec(u"INSERT INTO OZESPOCENFUNKCJE (LP, ID, NAZWA) VALUES (2, 2, 'Członek')"_s);
    TfrmKartBezpDruk dialog;
    // A modal preview would hold up the click on bPodglIO, and the test could not go on to examine
    // its pages.
    dialog.PodgladModalny = false;
    dialog.Pokaz(&st(), &nowaSesja(QDate(2024, 3, 1)));
    dialog.pgKartaOceny->setCurrentIndex(1);
    // Looks the widget up anew on each call, because the panel is rebuilt after the editor closes
    // and an earlier pointer could be stale. A row that does not exist gives null.
    auto pole = [&](const QString& nazwa) { return dialog.sbZespol->findChild<QWidget*>(nazwa); };
    ASSERT_NE(pole(u"edZespolOsoba_1"_s), nullptr);
    EXPECT_EQ(static_cast<QLineEdit*>(pole(u"edZespolOsoba_0"_s))->text(), u"Adamska Ewa"_s);
    EXPECT_EQ(static_cast<QComboBox*>(pole(u"cbFunkcja_0"_s))->currentText(), u"Członek"_s)
        << "the last function";
    static_cast<QComboBox*>(pole(u"cbFunkcja_1"_s))->setCurrentIndex(0);
    // Typed into the panel alone: the selection and the printed card take this text, while
    // OZESPOCEN keeps Kowalski Jan.
    static_cast<QLineEdit*>(pole(u"edZespolOsoba_1"_s))->setText(u"mgr inż. Jan Kowalski"_s);
    EXPECT_EQ(dialog.sbZespol->Zaznaczeni(),
              (QList<rZespol>{{u"Adamska Ewa"_s, u"Członek"_s},
                              {u"mgr inż. Jan Kowalski"_s, u"Przewodniczący"_s}}));
    // With row 0 unticked, the printed card must show the retyped second member and leave out
    // Adamska Ewa.
    static_cast<QCheckBox*>(pole(u"ch_0"_s))->setChecked(false);
    EXPECT_EQ(dialog.sbZespol->Zaznaczeni().size(), 1);
    // The general-information card lists the ticked members as they stand in the panel.
    dialog.bPodglIO->click();
    kelm::output::TfrmPodglad* podglad = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<kelm::output::TfrmPodglad*>(w); p && p->isVisible()) podglad = p;
    ASSERT_NE(podglad, nullptr);
    const auto& strony = podglad->qrPodglad->pages();
    EXPECT_FALSE(kelm::report::pagesWithText(strony, u"mgr inż. Jan Kowalski"_s).empty());
    EXPECT_TRUE(kelm::report::pagesWithText(strony, u"Adamska Ewa"_s).empty());
    podglad->close();
    delete podglad;

    // Set up before the click, since the editor opens modally and click() returns only after it
    // has closed.
    kelm::test::whenModalShown([&](QWidget* w) {
        auto* z = qobject_cast<TfrmZespolOcen*>(w);
        if (!z) {
            ADD_FAILURE() << "another window";
            w->close();
            return;
        }
        z->DodajWiersz(*z->tblOsoby);
        wiersz(*z->tblOsoby, {{u"NAZWA"_s, u"Zając Anna"_s}});
        z->bOkClick();
    });
    dialog.findChild<QPushButton*>(u"bZespol"_s)->click();
    // Two stored persons gave rows 0 and 1; the one added in the editor brings row 2.
    EXPECT_NE(pole(u"edZespolOsoba_2"_s), nullptr) << "rebuilt from the lists as stored";
    EXPECT_EQ(dialog.sbZespol->ListaOsob,
              (QStringList{u"Adamska Ewa"_s, u"Kowalski Jan"_s, u"Zając Anna"_s}));
}

} // namespace
