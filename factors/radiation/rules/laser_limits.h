#pragma once
// Maximum permissible exposure (MDE) of laser radiation under the regulation in force from
// 2010-08-21 (laser card version 2): the eye and skin tables with the correction factors C3, C4,
// C6, C7 and the time T2, the rule that takes the smallest neighbouring cell at an exact band or
// time-class edge, the time Ti below which pulses are grouped, and the conversion between
// irradiance and radiant exposure. Pure functions in double precision; the tables are data rows
// in laser_limits.cpp.
//
// Units: wavelengths in nm, times in s, the angular subtense alpha of the source in mrad. A limit
// is an irradiance E in W/m2 (quantity flag 0) or a radiant exposure H in J/m2 (flag 1); the
// entry panel and the card store the flag as Jedn1..Jedn3.
//
// Used by the laser entry panel (its rows 1..3 and the measured value's conversion), the
// version-2 laser card and the laser measurement's texts. The version-1 limits are in
// laser_limits_v1.h.

#include <QtGlobal>

namespace kelm::radiation {

// Quantity flag of a limit.
constexpr qint16 kNatezenieNapromienienia = 0; // E [W/m2], "Natężenie napromienienia"
constexpr qint16 kNapromienienie = 1;          // H [J/m2], "Napromienienie"

// What ObliczMDE is asked for.
constexpr int kMDESkora = 0; // skin
constexpr int kMDEOko = 1;   // eye
constexpr int kZagrozenieFotochemiczne = 0;
constexpr int kZagrozenieTermiczne = 1;

// A limit and its quantity flag.
struct WynikMDE {
    double Wartosc = 0.0;
    qint16 Wielkosc = kNatezenieNapromienienia;
    bool operator==(const WynikMDE&) const = default;
};

// ---------------------------------------------------------------------------------------
// The three calls of the panels and cards

// The limit for the organ Rodzaj (kMDESkora, otherwise the eye), the hazard Zagrozenie
// (photochemical or thermal; it matters for the eye from 10 s on and for the skin outside
// 400..1400 nm from 10 s on), the wavelength DlFali (180..10^6 nm), the exposure time Czas and
// the angle Alfa. The skin goes to ObliczMDESkora; the eye to ObliczMDEOkoDlugo when Czas >= 10
// (the time as given, not rounded: 9.997 s is below) and to ObliczMDEOkoKrotko otherwise.
// A negative time gives the limit 0 (with the flag of the cell it would fall into); a
// wavelength outside every band gives 0 too.
WynikMDE ObliczMDE(int Rodzaj, int Zagrozenie, double DlFali, double Czas, double Alfa);

// The pulse duration Ti [s] below which pulses are grouped: up to 400 nm 1e-9; up to 1050 nm
// 1.8e-5; up to 1400 nm 5e-5; up to 1500 nm 1e-3; up to 1800 nm 10; up to 2600 nm 1e-3; above
// 1e-7 (each bound belongs to the range it ends).
double DajCzasTi(double DlFali);

// Value V in quantity Z converted to quantity Na (flags above): unchanged when Z == Na; to an
// irradiance (Na 0) V / A * B * C; otherwise V * A / B * C. A division by zero or a result that
// is not a finite number gives 0. The panel passes the pulse duration, exposure time and
// frequency as A, B, C.
double PrzeliczWielkLaser(int Z, int Na, double V, double A, double B, double C);

// ---------------------------------------------------------------------------------------
// The steps, exposed for tests and for the texts that name a band

// Correction factors and the time T2.
// C3 = 1 below 450 nm, else 10^(0.02 (DlFali - 450)).
double DajC3(double DlFali);
// C4 = 1 up to 700 nm; 10^(0.002 (DlFali - 700)) up to 1050 nm; 5 above.
double DajC4(double DlFali);
// C6 = 1 for Alfa < 1.5; Alfa / 1.5 below 100; Alfa^2 / 150 from 100 on.
double DajC6(double Alfa);
// C7 = 1 up to 1150 nm; 10^(0.018 (DlFali - 1150)) up to 1200 nm; 8 above.
double DajC7(double DlFali);
// T2 = 10 s for Alfa < 1.5; 10 * 10^((Alfa - 1.5) / 98.5) s below 100; 100 s from 100 on.
double DajT2(double Alfa);

// The exposure time against a class bound: the time is rounded to three significant digits
// (1.0004e-9 -> 1.00e-9) and counts as equal when within max(1e-12, 1e-12 * min(|r|, |b|)) of
// the bound. Returns -1 (below), 0 (equal) or 1 (above).
int PorownajCzas(double Czas, double Granica);

// Band and time class of each table, numbered from 1 as the tables below; 0 when the wavelength
// falls into no band. Class bounds are compared by PorownajCzas.
//
// Skin bands: 1 = 180..400 (both ends), 2 = ..700, 3 = ..1400, 4 = ..1500, 5 = ..1800,
// 6 = ..2600, 7 = ..10^6 (each above the previous bound, up to and including its own; 10^6
// included). Classes: 1 = up to 1e-9, 2 = up to 1e-7, 3 = below 10, 4 = from 10 on.
int PasmoSkory(double DlFali);
int KlasaCzasuSkory(double Czas);
// Eye below 10 s. Bands: 1 = 180..280, 2 = above 280 and below 303, 3..14 = 303..314 nm (a
// wavelength between two whole nanometres takes the cell of the one below: 303.5 -> 303, and
// 302.5 -> band 2), 15 = 315..400, 16 = ..700, 17 = ..1050, 18 = ..1400, 19 = ..1500,
// 20 = ..1800, 21 = ..2600, 22 = ..10^6. Classes up to 1e-11, 1e-9, 1e-7, 1.8e-5, 5e-5, 1e-3,
// and 7 above (also a time that rounds to 10 s).
int PasmoOkaKrotko(double DlFali);
int KlasaCzasuOkaKrotko(double Czas);
// Eye from 10 s on. Bands 1..15 as below 10 s; 16 = above 400 up to 600 for the photochemical
// hazard, 17 = above 400 up to 700 for the thermal hazard (so a photochemical 600..700 nm has
// no band), 18 = ..1400, 19 = ..10^6. Classes: 1 = up to 100 s, 2 = up to 1e4, 3 = above.
int PasmoOkaDlugo(int Zagrozenie, double DlFali);
int KlasaCzasuOkaDlugo(double Czas);

// The table value of one band and class (no edge rule); the "eye" cells of the skin table run
// the whole eye routine. A band or class outside the table gives 0.
WynikMDE WartMDESkora(int Pasmo, int Klasa, int Zagrozenie, double DlFali, double Czas, double Alfa);
WynikMDE WartMDEOkoKrotko(int Pasmo, int Klasa, double DlFali, double Czas, double Alfa);
WynikMDE WartMDEOkoDlugo(int Pasmo, int Klasa, double DlFali, double Czas, double Alfa);

// One regime with the edge rule: the own cell; when the wavelength is exactly one of the
// regime's edge wavelengths, the next band's cell; when the time equals one of its edge times
// (PorownajCzas), the next class's cell, and with both the next band's next class. Each
// candidate is converted into the own cell's quantity by the exposure time (W/m2 -> J/m2
// multiplied, J/m2 -> W/m2 divided); the smallest value wins, taken in the order own, band,
// time, corner with a later one replacing only when strictly smaller; the flag is the own cell's.
// Edge wavelengths: skin 400, 700, 1400, 1500, 1800, 2600; eye below 10 s 280, 400, 700, 1050,
// 1400, 1800, 2600; eye from 10 s 280, 400, 700, 1400. Edge times: skin 1e-9, 1e-7; eye below
// 10 s the six class bounds; eye from 10 s 100 and 1e4 in band 16 only.
WynikMDE ObliczMDESkora(int Zagrozenie, double DlFali, double Czas, double Alfa);
WynikMDE ObliczMDEOkoKrotko(double DlFali, double Czas, double Alfa);
WynikMDE ObliczMDEOkoDlugo(int Zagrozenie, double DlFali, double Czas, double Alfa);

} // namespace kelm::radiation
