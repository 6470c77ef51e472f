#pragma once
// Later vibration cards: whole-body version 2 (TEdVibOForm01) and hand-transmitted version 2
// (TEdVibKForm01) on the vector sum of the weighted accelerations, whole-body version 3
// (TEdVibOForm02) per axis with the direction factors. Each compares the 8-hour value with the
// short-exposure value (activities of 30 minutes or less) and keeps the more severe one.

#include "factors/vibration_lighting/rules/vibration_card_report.h"
#include "factors/vibration_lighting/rules/vibration_limits.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>

namespace kelm::vibration {

// The vector sum of a row (calculated field AWS): whole-body with the direction factors
// sqrt((1.4 ax)^2 + (1.4 ay)^2 + az^2), hand-transmitted sqrt(ax^2 + ay^2 + az^2).
double SumaWektorowa(Drgania Czynnik, const std::array<double, 3>& AwRms);

// The error number of a row: the last of 1 (T = 0) and 2 (an effective value of 0) that holds.
int BladWierszaV23(const WierszDrganV23& W);

// Results of a later card, stored in the card row (a card editor writes them from its second
// calculation after showing; the first one only sets OpisWyniku).
struct WynikKartyV23 : RaportKarty {
    double Przysp01 = 0.0;   // PRZYSPDRGO01 / PRZYSPDRGK01: the card result
    double WartDopK01 = 0.0; // WARTDOPOK01 / WARTDOPKK01: the lower admissible value
    double WartDopM01 = 0.0; // WARTDOPOM01 / WARTDOPKM01: the upper admissible value
    double RownPrzysp = 0.0; // the 8-hour value; stored as ROWNPRZYSPDRGO by whole-body version 3
                             // and as ROWNPRZYSPDRGK by hand-transmitted version 2 only
    bool WynikKrotki = true; // the short-exposure result was chosen (CzasEksp is then its time)
    QString OpisWyniku;      // the result label lWynik
};

// Whole-body version 2. The lower limits are 0.25 and 1.0 when the card stores exactly one of
// them (ZapisanaWartDopK01), otherwise those of the measurement date; all limits in single
// precision.
WynikKartyV23 ObliczKarteOgolneV2(const QList<WierszDrganV23>& Wiersze, double ZapisanaWartDopK01,
                                  const QDate& DataPom);

// Hand-transmitted version 2 with the fixed limits 2.8 / 11.2 and 1.0 / 4.0; the date only
// chooses the 8-hour label.
WynikKartyV23 ObliczKarteMiejscoweV2(const QList<WierszDrganV23>& Wiersze, const QDate& DataPom);

// Calculated fields of a version-3 row, per axis X, Y, Z.
struct PolaWierszaV3 {
    std::array<double, 3> AWScz{};      // share of the daily exposure: c * sqrt(a^2 * T / 480)
    std::array<double, 3> AWSwsp{};     // c * a for T <= 30, else 0
    std::array<QString, 3> AWSwspTekst; // FormatujWartDo30Min of the row: "-" for T > 30
};
PolaWierszaV3 ObliczPolaWierszaV3(const WierszDrganV23& W);

// Whole-body version 3: the daily exposures per axis and their maximum A8, the largest
// short-exposure axis value A30; limits of the measurement date in single precision.
struct WynikKartyV3 : WynikKartyV23 {
    std::array<double, 3> A8Osi{};  // AX8, AY8, AZ8
    std::array<double, 3> A30Osi{}; // X30, Y30, Z30
    std::array<QString, 3> OpisA8;  // labels lXeq, lYeq, lZeq
    std::array<QString, 3> OpisA30; // labels lXmax, lYmax, lZmax ("-" when all three are 0)
};
WynikKartyV3 ObliczKarteOgolneV3(const QList<WierszDrganV23>& Wiersze, const QDate& DataPom);

} // namespace kelm::vibration
