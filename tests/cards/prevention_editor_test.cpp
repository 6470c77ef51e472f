// The prevention editor on a database copy: the factors by their final risk level, switching
// between technical entries, refusals of what does not convert (the window keeps everything),
// benefits of factors that left the session, the rights per prevention kind, and the one
// transaction that the attachments share.

#include "cards/attachments.h"
#include "cards/card_print_dialog.h"
#include "cards/cards_workstation.h"
#include "cards/date_field.h"
#include "cards/prevention_editor.h"
#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/delphi.h"
#include "core/modal_result.h"
#include "framework/measurement.h"
#include "framework/prevention.h"
#include "output/preview_window.h"
#include "platform/db/query.h"
#include "platform/report/inspect.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::cards;
using kelm::framework::TSesjaPom;

namespace {

// Tests the prevention editor from its widgets down to the stored rows. SetUp logs in a user with
// full prevention rights and builds a session of four factors with differing final levels. A test
// then calls Przygotuj, which fills the window and opens a transaction, edits the fields, and ends
// with ok() or Zakoncz; zapisane and zapisaneOrg read the result back from the database. One
// window object serves several openings within a test, and the user's rights must be set before
// Przygotuj.
class PreventionEditor : public kelm::test::CardsWorkstation {
protected:
    void SetUp() override {
        CardsWorkstation::SetUp();
        prawa(2, 2, 2);
        for (int id : {30001, 150, 30002, 272})
            czynnik(id);
        s = &nowaSesja(QDate(2024, 3, 1));
        // Levels 30 and 40 go to the large list and 20 to the medium one; 0 is undetermined and
        // goes to no list. They are set on the session object in memory, so this must precede
        // Przygotuj.
        ocena(30001, 30);
        ocena(150, 20);
        ocena(30002, 40);
        ocena(272, 0);
    }
    void TearDown() override {
        // The logged-in user is global state, so it is cleared before the base fixture ends.
        kelm::core::resetZalogowanegoUzytkownika();
        CardsWorkstation::TearDown();
    }
    // Rights as the tests use them: 0 hides a kind, 1 shows it read only, 2 allows editing.
    // Calling this again replaces the user, which takes effect at the next Przygotuj.
    static void prawa(int tech, int med, int org) {
        zalogujZPrawami([=](kelm::core::TPrawaDostepu& p) {
            p.PPROFTECH = tech;
            p.PPROFMED = med;
            p.PPROFORG = org;
        });
    }
    void ocena(int id, int kod) { s->ZnajdzPomiar(id)->OcenaKonc = kod; }
    static QStringList teksty(const QListWidget* l) {
        QStringList t;
        for (int i = 0; i < l->count(); ++i)
            t << l->item(i)->text();
        return t;
    }
    // "Ok": true when the window closed (and then ended as the editor ends it).
    bool ok() {
        // The window is reused, so the result of an earlier attempt is cleared first; a refused
        // click could otherwise be read as success.
        okno.setResult(0);
        okno.bOK->click();
        if (okno.result() != kelm::core::mrOk) return false;
        // Zakoncz runs only after an accepted OK. After a refusal the transaction stays open, so a
        // test can correct the input and try again.
        okno.Zakoncz(kelm::core::mrOk);
        return true;
    }
    // The column name is joined into the SQL text, as a name cannot be bound, while the ids are
    // bound values. The row is found through its parent record, so the same factor in another
    // session does not interfere.
    QVariant zapisane(const QString& kolumna, int IdCzynn) {
        return scalar(u"SELECT t."_s + kolumna +
                          u" FROM OProfTch t JOIN OProfOrg o ON o.Id = t.IdProf WHERE o.IdSesja = :S "
                          u"AND t.IdCzynn = :C"_s,
                      {{u"S"_s, s->ID}, {u"C"_s, IdCzynn}});
    }
    QVariant zapisaneOrg(const QString& kolumna) {
        return scalar(u"SELECT "_s + kolumna + u" FROM OProfOrg WHERE IdSesja = :S"_s, {{u"S"_s, s->ID}});
    }
    TSesjaPom* s = nullptr;
    // Built with the fixture, before SetUp logs in a user, so the rights cannot be settled in its
    // constructor.
    TfrmProfilaktyka okno;
};

TEST_F(PreventionEditor, FactorsAreListedByTheirFinalLevelAndTheFirstLargeOneIsShown) {
    ASSERT_TRUE(okno.Przygotuj(s));
    EXPECT_EQ(teksty(okno.lbDuze), (QStringList{u"Hałas"_s, u"Hałas infradźwiękowy"_s})) << "30 and 40";
    EXPECT_EQ(teksty(okno.lbSrednie), QStringList{u"Benzen"_s});
    EXPECT_TRUE(teksty(okno.lbMale).isEmpty());
    // Factor 272 has level 0 and is in none of the three lists, yet the combos offer it: 2 + 1 + 0
    // factors listed against 4 here.
    EXPECT_EQ(okno.cbPos->count(), 4) << "every factor of the session in the combos";
    EXPECT_EQ(okno.lbDuze->currentRow(), 0);
    EXPECT_FALSE(okno.mmRodzDzial->isReadOnly());
    EXPECT_EQ(okno.eKosztPrzew->text(), u"0.00"_s);
    EXPECT_EQ(okno.mmPrzeciwWsk->toPlainText(), u"brak przeciwwskazań lekarskich do wykonywanej pracy"_s);
    EXPECT_EQ(okno.pcProfilaktyka->currentWidget(), okno.tsProfilaktTechn);
    okno.Zakoncz(kelm::core::mrIgnore);
}

TEST_F(PreventionEditor, SwitchingEntriesStoresTheOneOnDisplay) {
    kelm::test::PrompterGuard prompts;
    ASSERT_TRUE(okno.Przygotuj(s));
    okno.lbSrednie->setCurrentRow(0);
    EXPECT_EQ(okno.lbDuze->currentRow(), -1) << "one list shows a selection";
    okno.mmRodzDzial->setPlainText(u"Wentylacja 'miejscowa'"_s);
    okno.eTermRealiz->Pole->setText(u"2024-12-31"_s);
    okno.eKosztPrzew->setText(u"1250.5"_s);
    // Row 1 is factor 30002. Leaving Benzen stores its fields in the data, from which the return
    // to lbSrednie below refills them, the cost reformatted from 1250.5 to 1250.50.
    okno.lbDuze->setCurrentRow(1);
    EXPECT_EQ(okno.mmRodzDzial->toPlainText(), QString()) << "the other factor's empty entry";
    okno.mmRodzDzial->setPlainText(u"Obudowa"_s);
    okno.lbSrednie->setCurrentRow(0);
    EXPECT_EQ(okno.mmRodzDzial->toPlainText(), u"Wentylacja 'miejscowa'"_s);
    EXPECT_EQ(okno.eTermRealiz->Pole->text(), u"2024-12-31"_s);
    EXPECT_EQ(okno.eKosztPrzew->text(), u"1250.50"_s);

    // Clicking the entry on display refills it from the data: unstored edits go.
    okno.mmRodzDzial->setPlainText(u"Zmiana bez zapisu"_s);
    // The row is already current, so setCurrentRow would signal no change; the click signal is
    // sent directly.
    emit okno.lbSrednie->itemClicked(okno.lbSrednie->item(0));
    EXPECT_EQ(okno.mmRodzDzial->toPlainText(), u"Wentylacja 'miejscowa'"_s);

    // A cost that does not convert keeps its entry on display.
    okno.eKosztRzecz->setText(u"12,5"_s);
    // The expected prompt is queued before the action that raises it. The comma makes 12,5
    // unconvertible, while 1250.5 with a point was accepted above.
    prompts->expectError(u" Niepoprawna liczba !!!"_s);
    okno.lbDuze->setCurrentRow(0);
    EXPECT_EQ(okno.lbSrednie->currentRow(), 0);
    EXPECT_EQ(okno.eKosztRzecz->text(), u"12,5"_s);
    prompts->expectError(u" Niepoprawna liczba !!!"_s);
    EXPECT_FALSE(ok()) << "nor does the window close";
    okno.eKosztRzecz->setText(u"99"_s);
    ASSERT_TRUE(ok());

    EXPECT_EQ(zapisane(u"RodzDzial"_s, 150).toString(), u"Wentylacja 'miejscowa'"_s);
    EXPECT_EQ(zapisane(u"TermRealiz"_s, 150).toDateTime().date(), QDate(2024, 12, 31));
    EXPECT_DOUBLE_EQ(zapisane(u"KosztPrzew"_s, 150).toDouble(), 1250.5);
    EXPECT_DOUBLE_EQ(zapisane(u"KosztRzecz"_s, 150).toDouble(), 99);
    EXPECT_EQ(zapisane(u"RodzDzial"_s, 30002).toString(), u"Obudowa"_s);
    // No deadline was entered for 30002, and an empty one is stored as the zero date of Delphi's
    // TDateTime, 30 December 1899.
    EXPECT_EQ(zapisane(u"TermRealiz"_s, 30002).toDateTime().date(), QDate(1899, 12, 30));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OProfTch"_s).toInt(), 4) << "one row per factor";
    EXPECT_TRUE(s->Profilaktyka() && s->Profilaktyka()->WBazie);
}

TEST_F(PreventionEditor, ANumberThatDoesNotConvertKeepsTheWindowAndAllInput) {
    kelm::test::PrompterGuard prompts;
    ASSERT_TRUE(okno.Przygotuj(s));
    okno.mmRodzDzial->setPlainText(u"Ekran akustyczny"_s);
    okno.pcProfilaktyka->setCurrentIndex(1);
    okno.mmBadWstep->setPlainText(u"Audiometria"_s);
    okno.PolaOrg.value(u"DodUrlCzas"_s)->setText(u"5 dni"_s);
    prompts->expectError(u" Niepoprawna liczba !!!"_s);
    EXPECT_FALSE(ok());
    EXPECT_EQ(okno.mmBadWstep->toPlainText(), u"Audiometria"_s);
    EXPECT_EQ(okno.Transakcja() != nullptr, true) << "the transaction stays open";
    okno.PolaOrg.value(u"DodUrlCzas"_s)->setText(u"5"_s);
    okno.PolaOrg.value(u"DodUrlKoszt"_s)->setText(u"300.25"_s);
    // The combo shows factor names, but the id is what gets stored: Hałas becomes 30001.
    okno.cbUr->setCurrentIndex(okno.cbUr->findText(u"Hałas"_s));
    ASSERT_TRUE(ok());
    EXPECT_EQ(zapisaneOrg(u"BadWstep"_s).toString(), u"Audiometria"_s);
    EXPECT_EQ(zapisaneOrg(u"DodUrlCzas"_s).toInt(), 5);
    EXPECT_DOUBLE_EQ(zapisaneOrg(u"DodUrlKoszt"_s).toDouble(), 300.25);
    EXPECT_EQ(zapisaneOrg(u"DodUrlIdCzynn"_s).toInt(), 30001);
    EXPECT_EQ(zapisane(u"RodzDzial"_s, 30001).toString(), u"Ekran akustyczny"_s)
        << "leaving the technical page stored its entry";
}

TEST_F(PreventionEditor, ABenefitWhoseFactorLeftTheSessionIsRefusedUntilAFactorIsChosen) {
    kelm::test::PrompterGuard prompts;
    {
        kelm::db::Transaction tr(db());
        // The values are changed on the session's own record in memory. This transaction serves
        // its loading and is finished before the editor opens another.
        kelm::framework::TProfMedOrg& m = s->DajProfilaktyke(tr).MedOrg;
        m.PosProfIdCzynn = 1500; // not a factor of the session
        m.PosProfIlosc = 2;
        m.NapojeIdCzynn = 150;
        tr.commit();
    }
    ASSERT_TRUE(okno.Przygotuj(s));
    EXPECT_EQ(okno.cbPos->currentText(), QString());
    EXPECT_EQ(okno.cbNapoje->currentText(), u"Benzen"_s);
    prompts->expectMessage(u"Wybierz czynnik z listy!"_s);
    EXPECT_FALSE(ok());
    okno.cbPos->setEditText(u"Pył drzewny"_s);
    prompts->expectMessage(u"Wybierz czynnik z listy!"_s);
    EXPECT_FALSE(ok()) << "a name that is not in the list";
    okno.cbPos->setCurrentIndex(okno.cbPos->findText(u"Hałas infradźwiękowy"_s));
    ASSERT_TRUE(ok());
    EXPECT_EQ(zapisaneOrg(u"PosProfIdCzynn"_s).toInt(), 30002);
    // The quantity that belonged to the lost factor survives both refusals and goes with the new
    // one.
    EXPECT_EQ(zapisaneOrg(u"PosProfIlosc"_s).toInt(), 2);
    EXPECT_EQ(zapisaneOrg(u"NapojeIdCzynn"_s).toInt(), 150);
}

TEST_F(PreventionEditor, WithAllLevelsUndeterminedOkStillStoresEveryFactor) {
    // 272 already has level 0 from SetUp, so now no factor is in a list and there is no technical
    // entry to edit.
    for (int id : {30001, 150, 30002})
        ocena(id, 0);
    ASSERT_TRUE(okno.Przygotuj(s));
    EXPECT_EQ(okno.lbDuze->count() + okno.lbSrednie->count() + okno.lbMale->count(), 0);
    EXPECT_TRUE(okno.mmRodzDzial->isReadOnly());
    EXPECT_TRUE(okno.eKosztPrzew->isReadOnly());
    okno.mmUwagi->setPlainText(u"Uwaga"_s);
    ASSERT_TRUE(ok());
    EXPECT_EQ(zapisaneOrg(u"Uwagi"_s).toString(), u"Uwaga"_s);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OProfTch"_s).toInt(), 4);
}

TEST_F(PreventionEditor, CancellingDropsTheAttachmentsAndTheEditedRecord) {
    ASSERT_TRUE(okno.Przygotuj(s));
    TZalacznik z(s->ID, TypZalacznikaSesji);
    z.Tytul = u"Instrukcja"_s;
    // Saved in the editor's own transaction, so the attachment shares its fate: dropped by
    // Zakoncz(mrIgnore), kept by OK.
    z.Zapisz(*okno.Transakcja());
    okno.mmRodzDzial->setPlainText(u"Nieważne"_s);
    // Moving the selection stores the text in the record in memory, so cancelling has to discard
    // that record as well as the transaction.
    okno.lbSrednie->setCurrentRow(0);
    okno.Zakoncz(kelm::core::mrIgnore);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OZALACZNIK"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OProfOrg"_s).toInt(), 0);
    EXPECT_EQ(s->Profilaktyka(), nullptr) << "read again on the next request";

    // OK keeps attachments made meanwhile.
    ASSERT_TRUE(okno.Przygotuj(s));
    TZalacznik y(s->ID, TypZalacznikaSesji);
    y.Zapisz(*okno.Transakcja());
    ASSERT_TRUE(ok());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OZALACZNIK"_s).toInt(), 1);
}

TEST_F(PreventionEditor, EachPreventionKindFollowsItsRight) {
    {
        kelm::db::Transaction tr(db());
        kelm::framework::TProfMedOrg& m = s->DajProfilaktyke(tr).MedOrg;
        m.BadOkres = u"Co rok"_s;
        m.SzkOkrIlosc = 3;
        m.Uwagi = u"Stare"_s;
        tr.commit();
    }
    prawa(1, 2, 0);
    ASSERT_TRUE(okno.Przygotuj(s));
    // isVisible is false for the children of a window that is not shown, so the checks for hidden
    // fields need a shown window.
    okno.show();
    EXPECT_TRUE(okno.mmRodzDzial->isReadOnly()) << "technical: read only";
    EXPECT_TRUE(okno.eTermRealiz->Pole->isReadOnly());
    okno.lbDuze->setCurrentRow(1);
    EXPECT_TRUE(okno.mmRodzDzial->isReadOnly()) << "every entry read only";
    EXPECT_TRUE(okno.lbDuze->isVisible());
    okno.pcProfilaktyka->setCurrentIndex(1);
    EXPECT_FALSE(okno.mmUwagi->isVisible()) << "organisational: hidden";
    EXPECT_FALSE(okno.cbPos->isVisible());
    EXPECT_TRUE(okno.mmBadOkres->isVisible());
    okno.mmBadOkres->setPlainText(u"Co dwa lata"_s);
    // The hidden field is filled from code to show that a kind without a right does not take its
    // value from the widget on saving.
    okno.mmUwagi->setPlainText(u"Nowe"_s);
    ASSERT_TRUE(ok());
    okno.hide();
    EXPECT_EQ(zapisaneOrg(u"BadOkres"_s).toString(), u"Co dwa lata"_s);
    EXPECT_EQ(zapisaneOrg(u"Uwagi"_s).toString(), u"Stare"_s) << "hidden values are written back unchanged";
    EXPECT_EQ(zapisaneOrg(u"SzkOkrIlosc"_s).toInt(), 3);

    // Nothing in full: OK stores nothing.
    exec(u"DELETE FROM OProfTch"_s);
    exec(u"DELETE FROM OProfOrg"_s);
    // Deleting the rows leaves the record held by the session, so it is dropped too and the next
    // Przygotuj starts from the emptied tables.
    s->UstawProfilaktyke(nullptr);
    prawa(1, 1, 1);
    ASSERT_TRUE(okno.Przygotuj(s));
    EXPECT_TRUE(okno.mmBadOkres->isReadOnly());
    EXPECT_FALSE(okno.cbPos->isEnabled());
    ASSERT_TRUE(ok());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OProfOrg"_s).toInt(), 0);
}

TEST_F(PreventionEditor, WhatTheEditorStoresPrintsOnTheSafetyCard) {
    ASSERT_TRUE(okno.Przygotuj(s));
    okno.mmRodzDzial->setPlainText(u"Ekran dźwiękochłonny"_s);
    okno.eTermRealiz->Pole->setText(u"2024-09-30"_s); // the card lists recommendations with a deadline
    okno.mmBadWstep->setPlainText(u"Audiometria tonalna"_s);
    ASSERT_TRUE(ok());
    s->UstawProfilaktyke(nullptr); // read back from the database

    TfrmKartBezpDruk dialog;
    // With a modal preview the click below would not return until the preview was closed.
    dialog.PodgladModalny = false;
    dialog.Pokaz(&st(), s);
    dialog.cbCzIV->setChecked(false);
    dialog.bPodglad->click();
    kelm::output::TfrmPodglad* podglad = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<kelm::output::TfrmPodglad*>(w); p && p->isVisible()) podglad = p;
    ASSERT_NE(podglad, nullptr);
    QString wszystko;
    // The separator keeps two neighbouring texts from joining into a match that no single text
    // contains.
    for (const kelm::report::TextInfo& t : kelm::report::texts(podglad->qrPodglad->pages()))
        wszystko += t.text + u'|';
    EXPECT_TRUE(wszystko.contains(u"Ekran dźwiękochłonny"_s));
    EXPECT_TRUE(wszystko.contains(u"Audiometria tonalna"_s));
    podglad->close();
    delete podglad;
}


// The level captions above the three lists keep their colours and stay readable on the page:
// each colour is the caption's face, under the black or white text that reads on it.
TEST_F(PreventionEditor, EachLevelCaptionShowsItsColourAndReads) {
    const struct {
        const char* nazwa;
        QColor kolor;
    } przypadki[] = {{"lbDuzeEtykieta", QColor(255, 0, 0)}, {"lbSrednieEtykieta", QColor(255, 255, 0)},
                     {"lbMaleEtykieta", QColor(0, 128, 0)}};
    for (const auto& p : przypadki) {
        auto* e = okno.findChild<QLabel*>(QString::fromLatin1(p.nazwa));
        ASSERT_NE(e, nullptr) << p.nazwa;
        const QColor tekst = e->palette().color(QPalette::WindowText);
        // A QLabel fills itself with its palette's Window colour only when autoFillBackground is
        // on, so the colour check alone could pass for a caption that shows no colour.
        ASSERT_TRUE(e->autoFillBackground()) << p.nazwa;
        EXPECT_EQ(e->palette().color(QPalette::Window), p.kolor) << p.nazwa;
        // 4.5 is the least contrast ratio that WCAG asks for normal text at level AA.
        EXPECT_GE(kelm::core::KontrastKolorow(tekst, p.kolor), 4.5) << p.nazwa;
    }
}

} // namespace
