#pragma once
// Ultraviolet (factor 50005) and infrared (factor 50004) radiation measurements without windows
// or database: their values (the columns of PPrmNadF and PPrmPodc), the texts the session window,
// the cards and the reports show, their multiples and the risk codes their entry panels pass.
//
// Ultraviolet version 1 (before 2003-06-19) rates the conjunctival (eye) and erythemal (skin)
// radiant exposures; version 2 the effective exposure of face, hands and eyes against one limit L
// and the 315-400 nm band against U, each also against a quarter of its limit for pregnant women.
// Infrared version 1 rates the eye and skin irradiance; versions 2 and 3 (from 2010-08-21) the
// retina, cornea and lens and the skin of face and hands. A multiple whose limit is 0 counts 0.

#include "factors/radiation/rules/optical_rating.h"

#include <QString>
#include <array>

namespace kelm::radiation {

// The values of one ultraviolet measurement. A new one: repeated exposure with its limit 18, the
// fixed limits 30, 30 and 10000, the exposure time 1 s.
struct PomiarNadfioletu {
    float WartZmNaprKon = 0, WartZmNaprEryt = 0, WartDopNaprKon = 18, WartDopNaprEryt = 30;
    bool EkspPowt = true;
    float CzasEksp = 1;
    float WartPorNaprSk = 0, WartPorNaprSk_t = 0, WartPorNaprSk_r = 0, WartPorNaprUVA = 0;
    float WartDopNaprSk = 30, WartDopNaprUVA = 10000;
    qint16 Wersja = 0;
};

// The values of one infrared measurement. A new one: eye and skin times 1 s with their limits
// 1200 and 5600, everything else 0.
struct PomiarPodczerwieni {
    float WartZmNaprOko = 0, WartZmNaprSkora = 0, WartDopNapOko = 1200, WartDopNapSk = 5600;
    float CzasEkspOko = 1, CzasEkspSkora = 1;
    float CzasEksp = 0, CzasEksp_rog = 0, CzasEksp_st = 0, CzasEksp_sr = 0, Alfa = 0;
    float WartPorRogowki = 0, WartPorSiatkowki = 0, WartPorSkory = 0, WartPorSkory_r = 0;
    float WartDopRogowki = 0, WartDopSiatkowki = 0, WartDopSkory = 0, WartDopSkory_r = 0;
    qint16 Wersja = 0;
    qint16 Bodziec = 0;
};

// v / a, 0 for a limit of 0.
double KrotnoscUVIR(double v, double a);

// ---- ultraviolet ---------------------------------------------------------------------------
QString NazwaParamNadfioletu(const PomiarNadfioletu& P);
QString WynikPomNadfioletu(const PomiarNadfioletu& P);
QString WynikNDSNadfioletu(const PomiarNadfioletu& P);
QString WynikKrotnNadfioletu(const PomiarNadfioletu& P);
QString WynikPomRapNadfioletu(const PomiarNadfioletu& P);
// The same laid out as side-by-side "$" blocks.
QString ZbWynikPomRapNadfioletu(const PomiarNadfioletu& P);

// Version 2: the four quantities (face, hands, eyes against L; the band against U) as (measured,
// limit) pairs, in this order.
std::array<std::pair<double, double>, 4> WielkosciNadfioletu(const PomiarNadfioletu& P);
// The largest multiple: version 1 of both exposures; version 2 of the four quantities, and with
// the pregnant-women flag above 0 also against the quarter limits.
float MaksKrotnNadfioletu(const PomiarNadfioletu& P, int FlagaCiezarnych);
core::KrotnosciPomiaru KrotnosciNadfioletu(const PomiarNadfioletu& P);

// The four groups' ratings. Version 1: the worse plain level of both exposures for the adults and
// pregnant women, juveniles 30. Version 2 from 2005-05-06: the largest code of the adults against
// L and U, of the pregnant women against L/4 and U/4 (each group's check of the previous
// measurement), juveniles 4012; before that plain levels, pregnant women 40 above the quarter,
// juveniles 40.
OcenyGrup OcenyNadfioletu(const PomiarNadfioletu& P, const QDate& DataOdniesienia, bool DataPomPusta,
                          const TSprawdzPoprzPomiar& SprawdzDorosli, const TSprawdzPoprzPomiar& SprawdzCiezarne);

// ---- infrared ------------------------------------------------------------------------------
QString NazwaParamPodczerwieni(const PomiarPodczerwieni& P);
QString WynikTytulPodczerwieni(const PomiarPodczerwieni& P);
QString WynikPomPodczerwieni(const PomiarPodczerwieni& P);
QString WynikNDSPodczerwieni(const PomiarPodczerwieni& P);
QString WynikKrotnPodczerwieni(const PomiarPodczerwieni& P);
QString WynikPomRapPodczerwieni(const PomiarPodczerwieni& P);
QString ZbWynikPomRapPodczerwieni(const PomiarPodczerwieni& P);

// Versions 2 and 3: retina, cornea and lens, skin of the face, skin of the hands as (measured,
// limit) pairs, in this order.
std::array<std::pair<double, double>, 4> WielkosciPodczerwieni(const PomiarPodczerwieni& P);
float MaksKrotnPodczerwieni(const PomiarPodczerwieni& P);
core::KrotnosciPomiaru KrotnosciPodczerwieni(const PomiarPodczerwieni& P);
// Version 1: whether the eye's multiple is at least the skin's (the eye's time is the exposure
// time then).
bool OkoDecyduje(const PomiarPodczerwieni& P);
// Version 1 after the estimator: the exposure time of the deciding exposure.
void UstawCzasEkspV1(PomiarPodczerwieni& P);

// The four groups' ratings. From 2005-05-06 the largest code of every quantity (version 1: eye
// and skin) for the adults and pregnant women, juveniles 4012; before that the worst plain level,
// juveniles 40.
OcenyGrup OcenyPodczerwieni(const PomiarPodczerwieni& P, const QDate& DataOdniesienia, bool DataPomPusta,
                            const TSprawdzPoprzPomiar& Sprawdz);

// The light stimulus choice's items and the version's row captions (retina, cornea and lens,
// skin of the face, skin of the hands).
std::array<QString, 4> EtykietyWersjiPodczerwieni(int Wersja);

} // namespace kelm::radiation
