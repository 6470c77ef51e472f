/*
 * Builds the ionizing radiation data form, moves a measurement's values in and out of it, and
 * keeps the risk points in step with the choices. A user's change runs cbEmaxUrzChange or
 * cbGrupaChange, which writes new points into a read-only edit; DajOcene then reads those edits,
 * sets the notes and passes the rating on. PokazPom fills the controls without recomputing, and
 * CzytajPom takes the points back from the edits. List positions are the stored values, with -1
 * for no choice.
 */
#include "factors/radiation/ionizing/panels/ionizing_panel.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "core/window_style.h"
#include "factors/radiation/ionizing/measurements.h"
#include "factors/radiation/rules/ionizing_points.h"
#include "framework/entry_panel.h"
#include "framework/family_registry.h"
#include "platform/db/error_display.h"
#include "platform/ui/prompter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;
using kelm::radiation::ListaJon;

namespace kelm::ionizing {

namespace {

constexpr ui::TColor kKolorUwagiJon = 255;
constexpr ui::TColor kKolorInfoJon = 8388608;
constexpr ui::TColor kKolorPunktowJon = 12632256;
constexpr ui::TColor kKolorPunktowJonWylaczonych = 4210752; // dark grey

const QString kUwagaUrz = u" Uwaga: Nie wszystkie parametry dla urządzenia zostały określone"_s;
const QString kUwagaSubst = u" Uwaga: Nie wszystkie parametry dla substancji promieniotwórczej zostały określone"_s;

// The index is reset after the items are added, because Qt selects the first item of a box that
// was empty. The position itself is what gets stored, so reordering the items of PozycjeJon would
// change the meaning of saved measurements.
QComboBox* lista(QWidget* Rodzic, const QString& Nazwa, ListaJon Pozycje) {
    auto* c = new QComboBox(Rodzic);
    c->setObjectName(Nazwa);
    c->addItems(radiation::PozycjeJon(Pozycje));
    c->setCurrentIndex(-1);
    return c;
}

QLineEdit* punkty(QWidget* Rodzic, const QString& Nazwa) {
    // The points are computed from the choices: typing over them would change the risk.
    QLineEdit* e = framework::edycjaPanelu(Rodzic, Nazwa, true);
    e->setAutoFillBackground(true);
    core::ustawKolor(e, kKolorPunktowJon, QPalette::Base);
    // Disabled (a computed card's data), the points stay readable on the grey.
    QPalette p = e->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, ui::toQColor(kKolorPunktowJonWylaczonych));
    e->setPalette(p);
    e->setMaximumWidth(60);
    return e;
}

QLabel* uwaga(QWidget* Rodzic, const QString& Nazwa) {
    QLabel* l = framework::etykietaPanelu(Rodzic, QString(), Nazwa);
    core::ustawKolorTekstu(l, kKolorUwagiJon);
    return l;
}

// Blocks the box's signals while a program sets it. The point handlers listen to activated, which
// Qt sends only for a user's choice, so showing a record never recalculates its points.
void ustaw(QComboBox* c, int Indeks) {
    const QSignalBlocker b(c);
    c->setCurrentIndex(Indeks);
}

// Empty or unreadable text counts as 0, which covers the device points that Wyczysc leaves blank.
int liczbaCalkowita(const QLineEdit* e) {
    return core::TryStrToInt(e->text()).value_or(0);
}

} // namespace

TfrmPromJon::TfrmPromJon() {
    setObjectName(u"frmPromJon"_s);
    setWindowTitle(u"Promieniowanie jonizujące"_s);
    // The groups come first because they create the notes cleared below.
    zbudujUrzadzenie();
    zbudujSubstancje();
    zbudujInformacje();
    // FormCreate: both notes cleared, the rating active.
    lUwagaUrz->clear();
    lUwagaSubst->clear();
    OcenaAktywna = true;
}

TfrmPromJon& TfrmPromJon::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmPromJon>(u"TfrmPromJon"_s);
}

void TfrmPromJon::zbudujUrzadzenie() {
    gbPromJonUrz = new QGroupBox(u"Promieniowanie jonizujące - urządzenie"_s, this);
    gbPromJonUrz->setObjectName(u"gbPromJonUrz"_s);
    QWidget* p = gbPromJonUrz;
    auto* g = new QGridLayout(p);
    g->addWidget(framework::etykietaPanelu(p, u"Nazwa urządzenia wytwarzającego promieniowanie jonizujące: "_s), 0, 0,
                 1, 2);
    eNazwaUrz = framework::edycjaPanelu(p, u"eNazwaUrz"_s, false);
    eNazwaUrz->setMaxLength(kDlugoscNazwy);
    g->addWidget(eNazwaUrz, 1, 0, 1, 2);
    cbEmaxUrz = lista(p, u"cbEmaxUrz"_s, ListaJon::EmaxUrz);
    cbImax = lista(p, u"cbImax"_s, ListaJon::Imax);
    cbBlokada = lista(p, u"cbBlokada"_s, ListaJon::Blokada);
    // r walks down the grid: the three choices take rows 2 to 4, the points row 5 and the note row
    // 6. The stretch then goes to the empty row 7, which keeps the controls at the top.
    int r = 2;
    for (const auto& [opis, c] : {std::pair{u"Energia Emax [kV]:"_s, cbEmaxUrz}, std::pair{u"Prąd Imax [mA]:"_s, cbImax},
                                  std::pair{u"Blokada/Osłonność:"_s, cbBlokada}}) {
        g->addWidget(framework::etykietaPanelu(p, opis), r, 0);
        g->addWidget(c, r++, 1);
        connect(c, &QComboBox::activated, this, db::guard([this] { cbEmaxUrzChange(); }, this));
    }
    g->addWidget(framework::etykietaPanelu(p, u"Wartość potencjalnego ryzyka zawodowego wynosi: "_s), r, 0);
    eWartRyzykaUrz = punkty(p, u"eWartRyzykaUrz"_s);
    g->addWidget(eWartRyzykaUrz, r++, 1);
    lUwagaUrz = uwaga(p, u"lUwagaUrz"_s);
    g->addWidget(lUwagaUrz, r++, 0, 1, 2);
    g->setRowStretch(r, 1);
    // The name earns no points, but an empty one counts as a missing parameter, so leaving the
    // field has to refresh the note too.
    connect(eNazwaUrz, &QLineEdit::editingFinished, this, db::guard([this] { cbEmaxUrzChange(); }, this));
}

void TfrmPromJon::zbudujSubstancje() {
    gbPromJonSubst = new QGroupBox(u"Promieniowanie jonizujące - substancja"_s, this);
    gbPromJonSubst->setObjectName(u"gbPromJonSubst"_s);
    QWidget* p = gbPromJonSubst;
    auto* g = new QGridLayout(p);
    g->addWidget(framework::etykietaPanelu(p, u"Nazwa substancji promieniotwórczej:"_s), 0, 0);
    eNazwaSubst = framework::edycjaPanelu(p, u"eNazwaSubst"_s, false);
    eNazwaSubst->setMaxLength(kDlugoscNazwy);
    g->addWidget(eNazwaSubst, 0, 1);
    g->addWidget(framework::etykietaPanelu(p, u"Grupa izotopów promieniotwórczych:"_s), 1, 0);
    cbGrupa = lista(p, u"cbGrupa"_s, ListaJon::Grupa);
    g->addWidget(cbGrupa, 1, 1);
    g->addWidget(framework::etykietaPanelu(p, u"Aktywność [MBq]:"_s), 2, 0);
    eAktyw = framework::edycjaPanelu(p, u"eAktyw"_s, false);
    g->addWidget(eAktyw, 2, 1);
    // Each row pairs a label and a list with the member that will hold the box, so the loop both
    // creates and stores it. This order only lays out the form; the order used for values and
    // points is that of WyborySubstancji.
    const struct {
        const char16_t *opis, *nazwa;
        ListaJon lista;
        QComboBox* TfrmPromJon::*pole;
    } wybory[] = {
        {u"Wykonywane czynności: ", u"cbTypCzynnosci", ListaJon::TypCzynnosci, &TfrmPromJon::cbTypCzynnosci},
        {u"Rodzaj  promieniowania: ", u"cbRodzPrm", ListaJon::RodzPrm, &TfrmPromJon::cbRodzPrm},
        {u"Półokres rozpadu T1/2: ", u"cbPolOkres", ListaJon::PolOkres, &TfrmPromJon::cbPolOkres},
        {u"Maksymalna energia promieniowania Emax [keV]: ", u"cbEmaxSubst", ListaJon::EmaxSubst,
         &TfrmPromJon::cbEmaxSubst},
        {u"Równoważna wartość stałej ekspozycyjnej [cGyh GBq m ]:", u"cbRownWartEksp", ListaJon::RownWartEksp,
         &TfrmPromJon::cbRownWartEksp},
        {u"Maksymalny zasięg promieniowania  beta w powietrzu:", u"cbMaxZasiegPrmBeta", ListaJon::MaxZasiegPrmBeta,
         &TfrmPromJon::cbMaxZasiegPrmBeta},
    };
    int r = 3;
    for (const auto& w : wybory) {
        QLabel* l = framework::etykietaPanelu(p, QString::fromUtf16(w.opis));
        if (w.lista == ListaJon::RownWartEksp) {
            // The unit's exponents as the small labels above it.
            l->setTextFormat(Qt::RichText);
            l->setText(u"Równoważna wartość stałej ekspozycyjnej [cGyh<sup>-1</sup> GBq<sup>-1</sup> "
                       u"m<sup>2</sup> ]:"_s);
        }
        g->addWidget(l, r, 0);
        this->*w.pole = lista(p, QString::fromUtf16(w.nazwa), w.lista);
        g->addWidget(this->*w.pole, r++, 1);
    }
    g->addWidget(framework::etykietaPanelu(p, u"Wartość potencjalnego ryzyka zawodowego wynosi: "_s), r, 0);
    eWartRyzykaSubst = punkty(p, u"eWartRyzykaSubst"_s);
    g->addWidget(eWartRyzykaSubst, r++, 1);
    lUwagaSubst = uwaga(p, u"lUwagaSubst"_s);
    g->addWidget(lUwagaSubst, r++, 0, 1, 2);
    g->setRowStretch(r, 1);
    // The group is connected apart from the other six because it is not in WyborySubstancji: it
    // acts on the points through the activity class.
    connect(cbGrupa, &QComboBox::activated, this, db::guard([this] { cbGrupaChange(); }, this));
    // Must follow the loop above, since WyborySubstancji returns the member pointers that the loop
    // fills.
    for (QComboBox* c : WyborySubstancji())
        connect(c, &QComboBox::activated, this, db::guard([this] { cbGrupaChange(); }, this));
    connect(eNazwaSubst, &QLineEdit::editingFinished, this, db::guard([this] { cbGrupaChange(); }, this));
    // The activity has its own handler, which checks the number before the points are recomputed.
    connect(eAktyw, &QLineEdit::editingFinished, this, db::guard([this] { eAktywExit(); }, this));
}

void TfrmPromJon::zbudujInformacje() {
    gbPromJonInfo = new QGroupBox(u"Informacja dodatkowa"_s, this);
    gbPromJonInfo->setObjectName(u"gbPromJonInfo"_s);
    auto* g = new QGridLayout(gbPromJonInfo);
    for (const QString& t :
         {u"Uwaga:"_s, u"Stwierdzono przekroczenie dawek promieniowania jonizującego u osób zatrudnionych na stanowisku"_s}) {
        QLabel* l = framework::etykietaPanelu(gbPromJonInfo, t);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        core::ustawKolorTekstu(l, kKolorInfoJon);
        // A fresh grid already reports one row, so the two lines land in rows 1 and 2, and the
        // stretch below goes to row 3.
        g->addWidget(l, g->rowCount(), 0);
    }
    g->setRowStretch(g->rowCount(), 1);
}

// The order is a contract. PokazPom and CzytajPom pair these boxes by index with their own lists
// of fields, and cbGrupaChange hands the positions to PunktySubstancji in the same order. A change
// here must be made in all of them.
std::array<QComboBox*, 6> TfrmPromJon::WyborySubstancji() const {
    return {cbTypCzynnosci, cbRodzPrm, cbPolOkres, cbEmaxSubst, cbRownWartEksp, cbMaxZasiegPrmBeta};
}

// Unreadable text gives 0, the same as no activity, and DajOcene reports it as missing. CzytajPom
// parses the text itself, because there a bad number must stop the save.
double TfrmPromJon::Aktywnosc() const {
    return core::TryStrToFloat(eAktyw->text()).value_or(0);
}

// Shows the stored points instead of computing them again, so opening a measurement does not alter
// it. DajOcene comes last because it reads the controls filled here.
void TfrmPromJon::PokazPom(const TPomCzynPromJon& Pom) {
    eNazwaUrz->setText(Pom.NazwaUrz);
    eWartRyzykaUrz->setText(QString::number(Pom.WartRyzykaUrz));
    ustaw(cbEmaxUrz, Pom.EmaxUrz);
    ustaw(cbImax, Pom.Imax);
    ustaw(cbBlokada, Pom.Blokada);
    eNazwaSubst->setText(Pom.NazwaSubst);
    eWartRyzykaSubst->setText(QString::number(Pom.WartRyzykaSubst));
    ustaw(cbGrupa, Pom.Grupa);
    eAktyw->setText(core::FormatujLiczbe(Pom.Aktyw));
    const std::array<qint16, 6> w{Pom.TypCzynnosci, Pom.RodzPrm,      Pom.PolOkres,
                                  Pom.EmaxSubst,    Pom.RownWartEksp, Pom.MaxZasiegPrmBeta};
    const auto c = WyborySubstancji();
    for (size_t i = 0; i < c.size(); ++i)
        ustaw(c[i], w[i]);
    // These two values have no control of their own. The form keeps them so that CzytajPom can
    // hand them back unchanged when nothing was edited.
    AktywPrzedz = Pom.AktywPrzedz;
    PrzekrDawka = Pom.PrzekrDawka;
    DajOcene();
}

void TfrmPromJon::CzytajPom(TPomCzynPromJon& Pom) const {
    // Checked before the first assignment, so an unreadable activity throws and leaves the
    // measurement as it was.
    const std::optional<double> aktyw = core::TryStrToFloat(eAktyw->text());
    if (!aktyw) throw core::Exception(u" Niepoprawna liczba !!!"_s);
    Pom.NazwaUrz = eNazwaUrz->text().left(kDlugoscNazwy);
    Pom.WartRyzykaUrz = qint16(liczbaCalkowita(eWartRyzykaUrz));
    Pom.EmaxUrz = qint16(cbEmaxUrz->currentIndex());
    Pom.Imax = qint16(cbImax->currentIndex());
    Pom.Blokada = qint16(cbBlokada->currentIndex());
    Pom.NazwaSubst = eNazwaSubst->text().left(kDlugoscNazwy);
    Pom.WartRyzykaSubst = qint16(liczbaCalkowita(eWartRyzykaSubst));
    Pom.Grupa = qint16(cbGrupa->currentIndex());
    Pom.Aktyw = float(*aktyw);
    Pom.AktywPrzedz = qint16(AktywPrzedz);
    const auto c = WyborySubstancji();
    qint16* pola[] = {&Pom.TypCzynnosci, &Pom.RodzPrm,      &Pom.PolOkres,
                      &Pom.EmaxSubst,    &Pom.RownWartEksp, &Pom.MaxZasiegPrmBeta};
    for (size_t i = 0; i < c.size(); ++i)
        *pola[i] = qint16(c[i]->currentIndex());
    Pom.PrzekrDawka = qint16(PrzekrDawka);
    // Comes last because the multiples are formed from the points read above.
    Pom.ObliczKrotn();
}

// Empties the entries without calling DajOcene, so the notes and the rating stay as they were
// until the next change or PokazPom. The dose flag is not touched either.
void TfrmPromJon::Wyczysc() {
    eNazwaUrz->clear();
    eWartRyzykaUrz->clear();
    eNazwaSubst->clear();
    eWartRyzykaSubst->setText(u"0"_s);
    eAktyw->setText(u"0.0"_s);
    AktywPrzedz = -1;
    // The boxes by name: a borrowed group box is not the form's child meanwhile.
    for (QComboBox* c : {cbEmaxUrz, cbImax, cbBlokada, cbGrupa})
        ustaw(c, -1);
    for (QComboBox* c : WyborySubstancji())
        ustaw(c, -1);
}

// A gap only brings up a note; the rating is still passed on from the points in the edits. For the
// substance, an activity of 0 counts as a gap, just like an empty name or an unchosen list.
void TfrmPromJon::DajOcene() {
    lUwagaUrz->clear();
    if (eNazwaUrz->text().isEmpty() || cbEmaxUrz->currentIndex() < 0 || cbImax->currentIndex() < 0 ||
        cbBlokada->currentIndex() < 0)
        lUwagaUrz->setText(kUwagaUrz);
    lUwagaSubst->clear();
    bool brak = eNazwaSubst->text().isEmpty() || cbGrupa->currentIndex() < 0 || Aktywnosc() == 0;
    for (QComboBox* c : WyborySubstancji())
        brak = brak || c->currentIndex() < 0;
    if (brak) lUwagaSubst->setText(kUwagaSubst);
    // Both point values come from the edits, so the handlers must write new points before calling
    // this method.
    const int kod =
        radiation::KodOcenyPomiaruJon(liczbaCalkowita(eWartRyzykaUrz), liczbaCalkowita(eWartRyzykaSubst));
    // The points do not depend on the worker group, so all four groups get the same code. Without
    // a receiver the notes are still updated.
    if (PrzekazOcene) PrzekazOcene(kod, kod, kod, kod, 0);
}

void TfrmPromJon::cbEmaxUrzChange() {
    // An unchosen list goes in as -1, so the points are recomputed even while the choices are
    // incomplete.
    eWartRyzykaUrz->setText(QString::number(
        radiation::PunktyUrzadzenia(cbEmaxUrz->currentIndex(), cbImax->currentIndex(), cbBlokada->currentIndex())));
    if (OcenaAktywna) DajOcene();
}

// The class has to be found first, because PunktySubstancji takes it together with the six
// choices. Without a group the class is 0 and KlasaAktywnosci is not asked; with the third group
// and 50 typed, it is called with 2 and 50.
void TfrmPromJon::cbGrupaChange() {
    AktywPrzedz = 0;
    if (cbGrupa->currentIndex() >= 0) AktywPrzedz = radiation::KlasaAktywnosci(cbGrupa->currentIndex(), Aktywnosc());
    std::array<int, 6> w{};
    const auto c = WyborySubstancji();
    for (size_t i = 0; i < c.size(); ++i)
        w[i] = c[i]->currentIndex();
    eWartRyzykaSubst->setText(QString::number(radiation::PunktySubstancji(AktywPrzedz, w)));
    // With the rating switched off the points still change in the edit, but neither the notes nor
    // the receiver hear of it.
    if (OcenaAktywna) DajOcene();
}

void TfrmPromJon::eAktywExit() {
    // A bad number brings a message and returns the focus to the field. The points and the class
    // stay those of the last accepted entry, because cbGrupaChange is not reached.
    if (!core::TryStrToFloat(eAktyw->text())) {
        ui::prompter().error(ui::programTitle(), u" Niepoprawna liczba !!!"_s, this);
        eAktyw->setFocus();
        return;
    }
    cbGrupaChange();
}

} // namespace kelm::ionizing
