#pragma once
// Cold stress of one activity row of a cold card: the required clothing insulation by the IREQ
// method (minimal and neutral, total and basic, in clo) and, for outdoor work, the wind-chill
// index WCI (version-2 cards) or the wind-chill temperature twc with the allowed exposure time
// (version-3 cards).

#include <QString>
#include <optional>

namespace kelm::climate_load {

// The inputs of one row of PMIKRZP; an empty value is a NULL column.
struct DaneIREQ {
    std::optional<double> M;     // metabolic rate [W/m2]
    std::optional<double> W;     // effective mechanical power [W/m2]
    std::optional<double> TA;    // air temperature [°C]
    std::optional<double> TR;    // mean radiant temperature [°C]
    std::optional<double> P;     // air permeability of the clothing [l/m2s]
    std::optional<double> VWALK; // walking speed [m/s]
    std::optional<double> VAR;   // relative air velocity [m/s]
    std::optional<double> RH;    // relative humidity [%]
    std::optional<double> ICL;   // basic insulation of the clothing worn [clo]
    std::optional<int> PRACANAZEWN;
    std::optional<double> V10; // air velocity at 10 m height [km/h] (version 3)
};

enum class StanIREQ {
    Pominiety,  // M, TA, VWALK or VAR is empty: nothing is computed
    Odrzucony,  // an input is refused (Komunikat says which)
    BrakWyniku, // a search did not settle within its cap, or met a zero divisor or a value
                // that is not finite (Komunikat)
    Policzony,
};

// The computed fields of the row; set only when Stan is Policzony.
struct WynikIREQ {
    StanIREQ Stan = StanIREQ::Pominiety;
    QString Komunikat;
    double pIREQmin = 0; // required total insulation, minimal [clo], to a tenth
    double pIREQn = 0;   // required total insulation, neutral [clo]
    double pICLmin = 0;  // required basic insulation, minimal [clo]
    double pICLn = 0;    // required basic insulation, neutral [clo]
    // Without outdoor work 0; with outdoor work the WCI [kcal/m2h] (mode 2) or the whole-degree
    // twc [°C] (mode 3); empty for any other outdoor flag.
    std::optional<double> pWCI;
    // Without outdoor work "0"; mode 3 with outdoor work the allowed exposure time; otherwise empty.
    std::optional<QString> pTallowed;
    int Iteracje = 0; // the most iterations one search needed
};

// Iterations after which a search gives up; over the ranges the card editors accept a search
// needs well under a hundred.
constexpr int kLimitIteracjiIREQ = 500;

// ObliczIREQ of one row; Tryb 2 for the version-2 card, 3 for the version-3 card. A row with M,
// TA, VWALK and VAR is computed also outside the editors' input ranges (the editors refuse new
// values outside them); P of 0 or less, a negative V10 used by mode 3 and values that are not
// finite are refused before anything is computed.
WynikIREQ ObliczIREQ(const DaneIREQ& Dane, int Tryb, int LimitIteracji = kLimitIteracjiIREQ);

// WCI = (10 sqrt(VAR) + 10.45 - VAR) x (33 - TA) [kcal/m2h].
double ObliczWCI(double VAR, double TA);
// The wind-chill temperature rounded to a whole degree and capped at TA (before the final
// rounding): 13.12 + 0.6215 TA - 11.37 V10^0.16 + 0.3965 TA V10^0.16, V10 in km/h.
double ObliczTwc(double TA, double V10);

} // namespace kelm::climate_load
