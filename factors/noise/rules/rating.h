#pragma once
// Rating of the noise entry panels: the risk level of a multiple, the period until the next
// measurement joined into the grade code (KodOcenyZOkresem), the uncertainty check, the rating
// pass of each panel (DajOcene, DajOcenePasm), the calculator's rating and the uncertainty entry.
//
// Called by the entry panels TvofrmHalasFiz, TvofrmHalasUc, TvofrmHalasInfraFiz,
// TvofrmHalasInfraUc and TvofrmHalasUltra: a panel gathers its edits (multiples as they are
// shown), calls its pass with what it reads from the session window, shows the warning when
// the result carries one, stores the flags back and hands the codes to the rating callback
// with the next-measurement date 0.

#include "factors/noise/rules/versions.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace kelm::noise {

// ---------------------------------------------------------------------------------------
// Levels and codes

// Risk level of a multiple: below 0.5 small (10), up to 1 medium (20), above 1 large (30);
// with PolowaMala a multiple of exactly 0.5 is small too.
int PoziomZKrotnosci(float k, bool PolowaMala);
// The calculator's level (OcenKalkulatora): 0.5 and below small, whatever the date.
int OcenKalkulatora(float k);
// The grade code: the level's digits followed by the period text (10 and "24" give 1024; an
// empty period leaves the level).
int KodOcenyZOkresem(int Poziom, const QString& Okres);
// A multiple as its edit shows it (FormatujLiczbe read back): the panels rate what they show.
float KrotnoscWyswietlana(float k);

// ---------------------------------------------------------------------------------------
// What a rating pass reads from the session window

struct Zatrudnieni {
    int Mezczyzn = 0, Kobiet = 0, KobietWCiazy = 0, Mlodocianych = 0, MlodocianychKobiet = 0;
};

// TfrmPomiar.GrupaM, GrupaK, GrupaKC, GrupaMl: set before each group is rated.
struct SelektoryGrup {
    int M = 0, K = 0, KC = 0, Ml = 0;
    bool operator==(const SelektoryGrup&) const = default;
};

struct OknoPomiaru {
    QDate DataPom;        // the measurement date (eData); null when empty
    QDate DataSesji;      // the session's date (read by onerous infrasound only)
    bool Aktywne = false; // the session window is the active window
    bool RyzykoCNP = false;
    Zatrudnieni Ile;
    // TfrmPomiar.SprawdzPoprzPomiar(threshold text, months) for the groups selected; called
    // only when the multiple is small enough to allow "no further measurement".
    std::function<bool(const SelektoryGrup&, const QString& Prog, int Miesiace)> SprawdzPoprzPomiar;
    // TfrmPomiar.SprawdzPoprzPomiar01 (onerous infrasound).
    std::function<bool(const SelektoryGrup&)> SprawdzPoprzPomiar01;
};

// The warning flags that outlive a pass: the panel's PominKomunikat and the session window's
// warning request (TfrmPomiar.SprawdzNiepewnosc).
struct StanOstrzezenia {
    bool PominKomunikat = false;
    bool ZadanieOstrzezenia = false;
    bool operator==(const StanOstrzezenia&) const = default;
};

// The four codes handed to the rating callback: men, women, pregnant women, juveniles.
struct KodyOceny {
    int M = 0, K = 0, KC = 0, Ml = 0;
    bool operator==(const KodyOceny&) const = default;
};

struct WynikOceny {
    KodyOceny Kody;
    bool Watpliwa = false;       // the uncertainty makes a grade doubtful
    QString Ostrzezenie;         // not empty: show it in the message window (once per pass)
    StanOstrzezenia Stan;        // the flags after the pass
    std::optional<int> OcenaCNP; // set on the current measurement (active window, option on)
    SelektoryGrup Selektory;     // as the pass left them
};

// One rated parameter: its multiple as shown and the edits it came from (measured level,
// admissible level, uncertainty).
struct Parametr {
    float Krotnosc = 0;
    float L = 0, Ldop = 0, U = 0;
};

// ---------------------------------------------------------------------------------------
// Rating passes

// Harmful noise (TvofrmHalasFiz.DajOcene).
struct PanelHalasFiz {
    int Wersja = 0;
    Parametr Poz, PozK, PozM; // a) against the limits of men and women, pregnant women, juveniles
    Parametr Szcz, SzczKM;    // b)
    Parametr Maks, MaksKM;    // c)
    float ProgDzPoz = 0;      // the action threshold of a) (eProgDzPoz)
};
WynikOceny DajOceneHalasFiz(const PanelHalasFiz& Panel, const OknoPomiaru& Okno, StanOstrzezenia Stan);

// Onerous noise (TvofrmHalasUc.DajOcene): adults, then pregnant women and juveniles together.
struct PanelHalasUc {
    int Wersja = 0;
    Parametr Poz, Szcz, SzczKM, Maks, MaksKM;
};
WynikOceny DajOceneHalasUc(const PanelHalasUc& Panel, const OknoPomiaru& Okno, StanOstrzezenia Stan);

// Harmful infrasound, octave bands (DajOcenePasm): no period, no uncertainty.
struct PasmoPaneluInfraFiz {
    float KrPoz = 0, KrPozKM = 0, KrMaks = 0;
};
KodyOceny DajOcenePasmInfraFiz(const std::array<PasmoPaneluInfraFiz, 4>& Pasma, const QDate& DataPom);

// Harmful infrasound, G-weighted level and peak level (DajOcene).
struct PanelInfraFiz {
    int Wersja = 0;
    Parametr G, GKM;       // eRPozG against eDopG, eDopGKM
    Parametr Szcz, SzczKM; // eSzcz against eDopSzcz, eDopSzczKM
};
WynikOceny DajOceneInfraFiz(const PanelInfraFiz& Panel, const OknoPomiaru& Okno, StanOstrzezenia Stan);

// Onerous infrasound, octave bands: one level for every group.
struct PasmoPaneluInfraUc {
    float KrPoz = 0, KrMaks = 0;
};
KodyOceny DajOcenePasmInfraUc(const std::array<PasmoPaneluInfraUc, 4>& Pasma, const QDate& DataPom);

// Onerous infrasound, G-weighted levels (DajOcene); Te is "0" while the conceptual-work box
// is cleared.
struct PanelInfraUc {
    Parametr G8h, G8hKM, Te;
};
WynikOceny DajOceneInfraUc(const PanelInfraUc& Panel, const OknoPomiaru& Okno, StanOstrzezenia Stan);

// Ultrasound version 1 (DajOcenePasm): a maximum level above its limit rates every group 30.
struct PasmoPaneluUltra1 {
    float KrPoz = 0, KrPozM = 0, KrPozK = 0;
    float Maks = 0, DopMaks = 0; // eMaks, eDopMaks
};
// Some band's maximum level exceeds its limit (PrzekrMaksUltra, "TRUE" in lPrzekr).
bool PrzekroczonyMaksUltra(const std::array<PasmoPaneluUltra1, 11>& Pasma);
KodyOceny DajOcenePasmUltra(const std::array<PasmoPaneluUltra1, 11>& Pasma, bool PrzekrMaksUltra);

// Ultrasound versions 2 to 4 (DajOcene), the seven bands 10 to 40 kHz.
struct PasmoPaneluUltra {
    Parametr L;     // eKrL: eL against eDopL, uncertainty eLNP
    Parametr LM;    // eKrLM: eL against eDopLM (juveniles)
    Parametr LK;    // eKrLK: eL against eDopLK (pregnant women)
    Parametr Max;   // eKrMax: eMax against eDopMax, uncertainty eMaxNP
    Parametr MaxK1; // eKrMaxK_1: eMax against eDopMaxK_1 (pregnant women, version 4)
};
struct PanelUltra {
    int Wersja = 0;
    std::array<PasmoPaneluUltra, 7> Pasma;
};
WynikOceny DajOceneUltra(const PanelUltra& Panel, const OknoPomiaru& Okno, StanOstrzezenia Stan);

// ---------------------------------------------------------------------------------------
// Action thresholds of harmful noise

// The exposure level or the peak level is above its threshold (strictly).
bool ProgDzialaniaPrzekroczony(float ZmPoz, float ZmSzcz, float ProgDzPoz, float ProgDzSzcz);
// The label lProgDz for a measurement dated from 2005-08-27 ("Próg działania: przekroczony" or
// "Próg działania: nieprzekroczony"); nullopt before that date or without a date (the label
// keeps its text).
std::optional<QString> EtykietaProguDzialania(const QDate& DataPom, float ZmPoz, float ZmSzcz,
                                              float ProgDzPoz, float ProgDzSzcz);
// The remark after the combined grade (DajDopiskOceny): "    (przekr. próg działania)" from
// 2005-08-27 when the combined grade is below 30 and a threshold is exceeded; else empty.
QString DopiskOcenyHalasFiz(const QDate& DataPom, int OcenaKomp, float ZmPoz, float ZmSzcz, float ProgDzPoz,
                            float ProgDzSzcz);

// ---------------------------------------------------------------------------------------
// Calculator

// The equivalent level over T minutes of an 8-hour level (DajRownPoz): L8h - 10 log10(T/480);
// a time of 0 or less gives L8h back. The 8-hour level of a level over T minutes is
// core::PoziomNa8h.
double PoziomRownowazny(double T, double L8h);

// ---------------------------------------------------------------------------------------
// Uncertainty entries (panels and card editors)

enum class BladNiepewnosci { Brak, Format, Zakres };
struct WpisNiepewnosci {
    BladNiepewnosci Blad = BladNiepewnosci::Brak;
    float Wartosc = 0; // the value in single precision when there is no error
};
// The text as a single-precision number from 0 to 9.9 dB.
WpisNiepewnosci SprawdzWpisNiepewnosci(const QString& Tekst);
QString KomunikatZakresuNiepewnosci();      // "Zakres niepewności pomiarowej: od 0 dB do 9.9 dB "
QString KomunikatFormatuNiepewnosci();      // entry panels
QString KomunikatFormatuNiepewnosciKarty(); // card editors

} // namespace kelm::noise
