#pragma once
// Multiples of the admissible values per worker group for the five noise measurements: the
// stored multiples (ObliczKrotn: MAKS_ and WYB_ of men, women, pregnant women and juveniles)
// and the highest multiple over chosen groups (DajMaxKrotnGrup).
//
// Called by the measurement classes. Exposure levels use the energy multiple E and peak,
// maximum and band levels the pressure multiple P (core::KrotnoscEnerg, core::KrotnoscCisn:
// single precision, 0 for a level of exactly 0).

#include "core/worker_groups.h"
#include "factors/noise/rules/limits.h"

namespace kelm::noise {

// The multiples per worker group, the stored pair MAKS_/WYB_ and the groups asked for.
using core::FlagiGrup;
using core::KrotnosciGrup;
using core::KrotnosciPomiaru;

// Harmful noise: a group's multiple is the largest of E(a), P(b), P(c); in period 1 pregnant
// women and juveniles use the general peak and maximum limits.
KrotnosciPomiaru KrotnosciHalasFiz(const DaneHalasFiz& Dane);
float DajMaxKrotnGrup(const DaneHalasFiz& Dane, FlagiGrup Flagi);

// Onerous noise: adults the largest of E(a), P(b), P(c); pregnant women and juveniles (one
// group) the largest of those and P(b), P(c) against their own limits, in every period.
KrotnosciPomiaru KrotnosciHalasUc(const DaneHalasUc& Dane);
float DajMaxKrotnGrup(const DaneHalasUc& Dane, FlagiGrup Flagi);

// Harmful infrasound: version 1 the octave bands (pressure multiples), otherwise the
// G-weighted level (energy) and the peak level (pressure).
KrotnosciPomiaru KrotnosciHalasInfraFiz(const DaneHalasInfraFiz& Dane);
float DajMaxKrotnGrup(const DaneHalasInfraFiz& Dane, FlagiGrup Flagi);

// Onerous infrasound: versions 0 and 1 the bands (one set of limits for every group; the
// result does not depend on the flags), version 2 the G-weighted levels. Version 0 is not
// rated: every multiple is 0.
KrotnosciPomiaru KrotnosciHalasInfraUc(const DaneHalasInfraUc& Dane);
float DajMaxKrotnGrup(const DaneHalasInfraUc& Dane, FlagiGrup Flagi);

// Ultrasound: version 1 the pressure multiples of the eleven bands' equivalent levels,
// otherwise the seven bands' maximum levels (pressure) and equivalent levels (energy).
KrotnosciPomiaru KrotnosciHalasUltra(const DaneHalasUltra& Dane);
float DajMaxKrotnGrup(const DaneHalasUltra& Dane, FlagiGrup Flagi);

// Version 1 of ultrasound: the band whose maximum level exceeds its limit the most (the lower
// band on a tie), or -1 when none exceeds (DajPasmoPrzekrMaks).
int DajPasmoPrzekrMaks(const DaneHalasUltra& Dane);

} // namespace kelm::noise
