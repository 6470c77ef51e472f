#pragma once
// The calculations of the two laser measurement cards over their rows, without windows or
// database: the card editors gather the rows, call these and show the results.
//
// Version 2 (second regulation): lasers (PPRMLASP_01) with their measuring points (PPRMLASPP_01).
// Each point gets up to three assessed hazards ("slots"): continuous work 1 thermal, 2
// photochemical (below 600 nm); pulsed work 1 thermal single pulse, 2 thermal group of pulses,
// 3 photochemical (below 600 nm). A slot not assessed has the code -1 and the values 0. The card
// row takes the point with the largest multiple of a slot.
//
// Version 1 (first regulation): one table of measuring points (PPRMLASP) with calculated fields;
// the card row takes the row with the largest multiple.

#include "factors/radiation/rules/laser_measurement.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace kelm::radiation {

// ---- shared texts ----------------------------------------------------------------------------

// The work mode: 0 "ciągły", 1 "impulsowy", other values empty.
QString TekstRezimuLasera(int Rezim);
// The exposed organ of a version-2 point: 0 "skóra", 1 "oko", other values empty.
QString TekstNarazeniaLasera(int OkoSkora);

// ---- version 2 -------------------------------------------------------------------------------

constexpr qint16 kSlotNieoceniany = -1;

struct SlotLasera {
    qint16 Jedn = kSlotNieoceniany; // quantity code of the limit: 0 E [W/m2], 1 N [J/m2]
    double WartZm = 0;              // the measured value in the limit's quantity
    double WartDop = 0;             // the limit (MDE)
    bool operator==(const SlotLasera&) const = default;
};
using SlotyLasera = std::array<SlotLasera, 3>;

// What one point is computed from: the laser's work mode, wavelength, frequency and pulse
// duration, the point's organ (0 skin, 1 eye), angle alpha, single and total exposure times and
// measured value (continuous: W/m2, pulsed: J/m2 of one pulse).
struct WejsciePunktuLasera {
    int Rezim = 0;
    double DlFali = 0, Czestot = 0, TImp = 0;
    int OkoSkora = 0;
    double KatAlfa = 0, TJedn = 0, TCalk = 0, WartZm = 0;
};

// The slots of one point. Pulsed slot 2: the smaller of the thermal limit at the single exposure
// time and C5 x the thermal limit at Ti (the single-pulse limit when the pulse lasts Ti or
// longer), C5 = (TJedn x Czestot)^-0.25, 0 when that product is 0; a slot in J/m2 compares
// TJedn x W x F (slot 3: TCalk x W x F). A work mode other than 0 and 1 assesses nothing.
SlotyLasera ObliczPunktLasera(const WejsciePunktuLasera& We);

// A slot's value or limit as the card shows it: empty for a slot not assessed, else
// FormatujLiczbe. The unit of a slot: empty for -1, else "E [W/m2]" / "N [J/m2]".
QString TekstWartosciSlotu(qint16 Jedn, double Wartosc);
QString TekstJednostkiSlotu(qint16 Jedn);

// The hazard label of slot n (1..3) of a point: "Zagrożenie " + DajOpisParam(work mode, code,
// no organ word, organ, no quantity, n, wavelength).
QString EtykietaZagrozeniaLasera(int Rezim, int Kod, int OkoSkora, int Slot, double DlFali);

struct PunktLaseraV2 {
    int PomiarId = 0;
    int OkoSkora = 0;
    double KatAlfa = 0, TJedn = 0, TCalk = 0;
    SlotyLasera Sloty;
    // The point's texts as its grid shows them: organ, angle, times and measured value.
    QString tOkoSkora, tKatAlfa, tTJedn, tTCalk, tWartZm;
    double WartZm = 0;
};

struct LaserV2 {
    int IdPom = 0;
    int Rezim = 0;
    double DlFali = 0, Czestot = 0, TImp = 0;
    // The laser's texts as its grid shows them: wavelength, frequency, pulse duration.
    QString tDlFali, tCzestot, tTImp;
    QList<PunktLaseraV2> Punkty;
};

// The card-row columns the governing point gives.
struct KartaLaseraV2 {
    int Prom = 0;
    double DlFali = 0, CzestPr = 0, CzasImp = 0;
    int OkoSkora = 0;
    double KatAlfa = 0, CzasJedn = 0, CzasEksp = 0, WartZm = 0;
    SlotyLasera Sloty;
    bool operator==(const KartaLaseraV2&) const = default;
};

struct PodsumowanieLaseraV2 {
    QStringList Raport;  // the lines of MeasInfo
    QString Opis;        // the status text
    bool Blad = false;   // data errors 1 to 5 found
    int LiczbaPunktow = 0;
    // The governing point (laser IDPOM, point POMIARID); Wskazany false when no multiple was
    // found (the labels are emptied and laser 1, point 1 is taken).
    bool Wskazany = false;
    int IdPom = 1, PomiarId = 1;
    // The card row from the governing point; false when that point does not exist.
    bool Przepisany = false;
    KartaLaseraV2 Karta;
};

// The report over every laser and its points (stored slots), the errors, the governing point
// (the first point reaching the largest multiple; a limit of 0 gives no multiple) and the card
// row it gives. Every point row starts at "  OK  "; the checks in order set "Błąd 2" (eye with
// alpha 0), 3 (TCalk 0 below 600 nm), 4 (TJedn 0), 5 (TJedn > TCalk); a pulsed laser without
// frequency or pulse duration is "Błąd 1".
PodsumowanieLaseraV2 PodsumujKarteLasera(const QList<LaserV2>& Lasery);

// ---- version 1 -------------------------------------------------------------------------------

struct WierszLaseraV1 {
    int PomiarId = 0;
    QString KlasaLas, TypNarazenia;
    double PX = 0, PY = 0, PZ = 0;
    double Lambda = 0, TImp = 0, LiczImp = 0, D = 0, Alfa = 0;
    double E1 = 0, E2 = 0, E3 = 0, EImp = 0, TS = 0;
};

// The calculated fields of a row.
struct PolaWierszaLaseraV1 {
    double Esr = 0;
    QString RodzEksp; // "rozciągłe" / "punktowe"
    QString WartZm;   // "E[W/m^2]", "N[J/m^2]", "Le[W/(m^2sr)]", "Lei[J/(m^2sr)]"
    double MDE = 0, MDEimp = 0, Krotn = 0, KrotnImp = 0;
    QString TypOceny; // "ciągła", "impuls", "imp śr" or empty
};

// The limiting angle of a point source [mrad] for the exposure time TS at the wavelength.
double KatGranicznyLaseraV1(double TS, double Lambda);
// The calculated fields. Pulsed: TImp > 0 and LiczImp > 0. In the retinal band (400..1400 nm) a
// largest multiple shared by several criteria goes to the mean value first, then to the single
// pulse. A zero limit for the exposure time gives the mean value no multiple (0).
PolaWierszaLaseraV1 ObliczPolaWierszaLaseraV1(const WierszLaseraV1& W);

// The card-row columns of version 1.
struct KartaLaseraV1 {
    QString KlasaLas;
    int OkoSkora = 0, ZrodloOko = 0, Prom = 0, JednPom = 0, ImpKrotn = 0;
    double CzasEksp = 0, DlFali = 0, CzasImp = 0, LiczbaImp = 0, SrWiazki = 0;
    double WartZm = 0, WartDop = 0, WartSr = 0, WartImp = 0;
    bool operator==(const KartaLaseraV1&) const = default;
};

// The card row from one row (JednPom kept for an unknown quantity text).
KartaLaseraV1 PrzepiszWierszLaseraV1(const WierszLaseraV1& W, const PolaWierszaLaseraV1& P, KartaLaseraV1 Karta);

struct WynikKartyLaseraV1 {
    QStringList Raport;
    QString Opis;
    bool Blad = false;
    KartaLaseraV1 Karta;
};

// The report and the card row: the first row with the largest of its two multiples governs; a
// row without exposure time is "Błąd 1". Without rows the card row is that of an empty row
// (texts empty, numbers 0, organ and source 1).
WynikKartyLaseraV1 ObliczKarteLaseraV1(const QList<WierszLaseraV1>& Wiersze, const KartaLaseraV1& Karta);

} // namespace kelm::radiation
