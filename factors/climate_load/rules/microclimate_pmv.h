#pragma once
// Moderate microclimate: the thermal-comfort indices PMV and PPD of an activity row (in single
// precision), the water-vapour pressure from relative humidity, the moderate card's summary,
// the field checks of its editor and the entry panel's rating.

#include "factors/climate_load/rules/microclimate_rating.h"

#include <QList>
#include <QString>
#include <optional>

namespace kelm::climate_load {

// PMV when the clothing-temperature iteration does not settle or |PMV| exceeds 3.
constexpr float kPMVBrak = 999.999f;
constexpr int kLimitPrzebiegowPMV = 150;

// The inputs of one row of PMIKRUP.
struct DanePMV {
    float M = 0;   // metabolic rate [W/m2]
    float W = 0;   // external work [W/m2]
    float ICL = 0; // thermal resistance of the clothing [m2°C/W]
    float TA = 0;  // air temperature [°C]
    float TR = 0;  // mean radiant temperature [°C]
    float VAR = 0; // air velocity [m/s]
    float PA = 0;  // water-vapour pressure [Pa]
};

// The editor's field checks: each field's refusal text for a negative value, empty otherwise.
enum class PolePMV { M, W, ICL, TA, TR, VAR, PA };
QString SprawdzPolePMV(PolePMV Pole, double Wartosc);

struct WynikPMV {
    QString Komunikat; // a negative input: that field's message, and no PMV
    float PMV = kPMVBrak;
    int Przebiegi = 0; // passes of the clothing-temperature iteration
};

// ObliczPMV: 999.999 after more than LimitPrzebiegow passes, when |PMV| > 3 or when the PMV is
// not a finite number.
WynikPMV ObliczPMV(const DanePMV& Dane, int LimitPrzebiegow = kLimitPrzebiegowPMV);
// ObliczPPD: 100 for PMV above 3, else 100 - 95 exp(-0.03353 PMV^4 - 0.2179 PMV^2).
float ObliczPPD(float PMV);

// The water-vapour pressure [Pa] from relative humidity [%] and air temperature [°C]:
// RH x exp(18.956 - 4030 / (Ta + 235)) as a single; none when Ta + 235 is 0 or the result is not
// finite.
std::optional<float> CisnienieParyWodnej(double RH, double Ta);

// The moderate card (ObliczKarte): the first row with the largest |PMV| gives the card's PMV and
// PPD (0 and 0 without rows).
struct WierszPMV {
    double WARTZMPMV = 0;
    double WARTZMPPD = 0;
};
struct KartaPMV {
    double WARTZMPMV = 0;
    double WARTZMPPD = 0;
    double CzasEksp = 480;
    QString Status;
    int StatusPomiaru = 3;
};
KartaPMV ObliczKartePMV(const QList<WierszPMV>& Wiersze);

// The moderate panel's rating: 0 for every group when |PMV| > 2, else 10.
OcenyGrup OcenRyzykoPMV(float PMV);

} // namespace kelm::climate_load
