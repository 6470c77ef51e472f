#pragma once
// The risk level and the period to the next measurement that the visible, ultraviolet, infrared
// and laser entry panels give one measured quantity against its limit, and how the panels join
// the results of their quantities into the four worker groups' ratings.
//
// Before 2005-05-06 a quantity gets a plain level: 30 above the limit, 10 at most 0.8 times it
// (the laser: only below 0.8 times it), 20 in between. From 2005-05-06 it gets the level joined
// with a period in months (KodOcenyZOkresem): 12; 24 for a multiple of at most 0.5; no further
// measurement (the code 99) for a small multiple whose previous measurement qualifies too. The
// panels differ only in the data of RegulyOcenyOptycznej; each has its preset below.
//
// A panel rates each quantity with OcenWielkosc (the laser its largest multiple with
// OcenKrotnosc), joins its quantities' codes with KodZbiorczy and hands the groups' ratings to
// the measurement window: the visible panel the one code to all four groups
// (core::OcenaDlaWszystkich), the others through OcenyZZakazemMlodocianych.

#include "core/worker_groups.h"

#include <QDate>
#include <QString>
#include <functional>
#include <initializer_list>

namespace kelm::radiation {

using core::OcenyGrup;

// The measurement window's check of the previous measurement of the factor (threshold text,
// months): True when the latest earlier measurement and the current one both qualify. Called
// only when the multiple already passes the threshold; an empty function counts as False.
using TSprawdzPoprzPomiar = std::function<bool(const QString& Prog, int Miesiace)>;

// From this date a rating carries a period; from the second the 0.4 / 24-month rule applies to a
// measurement whose date edit holds a date.
QDate DataOcenZOkresem(); // 2005-05-06
QDate DataOkresow2011();  // 2011-03-03

// The reference date of a rating: the measurement date of the window's date edit, or the
// session's date when the edit is empty (DataPom null).
QDate DataOdniesienia(const QDate& DataPom, const QDate& DataSesji);

// Periods in months, and the code of "no further periodic measurement" (level "00", period "99").
constexpr int kOkres12 = 12;
constexpr int kOkres24 = 24;
constexpr int kBezDalszychPomiarow = 99;

// The level's digits followed by the period's two digits, read as one integer (10, 24 -> 1024).
constexpr int KodOcenyZOkresem(int Poziom, int Okres) {
    return Poziom * 100 + Okres;
}

// How a multiple is rounded before it is compared with a threshold: to two decimals (the fixed
// text with 7 digits, 0.404 -> 0.40), to four significant digits (0.5004 stays, 0.50004 -> 0.5),
// or as FormatujLiczbe shows it (the visible panel's multiple edits).
enum class ZaokraglenieKrotnosci { DwaMiejsca, CzteryCyfry, JakWyswietlana };

// Where level 10 ends: at most 0.8 times the limit, or only below it (the laser).
enum class GranicaPoziomu10 { DoOsmiuDziesiatych, PonizejOsmiuDziesiatych };

struct RegulyOcenyOptycznej {
    GranicaPoziomu10 Granica10 = GranicaPoziomu10::DoOsmiuDziesiatych;
    // From 2011-03-03 (date edit filled): the multiple <= 0.4 and the check ("0.4", 24 months)
    // give 99; otherwise <= 0.5 gives the period 24.
    ZaokraglenieKrotnosci Prog04 = ZaokraglenieKrotnosci::DwaMiejsca;
    ZaokraglenieKrotnosci Prog05Od2011 = ZaokraglenieKrotnosci::CzteryCyfry;
    // Before that, or with the date edit empty: <= 0.1 and the check ("0.1", 0 months) give 99;
    // otherwise <= 0.5 gives 24.
    ZaokraglenieKrotnosci Prog01 = ZaokraglenieKrotnosci::DwaMiejsca;
    ZaokraglenieKrotnosci Prog05 = ZaokraglenieKrotnosci::DwaMiejsca;
    // A limit of 0 or less: level 10 and, with periods, the period 24 without any test.
    bool ZerowyLimitOkres24 = false;
};

// The panels' presets. Visible: every test on the multiple as shown. Ultraviolet: two decimals,
// four digits for 0.5 from 2011. Infrared: as the ultraviolet, and a zero limit rates 1024.
// Laser: level 10 only below 0.8; two decimals for 0.4, four digits for the other tests.
constexpr RegulyOcenyOptycznej kRegulyOcenyWidzialne{
    GranicaPoziomu10::DoOsmiuDziesiatych,  ZaokraglenieKrotnosci::JakWyswietlana,
    ZaokraglenieKrotnosci::JakWyswietlana, ZaokraglenieKrotnosci::JakWyswietlana,
    ZaokraglenieKrotnosci::JakWyswietlana, false};
constexpr RegulyOcenyOptycznej kRegulyOcenyNadfioletu{
    GranicaPoziomu10::DoOsmiuDziesiatych, ZaokraglenieKrotnosci::DwaMiejsca,
    ZaokraglenieKrotnosci::CzteryCyfry,   ZaokraglenieKrotnosci::DwaMiejsca,
    ZaokraglenieKrotnosci::DwaMiejsca,    false};
constexpr RegulyOcenyOptycznej kRegulyOcenyPodczerwieni{
    GranicaPoziomu10::DoOsmiuDziesiatych, ZaokraglenieKrotnosci::DwaMiejsca,
    ZaokraglenieKrotnosci::CzteryCyfry,   ZaokraglenieKrotnosci::DwaMiejsca,
    ZaokraglenieKrotnosci::DwaMiejsca,    true};
constexpr RegulyOcenyOptycznej kRegulyOcenyLasera{
    GranicaPoziomu10::PonizejOsmiuDziesiatych, ZaokraglenieKrotnosci::DwaMiejsca,
    ZaokraglenieKrotnosci::CzteryCyfry,        ZaokraglenieKrotnosci::CzteryCyfry,
    ZaokraglenieKrotnosci::CzteryCyfry,        false};

// WartZm / WartDop; 0 when there is no limit (0). The panels show such a multiple as 0 and the
// measurement stores -1 where it stores "no multiple".
double Krotnosc(double WartZm, double WartDop);

// The multiple as the threshold test sees it. A value that is not a finite number stays.
double KrotnoscDoProgu(double Krotnosc, ZaokraglenieKrotnosci Zaokraglenie);

// The plain level 10, 20 or 30 of a measured value against its limit. Without the zero-limit
// rule a limit of 0 gives 30 for any value above 0.
int PoziomRyzyka(const RegulyOcenyOptycznej& Reguly, double WartZm, double WartDop);

// The rating of one quantity: the plain level when DataOdniesienia is before 2005-05-06 (or
// null); from then KodOcenyZOkresem(level, period) - 3012, 2012, 1012, 1024 - or 99 when no
// further measurement is needed. The 2011 rule applies only when the date edit holds a date
// (DataPomPusta false) from 2011-03-03 on. Sprawdz is called only when the multiple passes the
// threshold of 0.4 or 0.1; 99 needs its True. The multiple is Krotnosc(WartZm, WartDop).
int OcenWielkosc(const RegulyOcenyOptycznej& Reguly, double WartZm, double WartDop,
                 const QDate& DataOdniesienia, bool DataPomPusta, const TSprawdzPoprzPomiar& Sprawdz);
// The same for a multiple the caller computed (the laser's largest row multiple): the multiple
// against the limit 1, so 30 above 1.
int OcenKrotnosc(const RegulyOcenyOptycznej& Reguly, double Krotnosc, const QDate& DataOdniesienia,
                 bool DataPomPusta, const TSprawdzPoprzPomiar& Sprawdz);

// The code a panel passes for several quantities (or one): the largest, so with equal levels
// the longer period wins; 99 (all need no further measurement) is passed as 1099, which the
// measurement window reads as a code with a period. Plain levels pass unchanged. 0 for none.
int KodZbiorczy(std::initializer_list<int> Kody);

// The groups' ratings of a panel that forbids juveniles the work: men and women Dorosli,
// pregnant women Ciezarne, juveniles 4012 from 2005-05-06 and 40 before.
OcenyGrup OcenyZZakazemMlodocianych(int Dorosli, int Ciezarne, const QDate& DataOdniesienia);

} // namespace kelm::radiation
