// The commands of the measurement-session window's general page: the dialogs of the selected
// measurement (protection means, measuring methods, accidents, extra information, examination,
// import) and the copy and paste of a factor's data between measurements.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/number_format.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/widget_utils.h"
#include "framework/accidents_dialog.h"
#include "framework/detail_copy.h"
#include "framework/examinations_dialog.h"
#include "framework/extra_info_dialog.h"
#include "framework/factor_kind.h"
#include "framework/measurement.h"
#include "framework/measurement_session_window.h"
#include "framework/methods_dialog.h"
#include "framework/protection_dialog.h"
#include "framework/session.h"
#include "framework/session_dialog.h"
#include "framework/session_dictionaries.h"
#include "framework/workstation_factor.h"
#include "platform/db/error_display.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTreeWidgetItem>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::framework {

namespace {

// Question title for the lists that paste merges into. The personal protection question in
// WstawOchrony passes its own text instead.
const QString kKopiowanie = u"Kopiowanie danych"_s;

// True just for a Yes. Any other outcome counts as a refusal, and the callers then leave the
// existing list as it is.
bool uzupelnic(const QString& Tytul, const QString& Pytanie, QWidget* Okno) {
    return ui::prompter().yesNo(Tytul, Pytanie, ui::Answer::Yes, Okno) == ui::Answer::Yes;
}

} // namespace

// Common last step of the dialog commands and of a general paste. The dialogs get BiezPomiar
// itself, so the texts the window shows of it have to be rebuilt once they return. With no current
// measurement there is nothing to refresh.
void TfrmPomiar::PoDialogu() {
    if (!BiezPomiar) return;
    PokazOpisOchron(*BiezPomiar);
    OdswiezWartWprowadzone(BiezPomiar);
}

// ---------------------------------------------------------------------------------------------
// The measurement's dialogs

void TfrmPomiar::bOchronyClick() {
    // The session is checked as well as the measurement because its ID goes to the dialog; the two
    // following commands need both for the same reason.
    if (!BiezPomiar || !Sesja) return;
    DajFrmStosOchr(this).WykonajForm(Sesja->ID, BiezPomiar);
    PoDialogu();
}

void TfrmPomiar::bMetodyPomiaruClick() {
    if (!BiezPomiar || !Sesja) return;
    DajFrmStosMetodyPom(this).WykonajForm(BiezPomiar->DajIdCzynn(), Sesja->ID, BiezPomiar);
    PoDialogu();
}

void TfrmPomiar::bWypadkiClick() {
    if (!BiezPomiar || !Sesja) return;
    DajFrmWypadkiChorZaw(this).WykonajForm(BiezPomiar->DajIdCzynn(), Sesja->ID, BiezPomiar);
    PoDialogu();
}

void TfrmPomiar::bUwagiClick() {
    if (!BiezPomiar) return;
    DajFrmUwagiKartaPom(this).WykonajForm(BiezPomiar);
    PoDialogu();
}

void TfrmPomiar::bBadanieClick() {
    TGenPomCzynnika* B = BiezPomiar;
    if (!B || !lbCzynniki->currentItem()) return;
    // A measurement without its factor object falls back to group 0, so the dialog still opens.
    const int Grupa = B->SpecCzynnik ? B->SpecCzynnik->IdGrupy : 0;
    TfrmBadania& F = DajFrmBadania(this);
    {
        // The block ends the transaction before the dialog opens, so none stays open while the
        // user is choosing.
        db::Transaction Tr(core::DajBazeDanych());
        F.eGrupa->setText(NazwaGrupy(Tr, Grupa));
        Tr.commit();
    }
    F.mNazwaCzynn->setPlainText(lbCzynniki->currentItem()->text());
    F.eDataPom->setText(eData->text());
    // Starts equal to the date field. If the dialog is refused, or the chosen examination has no
    // date, the comparison below finds no difference and the measurement date stays.
    DataBadania = eData->text();
    TfrmBadania::Wybor W;
    if (F.WykonajForm(Grupa, B->IdBad, B->Id, core::PelnePrawo(PrawoCzynnika(*B)), W)) {
        // The link and its description change together and only on acceptance. The choice lives in
        // the measurement object here; this command stores nothing itself.
        B->IdBad = W.Id;
        B->OpisBadania = W.Opis;
        if (!W.Data.isEmpty()) DataBadania = W.Data;
    }
    // Compared as text. With 5 March in the field and an examination of 7 March, the user is told
    // and the field becomes 7 March. An empty field also differs from a dated examination, so it
    // takes that date.
    if (DataBadania != eData->text()) {
        ui::prompter().message(
            u"Uwaga: \r\nWykryto różnicę pomiędzy datą pomiaru a datą badania.\r\nData pomiaru "
            u"zostanie zastąpiona datą badania !"_s,
            this);
        eData->setText(DataBadania);
    }
    PoDialogu();
}

void TfrmPomiar::bImportClick() {
    if (!BiezPomiar) return;
    // The tree position may be gone or not set; an invalid index then gives the dialog an empty
    // workstation text instead of reading from it.
    const QPersistentModelIndex& Wezel = core::programState().BiezWezel;
    DajFrmImportXML(this).WykonajForm(Wezel.isValid() ? Wezel.data().toString() : QString(),
                                      BiezPomiar->DajNazweCzynn());
}

// ---------------------------------------------------------------------------------------------
// Copy and paste

void TfrmPomiar::bKopiujClick() {
    TGenPomCzynnika* M = Wybrany();
    if (!M || !Sesja) return;
    BuforKopii& B = m_bufor;
    const std::optional<QDate> Data = core::TryStrToDate(eData->text());
    // The date is copied whatever the check boxes say. A text that is no date is kept as 0, which
    // bWstawClick reads as nothing to paste.
    B.DataPom = Data ? core::toDateTime(*Data) : 0;
    const core::ProgramOptions& O = core::Opcje();
    const bool Ogolne = cbDaneOg->isChecked();
    // These values come from the window's fields, not from the measurement object, so entries not
    // yet stored are copied too.
    if (Ogolne) {
        B.CzasEksp = eCzasEksp->text();
        B.ZrodloZagr = eZrodloZagr->text();
        B.Kto = eKto->text();
        B.KodUp = eKodUp->text();
        B.NazwLab = eNazwLab->text();
        if (cbLab->currentIndex() >= 0) B.IdLab = cbLab->currentData().toInt();
        B.Aparatura = eAparatura->text();
        B.OpisPracy = eOpisPracy->text();
        B.Miejsce = eMiejsce->text();
        const int Osoba = cbPracow->currentIndex();
        // The combo box and m_zatrudnieni are filled in the same order by CzytajZatrudnionych, so
        // the index serves for both. The range check covers an empty selection (-1).
        if (Osoba >= 0 && Osoba < m_zatrudnieni.size()) B.IdPrac = m_zatrudnieni[Osoba].IdPrac;
    }
    // Lists and detail rows are not held in the buffer, just the key of their source. Paste reads
    // them from the database by this session and factor, so it brings what is stored then, not
    // what was on screen at copying.
    if ((Ogolne && (O.KopiujSrodkiOchr || O.KopiujMetodyPom)) || cbDanePom->isChecked()) {
        B.IdSesji = Sesja->ID;
        B.IdCzynn = M->DajIdCzynn();
        B.NazwaCzynn = M->DajNazweCzynn();
        // Kept for the comparison at paste: detail rows are copied only between equal card
        // versions.
        B.WersjaKarty = M->DajWersjeKarty();
    }
    if (!BiezPomiar) return;
    // These values and the extra information below have no field among those copied above, so they
    // are taken from the current measurement object.
    if (Ogolne && O.KopiujWypadkiChZaw) {
        B.Wypadki = BiezPomiar->Wypadki;
        B.ChorZawod = BiezPomiar->ChorZawod;
        B.InneNast = BiezPomiar->InneNast;
    }
    if (Ogolne && O.KopiujDodInfo) {
        B.Uwagi = BiezPomiar->Uwagi;
        B.Ident = BiezPomiar->Ident;
        B.UmotZmOceny = BiezPomiar->UmotZmOceny;
        B.KosztPom = BiezPomiar->KosztPom;
        B.StopkaKartPom = BiezPomiar->StopkaKartPom;
        B.PozUfnosc = BiezPomiar->PozUfnosc;
        B.Interpretacja = BiezPomiar->Interpretacja;
    }
}

void TfrmPomiar::bWstawClick() {
    const BuforKopii& B = m_bufor;
    // The copied date fills an empty field and does not replace one already entered. It comes
    // before the other steps because eDataExit below works from this field.
    if (eData->text().isEmpty() && B.DataPom != 0) eData->setText(core::DateToStr(core::toQDate(B.DataPom)));
    TGenPomCzynnika* C = Wybrany();
    if (!C || !Sesja) return;
    const core::ProgramOptions& O = core::Opcje();
    if (cbDaneOg->isChecked()) {
        eCzasEksp->setText(B.CzasEksp);
        eZrodloZagr->setText(B.ZrodloZagr);
        eKto->setText(B.Kto);
        eKodUp->setText(B.KodUp);
        eNazwLab->setText(B.NazwLab);
        eAparatura->setText(B.Aparatura);
        eOpisPracy->setText(B.OpisPracy);
        eMiejsce->setText(B.Miejsce);
        // The signal block keeps the box's change handlers from running during the paste. A
        // laboratory missing from the list gives index -1, which leaves none selected.
        if (B.IdLab) {
            const QSignalBlocker b(cbLab);
            cbLab->setCurrentIndex(cbLab->findData(*B.IdLab));
        }
        {
            const QSignalBlocker b(cbPracow);
            // Looks the copied employee up among those of this workstation. With IdPrac 42 and
            // employees 17, 42 and 63 the index becomes 1. An IdPrac of -1 skips the loop, and an
            // employee who is not listed here also leaves -1.
            int Indeks = -1;
            for (int i = 0; i < m_zatrudnieni.size() && B.IdPrac != -1; ++i)
                if (m_zatrudnieni[i].IdPrac == B.IdPrac) Indeks = i;
            cbPracow->setCurrentIndex(Indeks);
            // Text typed into the box belongs to no index, so it is cleared separately when the
            // copied employee was not found.
            if (Indeks < 0) cbPracow->setEditText(QString());
        }
        // The next date goes back to being derived. The box has to be cleared before eDataExit,
        // which computes the next date only while the box is unchecked.
        core::SilentCheck(cbNastBad, false);
        eNastBad->setReadOnly(true);
        UstawKolorTerminu(false);
        eDataExit();

        // Collects one line for each additional group pasted under the options, so that the user
        // learns what changed outside the visible fields. It stays empty, and no message appears,
        // when no option applies.
        QString L;
        if (O.KopiujSrodkiOchr) {
            WstawOchrony(*C);
            L += u"\n\r"_s + u" - środków ochrony..."_s;
        }
        if (O.KopiujMetodyPom) {
            WstawMetody(*C);
            L += u"\n\r"_s + u" - metod pomiaru"_s;
        }
        if (BiezPomiar && O.KopiujWypadkiChZaw) {
            BiezPomiar->Wypadki = B.Wypadki;
            BiezPomiar->ChorZawod = B.ChorZawod;
            BiezPomiar->InneNast = B.InneNast;
            L += u"\n\r"_s + u" - wypadków i chorób zawodowych"_s;
        }
        if (BiezPomiar && O.KopiujDodInfo) {
            BiezPomiar->Uwagi = B.Uwagi;
            BiezPomiar->Ident = B.Ident;
            BiezPomiar->UmotZmOceny = B.UmotZmOceny;
            BiezPomiar->KosztPom = B.KosztPom;
            BiezPomiar->StopkaKartPom = B.StopkaKartPom;
            BiezPomiar->PozUfnosc = B.PozUfnosc;
            BiezPomiar->Interpretacja = B.Interpretacja;
            L += u"\n\r"_s + u" - dodatkowych informacji"_s;
        }
        if (!L.isEmpty())
            ui::prompter().warning(kUwaga, u"Skopiowano dodatkowo, dane dotyczące: "_s + L, this);
        PoDialogu();
    }
    if (!cbDanePom->isChecked()) return;
    // From here the paste goes to the database. The general part has to be stored before the
    // details are copied, because DBReadOgolne below rereads it and would otherwise bring back the
    // older stored values.
    ZapiszDaneOgolne(*C);
    if (core::PelnePrawo(PrawoCzynnika(*C))) {
        db::Transaction Tr(core::DajBazeDanych());
        C->DBUpdatePom(Tr);
        Tr.commit();
    }
    // Details belong to one factor. The general values stored above remain even when this or a
    // later check ends the paste.
    if (C->DajIdCzynn() != B.IdCzynn) {
        ui::prompter().warning(kUwaga,
                               u"Brak możliwości kopiowania, gdyż zapamiętano dane pomiarowe czynnika : "_s +
                                   B.NazwaCzynn,
                               this);
        return;
    }
    // Same factor and same session means the source is the target itself, so there is nothing to
    // copy.
    if (Sesja->ID == B.IdSesji) return;
    if (C->DajWersjeKarty() != B.WersjaKarty) {
        ui::prompter().warning(
            kUwaga,
            u"Nie można skopiować danych pomiarowych ze względu na zmianę metody pomiarowej dla "
            u"czynnika : "_s +
                B.NazwaCzynn,
            this);
        // The pasted exposure time was set by code, so its exit handling is run here to check it
        // and recompute what depends on it.
        eCzasEkspExit();
        return;
    }
    if (!core::PelnePrawo(PrawoCzynnika(*C))) return;
    // The detail rows and the status come in one transaction; then the measurement shows what
    // the source measured.
    TGenCzynnik* Rodzaj = C->DajCzynnik();
    // Kept apart from Gotowe: a database error makes Gotowe false, while a copy that was not
    // carried out can finish without an error. The window is refreshed only when both are true.
    bool Skopiowano = false;
    const bool Gotowe = db::guarded(
        [&] {
            db::Transaction Tr(core::DajBazeDanych());
            Skopiowano = KopiujDaneSzcz(
                Sesja->ID, B.IdSesji, B.WersjaKarty, C->DajIdCzynn(), Tr, [this](const QString& Pytanie) {
                    return ui::prompter().yesNo(u"Potwierdzenie"_s, Pytanie, ui::Answer::Yes, this) ==
                           ui::Answer::Yes;
                });
            if (Skopiowano) {
                // The kind's values are read from the source session into the target object, the
                // general part from the target's own row. Both reads use the copying transaction,
                // so they already see its uncommitted rows.
                if (Rodzaj) Rodzaj->DBReadDanePom(B.IdSesji, *C, Tr);
                C->DBReadOgolne(Tr);
            }
            Tr.commit();
        },
        this);
    if (!Gotowe || !Skopiowano) return;
    PokazDaneOgolne(*C);
    if (Rodzaj) Rodzaj->OdswiezForm(*C);
    UstawPrzyciski();
    // Here the old date is the source's, so the check compares the pasted details with the date
    // they were measured under.
    if (const auto Data = core::TryStrToDate(eData->text()))
        SprawdzDatePyly(core::toDateTime(*Data), B.DataPom);
}

void TfrmPomiar::WstawOchrony(TGenPomCzynnika& C) {
    const BuforKopii& B = m_bufor;
    const int T = C.DajIdCzynn();
    db::Transaction Tr(core::DajBazeDanych());
    // One read supplies all three merges below. Each list is filled without asking when empty and
    // after a Yes otherwise; refusing one question does not affect the other lists.
    const ListyPomiaru Z = CzytajListyPomiaru(Tr, B.IdSesji, B.IdCzynn);
    if (C.OchrOsob.isEmpty() ||
        uzupelnic(u"Kopiowanie danych?"_s,
                  u"Są już wybrane środki ochrony indywidualnej. Uzupełnić listę ochron ?"_s, this)) {
        for (TvoRodzOchrOsob O : Z.OchrOsob) {
            // The text an item is listed under depends on its catalogue: the type name for the new
            // one, the name for the old one. It serves for the comparison and then becomes the
            // item's Nazwa.
            const QString Tekst = O.NowyKatalog ? O.NazwaTyp : O.Nazwa;
            if (std::any_of(C.OchrOsob.cbegin(), C.OchrOsob.cend(),
                            [&](const TvoRodzOchrOsob& x) { return x.Nazwa == Tekst; }))
                continue;
            // A negative group means the item has no place under the target factor, so it is left
            // out. Otherwise the group of the source factor is replaced by that of the target.
            const int Grupa = GrupaOchronyOsobDlaCzynnika(Tr, O, T);
            if (Grupa < 0) continue;
            O.IdGrup = Grupa;
            O.Nazwa = Tekst;
            C.OchrOsob.append(O);
        }
    }
    if (C.OchrZb.isEmpty() ||
        uzupelnic(kKopiowanie, u"Są już wybrane środki ochrony zbiorowej. Uzupełnić listę ochron ?"_s,
                  this)) {
        for (TvoRodzOchrZb O : Z.OchrZb) {
            // The target list grows during the loop, so repeats within the source are caught too:
            // with A present and A, B, B in the source, just one B is added.
            if (std::any_of(C.OchrZb.cbegin(), C.OchrZb.cend(),
                            [&](const TvoRodzOchrZb& x) { return x.NazwaOchrZb == O.NazwaOchrZb; }))
                continue;
            const int Grupa = GrupaOchronyZbDlaCzynnika(Tr, O.Id, T);
            if (Grupa < 0) continue;
            O.IdGrupy = Grupa;
            C.OchrZb.append(O);
        }
    }
    if (C.MetZmRyz.isEmpty() ||
        uzupelnic(kKopiowanie, u"Są już wybrane metody zmiejszające ryzyko. Uzupełnić listę metod ?"_s,
                  this)) {
        // Risk-reduction methods carry no factor group, so the name comparison is the sole
        // condition.
        for (const TMetZmRyz& M : Z.MetZmRyz)
            if (std::none_of(C.MetZmRyz.cbegin(), C.MetZmRyz.cend(),
                             [&](const TMetZmRyz& x) { return x.Nazwa == M.Nazwa; }))
                C.MetZmRyz.append(M);
    }
    Tr.commit();
}

void TfrmPomiar::WstawMetody(TGenPomCzynnika& C) {
    const BuforKopii& B = m_bufor;
    // The question comes before the transaction is opened, so a refusal costs no database work.
    if (!C.Metody.isEmpty() &&
        !uzupelnic(kKopiowanie, u"Są już wybrane metody pomiarowe. Uzupełnić listę metod pomiarowych ?"_s,
                   this))
        return;
    db::Transaction Tr(core::DajBazeDanych());
    const ListyPomiaru Z = CzytajListyPomiaru(Tr, B.IdSesji, B.IdCzynn);
    // The symbol is compared first, so the database is asked only about methods not yet listed. A
    // method that does not apply to the target factor is skipped.
    for (const TAdmMetody& M : Z.Metody)
        if (std::none_of(C.Metody.cbegin(), C.Metody.cend(),
                         [&](const TAdmMetody& x) { return x.Symbol == M.Symbol; }) &&
            MetodaDlaCzynnika(Tr, M.ID, C.DajIdCzynn()))
            C.Metody.append(M);
    Tr.commit();
}

} // namespace kelm::framework
