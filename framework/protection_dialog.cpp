/*
 * Lets the user edit the protective measures of one measurement on three pages: personal
 * protection, collective protection and own risk-reduction methods. WykonajForm calls Przygotuj,
 * which stores the measurement and its factor group, sets the rights and has Aktywuj read the
 * dictionaries and fill the lists; after the run Zakoncz writes the choice back or drops it. List
 * items hold an index in Qt::UserRole: into the pools m_osoby and m_zb for the protections, into
 * m_slownikMet and m_wybraneMet for the methods. Editing touches these working copies, so the
 * measurement stays as it was until Zakoncz accepts the result. An entry typed by hand carries the
 * id -1 until the dictionaries are extended.
 */
#include "framework/protection_dialog.h"

#include "framework/session_dialog.h"

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/modal_result.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/widget_utils.h"
#include "core/window_style.h"
#include "framework/risk_reduction.h"
#include "framework/session_dictionaries.h"
#include "framework/workstation_factor.h"
#include "platform/db/guarded_transaction.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::framework {

namespace {

const QString kJuzNaLiscie = u" Ochrona jest juz na liście ! "_s;

// A length of 0 sets no limit; the read-only memos that mirror a chosen item are made that way.
QPlainTextEdit* memo(QWidget* rodzic, const QString& nazwa, int dlugosc) {
    auto* m = new QPlainTextEdit(rodzic);
    m->setObjectName(nazwa);
    if (dlugosc > 0) core::ograniczDlugosc(m, dlugosc);
    return m;
}

QListWidget* lista(QWidget* rodzic, const QString& nazwa) {
    auto* l = new QListWidget(rodzic);
    l->setObjectName(nazwa);
    return l;
}

QCheckBox* pole(QWidget* rodzic, const QString& nazwa, const QString& tekst, bool zaznaczone) {
    auto* c = new QCheckBox(tekst, rodzic);
    c->setObjectName(nazwa);
    c->setChecked(zaznaczone);
    return c;
}

// Comparison key for method names, blind to outer spaces and letter case: " Ekran " and "ekran"
// both give "EKRAN". Inner spaces still count.
QString klucz(const QString& s) {
    return s.trimmed().toUpper();
}

} // namespace

TfrmStosOchr& DajFrmStosOchr(QWidget* Rodzic) {
    return DialogNaZadanie<TfrmStosOchr>(Rodzic);
}

TfrmStosOchr::TfrmStosOchr(QWidget* parent) : TfrmDialogSesji(parent) {
    setObjectName(u"frmStosOchr"_s);
    setWindowTitle(u"Stosowane środki ochrony"_s);
    auto* l = new QVBoxLayout(this);
    pcOchrony = new QTabWidget(this);
    pcOchrony->setObjectName(u"pcOchrony"_s);
    tsUnivOchrOsob = UtworzStroneOsob();
    tsOchrZbior = UtworzStroneZbior();
    tsMetZmRyz = UtworzStroneMetod();
    pcOchrony->addTab(tsUnivOchrOsob, u"  Środki ochrony indywidualnej  "_s);
    pcOchrony->addTab(tsOchrZbior, u"  Środki ochrony zbiorowej  "_s);
    pcOchrony->addTab(tsMetZmRyz, u"Własne metody zmniejszania ryzyka"_s);
    l->addWidget(pcOchrony, 1);
    l->addLayout(UtworzPrzyciski());
    // Connected after the tabs are added, because adding the first tab already emits
    // currentChanged. The help context for the starting page is set by Przygotuj instead.
    connect(pcOchrony, &QTabWidget::currentChanged, this, [this] { UstawKontekst(); });
    // The field exists only once UtworzStroneOsob has run, so the filter has to be installed after
    // the pages are built. It makes eventFilter check the date when the user leaves the field.
    eDatWazn->installEventFilter(this);
    resize(820, 560);
}

TfrmStosOchr::~TfrmStosOchr() = default;

// Builds the lists, the filter and the input fields of both personal catalogues, whichever one is
// in use, so that PokazOsobe and CzyscPolaOsob can reach the fields of either without a null
// check.
QWidget* TfrmStosOchr::UtworzStroneOsob() {
    auto* s = new QWidget;
    s->setObjectName(u"tsUnivOchrOsob"_s);
    auto* g = new QGridLayout(s);
    g->addWidget(new QLabel(u"Dostępne środki ochrony indywidualnej:"_s, s), 0, 0);
    lbDostUnivOchrOsob = lista(s, u"lbDostUnivOchrOsob"_s);
    g->addWidget(lbDostUnivOchrOsob, 1, 0, 3, 1);
    auto* filtr = new QHBoxLayout;
    // Both state filters start ticked, so the first fill leaves no entry out for being current or
    // out of date.
    cbAkt = pole(s, u"cbAkt"_s, u"aktualna"_s, true);
    cbNAkt = pole(s, u"cbNAkt"_s, u"nieaktualna"_s, true);
    cbWysOchr = pole(s, u"cbWysOchr"_s, u"wyświetlanie poprzedzać numerem ochrony"_s, false);
    bPokaz = core::przycisk(s, u"bPokaz"_s, u"Pokaż"_s, this, [this] { bPokazClick(); });
    for (QWidget* w : std::initializer_list<QWidget*>{cbAkt, cbNAkt, cbWysOchr, bPokaz})
        filtr->addWidget(w);
    g->addLayout(filtr, 4, 0, 1, 3);
    auto* przyciski = new QVBoxLayout;
    bDodajUnivOsob =
        core::przycisk(s, u"bDodajUnivOsob"_s, u" &Dodaj"_s, this, [this] { bDodajUnivOsobClick(); });
    bUsunUnivOsob =
        core::przycisk(s, u"bUsunUnivOsob"_s, u" &Usuń"_s, this, [this] { bUsunUnivOsobClick(); });
    bDodajWpisaneUnivOsob = core::przycisk(s, u"bDodajWpisaneUnivOsob"_s, u"Dodaj &wpisaną"_s, this,
                                           [this] { bDodajWpisaneUnivOsobClick(); });
    for (QWidget* w : std::initializer_list<QWidget*>{bDodajUnivOsob, bUsunUnivOsob, bDodajWpisaneUnivOsob})
        przyciski->addWidget(w);
    przyciski->addStretch(1);
    g->addLayout(przyciski, 1, 1, 3, 1);
    g->addWidget(new QLabel(u"Wybrane środki ochrony indywidualnej:"_s, s), 0, 2);
    lbWybUnivOchrOsob = lista(s, u"lbWybUnivOchrOsob"_s);
    g->addWidget(lbWybUnivOchrOsob, 1, 2, 3, 1);

    // The two catalogues' fields: the program shows one of the pages.
    pcRodzOchrOsob = new QTabWidget(s);
    pcRodzOchrOsob->setObjectName(u"pcRodzOchrOsob"_s);
    // With the tab bar hidden the user cannot switch the page; it changes only where the code
    // picks the catalogue.
    pcRodzOchrOsob->tabBar()->hide();
    tsNewOchrOsob = new QWidget;
    tsNewOchrOsob->setObjectName(u"tsNewOchrOsob"_s);
    auto* n = new QGridLayout(tsNewOchrOsob);
    eNrCertyf = edycja(tsNewOchrOsob, u"eNrCertyf"_s, 25);
    mmNazwaNewOchrOsob = memo(tsNewOchrOsob, u"mmNazwaNewOchrOsob"_s, 255);
    mmParamOchr = memo(tsNewOchrOsob, u"mmParamOchr"_s, 1100);
    mmZnak = memo(tsNewOchrOsob, u"mmZnak"_s, 1000);
    mmWymNorm = memo(tsNewOchrOsob, u"mmWymNorm"_s, 600);
    cbStatus = pole(tsNewOchrOsob, u"cbStatus"_s, u"Ważność "_s, true);
    int w = 0;
    for (auto [etykieta, kontrolka] :
         std::initializer_list<std::pair<QString, QWidget*>>{{u"Numer certyfikatu:"_s, eNrCertyf},
                                                             {u"Nazwa typu:"_s, mmNazwaNewOchrOsob},
                                                             {u"Parametry ochronne:"_s, mmParamOchr},
                                                             {u"Znakowanie:"_s, mmZnak},
                                                             {u"Spełniane normy:"_s, mmWymNorm}}) {
        n->addWidget(new QLabel(etykieta, tsNewOchrOsob), w, 0);
        n->addWidget(kontrolka, w++, 1);
    }
    // The loop left w one past its last row: five pairs take rows 0 to 4, so the check box goes to
    // row 5, in the column of the fields.
    n->addWidget(cbStatus, w, 1);
    tsOchrOsob = new QWidget;
    tsOchrOsob->setObjectName(u"tsOchrOsob"_s);
    auto* o = new QGridLayout(tsOchrOsob);
    eNrOchr = edycja(tsOchrOsob, u"eNrOchr"_s, 10);
    mmNazwaOchrOsob = memo(tsOchrOsob, u"mmNazwaOchrOsob"_s, 255);
    eDatWazn = edycja(tsOchrOsob, u"eDatWazn"_s, 10);
    mmPrzeznOchrOsob = memo(tsOchrOsob, u"mmPrzeznOchrOsob"_s, 650);
    mmPrzecOchrOsob = memo(tsOchrOsob, u"mmPrzecOchrOsob"_s, 650);
    w = 0;
    for (auto [etykieta, kontrolka] :
         std::initializer_list<std::pair<QString, QWidget*>>{{u"Numer:"_s, eNrOchr},
                                                             {u"Nazwa:"_s, mmNazwaOchrOsob},
                                                             {u"Data ważności:"_s, eDatWazn},
                                                             {u"Przeznaczenie:"_s, mmPrzeznOchrOsob},
                                                             {u"Przeciwwskazania:"_s, mmPrzecOchrOsob}}) {
        o->addWidget(new QLabel(etykieta, tsOchrOsob), w, 0);
        o->addWidget(kontrolka, w++, 1);
    }
    pcRodzOchrOsob->addTab(tsNewOchrOsob, QString());
    pcRodzOchrOsob->addTab(tsOchrOsob, QString());
    g->addWidget(pcRodzOchrOsob, 5, 0, 1, 3);

    // itemClicked comes from the mouse and not from a selection made in code, which is why the
    // methods that select a row themselves call the click handler right after.
    connect(lbDostUnivOchrOsob, &QListWidget::itemClicked, this,
            db::guard([this] { lbDostUnivOchrOsobClick(); }, this));
    connect(lbWybUnivOchrOsob, &QListWidget::itemClicked, this,
            db::guard([this] { lbWybUnivOchrOsobClick(); }, this));
    return s;
}

QWidget* TfrmStosOchr::UtworzStroneZbior() {
    auto* s = new QWidget;
    s->setObjectName(u"tsOchrZbior"_s);
    auto* g = new QGridLayout(s);
    g->addWidget(new QLabel(u"Dostępne środki ochrony zbiorowej:"_s, s), 0, 0);
    g->addWidget(new QLabel(u"Wybrane środki ochrony zbiorowej:"_s, s), 0, 2);
    lbDostOchrZb = lista(s, u"lbDostOchrZb"_s);
    lbWybOchrZb = lista(s, u"lbWybOchrZb"_s);
    mmNazwaDost = memo(s, u"mmNazwaDost"_s, 255);
    mmNazwaWyb = memo(s, u"mmNazwaWyb"_s, 0);
    mmNazwaWyb->setReadOnly(true);
    auto* przyciski = new QVBoxLayout;
    bDodajZb = core::przycisk(s, u"bDodajZb"_s, u" &Dodaj"_s, this, [this] { bDodajZbClick(); });
    bUsunZb = core::przycisk(s, u"bUsunZb"_s, u" &Usuń"_s, this, [this] { bUsunZbClick(); });
    bDodajWpisaneZb = core::przycisk(s, u"bDodajWpisaneZb"_s, u"Dodaj &wpisaną"_s, this,
                                     [this] { bDodajWpisaneZbClick(); });
    for (QWidget* w : std::initializer_list<QWidget*>{bDodajZb, bUsunZb, bDodajWpisaneZb})
        przyciski->addWidget(w);
    przyciski->addStretch(1);
    g->addWidget(lbDostOchrZb, 1, 0);
    g->addLayout(przyciski, 1, 1);
    g->addWidget(lbWybOchrZb, 1, 2);
    g->addWidget(mmNazwaDost, 2, 0);
    g->addWidget(mmNazwaWyb, 2, 2);
    connect(lbDostOchrZb, &QListWidget::itemClicked, this, db::guard([this] { lbDostOchrZbClick(); }, this));
    connect(lbWybOchrZb, &QListWidget::itemClicked, this, db::guard([this] { lbWybOchrZbClick(); }, this));
    return s;
}

QWidget* TfrmStosOchr::UtworzStroneMetod() {
    auto* s = new QWidget;
    s->setObjectName(u"tsMetZmRyz"_s);
    auto* g = new QGridLayout(s);
    auto* filtr = new QHBoxLayout;
    // The page starts with exactly one kind ticked. That is the state bDodajWpisaneMetClick needs,
    // since a typed method takes its kind from these two boxes.
    cbInd = pole(s, u"cbInd"_s, u"indywidualne"_s, false);
    cbInd->setProperty("Tag", 0);
    cbZb = pole(s, u"cbZb"_s, u"zbiorowe"_s, true);
    cbZb->setProperty("Tag", 1);
    bUstaw = core::przycisk(s, u"bUstaw"_s, u"Ustaw"_s, this, [this] { bUstawClick(); });
    filtr->addWidget(cbInd);
    filtr->addWidget(cbZb);
    filtr->addWidget(bUstaw);
    filtr->addStretch(1);
    g->addLayout(filtr, 0, 0, 1, 3);
    lbDostMetZmRyz = lista(s, u"lbDostMetZmRyz"_s);
    lbWybMetZmRyz = lista(s, u"lbWybMetZmRyz"_s);
    mmNazwaDostMetZmRyz = memo(s, u"mmNazwaDostMetZmRyz"_s, 1000);
    mmNazwaWybMetZmRyz = memo(s, u"mmNazwaWybMetZmRyz"_s, 0);
    mmNazwaWybMetZmRyz->setReadOnly(true);
    auto* przyciski = new QVBoxLayout;
    bDodajMetZmRyz =
        core::przycisk(s, u"bDodajMetZmRyz"_s, u" &Dodaj"_s, this, [this] { bDodajMetZmRyzClick(); });
    bUsunMetZmRyz =
        core::przycisk(s, u"bUsunMetZmRyz"_s, u" &Usuń"_s, this, [this] { bUsunMetZmRyzClick(); });
    bDodajWpisaneMet = core::przycisk(s, u"bDodajWpisaneMet"_s, u"Dodaj &wpisaną"_s, this,
                                      [this] { bDodajWpisaneMetClick(); });
    for (QWidget* w : std::initializer_list<QWidget*>{bDodajMetZmRyz, bUsunMetZmRyz, bDodajWpisaneMet})
        przyciski->addWidget(w);
    przyciski->addStretch(1);
    g->addWidget(lbDostMetZmRyz, 1, 0);
    g->addLayout(przyciski, 1, 1);
    g->addWidget(lbWybMetZmRyz, 1, 2);
    g->addWidget(mmNazwaDostMetZmRyz, 2, 0);
    g->addWidget(mmNazwaWybMetZmRyz, 2, 2);
    connect(lbDostMetZmRyz, &QListWidget::itemClicked, this,
            db::guard([this] { lbDostMetZmRyzClick(); }, this));
    connect(lbWybMetZmRyz, &QListWidget::itemClicked, this,
            db::guard([this] { lbWybMetZmRyzClick(); }, this));
    return s;
}

// ---------------------------------------------------------------------------------------------
// Entry and result

void TfrmStosOchr::WykonajForm(int /*IdSesji*/, TGenPomCzynnika* Pom) {
    // Without a measurement the dialog is not opened at all; the methods below use m_pom without
    // checking it again.
    if (!Pom) return;
    Przygotuj(Pom);
    // Zakoncz runs for every result, a cancel included, because it also empties the working lists
    // and drops the pointer to the measurement.
    Zakoncz(Uruchom());
}

void TfrmStosOchr::UstawPrawa() {
    const core::TPrawaDostepu& P = core::Prawa();
    // The session's protection data: read only below the full right.
    const bool Sesja = core::PelnePrawo(P.PSRODOCHR);
    // Typing new entries extends the dictionaries: the full right on them.
    const bool Slownik = Sesja && core::PelnePrawo(P.AOCHRONY);
    core::ustawPrawoEdycji(
        Sesja, {bDodajUnivOsob, bUsunUnivOsob, bDodajZb, bUsunZb, bDodajMetZmRyz, bUsunMetZmRyz}, {});
    // The input fields follow the dictionary right and not the session right, as their content
    // matters only for a typed entry. A user with the session right alone can still move existing
    // entries between the lists.
    core::ustawPrawoEdycji(Slownik, {bDodajWpisaneUnivOsob, bDodajWpisaneZb, bDodajWpisaneMet, cbStatus},
                           {eNrCertyf, mmNazwaNewOchrOsob, mmParamOchr, mmZnak, mmWymNorm, eNrOchr,
                            mmNazwaOchrOsob, eDatWazn, mmPrzeznOchrOsob, mmPrzecOchrOsob, mmNazwaDost,
                            mmNazwaDostMetZmRyz});
}

void TfrmStosOchr::UstawKontekst() {
    const QWidget* s = pcOchrony->currentWidget();
    ui::setHelpContext(this, s == tsUnivOchrOsob ? KontekstOsob
                             : s == tsOchrZbior  ? KontekstZbior
                                                 : KontekstMetod);
}

// The order matters: Aktywuj reads the dictionaries for m_grupa and the chosen entries from m_pom,
// so both must be set first. The rights are taken afresh at each opening.
void TfrmStosOchr::Przygotuj(TGenPomCzynnika* Pom) {
    m_pom = Pom;
    // A measurement without a factor description gets group 0, and the dictionaries are then read
    // and filtered for that group.
    m_grupa = Pom->SpecCzynnik ? Pom->SpecCzynnik->IdGrupy : 0;
    UstawPrawa();
    UstawKontekst();
    Aktywuj();
}

void TfrmStosOchr::Aktywuj() {
    // The option decides which personal catalogue is offered for this opening. Entries already
    // chosen in the measurement keep their own catalogue, which PokazOsobe looks at.
    const bool Nowe = core::Opcje().NoweOchr;
    {
        // The three dictionaries are read in one transaction that ends before any widget is
        // filled. Filters and typed entries later work on the lists in memory.
        db::Transaction Tr(core::DajBazeDanych());
        m_slownikOsob = Nowe ? CzytajListeNewOchrOsob(Tr, m_grupa) : CzytajListeOchrOsob(Tr, m_grupa);
        m_slownikZb = CzytajListeOchrZb(Tr);
        m_slownikMet = CzytajListeMetZmRyz(Tr);
        Tr.commit();
    }
    // Emptying the pools makes the index in each old list item stale, so the protection lists must
    // be cleared and refilled below before anything reads an item's data.
    m_osoby.clear();
    m_zb.clear();
    pcRodzOchrOsob->setCurrentWidget(Nowe ? tsNewOchrOsob : tsOchrOsob);
    WypelnijDostepneOsob();

    for (QListWidget* l : {lbDostOchrZb, lbWybOchrZb, lbWybUnivOchrOsob}) {
        const QSignalBlocker b(l);
        l->clear();
    }
    // This dictionary is read without a group, unlike the personal one, so the entries of other
    // groups are left out here.
    for (const TvoRodzOchrZb& O : m_slownikZb)
        if (O.IdGrupy == m_grupa) DodajPosortowany(lbDostOchrZb, O.NazwaOchrZb, DodajZb(O));

    // A working copy: methods are added and removed here, and the measurement gets the list back
    // in Zakoncz. After a cancel the copy is simply cleared.
    m_wybraneMet = m_pom->MetZmRyz;
    WypelnijWybraneMet();
    // Taken by value so that the current group can be set on the entry without touching the
    // measurement. Both this loop and the next one fill the lists through the pools, exactly as an
    // entry added by hand does.
    for (TvoRodzOchrZb O : m_pom->OchrZb) {
        O.IdGrupy = m_grupa;
        DodajPosortowany(lbWybOchrZb, O.NazwaOchrZb, DodajZb(O));
    }
    for (TvoRodzOchrOsob O : m_pom->OchrOsob) {
        O.IdGrup = m_grupa;
        DodajPosortowany(lbWybUnivOchrOsob, O.Nazwa, DodajOsobe(O));
    }
    mmNazwaDost->clear();
    mmNazwaWyb->clear();
    mmNazwaWybMetZmRyz->clear();
    if (lbDostOchrZb->count() > 0) {
        ZaznaczCicho(lbDostOchrZb, 0);
        lbDostOchrZbClick();
    }
    WypelnijDostepneMet();
}

void TfrmStosOchr::Zakoncz(int Wynik) {
    const core::TPrawaDostepu& P = core::Prawa();
    // Only "Ok" of a user who may change the session's protection data changes anything.
    if (Wynik == core::mrOk && m_pom && core::PelnePrawo(P.PSRODOCHR)) {
        // The measurement's list is built anew from the items, so an entry removed from the widget
        // disappears although its record is still in the pool, and the entries end up in the order
        // shown.
        m_pom->OchrZb.clear();
        for (int i = 0; i < lbWybOchrZb->count(); ++i) {
            // The item's data is a position in the pool and not a row or a database id. The text
            // of the item then replaces the name in the record, so what the user saw is what is
            // stored.
            TvoRodzOchrZb O = m_zb.at(lbWybOchrZb->item(i)->data(Qt::UserRole).toInt());
            O.NazwaOchrZb = lbWybOchrZb->item(i)->text();
            O.IdGrupy = m_grupa;
            m_pom->OchrZb.append(O);
        }
        m_pom->OchrOsob.clear();
        for (int i = 0; i < lbWybUnivOchrOsob->count(); ++i) {
            TvoRodzOchrOsob O = m_osoby.at(lbWybUnivOchrOsob->item(i)->data(Qt::UserRole).toInt());
            O.Nazwa = lbWybUnivOchrOsob->item(i)->text();
            O.IdGrup = m_grupa;
            m_pom->OchrOsob.append(O);
        }
        // No walk over the items is needed here: adding and removing a method changes m_wybraneMet
        // itself, and the widget is only a view of it.
        m_pom->MetZmRyz = m_wybraneMet;
        // The typed entries join the dictionaries; a failure is shown and rolled back, and the
        // entries keep -1 so that the session save looks them up by name.
        if (core::PelnePrawo(P.AOCHRONY))
            db::guardedTransaction(
                core::DajBazeDanych(),
                [this](db::Transaction& Tr) { UzupelnijSlownikiOchron(Tr, *m_pom, m_grupa); }, this);
    }
    // Done for a cancel as well. The pools m_osoby and m_zb are not emptied here but at the start
    // of the next Aktywuj.
    m_slownikOsob.clear();
    m_slownikZb.clear();
    m_slownikMet.clear();
    m_wybraneMet.clear();
    m_pom = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Personal protection

int TfrmStosOchr::DodajOsobe(const TvoRodzOchrOsob& O) {
    // Returns the index for the list item. Until the next Aktywuj the pool only grows, so an index
    // stays valid even when other items are removed or the available list is filled again.
    m_osoby.append(O);
    return int(m_osoby.size()) - 1;
}

// The same scheme as DodajOsobe, for collective protection: append and hand back the position.
int TfrmStosOchr::DodajZb(const TvoRodzOchrZb& O) {
    m_zb.append(O);
    return int(m_zb.size()) - 1;
}

// Clears the fields of both catalogues and not just the visible page, so nothing of the previous
// entry shows up when the page changes.
void TfrmStosOchr::CzyscPolaOsob() {
    for (QLineEdit* e : {eNrCertyf, eNrOchr, eDatWazn})
        e->clear();
    for (QPlainTextEdit* m : {mmNazwaNewOchrOsob, mmParamOchr, mmZnak, mmWymNorm, mmNazwaOchrOsob,
                              mmPrzeznOchrOsob, mmPrzecOchrOsob})
        m->clear();
    cbStatus->setChecked(false);
}

// Refills the available list from the dictionary held in memory, with new pool records each time.
// Say 3 entries pass the filter and 2 are chosen: the available items hold 0 to 2 and the chosen
// ones 3 and 4. The next refill gives the available items 5 to 7, and the chosen ones keep 3 and
// 4.
void TfrmStosOchr::WypelnijDostepneOsob() {
    const QDate DataStanu = core::programState().DataStanu;
    const bool ZNumerem = cbWysOchr->isChecked();
    {
        const QSignalBlocker b(lbDostUnivOchrOsob);
        lbDostUnivOchrOsob->clear();
        for (const TvoRodzOchrOsob& O : m_slownikOsob) {
            const bool Aktualna = OchronaAktualna(O, DataStanu);
            // An entry needs the box of its own state ticked; with both boxes clear the list stays
            // empty.
            if ((Aktualna && cbAkt->isChecked()) || (!Aktualna && cbNAkt->isChecked())) {
                auto* it = new QListWidgetItem(TekstOchrony(O, ZNumerem), lbDostUnivOchrOsob);
                it->setData(Qt::UserRole, DodajOsobe(O));
            }
        }
    }
    CzyscPolaOsob();
    // With an empty list the handler is not called and the fields stay blank.
    if (lbDostUnivOchrOsob->count() > 0) {
        ZaznaczCicho(lbDostUnivOchrOsob, 0);
        lbDostUnivOchrOsobClick();
    }
}

void TfrmStosOchr::bPokazClick() {
    WypelnijDostepneOsob();
}

// The page follows the entry's own catalogue and not the current option, so an entry chosen from
// the other catalogue still appears in the fields that fit it. Tekst is used for the old
// catalogue's name field only; the new one shows NazwaTyp.
void TfrmStosOchr::PokazOsobe(const TvoRodzOchrOsob& O, const QString& Tekst) {
    pcRodzOchrOsob->setCurrentWidget(O.NowyKatalog ? tsNewOchrOsob : tsOchrOsob);
    if (O.NowyKatalog) {
        eNrCertyf->setText(O.NrCertyf);
        mmNazwaNewOchrOsob->setPlainText(O.NazwaTyp);
        mmParamOchr->setPlainText(O.ParamOchr);
        mmZnak->setPlainText(O.Znak);
        mmWymNorm->setPlainText(O.WymNorm);
        cbStatus->setChecked(O.Status == 1);
    } else {
        eNrOchr->setText(O.NrDorw);
        mmNazwaOchrOsob->setPlainText(Tekst);
        mmPrzeznOchrOsob->setPlainText(O.Przeznacz);
        mmPrzecOchrOsob->setPlainText(O.Przeciwsk);
        eDatWazn->setText(O.DataWaz);
    }
}

void TfrmStosOchr::lbDostUnivOchrOsobClick() {
    bDodajWpisaneUnivOsob->setVisible(true);
    // Set before the selection is looked at: with nothing selected, the empty fields on view are
    // then those that bDodajWpisaneUnivOsobClick reads under the same option.
    pcRodzOchrOsob->setCurrentWidget(core::Opcje().NoweOchr ? tsNewOchrOsob : tsOchrOsob);
    CzyscPolaOsob();
    const int i = DaneWybranego(lbDostUnivOchrOsob);
    if (i < 0) return;
    TvoRodzOchrOsob O = m_osoby.at(i);
    // The old catalogue's name field shows the entry's own name.
    PokazOsobe(O, O.Nazwa);
}

void TfrmStosOchr::lbWybUnivOchrOsobClick() {
    // The fields now show an entry that is already chosen, so adding them as a typed one is not
    // offered. A click in the available list brings the button back.
    bDodajWpisaneUnivOsob->setVisible(false);
    const int i = DaneWybranego(lbWybUnivOchrOsob);
    if (i < 0) return;
    CzyscPolaOsob();
    PokazOsobe(m_osoby.at(i), lbWybUnivOchrOsob->currentItem()->text());
}

void TfrmStosOchr::bDodajUnivOsobClick() {
    const int i = DaneWybranego(lbDostUnivOchrOsob);
    if (i < 0) return;
    const QString Tekst = lbDostUnivOchrOsob->currentItem()->text();
    // A text already chosen, whatever its letter case, is passed over without a message.
    if (ZnajdzTekst(lbWybUnivOchrOsob, Tekst, Qt::CaseInsensitive) >= 0) return;
    // The text the entry is chosen under is its text in the measurement (for the old catalogue
    // also its name).
    TvoRodzOchrOsob O = m_osoby.at(i);
    O.IdGrup = m_grupa;
    O.Nazwa = Tekst;
    DodajPosortowany(lbWybUnivOchrOsob, Tekst, DodajOsobe(O));
}

void TfrmStosOchr::bUsunUnivOsobClick() {
    const int Wiersz = lbWybUnivOchrOsob->currentRow();
    if (Wiersz < 0) return;
    // takeItem hands the item over to the caller, so it must be deleted here. Its record stays in
    // the pool, since taking it out would shift the indexes of the other items.
    delete lbWybUnivOchrOsob->takeItem(Wiersz);
    CzyscPolaOsob();
    // The fields must not go on showing the removed entry: the first chosen one takes its place,
    // or, if none is left, the first available one, which also makes the button for typed entries
    // visible again.
    if (lbWybUnivOchrOsob->count() > 0) {
        ZaznaczCicho(lbWybUnivOchrOsob, 0);
        lbWybUnivOchrOsobClick();
    } else if (lbDostUnivOchrOsob->count() > 0) {
        ZaznaczCicho(lbDostUnivOchrOsob, 0);
        lbDostUnivOchrOsobClick();
    }
}

// Checks everything before it adds anything: first the name, for the old catalogue also the date,
// then duplicates. Each refusal leaves both lists and the typed text as they were.
void TfrmStosOchr::bDodajWpisaneUnivOsobClick() {
    const bool Nowe = core::Opcje().NoweOchr;
    TvoRodzOchrOsob O;
    O.Id = -1;
    O.IdGrup = m_grupa;
    O.NowyKatalog = Nowe;
    if (Nowe) {
        O.NrCertyf = eNrCertyf->text();
        O.NazwaTyp = mmNazwaNewOchrOsob->toPlainText();
        // The lists and the measurement go by Nazwa, so the new catalogue's type name is copied
        // into it.
        O.Nazwa = O.NazwaTyp;
        O.ParamOchr = mmParamOchr->toPlainText();
        O.Znak = mmZnak->toPlainText();
        O.WymNorm = mmWymNorm->toPlainText();
        O.Status = cbStatus->isChecked() ? 1 : 0;
        // An entry is found in its dictionary by its name: a name is needed.
        if (O.NazwaTyp.trimmed().isEmpty()) {
            ui::prompter().error(kUwaga, u" Proszę wpisać nazwę i numer certyfikatu ! "_s, this);
            return;
        }
    } else {
        O.NrDorw = eNrOchr->text();
        O.Nazwa = mmNazwaOchrOsob->toPlainText();
        O.Przeznacz = mmPrzeznOchrOsob->toPlainText();
        O.Przeciwsk = mmPrzecOchrOsob->toPlainText();
        O.DataWaz = eDatWazn->text();
        if (O.Nazwa.trimmed().isEmpty()) {
            ui::prompter().error(kUwaga, u" Proszę wpisać nazwę lub numer ochony ! "_s, this);
            return;
        }
        // An invalid date stops the adding; the message and the return to the field are handled
        // inside the call.
        if (!eDatWaznExit()) return;
    }
    for (int i = 0; i < lbDostUnivOchrOsob->count(); ++i) {
        const TvoRodzOchrOsob& D = m_osoby.at(lbDostUnivOchrOsob->item(i)->data(Qt::UserRole).toInt());
        // A duplicate needs the same text and the same number, compared exactly. If "Kask" with
        // certificate A1 is on the list, a typed "Kask" with B2 is accepted, while a second "Kask"
        // with A1 is refused.
        if (lbDostUnivOchrOsob->item(i)->text() == O.Nazwa &&
            (Nowe ? D.NrCertyf == O.NrCertyf : D.NrDorw == O.NrDorw)) {
            ui::prompter().error(kUwaga, kJuzNaLiscie, this);
            return;
        }
    }
    // The entry goes into both lists, each item with a pool record of its own, so it can be chosen
    // again after it is removed from the right-hand list.
    DodajPosortowany(lbWybUnivOchrOsob, O.Nazwa, DodajOsobe(O));
    auto* it = new QListWidgetItem(O.Nazwa, lbDostUnivOchrOsob);
    it->setData(Qt::UserRole, DodajOsobe(O));
}

// Returns true when the field may be left as it is; an empty date counts as valid. Otherwise it
// shows a warning, puts the focus back and returns false, which only the adding of a typed entry
// makes use of.
bool TfrmStosOchr::eDatWaznExit() {
    const QString t = eDatWazn->text().trimmed();
    if (t.isEmpty() || core::DataPola(t)) return true;
    ui::prompter().warning(QString(),
                           core::BladPolaDaty(t, u"Niepoprawny format daty (dzisiejsza data: "_s +
                                                     core::DateToStr(QDate::currentDate()) + u")"_s),
                           this);
    eDatWazn->setFocus();
    return false;
}

bool TfrmStosOchr::eventFilter(QObject* Obiekt, QEvent* Zdarzenie) {
    if (Obiekt == eDatWazn && core::OpuszczaPole(Zdarzenie)) eDatWaznExit();
    // The event is passed on even after a failed check, so the field's normal handling of losing
    // the focus still takes place.
    return TfrmDialogSesji::eventFilter(Obiekt, Zdarzenie);
}

// ---------------------------------------------------------------------------------------------
// Collective protection

void TfrmStosOchr::lbDostOchrZbClick() {
    // Cleared first, so that the memo is empty when no item is current.
    mmNazwaDost->clear();
    if (const QListWidgetItem* it = lbDostOchrZb->currentItem()) mmNazwaDost->setPlainText(it->text());
}

void TfrmStosOchr::lbWybOchrZbClick() {
    if (const QListWidgetItem* it = lbWybOchrZb->currentItem()) mmNazwaWyb->setPlainText(it->text());
}

void TfrmStosOchr::bDodajZbClick() {
    const int i = DaneWybranego(lbDostOchrZb);
    if (i < 0) return;
    const QString Tekst = lbDostOchrZb->currentItem()->text();
    if (ZnajdzTekst(lbWybOchrZb, Tekst, Qt::CaseInsensitive) >= 0) return;
    TvoRodzOchrZb O = m_zb.at(i);
    O.IdGrupy = m_grupa;
    DodajPosortowany(lbWybOchrZb, Tekst, DodajZb(O));
}

void TfrmStosOchr::bUsunZbClick() {
    const int Wiersz = lbWybOchrZb->currentRow();
    if (Wiersz < 0) return;
    // Unlike the personal page, no other entry is selected in its place; the name below is just
    // emptied.
    delete lbWybOchrZb->takeItem(Wiersz);
    mmNazwaWyb->clear();
}

void TfrmStosOchr::bDodajWpisaneZbClick() {
    const QString Nazwa = mmNazwaDost->toPlainText();
    // An empty name would become a dictionary row nobody can tell apart.
    if (Nazwa.trimmed().isEmpty()) {
        ui::prompter().error(kUwaga, u" Proszę wpisać nazwę środka ochrony ! "_s, this);
        return;
    }
    // The comparison is with the available list and ignores letter case, so "ekran" is refused
    // when "Ekran" is offered there.
    if (ZnajdzTekst(lbDostOchrZb, Nazwa, Qt::CaseInsensitive) >= 0) {
        ui::prompter().error(kUwaga, kJuzNaLiscie, this);
        return;
    }
    const TvoRodzOchrZb O{-1, Nazwa, m_grupa};
    // Added on both sides with separate records; removing the chosen one leaves the entry on offer
    // for the rest of this opening.
    DodajPosortowany(lbWybOchrZb, Nazwa, DodajZb(O));
    DodajPosortowany(lbDostOchrZb, Nazwa, DodajZb(O));
}

// ---------------------------------------------------------------------------------------------
// Own risk-reduction methods

void TfrmStosOchr::WypelnijDostepneMet() {
    {
        const QSignalBlocker b(lbDostMetZmRyz);
        lbDostMetZmRyz->clear();
        for (int i = 0; i < m_slownikMet.size(); ++i) {
            const TMetZmRyz& M = m_slownikMet.at(i);
            // Kind 0 depends on the first box and kind 1 on the second; a method of another kind
            // would pass the filter whatever is ticked.
            if ((M.Rodz == 0 && !cbInd->isChecked()) || (M.Rodz == 1 && !cbZb->isChecked())) continue;
            // The item carries the position in m_slownikMet, which differs from its row once the
            // list is sorted: with "Osłona" at 0 and "Ekran" at 1, the top row is "Ekran" and
            // holds 1.
            DodajPosortowany(lbDostMetZmRyz, M.Nazwa, i);
        }
    }
    mmNazwaDostMetZmRyz->clear();
    if (lbDostMetZmRyz->count() >= 2) {
        ZaznaczCicho(lbDostMetZmRyz, 0);
        lbDostMetZmRyzClick();
    }
}

void TfrmStosOchr::WypelnijWybraneMet() {
    // Filled without regard to the kind boxes, so a chosen method stays visible when its kind is
    // filtered out on the left.
    const QSignalBlocker b(lbWybMetZmRyz);
    lbWybMetZmRyz->clear();
    for (int i = 0; i < m_wybraneMet.size(); ++i)
        DodajPosortowany(lbWybMetZmRyz, m_wybraneMet.at(i).Nazwa, i);
}

void TfrmStosOchr::bUstawClick() {
    // Refused before anything is refilled, so the lists keep their last content.
    if (!cbInd->isChecked() && !cbZb->isChecked()) {
        ui::prompter().message(u"Proszę wybrać min. jeden rodzaj metody!"_s, this);
        return;
    }
    WypelnijDostepneMet();
    WypelnijWybraneMet();
}

void TfrmStosOchr::lbDostMetZmRyzClick() {
    mmNazwaDostMetZmRyz->clear();
    if (const QListWidgetItem* it = lbDostMetZmRyz->currentItem())
        mmNazwaDostMetZmRyz->setPlainText(it->text());
}

void TfrmStosOchr::lbWybMetZmRyzClick() {
    if (const QListWidgetItem* it = lbWybMetZmRyz->currentItem())
        mmNazwaWybMetZmRyz->setPlainText(it->text());
}

void TfrmStosOchr::bDodajMetZmRyzClick() {
    const int i = DaneWybranego(lbDostMetZmRyz);
    if (i < 0) return;
    const QString Tekst = lbDostMetZmRyz->currentItem()->text();
    if (ZnajdzTekst(lbWybMetZmRyz, Tekst, Qt::CaseInsensitive) >= 0) return;
    // The method is appended first because the item needs its new position: with two methods
    // chosen before, the new one is at 2, which is the size 3 less 1.
    m_wybraneMet.append(m_slownikMet.at(i));
    DodajPosortowany(lbWybMetZmRyz, Tekst, int(m_wybraneMet.size()) - 1);
}

void TfrmStosOchr::bUsunMetZmRyzClick() {
    const int Wiersz = lbWybMetZmRyz->currentRow();
    if (Wiersz < 0) return;
    const QString Klucz = klucz(lbWybMetZmRyz->item(Wiersz)->text());
    for (int i = 0; i < m_wybraneMet.size(); ++i)
        if (klucz(m_wybraneMet.at(i).Nazwa) == Klucz) {
            // Only the first match goes, and the loop has to stop, because the removal moves the
            // later methods one place down: of three methods, removing position 1 brings the one
            // from 2 to 1.
            m_wybraneMet.removeAt(i);
            break;
        }
    // The items carry positions in the working list: they are made again.
    WypelnijWybraneMet();
    mmNazwaWybMetZmRyz->clear();
}

void TfrmStosOchr::bDodajWpisaneMetClick() {
    if (cbInd->isChecked() && cbZb->isChecked()) {
        ui::prompter().message(u"Aby dodać proszę wybrać jeden rodzaj metody!"_s, this);
        return;
    }
    const QString Nazwa = mmNazwaDostMetZmRyz->toPlainText();
    if (Nazwa.trimmed().isEmpty()) {
        ui::prompter().error(kUwaga, u" Proszę wpisać nazwę metody ! "_s, this);
        return;
    }
    // Searches the whole dictionary in memory and not the visible list, so a method hidden by the
    // kind filter also counts as a duplicate.
    for (const TMetZmRyz& M : m_slownikMet)
        if (klucz(M.Nazwa) == klucz(Nazwa)) {
            ui::prompter().error(kUwaga, u" Metoda o tej nazwie jest już w bazie  ! "_s, this);
            return;
        }
    // With cbInd alone ticked the kind is 0, with cbZb alone it is 1, matching the filter in
    // WypelnijDostepneMet.
    const TMetZmRyz M{-1, cbInd->isChecked() ? 0 : 1, Nazwa};
    m_wybraneMet.append(M);
    m_slownikMet.append(M);
    // Neither widget has been touched so far; this call rebuilds both from the two extended lists,
    // which puts the new method in its sorted place with the right position.
    bUstawClick();
}

} // namespace kelm::framework
