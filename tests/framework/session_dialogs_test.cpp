// The dialogs of the measurement-session window on a database copy: protection means, measuring
// methods, extra information, accidents and diseases, examinations, the import window, and the
// window's own commands (detail data, copy and paste), each with the user's rights.

#include "core/options.h"
#include "framework/accidents_dialog.h"
#include "framework/examinations_dialog.h"
#include "framework/extra_info_dialog.h"
#include "framework/methods_dialog.h"
#include "framework/protection_dialog.h"
#include "framework/session_dictionaries.h"
#include "session_window_fixture.h"

#include <QDateEdit>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using kelm::core::mrCancel;
using kelm::core::mrOk;
using kelm::test::kDataSesji;
using kelm::test::kStan;
using kelm::test::SessionWindow;
using kelm::ui::Answer;
using kelm::ui::PromptKind;

namespace {

// The tests work the session window's dialogs as a user would, on a database copy: they fill
// fields, click buttons, and check the measurement object and the tables. A dialog takes its data
// in Przygotuj and hands the outcome back in Zakoncz, which gets the dialog result; the same
// dialog can then be prepared again, for example under other rights. Prompts are queued before the
// action that raises them. The fixture holds one dialog at a time and destroys it before the base
// fixture is torn down. Rights set during a test replace those of the signed-in user.
class SessionDialogs : public SessionWindow {
protected:
    void SetUp() override {
        SessionWindow::SetUp();
        // The paste tests need this second noise factor as a target that differs from the source
        // factor 30001.
        czynnik(30004);
    }
    // Every right full but the ones the function lowers.
    static void prawa(const std::function<void(kelm::core::TPrawaDostepu&)>& obniz) {
        // Level 2 is full access; the tests lower single rights to 1, which leaves the data
        // readable but not changeable. They prepare the dialog after this call and then check its
        // buttons.
        kelm::core::TPrawaDostepu::Wartosci w;
        w.fill(2);
        auto p = std::make_shared<kelm::core::TPrawaDostepu>(w);
        obniz(*p);
        kelm::core::ustawZalogowanegoUzytkownika({1, u"admin"_s, u"admin"_s, p});
    }
    // Returns the session's own object, so a test sees through the reference what a dialog writes
    // back. A missing factor throws, because there is no null reference to return.
    static TGenPomCzynnika& pomiar(TSesjaPom& s, int id) {
        for (auto& p : s.Pomiary())
            if (p->DajIdCzynn() == id) return *p;
        throw std::logic_error("no measurement");
    }
    // A null value becomes 0, so a test that looks up an id should check that it is above 0 before
    // relying on it.
    static int id(const QString& sql, const kelm::db::Params& p = {}) { return value(sql, p).toInt(); }
    static QStringList teksty(const QListWidget* l) {
        QStringList t;
        for (int i = 0; i < l->count(); ++i)
            t << l->item(i)->text();
        return t;
    }
    // A failed ASSERT leaves this helper but not the calling test, which goes on with the old
    // selection. The text has to match the whole entry, including a number prefix if the list
    // shows one.
    static void wybierzTekst(QListWidget* l, const QString& t) {
        const auto found = l->findItems(t, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << t.toStdString();
        l->setCurrentItem(found.first());
    }
    // An old-catalogue item of a group.
    static int ochronaStara(const QString& nazwa, const QString& nr, const QVariant& data, int grupa) {
        // The date may be a null QVariant, which stores an item without a validity date.
        const int i =
            id(u"INSERT INTO DOchrOs (Id, NrDorw, Nazwa, DataWaz) VALUES (NEXT VALUE FOR GenDOchr, :Nr, "
               u":N, :D) RETURNING Id"_s,
               {{u"Nr"_s, nr}, {u"N"_s, nazwa}, {u"D"_s, data}});
        // The dialog lists items by factor group, so an item without this link would not be
        // offered.
        exec(u"INSERT INTO DOchOsGr (IdWzor, IdGrup) VALUES (:I, :G)"_s, {{u"I"_s, i}, {u"G"_s, grupa}});
        return i;
    }
    // Replaces the dialog held by the fixture; a reference from an earlier call is invalid
    // afterwards.
    TfrmStosOchr& ochrony() {
        dialog = std::make_unique<TfrmStosOchr>();
        return *static_cast<TfrmStosOchr*>(dialog.get());
    }
    void TearDown() override {
        dialog.reset();
        SessionWindow::TearDown();
    }
    // Held as QDialog so that one member serves all the dialog classes. The casts in the tests are
    // valid because the object was created with that class just before.
    std::unique_ptr<QDialog> dialog;
};

// ---- protection means --------------------------------------------------------------------------

TEST_F(SessionDialogs, PersonalProtectionByValidityAndGroupWithTheNumberPrefixKept) {
    kelm::test::PrompterGuard prompts;
    ochronaStara(u"Kask"_s, u"05.01"_s, QDate(2024, 6, 30), 70); // on the reference date: current
    ochronaStara(u"Gogle"_s, u"05.02"_s, QDate(2024, 6, 29), 70);
    // Without a validity date an item counts as not current: it shows with cbNAkt alone and is
    // missing with cbAkt alone.
    const int stopery = ochronaStara(u"Stopery"_s, u"05.03"_s, QVariant(), 70);
    ochronaStara(u"Fartuch"_s, u"05.04"_s, QDate(2030, 1, 1), 120); // another group
    TSesjaPom& s = nowaSesja();
    TGenPomCzynnika& p = pomiar(s, 30001);
    TfrmStosOchr& d = ochrony();
    d.Przygotuj(&p);
    const struct {
        bool akt, nakt;
        QStringList widoczne;
    } przypadki[] = {
        {true, true, {u"Gogle"_s, u"Kask"_s, u"Nauszniki przeciwhałasowe"_s, u"Stopery"_s}},
        {true, false, {u"Kask"_s, u"Nauszniki przeciwhałasowe"_s}},
        {false, true, {u"Gogle"_s, u"Stopery"_s}},
        {false, false, {}},
    };
    // The two boxes are tried in all four combinations; with both off the list is empty. Fartuch,
    // linked to group 120, appears in none of them.
    for (const auto& c : przypadki) {
        d.cbAkt->setChecked(c.akt);
        d.cbNAkt->setChecked(c.nakt);
        d.bPokaz->click();
        QStringList t = teksty(d.lbDostUnivOchrOsob);
        // Sorted because the case is about which items show, not about their order.
        t.sort();
        EXPECT_EQ(t, c.widoczne) << c.akt << c.nakt;
    }
    d.cbAkt->setChecked(true);
    d.cbNAkt->setChecked(true);
    // With this box ticked the list shows the number before the name, separated by two blanks, and
    // the new text appears after the next click on bPokaz.
    d.cbWysOchr->setChecked(true);
    d.bPokaz->click();
    wybierzTekst(d.lbDostUnivOchrOsob, u"05.03  Stopery"_s);
    // Selecting an entry from code is not a click, so the handler is called directly.
    d.lbDostUnivOchrOsobClick();
    EXPECT_EQ(d.eNrOchr->text(), u"05.03"_s);
    d.bDodajUnivOsob->click();
    d.bDodajUnivOsob->click();
    EXPECT_EQ(teksty(d.lbWybUnivOchrOsob), QStringList{u"05.03  Stopery"_s}) << "not doubled";
    d.Zakoncz(mrOk);
    ASSERT_EQ(p.OchrOsob.size(), 1);
    // The chosen name keeps the number prefix from the list, while Id still points to the
    // dictionary row stored without it.
    EXPECT_EQ(p.OchrOsob[0].Nazwa, u"05.03  Stopery"_s);
    EXPECT_EQ(p.OchrOsob[0].Id, stopery);
    EXPECT_FALSE(p.OchrOsob[0].NowyKatalog);
    EXPECT_EQ(p.OchrOsob[0].IdGrup, 70);
}

TEST_F(SessionDialogs, TypedEntriesJoinTheDictionariesAndComeBackWithTheSession) {
    kelm::test::PrompterGuard prompts;
    // Switches to the new catalogue of personal protection and has to be set before the dialog is
    // prepared.
    kelm::core::Opcje().NoweOchr = true;
    TSesjaPom& s = nowaSesja();
    TfrmStosOchr& d = ochrony();
    d.Przygotuj(&pomiar(s, 30001));
    EXPECT_TRUE(d.tsNewOchrOsob->isVisibleTo(&d) || d.pcRodzOchrOsob->currentWidget() == d.tsNewOchrOsob);

    // A name of the dictionary under another group, typed in other letter case.
    d.mmNazwaNewOchrOsob->setPlainText(u"RĘKAWICE chroniące przed czynnikami mechanicznymi"_s);
    d.eNrCertyf->setText(u"CE-0002/2020"_s);
    d.bDodajWpisaneUnivOsob->click();
    prompts->expectError(u" Proszę wpisać nazwę i numer certyfikatu ! "_s);
    d.mmNazwaNewOchrOsob->clear();
    d.eNrCertyf->clear();
    d.bDodajWpisaneUnivOsob->click();

    d.pcOchrony->setCurrentWidget(d.tsOchrZbior);
    prompts->expectError(u" Ochrona jest juz na liście ! "_s);
    // The dictionary has this name with a capital letter, so the comparison ignores case.
    d.mmNazwaDost->setPlainText(u"obudowy dźwiękochłonne maszyn"_s);
    d.bDodajWpisaneZb->click();
    prompts->expectError(u" Proszę wpisać nazwę środka ochrony ! "_s);
    // Blanks alone count as no name.
    d.mmNazwaDost->setPlainText(u"  "_s);
    d.bDodajWpisaneZb->click();
    d.mmNazwaDost->setPlainText(u"Ekran akustyczny 'A'"_s);
    d.bDodajWpisaneZb->click();

    d.pcOchrony->setCurrentWidget(d.tsMetZmRyz);
    // With this box ticked as well, the kind is not unique and the entry is refused. Once it is
    // cleared the method is taken and stored with Rodz 1, as checked further down.
    d.cbInd->setChecked(true);
    prompts->expectMessage(u"Aby dodać proszę wybrać jeden rodzaj metody!"_s);
    d.bDodajWpisaneMet->click();
    d.cbInd->setChecked(false);
    prompts->expectError(u" Metoda o tej nazwie jest już w bazie  ! "_s);
    // Blanks around the name and a different letter case do not make it a new method.
    d.mmNazwaDostMetZmRyz->setPlainText(u"  skrócenie CZASU ekspozycji przez rotację na stanowiskach "_s);
    d.bDodajWpisaneMet->click();
    d.mmNazwaDostMetZmRyz->setPlainText(u"Obudowa sprężarki"_s);
    d.bDodajWpisaneMet->click();
    EXPECT_EQ(teksty(d.lbWybMetZmRyz), QStringList{u"Obudowa sprężarki"_s});
    d.Zakoncz(mrOk);

    // The typed capitals matched the existing row: there is still one such name, and it is now
    // linked to group 70 as well.
    const int rekawice = id(u"SELECT Id FROM DNewOchrOs WHERE UPPER(NazwaTyp) = UPPER(:N)"_s,
                            {{u"N"_s, u"Rękawice chroniące przed czynnikami mechanicznymi"_s}});
    EXPECT_EQ(id(u"SELECT COUNT(*) FROM DNewOchrOs WHERE UPPER(NazwaTyp) LIKE 'RĘKAWICE%'"_s), 1);
    EXPECT_EQ(
        id(u"SELECT COUNT(*) FROM DNewOchOsGr WHERE IdOchr = :I AND IdGrup = 70"_s, {{u"I"_s, rekawice}}), 1);
    // Each apostrophe is doubled inside the SQL literal, so the name looked up is Ekran akustyczny
    // 'A'.
    const int ekran = id(u"SELECT Id FROM DOchrZb WHERE NazwaOchrZb = 'Ekran akustyczny ''A'''"_s);
    EXPECT_GT(ekran, 0);
    EXPECT_EQ(id(u"SELECT COUNT(*) FROM DOchZbGr WHERE IdOchrZb = :I AND IdGrupy = 70"_s, {{u"I"_s, ekran}}),
              1);
    EXPECT_EQ(id(u"SELECT Rodz FROM OMetZmRyz WHERE Nazwa = 'Obudowa sprężarki'"_s), 1);

    // The session stores the links; read again, the records are whole.
    ASSERT_TRUE(s.Zapisz(db()));
    // From here the checks use a session read again, with its measurements loaded by DajListePom,
    // and not the object the dialog wrote to.
    TSesjaPom& zapisana = ponownie();
    {
        kelm::db::Transaction tr(db());
        zapisana.DajListePom(tr);
        tr.commit();
    }
    TGenPomCzynnika& r = pomiar(zapisana, 30001);
    ASSERT_EQ(r.OchrOsob.size(), 1);
    EXPECT_EQ(r.OchrOsob[0].Id, rekawice);
    EXPECT_EQ(r.OchrOsob[0].NrCertyf, u"CE-0002/2020"_s);
    // This standard was not typed in; it comes from the dictionary row that the typed name was
    // matched to.
    EXPECT_EQ(r.OchrOsob[0].WymNorm, u"PN-EN 388"_s);
    ASSERT_EQ(r.OchrZb.size(), 1);
    EXPECT_EQ(r.OchrZb[0].NazwaOchrZb, u"Ekran akustyczny 'A'"_s);
    ASSERT_EQ(r.MetZmRyz.size(), 1);
    EXPECT_EQ(r.MetZmRyz[0].Nazwa, u"Obudowa sprężarki"_s);
}

TEST_F(SessionDialogs, ProtectionRights) {
    kelm::test::PrompterGuard prompts;
    TSesjaPom& s = nowaSesja();
    TGenPomCzynnika& p = pomiar(s, 30001);
    // The entry has id -1 and no dictionary row behind it. That makes it a probe for the read-only
    // case: had "Ok" written the list, the dictionary could have grown beyond its three rows.
    p.OchrZb = {{-1, u"Obudowy dźwiękochłonne maszyn"_s}};

    // The dictionaries read only: choosing stays, typing goes.
    prawa([](auto& r) { r.AOCHRONY = 1; });
    TfrmStosOchr& d = ochrony();
    d.Przygotuj(&p);
    EXPECT_TRUE(d.bDodajZb->isEnabled());
    EXPECT_TRUE(d.bUsunMetZmRyz->isEnabled());
    // The casts give the loop one common element type, since the list mixes buttons with another
    // kind of widget.
    for (QWidget* b : {static_cast<QWidget*>(d.bDodajWpisaneZb), static_cast<QWidget*>(d.bDodajWpisaneMet),
                       static_cast<QWidget*>(d.bDodajWpisaneUnivOsob), static_cast<QWidget*>(d.cbStatus)})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(d.mmNazwaDost->isReadOnly());
    d.Zakoncz(mrCancel);

    // The session's protection data read only: nothing can be chosen and "Ok" writes nothing.
    prawa([](auto& r) { r.PSRODOCHR = 1; });
    d.Przygotuj(&p);
    // Searching by class covers buttons added later too; one that should stay enabled for a reader
    // has to be added to the exceptions.
    for (QWidget* b : d.findChildren<kelm::core::TBitBtnWithColor*>()) {
        if (b != d.bOK && b != d.bAnuluj && b != d.bPokaz && b != d.bUstaw) {
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        }
    }
    d.pcOchrony->setCurrentWidget(d.tsOchrZbior);
    d.lbWybOchrZb->setCurrentRow(0);
    // click() does nothing on a disabled button, so the handler is called directly to show that it
    // refuses by itself.
    d.bUsunZbClick();
    d.Zakoncz(mrOk);
    ASSERT_EQ(p.OchrZb.size(), 1);
    EXPECT_EQ(id(u"SELECT COUNT(*) FROM DOchrZb"_s), 3) << "nothing joined the dictionary";
}

// ---- measuring methods ---------------------------------------------------------------------------

TEST_F(SessionDialogs, MethodsOfTheFactorAndNewOnes) {
    kelm::test::PrompterGuard prompts;
    TSesjaPom& s = nowaSesja();
    TGenPomCzynnika& p = pomiar(s, 30001);
    dialog = std::make_unique<TfrmStosMetodyPom>();
    auto& d = *static_cast<TfrmStosMetodyPom*>(dialog.get());
    d.Przygotuj(30001, &p);
    EXPECT_EQ(teksty(d.lbDostMetPom), QStringList{u"PN-EN ISO 9612"_s});

    prompts->expectError(u" Proszę wpisać symbol i nazwę metody ! "_s);
    // A blank symbol is treated as missing.
    d.mmDostSymbMetPom->setPlainText(u" "_s);
    d.bDodajWpis->click();
    prompts->expectError(u" Metoda jest juz na liście ! "_s);
    d.mmDostSymbMetPom->setPlainText(u"PN-EN ISO 9612"_s);
    // The symbol is already on the available list, so typing it is refused and not taken as a
    // choice.
    d.bDodajWpis->click();
    // A method of the dictionary not applicable to the factor: the available list only.
    prompts->expectError(u" Metoda jest juz w bazie ! "_s)
        .expect(PromptKind::YesNo, Answer::Yes, {}, u"Dopisać na listę dostępnych ?"_s);
    d.mmDostSymbMetPom->setPlainText(u"PN-EN 12464-1"_s);
    d.bDodajWpis->click();
    EXPECT_TRUE(teksty(d.lbDostMetPom).contains(u"PN-EN 12464-1"_s));
    EXPECT_TRUE(teksty(d.lbWybMetPom).isEmpty());
    wybierzTekst(d.lbDostMetPom, u"PN-EN 12464-1"_s);
    d.bDodaj->click();
    // A symbol without a name is taken; one typed and removed again is not stored.
    d.mmDostSymbMetPom->setPlainText(u"IB-7"_s);
    d.bDodajWpis->click();
    d.mmDostSymbMetPom->setPlainText(u"TYMCZ-1"_s);
    d.mmDosNazwMetPom->setPlainText(u"Do usunięcia"_s);
    d.bDodajWpis->click();
    wybierzTekst(d.lbWybMetPom, u"TYMCZ-1"_s);
    d.bUsun->click();
    // The chosen list keeps the order of adding. The extra parentheses are needed because the
    // preprocessor would split the macro arguments at the comma inside the braces.
    EXPECT_EQ(teksty(d.lbWybMetPom), (QStringList{u"PN-EN 12464-1"_s, u"IB-7"_s}));
    d.done(mrOk);
    d.Zakoncz(d.result());

    QStringList symbole;
    for (const TAdmMetody& m : p.Metody)
        symbole << m.Symbol;
    EXPECT_EQ(symbole, (QStringList{u"PN-EN 12464-1"_s, u"IB-7"_s}));
    // Both methods are now linked to factor 30001, including the one that was in the dictionary
    // before but not applicable to it.
    EXPECT_EQ(
        id(u"SELECT COUNT(*) FROM DMetCzyn c JOIN DMetPom m ON m.ID = c.IdMet WHERE c.IDCzyn = 30001 AND "
           u"m.Symbol IN ('PN-EN 12464-1', 'IB-7')"_s),
        2);
    EXPECT_EQ(id(u"SELECT COUNT(*) FROM DMetPom WHERE Symbol = 'TYMCZ-1'"_s), 0);

    // Removed from the measurement only; the read-only user changes nothing.
    d.Przygotuj(30001, &p);
    wybierzTekst(d.lbWybMetPom, u"IB-7"_s);
    d.bUsun->click();
    d.Zakoncz(mrOk);
    EXPECT_EQ(p.Metody.size(), 1);
    // Taking the method off the measurement leaves its link to the factor in the dictionary, so it
    // can be chosen again.
    EXPECT_EQ(
        id(u"SELECT COUNT(*) FROM DMetCzyn c JOIN DMetPom m ON m.ID = c.IdMet WHERE m.Symbol = 'IB-7'"_s), 1);
    prawa([](auto& r) { r.PMETPOM = 1; });
    d.Przygotuj(30001, &p);
    EXPECT_FALSE(d.bDodaj->isEnabled());
    EXPECT_FALSE(d.bUsun->isEnabled());
    EXPECT_FALSE(d.bDodajWpis->isEnabled());
    d.lbWybMetPom->setCurrentRow(0);
    // Called past the disabled button: the handler must leave the selected method in place for a
    // reader.
    d.bUsunClick();
    d.Zakoncz(mrOk);
    EXPECT_EQ(p.Metody.size(), 1);
}

// ---- extra information --------------------------------------------------------------------------

TEST_F(SessionDialogs, ExtraInformation) {
    kelm::test::PrompterGuard prompts;
    // Has to be stored before Przygotuj, which shows this common statement for a measurement
    // without one of its own.
    exec(u"UPDATE OPARAM SET PozUfnosc = 'Poziom ufności 95%'"_s);
    TSesjaPom& s = nowaSesja();
    TGenPomCzynnika& p = pomiar(s, 30001);
    // 150.75 and the later 12.5 are exact in binary floating point, so the texts and values
    // compare without rounding.
    p.KosztPom = 150.75f;
    dialog = std::make_unique<TfrmUwagiKartaPom>();
    auto& d = *static_cast<TfrmUwagiKartaPom*>(dialog.get());
    d.Przygotuj(&p);
    EXPECT_EQ(d.mPozUfnosc->toPlainText(), u"Poziom ufności 95%"_s) << "the common statement";
    EXPECT_TRUE(d.mPozUfnosc->isEnabled());
    EXPECT_EQ(d.eKosztPom->text(), u"150.75"_s);

    // A decimal comma or an empty cost is refused and keeps the dialog open.
    for (const QString& zly : {u"12,5"_s, QString()}) {
        prompts->expectMessage(u" Zły format liczby "_s);
        d.eKosztPom->setText(zly);
        // Clears the result left by an earlier round, so that the check after the click speaks of
        // this click alone.
        d.setResult(0);
        d.bOK->click();
        EXPECT_NE(d.result(), mrOk);
    }
    d.eKosztPom->setText(u"12.5"_s);
    d.mUwagi->setPlainText(u"Uwaga z 'apostrofem'"_s);
    d.bOK->click();
    ASSERT_EQ(d.result(), mrOk);
    d.Zakoncz(d.result());
    EXPECT_FLOAT_EQ(p.KosztPom, 12.5f);
    EXPECT_EQ(p.Uwagi, u"Uwaga z 'apostrofem'"_s);

    prawa([](auto& r) { r.PDODINFOR = 1; });
    d.Przygotuj(&p);
    EXPECT_TRUE(d.mUwagi->isReadOnly());
    EXPECT_TRUE(d.eKosztPom->isReadOnly());
    // setPlainText also works on a read-only field. The text does change on screen, and the check
    // shows that Zakoncz does not write it back.
    d.mUwagi->setPlainText(u"Inna"_s);
    d.Zakoncz(mrOk);
    EXPECT_EQ(p.Uwagi, u"Uwaga z 'apostrofem'"_s);
}

// ---- accidents and occupational diseases ----------------------------------------------------------

TEST_F(SessionDialogs, DiseaseOfTheOldListAsksWhichListToLoad) {
    kelm::test::PrompterGuard prompts;
    TSesjaPom& s = nowaSesja();
    TGenPomCzynnika& p = pomiar(s, 30001);
    dialog = std::make_unique<TfrmWypadkiChorZaw>();
    auto& d = *static_cast<TfrmWypadkiChorZaw*>(dialog.get());
    const QString pytanie = u"Choroba zawodowa została wybrana ze STAREGO wykazu"_s;

    // Code 50 is on the old list alone, 124 on the new one alone, and 99 on both; the question
    // depends on that.
    p.ChorZawod = 50;
    prompts->expect(PromptKind::YesNo, Answer::No, {}, pytanie);
    d.Przygotuj(&p);
    EXPECT_EQ(d.cbChorZaw->currentData().toInt(), 50);
    EXPECT_EQ(d.cbChorZaw->findData(124), -1) << "the old list";
    EXPECT_EQ(d.mmChorZaw->toPlainText(), u"Zespół wibracyjny"_s);

    prompts->expect(PromptKind::YesNo, Answer::Yes, {}, pytanie);
    d.Przygotuj(&p);
    // After "Yes" the new list is loaded, which does not contain 50, so nothing is selected and
    // "Ok" is refused until the user chooses.
    EXPECT_EQ(d.cbChorZaw->currentIndex(), -1);
    prompts->expectMessage(u"Nie wybrano choroby zawodowej z rozwijalnej listy."_s);
    d.setResult(0);
    d.bOK->click();
    EXPECT_NE(d.result(), mrOk);
    d.cbChorZaw->setCurrentIndex(d.cbChorZaw->findData(124));
    // Called directly so that the description is filled in even if a selection made from code does
    // not trigger the handler.
    d.cbChorZawChange();
    EXPECT_TRUE(d.mmChorZaw->toPlainText().startsWith(u"Zespół wibracyjny wywołany"_s));
    d.mmWypadki->setPlainText(u"Brak"_s);
    d.bOK->click();
    d.Zakoncz(d.result());
    EXPECT_EQ(p.ChorZawod, 124);
    EXPECT_EQ(p.Wypadki, u"Brak"_s);

    // 99 belongs to both lists: no question.
    p.ChorZawod = 99;
    d.Przygotuj(&p);
    EXPECT_EQ(d.cbChorZaw->currentData().toInt(), 99);
    d.Zakoncz(mrCancel);
    // Cancelling leaves the code of the measurement as it was.
    EXPECT_EQ(p.ChorZawod, 99);
}

// ---- examinations ----------------------------------------------------------------------------------

TEST_F(SessionDialogs, ExaminationsAndTheLinkOfOneMeasurement) {
    kelm::test::PrompterGuard prompts;
    // RETURNING gives the id that was really stored. It has to differ from 0, because 0 in IdBad
    // means that no examination is linked.
    const int badanie = id(u"INSERT INTO OBadanie (Id, IdGrupy, Data, Nazwa) VALUES (0, 70, '2024-02-01', "
                           u"'Okresowe') RETURNING Id"_s);
    TSesjaPom& s1 = nowaSesja(kDataSesji, u"Pierwsza"_s);
    TSesjaPom& s2 = nowaSesja(QDate(2024, 4, 1), u"Druga"_s);
    // Two sessions share the examination so that the second can show that unlinking touches one
    // measurement. They are saved because the dialog gets the measurement's id and the checks read
    // PCzynSes.
    for (TSesjaPom* s : {&s1, &s2}) {
        pomiar(*s, 30001).IdBad = badanie;
        ASSERT_TRUE(s->Zapisz(db()));
    }
    const int id1 = pomiar(s1, 30001).Id;
    dialog = std::make_unique<TfrmBadania>();
    auto& d = *static_cast<TfrmBadania*>(dialog.get());

    // Opened without a link: no selection, "Ok" refused.
    d.Przygotuj(70, 0, id1, true);
    EXPECT_EQ(d.lbBadania->currentRow(), -1);
    prompts->expectMessage(u"UWAGA: Na liście badań nie wybrano badania."_s);
    d.bOK->click();

    d.Przygotuj(70, badanie, id1, true);
    EXPECT_EQ(d.lbBadania->currentItem()->text(), u"2024-02-01 Okresowe"_s);
    EXPECT_TRUE(d.bUsunPowiazanie->isVisibleTo(&d));
    prompts->expectError(u"badanie o podanych parametrach jest juz na liście"_s);
    // The fields still hold the values of the selected examination, so changing or adding without
    // typing runs into the duplicate check.
    d.bModyf->click();
    prompts->expectMessage(u" Nie można usunąć badania, gdyż przypisano do niego pomiary"_s);
    d.bUsun->click();
    prompts->expectMessage(u" Badanie jest juz na liście ! "_s);
    d.bDodaj->click();
    d.eNazwaBad->setText(u"Kontrolne"_s);
    d.eDataBad->setText(u"2024-01-15"_s);
    d.bDodaj->click();
    // The new entry has the earlier date and goes above the old one. It is also the selected one
    // now, which is why "Ok" asks about another examination.
    EXPECT_EQ(teksty(d.lbBadania), (QStringList{u"2024-01-15 Kontrolne"_s, u"2024-02-01 Okresowe"_s}));
    // Another examination for a linked measurement asks; "No" hands nothing back.
    prompts->expect(PromptKind::YesNo, Answer::No, {}, u"Do wybranego pomiaru przypisano inne badanie."_s);
    d.bOK->click();
    TfrmBadania::Wybor w;
    EXPECT_FALSE(d.Zakoncz(d.result(), w));

    // "Usuń powiązanie" clears this measurement's link only.
    d.Przygotuj(70, badanie, id1, true);
    prompts->expect(PromptKind::YesNo, Answer::Yes, {},
                    u"Usunąć powiązanie wskazanego badania z pomiarem ?"_s);
    d.bUsunPowiazanie->click();
    ASSERT_TRUE(d.Zakoncz(d.result(), w));
    // Zakoncz returning true with Id 0 tells the caller that the link was removed; returning false
    // means there is nothing to take over.
    EXPECT_EQ(w.Id, 0);
    EXPECT_TRUE(w.Data.isEmpty());
    // Read from the table, so the link is already gone there before the caller does anything with
    // w.
    EXPECT_EQ(id(u"SELECT IdBad FROM PCzynSes WHERE ID = :I"_s, {{u"I"_s, id1}}), 0);
    EXPECT_EQ(id(u"SELECT IdBad FROM PCzynSes WHERE ID = :I"_s, {{u"I"_s, pomiar(s2, 30001).Id}}), badanie);

    // A user who may only read the factor changes nothing.
    d.Przygotuj(70, badanie, id1, false);
    EXPECT_FALSE(d.bDodaj->isEnabled());
    EXPECT_FALSE(d.bUsun->isEnabled());
    d.bOK->click();
    EXPECT_FALSE(d.Zakoncz(d.result(), w));
}

TEST_F(SessionDialogs, TheImportWindowShowsItsSampleRowsAndReadsNothing) {
    TfrmImportXML d;
    d.Przygotuj(u"Szlifierz"_s, u"Hałas"_s);
    EXPECT_EQ(d.lWybor1->text(), u"Szlifierz"_s);
    EXPECT_EQ(d.lWybor2->text(), u"Hałas"_s);
    EXPECT_EQ(d.strGrXML->item(1, 1)->text(), u"Operator młota pneumatycznego"_s);
    EXPECT_EQ(d.strGrXML->horizontalHeaderItem(2)->text(), u"Nazwa czynnika"_s);
    EXPECT_FALSE(d.bWczytaj->isEnabled());
}

// ---- the window's commands ---------------------------------------------------------------------------

TEST(DetailCard, MeasurementsOfOneVersionAreAmbiguousWhenTheirDatesDisagree) {
    using kelm::test::TPomTestowy;
    // The function under test gets by with the date and the measured flag, so both constructor
    // pointers are null and no database is needed.
    auto pom = [](QDate data, int mierzony) {
        auto p = std::make_shared<TPomTestowy>(nullptr, nullptr);
        p->DataPom = kelm::core::toDateTime(data);
        p->Mierzony = mierzony;
        return p;
    };
    const auto stary = pom(QDate(2010, 5, 1), 1), niemierzony = pom(QDate(2010, 5, 1), 0),
               nowy = pom(QDate(2012, 5, 1), 1);
    // Two measured entries dated 2010 and 2012 are ambiguous. With Mierzony 0 the 2010 entry drops
    // out, one date is left, and the answer turns to false.
    EXPECT_TRUE(NiejednoznaczneWersjeKart({stary.get(), nowy.get()}, 2));
    EXPECT_FALSE(NiejednoznaczneWersjeKart({niemierzony.get(), nowy.get()}, 2))
        << "an unmeasured one does not count";
    EXPECT_FALSE(NiejednoznaczneWersjeKart({nowy.get()}, 2));
}

TEST_F(SessionDialogs, PhysicalEffortWithoutEmployeesOpensNoCard) {
    kelm::test::PrompterGuard prompts;
    // Added before the session is created, so that the session includes a measurement of this
    // factor.
    czynnik(50003);
    TfrmPomiar& w = otworz(nowaSesja());
    bool otwarta = false;
    // Stands in for the card editor and records the call, so the test can tell that the refusal
    // came before a card was opened.
    w.EdytujKarte = [&](int, int, int, int) { otwarta = true; };
    wybierz(u"Wysiłek fizyczny"_s);
    w.eData->setText(u"2024-03-01"_s);
    prompts->expectWarning(u" Dla czynnika - wysiłek fizyczny, \r nie można wprowadzić"_s);
    w.bDanePomClick();
    EXPECT_FALSE(otwarta);
}

TEST_F(SessionDialogs, PasteOfDetailDataOntoAnotherFactorIsRefused) {
    kelm::test::PrompterGuard prompts;
    TfrmPomiar& w = otworz(nowaSesja());
    wybierz(u"Hałas"_s);
    w.eData->setText(u"2024-03-01"_s);
    // Selects detail data for the copy; the general data has a box of its own, cbDaneOg.
    w.cbDanePom->setChecked(true);
    w.bKopiujClick();
    wybierz(u"Hałas uciążliwy"_s);
    // The warning names the factor that was copied, not the one selected as the target.
    prompts->expectWarning(u"Brak możliwości kopiowania, gdyż zapamiętano dane pomiarowe czynnika : Hałas"_s);
    w.bWstawClick();
    // The same factor within its own session: nothing copied, nothing said.
    wybierz(u"Hałas"_s);
    w.bWstawClick();
}

TEST_F(SessionDialogs, PasteOfDetailDataCopiesTheSourceCardRowsAndAsksBeforeReplacing) {
    kelm::test::PrompterGuard prompts;
    TSesjaPom& zrodlo = nowaSesja(kDataSesji, u"Źródło"_s);
    // Both sessions are saved first because the card rows below use the ids of their measurements
    // as keys.
    ASSERT_TRUE(zrodlo.Zapisz(db()));
    TSesjaPom& cel = nowaSesja(QDate(2024, 5, 1), u"Cel"_s);
    ASSERT_TRUE(cel.Zapisz(db()));
    const int kz = pomiar(zrodlo, 30001).Id, kc = pomiar(cel, 30001).Id;
    // Source and target both get a card row, but the detail rows go to the source alone: two in
    // PTESTKARTAP and one in PTESTKARTAPP.
    exec(u"INSERT INTO PTESTKARTA (ID, IDSESJAPOM, IDCZYNN) VALUES (:K, :S, 30001)"_s,
         {{u"K"_s, kz}, {u"S"_s, zrodlo.ID}});
    exec(u"INSERT INTO PTESTKARTA (ID, IDSESJAPOM, IDCZYNN) VALUES (:K, :S, 30001)"_s,
         {{u"K"_s, kc}, {u"S"_s, cel.ID}});
    exec(u"INSERT INTO PTESTKARTAP (ID, POMIARID, WARTOSC) VALUES (:K, 1, 10)"_s, {{u"K"_s, kz}});
    exec(u"INSERT INTO PTESTKARTAP (ID, POMIARID, WARTOSC) VALUES (:K, 2, 20)"_s, {{u"K"_s, kz}});
    exec(u"INSERT INTO PTESTKARTAPP (ID, POMIARID, NR, WARTOSC) VALUES (:K, 1, 1, 5)"_s, {{u"K"_s, kz}});
    // Counts the rows of the target card. A table name cannot be a bound parameter, so it is
    // joined into the SQL and has to be a fixed name.
    auto wiersze = [&](const QString& tabela) {
        return id(u"SELECT COUNT(*) FROM "_s + tabela + u" WHERE ID = :K"_s, {{u"K"_s, kc}});
    };

    TfrmPomiar& w = otworz(zrodlo);
    wybierz(u"Hałas"_s);
    w.cbDanePom->setChecked(true);
    w.bKopiujClick();
    // What was copied outlives closing the window with Cancel and opening it for another session.
    w.Zakoncz(mrCancel);
    ASSERT_TRUE(w.Otworz(&cel));
    wybierz(u"Hałas"_s);
    w.cbDanePom->setChecked(true);
    w.bWstawClick();
    EXPECT_EQ(wiersze(u"PTESTKARTAP"_s), 2);
    EXPECT_EQ(wiersze(u"PTESTKARTAPP"_s), 1) << "the sub-rows follow";
    // The paste changes the status in the database, and the object in memory has to follow, or a
    // later save could put the old status back.
    EXPECT_EQ(id(u"SELECT STATUS FROM PCZYNSES WHERE ID = :K"_s, {{u"K"_s, kc}}), 3);
    EXPECT_EQ(pomiar(cel, 30001).Status, 3) << "the measurement reads its stored general part again";

    // Pasted again: the rows now there are replaced only after "Yes".
    exec(u"DELETE FROM PTESTKARTAP WHERE ID = :K AND POMIARID = 2"_s, {{u"K"_s, kc}});
    prompts->expect(PromptKind::YesNo, Answer::No, {}, u"Zastąpić istniejące szczegółowe dane pomiarowe ?"_s);
    w.bWstawClick();
    EXPECT_EQ(wiersze(u"PTESTKARTAP"_s), 1);
    prompts->expect(PromptKind::YesNo, Answer::Yes, {},
                    u"Zastąpić istniejące szczegółowe dane pomiarowe ?"_s);
    w.bWstawClick();
    EXPECT_EQ(wiersze(u"PTESTKARTAP"_s), 2);
    EXPECT_EQ(wiersze(u"PTESTKARTAPP"_s), 1);
}

TEST_F(SessionDialogs, PasteOfProtectionTakesTheEntriesOfTheTargetGroupOnly) {
    kelm::test::PrompterGuard prompts;
    // Turns on copying the protection means along with the general data, and has to be set before
    // the copy and the paste.
    kelm::core::Opcje().KopiujSrodkiOchr = 1;
    const int nauszniki = id(u"SELECT Id FROM DOchrOs WHERE Nazwa = 'Nauszniki przeciwhałasowe'"_s);
    const int polmaska = id(u"SELECT Id FROM DOchrOs WHERE Nazwa = 'Półmaska filtrująca'"_s);
    // Links the ear protectors to the group of the target factor. The half mask and the enclosures
    // get no such link, so the paste has to leave them out.
    exec(u"INSERT INTO DOchOsGr (IdWzor, IdGrup) VALUES (:I, 80)"_s, {{u"I"_s, nauszniki}});
    TSesjaPom& zrodlo = nowaSesja(kDataSesji, u"Źródło"_s);
    TGenPomCzynnika& h = pomiar(zrodlo, 30001);
    h.OchrOsob = {{nauszniki, u"Nauszniki przeciwhałasowe"_s, false},
                  {polmaska, u"Półmaska filtrująca"_s, false}};
    h.OchrZb = {{id(u"SELECT Id FROM DOchrZb WHERE NazwaOchrZb = 'Obudowy dźwiękochłonne maszyn'"_s),
                 u"Obudowy dźwiękochłonne maszyn"_s}};
    ASSERT_TRUE(zrodlo.Zapisz(db()));
    TSesjaPom& cel = nowaSesja(QDate(2024, 5, 1), u"Cel"_s);

    TfrmPomiar& w = otworz(zrodlo);
    wybierz(u"Hałas"_s);
    w.cbDaneOg->setChecked(true);
    w.bKopiujClick();
    w.Zakoncz(mrCancel);
    ASSERT_TRUE(w.Otworz(&cel));
    wybierz(u"Hałas uciążliwy"_s);
    TGenPomCzynnika& c = pomiar(cel, 30004);
    // The target already holds the entry that will be pasted, which brings up the question and
    // also tests that it is not doubled.
    c.OchrOsob = {{nauszniki, u"Nauszniki przeciwhałasowe"_s, false}};
    // Two prompts are queued in the order they appear: the question before the paste, then the
    // warning about what was copied in addition.
    prompts->expect(PromptKind::YesNo, Answer::Yes, {}, u"Są już wybrane środki ochrony indywidualnej."_s)
        .expectWarning(u"Skopiowano dodatkowo, dane dotyczące: \n\r - środków ochrony..."_s);
    w.bWstawClick();
    ASSERT_EQ(c.OchrOsob.size(), 1) << "only the group's entries, none doubled";
    EXPECT_TRUE(c.OchrZb.isEmpty()) << "a means of another group";
    // The window's own text has to be refreshed by the paste, not just the measurement behind it.
    EXPECT_TRUE(w.mmOchrPom->toPlainText().contains(u"Nauszniki przeciwhałasowe"_s));
}

} // namespace
