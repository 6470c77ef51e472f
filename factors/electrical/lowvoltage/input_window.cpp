/*
 * Collects the input of one low-voltage source and leads on to the criteria window, which stores
 * it. WykonajForm empties the window, refills the lists from the database and, for a source with
 * an id, has OdtworzZrodlo replay its stored codes. The controls' handlers keep Dane current;
 * there the list choices count from 0, while the stored codes count from 1. On the device and
 * circuit tabs the choice of network, protection and class can narrow the lists below it.
 * bKryteriaClick checks Dane, opens TfrmKryt and takes back the id and the risk.
 */
#include "factors/electrical/lowvoltage/input_window.h"

#include "core/database_connection.h"
#include "core/options_dialog.h"
#include "core/window_style.h"
#include "factors/electrical/common/protocols_window.h"
#include "framework/family_registry.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

const QString kFormaParWejsc = u"TfrmParWejsc"_s;
const QString kUwaga =
    u"Uwaga : pozycje oznaczone gwiazdką należy wybierać w kolejności  od góry do dołu fomularza"_s;
const QString kKoniec = u"KONIEC"_s;
// Tabs filled with the program's window colour, captions centred.
const QString kStylZakladekParWejsc = u"QTabBar::tab { background: rgb(206, 227, 206); padding: 3px 12px; }"
                                      u"QTabBar::tab:selected { font-weight: bold; }"_s;

QComboBox* lista(QWidget* Rodzic, const QString& Nazwa, bool Edytowalna = false) {
    auto* c = new QComboBox(Rodzic);
    c->setObjectName(Nazwa);
    c->setEditable(Edytowalna);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With this size policy the width follows the 40 characters, not the longest item, so long
    // texts do not widen the window.
    c->setMinimumContentsLength(40);
    return c;
}

void bezWyboru(QComboBox* c) {
    // Blocked, so that no handler takes the emptying for a choice; Dane is not changed by this.
    // The typed text of an editable list is cleared separately, as it need not belong to an item.
    const QSignalBlocker b(c);
    c->setCurrentIndex(-1);
    if (c->isEditable()) c->clearEditText();
}

// The list's items replaced by the fixed items of the codes.
void przebuduj(QComboBox* c, const QList<PozycjaListy>& Wszystkie, const QList<int>& Kody) {
    // No handler runs while the list is refilled, so the caller sets the matching members of Dane
    // to -1 itself. Each item carries its code as data, because its row in the shortened list no
    // longer tells it.
    const QSignalBlocker b(c);
    c->clear();
    for (const PozycjaListy& p : Pozycje(Wszystkie, Kody))
        c->addItem(p.Nazwa, p.Kod);
    c->setCurrentIndex(-1);
}

// The code kept with the chosen item, 0 when none is chosen. It can differ from the row in a
// shortened list: with the codes 2 and 5 left, the second row gives 5 here and 2 from pozycja.
int kod(const QComboBox* c) {
    return c->currentIndex() >= 0 ? c->currentData().toInt() : 0;
}
int pozycja(const QComboBox* c) {
    return c->currentIndex() + 1;
}

} // namespace

void registerInputWindow(framework::FamilyRegistry& R) {
    registerProtocolsWindow(R);
    registerCriteriaWindow(R);
    R.registerPanelForm(kFormaParWejsc, [] { return std::make_unique<TfrmParWejsc>(); });
}

TfrmParWejsc& TfrmParWejsc::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmParWejsc>(kFormaParWejsc);
}

TfrmParWejsc::TfrmParWejsc(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmParWejsc"_s);
    setWindowTitle(u"Dane wejściowe dla prądu niskiego napięcia"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    auto* pom = new QHBoxLayout;
    pom->addWidget(new QLabel(u"Rodzaj pomieszczenia :"_s, this));
    cbRodzPom = lista(this, u"cbRodzPom"_s);
    pom->addWidget(cbRodzPom, 1);
    l->addLayout(pom);
    rgTypPrac = new core::RadioGroup(u"rgTypPrac"_s, u"Pracownik"_s, {}, this);
    rgZrodlo = new core::RadioGroup(u"rgZrodlo"_s, u"Źródło czynnika : "_s, {}, this);
    l->addWidget(rgTypPrac);
    l->addWidget(rgZrodlo);
    pcDaneWe = new QTabWidget(this);
    pcDaneWe->setObjectName(u"pcDaneWe"_s);
    pcDaneWe->setStyleSheet(kStylZakladekParWejsc);
    l->addWidget(pcDaneWe, 1);

    Urz.Obwod = false;
    ZbudujZakladke(Urz, u"Urz"_s);
    tsUrz = Urz.Strona;
    Inst.Obwod = true;
    ZbudujZakladke(Inst, u"Instal"_s);
    tsInstal = Inst.Strona;
    tsRPrac = new QWidget(pcDaneWe);
    tsRPrac->setObjectName(u"tsRPrac"_s);
    auto* f = new QFormLayout(tsRPrac);
    eRPrac = new QLineEdit(tsRPrac);
    eRPrac->setObjectName(u"eRPrac"_s);
    cbUoRPrac = lista(tsRPrac, u"cbUoRPrac"_s, true);
    cbWRRPrac = lista(tsRPrac, u"cbWRRPrac"_s);
    cbRPrac = lista(tsRPrac, u"cbRPrac"_s);
    f->addRow(u"Nazwa wykonywanej czynności : "_s, eRPrac);
    f->addRow(u"Napięcie znamionowe [ V ] :"_s, cbUoRPrac);
    f->addRow(u"Warunki rażenia :"_s, cbWRRPrac);
    f->addRow(u"Rodzaj pracy :"_s, cbRPrac);
    pcDaneWe->addTab(tsUrz, u"Urządzenie(a) elektryczne odbiorcze "_s);
    pcDaneWe->addTab(tsInstal, u"Obwód instalacji elektrycznej"_s);
    pcDaneWe->addTab(tsRPrac, u"Rodzaje Prac"_s);
    // The key is the IdPoz under which WczytajListy finds a list's items. The two tabs get
    // consecutive keys, from 3 for the device and from 103 for the circuit: Klasa, at index 4, has
    // 7 and 107. Both lists below must therefore keep the same order.
    m_listy = {{203, cbUoRPrac}, {204, cbWRRPrac}, {213, cbRPrac}};
    const QList<QComboBox*> ListyUrz = {Urz.Uo,   Urz.WR,    Urz.Ukl,    Urz.ROchr, Urz.Klasa,
                                        Urz.Faza, Urz.Uziem, Urz.Sposob, Urz.Ld,    Urz.Td};
    const QList<QComboBox*> ListyInst = {Inst.Uo,   Inst.WR,    Inst.Ukl,    Inst.ROchr, Inst.Klasa,
                                         Inst.Faza, Inst.Uziem, Inst.Sposob, Inst.Ld,    Inst.Td};
    for (int i = 0; i < ListyUrz.size(); ++i) {
        m_listy.insert(3 + i, ListyUrz[i]);
        m_listy.insert(103 + i, ListyInst[i]);
    }
    PolaczZakladke(Urz);
    PolaczZakladke(Inst);
    connect(eRPrac, &QLineEdit::textChanged, this, [this](const QString& t) { Dane.Nazwa = t; });
    // editTextChanged also follows text set by the program, so OdtworzZrodlo fills the voltage by
    // setting the text. The activated signal follows the user's choice alone and has to be emitted
    // there by hand.
    connect(cbUoRPrac, &QComboBox::editTextChanged, this,
            [this](const QString& t) { Dane.Napiecie = NapiecieZTekstu(t, false, false); });
    connect(cbWRRPrac, &QComboBox::activated, this, [this](int i) { Dane.WarRaz = static_cast<qint16>(i); });
    connect(cbRPrac, &QComboBox::activated, this, [this](int i) { Dane.RodzPrac = static_cast<qint16>(i); });
    connect(rgTypPrac, &core::RadioGroup::clicked, this, [this] { rgTypPracClick(); });
    connect(rgZrodlo, &core::RadioGroup::clicked, this, [this] { rgZrodloClick(); });

    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    bProtokoly = core::przycisk(this, u"bProtokoly"_s, u"Protokoły"_s, this, [this] { bProtokolyClick(); });
    bKryteria = core::przycisk(this, u"bKryteria"_s, u"Kryteria"_s, this, [this] { bKryteriaClick(); });
    bRezygnuj = core::przycisk(this, u"bRezygnuj"_s, u"Rezygnuj"_s, this, [this] { reject(); });
    for (QWidget* b : {bProtokoly, bKryteria, bRezygnuj})
        dol->addWidget(b);
    l->addLayout(dol);

    // The room kinds, ordered by name.
    db::Transaction Tr(core::DajBazeDanych(), db::Transaction::Snapshot);
    // Read once, with the window, unlike the other lists, which WczytajListy reads at each
    // opening. The id goes into the item data, by which WykonajForm finds the room again.
    db::Query q(Tr, u"SELECT IDPomiesz,Nazwa FROM DRodzPomieszPrad ORDER BY Nazwa"_s);
    q.exec();
    while (q.next())
        cbRodzPom->addItem(q.value(1).toString(), q.value(0).toInt());
    cbRodzPom->setCurrentIndex(-1);
    resize(760, 560);
}

TfrmParWejsc::~TfrmParWejsc() = default;

// Device and circuit share one layout and one struct. Where they differ, the same member serves
// both: Klasa holds the protection class of a device, but for a circuit the answer about its
// conductive parts.
void TfrmParWejsc::ZbudujZakladke(Zakladka& Z, const QString& Przyrostek) {
    const bool o = Z.Obwod;
    Z.Strona = new QWidget(pcDaneWe);
    Z.Strona->setObjectName(u"ts"_s + Przyrostek);
    auto* f = new QFormLayout(Z.Strona);
    Z.eNazwa = new QLineEdit(Z.Strona);
    Z.eNazwa->setObjectName(o ? u"eInst"_s : u"eUrz"_s);
    Z.Uo = lista(Z.Strona, u"cbUo"_s + Przyrostek, true);
    Z.WR = lista(Z.Strona, u"cbWR"_s + Przyrostek);
    Z.Ukl = lista(Z.Strona, u"cbUkl"_s + Przyrostek);
    Z.ROchr = lista(Z.Strona, o ? u"cbROchrInstPP"_s : u"cbROchrUrzPP"_s);
    Z.Klasa = lista(Z.Strona, o ? u"cbCzescPrzew"_s : u"cbKlasaUrz"_s);
    Z.Faza = lista(Z.Strona, u"cbFaza"_s + Przyrostek);
    Z.Uziem = lista(Z.Strona, o ? u"cbRodzUziemInst"_s : u"cbRodzUziemUrz"_s);
    Z.Sposob = lista(Z.Strona, o ? u"cbRodzElem"_s : u"cbSposobUrz"_s);
    Z.Ld = lista(Z.Strona, u"cbLd"_s + Przyrostek);
    Z.Td = lista(Z.Strona, u"cbTd"_s + Przyrostek);
    f->addRow(o ? u"Nazwa obwodu instalacji : "_s : u"Nazwa urządzenia : "_s, Z.eNazwa);
    f->addRow(u"Napięcie znamionowe [ V ] :"_s, Z.Uo);
    f->addRow(u"Warunki rażenia :"_s, Z.WR);
    f->addRow(u"* Układ sieci :"_s, Z.Ukl);
    f->addRow(u"* Rozwiązanie ochrony przeciwporażeniowej :"_s, Z.ROchr);
    f->addRow(o ? u"* Czy w obwodzie instalacji są części przewodzące dostępne lub obce, które wymagają "
                  u"przyłączenia przewodu PE lub PEN ?"_s
                : u"* Klasa ochronności :"_s,
              Z.Klasa);
    f->addRow(u"* Liczba faz :"_s, Z.Faza);
    f->addRow(o ? u"* Rodzaj uziemienia lub odbiornika :"_s : u"* Rodzaj uziemienia lub odbiornika :"_s,
              Z.Uziem);
    f->addRow(o ? u"Rodzaj elementów instalacji :"_s : u"Sposób użytkowania :"_s, Z.Sposob);
    f->addRow(u"Częstość dotyku :"_s, Z.Ld);
    f->addRow(u"Czas trwania dotyku :"_s, Z.Td);
    auto* u = new QLabel(kUwaga, Z.Strona);
    u->setWordWrap(true);
    f->addRow(u);
}

// The voltage for the calculation depends on three inputs, so the handlers of the text, the
// network and the phase count each call this. TypUkl counts from 0 and ukIT from 1, hence ukIT -
// 1; LiczFaz == 1 is the second entry of the phase list.
void TfrmParWejsc::PrzeliczNapiecie(const Zakladka& Z) {
    Dane.Napiecie = NapiecieZTekstu(Z.Uo->currentText(), Dane.TypUkl == ukIT - 1, Dane.LiczFaz == 1);
}

// Connects one tab to Dane. Network, protection solution, class and earthing form a chain: a
// choice may rebuild the lists after it, and the rebuilt ones lose their selection, so they are to
// be filled from top to bottom.
void TfrmParWejsc::PolaczZakladke(Zakladka& Z) {
    const bool o = Z.Obwod;
    const QList<PozycjaListy>& Uziemienia = o ? UziemieniaObwodu() : UziemieniaUrzadzenia();
    const QList<PozycjaListy>& Klasy = o ? CzesciPrzewodzace() : KlasyOchronnosci();
    // Refers to a member of Dane. The handlers can keep it, because a new DaneWePradNis is
    // assigned into the same object and does not replace it.
    qint16& Klasa = o ? Dane.CzescPrzew : Dane.KlasOchr;
    connect(Z.eNazwa, &QLineEdit::textChanged, this, [this](const QString& t) { Dane.Nazwa = t; });
    connect(Z.Uo, &QComboBox::editTextChanged, this, [this, &Z] { PrzeliczNapiecie(Z); });
    connect(Z.WR, &QComboBox::activated, this, [this](int i) { Dane.WarRaz = static_cast<qint16>(i); });
    connect(Z.Ukl, &QComboBox::activated, this, [this, &Z, &Uziemienia, &Klasy, &Klasa] {
        Dane.TypUkl = static_cast<qint16>(kod(Z.Ukl) - 1);
        const ListyZalezne L = ListyPoUkladzie(Z.Obwod, kod(Z.Ukl));
        przebuduj(Z.ROchr, RozwiazaniaOchrony(), L.Rozwiazania);
        przebuduj(Z.Klasa, Klasy, L.Klasy);
        przebuduj(Z.Uziem, Uziemienia, L.Uziemienia);
        // przebuduj emits nothing, so the dropped choices are withdrawn from Dane here; otherwise
        // bKryteriaClick would work with codes no longer selected on the tab.
        Dane.RozwOchr = Klasa = Dane.RodzUziem = -1;
        PrzeliczNapiecie(Z);
    });
    connect(Z.ROchr, &QComboBox::activated, this, [this, &Z, &Uziemienia, &Klasy, &Klasa] {
        Dane.RozwOchr = static_cast<qint16>(kod(Z.ROchr) - 1);
        const std::optional<ListyZalezne> L = ListyPoRozwiazaniu(Z.Obwod, Dane.TypUkl + 1, kod(Z.ROchr));
        // No lists for this combination: the following ones keep their items and selections.
        if (!L) return;
        przebuduj(Z.Klasa, Klasy, L->Klasy);
        przebuduj(Z.Uziem, Uziemienia, L->Uziemienia);
        Klasa = Dane.RodzUziem = -1;
    });
    connect(Z.Klasa, &QComboBox::activated, this, [this, &Z, &Uziemienia, &Klasa] {
        Klasa = static_cast<qint16>(kod(Z.Klasa) - 1);
        const std::optional<QList<int>> L =
            UziemieniaPoKlasie(Z.Obwod, Dane.TypUkl + 1, Dane.RozwOchr + 1, kod(Z.Klasa));
        if (!L) return;
        przebuduj(Z.Uziem, Uziemienia, *L);
        Dane.RodzUziem = -1;
    });
    connect(Z.Faza, &QComboBox::activated, this, [this, &Z](int i) {
        Dane.LiczFaz = static_cast<qint16>(i);
        PrzeliczNapiecie(Z);
    });
    connect(Z.Uziem, &QComboBox::activated, this,
            [this, &Z] { Dane.RodzUziem = static_cast<qint16>(kod(Z.Uziem) - 1); });
    connect(Z.Sposob, &QComboBox::activated, this,
            [this](int i) { Dane.SposUzytk = static_cast<qint16>(i); });
    connect(Z.Ld, &QComboBox::activated, this,
            [this](int i) { Dane.CzestoscDotyku = CzestoscDotykuZPozycji(i); });
    connect(Z.Td, &QComboBox::activated, this, [this](int i) { Dane.CzasDotyku = CzasDotykuZPozycji(i); });
}

void TfrmParWejsc::WczytajListy() {
    db::Transaction Tr(core::DajBazeDanych(), db::Transaction::Snapshot);
    db::Query q(Tr, u"SELECT IdPoz,NrElPoz,Nazwa FROM DDanePradNis ORDER BY IdPoz,NrElPoz"_s);
    q.exec();
    QMap<int, QList<std::pair<QString, int>>> Pozycje;
    // The lists end at the row "KONIEC" or at the last row.
    while (q.next()) {
        const QString Nazwa = q.value(2).toString();
        if (Nazwa == kKoniec) break;
        Pozycje[q.value(0).toInt()].append({Nazwa, q.value(1).toInt()});
    }
    while (q.next()) {
    }
    for (auto [Tag, Grupa] : {std::pair{1, rgTypPrac}, std::pair{2, rgZrodlo}}) {
        QStringList t;
        for (const auto& p : Pozycje.value(Tag))
            t << p.first;
        Grupa->SetItems(t);
    }
    for (auto it = m_listy.cbegin(); it != m_listy.cend(); ++it) {
        QComboBox* c = it.value();
        const QSignalBlocker b(c);
        c->clear();
        for (const auto& p : Pozycje.value(it.key()))
            c->addItem(p.first, p.second);
        // The first item added becomes the current one, so the selection is taken off again.
        bezWyboru(c);
    }
}

void TfrmParWejsc::WyczyscWybory() {
    for (QComboBox* c : m_listy)
        bezWyboru(c);
    for (QLineEdit* e : {Urz.eNazwa, Inst.eNazwa, eRPrac}) {
        const QSignalBlocker b(e);
        e->clear();
    }
    // The controls were emptied without signals, so Dane has to be emptied separately.
    Dane.Wyczysc();
}

// The callers ask for one tab at most; with none the whole tab control is hidden.
void TfrmParWejsc::PokazStrony(bool Urzadzenie, bool Instalacja, bool Praca) {
    pcDaneWe->setTabVisible(pcDaneWe->indexOf(tsUrz), Urzadzenie);
    pcDaneWe->setTabVisible(pcDaneWe->indexOf(tsInstal), Instalacja);
    pcDaneWe->setTabVisible(pcDaneWe->indexOf(tsRPrac), Praca);
    pcDaneWe->setVisible(Urzadzenie || Instalacja || Praca);
    if (Urzadzenie) pcDaneWe->setCurrentWidget(tsUrz);
    if (Instalacja) pcDaneWe->setCurrentWidget(tsInstal);
    if (Praca) pcDaneWe->setCurrentWidget(tsRPrac);
}

void TfrmParWejsc::rgTypPracClick() {
    // The first entry leads to the choice between device and circuit, any other straight to the
    // work tab. Either way the input made so far is dropped.
    const bool Uzytkownik = rgTypPrac->ItemIndex() == 0;
    PokazStrony(false, false, !Uzytkownik);
    rgZrodlo->SetItemIndex(-1);
    rgZrodlo->setVisible(Uzytkownik);
    WyczyscWybory();
}

void TfrmParWejsc::rgZrodloClick() {
    const int i = rgZrodlo->ItemIndex();
    PokazStrony(i == 0, i == 1, false);
    WyczyscWybory();
}

RodzajZrodla TfrmParWejsc::Rodzaj() const {
    // With nothing chosen the group gives -1 and the result is Praca; with the source group
    // unchosen it is Urzadzenie. bKryteriaClick therefore tests that group itself.
    if (rgTypPrac->ItemIndex() != 0) return RodzajZrodla::Praca;
    return rgZrodlo->ItemIndex() == 1 ? RodzajZrodla::Obwod : RodzajZrodla::Urzadzenie;
}

QString TfrmParWejsc::NazwaZrodla() const {
    switch (Rodzaj()) {
    case RodzajZrodla::Urzadzenie:
        return Urz.eNazwa->text();
    case RodzajZrodla::Obwod:
        return Inst.eNazwa->text();
    case RodzajZrodla::Praca:
        return eRPrac->text();
    }
    return {};
}

// Puts the choices into the stored form: codes and rows counted from 1, 0 for none. The voltage is
// read with both switches off and loses its fraction, whereas Dane.Napiecie on the device and
// circuit tabs takes network and phases into account.
ZrodloPradNis TfrmParWejsc::OpisZWyborow() const {
    ZrodloPradNis Z;
    Z.TypPrac = rgTypPrac->ItemIndex() + 1;
    if (Rodzaj() == RodzajZrodla::Praca) {
        Z.NapZmian = static_cast<int>(NapiecieZTekstu(cbUoRPrac->currentText(), false, false));
        Z.WarRaz = pozycja(cbWRRPrac);
        Z.RodzPrac = pozycja(cbRPrac);
        return Z;
    }
    const Zakladka& T = Rodzaj() == RodzajZrodla::Obwod ? Inst : Urz;
    Z.ZrodlCzyn = rgZrodlo->ItemIndex() + 1;
    Z.NapZmian = static_cast<int>(NapiecieZTekstu(T.Uo->currentText(), false, false));
    Z.WarRaz = pozycja(T.WR);
    Z.TypUkl = kod(T.Ukl);
    Z.RozwOchr = kod(T.ROchr);
    Z.KlasOchr = kod(T.Klasa);
    Z.LiczFaz = pozycja(T.Faza);
    Z.RodzUziem = kod(T.Uziem);
    Z.SposUzytk = pozycja(T.Sposob);
    Z.CzestDotyk = pozycja(T.Ld);
    Z.CzasTrwDotyk = pozycja(T.Td);
    return Z;
}

void TfrmParWejsc::bKryteriaClick() {
    const RodzajZrodla R = Rodzaj();
    const bool Zrodlo = R == RodzajZrodla::Praca || rgZrodlo->ItemIndex() >= 0;
    if (!Zrodlo || !Dane.Kompletne(R, cbRodzPom->currentIndex() >= 0)) {
        ui::prompter().message(kBrakParametrow, this);
        return;
    }
    if (Dane.Napiecie <= 0) {
        // The calculation takes no source without a voltage: refused before its criteria.
        ui::prompter().message(kNapiecieDodatnie, this);
        QComboBox* Uo = R == RodzajZrodla::Praca ? cbUoRPrac : R == RodzajZrodla::Obwod ? Inst.Uo : Urz.Uo;
        Uo->setFocus();
        if (Uo->lineEdit()) Uo->lineEdit()->selectAll();
        return;
    }
    ZrodloKryt Z{IdZrodl, PrawdCzastk, OpisZWyborow()};
    TfrmKryt& K = TfrmKryt::Forma();
    const DaneWePradNis& d = Dane;
    bool Wynik = false;
    switch (R) {
    case RodzajZrodla::Urzadzenie:
        // WarRaz is passed as a code from 1, the other choices as Dane holds them, from 0.
        Wynik = K.UstalWariant(Z, d.WarRaz + 1, d.TypUkl, d.Napiecie, d.CzestoscDotyku, d.CzasDotyku,
                               d.LiczFaz, d.KlasOchr, d.SposUzytk, d.RozwOchr, d.RodzUziem);
        break;
    case RodzajZrodla::Obwod:
        Wynik = K.UstalWariant100(Z, d.WarRaz + 1, d.TypUkl, d.Napiecie, d.CzestoscDotyku, d.CzasDotyku,
                                  d.LiczFaz, d.CzescPrzew, d.SposUzytk, d.RozwOchr, d.RodzUziem);
        break;
    case RodzajZrodla::Praca:
        Wynik = K.UstalWariantPracy(Z, d.WarRaz + 1, d.RodzPrac, d.Napiecie);
        break;
    }
    // Taken back even without saving, since a calculation may have changed the risk.
    IdZrodl = Z.IdZrodl;
    PrawdCzastk = Z.PrawdCzastk;
    // Cancelled, or no variant for the combination: this window stays open with its input for
    // another try.
    if (!Wynik) return;
    Dane.Zapisano = true;
    accept();
}

void TfrmParWejsc::bProtokolyClick() {
    // The protocols are gathered in their own window and written when the criteria window saves
    // the source.
    TfrmPradProt::Forma().WykonajForm(kIdPradNis);
}

void TfrmParWejsc::OdtworzZrodlo(int Id, const QString& NazwaZrodl) {
    std::optional<ZrodloPradNis> Z;
    if (m_tr) {
        // Through the caller's transaction a source the card has not committed yet is found as
        // well.
        Z = CzytajZrodlo(*m_tr, Id);
    } else {
        db::Transaction Tr(core::DajBazeDanych(), db::Transaction::Snapshot);
        Z = CzytajZrodlo(Tr, Id);
    }
    if (!Z) return;
    // Each choice as a user makes it, its handler rebuilding the lists the next one picks from.
    auto wybierzPozycje = [](QComboBox* c, int Pozycja) {
        if (Pozycja < 0 || Pozycja >= c->count()) return bezWyboru(c);
        c->setCurrentIndex(Pozycja);
        // setCurrentIndex does not emit activated, and that signal is what fills Dane and rebuilds
        // the dependent lists.
        emit c->activated(Pozycja);
    };
    // A code missing from the current list gives -1 and leaves the list without a choice.
    auto wybierzKod = [&](QComboBox* c, int Kod) { wybierzPozycje(c, c->findData(Kod)); };
    // The click handlers of both groups clear the input, so the groups come first and the fields
    // after them.
    rgTypPrac->SetItemIndex(Z->TypPrac - 1);
    rgTypPracClick();
    if (rgTypPrac->ItemIndex() != 0) {
        eRPrac->setText(NazwaZrodl);
        cbUoRPrac->setEditText(QString::number(Z->NapZmian));
        wybierzPozycje(cbWRRPrac, Z->WarRaz - 1);
        wybierzKod(cbRPrac, Z->RodzPrac);
        return;
    }
    rgZrodlo->SetItemIndex(Z->ZrodlCzyn - 1);
    rgZrodloClick();
    Zakladka& T = rgZrodlo->ItemIndex() == 1 ? Inst : Urz;
    T.eNazwa->setText(NazwaZrodl);
    // The network and phases are still unset at this point; the handlers of both compute the
    // voltage again further down.
    T.Uo->setEditText(QString::number(Z->NapZmian));
    wybierzPozycje(T.WR, Z->WarRaz - 1);
    // Network, protection, class and earthing go in this order, since each selection can rebuild
    // lists further down and would wipe out a choice already made there.
    wybierzKod(T.Ukl, Z->TypUkl);
    wybierzKod(T.ROchr, Z->RozwOchr);
    wybierzKod(T.Klasa, Z->KlasOchr);
    wybierzPozycje(T.Faza, Z->LiczFaz - 1);
    wybierzKod(T.Uziem, Z->RodzUziem);
    wybierzPozycje(T.Sposob, Z->SposUzytk - 1);
    wybierzPozycje(T.Ld, Z->CzestDotyk - 1);
    wybierzPozycje(T.Td, Z->CzasTrwDotyk - 1);
}

bool TfrmParWejsc::WykonajForm(int& IdZrodlWe, int& IdPomiesz, float PrawdCzastkWe, const QString& NazwaZrodl,
                               db::Transaction* Tr) {
    m_tr = Tr;
    TfrmKryt::Forma().Transakcja = Tr;
    // Its destructor takes the transaction away from both windows on each way out, an exception
    // included; they outlive this call and must not keep a pointer to it.
    struct Koniec {
        TfrmParWejsc* w;
        ~Koniec() {
            w->m_tr = nullptr;
            TfrmKryt::Forma().Transakcja = nullptr;
        }
    } koniec{this};
    IdZrodl = IdZrodlWe;
    PrawdCzastk = PrawdCzastkWe;
    // Nothing of the previous source is left to pass for this one's input.
    Dane = DaneWePradNis{};
    cbRodzPom->setCurrentIndex(-1);
    // Runs before OdtworzZrodlo, which needs the full lists to pick from, and before the groups
    // are reset, since it replaces their entries.
    WczytajListy();
    TfrmPradProt& Prot = TfrmPradProt::Forma();
    // Protocols entered for a previous source and not saved would otherwise be stored with this
    // one.
    Prot.Wyczysc();
    rgTypPrac->SetItemIndex(-1);
    rgZrodlo->SetItemIndex(-1);
    rgZrodlo->hide();
    PokazStrony(false, false, false);
    WyczyscWybory();
    if (IdZrodl != 0) {
        if (m_tr) {
            Prot.UstawProtokoly(CzytajProtokoly(*m_tr, IdZrodl, kRodzPradNis));
        } else {
            db::Transaction T(core::DajBazeDanych(), db::Transaction::Snapshot);
            Prot.UstawProtokoly(CzytajProtokoly(T, IdZrodl, kRodzPradNis));
        }
        cbRodzPom->setCurrentIndex(cbRodzPom->findData(IdPomiesz));
        OdtworzZrodlo(IdZrodl, NazwaZrodl);
    }
    exec();
    // Set on cancelling too: without a save it is the id passed in, after one that of the stored
    // source. IdPomiesz keeps the caller's value when no room is chosen.
    IdZrodlWe = IdZrodl;
    if (cbRodzPom->currentIndex() >= 0) IdPomiesz = cbRodzPom->currentData().toInt();
    return Dane.Zapisano;
}

} // namespace kelm::electrical
