/*
 * Edits one high-voltage source in a modal dialog. WykonajForm resets the reused window, fills it
 * through the caller's transaction and runs it; the slots then change the chosen devices, persons
 * and remarks held in members, and bZapiszClick writes them out together. Any change of Pc or Or
 * recomputes Pw, and an empty Or field keeps saving disabled, so adding or removing a device
 * forces Or to be given again. WyliczTab reads the working C/P table of TfrmTabPc, which the list
 * and rating slots share, so its result depends on the table loaded last. Slots that need the
 * database work only while WykonajForm is running.
 */
#include "factors/electrical/highvoltage/input_window.h"

#include "core/access_rights.h"
#include "core/number_format.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/electrical/common/protocols_window.h"
#include "factors/electrical/common/whole_save.h"
#include "factors/electrical/highvoltage/cp_editor.h"
#include "factors/electrical/highvoltage/cp_view.h"
#include "factors/electrical/highvoltage/criteria_window.h"
#include "framework/family_registry.h"
#include "framework/measurement_session_window.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

// Registration and Forma() must use the same key, or the lookup would not find the window.
const QString kFormaGlowny = u"TfrmGlowny"_s;

// A Dlugosc of 0 leaves the control's own length limit; the fields made that way are all read-only
// and filled by the code.
QLineEdit* pole(QWidget* Rodzic, const QString& Nazwa, int Dlugosc, bool TylkoOdczyt) {
    auto* e = new QLineEdit(Rodzic);
    e->setObjectName(Nazwa);
    if (Dlugosc > 0) e->setMaxLength(Dlugosc);
    e->setReadOnly(TylkoOdczyt);
    return e;
}

// Both lists show their entries sorted by name.
void sortuj(QList<TGrupUrz>& l) {
    // Equal names keep their earlier order. The comparison goes by character codes, not by the
    // Polish alphabet, so a name starting with "Ł" comes after one starting with "Z".
    std::stable_sort(l.begin(), l.end(),
                     [](const TGrupUrz& a, const TGrupUrz& b) { return a.NazwaUrz < b.NazwaUrz; });
}

// Row i of the list shows Pozycje[i]. The click slots use the row number as an index into Dostepne
// or Wybrane, so a list must be refilled whenever its QList is changed or sorted.
void wypelnij(QListWidget* Lista, const QList<TGrupUrz>& Pozycje) {
    // Without the blocker, refilling would raise currentRowChanged and run the click slots in the
    // middle of the change.
    const QSignalBlocker b(Lista);
    Lista->clear();
    for (const TGrupUrz& g : Pozycje)
        Lista->addItem(g.NazwaUrz);
    // No entry is current after a refill, so the user has to pick a row again before "Usuń" or
    // "Dane dla Pc" does anything.
    Lista->setCurrentRow(-1);
}

// The indices are kept as field text and read back with WartoscWskaznika, so no more precision
// than this text carries reaches the stored source.
QString tekst(float v) {
    return core::FormatujLiczbeSingle(v);
}

} // namespace

void registerHighVoltageWindows(framework::FamilyRegistry& R) {
    registerProtocolsWindow(R);
    R.registerPanelForm(kFormaGlowny, [] { return std::make_unique<TfrmGlowny>(); });
    R.registerPanelForm(u"TfrmTabOr"_s, [] { return std::make_unique<TfrmTabOr>(); });
    R.registerPanelForm(u"TfrmTabPc"_s, [] { return std::make_unique<TfrmTabPc>(); });
    registerCpEditor(R);
}

TfrmGlowny& TfrmGlowny::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmGlowny>(kFormaGlowny);
}

TfrmGlowny::TfrmGlowny(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmGlowny"_s);
    setWindowTitle(u"Dane wejściowe dla prądu wysokiego napięcia"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    // The session window is looked up at each call, not once here, so the list is simply empty
    // whenever that window does not exist.
    Pracownicy = [] {
        const framework::TfrmPomiar* p = framework::frmPomiar();
        return p ? p->Zatrudnieni() : QList<framework::TZatrOsob>{};
    };
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    cbRodzPom = new QComboBox(this);
    cbRodzPom->setObjectName(u"cbRodzPom"_s);
    cbStanZaw = new QComboBox(this);
    cbStanZaw->setObjectName(u"cbStanZaw"_s);
    eNazwStan = pole(this, u"eNazwStan"_s, 100, false);
    g->addWidget(new QLabel(u"Rodzaj pomieszczenia :"_s, this), 0, 0);
    g->addWidget(cbRodzPom, 0, 1);
    g->addWidget(
        new QLabel(u"Wykaz rodzajów stanowisk/zawodów przy eksploatacji urządzeń elektroenergetycznych WN"_s,
                   this),
        1, 0, 1, 2);
    g->addWidget(cbStanZaw, 2, 0, 1, 2);
    g->addWidget(new QLabel(u"Nazwa własna stanowiska :"_s, this), 3, 0);
    g->addWidget(eNazwStan, 3, 1);
    l->addLayout(g);

    auto* listy = new QHBoxLayout;
    auto* ld = new QVBoxLayout;
    ld->addWidget(new QLabel(u"Grupy dostępnych urządzeń WN"_s, this));
    lbDosGrUrz = new QListWidget(this);
    lbDosGrUrz->setObjectName(u"lbDosGrUrz"_s);
    ld->addWidget(lbDosGrUrz, 1);
    listy->addLayout(ld, 1);
    auto* srodek = new QVBoxLayout;
    srodek->addStretch(1);
    bDodaj = core::przycisk(this, u"bDodaj"_s, u" &Dodaj"_s, this, [this] { bDodajClick(); });
    bUsun = core::przycisk(this, u"bUsun"_s, u" &Usuń"_s, this, [this] { bUsunClick(); });
    srodek->addWidget(bDodaj);
    srodek->addWidget(bUsun);
    srodek->addStretch(1);
    listy->addLayout(srodek);
    auto* lw = new QVBoxLayout;
    lw->addWidget(new QLabel(u"Nazwy wybranych urządzeń WN"_s, this));
    lbWybGrUrz = new QListWidget(this);
    lbWybGrUrz->setObjectName(u"lbWybGrUrz"_s);
    lw->addWidget(lbWybGrUrz, 1);
    listy->addLayout(lw, 1);
    l->addLayout(listy, 1);

    auto* u = new QGridLayout;
    eNazwUrz = pole(this, u"eNazwUrz"_s, 100, false);
    // The code is not typed by the user: lbDosGrUrzClick derives it from the group's name, and
    // bDodajClick refuses a device without it.
    eKodUrz = pole(this, u"eKodUrz"_s, 16, true);
    eGrupUrz = pole(this, u"eGrupUrz"_s, 0, true);
    ePCUrz = pole(this, u"ePCUrz"_s, 0, true);
    u->addWidget(new QLabel(u"Nazwa własna urządzenia WN:"_s, this), 0, 0);
    u->addWidget(eNazwUrz, 0, 1);
    u->addWidget(new QLabel(u"Kod urządzenia WN:"_s, this), 1, 0);
    u->addWidget(eKodUrz, 1, 1);
    u->addWidget(new QLabel(u"Przynależność danego urządzenia do grupy"_s, this), 2, 0);
    u->addWidget(eGrupUrz, 2, 1);
    u->addWidget(new QLabel(u"Pc :"_s, this), 3, 0);
    u->addWidget(ePCUrz, 3, 1);
    l->addLayout(u);

    auto* w =
        new QGroupBox(u"Wskaźniki prawdopodobieństwa wystąpienia zagrożeń dla wybranego stanowiska"_s, this);
    auto* wl = new QHBoxLayout(w);
    eOr = pole(w, u"eOr"_s, 0, true);
    ePc = pole(w, u"ePc"_s, 0, true);
    ePw = pole(w, u"ePw"_s, 0, true);
    for (auto [Etykieta, Pole] :
         {std::pair{u"Or :"_s, eOr}, std::pair{u"Pc :"_s, ePc}, std::pair{u"Pw :"_s, ePw}}) {
        wl->addWidget(new QLabel(Etykieta, w));
        wl->addWidget(Pole);
    }
    l->addWidget(w);

    auto* dol = new QHBoxLayout;
    bProt = core::przycisk(this, u"bProt"_s, u"Protokoły"_s, this, [this] { bProtClick(); });
    bDaneOr = core::przycisk(this, u"bDaneOr"_s, u"Dane dla Or"_s, this, [this] { bDaneOrClick(); });
    bDanePc = core::przycisk(this, u"bDanePc"_s, u"Dane dla Pc"_s, this, [this] { bDanePcClick(); });
    bZapisz = core::przycisk(this, u"bZapisz"_s, u"Zapisz"_s, this, [this] { bZapiszClick(); });
    // Nothing is written on this path; edits already made to Wybrane, Osoby and Uwagi stay in the
    // members until the next WykonajForm clears them.
    bAnul = core::przycisk(this, u"bAnul"_s, u"Anuluj"_s, this, [this] {
        Zapisano = false;
        reject();
    });
    for (QWidget* b :
         {static_cast<QWidget*>(bProt), static_cast<QWidget*>(bDaneOr), static_cast<QWidget*>(bDanePc)})
        dol->addWidget(b);
    dol->addStretch(1);
    dol->addWidget(bZapisz);
    dol->addWidget(bAnul);
    l->addLayout(dol);

    // activated comes only from the user's choice, so the setCurrentIndex calls in WykonajForm do
    // not ask about a change of kind. It also comes when the same entry is picked again, which
    // cbStanZawChange filters out.
    connect(cbStanZaw, &QComboBox::activated, this, db::guard([this](int i) { cbStanZawChange(i); }, this));
    auto dostepne = db::guard([this] { lbDosGrUrzClick(); }, this);
    // itemClicked covers a click on the row that is already current, which changes no row;
    // currentRowChanged covers the keyboard. A click on another row therefore runs the slot twice,
    // which must stay harmless.
    connect(lbDosGrUrz, &QListWidget::itemClicked, this, dostepne);
    connect(lbDosGrUrz, &QListWidget::currentRowChanged, this, [this, dostepne](int r) mutable {
        if (r >= 0) dostepne();
    });
    connect(lbWybGrUrz, &QListWidget::itemClicked, this, [this] { lbWybGrUrzClick(); });
    connect(lbWybGrUrz, &QListWidget::currentRowChanged, this, [this](int r) {
        if (r >= 0) lbWybGrUrzClick();
    });
    // ePw is left out, so the text that ObliczPw writes there cannot start the calculation again.
    for (QLineEdit* e : {ePc, eOr, ePCUrz, eKodUrz})
        connect(e, &QLineEdit::textChanged, this, [this] { ObliczPw(); });
    // The text of eOr is the switch for saving: clearing the field is all the other slots do to
    // block a save until Or is given again.
    connect(eOr, &QLineEdit::textChanged, this,
            [this](const QString& t) { bZapisz->setEnabled(!t.isEmpty()); });
    resize(760, 640);
    core::CzytajRozmiarFormy(this);
}

TfrmGlowny::~TfrmGlowny() = default;

// m_tr is set only while WykonajForm runs, so a slot called outside a showing gets an exception
// instead of a transaction that may be gone.
db::Transaction& TfrmGlowny::Tr() {
    if (!m_tr) throw std::logic_error("the input window is not open");
    return *m_tr;
}

// 0 means no choice here, whereas WyswDostGrUrz takes -1 for every group; the two values must not
// be mixed up.
int TfrmGlowny::NrStan() const {
    return cbStanZaw->currentIndex() >= 0 ? cbStanZaw->currentData().toInt() : 0;
}

float TfrmGlowny::WyliczTab() const {
    // The qualifier is needed because the member hides the free function of the same name.
    return electrical::WyliczTab(TfrmTabPc::Forma().RoboczaTabCP);
}

void TfrmGlowny::WyswDostGrUrz(int Stan) {
    Dostepne = CzytajGrupyUrz(Tr(), Stan);
    sortuj(Dostepne);
    wypelnij(lbDosGrUrz, Dostepne);
}

void TfrmGlowny::PokazWybrane() {
    sortuj(Wybrane);
    wypelnij(lbWybGrUrz, Wybrane);
}

void TfrmGlowny::ObliczPw() {
    // Both inputs come from the fields, not from members. By the formula given in the header, Pc =
    // 0.6 and Or = 0.2 make Pw 0.4.
    Pw = electrical::ObliczPw(WartoscWskaznika(ePc->text()), WartoscWskaznika(eOr->text()));
    ePw->setText(tekst(Pw));
}

QList<OsobaPradWys> TfrmGlowny::OsobyZPracownikow() const {
    QList<OsobaPradWys> l;
    // Calling an empty std::function would throw, so an unset Pracownicy counts as no employees.
    // Each person starts with all four marks at 1.
    for (const framework::TZatrOsob& p : Pracownicy ? Pracownicy() : QList<framework::TZatrOsob>{})
        l.append({p.IdPrac, p.Nazwisko + u' ' + p.Imie, {1, 1, 1, 1}});
    return l;
}

void TfrmGlowny::cbStanZawChange(int Indeks) {
    if (Indeks == m_indeksStanu) return;
    if (!Wybrane.isEmpty()) {
        if (ui::prompter().yesNo(u"Zmienić rodzaj stanowiska ?"_s,
                                 u" Istnieją już urządzenia dla określonego rodzaju stanowiska!!!"_s,
                                 ui::Answer::No, this) != ui::Answer::Yes) {
            // A refusal puts the combo back to the last accepted kind, and m_indeksStanu is not
            // touched, so the two still agree.
            const QSignalBlocker b(cbStanZaw);
            cbStanZaw->setCurrentIndex(m_indeksStanu);
            return;
        }
        // The devices were chosen from the groups of the old kind and rated by its tables, so they
        // cannot be carried over to the new one.
        Wybrane.clear();
        PokazWybrane();
        // The criteria were given for the devices just removed.
        eOr->clear();
    }
    m_indeksStanu = Indeks;
    if (Indeks < 0) return;
    if (lbWybGrUrz->currentRow() >= 0) ePc->setText(tekst(WyliczTab()));
    // The kind's name replaces whatever was typed as the own name, so the user edits the name
    // after choosing the kind.
    eNazwStan->setText(cbStanZaw->currentText());
    WyswDostGrUrz(NrStan());
}

void TfrmGlowny::lbDosGrUrzClick() {
    const int r = lbDosGrUrz->currentRow();
    if (r < 0 || r >= Dostepne.size()) return;
    // Remembers which list was used last; bDanePcClick rates the item of that list.
    m_ostatnioDostepne = true;
    const TGrupUrz& g = Dostepne[r];
    ePCUrz->setText(tekst(g.WartPc));
    eNazwUrz->setText(g.NazwaUrz);
    // The code is the first four characters of the group's name: "1234 ABC" gives "1234", and a
    // shorter name is taken whole.
    eKodUrz->setText(g.NazwaUrz.left(4));
    // The group's table has to be loaded before WyliczTab runs, which would otherwise rate the
    // table left by an earlier item.
    TfrmTabPc::Forma().WypTab(Tr(), NrStan(), g.NrUrz, -1, nullptr, g.NazwaUrz);
    ePCUrz->setText(tekst(WyliczTab()));
}

void TfrmGlowny::lbWybGrUrzClick() {
    const int r = lbWybGrUrz->currentRow();
    if (r < 0 || r >= Wybrane.size()) return;
    m_ostatnioDostepne = false;
    const TGrupUrz& d = Wybrane[r];
    ePCUrz->setText(tekst(d.WartPc));
    eGrupUrz->clear();
    // The device keeps only its group's number, so the name is looked up among the groups on
    // offer; the field stays empty when the group is not there.
    for (const TGrupUrz& g : Dostepne)
        if (g.NrUrz == d.NrUrz) eGrupUrz->setText(g.NazwaUrz);
    eNazwUrz->setText(d.NazwaUrz);
    eKodUrz->setText(d.KodUrz);
}

void TfrmGlowny::bDodajClick() {
    const QString Nazwa = eNazwUrz->text();
    const int r = lbDosGrUrz->currentRow();
    if (Nazwa.isEmpty() || eKodUrz->text().isEmpty() || r < 0 || r >= Dostepne.size() ||
        cbStanZaw->currentIndex() < 0)
        return;
    // Own names are unique within a source; a repeated name is ignored without a message.
    for (const TGrupUrz& d : Wybrane)
        if (d.NazwaUrz == Nazwa) return;
    ePc->setText(tekst(WyliczTab()));
    // TabCP is not filled here, and bZapiszClick turns back a device whose TabCP is empty, so the
    // new device still has to go through "Dane dla Pc".
    TGrupUrz d;
    d.NrUrz = Dostepne[r].NrUrz;
    d.KodUrz = eKodUrz->text();
    d.NazwaUrz = Nazwa;
    d.WartPc = Dostepne[r].WartPc;
    Wybrane << d;
    PokazWybrane();
    // The new device has no criteria marks confirmed yet: Or is given again before a save.
    eOr->clear();
}

void TfrmGlowny::bUsunClick() {
    const int r = lbWybGrUrz->currentRow();
    if (r < 0 || r >= Wybrane.size()) return;
    Wybrane.removeAt(r);
    PokazWybrane();
    // Or was worked out with the marks of the removed device, so it has to be given again.
    eOr->clear();
}

// The source's Pc is that of its worst device: values 0.2, 0.5 and 0.3 give 0.5. Starting from 0
// means that an empty list gives 0 and a device rated -1 does not pull the result below 0.
void TfrmGlowny::UstawPc() {
    float Max = 0;
    for (const TGrupUrz& d : Wybrane)
        Max = std::max(Max, d.WartPc);
    ePc->setText(tekst(Max));
}

void TfrmGlowny::bDanePcClick() {
    QListWidget* Lista = m_ostatnioDostepne ? lbDosGrUrz : lbWybGrUrz;
    QList<TGrupUrz>& Pozycje = m_ostatnioDostepne ? Dostepne : Wybrane;
    const int r = Lista->currentRow();
    if (r < 0 || r >= Pozycje.size()) return;
    // A reference, so the new WartPc lands in the list itself; for an available group, bDodajClick
    // later copies it into the device it adds.
    TGrupUrz& g = Pozycje[r];
    float Wartosc = 0;
    if (cbStanZaw->currentIndex() >= 0) {
        // An available group goes in with -1 and no device, as in lbDosGrUrzClick; a chosen device
        // goes in by address with the source's number.
        Wartosc = TfrmTabPc::Forma().WykonajForm(Tr(), NrStan(), g.NrUrz, m_ostatnioDostepne ? -1 : IdZrodl,
                                                 m_ostatnioDostepne ? nullptr : &g, g.NazwaUrz);
        // No region value: the whole table as loaded for the item.
        if (Wartosc == -1.0f) Wartosc = WyliczTab();
    }
    g.WartPc = Wartosc;
    ePCUrz->setText(tekst(Wartosc));
    UstawPc();
}

void TfrmGlowny::bDaneOrClick() {
    if (cbStanZaw->currentIndex() < 0) return;
    float Or = 0;
    // Without devices the criteria window is not opened and Or is 0. Otherwise Wybrane, Osoby and
    // Uwagi go in by reference, and "Ok" there changes them in place.
    if (!Wybrane.isEmpty())
        Or = TfrmTabOr::Forma().WykonajForm(IdZrodl, Wybrane, Osoby, Uwagi, WartoscWskaznika(eOr->text()),
                                            Pracownicy);
    eOr->setText(tekst(Or));
}

void TfrmGlowny::bZapiszClick() {
    // Whoever opened the window: only the full right of the current factors stores a source.
    if (!core::SprawdzPrawoZapisu(core::Prawa().PPRAD, this)) return;
    if (cbRodzPom->currentIndex() < 0) {
        ui::prompter().message(kBrakPomieszczenia, this);
        cbRodzPom->setFocus();
        return;
    }
    for (int i = 0; i < Wybrane.size(); ++i)
        if (Wybrane[i].TabCP.isEmpty()) {
            ui::prompter().message(kBrakTablicCP, this);
            // The device without its region is the one "Dane dla Pc" marks next.
            lbWybGrUrz->setCurrentRow(i);
            lbWybGrUrzClick();
            bDanePc->setFocus();
            return;
        }
    // The workstation kind and the room kind are not put into the record; the caller gets them
    // back through the references of WykonajForm.
    ZrodloPradWys Z;
    Z.ID = IdZrodl;
    Z.WartPw = WartoscWskaznika(ePw->text());
    Z.WartPc = WartoscWskaznika(ePc->text());
    Z.WartOr = WartoscWskaznika(eOr->text());
    Z.Uwagi = Uwagi;
    Z.Urzadzenia = Wybrane;
    Z.Osoby = Osoby;
    TfrmPradProt& Prot = TfrmPradProt::Forma();
    db::Transaction& T = Tr();
    int Id = 0;
    // The source goes first because the protocols need its number. IdZrodl is assigned only after
    // success, so after a failed save a new source still counts as new and the window stays open
    // for another try.
    if (!ZapiszJakoCalosc(T, this, [&] {
            Id = ZapiszZrodloPradWys(T, Z);
            ZapiszProtokoly(T, Id, kRodzPradWys, Prot.Protokoly());
        }))
        return;
    IdZrodl = Id;
    // Cleared only now, since a repeated save after a failure still needs the protocols.
    Prot.Wyczysc();
    Zapisano = true;
    accept();
}

void TfrmGlowny::bProtClick() {
    TfrmPradProt::Forma().WykonajForm(kIdPradWys);
}

bool TfrmGlowny::WykonajForm(db::Transaction& T, int& IdZrodlWe, int& NrStanWe, const QString& NazwaStan,
                             int& IdPomiesz) {
    m_tr = &T;
    // Resets m_tr on every way out, exceptions included, so the reused window never keeps a
    // pointer to the caller's finished transaction.
    struct Koniec {
        db::Transaction*& tr;
        ~Koniec() { tr = nullptr; }
    } koniec{m_tr};
    // The dictionaries as they are now.
    for (auto [Lista, Pozycje] : {std::pair{cbRodzPom, CzytajRodzajePomieszczen(T)},
                                  std::pair{cbStanZaw, CzytajRodzajeStanowisk(T)}}) {
        const QSignalBlocker b(Lista);
        Lista->clear();
        for (const PozycjaSlownika& p : Pozycje)
            Lista->addItem(p.Nazwa, p.ID);
        Lista->setCurrentIndex(-1);
    }
    for (QLineEdit* e : {eNazwStan, eNazwUrz, eKodUrz, eGrupUrz, ePw, ePc, eOr, ePCUrz})
        e->clear();
    Uwagi.clear();
    Wybrane.clear();
    Osoby.clear();
    IdZrodl = IdZrodlWe;
    m_ostatnioDostepne = false;
    std::optional<ZrodloPradWys> Z;
    if (IdZrodl != 0) Z = CzytajZrodloPradWys(T, IdZrodl);
    // A source that cannot be read leaves Z empty: kind, room and name are still shown from the
    // arguments, but there are no devices or persons.
    if (IdZrodl != 0) {
        cbRodzPom->setCurrentIndex(cbRodzPom->findData(IdPomiesz));
        cbStanZaw->setCurrentIndex(cbStanZaw->findData(NrStanWe));
        // Set by hand, because setCurrentIndex does not raise activated. An ID that is not in the
        // dictionary gives -1, the same as no choice.
        m_indeksStanu = cbStanZaw->currentIndex();
        eNazwStan->setText(NazwaStan);
        WyswDostGrUrz(NrStanWe);
        if (Z) {
            Wybrane = Z->Urzadzenia;
            {
                // The stored Pw is to be shown as it was saved; without the blockers, setting Pc
                // and Or would recompute it.
                const QSignalBlocker b1(ePc), b2(eOr);
                ePc->setText(tekst(Z->WartPc));
                eOr->setText(tekst(Z->WartOr));
            }
            Pw = Z->WartPw;
            ePw->setText(tekst(Pw));
            Uwagi = Z->Uwagi;
            Osoby = Z->Osoby;
        }
    } else {
        m_indeksStanu = -1;
        WyswDostGrUrz(-1);
        // Only a new source takes the session's employees; a stored one keeps the persons and
        // marks saved with it.
        Osoby = OsobyZPracownikow();
    }
    PokazWybrane();
    TfrmPradProt& Prot = TfrmPradProt::Forma();
    // The protocols window is shared between showings, so rows left by the previous source must go
    // first.
    Prot.Wyczysc();
    if (IdZrodl != 0) Prot.UstawProtokoly(CzytajProtokoly(T, IdZrodl, kRodzPradWys));
    // The blockers above also held back the signal that switches this button, so its state is set
    // here from the text.
    bZapisz->setEnabled(!eOr->text().isEmpty());
    Zapisano = false;
    exec();
    core::ZapiszRozmiarFormy(this);
    // The arguments are written back after "Anuluj" too: the number is then unchanged, but the
    // kind and room are those last chosen. The return value tells whether anything was stored.
    IdZrodlWe = IdZrodl;
    NrStanWe = NrStan();
    if (cbRodzPom->currentIndex() >= 0) IdPomiesz = cbRodzPom->currentData().toInt();
    return Zapisano;
}

} // namespace kelm::electrical
