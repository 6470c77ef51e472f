#pragma once
// Visible radiation (factor 50008): the two assessed hazards of the retina - photochemical (blue
// light) and thermal - with their limits, quantity labels and unit conversions for the two
// method variants, and the measurement's texts and multiples, without windows or database.
//
// Variant 1 (measurements before 2010-08-21): photochemical quantities in cm-based units chosen
// by the angular size alpha (11 mrad) and the exposure time t (10000 s), thermal Ls
// [Wcm^-2sr^-1]. Variant 2 (from 2010-08-21): Lb [Wm^-2sr^-1] or Eb [Wm^-2], thermal Lr
// [Wm^-2sr^-1]. Every value other than 1 is taken as variant 2. Times and sizes are single
// precision, as the measurement keeps them; the limits come from the rows of kLimityFotochem.

#include <QDate>
#include <QString>
#include <array>

namespace kelm::radiation {

// The variant of a measurement date: 1 before 2010-08-21, else 2.
QDate DataWariantu2Widz(); // 2010-08-21
int WariantMetodyWidz(const QDate& DataPomiaru);

// One row of the photochemical limits: the variant (1, or 2 for every other), the branch of alpha
// (>= 11 mrad) and of t (> 10000 s), the quantity and its unit, and the limit: Stala, or
// Stala / t when PrzezCzas (0 for t = 0).
struct LimitFotochemWidz {
    int Wariant;
    bool AlfaDuze;
    bool CzasDlugi;
    const char16_t* Parametr;
    const char16_t* Jednostka;
    double Stala;
    bool PrzezCzas;
};
extern const std::array<LimitFotochemWidz, 8> kLimityFotochem;

// Photochemical limit, label with unit, label alone and unit alone for (variant, t [s], alpha [mrad]).
float DajWartDopFotochem(int Wersja, float T, float Alfa);
QString DajParJednFotochem(int Wersja, float T, float Alfa);
QString DajParFotochem(int Wersja, float T, float Alfa);
QString DajJednFotochem(int Wersja, float T, float Alfa);

// Thermal limit: 0 for alpha 0 (and for t 0 in variant 1); variant 1 5 / (alpha t^0.25);
// variant 2 with C = alpha within 1.7..100: t < 1e-6 s 889e6 / C, t > 10 s 28e6 / C, otherwise
// 50e6 / (C t^0.25). t is compared as the single-precision value it is.
float DajWartDopTerm(int Wersja, float T, float Alfa);
// "Skuteczna luminancja energetyczna Ls [Wcm^-2sr^-1]" (variant 1) or "... Lr [Wm^-2sr^-1]".
QString DajParJednTerm(int Wersja);
// The symbol and unit of the thermal quantity ("Ls [Wcm^-2sr^-1]" / "Lr [Wm^-2sr^-1]").
QString DajSymbolJednTerm(int Wersja);

// A measured value in the units of the new variant; 0 for a pair other than 1 -> 2 and 2 -> 1
// and for a division by t = 0.
float PrzeliczWartFotochem(int Stara, int Nowa, float T, float Alfa, float X);
float PrzeliczWartTerm(int Stara, int Nowa, float X);

// The values of one visible-radiation measurement (the columns of PPrmWidz).
struct PomiarWidzialny {
    float WymiarZrF = 0, T = 0, WartZm = 0, WartZmDop = 0;
    float WymiarZrT = 0, Ti = 0, WartZmLs = 0, WartDopLs = 0;
    qint16 Wersja = 0;
};

// The thermal hazard is assessed when Ti and WymiarZrT are both non-zero.
bool OcenaTermiczna(const PomiarWidzialny& P);

// The measurement's texts for the session window, the cards and the reports.
QString NazwaParamWidz(const PomiarWidzialny& P);
QString WynikPomWidz(const PomiarWidzialny& P);
QString WynikNDSWidz(const PomiarWidzialny& P);
QString WynikKrotnWidz(const PomiarWidzialny& P);
QString WynikPomRapWidz(const PomiarWidzialny& P);
// The same text with the thermal block as a second column ("$"-blocks side by side).
QString ZbWynikPomRapWidz(const PomiarWidzialny& P);

// The largest multiple: kF, or the larger of kF and kT with the thermal hazard; -1 when a limit
// it needs is 0.
float MaksKrotnWidz(const PomiarWidzialny& P);
// The multiples the measurement stores: the largest of the groups (MAKS_*) and the chosen ones
// (WYB_*, the photochemical multiple); both -1 when a limit is 0.
struct KrotnosciWidz {
    float Maks = -1;
    float Wybrana = -1;
};
KrotnosciWidz ObliczKrotnWidz(const PomiarWidzialny& P);

} // namespace kelm::radiation
