#pragma once
// Vibration risk codes that the entry panels and the calculator derive from multiples of the
// admissible values. A multiple is judged as the panel shows it (KrotnoscWyswietlana), so
// the rounded text decides. Codes are PoziomRyzyka levels (10, 20, 30, 40) or, from
// 2005-05-06, four-digit codes with the period to the next measurement (KodOcenyZOkresem).

#include "core/worker_groups.h"
#include "factors/vibration_lighting/rules/vibration_limits.h"

#include <QDate>
#include <QString>
#include <functional>

namespace kelm::vibration {

// Codes with the period to the next measurement: level * 100 + months.
enum KodOcenyZOkresem : int {
    kozMale24 = 1024,         // small, 24 months
    kozSrednie12 = 2012,      // medium, 12 months
    kozDuze12 = 3012,         // large, 12 months
    kozMaleBezPomiaru = 1099, // small, no further measurement
    kozWzbroniona12 = 4012,   // work forbidden, 12 months
};

// The codes of the four worker groups, in the order of the rating callback.
using core::OcenyGrup;

// The multiple read back from its text as FormatujLiczbe shows it (1.004 -> "1" -> 1).
double KrotnoscWyswietlana(double Krotnosc);

// ---------------------------------------------------------------------------------------
// Version 1

// Code of one multiple m (as shown): whole-body 10 below 0.5, 20 below 1, 30 from 1;
// hand-transmitted 10 below 0.5, 20 up to 1, 30 above 1. PolowaJakoMala (from the date-edit
// date 2011-04-16 in the exit handlers, never after a plane click): m <= 0.5 gives 10.
int OcenaV1(Drgania Czynnik, double Krotnosc, bool PolowaJakoMala);

// The version-1 panel's codes (men, women, 40, 40) from the shown multiples of men and women.
// KlikPlaszczyzny: computed after a plane click, where the 2011-04-16 rule does not apply.
OcenyGrup OcenyV1(Drgania Czynnik, double KrotnM, double KrotnK, const QDate& DataEdycji,
                  bool KlikPlaszczyzny);

// ---------------------------------------------------------------------------------------
// Versions 2 and 3

// Whether the codes with periods apply: a date in the window's date edit on or after
// 2005-05-06; whole-body vibration with an empty date edit looks at the session date instead.
bool StosujKodyZOkresem(Drgania Czynnik, const QDate& DataEdycji, const QDate& DataSesji);

// The small-multiple threshold s: 0.2 from the date-edit date 2011-03-03, else 0.1.
double ProgMalejKrotnosci(const QDate& DataEdycji);

// One group's code with period from its multiple m (as shown): 3012 above 1, 2012 from 0.5;
// below 0.5 1024, or 1099 when m <= s and the previous measurement qualifies
// (PoprzedniPomiar, asked only then). PolowaJakoMala (from 2011-04-16): m <= 0.5 is judged
// as below 0.5.
int KodZOkresem(double Krotnosc, double ProgMalej, bool PolowaJakoMala,
                const std::function<bool()>& PoprzedniPomiar);

// The plain code of a later-version multiple: 10 below 0.5, 20 up to 1, 30 above 1.
int KodBezOkresu(double Krotnosc);

// Asks whether a previous measurement lets a small multiple skip further measurements
// (TfrmPomiar.SprawdzPoprzPomiar with 24 months); the panel sets the comparison groups of the
// given group first. Threshold is s.
using SprawdzPoprzPomiar = std::function<bool(GrupaV23 Grupa, double ProgMalej)>;

// The later-version panel's codes from the shown multiples of women and men and of the
// stricter group. The stricter group is judged first. Whole-body: (men = women = the
// women-and-men code, pregnant women 4012 with periods or 40 without, juveniles = the stricter
// code); hand-transmitted: (men = women = the women-and-men code, pregnant women = juveniles =
// the stricter code).
OcenyGrup OcenyV23(Drgania Czynnik, double KrotnKM, double KrotnScisla, const QDate& DataEdycji,
                   const QDate& DataSesji, const SprawdzPoprzPomiar& Sprawdz);

// ---------------------------------------------------------------------------------------
// Uncertainty and the action threshold

// Whether the measured value v plus or minus the uncertainty u falls into another risk class
// against the limit L: (v - u) / L and (v + u) / L are coded 10 (below 0.5, or up to 0.5 from
// the date-edit date 2011-04-16), 20 (up to 1) and 30 (above 1). A limit of 0 changes nothing.
bool NiepewnoscZmieniaKlase(double Wart, double Niepewnosc, double Limit, const QDate& DataEdycji);

// Whether the action threshold is judged: a date on or after 2005-08-27.
bool OcenaProguDzialania(const QDate& Data);
// "Próg działania: przekroczony" when the daily exposure is above the threshold, else
// "Próg działania: nieprzekroczony".
QString OpisProguDzialania(double RownPrzysp, double ProgDz);

// ---------------------------------------------------------------------------------------
// Calculator

// The calculator's code of a multiple: 30 above 1, 20 above 0.5, otherwise 10.
int OcenaKrotnosci(double Krotnosc);

} // namespace kelm::vibration
