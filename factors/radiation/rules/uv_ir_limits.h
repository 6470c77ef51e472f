#pragma once
// Admissible values of ultraviolet and infrared radiation and the card versions by date. Every
// result is rounded to single precision, as the values are stored. t is an exposure time in
// seconds, alpha an angular size in mrad.

#include <QDate>

namespace kelm::radiation {

// Ultraviolet: the admissible conjunctival radiant exposure of version 1 (J/m2): 18 for repeated
// exposure, 30 otherwise; the fixed erythema, skin and UVA values.
float DajWartDopKoniunkt(bool EkspPowt);
inline constexpr float kWartDopNaprEryt = 30, kWartDopNaprSk = 30, kWartDopNaprUVA = 10000;
// The ultraviolet card version of a measurement date: 1 before 2003-06-19, else 2.
int WersjaNadfioletu(const QDate& Data);

// Infrared, version 1: the admissible eye and skin irradiance (W/m2): 1200/sqrt(t) and
// 5600/sqrt(t) for 0 < t <= 60, else 150 and 700.
float DajWartDopOka(double t);
float DajWartDopSkory(double t);
// The admissible irradiance of cornea and lens (W/m2): 18000 t^-0.75 below 1000 s, 100 from
// 1000 s, 0 for t <= 0.
float DajWartDopRogowki(double t);
// The admissible radiant exposure of the skin, thermal hazard (J/m2): 20000 t^0.25.
float DajWartDopSkoryTerm(double t);
// The admissible effective radiance of the retina (W cm-2 sr-1 in version 2, W m-2 sr-1
// otherwise) for the version, the stimulus (0 weak, 1 strong), alpha and t. From version 3 the
// weak stimulus takes C >= 11 and 6e6 / C above 10 s, the strong one C >= 1.7 and 2.8e7 / C.
float DajWartDopSiatkowki(int Wersja, int Bodziec, double Alfa, double t);
// The infrared card version of a measurement date: 1 before 2003-06-19, 2 before 2010-08-21, 3
// from then on; 0 without a date.
int WersjaPodczerwieni(const QDate& Data);
// The retina value converted between versions 2 and 3 (by 1e-4 t; 0 when t is 0 going to 3);
// any other pair keeps it.
float PrzeliczSiatkowke(int Stara, int Nowa, double Wartosc, double CzasEksp);

} // namespace kelm::radiation
