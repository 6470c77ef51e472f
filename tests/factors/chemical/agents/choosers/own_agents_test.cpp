// The own-agent window on a database copy: a new agent under its full name, the classification
// without CLP and from the H statements, the questions and checks of the commands, "Usuń" with its
// references, "Pokaż" storing first and the built-in agents without limit values.

#include "core/access_rights.h"
#include "core/number_format.h"
#include "factors/chemical/agents/chemical_workstation.h"
#include "factors/chemical/agents/choosers/own_agents_window.h"
#include "factors/chemical/agents/choosers/phrase_pickers.h"
#include "factors/chemical/agents/substances.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace kelm::chemical;
using kelm::test::child;
using kelm::test::whenModalShown;
using kelm::ui::Answer;
using kelm::ui::PromptKind;

namespace {

// Drives the own-agent window through its widgets and command methods on a database copy, then
// reads DCzynn and DNDSCHEM by SQL to see what was really stored. SetUp logs in a user who may
// store and adds own agent 8000, which the tests select, change or delete. The steps of a test run
// inside the modal window, so they are registered before it is opened, and the checks after the
// opening see the state once it has closed. Questions the window asks are answered by a
// PrompterGuard, which has to exist before the command that asks.
class OwnAgents : public kelm::test::ChemicalWorkstation {
protected:
    // The base fixture comes first because the inserts below need its database. ACZYNSTAN 2 lets
    // the commands store; the read-only test replaces this user with one who has 1.
    void SetUp() override {
        ChemicalWorkstation::SetUp();
        auto p = std::make_shared<kelm::core::TPrawaDostepu>();
        p->ACZYNSTAN = 2;
        kelm::core::ustawZalogowanegoUzytkownika({1, u"test"_s, u"test"_s, p});
        // The name carries its suffix "(czynnik własny)" in the text itself, and the suffix is
        // kept a second time in its own column. Tests have to select the agent by the full text.
        exec(u"INSERT INTO DCzynn VALUES (8000, 'Farba (czynnik własny)', '8000', 'TCzynnikChem', 10, "
             u"'PChem', 0, "
             u"'czynnik własny')"_s);
        // H350 and 65536 belong together: 65536 is 0x10000, the class the window derives from H350
        // and shows as cbTyp_New_17. The value -1 marks a limit that is not set.
        exec(u"INSERT INTO DNDSCHEM VALUES (8000, 8000, 5, -1, -1, 1555, '[ 1-1-1 ]', '1900-01-01', "
             u"'2100-01-01', "
             u"'', '', 0, -1, 'H350', 65536)"_s);
        // As if 8000 had come from the generator.
        exec(u"ALTER SEQUENCE GenDCzynn RESTART WITH 8000"_s);
    }
    // The logged-in user is set through a free function, outside the fixture, so it is reset here
    // to keep it from reaching the next test.
    void TearDown() override {
        kelm::core::resetZalogowanegoUzytkownika();
        ChemicalWorkstation::TearDown();
    }
    static TfrmDodChem& f() { return frmDodChem(); }
    // One opening with the steps inside it, closed by "Zamknij".
    static void otworz(const std::function<void()>& kroki) {
        // Registered before WykonajForm, which does not return until the window is closed. An
        // ASSERT failing in wybierz leaves only that helper, so the closing click is still reached
        // and the test does not hang in the modal window.
        whenModalShown(u"frmDodChem"_s, [=](QWidget*) {
            kroki();
            f().bZamknij->click();
        });
        f().WykonajForm();
    }
    // Selects an entry as a user's click would. setCurrentItem does not emit itemClicked in Qt, so
    // the signal is sent by hand. The text must match exactly one entry, suffix included.
    static void wybierz(const QString& tekst) {
        const auto e = f().lbNazwCzChem->findItems(tekst, Qt::MatchExactly);
        ASSERT_EQ(e.size(), 1) << tekst.toStdString();
        f().lbNazwCzChem->setCurrentItem(e[0]);
        emit f().lbNazwCzChem->itemClicked(e[0]);
    }
    // Clears first, so that the selection and classification of an agent shown earlier do not pass
    // into the new one. Nothing is stored until bDodajClick.
    static void nowy(const QString& nazwa, const QString& kod) {
        f().bCzyscClick();
        f().mmNazwCzyn->setPlainText(nazwa);
        f().eKod->setText(kod);
    }
    // Keeps the order of the window's list, so comparing the result checks the sorting as well as
    // the content.
    static QStringList lista() {
        QStringList t;
        for (int i = 0; i < f().lbNazwCzChem->count(); ++i)
            t << f().lbNazwCzChem->item(i)->text();
        return t;
    }
    static QCheckBox* box(const QString& n) { return child<QCheckBox>(&f(), n); }
    // A column name cannot be a bound parameter, so k is joined into the statement and must be a
    // literal column of DNDSCHEM; the id is bound.
    static QVariant kolumna(const QString& k, int id) {
        return scalar(u"SELECT "_s + k + u" FROM DNDSCHEM WHERE IdCzChem = :Id"_s, {{u"Id"_s, id}});
    }
    // Looks for the stored name, so an own agent is found only with its suffix. An empty result
    // turns into 0.
    static int idNazwy(const QString& nazwa) {
        return scalar(u"SELECT ID FROM DCzynn WHERE Nazwa = :N"_s, {{u"N"_s, nazwa}}).toInt();
    }
};

// The guard scripts no prompt: with an NDS filled in, the question about a missing one does not
// come up.
TEST_F(OwnAgents, ANewAgentIsStoredUnderItsFullNameAndShownWithoutIt) {
    kelm::test::PrompterGuard g;
    otworz([] {
        EXPECT_EQ(lista(), QStringList{u"Farba (czynnik własny)"_s}) << "agent 8000 is an own agent";
        EXPECT_TRUE(f().mmNazwCzyn->toPlainText().isEmpty()) << "no entry shown at the opening";
        // Only the first line of the name survives: "Lakier X\ndruga linia" is listed and stored
        // as "Lakier X (czynnik własny)".
        nowy(u"Lakier X\ndruga linia"_s, u"8123"_s);
        EXPECT_EQ(f().eNazwaUzup->text(), u"czynnik własny"_s);
        f().eNDSDop->setText(kelm::core::FormatujLiczbe(2.5));
        f().bDodajClick();
        EXPECT_EQ(lista(), (QStringList{u"Farba (czynnik własny)"_s, u"Lakier X (czynnik własny)"_s}));
        // Selecting the entry splits the stored name again: the name field gets "Lakier X" and the
        // suffix stays out of it, so storing once more would not have to start from a doubled
        // suffix.
        wybierz(u"Lakier X (czynnik własny)"_s);
        EXPECT_EQ(f().mmNazwCzyn->toPlainText(), u"Lakier X"_s);
    });
    const int id = idNazwy(u"Lakier X (czynnik własny)"_s);
    EXPECT_GT(id, 8000);
    EXPECT_EQ(scalar(u"SELECT NazwaUzup FROM DCzynn WHERE ID = :Id"_s, {{u"Id"_s, id}}).toString(),
              u"czynnik własny"_s);
    EXPECT_EQ(kolumna(u"NDS"_s, id).toDouble(), 2.5);
    EXPECT_EQ(kolumna(u"TypCzynnH"_s, id).toInt(), -1) << "no CLP class";
    EXPECT_EQ(kolumna(u"NDSCh"_s, id).toDouble(), -1);
}

// The same question is scripted twice with different answers: Cancel has to leave the list at one
// entry, Ok lets the second attempt add the agent.
TEST_F(OwnAgents, WithoutClpTheAgentKeepsNoHStatementsAndQuestionsStopAnAdd) {
    kelm::test::PrompterGuard g;
    g->expect(PromptKind::OkCancel, Answer::Cancel, {}, u"Brak wartości NDS"_s);
    g->expect(PromptKind::OkCancel, Answer::Ok, {}, u"Brak wartości NDS"_s);
    otworz([] {
        nowy(u"Rozpuszczalnik Y"_s, u"8200"_s);
        // Has to be set up before zZwrotyHClick, which opens the picker modally. If H350 were not
        // offered, value(0) would give a null item instead of reading past the end.
        whenModalShown(u"frmChemZwrotyH"_s, [](QWidget* w) {
            auto* p = dynamic_cast<TfrmWyborZwrotow*>(w);
            p->lvDostepne->setCurrentItem(p->lvDostepne->findItems(u"H350"_s, Qt::MatchExactly, 0).value(0));
            p->bDodajClick();
            p->bOK->click();
        });
        f().zZwrotyHClick();
        EXPECT_EQ(f().ZwrotH, u"H350"_s);
        EXPECT_EQ(f().TypCzynnH, 0x10000);
        EXPECT_EQ(f().TypCzynnika, 0x3) << "carcinogen types from the CLP class";
        EXPECT_TRUE(box(u"cbTyp_New_17"_s)->isChecked());
        // click() is used rather than setChecked because only a click emits clicked. The H350
        // picked above is still in the window, so the checks at the end show that storing drops
        // it.
        box(u"cbKlasCLP"_s)->click();
        EXPECT_TRUE(f().Panel2->isHidden());
        // The two carcinogen boxes account for the 0x3 seen above. With both off and cbTypRozp on,
        // 0x100 alone is left to be stored.
        box(u"cbTypRak"_s)->setChecked(false);
        box(u"cbTypPrawdRak"_s)->setChecked(false);
        box(u"cbTypRozp"_s)->setChecked(true);
        f().bDodajClick(); // cancelled
        EXPECT_EQ(f().lbNazwCzChem->count(), 1);
        f().bDodajClick();
        EXPECT_EQ(f().lbNazwCzChem->count(), 2);
    });
    const int id = idNazwy(u"Rozpuszczalnik Y (czynnik własny)"_s);
    EXPECT_EQ(kolumna(u"TypCzynnH"_s, id).toInt(), -1);
    EXPECT_EQ(kolumna(u"ZwrotH"_s, id).toString(), QString());
    EXPECT_EQ(kolumna(u"TypCzynnika"_s, id).toInt(), 0x100);
}

// Agent 8000 has H350 as its one statement, so removing the first chosen item empties the list.
TEST_F(OwnAgents, RemovingEveryHStatementClearsTheClassesItImplied) {
    otworz([] {
        wybierz(u"Farba (czynnik własny)"_s);
        EXPECT_TRUE(box(u"cbKlasCLP"_s)->isChecked());
        EXPECT_TRUE(box(u"cbTyp_New_17"_s)->isChecked());
        whenModalShown(u"frmChemZwrotyH"_s, [](QWidget* w) {
            auto* p = dynamic_cast<TfrmWyborZwrotow*>(w);
            p->lvWybrane->setCurrentItem(p->lvWybrane->topLevelItem(0));
            p->bUsunClick();
            p->bOK->click();
        });
        f().zZwrotyHClick();
        // In the window an emptied classification is 0, while the database gets -1. From the
        // types, 0x603 goes with the class: 0x613 without 0x603 is 0x10.
        EXPECT_EQ(f().TypCzynnH, 0);
        // 1555 = 0x613: carcinogens, juveniles and pregnant women go, the rest stays.
        EXPECT_EQ(f().TypCzynnika, 0x10);
        EXPECT_FALSE(box(u"cbTyp_New_17"_s)->isChecked());
        // The guard lives to the end of these steps and is gone before otworz clicks "Zamknij", so
        // it covers just the question of bZmienClick.
        kelm::test::PrompterGuard g;
        g->expect(PromptKind::OkCancel, Answer::Ok, {}, u"Czy uwzględnić zmiany ?"_s);
        f().bZmienClick();
    });
    EXPECT_EQ(kolumna(u"TypCzynnH"_s, 8000).toInt(), -1) << "no class left: not classified";
    EXPECT_EQ(kolumna(u"ZwrotH"_s, 8000).toString(), QString());
    EXPECT_EQ(kolumna(u"TypCzynnika"_s, 8000).toInt(), 0x10);
}

TEST_F(OwnAgents, TheCodeFieldAndTheClearButton) {
    otworz([] {
        wybierz(u"Farba (czynnik własny)"_s);
        {
            kelm::test::PrompterGuard g; // the agent's own code: nothing to say
            // Called directly, since setText moves no focus and so would not run the check made on
            // leaving the field.
            f().eKodExit();
        }
        const struct {
            QString kod, komunikat;
        } cases[] = {
            {u"272"_s, u" Kod przypisany już do czynnika wbudowanej bazy danych: \n\rNitroetan"_s},
            {u"77"_s, u" Kod wykracza poza zalecany zakres liczbowy!"_s},
            {QString(), u"Proszę uzupełnić kod czynnika!"_s},
        };
        // A fresh guard for each code ties one prompt to one case. Only the code outside the
        // recommended range is a warning; a taken or empty code gives a message.
        for (const auto& c : cases) {
            kelm::test::PrompterGuard g;
            g->expect(c.kod == u"77"_s ? PromptKind::Warning : PromptKind::Message, Answer::Ok, {},
                      c.komunikat);
            f().eKod->setText(c.kod);
            f().eKodExit();
        }
        f().bCzyscClick();
        EXPECT_EQ(f().TypCzynnH, -1) << "the working classification is cleared too";
        EXPECT_EQ(f().ZwrotH, QString());
        EXPECT_EQ(f().TypCzynnika, 0);
        EXPECT_EQ(f().lbNazwCzChem->currentItem(), nullptr);
    });
}

// czynnik puts the agent on the workstation, which creates the reference. The refusal follows the
// confirmed question, hence question, refusal, question.
TEST_F(OwnAgents, DeletingIsRefusedForAnAgentInUse) {
    czynnik(8000);
    kelm::test::PrompterGuard g;
    g->expect(PromptKind::OkCancel, Answer::Ok, {}, u"Usunąć czynnik ?"_s);
    g->expectMessage(u"Nie można usunąć czynnika, gdyż jest zdefiniowany na stanowisku!"_s);
    g->expect(PromptKind::OkCancel, Answer::Ok, {}, u"Usunąć czynnik ?"_s);
    otworz([this] {
        wybierz(u"Farba (czynnik własny)"_s);
        f().bUsunClick();
        EXPECT_EQ(f().lbNazwCzChem->count(), 1);
        // The reference is removed while the window stays open. The second attempt succeeds, so
        // use is checked at each deletion and not remembered from the opening.
        exec(u"DELETE FROM OCzStan"_s);
        f().bUsunClick();
        EXPECT_EQ(f().lbNazwCzChem->count(), 0);
    });
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DCzynn WHERE ID = 8000"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DNDSCHEM WHERE IdCzChem = 8000"_s).toInt(), 0);
}

// The window opens for the administration right; what it stores goes under the right to the
// workstations' factors, which this user may only read: every storing step refuses.
TEST_F(OwnAgents, AUserWhoMayOnlyReadTheFactorsStoresNothing) {
    auto p = std::make_shared<kelm::core::TPrawaDostepu>();
    p->RDODCZYNCHEM = 2;
    p->ACZYNSTAN = 1;
    kelm::core::ustawZalogowanegoUzytkownika({1, u"test"_s, u"test"_s, p});
    kelm::test::PrompterGuard g;
    // One refusal for each of the three commands below: delete, change and add. No confirmation is
    // scripted, so the right is checked before the user is asked anything.
    for (int i = 0; i < 3; ++i)
        g->expectMessage(kelm::core::komunikatTylkoOdczyt());
    otworz([this] {
        EXPECT_FALSE(f().bUsun->isEnabled());
        wybierz(u"Farba (czynnik własny)"_s);
        // The button is disabled and would ignore a click, so the handler is called directly to
        // show that it refuses by itself.
        f().bUsunClick();
        f().bZmienClick();
        nowy(u"Lakier"_s, u"L1"_s);
        f().bDodajClick();
        EXPECT_EQ(lista(), QStringList{u"Farba (czynnik własny)"_s});
    });
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DCzynn WHERE ID = 8000"_s).toInt(), 1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DNDSCHEM WHERE IdCzChem = 8000"_s).toInt(), 1);
    EXPECT_EQ(idNazwy(u"Lakier"_s), 0);
}

// Does not use otworz, because this opening ends with close() instead of "Zamknij". The two "Czy
// uwzględnić zmiany ?" answers belong to the two bZmienClick calls.
TEST_F(OwnAgents, ShowStoresFirstAndBuiltInAgentsKeepTheirNames) {
    kelm::test::PrompterGuard g;
    g->expect(PromptKind::OkCancel, Answer::Ok, {}, u"Czy uwzględnić zmiany ?"_s);
    g->expect(PromptKind::OkCancel, Answer::Ok, {}, u"Czy uwzględnić zmiany ?"_s);
    g->expect(PromptKind::YesNo, Answer::Yes, {}, u"Nie zapamiętane zmiany"_s);
    whenModalShown(u"frmDodChem"_s, [this](QWidget*) {
        wybierz(u"Farba (czynnik własny)"_s);
        f().eNDSDop->setText(u"7"_s);
        f().bZmienClick();
        // Ticking cbBezNDS switches cbWlasne off, but the list changes only when bPokazClick reads
        // it again.
        box(u"cbBezNDS"_s)->click();
        EXPECT_FALSE(box(u"cbWlasne"_s)->isChecked());
        f().bPokazClick();
        EXPECT_EQ(kolumna(u"NDS"_s, 8000).toDouble(), 7) << "stored before the list is read again";
        EXPECT_EQ(lista(), QStringList{u"Rozcieńczalnik do farb (przykład)"_s});
        EXPECT_FALSE(f().mmNazwCzyn->isEnabled());
        EXPECT_FALSE(f().eKod->isEnabled());
        EXPECT_FALSE(f().bDodaj->isEnabled());
        EXPECT_FALSE(f().ts2->isHidden());
        // C is the category of 1500, the one sample agent without limit values. It appears without
        // a call of wybierz, so reading the list again also shows an entry.
        EXPECT_EQ(f().cbKatZagr->currentText(), u"C"_s);
        // If E were missing, findText would give -1 and clear the choice, and the check of KatZagr
        // below would fail.
        f().cbKatZagr->setCurrentIndex(f().cbKatZagr->findText(u"E"_s));
        f().bZmienClick();
        f().bPokazClick();
        f().close(); // the close box: nothing more to store
    });
    f().WykonajForm();
    EXPECT_EQ(kolumna(u"KatZagr"_s, 1500).toString(), u"E"_s);
    EXPECT_EQ(scalar(u"SELECT Nazwa FROM DCzynn WHERE ID = 1500"_s).toString(),
              u"Rozcieńczalnik do farb (przykład)"_s);
    // Changing the category must leave the rest of a built-in agent alone: no suffix is added to
    // its name and its NDS stays unset.
    EXPECT_EQ(kolumna(u"NDS"_s, 1500).toDouble(), -1);
}

} // namespace
