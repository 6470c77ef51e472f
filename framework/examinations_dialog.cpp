/*
 * Lets the user pick, add, change and delete the examinations of a factor group and link one to a
 * measurement, and holds a small import window as well. WykonajForm runs Przygotuj, the modal loop
 * and Zakoncz in that order. The loaded rows live in m_badania and each list item carries an index
 * into it, so every change to the rows is followed by Wypelnij, which rebuilds both. Selecting a
 * row copies it to the edits and to m_wybor, the choice handed back on confirmation. Changes to
 * examinations reach the database at once, so cancelling does not undo them.
 */
#include "framework/examinations_dialog.h"

#include "framework/session_dialog.h"

#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/modal_result.h"
#include "core/program_state.h"
#include "core/widget_utils.h"
#include "core/window_style.h"
#include "platform/db/guarded_transaction.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::framework {

namespace {

// Shared by the OK and unlink buttons, which both need a selected row.
const QString kBrakWyboru = u"UWAGA: Na liście badań nie wybrano badania."_s;

} // namespace

TfrmBadania& DajFrmBadania(QWidget* Rodzic) {
    return DialogNaZadanie<TfrmBadania>(Rodzic);
}

TfrmImportXML& DajFrmImportXML(QWidget* Rodzic) {
    return DialogNaZadanie<TfrmImportXML>(Rodzic);
}

// ---------------------------------------------------------------------------------------------
// Examinations

TfrmBadania::TfrmBadania(QWidget* parent) : TfrmDialogSesji(parent) {
    setObjectName(u"frmBadania"_s);
    setWindowTitle(u"Badania"_s);
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    mNazwaCzynn = new QPlainTextEdit(this);
    mNazwaCzynn->setObjectName(u"mNazwaCzynn"_s);
    mNazwaCzynn->setReadOnly(true);
    mNazwaCzynn->setMaximumHeight(50);
    eDataPom = edycja(this, u"eDataPom"_s, 0);
    eDataPom->setReadOnly(true);
    eGrupa = edycja(this, u"eGrupa"_s, 0);
    eGrupa->setReadOnly(true);
    g->addWidget(new QLabel(u"Nazwa czynnika:"_s, this), 0, 0);
    g->addWidget(mNazwaCzynn, 0, 1, 1, 2);
    g->addWidget(new QLabel(u"Data pomiaru: "_s, this), 1, 0);
    g->addWidget(eDataPom, 1, 1);
    g->addWidget(new QLabel(u"Grupa:"_s, this), 2, 0);
    g->addWidget(eGrupa, 2, 1, 1, 2);
    l->addLayout(g);
    l->addWidget(new QLabel(u"Lista badań dla wybranej grupy czynników"_s, this));
    lbBadania = new QListWidget(this);
    lbBadania->setObjectName(u"lbBadania"_s);
    l->addWidget(lbBadania, 1);
    auto* e = new QGridLayout;
    eDataBad = edycja(this, u"eDataBad"_s, 10);
    dtBadanie = new QDateEdit(this);
    dtBadanie->setObjectName(u"dtBadanie"_s);
    dtBadanie->setCalendarPopup(true);
    core::UstawZakresDat(dtBadanie);
    eNazwaBad = edycja(this, u"eNazwaBad"_s, 20);
    e->addWidget(new QLabel(u"Data badania"_s, this), 0, 0);
    e->addWidget(eDataBad, 0, 1);
    e->addWidget(dtBadanie, 0, 2);
    e->addWidget(new QLabel(u"Nazwa badania"_s, this), 1, 0);
    e->addWidget(eNazwaBad, 1, 1, 1, 2);
    l->addLayout(e);
    auto* p = new QHBoxLayout;
    bDodaj = core::przycisk(this, u"bDodaj"_s, u"Dodaj"_s, this, [this] { bDodajClick(); });
    bModyf = core::przycisk(this, u"bModyf"_s, u"Modyfikuj"_s, this, [this] { bModyfClick(); });
    bUsun = core::przycisk(this, u"bUsun"_s, u"Usuń"_s, this, [this] { bUsunClick(); });
    bUsunPowiazanie = core::przycisk(this, u"bUsunPowiazanie"_s, u"Usuń powiązanie"_s, this,
                                     [this] { bUsunPowiazanieClick(); });
    bUsunPowiazanie->setToolTip(u"Usuń powiązanie wybranego badania z pomiarem"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{bDodaj, bModyf, bUsun, bUsunPowiazanie})
        p->addWidget(w);
    l->addLayout(p);
    l->addLayout(UtworzPrzyciski());
    // itemClicked reports mouse clicks only, so code that selects a row itself must call
    // lbBadaniaClick afterwards, as Wypelnij and bUsunClick do.
    connect(lbBadania, &QListWidget::itemClicked, this, db::guard([this] { lbBadaniaClick(); }, this));
    connect(dtBadanie, &QDateEdit::dateChanged, this, [this] { dtBadanieChange(); });
    core::PowiazKalendarz(eDataBad, dtBadanie, [] { return core::programState().DataStanu; });
    // Both date fields send their events through eventFilter, which checks the typed date when the
    // edit is left and loads it into the picker when the picker gets the focus.
    eDataBad->installEventFilter(this);
    dtBadanie->installEventFilter(this);
    resize(520, 560);
}

TfrmBadania::~TfrmBadania() = default;

// Przygotuj must come first: it resets the choice kept from an earlier run and loads the list the
// modal loop works on. Zakoncz then turns the modal result into the return value.
bool TfrmBadania::WykonajForm(int Grupa, int IdBad, int IdPCzynSes, bool Pelne, Wybor& Wynik) {
    Przygotuj(Grupa, IdBad, IdPCzynSes, Pelne);
    return Zakoncz(Uruchom(), Wynik);
}

// Returns the index of the appended row, which Wypelnij hands to the list item: with two rows
// already held, the new one gets 2.
int TfrmBadania::Dodaj(const TBad& B) {
    m_badania.append(B);
    return int(m_badania.size()) - 1;
}

void TfrmBadania::Przygotuj(int Grupa, int IdBad, int IdPCzynSes, bool Pelne) {
    dtBadanie->setDisplayFormat(core::formatSettings().ShortDateFormat);
    // These members must be set before Wypelnij, because selecting the linked row runs
    // lbBadaniaClick, which compares it with m_idBad to show the unlink button. Clearing m_wybor
    // drops an earlier choice, so a list without a match starts with Id 0.
    m_grupa = Grupa;
    m_idBad = IdBad;
    m_idPCzynSes = IdPCzynSes;
    m_pelne = Pelne;
    m_wybor = {};
    // Changing the group's examinations and the link needs the full right on the factor.
    core::ustawPrawoEdycji(Pelne, {bDodaj, bModyf, bUsun, bUsunPowiazanie}, {eDataBad, eNazwaBad});
    dtBadanie->setEnabled(Pelne);
    {
        // The braces end the transaction as soon as the rows are read, so it is not held open
        // while the user works in the dialog.
        db::Transaction Tr(core::DajBazeDanych());
        m_badania = CzytajBadania(Tr, Grupa);
        Tr.commit();
    }
    Wypelnij(IdBad);
}

// Rebuilds m_badania and the list together and selects the row whose Id is Zaznacz. Zero, or an Id
// not in the group, leaves nothing selected and does not touch the edits or m_wybor; a caller that
// needs those changed must do it itself.
void TfrmBadania::Wypelnij(int Zaznacz) {
    // The copy is needed because Dodaj refills m_badania while the loop runs over the old rows.
    const QList<TBad> Badania = m_badania;
    m_badania.clear();
    {
        const QSignalBlocker b(lbBadania);
        lbBadania->clear();
        for (const TBad& B : Badania)
            DodajPosortowany(lbBadania, B.Opis(), Dodaj(B));
    }
    // Hidden until lbBadaniaClick finds that the selected row is the linked one.
    bUsunPowiazanie->setVisible(false);
    // A list row is not an index into m_badania; the item's data is. If the entry with index 2
    // stands first in the list, i is 0 and the lookup still reads entry 2.
    for (int i = 0; i < lbBadania->count(); ++i)
        if (Zaznacz != 0 && m_badania.at(lbBadania->item(i)->data(Qt::UserRole).toInt()).Id == Zaznacz) {
            ZaznaczCicho(lbBadania, i);
            // Selecting in code is not a click, so the edits and m_wybor are filled by this direct
            // call.
            lbBadaniaClick();
            return;
        }
    ZaznaczCicho(lbBadania, -1);
}

// Name and date must both match, and names are compared exactly, including case. The same name on
// another date is a different examination.
bool TfrmBadania::NaLiscie(const QString& Nazwa, const QDate& Data) const {
    return std::any_of(m_badania.cbegin(), m_badania.cend(),
                       [&](const TBad& B) { return B.Nazwa == Nazwa && B.Data == Data; });
}

// The pointer leads into m_badania and is valid only until that list changes, so callers copy the
// Id before Wypelnij runs. No selection gives a null pointer.
const TBad* TfrmBadania::Wybrane() const {
    const int i = DaneWybranego(lbBadania);
    return i < 0 ? nullptr : &m_badania.at(i);
}

// From here on m_wybor, not the edits, is what the dialog hands back. Text typed afterwards does
// not alter the choice until an add or a change succeeds and selects its row again.
void TfrmBadania::lbBadaniaClick() {
    const TBad* B = Wybrane();
    if (!B) return;
    eDataBad->setText(core::DateToStr(B->Data));
    {
        // Blocked so that setting the picker does not run dtBadanieChange and write the edit a
        // second time.
        const QSignalBlocker b(dtBadanie);
        dtBadanie->setDate(B->Data);
    }
    eNazwaBad->setText(B->Nazwa);
    m_wybor = {B->Id, B->Opis(), eDataBad->text()};
    // With m_idBad 7 the button shows only on the examination with Id 7; with 0 there is no link
    // to remove and it stays hidden.
    bUsunPowiazanie->setVisible(m_idBad != 0 && B->Id == m_idBad);
}

// Starts the picker at the typed date, or at the program's DataStanu when the text is not a date.
// The signal is blocked, so merely entering the picker does not overwrite what was typed.
void TfrmBadania::dtBadanieEnter() {
    const std::optional<QDate> d = core::TryStrToDate(eDataBad->text());
    const QSignalBlocker b(dtBadanie);
    dtBadanie->setDate(d ? *d : core::programState().DataStanu);
}

void TfrmBadania::dtBadanieChange() {
    eDataBad->setText(core::DateToStr(dtBadanie->date()));
}

// Checks the typed date and copies it to the picker, from which bDodajClick and bModyfClick then
// read it. Empty text passes and leaves the picker as it was. A wrong date is reported, gets the
// focus back and returns false, which stops the caller's action.
bool TfrmBadania::eDataBadExit() {
    const QString t = eDataBad->text().trimmed();
    if (t.isEmpty()) return true;
    if (const std::optional<QDate> d = core::DataPola(t)) {
        const QSignalBlocker b(dtBadanie);
        dtBadanie->setDate(*d);
        return true;
    }
    ui::prompter().warning(
        QString(),
        core::BladPolaDaty(t, u"Niepoprawna data (dzisiejsza data: "_s + core::DateToStr(QDate::currentDate()) + u")"_s),
        this);
    eDataBad->setFocus();
    return false;
}

// The result of the date check is not used here: the event goes on to the base class either way,
// and eDataBadExit returns the focus itself. A read-only edit is not checked, since its user could
// not correct the text.
bool TfrmBadania::eventFilter(QObject* Obiekt, QEvent* Zdarzenie) {
    if (Obiekt == eDataBad && core::OpuszczaPole(Zdarzenie) && !eDataBad->isReadOnly()) eDataBadExit();
    if (Obiekt == dtBadanie && Zdarzenie->type() == QEvent::FocusIn) dtBadanieEnter();
    return TfrmDialogSesji::eventFilter(Obiekt, Zdarzenie);
}

void TfrmBadania::bDodajClick() {
    // The button handlers are public and test the right themselves, so a direct call without it
    // changes nothing.
    if (!m_pelne) return;
    // eDataBadExit lets empty text through, so a missing date must be caught here, before the
    // picker's date is used.
    if (eDataBad->text().trimmed().isEmpty()) {
        ui::prompter().message(u" Proszę wpisać datę  badania ! "_s, this);
        return;
    }
    if (!eDataBadExit()) return;
    const QString Nazwa = eNazwaBad->text();
    const QDate Data = dtBadanie->date();
    if (NaLiscie(Nazwa, Data)) {
        ui::prompter().message(u" Badanie jest juz na liście ! "_s, this);
        return;
    }
    bool WBazie = false;
    int Id = 0;
    // The list may be older than the database, so the duplicate test is repeated in the same
    // transaction as the insert. The lambda reports through WBazie and Id; a failed transaction
    // returns without touching the list.
    if (!db::guardedTransaction(
            core::DajBazeDanych(),
            [&](db::Transaction& Tr) {
                WBazie = BadanieWBazie(Tr, m_grupa, Nazwa, Data);
                if (!WBazie) Id = DodajBadanie(Tr, m_grupa, Data, Nazwa);
            },
            this))
        return;
    if (WBazie) {
        ui::prompter().message(u" Badanie jest już w bazie ! "_s, this);
        return;
    }
    // The new row joins the list only after the transaction has succeeded. Wypelnij then selects
    // it, which also makes it the choice in m_wybor.
    m_badania.append({Id, Nazwa, Data});
    Wypelnij(Id);
}

void TfrmBadania::bModyfClick() {
    if (!m_pelne) return;
    const TBad* W = Wybrane();
    if (!W) {
        ui::prompter().message(u" Proszę wybrać pozycję do zmiany ! "_s, this);
        return;
    }
    if (!eDataBadExit()) return;
    const QString Nazwa = eNazwaBad->text();
    const QDate Data = dtBadanie->date();
    // The row being changed is in the list too, so pressing the button with name and date
    // unchanged also ends here.
    if (NaLiscie(Nazwa, Data)) {
        ui::prompter().error(
            u"Uwaga!"_s,
            u"Zmiana nie jest możliwa, gdyż badanie o podanych parametrach jest juz na liście ! "_s, this);
        return;
    }
    // Copied now because Wypelnij rebuilds m_badania, after which W must not be used.
    const int Id = W->Id;
    bool WBazie = false;
    if (!db::guardedTransaction(
            core::DajBazeDanych(),
            [&](db::Transaction& Tr) {
                WBazie = BadanieWBazie(Tr, m_grupa, Nazwa, Data);
                if (!WBazie) ZmienBadanie(Tr, Id, Data, Nazwa);
            },
            this))
        return;
    if (WBazie) {
        ui::prompter().message(
            u" Zmiana nie jest możliwa, gdyż badanie o podanych parametrach jest już w bazie ! "_s, this);
        return;
    }
    // Mirrors the stored change in memory, so the group need not be read again. Wypelnij then
    // shows it and renews the description and date in m_wybor.
    for (TBad& B : m_badania)
        if (B.Id == Id) {
            B.Data = Data;
            B.Nazwa = Nazwa.trimmed();
        }
    Wypelnij(Id);
}

void TfrmBadania::bUsunClick() {
    if (!m_pelne) return;
    const TBad* W = Wybrane();
    if (!W) return;
    const int Id = W->Id;
    bool Uzyte = false;
    // An examination with measurements must not be deleted, so this is asked first. The check has
    // its own transaction, which ends before the user is questioned; the delete opens a second
    // one.
    if (!db::guardedTransaction(
            core::DajBazeDanych(), [&](db::Transaction& Tr) { Uzyte = BadanieMaPomiary(Tr, Id); }, this))
        return;
    if (Uzyte) {
        ui::prompter().message(u" Nie można usunąć badania, gdyż przypisano do niego pomiary"_s, this);
        return;
    }
    if (ui::prompter().yesNo(u"Usunąć dane ?"_s, u"Usunąć wskazane badanie ?"_s, ui::Answer::Yes, this) !=
        ui::Answer::Yes)
        return;
    if (!db::guardedTransaction(
            core::DajBazeDanych(), [&](db::Transaction& Tr) { UsunBadanie(Tr, Id); }, this))
        return;
    m_badania.erase(
        std::remove_if(m_badania.begin(), m_badania.end(), [Id](const TBad& B) { return B.Id == Id; }),
        m_badania.end());
    // Wypelnij(0) does not reset m_wybor, so a choice naming the deleted examination is dropped
    // here.
    if (m_wybor.Id == Id) m_wybor = {};
    Wypelnij(0);
    // Moves to the first remaining row, so that the edits and the choice describe an existing
    // examination; with an empty list the edits are cleared instead.
    if (lbBadania->count() > 0) {
        ZaznaczCicho(lbBadania, 0);
        lbBadaniaClick();
    } else {
        eDataBad->clear();
        eNazwaBad->clear();
    }
}

void TfrmBadania::bUsunPowiazanieClick() {
    if (!m_pelne) return;
    const TBad* W = Wybrane();
    if (!W) {
        ui::prompter().message(kBrakWyboru, this);
        return;
    }
    if (ui::prompter().yesNo(u"Usunąć powiązanie ?"_s, u"Usunąć powiązanie wskazanego badania z pomiarem ?"_s,
                             ui::Answer::Yes, this) == ui::Answer::Yes) {
        const int Id = W->Id;
        // Only this measurement's row loses its link, at once.
        if (!db::guardedTransaction(
                core::DajBazeDanych(),
                [&](db::Transaction& Tr) { UsunPowiazanieBadania(Tr, m_idPCzynSes, Id); }, this))
            return;
        // Id 0 in a confirmed choice tells the caller that the link is gone.
        m_wybor = {};
    }
    done(core::mrOk);
}

void TfrmBadania::bOKClick() {
    if (!Wybrane()) {
        ui::prompter().message(kBrakWyboru, this);
        return;
    }
    // Replacing an existing link needs a yes. With m_idBad 7 and examination 9 chosen the question
    // appears; with m_idBad 0 there was no link, and with 7 chosen again nothing changes, so both
    // pass without it. Any other answer cancels the whole dialog instead of returning to the list.
    if (m_idBad != 0 && m_wybor.Id != m_idBad &&
        ui::prompter().yesNo(u"Zmiana przypisania?"_s,
                             u"Do wybranego pomiaru przypisano inne badanie.\n\rZmienić powiązanie wybranego "
                             u"badania z pomiarem?"_s,
                             ui::Answer::Yes, this) != ui::Answer::Yes) {
        done(core::mrCancel);
        return;
    }
    done(core::mrOk);
}

bool TfrmBadania::Zakoncz(int ModalnyWynik, Wybor& Wynik) {
    // A user who may only read the examinations hands nothing back.
    const bool Potwierdzony = ModalnyWynik == core::mrOk && m_pelne;
    // When not confirmed, Wynik keeps what the caller put in it.
    if (Potwierdzony) {
        Wynik = m_wybor;
        // Without a link the measurement keeps its own date.
        if (Wynik.Id == 0) Wynik.Data.clear();
        eDataBad->clear();
        eNazwaBad->clear();
    }
    return Potwierdzony;
}

// ---------------------------------------------------------------------------------------------
// Import window

TfrmImportXML::TfrmImportXML(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmImportXML"_s);
    core::ustawKolor(this, core::kKolorPaneli);
    setWindowTitle(u"Import danych z pliku *.XML"_s);
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    lWybor1 = new QLabel(this);
    lWybor1->setObjectName(u"lWybor1"_s);
    lWybor2 = new QLabel(this);
    lWybor2->setObjectName(u"lWybor2"_s);
    g->addWidget(new QLabel(u"Stanowisko:"_s, this), 0, 0);
    g->addWidget(lWybor1, 0, 1);
    g->addWidget(new QLabel(u"Czynnik:"_s, this), 1, 0);
    g->addWidget(lWybor2, 1, 1);
    l->addLayout(g);
    strGrXML = new QTableWidget(24, 3, this);
    strGrXML->setObjectName(u"strGrXML"_s);
    strGrXML->setHorizontalHeaderLabels({u"Kod stanowiska"_s, u"Nazwa stanowiska"_s, u"Nazwa czynnika"_s});
    strGrXML->verticalHeader()->hide();
    strGrXML->setSelectionBehavior(QAbstractItemView::SelectRows);
    strGrXML->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // k counts the columns beside the widths: column 0 gets 105 pixels, column 1 gets 140 and
    // column 2 gets 227.
    for (int k = 0; const int w : {105, 140, 227})
        strGrXML->setColumnWidth(k++, w);
    l->addWidget(strGrXML, 1);
    auto* p = new QHBoxLayout;
    // Reading a file is not offered yet.
    bWczytaj = core::przycisk(this, u"bWczytaj"_s, u"Wczytaj"_s, this, [] {});
    bWczytaj->setEnabled(false);
    bZamknij = core::przycisk(this, u"bZamknij"_s, u"Zamknij"_s, this, [this] { done(core::mrOk); });
    p->addWidget(bWczytaj);
    p->addStretch(1);
    p->addWidget(bZamknij);
    l->addLayout(p);
    resize(560, 480);
}

TfrmImportXML::~TfrmImportXML() = default;

// Can be called again for a later showing: the table owns its items, and setItem deletes the one
// it replaces. Only rows 0 to 2 of the 24 are filled.
void TfrmImportXML::Przygotuj(const QString& Stanowisko, const QString& Czynnik) {
    lWybor1->setText(Stanowisko);
    lWybor2->setText(Czynnik);
    static const QStringList kWiersze[] = {{u"HI-01"_s, u"Dozor"_s, u"Aceton"_s},
                                           {u"DM-01"_s, u"Operator młota pneumatycznego"_s, u"Miedź"_s},
                                           {u"OS-02"_s, u"Wymiana zbiornika"_s, u"Pyły drewna"_s}};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            strGrXML->setItem(r, k, new QTableWidgetItem(kWiersze[r].at(k)));
}

void TfrmImportXML::WykonajForm(const QString& Stanowisko, const QString& Czynnik) {
    Przygotuj(Stanowisko, Czynnik);
    exec();
}

} // namespace kelm::framework
