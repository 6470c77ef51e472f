#pragma once
// Air sampling of the chemical and dust cards: the sample rows, the survey of the rows of one
// purpose (NDS, NDSCh, NDSP) or dust fraction with its period table, the measuring-scheme codes
// and the Student table. The card calculations (chemical_card.h, dust_card.h) build on it.

#include "core/delphi.h"

#include <QList>
#include <QString>

namespace kelm::chemical {

// Sampling methods (WARIANT) and limit purposes (CEL) as stored in the sample rows.
inline const QString kDozym = QStringLiteral("Dozym"); // individual dosimetry
inline const QString kStacj = QStringLiteral("Stacj"); // stationary sampling
inline const QString kBezp = QStringLiteral("Bezp");   // direct reading
inline const QString kNDS = QStringLiteral("NDS");
inline const QString kNDSCh = QStringLiteral("NDSCh");
inline const QString kNDSP = QStringLiteral("NDSP");

// One sample row of a card (PCHEMP_01, PCHEMP or PPYLYP).
struct Probka {
    int PomiarId = 0;
    QString Cel;     // purpose "NDS"/"NDSCh"/"NDSP", or the dust fraction name
    QString Wariant; // "Dozym", "Stacj", "Bezp"
    int OkresPom = 0;
    QString NrProbki;
    int Czas = 0;                                  // sampling time [min]
    double Stezenie = 0.0;                         // concentration
    core::TDateTime GodzPNDSCh = core::kEmptyDate; // start time of an NDSCh sample; 0 = none
};

// log10 of the concentration when it is positive, else 0 (the column "lgXi").
double LgXi(double Stezenie);

// One measurement period of a group: its number, the number of the group's rows in it and the
// longest sampling time among them (the period's weight).
struct Okres {
    int Numer = 0;
    int LiczbaProbek = 0;
    int MaxCzas = 0;
};

// The rows of one purpose or fraction in row order, with the method of the first row, the mark
// that another method follows, and the periods in order of first occurrence (no limit on
// their number).
struct GrupaProbek {
    QList<int> Wiersze; // indices into the sample list
    QString Metoda;
    bool Mieszana = false;
    QList<Okres> TabelaOkresow;

    int N() const { return int(Wiersze.size()); }
    // Periods holding at least one row.
    int LiczbaOkresow() const;
    // Every period numbered above 0 holds at least MinProbek rows.
    bool PelneOkresy(int MinProbek = 4) const;
};

// The rows whose CEL equals Cel; an empty Cel selects nothing.
GrupaProbek PrzegladProbek(const QList<Probka>& Probki, const QString& Cel);

// ---------------------------------------------------------------------------------------
// Scheme codes

// The sample minimums of the time-weighted (NDS) scheme of one card kind.
struct RegulySchematuNDS {
    int MinStacjJednorodny = 4; // code 3: stationary, one period
    int MinBezp = 0;            // code 5: direct reading in one period; 0 = no such scheme
};

// NDS (and dust fraction) scheme: 0 no samples, 1 passive dosimeter, 2 personal pump,
// 3 stationary homogeneous, 4 stationary non-homogeneous, 5 direct reading, -1 otherwise.
int SchematPomiaruNDS(const GrupaProbek& Grupa, const RegulySchematuNDS& Reguly);
// NDSCh scheme: 0 none, 1 dosimetry, 2 stationary one period, 3 stationary several periods,
// 4 direct reading in groups of three (only when Bezposredni), -1 otherwise.
int SchematPomiaruNDSCh(const GrupaProbek& Grupa, bool Bezposredni);
// NDSP scheme: 0 none, 1 stationary one period, 2 stationary several periods, -1 otherwise.
int SchematPomiaruNDSP(const GrupaProbek& Grupa);

// ---------------------------------------------------------------------------------------
// Student table

// The two-sided 95 % quantile of Student's t distribution for N positive samples (N - 1
// degrees of freedom), N from 2; beyond MaxN (57, or 30 for the first card versions) the value
// of MaxN. 0 for N below 2.
double TablicaStudenta(int N, int MaxN = 57);

} // namespace kelm::chemical
