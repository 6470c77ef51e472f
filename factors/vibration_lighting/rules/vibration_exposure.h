#pragma once
// Daily exposure to vibration: the per-axis exposure of whole-body vibration with its direction
// factors (1.4 for X and Y, 1 for Z), the short-exposure maxima, the result captions and the
// daily-exposure calculators of both vibration panels (results to one decimal).

#include "factors/vibration_lighting/rules/vibration_limits.h"

#include <QString>

namespace kelm::vibration {

// Direction factor of the X and Y axes of whole-body vibration.
constexpr double kWspKierunkowyXY = 1.4;

// Result caption of whole-body vibration: kind 1 "Maksymalne przyspieszenie drgań kierunkowej
// składowej dominującej dla t<=30 min " (trailing blank), any other kind "Dzienna ekspozycja
// na drgania"; ZJednostka appends " [m/s^2]".
QString DajOpisWyniku(int Rodzaj, bool ZJednostka);

// A short-exposure value: "-" when the time is above 30 minutes, else FormatujLiczbe(Wart).
QString FormatujWartDo30Min(int Czas, double Wart);

// Accumulators of the per-axis exposure (ObliczEkspozycjeOsi): the sums of a^2 * T per axis
// and, over the activities of 30 minutes or less, the largest 1.4 * ax, 1.4 * ay and az with
// the time of the activity that last raised one of them. After ZamknijEkspozycjeOsi the sums
// hold the daily exposures AX8, AY8, AZ8.
struct EkspozycjaOsi {
    double Sx = 0.0, Sy = 0.0, Sz = 0.0;
    double MaxX = 0.0, MaxY = 0.0, MaxZ = 0.0;
    int TMax = 0;
};

// Accumulating mode: one activity with weighted accelerations ax, ay, az and time T [min].
// A maximum is replaced only by a strictly greater value.
void ObliczEkspozycjeOsi(EkspozycjaOsi& E, double Ax, double Ay, double Az, int T);
// Closing mode: Sx := 1.4 * sqrt(Sx / 480), Sy := 1.4 * sqrt(Sy / 480), Sz := sqrt(Sz / 480).
void ZamknijEkspozycjeOsi(EkspozycjaOsi& E);

// ---------------------------------------------------------------------------------------
// Calculators (texts with one decimal; the empty text where nothing is written)

// Whole-body: the daily exposure sqrt(aw^2 * t / 480) * c of an effective weighted
// acceleration aw over t minutes, c = 1.4 for the plane X,Y and 1 for Z; nothing without a
// plane or for a negative time.
QString ObliczRownKalkulatora(double SkutPrzysp, double Czas, Plaszczyzna Plaszcz);
// Whole-body (ObliczSkutPrzysp): the effective acceleration sqrt((A / c)^2 * 480 / t) that gives
// the daily exposure A; nothing without a plane or without a positive time.
QString ObliczSkutPrzysp(double Czas, double Rown, Plaszczyzna Plaszcz);
// Hand-transmitted: the daily exposure sqrt(a^2 * t / 480) of a vector sum a; nothing for a
// negative time.
QString ObliczRownSumyWekt(double SumaWekt, double Czas);
// Hand-transmitted (ObliczSumeWekt): the vector sum sqrt(A^2 * 480 / t) that gives the daily
// exposure A; nothing without a positive time.
QString ObliczSumeWekt(double Czas, double Rown);
// One click of an up-down: the value plus (up) or minus 0.1, to one decimal.
QString KrokKalkulatora(double Wart, bool WGore);

} // namespace kelm::vibration
