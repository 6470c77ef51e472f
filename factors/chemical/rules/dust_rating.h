#pragma once
// Rating rules of dust measurements: the card version by date and kind generation, the dust
// flags of the kinds before the 2018 list (a table by kind, card version, silica range and
// attribute), the entry panel's rating with the period until the next measurement, the stored
// measurement's multiples and ratings, and the psychophysical-load points.

#include "factors/chemical/rules/chemical_rating.h"

namespace kelm::chemical {

// The first dust kind of the list in force from 2018-08-21.
constexpr int kPierwszyPyl2018 = 25210;

// Card version of a dust measurement: 1 before 2003-06-19, 2 before 2005-03-30, 3 before
// 2018-08-21, then 4; a kind of the older list never gets 4 (3 instead), a kind of the 2018
// list never gets 3 (4 instead). No date counts as a date before 2003.
int WersjaKartyPylu(const QDate& Data, int IdCzynn);

// Dust flags (bits: 1 and 2 carcinogens, never summed; 4 juveniles 40; 8 juveniles 40 above
// 0.66; 16 none; 32 cancels the 30 of bit 2).
constexpr int kPylBit1 = 1, kPylBit2 = 2, kPylBit4 = 4, kPylBit8 = 8, kPylBit32 = 32;
// The flags of a kind of the older list by card version and the chosen silica range or attribute
// (either may be empty); 0 for another kind.
int DajTypCzynnikaPyly(int IdCzynn, const QString& Zakres, const QString& Atrybut, int Wersja);
// A dust with flag bit 1 or 2 is never summed.
bool CzyPylWylaczonyZSumy(int TypCzynnika);

// The entry panel's rating of a dust.
struct DaneOcenyPylu {
    std::optional<double> KrotnoscResp; // the respirable multiple when its edit holds a number
    double NiepewnoscResp = 0;          // the uncertainty as entered (0 when empty)
    std::optional<double> KrotnoscCalk; // the inhalable multiple
    double NiepewnoscCalk = 0;
    double Suma = 0; // the session's summed exposure
    int TypCzynnika = 0;
    int Wersja = 0;
    int IdCzynn = 0; // the measurement selected in the window
    QDate DataPom;   // the window's measurement date; invalid when empty
};
struct OcenaPylu {
    OcenyGrup Oceny;
    int Poziom = 0;       // the panel's level before the period, the sum and the flags
    bool Stabilna = true; // the level holds within the uncertainty
};
OcenaPylu ObliczOcenePylu(const DaneOcenyPylu& Dane, const SprawdzPoprzPomiar& Sprawdz);

// The stored dust measurement's values that its multiples and ratings use.
struct PomiarPylu {
    double PomCalk = -1, NDSCalk = 0;
    double PomResp = -1, NDSResp = 0;
    QString CzySum;
    double NDSLaczKrot = 0;
    int TypCzynnika = 0;
    int Wersja = 0;
};
// The larger fraction multiple (DajKrotn) and, for a summed dust, at least the summed exposure
// (DajMaxKrotnGrup).
double DajKrotnPylu(const PomiarPylu& P);
double DajMaxKrotnGrupPylu(const PomiarPylu& P);
// The group ratings recomputed from the stored values (plain levels).
OcenyGrup ObliczRyzykoPylu(const PomiarPylu& P);

// Psychophysical load: 10 up to 3 points, 20 up to 11, 30 from 12.
int OcenaPunktow(int Punkty);

} // namespace kelm::chemical
