#pragma once
// Physical effort (energy expenditure): the limits of the two method versions as data rows by
// date, the limit rules of the chosen worker groups, the panel's ratings, multiples, prophylactic
// benefits and enabling rule, the measurement's multiples and texts, and the energy-expenditure
// measurement card with what its printouts compute.

#include "core/worker_groups.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <span>

namespace kelm::climate_load {

using core::FlagiGrup;
using core::KrotnosciPomiaru;
using core::OcenyGrup;

// ---------------------------------------------------------------------------------------
// Limits by method version

// One method version's limit set [kJ per shift, kJ/min, kJ per 6 hours], valid from Od
// (inclusive, null: from the start) to Do (exclusive, null: open).
struct LimityWysilku {
    int Wersja;
    QDate Od, Do;
    float ZmianaM, ZmianaK, ZmianaKC;             // shift: men, women, pregnant women
    float MinM, MinK, MinKC;                      // per minute; MinM -1: no limit for men
    float MinCh18, MinDz18, MinCh16, MinDz16;     // per minute: boys / girls 16-18, under 16
    float H6Ch18, H6Dz18, H6Ch16, H6Dz16;         // per 6 hours, the same order
    float ProgSredniM, ProgSredniK, ProgSredniKC; // highest shift expenditure of small risk
    // Whether the version judges men and pregnant women per minute too (version 1: women only).
    bool MinutaDlaWszystkichDoroslych;
};
// Version 1 before 2017-05-01, version 2 from that date.
std::span<const LimityWysilku> TabelaLimitowWysilku();
// The version of a measurement dated Data; nothing for a null date (the caller keeps the stored
// version).
std::optional<int> WersjaWysilku(const QDate& Data);
// The limit set of a version; any version not in the table takes the latest.
const LimityWysilku& LimityWersjiWysilku(int Wersja);

// The groups employed or assessed (the measurement's flags).
struct GrupyWysilku {
    bool Mezczyzni = false, Kobiety = false, KobCiez = false;
    bool Chlpc18 = false, Dziewcz18 = false, Chlpc16 = false, Dziewcz16 = false;
    bool Dorosli() const { return Mezczyzni || Kobiety || KobCiez; }
    bool Mlodociani() const { return Chlpc18 || Dziewcz18 || Chlpc16 || Dziewcz16; }
    bool operator==(const GrupyWysilku&) const = default;
};

// The limit rules of TCzynnikWyslFiz (later groups override earlier ones):
// shift: men's limit when men, else the pregnant women's; women; pregnant women.
float DajWartDopZmiany(const LimityWysilku& L, const GrupyWysilku& G);
// per minute: the girls-under-16 limit to start; men (when the version has a men's limit),
// women, pregnant women, boys 16-18, boys under 16, girls 16-18, girls under 16.
float DajWartDopMin(const LimityWysilku& L, const GrupyWysilku& G);
// per 6 hours: boys 16-18, boys under 16, girls 16-18, girls under 16; the boys-16-18 limit when
// no category is chosen.
float DajWartDop6h(const LimityWysilku& L, const GrupyWysilku& G);
// the highest shift expenditure of small risk: the pregnant women's bound to start; men; women;
// pregnant women.
float DajProgSredni(const LimityWysilku& L, bool Kobiety, bool KobCiez, bool Mezczyzni);

// ---------------------------------------------------------------------------------------
// Measurement

struct PomiarWysilku {
    int Wersja = 2;
    GrupyWysilku Grupy;
    float WartZmNaZmRob = 0, WartZmNaMin = 0, WartZmNa6h = 0;    // measured
    float WartDopNaZmRob = 0, WartDopNaMin = 0, WartDopNa6h = 0; // the limits of the chosen groups
};

// UaktWartDopPom: the three limits from the version's set and the measurement's groups.
void UaktWartDopWysilku(PomiarWysilku& P);

// An employee of the workstation: Plec 1 man, 2 woman, 3 pregnant woman; DataZak the leaving
// date (null: employed).
struct ZatrudnionyWysilek {
    int Plec = 0;
    QDate DataZak;
};
// The adult groups from the employees taken on by the session date; one who left before the
// measurement date does not count.
GrupyWysilku GrupyDorosleZZatrudnionych(const QList<ZatrudnionyWysilek>& Zatrudnieni, const QDate& DataPom);
// A new measurement: adult groups from the employees, no juvenile category, measured values 0,
// the version of the session date with its limits.
PomiarWysilku NowyPomiarWysilku(const QDate& DataSesji, const QList<ZatrudnionyWysilek>& Zatrudnieni);

// The version ZczytajTabyDlaCzynnika keeps: the version of the measurement date, the stored one
// for a null date. The user is asked (PytanieZmianaWersjiWysilku, caption "Uwaga", Yes/No) when
// the date was just changed and the change is to version 2 from another; No keeps the stored one.
int WersjaWysilkuPomiaru(const QDate& DataPom, int Zapisana);
bool PytajOZmianeWersjiWysilku(int Zapisana, int Nowa, bool DataZmieniona);
QString PytanieZmianaWersjiWysilku();

// ObliczKrotn: MAKS_M shift / men's limit, MAKS_K the larger of shift / women's and minute /
// women's, MAKS_KC shift / pregnant women's, MAKS_ML the larger of minute / WartDopNaMin and
// 6 hours / WartDopNa6h, WYB_M and WYB_ML as MAKS_, WYB_K shift / women's, WYB_KC shift /
// pregnant women's; every field -1 when a limit is 0.
KrotnosciPomiaru KrotnosciWysilku(const PomiarWysilku& P);
// DajMaxKrotnGrup: the largest of the shift multiple (men, women or pregnant women asked for),
// the adults' minute multiple against the adults' limit (version 1: women asked for; version 2:
// any adult group) and the 6-hour multiple (juveniles asked for and a category chosen); 0 when
// none applies, -1 when a limit is 0.
float DajMaxKrotnGrupWysilku(const PomiarWysilku& P, FlagiGrup Flagi);

// The measurement's texts, lines chosen by the groups: the shift line when an adult group is
// chosen, the minute line (version 1: women; version 2: an adult group), the 6-hour line when a
// juvenile category is chosen.
QString NazwaParamWysilku();  // "Wydatek energetyczny (WE) [kJ]"
QString NazwaMetodyWysilku(); // "Pomiar wydatku energetycznego na podstawie wentylacji płuc"
QString WynikTytulWysilku();  // "Wartość średnia"
QString WynikPomWysilku(const PomiarWysilku& P);   // values + " kJ", CR LF between lines
QString WynikNDSWysilku(const PomiarWysilku& P);   // limits + " kJ"
QString WynikKrotnWysilku(const PomiarWysilku& P); // value / limit
// Per line three lines: head and value " kJ", "Dp. - " limit " kJ", "Kr. - " multiple; CR
// between all of them.
QString WynikPomRapWysilku(const PomiarWysilku& P);
// The same with CR LF, one "$"-ended block per line, laid out side by side.
QString ZbWynikPomRapWysilku(const PomiarWysilku& P);

// ---------------------------------------------------------------------------------------
// Entry panel

// The numbers of persons employed at the workstation (the session window's counts).
struct ZatrudnieniWysilek {
    int Mezczyzni = 0, Kobiety = 0, KobietyWCiazy = 0, Mlodociani = 0;
};
// OdswiezForm step 1: the adult flags follow the counts; with juveniles employed and no
// category chosen boys 16-18 are chosen, with none employed no category is. True when a flag
// changed (the limits are then brought up to date).
bool UzgodnijGrupyWysilku(GrupyWysilku& G, const ZatrudnieniWysilek& Z);
// A click on a juvenile box left no category chosen while juveniles are employed: the box is
// checked again.
bool PrzywrocKategorieMlodocianych(const GrupyWysilku& PoKliknieciu, bool MlodocianiZatrudnieni);

// The multiples the panel shows (a later applicable group overrides an earlier one).
struct KrotnosciPaneluWysilku {
    float Zmiana = 0, Min = 0, H6 = 0;
};
KrotnosciPaneluWysilku ObliczKrotnosciPaneluWysilku(const PomiarWysilku& P);

// The ratings for men, women, pregnant women and juveniles, whoever is employed: men large above
// the men's shift limit (version 2 also above the men's minute limit), else small up to 6300;
// women large above 5000 or 20 kJ/min, else small up to 4200; pregnant women large above 2900 or
// 7.5 kJ/min, else small; juveniles 40 above the 6-hour or minute limit of the chosen categories,
// else small.
OcenyGrup OcenyWysilku(const PomiarWysilku& P);

// Which measured edits (with their multiples) the panel enables; the 6-hour one goes with the
// four juvenile boxes.
struct DostepnoscPaneluWysilku {
    bool Zmiana = false, Min = false, H6 = false;
};
DostepnoscPaneluWysilku DostepnoscPolWysilku(const PomiarWysilku& P);

// The prophylactic benefits (gbSwiad) for a shift expenditure: drinks for men above 6300 and
// meals above 8300, for women drinks above 4200 and meals above 4600; below the meals bound a hot
// or cold microclimate in the session shows the meals-by-microclimate note.
struct SwiadczeniaWysilku {
    QString lMezczyzni, lKobiety, lRozp;
    bool lMikroM = false, lMikroK = false; // the notes shown
};
SwiadczeniaWysilku SwiadczeniaProfilaktyczne(bool MezczyzniZatr, bool KobietyZatr, float Zmiana,
                                             bool Mikroklimat);
// The factors of the session that bring the microclimate note (hot and cold microclimate).
bool MikroklimatDlaSwiadczen(int IdCzynn);
// The text of the two microclimate notes.
QString NotkaMikroklimatuWysilku();
// The refusal of a measured edit's text that is not a number.
QString NiepoprawnaLiczbaWysilku(); // " Niepoprawna liczba !!!"

// ---------------------------------------------------------------------------------------
// Energy-expenditure card

// Units of the detail values (JEDNOSTKA): 0 kJ, 1 kcal.
enum JednostkaWysilku : int { jwKJ = 0, jwKcal = 1 };
constexpr double kKJNaKcal = 4.1855;
// The unit a stored JEDNOSTKA opens with: kcal for 1, kJ for anything else.
int JednostkaKartyWysilku(int Zapisana);
// "[kCal]" for kcal, "[kJ]" otherwise.
QString JednPomiaruWysilku(int Jednostka);
// A per-minute expenditure in unit Na: kJ to kcal / 4.1855, kcal to kJ x 4.1855; unchanged
// when the units are equal or either is unknown.
double PrzeliczWydatek(double WEMIN, int Z, int Na);
QString StatusPrzeliczeniaJednostek(); // "Wykonano operację przeliczenia pomiędzy jednostkami pomiarowymi. "

// One activity of the card (a PWFIZP row).
struct CzynnoscWysilku {
    int POMIARID = 0;
    QString CZYNNOSC;
    int T = 0;        // [min]
    double WEMIN = 0; // per minute, in the card's unit
    double WE8h() const { return T * WEMIN; }
};
// The field checks of the detail grid: a negative WEMIN or T is refused with its message.
std::optional<QString> SprawdzWEMIN(double WEMIN);
std::optional<QString> SprawdzCzasCzynnosci(int T);

struct KartaWysilku {
    double WARTZMNAZMROB = 0; // sum of the activities' expenditure
    double WARTZMNAMIN = 0;   // the largest per-minute expenditure
    double WARTZMNA6H = 0;    // the sum x 0.75
    QString CZYNNOSC;         // the activity of the largest expenditure (first on ties), 40 characters
    int JEDNOSTKA = jwKJ;
    bool Bledne = false; // an activity with T or WEMIN not above 0
    QString Status;      // appended to the status text
    int StatusPomiaru = 3;
};
// ObliczKarte over the activities in PWFIZP order, in the card's current unit.
KartaWysilku ObliczKarteWysilku(const QList<CzynnoscWysilku>& Czynnosci, int Jednostka);

// The printouts' multiples with the fixed limits of the printout's version (card version 0 or
// 1: version 1, else version 2); a group of multiples is 0 when its measured value is not above
// 0, the men's and pregnant women's minute multiples exist in version 2 only.
struct KrotnosciWydrukuWysilku {
    double Zm8M = 0, Zm8K = 0, Zm8Kc = 0;
    double Min = 0, MinM = 0, MinKc = 0;
    double Ch18Min = 0, Dz18Min = 0, Ch16Min = 0, Dz16Min = 0;
    double Zm6Ch18 = 0, Zm6Dz18 = 0, Zm6Ch16 = 0, Zm6Dz16 = 0;
};
const LimityWysilku& LimityWydrukuWysilku(int WersjaKarty);
KrotnosciWydrukuWysilku ObliczKrotnosciWydrukuWysilku(int WersjaKarty, double WARTZMNAZMROB,
                                                      double WARTZMNAMIN, double WARTZMNA6H);
// A multiple's mark is printed above 1.
constexpr bool ZnakKrotnosciWysilku(double Krotnosc) {
    return Krotnosc > 1;
}
// The bands printed: men; women or pregnant women; juveniles.
struct PasmaWydrukuWysilku {
    bool Mezczyzni = false, Kobiety = false, Mlodociani = false;
};
PasmaWydrukuWysilku DajPasmaWydrukuWysilku(const GrupyWysilku& G);

} // namespace kelm::climate_load
