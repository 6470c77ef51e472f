#pragma once
// One laser measurement's values (the columns of PPrmLas) and what is computed from them: the
// card version of a date, the version-1 recomputation of the limit and the governing measured
// value, the version-2 rows (limits per hazard, the measured value converted into each limit's
// quantity), the multiples, and the rating of the four worker groups. The entry panel gathers
// the inputs and shows these results; the measurement's texts are in laser_texts.h.
//
// The exposed organ OkoSkora is coded oppositely in the two versions: version 1 0 eye, 1 skin;
// version 2 0 skin, 1 eye (the order of the two panels' radio items).

#include "factors/radiation/rules/laser_limits_v1.h"
#include "factors/radiation/rules/optical_rating.h"

#include <QDate>
#include <QString>
#include <array>

namespace kelm::radiation {

// The day the second regulation's card (version 2) starts.
QDate DataWersji2Lasera(); // 2010-08-21
// The card version of a date: 1 before 2010-08-21, else 2 (an invalid date gives 2).
int WersjaKartyLasera(const QDate& Data);

// The values of one laser measurement, named as the columns of PPrmLas. A new measurement has
// these defaults (the version comes from the session date; WartDop is the first-regulation eye
// limit for direct viewing at 1000 nm and 1 s, 71.66 J/m2).
struct PomiarLasera {
    qint16 OkoSkora = 0;
    QString KlasaLas = QStringLiteral("II");
    float CzasEksp = 1;
    float DlFali = 1000;
    qint16 Prom = 0;
    qint16 ZrodloOko = 0;
    float SrWiazki = 0;
    qint16 JednPom = 0;
    float WartZm = 0;
    float WartDop = 0;
    qint16 ImpKrotn = 0;
    float CzasImp = 0.1f;
    float LiczbaImp = 1000;
    float WartSr = 0;
    float WartImp = 0;
    qint16 Wersja = 2;
    float KatAlfa = 0, CzasJedn = 0, CzestPr = 0;
    float WartZm1 = 0, WartZm2 = 0, WartZm3 = 0;
    float WartDop1 = 0, WartDop2 = 0, WartDop3 = 0;
    qint16 Jedn1 = 0, Jedn2 = 0, Jedn3 = 0;

    PomiarLasera();
    // The organ in the other version's coding (version 1 eye 0 <-> version 2 eye 1).
    static qint16 OrganWWersji(qint16 OkoSkora, int ZWersji, int DoWersji);
};

// ---- version 1 -----------------------------------------------------------------------------

// The limit record of the stored values: pulsed work (Prom 1) DajWartDopImp, else DajWartDop.
TWartDop LimitLaseraV1(const PomiarLasera& P);
// The limit refresh of the kind: WartDop of LimitLaseraV1 (the measured value stays).
void UaktWartDopLaseraV1(PomiarLasera& P);
// The panel's recomputation: WartDop from LimitLaseraV1 and WartZm the governing measured value
// (pulsed: DajWartZmImp; continuous: WartSr). Returns the limit record (its name labels the
// limit).
TWartDop PrzeliczLaserV1(PomiarLasera& P);

// ---- version 2 -----------------------------------------------------------------------------

// Row meanings: continuous work 1 thermal at the single exposure time, 2 photochemical at the
// total exposure time (below 600 nm); pulsed work 1 thermal of one pulse, 2 thermal of the group
// of pulses, 3 photochemical (below 600 nm).
constexpr int kLiczbaWierszyLasera = 3;

// What the version-2 limits are computed from (the panel's edits).
struct WejscieLasera2 {
    int Prom = 0;  // 0 continuous, 1 pulsed
    int Organ = 0; // 0 skin, 1 eye
    double DlFali = 0, KatAlfa = 0, CzasJedn = 0, CzasCalk = 0, CzasImp = 0, CzestPr = 0;
};

struct LimitLasera2 {
    bool Liczony = false; // whether the row has a limit for these inputs
    double Wartosc = 0;
    qint16 Flaga = 0; // quantity flag: 1 J/m2, 0 W/m2
};

// The three rows' limits. Rows without one keep the value 0 and the flag of the work mode.
// Pulsed row 2: A = the thermal limit at the single exposure time; B = C5 x the thermal limit at
// Ti (at the single-pulse limit when the pulse lasts Ti or longer), C5 = (single exposure time x
// frequency)^-0.25 and 0 when that product is 0; the smaller of A and B with its flag (B on a
// tie).
std::array<LimitLasera2, kLiczbaWierszyLasera> ObliczWartDopLasera(const WejscieLasera2& We);

// The measured value W (continuous: irradiance W/m2, pulsed: radiant exposure of one pulse J/m2)
// in the quantity Flaga of a limit: unchanged when Flaga equals the work mode; continuous into
// J/m2 multiplied by the single (thermal) or total (photochemical) exposure time; pulsed into
// W/m2 divided by the pulse duration (row 1), further multiplied by the single exposure time and
// the frequency (row 2) or the total exposure time and the frequency (row 3, photochemical); any
// other combination 0. A division by zero gives 0. The wavelength is not used.
double PrzeliczWartosc(int Prom, int Flaga, int Zagrozenie, int Wiersz, double W, double f, double DlFali,
                       double CzasJedn, double CzasImp, double CzasCalk);
// The converted values of the three rows as the panel computes them from the flags of its rows:
// pulsed row 2 (3) in J/m2 is W x f x the single (total) exposure time; continuous row 3 is 0.
std::array<double, kLiczbaWierszyLasera>
PrzeliczoneWartosciLasera(int Prom, const std::array<qint16, 3>& Flagi, double W, double f, double DlFali,
                          double CzasJedn, double CzasImp, double CzasCalk);

// ---- multiples and rating ------------------------------------------------------------------

// The multiple the rating uses: version 1 WartZm / WartDop, version 2 the largest row multiple,
// a zero limit counting 0; any other version 0.
double KrotnoscOcenyLasera(const PomiarLasera& P);
// The multiple the measurement stores: as above but a zero limit counts -1 (version 1: the
// measurement's multiple; version 2: that row's).
float KrotnoscPomiaruLasera(const PomiarLasera& P);

// The groups' ratings for the multiple k at the reference date (the date edit, else the session
// date). Before 2005-05-06: 30 above 1, 10 below 0.8, else 20, juveniles 40. From then the code
// of level and period (kRegulyOcenyLasera), juveniles 4012.
OcenyGrup OcenyLasera(double k, const QDate& DataOdniesienia, bool DataPomPusta,
                      const TSprawdzPoprzPomiar& Sprawdz);

} // namespace kelm::radiation
