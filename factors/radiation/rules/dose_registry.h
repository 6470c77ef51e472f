#pragma once
// The personal dose registry of ionizing radiation: one record per person and calendar year of
// the doses received (effective dose E and the equivalent doses of the eyes, the skin and the
// extremities, in mSv) with the limits they are judged against, and the year's risk rating.
//
// A person's category is the employee data's Plec: 1 man, 2 woman (adult limits), 3 pregnant
// woman (the year is rated 40, work forbidden), 4 and 5 juvenile (the juvenile limits). Any other
// value is judged as an adult.
//
// The adult's effective-dose limit of a year depends on S4, the dose of the four preceding years:
//   L = max(DopSkutRok, min(DopSkut5Lat - S4, DopSkutRokWar))      (defaults: 20, 100, 50)
// so S4 = 30 gives 50, S4 = 60 gives 40, S4 = 90 gives 20; with S4 >= DopSkut5Lat the five-year
// limit is used up and the year is rated 30 whatever its doses. Otherwise the year is rated from
// the largest of the four ratios dose / limit: <= 0.3 -> 10, <= 1 -> 20, above 1 -> 30. The
// ratios are single-precision values compared with 0.3 and 1 in double precision, so 6 of 20 (a
// float just above 0.3) rates 20, and exactly 1 still rates 20.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class QDate;

namespace kelm::radiation {

// The doses and limits of one person's year, as the registry holds them (single precision).
struct DawkiRoku {
    float SkutRok = 0;       // effective dose E of the year
    float SkutObciazRok = 0; // its committed part (kept, neither shown nor computed)
    float DopSkutRok = 0;    // annual effective-dose limit
    float DopSkutRokMl = 0;  // the same for juveniles
    float DopSkutRokWar = 0; // effective dose allowed in one year when the five-year limit leaves room
    float Skut4Lata = 0;     // effective dose of the four preceding years
    float DopSkut5Lat = 0;   // effective-dose limit over five years
    float RownOczyRok = 0, DopRownOczyRok = 0, DopRownOczyRokMl = 0;
    float RownSkoraRok = 0, DopRownSkoraRok = 0, DopRownSkoraRokMl = 0;
    float RownInneRok = 0, DopRownInneRok = 0, DopRownInneRokMl = 0; // hands, forearms, feet, ankles
    bool operator==(const DawkiRoku&) const = default;
};

// The sixteen values in the column order of the yearly table, with the default of a new year.
struct KolumnaDawki {
    const char16_t* Nazwa; // column of POsDawRokPrmJon
    float DawkiRoku::*Pole;
    float Domyslna;
};
const std::array<KolumnaDawki, 16>& KolumnyDawek();
// A year with no record yet: 0 doses and the default limits (Skut4Lata is computed on reading).
DawkiRoku DomyslneDawkiRoku();

// ---- categories (ODanOs.Plec)

enum class KategoriaOsoby { Dorosly, Ciezarna, Mlodociany };
KategoriaOsoby KategoriaPlci(int Plec);
// "mężczyzna", "kobieta", "kob. w ciąży", "młodociany", "młodociana" for 1..5; otherwise empty.
QString TekstPlci(int Plec);

// ---- ratings (OcenaRyz)

inline constexpr int kOcenaNieustalona = 0;
inline constexpr int kOcenaMala = 10;
inline constexpr int kOcenaSrednia = 20;
inline constexpr int kOcenaDuza = 30;
inline constexpr int kOcenaPracaWzbroniona = 40;
// The effective-dose ratio taken when the five-year limit is used up.
inline constexpr float kStosunekPoWyczerpaniu = 10;
// "nieustalone", "małe", "średnie", "duże", "praca wzbroniona" for 0..40; otherwise empty.
QString TekstOcenyDawek(int OcenaRyz);

// ---- limits and ratios

// The adult's effective-dose limit of the year with the dose of the four preceding years S4.
float LimitSkutRoczny(const DawkiRoku& D, float S4);
// True when the four preceding years used up the five-year limit.
bool PiecLatWyczerpane(const DawkiRoku& D, float S4);
// Dose / limit in single precision; a limit of 0 or less gives 0 for no dose and +infinity
// (above every limit) for a dose.
float Stosunek(float Dawka, float Limit);

struct StosunkiDawek {
    float Skut = 0, Oczy = 0, Skory = 0, Inne = 0;
    float Najwiekszy() const;
    bool operator==(const StosunkiDawek&) const = default;
};
// Each ratio against the limits of the category (a pregnant woman's ratios are an adult's), S4
// being D.Skut4Lata; Skut is kStosunekPoWyczerpaniu when the five-year limit is used up (adults
// only: a juvenile is judged against the juvenile annual limit).
float StosunekSkut(KategoriaOsoby K, const DawkiRoku& D);
float StosunekOczy(KategoriaOsoby K, const DawkiRoku& D);
float StosunekSkory(KategoriaOsoby K, const DawkiRoku& D);
float StosunekInne(KategoriaOsoby K, const DawkiRoku& D);
StosunkiDawek Stosunki(KategoriaOsoby K, const DawkiRoku& D);

// The rating of the largest ratio: <= 0.3 -> 10, <= 1 -> 20, above -> 30 (compared in double
// precision, see above).
int OcenaStosunku(float Najwiekszy);
// The rating of a year, S4 being D.Skut4Lata: 40 for a pregnant woman, 30 with the five-year
// limit used up, else OcenaStosunku of the largest ratio.
int OcenaRoku(int Plec, const DawkiRoku& D);
// True when the year's record shows a dose above its limit: always for a pregnant woman, when the
// five-year limit is used up, or when the largest ratio is above 1.
bool JestPrzekroczenie(int Plec, const DawkiRoku& D);

// ---- the four preceding years and the following years

struct WierszRoku {
    int Id = 0;
    int Rok = 0;
    DawkiRoku Dawki;
};
// The effective doses of the years Rok - 4 .. Rok - 1 among the rows (0 when none), summed in
// double precision.
float SumaCzterechLat(const QList<WierszRoku>& Wiersze, int Rok);
// What a change of year Rok changes in the person's following years: for every row with
// Rok < its year <= Rok + 4, in the order given, the sum of its four preceding years (from the
// rows given) and its rating with that sum (as OcenaRoku: a pregnant woman 40).
struct NowaOcenaRoku {
    int Id = 0;
    float Skut4Lata = 0;
    int OcenaRyz = 0;
    bool operator==(const NowaOcenaRoku&) const = default;
};
QList<NowaOcenaRoku> PrzeliczNastepneLata(int Plec, int Rok, const QList<WierszRoku>& WierszeOsoby);

// ---- quarterly rows

// The quarter offered to a new quarterly row after the largest one so far (0 when none): one
// more while below 4, then 4 again (1, 2, 3, 4, 4, ...).
int NastepnyKwartal(int Poprzedni);
// A value typed into the quarter, circumstance or assessment column: one of its pick list's
// items "1" to "4", or 0.
bool PoprawnyKod(int Wartosc);
// The pick list of those columns.
QStringList ListaKodow();
// The legends of the circumstance ("*)") and assessment ("**)") codes, 1 to 4.
const QStringList& LegendaOkolicznosci();
const QStringList& LegendaSposobuOceny();

// ---- years and texts

// A year typed into a year edit: a whole number from 1 to 9999; nothing otherwise.
std::optional<int> RokZTekstu(const QString& Tekst);
// The year with the month and day of the reference date; 29 February becomes 28 February in a
// year without it.
QDate DataWRoku(int Rok, const QDate& DataStanu);
// " dla roku : 2021" for one year, " w latach : 2019 - 2021" for a span.
QString TekstZakresuLat(int Od, int Do);

} // namespace kelm::radiation
