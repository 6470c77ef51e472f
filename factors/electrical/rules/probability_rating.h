#pragma once
// The probability-index hazards (mechanical, special, explosion and fire, low- and high-voltage
// electric current): the index p of a measurement graded against the two thresholds P1 and P2 of
// its hazard, the risk code of each rating row, the multiple p / P2 and the texts the
// measurements give to the session grid, the cards and the reports.
//
// The severity rows (minor injuries, injuries causing absence, severe injuries) are also the
// rating of the own factors assessed by criteria and probability indexes: one table for both.

#include <QString>
#include <array>

namespace kelm::electrical {

// The interval of an index: low x < P1, middle P1 <= x < P2, high x >= P2. Thresholds with
// P1 > P2 leave no middle interval (below P1 low, from P1 up high).
enum class PrzedzialPrawd { Niski = 0, Sredni = 1, Wysoki = 2 };
PrzedzialPrawd DajPrzedzialPrawd(float x, float P1, float P2);

// The rows of the rating table.
enum class WierszOcenyPrawd {
    ZnikomeUrazy = 0, // severity 1: minor injuries
    LzejszeUrazy = 1, // severity 2: injuries causing absence
    CiezkieUrazy = 2, // severity 3: severe injuries
    Wybuch = 3,       // explosion and fire
    Prad = 4,         // low- and high-voltage electric current (codes with a 12-month period)
};

// The code of a row and interval: 10, 20, 30, or for the current the combined codes 15, 25, 35
// (risk 10, 20 or 30 for every worker group with a next measurement in 12 months).
int OcenaPrawd(WierszOcenyPrawd Wiersz, PrzedzialPrawd Przedzial);
// The severity row of CiezkNast 1, 2, 3; any other value gives the severe row.
WierszOcenyPrawd WierszCiezkosci(int CiezkNast);
// The severity rows for an index: the rating of the mechanical, special and own criteria factors.
int OcenaCiezkosci(int CiezkNast, float x, float P1, float P2);

// The index as the entry panel shows it and reads it back: the FormatujLiczbe text of the value
// read as a single-precision number (0.123456 -> "0.12" -> 0.12f).
float WartoscPanelu(float Wartosc);

// The multiple of an index: p / P2. Without a threshold P2 (0) there is no multiple: -1, as for a
// measurement that has none.
float KrotnoscPrawd(float p, float P2);

// ---- texts of the measurements -------------------------------------------------------------------

// "Znikome urazy" for 1, "Lżejsze urazy" for 2, "Ciężkie urazy" for any other value.
QString TekstCiezkosci(int CiezkNast);
// Parameter and unit texts (also the result titles).
QString NazwaParamCiezkosci(); // mechanical and special
QString NazwaParamKoncowy();   // explosion and high voltage
QString NazwaParamPraduNis();  // low voltage
// "a) " p "\r\n" "b) " severity / "a) " p "\r\n".
QString WynikPomCiezkosci(float p, int CiezkNast);
QString WynikPomKoncowy(float p);
// The report texts with the maximum 1: "a)ZM.  " p "\r\n  MAX. 1\r\n" ["b)ZM.  " severity].
QString WynikPomRapCiezkosci(float p, int CiezkNast);
QString WynikPomRapKoncowy(float p);
// The summary-report block of the severity kinds, laid out by UlozBlokiWKolumny.
QString ZbWynikPomRapCiezkosci(float p, int CiezkNast);
// A special factor in the session grid: its name, a line break and the description in parentheses.
QString NazwaWyswSpecjalna(const QString& Nazwa, const QString& OpisCzyn);

// ---- threshold tables ------------------------------------------------------------------------------

// The five one-row tables of thresholds, in the order the thresholds dialog shows and stores them.
enum class ProgiPrawd { Mech = 0, Wybuch = 1, Pol = 2, PradNis = 3, PradWys = 4 };
struct TabelaProgow {
    ProgiPrawd Rodzaj;
    const char16_t* Tabela;
    const char16_t* KolumnaP1;
    const char16_t* KolumnaP2;
};
const std::array<TabelaProgow, 5>& TabeleProgow();
const TabelaProgow& TabelaProgowRodzaju(ProgiPrawd Rodzaj);

} // namespace kelm::electrical
