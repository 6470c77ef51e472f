/*
 * Builds the entry box and the calculator box for onerous audible noise and keeps levels, limits,
 * multiples and grades consistent while the user works. PokazPom fills the edits from a
 * measurement and CzytajPom collects them again. In between, leaving an edit leads through
 * ObliczKrotnosc to DajOcene, which rates what the edits show and passes the result on through
 * PrzekazOceneHalasUc. WersjaHalasUc steers rounding and rating and must match the measurement on
 * display. The calculator works on edits of its own, which are filled from the panel each time it
 * is opened.
 */
#include "factors/noise/panels/halas_uc_panel.h"

#include "core/bit_btn_with_color.h"
#include "core/delphi.h"
#include "core/number_format.h"
#include "core/options.h"
#include "core/utils.h"
#include "factors/noise/measurements.h"
#include "factors/noise/panels/panel_common.h"
#include "factors/noise/room_type_dialogs.h"
#include "factors/noise/rules/pages.h"
#include "factors/noise/rules/rating.h"
#include "framework/entry_panel.h"
#include "framework/exposure_calculator.h"
#include "framework/family_registry.h"
#include "platform/db/error_display.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::noise {

using namespace panele;

TvofrmHalasUc::TvofrmHalasUc() {
    setObjectName(u"vofrmHalasUc"_s);
    // Both boxes are children of this panel, so Qt frees them with it.
    UtworzPanelWejscia();
    UtworzKalkulator();
}

TvofrmHalasUc& TvofrmHalasUc::Forma() {
    return framework::FamilyRegistry::current().panelForm<TvofrmHalasUc>(u"TvofrmHalasUc"_s);
}

void TvofrmHalasUc::UtworzPanelWejscia() {
    gbHalasU = new QGroupBox(u"Hałas "_s, this);
    gbHalasU->setObjectName(u"gbHalasU"_s);
    QWidget* p = gbHalasU;
    auto* g = new QGridLayout(p);
    g->addWidget(etykieta(p, u"Wartość  zmierzona"_s), 0, 1);
    g->addWidget(etykieta(p, u"Wartość  dopuszczalna "_s), 0, 2);
    g->addWidget(etykieta(p, u"Krotność"_s), 0, 3);
    // Places one parameter per grid row. zm may be null: the rows for pregnant women and juveniles
    // have no measured edit, because they are judged against the level in the row above. The
    // assignments in the arguments set the members before the lambda body runs.
    auto wiersz = [&](int r, QLabel* opis, QLineEdit* zm, QLineEdit* dop, QLineEdit* kr) {
        g->addWidget(opis, r, 0);
        if (zm) g->addWidget(zm, r, 1);
        g->addWidget(dop, r, 2);
        g->addWidget(kr, r, 3);
    };
    wiersz(1, etykieta(p, u"a) Równoważny poziom dźwięku A [dB]: "_s), eZmPoz = edycja(p, u"eZmPoz"_s, false),
           eDopPoz = edycja(p, u"eDopPoz"_s, true), eKrPoz = edycja(p, u"eKrPoz"_s, true));
    wiersz(2, etykieta(p, u"b) Szczytowy poziom dźwięku C [dB]:"_s), eZmSz = edycja(p, u"eZmSz"_s, false),
           eDopSz = edycja(p, u"eDopSz"_s, true), eKrSz = edycja(p, u"eKrSz"_s, true));
    wiersz(3, lSzczKM = etykieta(p, u"kobiety w ciąży, młodociani : "_s, u"lSzczKM"_s), nullptr,
           eDopSzKM = edycja(p, u"eDopSzKM"_s, true), eKrSzKM = edycja(p, u"eKrSzKM"_s, true));
    wiersz(4, etykieta(p, u"c) Maksymalny poziom dźwięku A [dB]:"_s),
           eZmMaks = edycja(p, u"eZmMaks"_s, false), eDopMaks = edycja(p, u"eDopMaks"_s, true),
           eKrMaks = edycja(p, u"eKrMaks"_s, true));
    wiersz(5, lMaksKM = etykieta(p, u"kobiety w ciąży, młodociani : "_s, u"lMaksKM"_s), nullptr,
           eDopMaksKM = edycja(p, u"eDopMaksKM"_s, true), eKrMaksKM = edycja(p, u"eKrMaksKM"_s, true));
    // Starts empty and is filled by PokazPom. Word wrap lets a long room description break over
    // lines across all four columns.
    lRodzPom = etykieta(p, QString(), u"lRodzPom"_s);
    lRodzPom->setWordWrap(true);
    g->addWidget(lRodzPom, 6, 0, 1, 4);

    pCNP = new QGroupBox(u"Niepewność [dB]"_s, p);
    pCNP->setObjectName(u"pCNP"_s);
    auto* cl = new QVBoxLayout(pCNP);
    // The table holds the address of each member, so the loop can create the edit and store it in
    // the right field in one step. The texts are the object names.
    const struct {
        QLineEdit** e;
        const char16_t* nazwa;
    } niepewnosci[] = {{&eZmPozNP, u"eZmPozNP"}, {&eZmSzNP, u"eZmSzNP"}, {&eZmMaksNP, u"eZmMaksNP"}};
    for (const auto& n : niepewnosci) {
        QLineEdit* e = *n.e = edycja(pCNP, QString::fromUtf16(n.nazwa), false);
        cl->addWidget(e);
        connect(e, &QLineEdit::editingFinished, this, db::guard([this, e] { eCNPExit(e); }, this));
    }
    g->addWidget(pCNP, 7, 1, 1, 2);

    bbKalkulator = przyciskKalkulatora(p);
    connect(bbKalkulator, &QPushButton::clicked, this, db::guard([this] { bbKalkulatorClick(); }, this));
    g->addWidget(bbKalkulator, 7, 3);

    // Only the three measured levels start a recomputation directly; the uncertainties go through
    // eCNPExit first. Capturing e by value keeps the right edit for each connection.
    for (QLineEdit* e : {eZmPoz, eZmSz, eZmMaks})
        connect(e, &QLineEdit::editingFinished, this, db::guard([this, e] { ObliczKrotnosc(e); }, this));
}

void TvofrmHalasUc::UtworzKalkulator() {
    gbHalasKalkulator = new QGroupBox(u"Hałas "_s, this);
    gbHalasKalkulator->setObjectName(u"gbHalasKalkulator"_s);
    QWidget* p = gbHalasKalkulator;
    auto* g = new QGridLayout(p);
    g->addWidget(etykieta(p, u"Równoważny poziom dźwięku A [dB]:"_s), 0, 0);
    g->addWidget(eRownPoz = edycja(p, u"eRownPoz"_s, false), 0, 1);
    g->addWidget(udRownPoz = framework::goraDol(p, u"udRownPoz"_s, [this](bool w) { udRownPozClick(w); }), 0,
                 2);
    g->addWidget(etykieta(p, u"Czas ekspozycji na hałas [min]:"_s), 1, 0);
    g->addWidget(eCzas = edycja(p, u"eCzas"_s, false), 1, 1);
    g->addWidget(etykieta(p, u"Poziom ekspozycji odniesiony do 8-godzinnego dnia pracy [dB]: "_s), 2, 0);
    g->addWidget(ePoz8h = edycja(p, u"ePoz8h"_s, false), 2, 1);
    g->addWidget(udPoz8h = framework::goraDol(p, u"udPoz8h"_s, [this](bool w) { udPoz8hClick(w); }), 2, 2);
    g->addWidget(etykieta(p, u"Wartość dopuszcz."_s), 3, 1);
    g->addWidget(etykieta(p, u"Krotność "_s), 3, 2);
    g->addWidget(eDopMK = edycja(p, u"eDopMK"_s, true), 4, 1);
    g->addWidget(eKrotnMK = edycja(p, u"eKrotnMK"_s, true), 4, 2);
    // Both inputs lead to the same handler, as the level referred to 8 hours depends on the time
    // as well as on the measured level.
    connect(eCzas, &QLineEdit::editingFinished, this, db::guard([this] { eCzasExit(); }, this));
    connect(eRownPoz, &QLineEdit::editingFinished, this, db::guard([this] { eCzasExit(); }, this));
}

// ---------------------------------------------------------------------------------------
// Showing and reading a measurement

void TvofrmHalasUc::PokazPom(const TPomCzynnikaHalasUc& P) {
    // Pairs each edit with its stored value so that all get the same formatting. The values are
    // shown as stored, without the rounding that ObliczKrotnosc may apply.
    const struct {
        QLineEdit* e;
        float v;
    } wartosci[] = {{eZmPoz, P.ZmPoz},     {eDopPoz, P.DopPoz},       {eZmSz, P.ZmSzcz},
                    {eDopSz, P.DopSzcz},   {eDopSzKM, P.DopSzczKM},   {eZmMaks, P.ZmMaks},
                    {eDopMaks, P.DopMaks}, {eDopMaksKM, P.DopMaksKM}, {eZmPozNP, P.ZmPozNP},
                    {eZmSzNP, P.ZmSzczNP}, {eZmMaksNP, P.ZmMaksNP}};
    for (const auto& w : wartosci)
        w.e->setText(F(w.v));
    // The equivalent level is compared by KrotnoscEnerg, the peak and maximum levels by
    // KrotnoscCisn. ObliczKrotnosc uses the same pairing, and the two have to change together. The
    // KM multiples reuse the measured level of the general row.
    eKrPoz->setText(F(core::KrotnoscEnerg(P.ZmPoz, P.DopPoz)));
    eKrSz->setText(F(core::KrotnoscCisn(P.ZmSzcz, P.DopSzcz)));
    eKrSzKM->setText(F(core::KrotnoscCisn(P.ZmSzcz, P.DopSzczKM)));
    eKrMaks->setText(F(core::KrotnoscCisn(P.ZmMaks, P.DopMaks)));
    eKrMaksKM->setText(F(core::KrotnoscCisn(P.ZmMaks, P.DopMaksKM)));
    // The room: the label of the room-type dialog's item; an unknown type keeps the text.
    if (const QLabel* l = TfrmRodzPomH::Forma().findChild<QLabel*>(u"l"_s + QString::number(P.TypPom)))
        lRodzPom->setText(l->text());
}

void TvofrmHalasUc::CzytajPom(TPomCzynnikaHalasUc& P) const {
    // Reading goes into a copy, so a text that czytaj refuses with an exception leaves the
    // measurement entirely unchanged.
    DaneHalasUc d = P;
    d.ZmPoz = czytaj(eZmPoz, zlyFormatLiczb());
    d.DopPoz = czytaj(eDopPoz, zlyFormatLiczb());
    d.ZmSzcz = czytaj(eZmSz, zlyFormatLiczb());
    d.DopSzcz = czytaj(eDopSz, zlyFormatLiczb());
    d.ZmMaks = czytaj(eZmMaks, zlyFormatLiczb());
    d.DopMaks = czytaj(eDopMaks, zlyFormatLiczb());
    // Before version 2 these fields are not read, so their stored values survive and a bad text in
    // one of their edits cannot stop the reading.
    if (P.Wersja >= 2) {
        d.DopMaksKM = czytaj(eDopMaksKM, zlyFormatLiczb());
        d.DopSzczKM = czytaj(eDopSzKM, zlyFormatLiczb());
        d.ZmPozNP = czytaj(eZmPozNP, zlyFormatLiczb());
        d.ZmSzczNP = czytaj(eZmSzNP, zlyFormatLiczb());
        d.ZmMaksNP = czytaj(eZmMaksNP, zlyFormatLiczb());
    }
    // Assigns the DaneHalasUc part alone and leaves the rest of the measurement object as it was.
    static_cast<DaneHalasUc&>(P) = d;
}

void TvofrmHalasUc::UstawWidocznosc(int Wersja) {
    const bool km = WierszeKMWidoczneHalasUc(Wersja);
    // The type is spelled out because the list mixes line edits and labels, for which no common
    // element type would be deduced. Labels are hidden with their edits so that no caption is left
    // without a value.
    for (QWidget* w :
         std::initializer_list<QWidget*>{eDopSzKM, eKrSzKM, eDopMaksKM, eKrMaksKM, lSzczKM, lMaksKM})
        w->setVisible(km);
    pCNP->setVisible(NiepewnoscWidoczna(RodzajHalasu::HalasUc, Wersja, core::Opcje().RyzykoCNP));
}

// ---------------------------------------------------------------------------------------
// Recomputation and rating

void TvofrmHalasUc::ObliczKrotnosc(QLineEdit* Sender) {
    // Without a Sender there is no single edit to check, so the recomputation goes ahead at once.
    // A refused text ends the call before any edit is rewritten.
    if (Sender && !sprawdzLiczbe(Sender, zlyFormatLiczb())) return;
    // The version comes from the member, which PokazPom does not set, so it must be right before
    // the first recomputation.
    const bool wGore = ZaokraglajWGore(RodzajHalasu::HalasUc, MiejsceZaokraglenia::Panel, WersjaHalasUc);
    for (QLineEdit* e : {eZmPoz, eZmSz, eZmMaks}) {
        const float v = liczba(e);
        e->setText(wGore ? core::FormatujLiczbe(WGore(v)) : F(v));
    }
    // Read again after the loop, so that the multiples rest on the rounded levels now on display
    // and not on what was typed.
    const float poz = liczba(eZmPoz), sz = liczba(eZmSz), maks = liczba(eZmMaks);
    eKrPoz->setText(F(core::KrotnoscEnerg(poz, liczba(eDopPoz))));
    eKrSz->setText(F(core::KrotnoscCisn(sz, liczba(eDopSz))));
    eKrMaks->setText(F(core::KrotnoscCisn(maks, liczba(eDopMaks))));
    eKrSzKM->setText(F(core::KrotnoscCisn(sz, liczba(eDopSzKM))));
    eKrMaksKM->setText(F(core::KrotnoscCisn(maks, liczba(eDopMaksKM))));
    // True when the program and not the user asked for the recomputation. DajOcene uses it to hold
    // back messages, so it must be set before that call.
    PominKomunikat = Sender == nullptr;
    DajOcene();
}

void TvofrmHalasUc::DajOcene() {
    // Gathers the four figures of one parameter in the order multiple, level, limit, uncertainty.
    // They come from the edits, so ObliczKrotnosc has to write the multiples first. The KM
    // parameters below pass the same level and uncertainty edits as the general ones.
    auto parametr = [](QLineEdit* kr, QLineEdit* zm, QLineEdit* dop, QLineEdit* np) {
        return Parametr{liczba(kr), liczba(zm), liczba(dop), liczba(np)};
    };
    PanelHalasUc p;
    p.Wersja = WersjaHalasUc;
    p.Poz = parametr(eKrPoz, eZmPoz, eDopPoz, eZmPozNP);
    p.Szcz = parametr(eKrSz, eZmSz, eDopSz, eZmSzNP);
    p.SzczKM = parametr(eKrSzKM, eZmSz, eDopSzKM, eZmSzNP);
    p.Maks = parametr(eKrMaks, eZmMaks, eDopMaks, eZmMaksNP);
    p.MaksKM = parametr(eKrMaksKM, eZmMaks, eDopMaksKM, eZmMaksNP);
    przekazOcene(DajOceneHalasUc(p, oknoPomiaru(), stanOstrzezenia(PominKomunikat)), PominKomunikat,
                 PrzekazOceneHalasUc);
}

void TvofrmHalasUc::eCNPExit(QLineEdit* Sender) {
    // The uncertainty leaves the multiples as they are but enters the rating, so an accepted value
    // runs the full recomputation to get there.
    if (sprawdzNiepewnosc(Sender)) ObliczKrotnosc(Sender);
}

// ---------------------------------------------------------------------------------------
// Calculator

void TvofrmHalasUc::bbKalkulatorClick() {
    // Level and limit are copied from the panel before the form takes the box. Both are texts, so
    // the calculator works with the figures as currently shown, stored or not.
    wypelnijKalkulator({eRownPoz, eCzas, ePoz8h}, eZmPoz->text());
    eDopMK->setText(eDopPoz->text());
    framework::TfrmKalkulator& k = framework::DajFrmKalkulator();
    k.setProperty("helpContext", 33050103);
    k.WykonajForm(gbHalasKalkulator, eCzas, 0, u"Poziomu ekspozycji odniesionego do 8h dnia pracy"_s,
                  [this](QObject*) { eCzasExit(); });
}

void TvofrmHalasUc::eCzasExit() {
    // When przeliczKalkulator returns false, the last multiple and grades remain in place.
    if (przeliczKalkulator({eRownPoz, eCzas, ePoz8h}, true)) ObliczKalkulator();
}

void TvofrmHalasUc::udPoz8hClick(bool wGore) {
    // Goes straight to the multiple, because the stepped value is itself the one compared with the
    // limit. A step of the measured level instead passes through eCzasExit to renew the 8-hour
    // level first.
    zmienPoziom8h({eRownPoz, eCzas, ePoz8h}, wGore);
    ObliczKalkulator();
}

void TvofrmHalasUc::udRownPozClick(bool wGore) {
    zmienPoziomRown({eRownPoz, eCzas, ePoz8h}, wGore);
    eCzasExit();
}

void TvofrmHalasUc::ObliczKalkulator() {
    const float mk = core::KrotnoscEnerg(liczba(ePoz8h), liczba(eDopMK));
    eKrotnMK->setText(F(mk));
    // This box has a single limit, so all four worker groups receive the same grade, taken from
    // the computed multiple and not from its formatted text.
    const int poziom = OcenKalkulatora(mk);
    framework::DajFrmKalkulator().UstawOcenyGrup(poziom, poziom, poziom, poziom);
}

} // namespace kelm::noise
