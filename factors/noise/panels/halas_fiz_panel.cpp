/*
 * Builds the three groups of edits for harmful noise and keeps the multiples, the threshold label
 * and the group grades in step with what is typed. PokazPom writes a measurement into the edits,
 * CzytajPom reads them back, and in between the edits themselves are the state: each calculation
 * parses their texts again. Leaving a measured edit runs ObliczKrotnosc, which checks the text,
 * rounds, writes the multiples and ends in DajOcene, where the grades go to the callback. PokazPom
 * has to come before recomputation, because it stores the version that rounding and grading depend
 * on. The calculator works on its own edits, filled from the main ones at each opening.
 */
#include "factors/noise/panels/halas_fiz_panel.h"

#include "core/bit_btn_with_color.h"
#include "core/delphi.h"
#include "core/message_window.h"
#include "core/number_format.h"
#include "core/options.h"
#include "core/small_windows.h"
#include "core/utils.h"
#include "factors/noise/measurements.h"
#include "factors/noise/rules/pages.h"
#include "factors/noise/rules/rating.h"
#include "framework/entry_panel.h"
#include "framework/exposure_calculator.h"
#include "framework/family_registry.h"
#include "framework/measurement_session_window.h"
#include "platform/db/error_display.h"
#include "platform/ui/prompter.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::noise {

namespace {

// Handed to the shared rules on rounding and visibility, so that they answer for this kind of
// noise.
constexpr RodzajHalasu kRodzaj = RodzajHalasu::HalasFiz;

using framework::dataPomiaruOkna;
using framework::goraDol;
using namespace panele;

} // namespace

// All three groups are built here because the handlers cross between them: ObliczKrotnosc,
// connected in the first, also reads and writes the threshold edits made in the second. No handler
// may run before the last group exists.
TvofrmHalasFiz::TvofrmHalasFiz() {
    setObjectName(u"vofrmHalasFiz"_s);
    UtworzPanelWejscia();
    UtworzProgi();
    UtworzKalkulator();
}

TvofrmHalasFiz& TvofrmHalasFiz::Forma() {
    return framework::FamilyRegistry::current().panelForm<TvofrmHalasFiz>(u"TvofrmHalasFiz"_s);
}

void TvofrmHalasFiz::UtworzPanelWejscia() {
    gbHalasF = new QGroupBox(u"Hałas "_s, this);
    gbHalasF->setObjectName(u"gbHalasF"_s);
    auto* g = new QGridLayout(gbHalasF);
    g->addWidget(etykieta(gbHalasF, u"Wartość zmierzona"_s), 0, 1);
    g->addWidget(etykieta(gbHalasF, u"Wartość dopuszcz."_s), 0, 2);
    g->addWidget(etykieta(gbHalasF, u"Krotność "_s), 0, 3);
    // A row without a measured edit (zm null) is a further limit for the value measured in a row
    // above it, so column 1 stays empty there.
    auto wiersz = [&](int r, QLabel* opis, QLineEdit* zm, QLineEdit* dop, QLineEdit* kr) {
        g->addWidget(opis, r, 0);
        if (zm) g->addWidget(zm, r, 1);
        g->addWidget(dop, r, 2);
        g->addWidget(kr, r, 3);
    };
    QWidget* p = gbHalasF;
    // The edits are created and stored in their members inside the call. The pointers have to be
    // set here, before the connect calls further down use them.
    wiersz(1, etykieta(p, u"Poziom ekspozycji na hałas [dB]:"_s), eZmPoz = edycja(p, u"eZmPoz"_s, false),
           eDopPoz = edycja(p, u"eDopPoz"_s, true), eKrPoz = edycja(p, u"eKrPoz"_s, true));
    wiersz(2, etykieta(p, u"kobiety w ciąży :"_s), nullptr, eDopPozK = edycja(p, u"eDopPozK"_s, true),
           eKrPozK = edycja(p, u"eKrPozK"_s, true));
    wiersz(3, etykieta(p, u"młodociani :"_s), nullptr, eDopPozM = edycja(p, u"eDopPozM"_s, true),
           eKrPozM = edycja(p, u"eKrPozM"_s, true));
    wiersz(4, etykieta(p, u"Szczytowy poziom dźwięku C [dB]:"_s), eZmSz = edycja(p, u"eZmSz"_s, false),
           eDopSz = edycja(p, u"eDopSz"_s, true), eKrSz = edycja(p, u"eKrSz"_s, true));
    // The label is kept in a member, unlike those of the plain rows, because UstawWidocznosc hides
    // it together with its edits. The same holds for the maximum-level row of these groups.
    wiersz(5, lSzczKM = etykieta(p, u"młodociani i kobiety w ciąży :"_s, u"lSzczKM"_s), nullptr,
           eDopSzKM = edycja(p, u"eDopSzKM"_s, true), eKrSzKM = edycja(p, u"eKrSzKM"_s, true));
    wiersz(6, etykieta(p, u"Maksymalny poziom dźwięku A [dB]: "_s), eZmMaks = edycja(p, u"eZmMaks"_s, false),
           eDopMaks = edycja(p, u"eDopMaks"_s, true), eKrMaks = edycja(p, u"eKrMaks"_s, true));
    wiersz(7, lMaksKM = etykieta(p, u"młodociani i kobiety w ciąży :"_s, u"lMaksKM"_s), nullptr,
           eDopMaksKM = edycja(p, u"eDopMaksKM"_s, true), eKrMaksKM = edycja(p, u"eKrMaksKM"_s, true));

    // Takes rgPomiarGrupa as well and sets it. The ids of its buttons are the values of OkresPom:
    // PokazPom looks a button up by that number and CzytajPom stores the checked id.
    rgPomiar = grupaPomiaru(p, u"Pomiar poziomu ekspozycji:"_s, rgPomiarGrupa);
    g->addWidget(rgPomiar, 8, 0);

    pCNP = new QGroupBox(u"Niepewność [dB]"_s, p);
    pCNP->setObjectName(u"pCNP"_s);
    auto* cl = new QVBoxLayout(pCNP);
    // Walks over the addresses of the members, so that one loop can both create the edits and
    // store them. The object name is chosen by comparing the address, so another edit added to the
    // list needs its own branch, or it would be named eZmMaksNP.
    for (QLineEdit** e : {&eZmPozNP, &eZmSzNP, &eZmMaksNP}) {
        const QString nazwa = e == &eZmPozNP ? u"eZmPozNP"_s : e == &eZmSzNP ? u"eZmSzNP"_s : u"eZmMaksNP"_s;
        *e = edycja(pCNP, nazwa, false);
        cl->addWidget(*e);
        // The handler captures the widget pointer itself, not the address of the member it is
        // stored in.
        QLineEdit* edit = *e;
        connect(edit, &QLineEdit::editingFinished, this, db::guard([this, edit] { eCNPExit(edit); }, this));
    }
    g->addWidget(pCNP, 8, 1, 1, 2);

    bbKalkulator = przyciskKalkulatora(p);
    connect(bbKalkulator, &QPushButton::clicked, this, db::guard([this] { bbKalkulatorClick(); }, this));
    g->addWidget(bbKalkulator, 8, 3);

    // Only the measured values start a recomputation on leaving. The uncertainties reach the same
    // method through eCNPExit, which checks them first.
    for (QLineEdit* e : {eZmPoz, eZmSz, eZmMaks})
        connect(e, &QLineEdit::editingFinished, this, db::guard([this, e] { ObliczKrotnosc(e); }, this));
}

void TvofrmHalasFiz::UtworzProgi() {
    gbHalasFProgDz = new QGroupBox(u"Hałas - progi działania"_s, this);
    gbHalasFProgDz->setObjectName(u"gbHalasFProgDz"_s);
    QWidget* p = gbHalasFProgDz;
    auto* g = new QGridLayout(p);
    g->addWidget(etykieta(p, u"Wartość zmierzona"_s), 0, 1);
    g->addWidget(etykieta(p, u"Próg działania"_s), 0, 2);
    g->addWidget(etykieta(p, u"Poziom ekspozycji na hałas [dB]:"_s), 1, 0);
    g->addWidget(eZmPozProgDz = edycja(p, u"eZmPozProgDz"_s, true), 1, 1);
    g->addWidget(eProgDzPoz = edycja(p, u"eProgDzPoz"_s, false), 1, 2);
    g->addWidget(etykieta(p, u"Szczytowy poziom dźwięku C [dB]:"_s), 2, 0);
    g->addWidget(eZmSzProgDz = edycja(p, u"eZmSzProgDz"_s, true), 2, 1);
    g->addWidget(eProgDzSzcz = edycja(p, u"eProgDzSzcz"_s, false), 2, 2);
    // The text is only a starting value; ObliczKrotnosc replaces it whenever
    // EtykietaProguDzialania returns one.
    lProgDz = etykieta(p, u"Próg działania: nieprzekroczony"_s, u"lProgDz"_s);
    QFont f = lProgDz->font();
    f.setBold(true);
    lProgDz->setFont(f);
    g->addWidget(lProgDz, 3, 0, 1, 3);
    for (QLineEdit* e : {eZmPozProgDz, eZmSzProgDz})
        connect(e, &QLineEdit::editingFinished, this, db::guard([this, e] { ObliczKrotnosc(e); }, this));
}

void TvofrmHalasFiz::UtworzKalkulator() {
    gbHalasKalkulator = new QGroupBox(u"Hałas "_s, this);
    gbHalasKalkulator->setObjectName(u"gbHalasKalkulator"_s);
    QWidget* p = gbHalasKalkulator;
    auto* g = new QGridLayout(p);
    g->addWidget(etykieta(p, u"Równoważny poziom dźwięku A [dB]:"_s), 0, 0);
    g->addWidget(eRownPoz = edycja(p, u"eRownPoz"_s, false), 0, 1);
    // The flag passed by the arrows is the direction, true for up, and goes on unchanged to the
    // click method.
    g->addWidget(udRownPoz = goraDol(p, u"udRownPoz"_s, [this](bool w) { udRownPozClick(w); }), 0, 2);
    g->addWidget(etykieta(p, u"Czas ekspozycji na hałas [min]:"_s), 1, 0);
    g->addWidget(eCzas = edycja(p, u"eCzas"_s, false), 1, 1);
    g->addWidget(etykieta(p, u"Poziom ekspozycji odniesiony do 8-godzinnego dnia pracy [dB]: "_s), 2, 0);
    g->addWidget(ePoz8h = edycja(p, u"ePoz8h"_s, false), 2, 1);
    g->addWidget(udPoz8h = goraDol(p, u"udPoz8h"_s, [this](bool w) { udPoz8hClick(w); }), 2, 2);
    g->addWidget(etykieta(p, u"Wartość dopuszcz."_s), 3, 1);
    g->addWidget(etykieta(p, u"Krotność "_s), 3, 3);
    g->addWidget(etykieta(p, u"mężczyźni i kobiety :"_s), 4, 0);
    g->addWidget(eDopMK = edycja(p, u"eDopMK"_s, true), 4, 1);
    g->addWidget(eKrotnMK = edycja(p, u"eKrotnMK"_s, true), 4, 3);
    g->addWidget(etykieta(p, u"kobiety w ciąży :"_s), 5, 0);
    g->addWidget(eDopKc = edycja(p, u"eDopKc"_s, true), 5, 1);
    g->addWidget(eKrotnKc = edycja(p, u"eKrotnKc"_s, true), 5, 3);
    g->addWidget(etykieta(p, u"młodociani :"_s), 6, 0);
    g->addWidget(eDopMl = edycja(p, u"eDopMl"_s, true), 6, 1);
    g->addWidget(eKrotnMl = edycja(p, u"eKrotnMl"_s, true), 6, 3);
    // The time and the equivalent level are the two inputs of the same calculation, so leaving
    // either one runs eCzasExit.
    connect(eCzas, &QLineEdit::editingFinished, this, db::guard([this] { eCzasExit(); }, this));
    connect(eRownPoz, &QLineEdit::editingFinished, this, db::guard([this] { eCzasExit(); }, this));
}

// ---------------------------------------------------------------------------------------
// Showing and reading a measurement

void TvofrmHalasFiz::PokazPom(const TPomCzynnikaHalasFiz& P) {
    const struct {
        QLineEdit* e;
        float v;
    } wartosci[] = {{eZmPoz, P.ZmPoz},         {eDopPoz, P.DopPoz},       {eDopPozK, P.DopPozK},
                    {eDopPozM, P.DopPozM},     {eZmSz, P.ZmSzcz},         {eDopSz, P.DopSzcz},
                    {eDopSzKM, P.DopSzczKM},   {eZmMaks, P.ZmMaks},       {eDopMaks, P.DopMaks},
                    {eDopMaksKM, P.DopMaksKM}, {eZmPozNP, P.ZmPozNP},     {eZmSzNP, P.ZmSzczNP},
                    {eZmMaksNP, P.ZmMaksNP},   {eProgDzPoz, P.ProgDzPoz}, {eProgDzSzcz, P.ProgDzSzcz}};
    for (const auto& w : wartosci)
        w.e->setText(F(w.v));
    // The exposure level is compared through KrotnoscEnerg, the peak and maximum levels through
    // KrotnoscCisn. ObliczKrotnosc repeats the same pairing; if the two differed, a multiple would
    // change merely by leaving an edit.
    const struct {
        QLineEdit* e;
        float v;
    } krotnosci[] = {{eKrPoz, core::KrotnoscEnerg(P.ZmPoz, P.DopPoz)},
                     {eKrPozK, core::KrotnoscEnerg(P.ZmPoz, P.DopPozK)},
                     {eKrPozM, core::KrotnoscEnerg(P.ZmPoz, P.DopPozM)},
                     {eKrSz, core::KrotnoscCisn(P.ZmSzcz, P.DopSzcz)},
                     {eKrSzKM, core::KrotnoscCisn(P.ZmSzcz, P.DopSzczKM)},
                     {eKrMaks, core::KrotnoscCisn(P.ZmMaks, P.DopMaks)},
                     {eKrMaksKM, core::KrotnoscCisn(P.ZmMaks, P.DopMaksKM)}};
    for (const auto& k : krotnosci)
        k.e->setText(F(k.v));
    // If no button has the stored number, the selection stays as the previously shown measurement
    // left it.
    if (QAbstractButton* b = rgPomiarGrupa->button(P.OkresPom)) b->setChecked(true);
    // Later rounding, multiples and grading go by this copy of the version, as they have no
    // measurement at hand.
    WersjaHalasFiz = P.Wersja;
    eZmPozProgDz->setText(eZmPoz->text());
    eZmSzProgDz->setText(eZmSz->text());
}

void TvofrmHalasFiz::CzytajPom(TPomCzynnikaHalasFiz& P) const {
    // Every text first: a text that is not a number leaves the measurement as it was.
    DaneHalasFiz d = P;
    d.ZmPoz = czytaj(eZmPoz, zlyFormatLiczb());
    d.DopPoz = czytaj(eDopPoz, zlyFormatLiczb());
    d.DopPozK = czytaj(eDopPozK, zlyFormatLiczb());
    d.DopPozM = czytaj(eDopPozM, zlyFormatLiczb());
    d.ZmSzcz = czytaj(eZmSz, zlyFormatLiczb());
    d.DopSzcz = czytaj(eDopSz, zlyFormatLiczb());
    d.ZmMaks = czytaj(eZmMaks, zlyFormatLiczb());
    d.DopMaks = czytaj(eDopMaks, zlyFormatLiczb());
    // With no button checked Qt gives the id -1, which is stored as 0.
    d.OkresPom = std::max(0, rgPomiarGrupa->checkedId());
    d.DopMaksKM = czytaj(eDopMaksKM, zlyFormatLiczb());
    d.DopSzczKM = czytaj(eDopSzKM, zlyFormatLiczb());
    d.ZmPozNP = czytaj(eZmPozNP, zlyFormatLiczb());
    d.ZmSzczNP = czytaj(eZmSzNP, zlyFormatLiczb());
    d.ZmMaksNP = czytaj(eZmMaksNP, zlyFormatLiczb());
    // When the thresholds do not apply, d keeps the values copied from P, so the stored ones
    // survive whatever the hidden edits contain. A measurement without a date (DataPom 0) is asked
    // about with an invalid QDate.
    if (ProgiDzialaniaWidoczne(P.Wersja, P.DataPom > 0 ? core::toQDate(P.DataPom) : QDate())) {
        d.ProgDzPoz = czytaj(eProgDzPoz, zlyFormatLiczb());
        d.ProgDzSzcz = czytaj(eProgDzSzcz, zlyFormatLiczb());
    }
    // Assigns only the table's data, in one step after the last text has been read. The framework
    // part of the measurement is not touched.
    static_cast<DaneHalasFiz&>(P) = d;
}

// Only shows or hides controls. It does not store the version in WersjaHalasFiz, so calling it
// does not change how the panel rounds or grades.
void TvofrmHalasFiz::UstawWidocznosc(int Wersja) {
    const bool km = WierszeKMWidoczne(Wersja);
    for (QWidget* w :
         std::initializer_list<QWidget*>{eDopSzKM, eKrSzKM, eDopMaksKM, eKrMaksKM, lSzczKM, lMaksKM})
        w->setVisible(km);
    pCNP->setVisible(NiepewnoscWidoczna(kRodzaj, Wersja, core::Opcje().RyzykoCNP));
}

// ---------------------------------------------------------------------------------------
// Recomputation and rating

void TvofrmHalasFiz::ObliczKrotnosc(QLineEdit* Sender) {
    // A text that is not a number ends the pass here: multiples, label and grades stay as they
    // were. A call with nullptr skips this check.
    if (Sender && !sprawdzLiczbe(Sender, zlyFormatLiczb())) return;
    if (Sender == eZmPoz || Sender == eZmSz) {
        eZmPozProgDz->setText(eZmPoz->text());
        eZmSzProgDz->setText(eZmSz->text());
    }
    // An empty result leaves the label alone. The levels are read here as typed, before the
    // rounding below rewrites them.
    if (const auto l = EtykietaProguDzialania(dataPomiaruOkna(), liczba(eZmPoz), liczba(eZmSz),
                                              liczba(eProgDzPoz), liczba(eProgDzSzcz)))
        lProgDz->setText(*l);
    const bool wGore = ZaokraglajWGore(kRodzaj, MiejsceZaokraglenia::Panel, WersjaHalasFiz);
    // The rounded value is written back into the edit and read again below, so the multiples
    // always match the figure on screen. The order matters: reading the levels first would compute
    // from the unrounded ones.
    for (QLineEdit* e : {eZmPoz, eZmSz, eZmMaks}) {
        const float v = liczba(e);
        e->setText(wGore ? core::FormatujLiczbe(WGore(v)) : F(v));
    }
    const float poz = liczba(eZmPoz), sz = liczba(eZmSz), maks = liczba(eZmMaks);
    eKrPoz->setText(F(core::KrotnoscEnerg(poz, liczba(eDopPoz))));
    eKrPozK->setText(F(core::KrotnoscEnerg(poz, liczba(eDopPozK))));
    eKrPozM->setText(F(core::KrotnoscEnerg(poz, liczba(eDopPozM))));
    eKrSz->setText(F(core::KrotnoscCisn(sz, liczba(eDopSz))));
    eKrMaks->setText(F(core::KrotnoscCisn(maks, liczba(eDopMaks))));
    // In version 1 these two multiples keep the text PokazPom gave them. DajOcene still reads
    // them, but passes the version along with them.
    if (WersjaHalasFiz != 1) {
        eKrSzKM->setText(F(core::KrotnoscCisn(sz, liczba(eDopSzKM))));
        eKrMaksKM->setText(F(core::KrotnoscCisn(maks, liczba(eDopMaksKM))));
    }
    // Has to be set before DajOcene, which reads it: true when the kind calls with nullptr, false
    // when the user has left an edit.
    PominKomunikat = Sender == nullptr;
    DajOcene();
}

// Takes the multiples from their edits instead of computing them, so ObliczKrotnosc has to have
// written them first. Parameters of different groups share a measured value and its uncertainty
// and differ in limit and multiple: Poz, PozK and PozM all use eZmPoz and eZmPozNP.
void TvofrmHalasFiz::DajOcene() {
    auto parametr = [](QLineEdit* kr, QLineEdit* zm, QLineEdit* dop, QLineEdit* np) {
        return Parametr{liczba(kr), liczba(zm), liczba(dop), np ? liczba(np) : 0.f};
    };
    PanelHalasFiz p;
    p.Wersja = WersjaHalasFiz;
    p.Poz = parametr(eKrPoz, eZmPoz, eDopPoz, eZmPozNP);
    p.PozK = parametr(eKrPozK, eZmPoz, eDopPozK, eZmPozNP);
    p.PozM = parametr(eKrPozM, eZmPoz, eDopPozM, eZmPozNP);
    p.Szcz = parametr(eKrSz, eZmSz, eDopSz, eZmSzNP);
    p.SzczKM = parametr(eKrSzKM, eZmSz, eDopSzKM, eZmSzNP);
    p.Maks = parametr(eKrMaks, eZmMaks, eDopMaks, eZmMaksNP);
    p.MaksKM = parametr(eKrMaksKM, eZmMaks, eDopMaksKM, eZmMaksNP);
    p.ProgDzPoz = liczba(eProgDzPoz);

    przekazOcene(DajOceneHalasFiz(p, oknoPomiaru(), stanOstrzezenia(PominKomunikat)), PominKomunikat,
                 PrzekazOceneHalasFiz);
}

// A rejected uncertainty stops here, so the grades keep resting on the last pass.
void TvofrmHalasFiz::eCNPExit(QLineEdit* Sender) {
    if (sprawdzNiepewnosc(Sender)) ObliczKrotnosc(Sender);
}

// ---------------------------------------------------------------------------------------
// Calculator

void TvofrmHalasFiz::bbKalkulatorClick() {
    // Level and limits are copied at each opening, before the window is run, so the calculator
    // compares against the limits of the measurement now in the panel.
    wypelnijKalkulator({eRownPoz, eCzas, ePoz8h}, eZmPoz->text());
    eDopMK->setText(eDopPoz->text());
    eDopKc->setText(eDopPozK->text());
    eDopMl->setText(eDopPozM->text());
    framework::TfrmKalkulator& k = framework::DajFrmKalkulator();
    k.setProperty("helpContext", framework::TfrmKalkulator::KontekstPomocy);
    k.WykonajForm(gbHalasKalkulator, eCzas, 0, u"Poziomu ekspozycji odniesionego do 8h dnia pracy"_s,
                  [this](QObject*) { eCzasExit(); });
}

void TvofrmHalasFiz::eCzasExit() {
    // The multiples are refreshed only when the conversion reports success; otherwise the previous
    // ones stay.
    if (przeliczKalkulator({eRownPoz, eCzas, ePoz8h}, true)) ObliczKalkulator();
}

// Changes the 8-hour level directly and goes straight to the multiples, without the conversion in
// eCzasExit. The arrows of the equivalent level change an input instead, so udRownPozClick has to
// go through it.
void TvofrmHalasFiz::udPoz8hClick(bool wGore) {
    zmienPoziom8h({eRownPoz, eCzas, ePoz8h}, wGore);
    ObliczKalkulator();
}

void TvofrmHalasFiz::udRownPozClick(bool wGore) {
    zmienPoziomRown({eRownPoz, eCzas, ePoz8h}, wGore);
    eCzasExit();
}

void TvofrmHalasFiz::ObliczKalkulator() {
    const float poz = liczba(ePoz8h);
    const float mk = core::KrotnoscEnerg(poz, liczba(eDopMK));
    const float kc = core::KrotnoscEnerg(poz, liczba(eDopKc));
    const float ml = core::KrotnoscEnerg(poz, liczba(eDopMl));
    eKrotnMK->setText(F(mk));
    eKrotnKc->setText(F(kc));
    eKrotnMl->setText(F(ml));
    // Men and women share one limit (eDopMK), so mk fills the first two places; pregnant women and
    // juveniles follow with their own grades.
    framework::DajFrmKalkulator().UstawOcenyGrup(OcenKalkulatora(mk), OcenKalkulatora(mk),
                                                 OcenKalkulatora(kc), OcenKalkulatora(ml));
}

} // namespace kelm::noise
