#pragma once
// The values of the five noise measurements and their admissible values (limits) as data rows.
//
// Called by the measurement classes (a new measurement: Nowy...; a stored one: the read-back
// correction of the action thresholds) and by the kinds (UaktWartDopPom: Uakt...). Every level,
// limit and uncertainty is a single-precision value in dB, as the measurement tables store it.
// The structures hold the columns of PHalF, PHalU, PHalInfF, PHalInfU and PHalUltF one to one.

#include "factors/noise/rules/versions.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>

namespace kelm::noise {

// ---------------------------------------------------------------------------------------
// Harmful noise (30001, PHalF)

struct DaneHalasFiz {
    float ZmPoz = 0, DopPoz = 0, DopPozK = 0, DopPozM = 0; // a) exposure level
    float ZmSzcz = 0, DopSzcz = 0;                         // b) peak sound level C
    float ZmMaks = 0, DopMaks = 0;                         // c) maximum sound level A
    int OkresPom = 0;                                      // 0 eight-hour day, 1 week
    int Wersja = 0;
    float DopSzczKM = 0, DopMaksKM = 0; // b), c) for pregnant women and juveniles
    float CNP = 0;
    float ProgDzPoz = 0, ProgDzSzcz = 0; // action thresholds of a) and b)
    float ZmPozNP = 0, ZmSzczNP = 0, ZmMaksNP = 0;
};

// The limits of harmful noise, the same in every version.
struct LimityHalasFiz {
    int OdWersji, DoWersji;
    float DopPoz, DopPozK, DopPozM, DopSzcz, DopMaks, DopSzczKM, DopMaksKM;
    float ProgDzPoz, ProgDzSzcz; // action thresholds of a new measurement
};
const QList<LimityHalasFiz>& TabelaLimitowHalasFiz();

// A new measurement of a session dated DataSesji: measured values 0, the limits, thresholds
// and the version of that date.
DaneHalasFiz NowyHalasFiz(const QDate& DataSesji);
// A stored row whose two action thresholds are both 0 reads as 80 and 135.
void PoprawProgiHalasFiz(DaneHalasFiz& Dane);
// UaktWartDopPom: the limits of the measurement's version.
void UaktLimityHalasFiz(DaneHalasFiz& Dane);

// ---------------------------------------------------------------------------------------
// Onerous noise (30004, PHalU)

struct DaneHalasUc {
    float ZmPoz = 0, DopPoz = 0;   // a) equivalent sound level A (one limit for every group)
    float ZmSzcz = 0, DopSzcz = 0; // b) peak sound level C
    float ZmMaks = 0, DopMaks = 0; // c) maximum sound level A
    int TypPom = 0;                // room type (column RodzPomieszcz)
    float DopSzczKM = 0, DopMaksKM = 0;
    float CNP = 0;
    int Wersja = 0;
    float ZmPozNP = 0, ZmSzczNP = 0, ZmMaksNP = 0;
};

// The room types of onerous noise and the equivalent-level limit each gives.
struct PomieszczenieHalasUc {
    int TypPom;
    float DopPoz;
    QString Opis; // the room-type dialog's label, printed as the room description
};
const QList<PomieszczenieHalasUc>& PomieszczeniaHalasUc();
// The limits that do not depend on the room.
struct LimityHalasUc {
    int OdWersji, DoWersji;
    float DopSzcz, DopMaks, DopSzczKM, DopMaksKM;
};
const QList<LimityHalasUc>& TabelaLimitowHalasUc();
// The description of a room type; an unknown type raises core::Exception with the text
// " Cos dziwnego - nie zaznaczono pomieszczenia dla czynnika halas!!".
QString OpisPomieszczeniaHalasUc(int TypPom);

DaneHalasUc NowyHalasUc(const QDate& DataSesji, int TypPom);
// UaktWartDopPom with the workstation's room type: TypPom and DopPoz follow it (a type without
// a row leaves DopPoz), the other limits are set.
void UaktLimityHalasUc(DaneHalasUc& Dane, int TypPom);

// ---------------------------------------------------------------------------------------
// Octave bands 4, 8, 16 and 31.5 Hz (infrasound, method of version 1)

constexpr int kPasmaOktawowe = 4;
// Band labels as printed and column suffixes: "4", "8", "16", "31" (31.5 Hz).
const std::array<float, kPasmaOktawowe>& CzestotliwosciOktaw();

// The maximum-level limits of the octave bands, the same for both infrasound kinds.
const std::array<float, kPasmaOktawowe>& DopMaksOktaw();

// ---------------------------------------------------------------------------------------
// Harmful infrasound (30002, PHalInfF)

struct PasmoInfraFiz {
    float ZmPoz = 0, DopPoz = 0, DopPozKM = 0; // average level for 8 h and its limits
    float ZmMaks = 0, DopMaks = 0;             // maximum level and its limit
};

struct DaneHalasInfraFiz {
    std::array<PasmoInfraFiz, kPasmaOktawowe> Pasma; // 4, 8, 16, 31.5 Hz (version 1)
    int Wersja = 0;
    float RPozG = 0, DopRPozG = 0, DopRPGKM = 0; // G-weighted level (versions 2 and 3)
    float SzczPoz = 0, DopSzcz = 0;              // unweighted peak level
    int OkresPom = 0;
    float DopSzczKM = 0;
    float CNP = 0;
    float RPozGNP = 0, SzczPozNP = 0;
};

struct LimityHalasInfraFiz {
    int OdWersji, DoWersji;
    std::array<float, kPasmaOktawowe> DopPoz, DopPozKM;
    float DopRPozG, DopRPGKM, DopSzcz, DopSzczKM;
};
const QList<LimityHalasInfraFiz>& TabelaLimitowHalasInfraFiz();

DaneHalasInfraFiz NowyHalasInfraFiz(const QDate& DataSesji);
// UaktWartDopPom, after InfraFizDataDozwolona accepted the measurement date.
void UaktLimityHalasInfraFiz(DaneHalasInfraFiz& Dane);

// ---------------------------------------------------------------------------------------
// Onerous infrasound (30005, PHalInfU)

struct PasmoInfraUc {
    float ZmPoz = 0, DopPoz = 0; // average level for 8 h, one limit for every group
    float ZmMaks = 0, DopMaks = 0;
};

struct DaneHalasInfraUc {
    std::array<PasmoInfraUc, kPasmaOktawowe> Pasma; // band method (versions 0 and 1)
    int RodzPomieszcz = 0;
    int Wersja = 0;
    int PracaKonc = 0;                                   // 1: conceptual work (second level)
    float RPozG8h = 0, DopRPozG8h = 0, DopRPozG8hKM = 0; // G method (version 2)
    float RPozGTe = 0, DopRPozGTe = 0;
    int OkresPom = 0;
    float RPozG8hNP = 0, RPozGTeNP = 0;
};

// Band limits by room type (band method).
struct PasmaInfraUcPomieszczenia {
    int OdWersji, DoWersji;
    int TypPom;
    std::array<float, kPasmaOktawowe> DopPoz;
    QString Opis; // the room-type dialog's label
};
const QList<PasmaInfraUcPomieszczenia>& TabelaPasmInfraUc();
// G-method limits.
struct LimityGInfraUc {
    int OdWersji, DoWersji;
    float DopRPozG8h, DopRPozG8hKM, DopRPozGTe;
};
const QList<LimityGInfraUc>& TabelaLimitowGInfraUc();
// The description of a room type of onerous infrasound (0 or 1); another type raises
// core::Exception with the text of OpisPomieszczeniaHalasUc.
QString OpisPomieszczeniaInfraUc(int TypPom);

// A new measurement: version 1 takes the band limits of its room type, version 2 the G
// limits, version 0 leaves every level limit 0; the maximum-level limits are set for every date.
DaneHalasInfraUc NowyHalasInfraUc(const QDate& DataSesji, int TypPom);
// UaktWartDopPom: versions 0 and 1 the band and maximum limits of the measurement's room type,
// version 2 the G limits; another version changes nothing.
void UaktLimityHalasInfraUc(DaneHalasInfraUc& Dane);
// Onerous infrasound of version 0 (dated 2001-07-23 to 2009-07-16) has no method: it is not
// rated and its multiples are 0. The message a kind shows when asked to rate it.
bool InfraUcOceniana(int Wersja);
QString KomunikatInfraUcBezMetody();

// ---------------------------------------------------------------------------------------
// Ultrasound (30003, PHalUltF)

constexpr int kPasmaTercjowe = 11; // 10 ... 100 kHz (version 1)
constexpr int kPasmaTercjowe2 = 7; // 10 ... 40 kHz (versions 2 to 4)

// One one-third-octave band (TPasmoTercjowe).
struct PasmoTercjowe {
    float Czest = 0;                                       // centre frequency, kHz
    float ZmPoz = 0, DopPoz = 0, DopPozM = 0, DopPozK = 0; // version 1: equivalent level for 8 h
    float ZmMaks = 0, DopMaks = 0;                         // version 1: maximum level
    float DopMaksK = 0;       // maximum-level limit for pregnant women (version 4)
    float Leq = 0, LMaks = 0; // versions 2 to 4
    float LeqNP = 0, LMaksNP = 0;
};

struct DaneHalasUltra {
    std::array<PasmoTercjowe, kPasmaTercjowe> Pasma;
    int CzasCzyn = 480; // exposure time of the single activity, minutes
    int Wersja = 0;
    int OkresPom = 0;
    float CNP = 0;
};

// Centre frequencies 10, 12.5, 16, 20, 25, 31.5, 40, 50, 63, 80, 100 kHz.
const std::array<float, kPasmaTercjowe>& CzestotliwosciTercji();
// The column suffixes of the bands: "10", "12", "16", "20", "25", "31", "40", "50", "63", "80", "100".
QString SufiksTercji(int Pasmo);

// Band limits: rows for the bands from OdCzest to DoCzest (kHz) in the versions listed.
struct LimityTercji {
    int OdWersji, DoWersji;
    float OdCzest, DoCzest;
    float DopPoz, DopPozM, DopPozK, DopMaks, DopMaksK;
};
const QList<LimityTercji>& TabelaLimitowTercji();

// A new measurement: eleven bands with their frequencies and the limits of the version,
// CzasCzyn 480.
DaneHalasUltra NowyHalasUltra(const QDate& DataSesji);
// UaktWartDopPom: the limits of the measurement's version in every band.
void UaktLimityHalasUltra(DaneHalasUltra& Dane);
// A measurement's values read from another session's row (after a paste or the card editor):
// the band values belong to the measurement's version Wersja before the read - the six values of
// the eleven bands only in version 1, the equivalent and maximum levels of the seven bands only
// in versions 2 to 4 - and the pregnant women's maximum-level limits are not read there; every
// band value that is not read keeps its value from Przed.
void ZostawPasmaWersji(DaneHalasUltra& Odczytane, const DaneHalasUltra& Przed, int Wersja);

} // namespace kelm::noise
