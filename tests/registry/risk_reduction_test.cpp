// The editor of the own risk-reduction methods: names compared trimmed and upper-cased and stored
// as typed, the kind filter, methods used in sessions, and the read-only right.

#include "core/bit_btn_with_color.h"
#include "core/options_dialog.h"
#include "registry/risk_reduction_window.h"
#include "registry_test_support.h"
#include "support/scripted_prompter.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::registry;
using kelm::ui::Answer;
using kelm::ui::PromptKind;

namespace {

// Fixture that calls the form's click handlers directly, without showing the form. Each test
// starts with no methods at all, so row counts and list contents can be checked exactly.
class RiskReduction : public ::testing::Test {
protected:
    void SetUp() override {
        kelm::test::prepareDemoProgram(u"risk-reduction"_s);
        kelm::test::loginWithEveryRight(2);
        // The uses in sessions go before the methods they refer to, so no use is left pointing at
        // a deleted method.
        db().exec(u"DELETE FROM OMetZmRyzSes"_s);
        db().exec(u"DELETE FROM OMetZmRyz"_s);
        form = std::make_unique<TfrmMetZmRyz>();
        // Fills the form from the emptied tables and applies the rights of the current user, so it
        // has to follow the login and both deletions.
        form->Wczytaj();
    }
    void TearDown() override {
        form.reset();
        kelm::test::resetDemoProgram();
    }
    kelm::db::Database& db() { return kelm::core::DajBazeDanych(); }
    // Returns what the kind filter lets through, in the order shown, which can be less than the
    // table holds.
    QStringList listed() const {
        QStringList l;
        for (int i = 0; i < form->lbDost->count(); ++i) l << form->lbDost->item(i)->text();
        return l;
    }
    // Goes the way of the user: name, kind, then the add button. Kind 0 is listed under cbInd and
    // kind 1 under cbZb, and the same number is stored in Rodz.
    void add(const QString& name, int kind) {
        form->mmNazwa->setPlainText(name);
        form->rgRodzaj->SetItemIndex(kind);
        form->bDodajClick();
    }
    std::unique_ptr<TfrmMetZmRyz> form;
};

TEST_F(RiskReduction, NamesAreUniqueWhateverTheCaseAndBlanks) {
    add(u" Rotacja stanowisk "_s, 1);
    EXPECT_EQ(db().scalar(u"SELECT Nazwa FROM OMetZmRyz"_s).toString(), u" Rotacja stanowisk "_s) << "as typed";
    {
        kelm::test::PrompterGuard g;
        g->expectError(u" Metoda o podanej nazwie znajduje się już w bazie danych ! "_s);
        // Trimmed and upper-cased, the stored " Rotacja stanowisk " equals this name. The kind
        // differs, 0 against 1, so a name is unique across both kinds.
        add(u"ROTACJA STANOWISK"_s, 0);
        g->expectError(u" Proszę wpisać nazwę metody ! "_s);
        // Three blanks trim to nothing and count as a missing name.
        add(u"   "_s, 1);
    }
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM OMetZmRyz"_s).toInt(), 1);
}

TEST_F(RiskReduction, TheKindFilterFollowsNewMethods) {
    add(u"Osłony"_s, 1);
    form->cbInd->setChecked(true);
    form->cbZb->setChecked(false);
    // The changed check boxes are applied to the list by this step. "Osłony" is of kind 1 and cbZb
    // is off, so nothing remains.
    form->bUstawRodzajClick();
    EXPECT_TRUE(listed().isEmpty());
    add(u"Ekrany"_s, 1);
    EXPECT_TRUE(form->cbZb->isChecked()) << "the new collective method is made visible";
    EXPECT_EQ(listed(), (QStringList{u"Ekrany"_s, u"Osłony"_s}));
    // The new method becomes the current one, although sorting by name puts it above the older
    // entry.
    EXPECT_EQ(form->lbDost->currentItem()->text(), u"Ekrany"_s);

    form->cbInd->setChecked(false);
    form->cbZb->setChecked(false);
    {
        kelm::test::PrompterGuard g;
        g->expectMessage(u"Proszę wybrać min. jeden rodzaj metody!"_s);
        form->bUstawRodzajClick();
    }
    EXPECT_EQ(listed(), (QStringList{u"Ekrany"_s, u"Osłony"_s})) << "the list keeps its content";
}

TEST_F(RiskReduction, AMethodUsedInASessionIsKeptButCanBeRenamed) {
    add(u"Szkolenie"_s, 0);
    const int id = db().scalar(u"SELECT Id FROM OMetZmRyz"_s).toInt();
    // One row here that refers to the method is enough to make it count as used.
    db().exec(u"INSERT INTO OMetZmRyzSes (IdSesji, IdCzynn, IdMetZmRyz) VALUES (1, 30001, :Id)"_s, {{u"Id"_s, id}});
    form->cbInd->setChecked(true);
    form->bUstawRodzajClick();
    // Deleting and changing work on the current row, so the only method is selected first.
    form->lbDost->setCurrentRow(0);
    {
        kelm::test::PrompterGuard g;
        // The question comes first and the refusal only after "Yes", so both prompts are expected
        // in this order.
        g->expect(PromptKind::YesNo, Answer::Yes, {}, u"Usunąć wskazaną metodę ?"_s);
        g->expectMessage(u"Uwaga: Brak możliwości usunięcia wskazanej metody."_s);
        form->bUsunClick();
    }
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM OMetZmRyz"_s).toInt(), 1);

    form->mmNazwa->setPlainText(u"Szkolenie BHP"_s);
    {
        kelm::test::PrompterGuard g;
        g->expect(PromptKind::YesNo, Answer::No, {}, u"Czy na pewno zmodyfikować dane wskazanej metody ?"_s);
        form->bZmienClick();
    }
    EXPECT_EQ(form->mmNazwa->toPlainText(), u"Szkolenie"_s) << "the typed change is dropped";
    form->mmNazwa->setPlainText(u"Szkolenie BHP"_s);
    form->rgRodzaj->SetItemIndex(1);
    {
        kelm::test::PrompterGuard g;
        g->expect(PromptKind::YesNo, Answer::Yes, {}, u"Czy na pewno zmodyfikować dane wskazanej metody ?"_s);
        form->bZmienClick();
    }
    // Read by the old id, so the use stored in the session still points to the renamed method.
    // Name and kind are joined to check both at once.
    EXPECT_EQ(db().scalar(u"SELECT Nazwa || '/' || Rodz FROM OMetZmRyz WHERE Id = :Id"_s, {{u"Id"_s, id}}).toString(),
              u"Szkolenie BHP/1"_s)
        << "same id, new name and kind";
    EXPECT_EQ(form->lbDost->currentItem()->text(), u"Szkolenie BHP"_s);

    // Unused: deleted after the question.
    db().exec(u"DELETE FROM OMetZmRyzSes"_s);
    {
        kelm::test::PrompterGuard g;
        g->expect(PromptKind::YesNo, Answer::Yes, {}, u"Usunąć wskazaną metodę ?"_s);
        form->bUsunClick();
    }
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM OMetZmRyz"_s).toInt(), 0);
    EXPECT_TRUE(listed().isEmpty());
}

TEST_F(RiskReduction, AReadOnlyRightChangesNothing) {
    kelm::test::loginWithEveryRight(1);
    // SetUp loaded the form with full rights; loading it again makes the new user's rights take
    // effect on the existing form.
    form->Wczytaj();
    EXPECT_FALSE(form->bDodaj->isEnabled());
    EXPECT_FALSE(form->bZmien->isEnabled());
    EXPECT_FALSE(form->bUsun->isEnabled());
    EXPECT_TRUE(form->mmNazwa->isReadOnly());
}

} // namespace
