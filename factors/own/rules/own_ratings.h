#pragma once
// Ratings of the own factors on their data tab: the five-step method, the criteria method (the
// severity rows of the probability-index hazards) and the measured parameters with NDS/NDN
// limits - one parameter's rating per worker group, the group ratings of up to ten parameters,
// the multiples of the limits (the largest, or in min mode the smallest) and the texts of the
// limits, multiples and results that the cards and reports print.

#include "factors/own/rules/parameters.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kelm::own {

// ---- five-step method ----------------------------------------------------------------------

// The items of cbPrawd and cbCiezk (index 0..2; the stored values are index + 1).
const QStringList& PozycjePrawdopodobienstwa();
const QStringList& PozycjeCiezkosci();
// The code of the two choices (indexes, -1 without a choice): a sum of 0 or 1 gives 10, 2 gives
// 20, 3 or 4 gives 30; a list without a choice rates 10 (an unassessed factor reports small risk,
// as the method has always done).
int OcenaPieciuKrokow(int Prawdopodobienstwo, int Ciezkosc);
// The names of the stored grades 1..3 (the lists' items); empty outside.
QString NazwaPrawdopodobienstwa(int Prawdop);
QString NazwaCiezkosci(int Ciezkosc);
// The texts of a five-step measurement: the parameter names with their footnote marks, the result
// title, the result (probability, then severity) and the result as blocks side by side.
QString NazwaParam5Krok();
QString WynikTytul5Krok();
QString WynikPom5Krok(int Prawdop, int Ciezkosc);
QString ZbWynikPomRap5Krok(int Prawdop, int Ciezkosc);

// ---- criteria method -----------------------------------------------------------------------

// The code of an index x with the thresholds P1, P2 for the consequences 1 (small), 2 (medium)
// or 3 (large): the severity rows of the probability-index table.
int OcenaKryterialna(int Nastepstwa, float x, float P1, float P2);

// ---- measured parameters with NDS/NDN limits --------------------------------------------------

// One parameter of a measurement (or of a factor's definition): limits 1 and 3 and the
// work-forbidden flag of each worker group.
struct TParametr {
    int IdParam = 0; // the definition's identifier (given by the database: kept whole)
    qint16 NrParam = 0;
    QString Nazwa;
    QString Jednostka;
    qint16 TypWartDop = 0; // 0 an upper limit ("max"), 1 a lower limit ("min")
    qint16 RODZWARTDOP = 0; // 1: one admissible value for every group in the report texts
    qint16 Precyzja = 0;
    float WartZm = 0;
    float WartDopM1 = 0, WartDopM3 = 0;
    qint16 WzbronionaM = 0;
    float WartDopK1 = 0, WartDopK3 = 0;
    qint16 WzbronionaK = 0;
    float WartDopKc1 = 0, WartDopKc3 = 0;
    qint16 WzbronionaKc = 0;
    float WartDopMl1 = 0, WartDopMl3 = 0;
    qint16 WzbronionaMl = 0;

    // Limit 1, limit 3 and the flag of group g (0 men, 1 women, 2 pregnant women, 3 juveniles).
    float Prog1(int g) const;
    float Prog3(int g) const;
    qint16 Wzbroniona(int g) const;
    // Whether the definition of two parameters differs (unit, decimals, number, name, the eight
    // limits, the four flags; the kind of limit and of admissible value are not compared).
    bool InnaDefinicja(const TParametr& Inny) const;
};

// The letters that introduce the parameters' lines.
inline constexpr char16_t kZnakiParametrow[] = u"abcdefghij";

// The rating of one parameter for one group: both limits 0 give 10; an upper limit: below limit 1
// 10, from limit 1 20, from limit 3 30; a lower limit: 0 or above limit 1 10, from limit 1 down 20,
// limit 3 and below 30. A level not above the current rating gives 10.
int OcenWartParam(int Biezaca, int TypWartDop, float v, float l1, float l3);
// The four group ratings (men, women, pregnant women, juveniles) of the first ten parameters: 10,
// the larger of the parameters' ratings, 40 for a group whose work is forbidden.
std::array<int, 4> OcenyNDN(const QList<TParametr>& Parametry);

// The multiple of a measured value and a limit, 0 for a limit of 0.
float KrotnoscParametru(float WartZm, float Limit);
// The aggregates of the four groups: in max mode (some parameter with an upper limit) the
// largest multiple, else (min mode) the smallest one that is not 0.
struct KrotnosciNDN {
    bool TrybMax = false;
    bool JestMin = false; // min mode with a lower-limit parameter
    std::array<float, 4> Grupy{};
};
KrotnosciNDN ObliczKrotnosciNDN(const QList<TParametr>& Parametry);
// The highest (max mode) or lowest (min mode) aggregate of the chosen groups; a group not chosen
// counts 0.
float MaxKrotnGrupNDN(const QList<TParametr>& Parametry, bool M, bool K, bool KC, bool Ml);

// ---- texts ---------------------------------------------------------------------------------

// "a) Nazwa [Jednostka]" lines.
QString NazwaParamNDN(const QList<TParametr>& Parametry);
// "a) <value with Precyzja decimals>" lines.
QString WynikPomNDN(const QList<TParametr>& Parametry);
// The limit 3 texts (Precyzja decimals) and the multiple texts, one line for the groups alike.
QString WynikNDSNDN(const QList<TParametr>& Parametry);
QString WynikKrotnNDN(const QList<TParametr>& Parametry);
// The report texts: measured value, admissible values and multiples per group.
QString WynikPomRapNDN(const QList<TParametr>& Parametry);
// The same as blocks side by side (UlozBlokiWKolumny).
QString ZbWynikPomRapNDN(const QList<TParametr>& Parametry);
// The first column of the tab's grids: "NrParam. Nazwa [Jednostka]".
QString OpisParametru(const TParametr& P);

} // namespace kelm::own
