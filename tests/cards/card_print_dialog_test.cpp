// The card print dialog offscreen on a database copy: the session's texts and their storing, the
// employee list (other workstations' people in red, the temporary id table for long lists), the
// worker groups, the Risk Score switch, the refused risk card and its preview.

#include "cards/card_print_dialog.h"
#include "cards/cards_workstation.h"
#include "cards/risk_card.h"
#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "framework/session.h"
#include "output/preview_window.h"
#include "platform/report/inspect.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::cards;
using kelm::framework::TSesjaPom;

namespace {

// The tests open one dialog object on a workstation and session, act on its widgets and then check
// the widgets, the OSesPom row or the preview window. Two workstations take part: the fixture's
// own with three employees and kInneStan with one, so that a list over both contains a person from
// elsewhere. The ids of the workstations to list are given through a callback that reads a fixture
// member, which a test sets before filling the list again. Rights are those of a global logged-in
// user, set before the dialog is shown.
constexpr int kInneStan = 900031;

// Prepares a user with full session rights, one noise factor and four people. Tests that need
// other rights or factors change these before they create the session or show the dialog.
class CardPrintDialog : public kelm::test::CardsWorkstation {
protected:
    void SetUp() override {
        CardsWorkstation::SetUp();
        prawa(kelm::core::pdPelny);
        czynnik(30001);
        exec(u"INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, DataUtw) "
             u"VALUES (:Id, 0, 0, 1, 'Tokarnia', 'S2', '2000-01-01')"_s,
             {{u"Id"_s, kInneStan}});
        osoba(9101, u"Adamska"_s, u"Ewa"_s, 2, kStan);
        osoba(9102, u"Nowak"_s, u"Jan"_s, 1, kStan);
        osoba(9103, u"Zając"_s, u"Piotr"_s, 4, kStan);
        osoba(9104, u"Bąk"_s, u"Ola"_s, 2, kInneStan);
        // The member is read at the time of the call, so assigning `idStanowisk` is enough to
        // change the list of the next fill.
        dialog.DajIdStanowisk = [this](int) { return idStanowisk; };
        dialog.PodgladModalny = false;
    }
    // The logged-in user is global and would otherwise stay in force for later tests.
    void TearDown() override {
        kelm::core::resetZalogowanegoUzytkownika();
        CardsWorkstation::TearDown();
    }
    // Starts from value-initialised rights and sets PSESJA alone, so a test's outcome depends on
    // the session right. A later call replaces the user set before.
    static void prawa(int psesja) {
        kelm::core::TPrawaDostepu::Wartosci w{};
        kelm::core::TPrawaDostepu p(w);
        p.PSESJA = psesja;
        kelm::core::ustawZalogowanegoUzytkownika(
            {1, u"test"_s, u"test"_s, std::make_shared<kelm::core::TPrawaDostepu>(p)});
    }
    // The codes used for `plec` decide the worker group: 2 ticks the women's box and 4 the one for
    // the young, as the first test shows. The employment has no end date, so it is still running
    // on the reference date.
    static void osoba(int id, const QString& nazwisko, const QString& imie, int plec, int stan) {
        exec(u"INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie, Plec) VALUES (:Id, :N, :I, :P)"_s,
             {{u"Id"_s, id}, {u"N"_s, nazwisko}, {u"I"_s, imie}, {u"P"_s, plec}});
        exec(u"INSERT INTO OPracow VALUES (:Id, :S, '2020-01-01', NULL)"_s, {{u"Id"_s, id}, {u"S"_s, stan}});
    }
    QStringList lista() const {
        QStringList l;
        for (int i = 0; i < dialog.lbPracownicy->count(); ++i)
            l << dialog.lbPracownicy->item(i)->text();
        return l;
    }
    // Needs the full text of the entry; gives nullptr if there is none.
    QListWidgetItem* pozycja(const QString& tekst) const {
        const auto l = dialog.lbPracownicy->findItems(tekst, Qt::MatchExactly);
        return l.isEmpty() ? nullptr : l.front();
    }
    // Replaces the selection, since setSelected by itself would add to it. Each text must be in
    // the list, because the item found is used without a check.
    void wybierz(const QStringList& teksty) {
        dialog.lbPracownicy->clearSelection();
        for (const QString& t : teksty)
            pozycja(t)->setSelected(true);
    }
    // A column name can't be a bound parameter, so it is joined into the statement; the id is
    // bound.
    QString zapisane(const QString& kolumna, int id) {
        return scalar(u"SELECT "_s + kolumna + u" FROM OSesPom WHERE ID = :Id"_s, {{u"Id"_s, id}}).toString();
    }

    // Declared before the dialog, so it is destroyed after it and the dialog's callback never
    // outlives the string it reads.
    QString idStanowisk;
    TfrmKartBezpDruk dialog;
};

TEST_F(CardPrintDialog, TheWorkstationsEmployeesAreListedAndTheGroupsFollowTheSelection) {
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    dialog.Pokaz(&st(), &s);
    EXPECT_EQ(lista(), (QStringList{u"Adamska Ewa"_s, u"Nowak Jan"_s, u"Zając Piotr"_s}));
    EXPECT_FALSE(dialog.lbOpis->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.edElemStrukt->text(), u"Szlifiernia"_s);
    EXPECT_FALSE(dialog.cbRiskScore->isChecked());
    // The first entry is selected: one person, the name goes into the card, the groups are hidden.
    EXPECT_EQ(dialog.eNazwPrac->text(), u"Adamska Ewa"_s);
    EXPECT_FALSE(dialog.gbGrupyPrac->isVisibleTo(&dialog));
    // With two people chosen there is no single name for the card, so the field is emptied and
    // locked and the groups appear. A woman and a young worker are selected: their two boxes are
    // ticked and open, the other two neither.
    wybierz({u"Adamska Ewa"_s, u"Zając Piotr"_s});
    EXPECT_TRUE(dialog.gbGrupyPrac->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.cbKobiety->isChecked() && dialog.cbKobiety->isEnabled());
    EXPECT_TRUE(dialog.cbMlod->isChecked() && dialog.cbMlod->isEnabled());
    EXPECT_FALSE(dialog.cbMezczyzni->isChecked() || dialog.cbMezczyzni->isEnabled());
    EXPECT_FALSE(dialog.cbKobCiez->isChecked() || dialog.cbKobCiez->isEnabled());
    EXPECT_EQ(dialog.eNazwPrac->text(), QString());
    EXPECT_TRUE(dialog.eNazwPrac->isReadOnly());
    // Going back to one person must undo this: the name returns and the groups are hidden again.
    wybierz({u"Nowak Jan"_s});
    EXPECT_EQ(dialog.eNazwPrac->text(), u"Nowak Jan"_s);
    EXPECT_FALSE(dialog.gbGrupyPrac->isVisibleTo(&dialog));
}

TEST_F(CardPrintDialog, PeopleOfOtherWorkstationsOfTheElementAreRed) {
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    dialog.Pokaz(&st(), &s);
    // Has to be set before the list is filled, since the fill asks the callback for the ids.
    idStanowisk = QString::number(kStan) + u","_s + QString::number(kInneStan);
    dialog.WypelnijListePracownikow(900100);
    EXPECT_FALSE(dialog.UzytoTabeliTemp);
    ASSERT_EQ(dialog.lbPracownicy->count(), 4);
    EXPECT_EQ(pozycja(u"Bąk Ola"_s)->foreground().color(), QColor(255, 0, 0));
    // The colour is for the eye; the role holds the same fact for the code, false for a person not
    // employed at this workstation.
    EXPECT_FALSE(pozycja(u"Bąk Ola"_s)->data(TfrmKartBezpDruk::RolaZatrudniony).toBool());
    EXPECT_TRUE(pozycja(u"Nowak Jan"_s)->data(TfrmKartBezpDruk::RolaZatrudniony).toBool());
    // The explanation appears along with the first red entry; in the first test, with own
    // employees alone, it is hidden.
    EXPECT_TRUE(dialog.lbOpis->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.lbOpis->text().startsWith(
        u"Uwaga: Kolorem czerwonym wyróżniono pracowników niezatrudnionych na stanowisku: \r\n"_s));
}

TEST_F(CardPrintDialog, LongListsOfWorkstationsGoThroughTheTemporaryTable) {
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    dialog.Pokaz(&st(), &s);
    // Both sides of the limit: 401 ids go without the temporary table, 402 go through it, and the
    // people found must be the same.
    for (const int liczba : {401, 402}) {
        QStringList ids{QString::number(kStan), QString::number(kInneStan)};
        // Starts after the two real ids, so the total is exactly `liczba`. Nobody is employed at
        // the filler ids, which keeps the list at four people either way.
        for (int i = int(ids.size()); i < liczba; ++i)
            ids << QString::number(800000 + i);
        idStanowisk = ids.join(u',');
        dialog.WypelnijListePracownikow(900100);
        EXPECT_EQ(dialog.UzytoTabeliTemp, liczba == 402) << liczba << " ids";
        EXPECT_EQ(dialog.lbPracownicy->count(), 4) << liczba << " ids";
    }
    // Ids left behind would mix with those of the next long list.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM TMPIDSTAN"_s).toInt(), 0) << "emptied again";
}

TEST_F(CardPrintDialog, AnAllRiskScoreSessionTicksTheRiskScoreCard) {
    // Takes away the noise factor of SetUp before the session is made; one factor of another kind
    // would keep the box from being ticked.
    exec(u"DELETE FROM OCzStan WHERE IDStan = :S"_s, {{u"S"_s, kStan}});
    exec(u"INSERT INTO DCzynn VALUES (8100, 'Upadek', '8100', 'TCzynnikRiskScore', 150, 'PWlasne', 0, '')"_s);
    czynnik(8100);
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    dialog.Pokaz(&st(), &s);
    EXPECT_TRUE(dialog.cbRiskScore->isChecked());
    EXPECT_FALSE(dialog.gbSrOgr->isEnabled());
    EXPECT_TRUE(dialog.cbMetZmRyz->isChecked());
    EXPECT_FALSE(dialog.cbSrOgr2->isChecked());
    EXPECT_FALSE(dialog.mDokZwiaz->isEnabled());
    // Unticking has to bring the protective measures group back, so the automatic choice can be
    // overruled by hand.
    dialog.cbRiskScore->setChecked(false);
    EXPECT_TRUE(dialog.gbSrOgr->isEnabled());
    EXPECT_TRUE(dialog.bPodglKart->isEnabled());
}

TEST_F(CardPrintDialog, TextsAreStoredPerSessionOnCloseAndOk) {
    TSesjaPom& a = nowaSesja(QDate(2024, 3, 1));
    TSesjaPom& b = nowaSesja(QDate(2024, 4, 1));
    dialog.Pokaz(&st(), &a);
    dialog.mKartZatw->setPlainText(u"Kierownik"_s);
    dialog.bZamknij->click();
    EXPECT_EQ(zapisane(u"KtoZatw"_s, a.ID), u"Kierownik"_s);
    // The session object must follow the database, or the dialog would show the old text when
    // opened on it again.
    EXPECT_EQ(a.KtoZatw, u"Kierownik"_s);

    // Another session without texts shows its own (empty) ones.
    dialog.Pokaz(&st(), &b);
    EXPECT_EQ(dialog.mKartZatw->toPlainText(), QString());
    EXPECT_TRUE(dialog.mDokZwiaz->toPlainText().startsWith(u"- Karta bezpieczeństwa i ochrony zdrowia"_s))
        << "the default related documents";
    dialog.edNrWydania->setText(u"3"_s);
    // setText on a line edit does not emit textEdited, so the signal of a typing user is sent by
    // hand.
    emit dialog.edNrWydania->textEdited(u"3"_s);
    dialog.bOk->click();
    EXPECT_EQ(zapisane(u"NrWydania"_s, b.ID), u"3"_s) << "OK stores the issue number too";
    // The text typed for the first session must not leak into the second, though the same dialog
    // object served both.
    EXPECT_EQ(zapisane(u"KtoZatw"_s, b.ID), QString());

    dialog.Pokaz(&st(), &a);
    EXPECT_EQ(dialog.mKartZatw->toPlainText(), u"Kierownik"_s);
}

TEST_F(CardPrintDialog, WithoutTheSessionRightNothingIsStored) {
    // Replaces the full rights of SetUp before the dialog is shown. The text is then set from
    // code, which works even on a locked field, so it is the storing itself that has to be
    // refused.
    prawa(kelm::core::pdOdczyt);
    TSesjaPom& a = nowaSesja(QDate(2024, 3, 1));
    dialog.Pokaz(&st(), &a);
    dialog.mKartSporz->setPlainText(u"Ktoś"_s);
    dialog.bZamknij->click();
    EXPECT_EQ(zapisane(u"KtoOcenil"_s, a.ID), QString());
}

TEST_F(CardPrintDialog, TheRiskCardNeedsAnEmployeeAndThenPreviewsAndStores) {
    kelm::test::PrompterGuard prompts;
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    dialog.Pokaz(&st(), &s);
    // Showing the dialog selects the first entry, so the selection has to be cleared to reach the
    // refusal.
    dialog.lbPracownicy->clearSelection();
    prompts->expectMessage(
        u"Wydruk lub podgląd wydruku jest niedostępny,\r\n gdyż nie wskazano przynajmniej jednej "
        u"pozycji na liście pracowników !"_s);
    dialog.bPodglKart->click();
    // Printing has its own message: here no blank follows the line break, while the preview's text
    // has one. Both refusals come before any output is made.
    prompts->expectMessage(u"Wydruk lub podgląd wydruku jest niedostępny,\r\ngdyż nie wskazano"_s);
    dialog.bDrukKart->click();

    wybierz({u"Nowak Jan"_s});
    dialog.mKartSporz->setPlainText(u"BHP"_s);
    dialog.bPodglKart->click();
    EXPECT_EQ(zapisane(u"KtoOcenil"_s, s.ID), u"BHP"_s) << "a preview stores the texts";
    kelm::output::TfrmPodglad* podglad = nullptr;
    // The dialog is not modal here, so its preview is found among the visible top-level windows
    // once the click has returned.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<kelm::output::TfrmPodglad*>(w); p && p->isVisible()) podglad = p;
    ASSERT_NE(podglad, nullptr);
    EXPECT_EQ(podglad->NazwaPliku, u"KartRyz"_s);
    // The risk card's preview is tied to the session by its ID, unlike that of the attachments,
    // which carries 0.
    EXPECT_EQ(podglad->IdTabeli, s.ID);
    EXPECT_TRUE(podglad->Pozioma);
    // The first page must show what was chosen and typed in the dialog: the employee, the
    // assessor's text and the name of the workstation.
    const QStringList t = kelm::report::pageTexts(podglad->qrPodglad->pages().front());
    EXPECT_TRUE(t.contains(u"Nowak Jan"_s));
    EXPECT_TRUE(t.contains(u"BHP"_s));
    EXPECT_TRUE(t.contains(u"Szlifiernia"_s));
    podglad->close();
    delete podglad;
}

} // namespace
