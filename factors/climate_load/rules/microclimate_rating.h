#pragma once
// What the microclimate entry panels share when they rate: the four worker-group codes handed to
// the measurement window, the combined level-and-period code, and the measurement period that
// the hot panel and the first cold panel derive from the multiple.

#include "core/worker_groups.h"

#include <QDate>
#include <QString>
#include <functional>

namespace kelm::climate_load {

// The codes the rating callback receives, in its order: men, women, pregnant women, juveniles.
// A code is a plain risk level (0, 10 .. 40) or a level joined with a period (1012, 2024, 4012).
using core::OcenyGrup;

// The measurement window's test whether the previous measurement of the factor allows a longer
// period (threshold text, months). Called only where a rating needs it.
using TSprawdzPoprzPomiar = std::function<bool(const QString& Prog, int Miesiace)>;

// Measurement periods in months.
constexpr int kOkres12 = 12;
constexpr int kOkres24 = 24;
constexpr int kOkresBrak = 99; // no further measurement

// Dates from which the panels attach a period to their codes, and from which the period rules
// of 2011 apply.
QDate DataOcenZOkresem(); // 2005-05-06
QDate DataOkresow2011();  // 2011-03-03

// The level's digits followed by the period's two digits, read as one integer (10, 24 -> 1024).
int KodOcenyZOkresem(int Poziom, int Okres);

// The multiple WartZm / WartDop in single precision; 0 when there is no limit (0).
float KrotnoscMKlim(float WartZm, float WartDop);

// Measured value divided by the limit as the panel shows it (FormatujLiczbe) and read back;
// 0 when the limit is 0.
double KrotnoscWyswietlana(double WartZm, double WartDop);

// The period of the hot panel and of the first cold panel for a measurement dated Data (not
// null): from 2011-03-03 24 when WartZm <= WartDop and the previous measurement qualifies
// ("1", 0 months); before that 99 when the shown multiple is at most 0.1 and the previous
// measurement qualifies ("0.1", 0 months), else 24 when the shown multiple is at most 0.5;
// otherwise 12.
int OkresWgKrotnosci(double WartZm, double WartDop, const QDate& Data, const TSprawdzPoprzPomiar& Sprawdz);

} // namespace kelm::climate_load
