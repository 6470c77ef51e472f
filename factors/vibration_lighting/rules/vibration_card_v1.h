#pragma once
// Version-1 vibration cards (whole-body TEdVibOForm, hand-transmitted TEdVibKForm): per axis the
// crest factor, the 8-hour equivalent acceleration and the admissible value of its crest-factor
// class; the class analysis over the card's activities finds the dominant axis and the value
// of the dominant direction.

#include "factors/vibration_lighting/rules/vibration_card_report.h"
#include "factors/vibration_lighting/rules/vibration_limits.h"

#include <QChar>
#include <QList>
#include <QString>
#include <array>

namespace kelm::vibration {

// Calculated fields of a row (PTblCalcFields), per axis X, Y, Z.
struct PolaWierszaV1 {
    std::array<double, 3> K{};    // crest factor AWPEAK / AWRMS, 1 when AWRMS is not above 0
    std::array<double, 3> Aweq{}; // sqrt(AWRMS^2 * T / 480)
    std::array<int, 3> Klasa{};   // crest-factor class 1..3
    std::array<double, 3> Dop{};  // admissible value of the class
    std::array<double, 3> Kr{};   // Aweq / Dop
};
PolaWierszaV1 ObliczPolaWierszaV1(Drgania Czynnik, const WierszDrganV1& W);

// The error number of a row: the last of 1 (T = 0), 2 (a peak value not above 0), 3 (an
// effective value not above 0) and, whole-body only, 4 (a crest factor above 60) that holds.
int BladWierszaV1(Drgania Czynnik, const WierszDrganV1& W, const PolaWierszaV1& P);

// The class analysis (TblNowa).
struct AnalizaKlasV1 {
    int OsDominujaca = 3;   // 1 X, 2 Y, 3 Z (ties go to Z before Y before X; no rows: Z)
    bool JednaKlasa = true; // every axis value of every row in one crest-factor class
    double Wartosc = 0.0;   // the value of the dominant direction (not negated)
};
AnalizaKlasV1 TblNowa(Drgania Czynnik, const QList<WierszDrganV1>& Wiersze);

// The card calculation (ObliczKarte) and the results it stores in the card row.
struct WynikKartyV1 : RaportKarty {
    std::array<double, 3> AWEQ{}; // AWEQX, AWEQY, AWEQZ
    std::array<double, 3> K{};    // KX, KY, KZ
    double WspSzcz = 0.0;         // WSPSZCZOK / WSPSZCZKK: crest factor of the dominant plane
    int Plasz = 0;                // PLASZDRGO / PLASZDRGK: 0 = X or Y, 1 = Z
    double Przysp = 0.0;          // PRZYSPDRGO / PRZYSPDRGK: negated for several classes
    AnalizaKlasV1 Analiza;        // the class analysis of the card's rows
    QString OpisPlaszczyzny;      // the plane label after the calculation: "XY" or "Z"
};
WynikKartyV1 ObliczKarteV1(Drgania Czynnik, const QList<WierszDrganV1>& Wiersze);

// The plane label of a stored card: "XY" for 0, "Z" for 1.
QString OpisPlaszczyzny(int Plasz);

// The dominant direction by the card's daily values: "X" when AWEQX is not below the other two,
// otherwise "Y" when AWEQY is not below AWEQZ, otherwise "Z".
QChar KierunekWgAweq(const std::array<double, 3>& AWEQ);
// The dominant direction a printout shows for a card: the class analysis of the card's own
// rows, or by its stored daily values when it has no rows.
QChar KierunekDominujacyV1(Drgania Czynnik, const QList<WierszDrganV1>& Wiersze,
                           const std::array<double, 3>& AWEQ);

} // namespace kelm::vibration
