// Factor-code administration: every change kept or dropped together with the window, codes,
// scope with the customer section, and the methods linked to a factor.

#include "core/bit_btn_with_color.h"
#include "registry/factor_codes_window.h"
#include "registry_test_support.h"
#include "support/scripted_prompter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::registry;

namespace {

// Edits factors through the administration window on a demo database and checks what the widgets
// show against what the tables hold. Przygotuj opens a round of edits and Zakoncz ends it, storing
// the round for true and dropping it for false, so stored results are read after Zakoncz(true).
// The helpers select a factor by group and id before acting on it, because the window's commands
// work on the current selection. TearDown ends with Zakoncz(false), which also runs after a test
// has already closed its round.
class FactorCodes : public ::testing::Test {
protected:
    void SetUp() override {
        kelm::test::prepareDemoProgram(u"factor-codes"_s);
        kelm::test::loginWithEveryRight(2);
        form = std::make_unique<TfrmAdmCzynnikow>();
    }
    void TearDown() override {
        form->Zakoncz(false);
        form.reset();
        kelm::test::resetDemoProgram();
    }
    kelm::db::Database& db() { return kelm::core::DajBazeDanych(); }
    // Another connection sees only what was committed.
    QString committedCode(int id) {
        auto other = kelm::core::openSecondConnection();
        return other->scalar(u"SELECT Kod FROM DCzynn WHERE ID = :Id"_s, {{u"Id"_s, id}}).toString();
    }
    // The group goes first because the search runs over the names listed after that change. An id
    // that is not listed changes no row and reports no failure.
    void choose(const QString& group, int id) {
        form->cbGrupy->setCurrentText(group);
        for (int i = 0; i < form->lbNazwCzyn->count(); ++i)
            if (form->lbNazwCzyn->item(i)->data(Qt::UserRole).toInt() == id) form->lbNazwCzyn->setCurrentRow(i);
    }
    void setCode(const QString& group, int id, const QString& code) {
        choose(group, id);
        form->eKod->setText(code);
        form->bUstawKodClick();
    }
    std::unique_ptr<TfrmAdmCzynnikow> form;
};

TEST_F(FactorCodes, ChangesAreKeptOrDroppedTogether) {
    form->Przygotuj();
    // Untouched codes equal the id as text, 30001 having "30001", and the checks on dropped
    // changes rely on that.
    setCode(u"Fizyczne"_s, 30001, u"H-1"_s);
    setCode(u"Fizyczne"_s, 10100, u"D-1"_s);
    setCode(u"Uciążliwe"_s, 10300, u"O-1"_s);
    EXPECT_EQ(committedCode(30001), u"30001"_s) << "nothing is committed while the window is open";
    // The last edit was in another group, so choosing 30001 again makes the window fill the code
    // field from its own list.
    choose(u"Fizyczne"_s, 30001);
    EXPECT_EQ(form->eKod->text(), u"H-1"_s) << "the window's list holds the new code";
    form->Zakoncz(false);
    for (int id : {30001, 10100, 10300}) EXPECT_EQ(committedCode(id), QString::number(id));

    form->Przygotuj();
    // H-2 differs from the dropped H-1, so a leftover of the first round could not pass for this
    // one.
    setCode(u"Fizyczne"_s, 30001, u"H-2"_s);
    form->Zakoncz(true);
    EXPECT_EQ(committedCode(30001), u"H-2"_s);
}

TEST_F(FactorCodes, MethodsAreLinkedUnlinkedAndRenamed) {
    auto links = [this] { return db().scalar(u"SELECT COUNT(*) FROM DMetCzyn WHERE IDCzyn = 30001"_s).toInt(); };
    // The demo data may already link methods to 30001, hence the later counts are compared with
    // this one.
    const int linksBefore = links();
    auto open = [this] {
        form->Przygotuj();
        choose(u"Fizyczne"_s, 30001);
        form->pcDaneAdministr->setCurrentWidget(form->tsMetodyPomiaru);
    };
    auto select = [this](const QString& symbol) {
        const auto found = form->lbMetPom->findItems(symbol, Qt::MatchExactly);
        // A failed ASSERT leaves only this lambda; the test goes on after the call.
        ASSERT_EQ(found.size(), 1) << symbol.toStdString();
        form->lbMetPom->setCurrentItem(found.first());
    };
    open();
    const int before = form->lbMetPom->count();
    {
        kelm::test::PrompterGuard g;
        g->expectError(u" Wpisz najpierw symbol metody pomiaru/oceny ! "_s);
        form->bDodajMetClick();
    }
    form->eMetPom->setText(u"PN-TEST-1"_s);
    form->mmNazwaMetody->setPlainText(u"Metoda testowa"_s);
    form->bDodajMetClick();
    form->mmNazwaMetody->setPlainText(u"Metoda testowa, poprawiona"_s);
    form->bDodajMetClick(); // the same symbol again: one link, the name replaced
    EXPECT_EQ(form->lbMetPom->count(), before + 1);
    form->Zakoncz(true);
    EXPECT_EQ(links(), linksBefore + 1);
    EXPECT_EQ(db().scalar(u"SELECT Nazwa FROM DMetPom WHERE Symbol = 'PN-TEST-1'"_s).toString(),
              u"Metoda testowa, poprawiona"_s);

    open();
    // The rename and the unlinking work on the selected entry. Finding PN-TEST-2 afterwards also
    // shows that the list took the new symbol.
    select(u"PN-TEST-1"_s);
    form->eMetPom->setText(u"PN-TEST-2"_s);
    form->bZmienMetClick();
    select(u"PN-TEST-2"_s);
    form->bUsunMetClick();
    {
        kelm::test::PrompterGuard g;
        g->expectError(u" Wybierz najpierw metodę pomiaru/oceny z listy! "_s);
        form->lbMetPom->setCurrentRow(-1);
        form->bUsunMetClick();
    }
    form->Zakoncz(true);
    EXPECT_EQ(links(), linksBefore);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM DMetPom WHERE Symbol = 'PN-TEST-2'"_s).toInt(), 1)
        << "renamed, and kept in the dictionary when unlinked";
}

TEST_F(FactorCodes, ScopeOnlyWithTheCustomerSectionAndNeverForExaminationsOnly) {
    // Set before Przygotuj so that the window reads 10100 with type 2 in both rounds.
    db().exec(u"UPDATE DCzynn SET Typ = 2 WHERE ID = 10100"_s);
    form->Przygotuj();
    EXPECT_TRUE(form->cbDravZasCzyn->isHidden());
    EXPECT_TRUE(form->bbDravZasCzyn->isHidden());
    form->Zakoncz(false);

    // Switched on between two rounds: the first must hide the scope, the second must show it.
    kelm::core::Opcje().MetodyKlienta = true;
    form->Przygotuj();
    choose(u"Fizyczne"_s, 10100);
    EXPECT_FALSE(form->eDravZasCzyn->isHidden());
    EXPECT_FALSE(form->bbDravZasCzyn->isEnabled());
    choose(u"Fizyczne"_s, 30001);
    EXPECT_FALSE(form->cbDravZasCzyn->isHidden());
    // Index 1 of the scope list is stored as Typ 1, while 10100 keeps its 2.
    form->cbDravZasCzyn->setCurrentIndex(1);
    form->bbDravZasCzynClick();
    form->Zakoncz(true);
    EXPECT_EQ(db().scalar(u"SELECT Typ FROM DCzynn WHERE ID = 30001"_s).toInt(), 1);
    EXPECT_EQ(db().scalar(u"SELECT Typ FROM DCzynn WHERE ID = 10100"_s).toInt(), 2);
}

TEST_F(FactorCodes, AReadOnlyRightOnlyBrowses) {
    // The form was built in SetUp under level 2, so the lower right has to take effect in
    // Przygotuj.
    kelm::test::loginWithEveryRight(1);
    form->Przygotuj();
    for (auto* b : {form->bUstawKod, form->bDodajMet, form->bUsunMet, form->bZmienMet}) EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(form->eKod->isReadOnly());
    EXPECT_TRUE(form->eMetPom->isReadOnly());
    EXPECT_GT(form->lbNazwCzyn->count(), 0);
}

} // namespace
