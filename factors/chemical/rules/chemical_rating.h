#pragma once
// Rating rules of chemical-agent measurements: the card version by date, the level of a
// multiple, the uncertainty rule, the largest multiple of the entry panel, the group ratings
// with the period until the next measurement, the hazard-category rating of agents without limit
// values, the volatility of a liquid, and the stored measurement's multiples and ratings.

#include "core/worker_groups.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace kelm::chemical {

// Ratings of the four worker groups: men, women, pregnant women, juveniles. Each is a level
// (10, 20, 30, 40) or, with a period, the level's digits followed by the period's.
using core::OcenyGrup;

// The answer of the measurement window's check of the previous measurement: the threshold text
// and the months (TfrmPomiar.SprawdzPoprzPomiar).
using SprawdzPoprzPomiar = std::function<bool(const QString& Prog, int Miesiace)>;

// Card version of a chemical measurement: 1 before 2003-06-19, 2 before 2005-03-30, then 3.
// A new measurement takes it from the session date; the read-back from the measurement date,
// where no date gives 0.
int WersjaKartyChem(const QDate& Data);
int WersjaKartyChemPomiaru(const QDate& DataPom);

// Ratings carry a period from this measurement date on.
QDate DataOcenZOkresem();

// Level of a multiple: 30 above 1, 20 above 0.5, else 10.
int PoziomKrotnosci(double Krotnosc);
// The level of the multiple stays the same at Krotnosc - Niepewnosc and + Niepewnosc.
bool SprawdzNiepewnosc(double Krotnosc, double Niepewnosc);

// Substance bits (DNDSChem.TypCzynnika).
bool CzyRakotworczyLubMutagenny(int TypCzyn);          // 0xC003
bool CzyRozpuszczalnikOrganiczny(int TypCzyn);         // 0x100
bool CzyZakazanyDlaMlodocianychLubKobiet(int TypCzyn); // 0x200, 0x400

// The rating code of a level with a period text ("12" with 20 gives 2012); the plain level
// for an empty period.
int KodOceny(int Poziom, const QString& Okres);

// One row of the entry panel for the largest multiple: the multiple when its edit holds one, and
// the uncertainty expressed as a multiple.
struct WierszKrotnosci {
    std::optional<double> Krotnosc;
    double Niepewnosc = 0;
};
struct MaksKrotnosc {
    double Wartosc = 0;
    bool Stabilna = true; // the uncertainty rule of the row that gave the largest multiple
};
// NDS, then NDSCh and NDSP when not smaller, then the sum when larger; the uncertainty rule is
// applied (with the option RyzykoCNP) to each row that takes the lead.
MaksKrotnosc DajMaxKrotnosc(const WierszKrotnosci& NDS, const WierszKrotnosci& NDSCh,
                            const WierszKrotnosci& NDSP, std::optional<double> Suma, bool RyzykoCNP);

// The entry panel's ratings of an agent with limit values.
struct DaneOcenyChem {
    double Krotnosc = 0;       // rating multiple (with the session sum when summed)
    double KrotnoscOkresu = 0; // the same without the sum, for the period
    std::optional<double> KrotnoscNDS;
    std::optional<double> KrotnoscNDSCh;
    bool WarunekNDSCh = false; // an NDSCh condition is shown and ticked
    bool JestNDSP = false;     // the agent has an NDSP limit
    int TypCzyn = 0;
    int Wersja = 0;
    QDate DataPom; // invalid: the date edit is empty
};
OcenyGrup UstawOcenyRyzyka(const DaneOcenyChem& Dane, const SprawdzPoprzPomiar& Sprawdz);

// The rating of an agent without limit values from its hazard category ("A" to "E"), the amount
// Q (0 grams, 1 kilograms, 2 tonnes), the dustiness D of a solid and the volatility V of a liquid
// (0 low, 1 medium, 2 high; -1 none). Nothing without a category.
std::optional<OcenyGrup> OcenRyzykoKategorii(const QString& Kategoria, int Q, int D, int V, int TypCzyn);

// Volatility of a liquid (2 high, 1 medium, 0 low) from its boiling and working temperatures;
// -1 when either is missing.
int LotnoscCieczy(std::optional<double> TempWrzenia, std::optional<double> TempRobocza);

// The stored chemical measurement's values that its multiples and ratings use.
struct PomiarChem {
    double NDSZm = -1, NDSWz = -1;
    double NDSChZm = -1, NDSChWz = -1;
    double NDSPZm = -1, NDSPWz = -1;
    QString CzySum;
    double NDSLaczKrot = 0;
    QString CzyCzasNDSCh, CzyStezNDSCh;
    int TypCzyn = 0;
    int Wersja = 0;
};
// The multiple of one limit: measured / limit when the limit is neither -1 nor 0 and the
// measured value is not negative; -1 otherwise.
double KrotnoscLimitu(double Zmierzony, double Limit);
// The largest multiple (DajKrotn), with the combined exposure of a summed agent when larger
// (DajMaxKrotnGrup). An unmeasured NDS gives its negative quotient; a limit of 0 gives no
// multiple.
double DajKrotnChem(const PomiarChem& P);
double DajMaxKrotnGrupChem(const PomiarChem& P);
// The group ratings recomputed from the stored values (plain levels); the combined exposure
// counts only for a summed agent.
OcenyGrup ObliczRyzykoChem(const PomiarChem& P);

// The highest rating among the groups with employees (negative counts as 0); 0 without any.
int OcenaKompleksowa(const OcenyGrup& Oceny, const int (&Zatrudnieni)[4]);

} // namespace kelm::chemical
