#pragma once
// The proposed figures of the Z-10 report for a structure element and year (one WZ10 row): the
// persons endangered by each group of factors (section 1, rows 01-22 x columns 1-5), the
// persons counted once per group (section 2), the persons employed on 31 December, the
// workstations and persons with risk assessed, eliminated or reduced (section 3), the prevention
// benefits at the end of July and in mid-December (section 4) and the accident benefits of the
// yearly figures (section 5).
//
// The counting works on plain values (DaneStanowiskaZ10): each workstation's sessions with the
// multiples of its measurements, the employment and the prevention records. CzytajStanowiskaZ10
// gathers them for all the workstations of an element at once.

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace kelm::db {
class Transaction;
}

namespace kelm::reports {

// ---- the figures of one WZ10 row ----------------------------------------------------------

struct FiguryZ10 {
    std::array<std::array<int, 6>, 23> Dzial1{};    // [row 1-22][column 1-5]
    std::array<std::array<int, 5>, 4> Dzial2{};     // [row 1-3][column 1-4]
    int Zatr31XII = 0;
    std::array<std::array<int, 3>, 6> Dzial3{};     // [row 1-5][column 1-2]
    std::array<std::array<int, 3>, 8> Dzial4{};     // [row 1-7][column 1-2]
    std::array<int, 8> Dzial5Liczba{};              // [row 2-7]
    std::array<double, 8> Dzial5Koszt{};            // [row 1-7], thousands of PLN
    int CzasPrzygot = 0, CzasWypeln = 0, AktPraw = 0;
};

// The WZ10 figure columns in table order (every field but ID, IDStrukt, Rok and EMAIL):
// "Dzial1_01_1" ... "Dzial5_7_2", "CZASPRZYGOT", "CZASWYPELN", "AKTPRAW".
const QStringList& PolaFigurZ10();
// The value of a figure column (0 for an unknown name); amounts as decimals.
double WartoscPolaZ10(const FiguryZ10& F, const QString& Pole);
void UstawPoleZ10(FiguryZ10& F, const QString& Pole, double Wartosc);
// Whether the column holds an amount (the section 5 costs).
bool PoleKwotyZ10(const QString& Pole);

// ---- the section 1 rows of a factor -------------------------------------------------------

// The rows (1-22) in which a measurement of the factor counts, by its type flags (chemical:
// substance flags, bits 0-1 carcinogenic, 14-15 mutagenic; dust: 8 fibrogenic, 1 and 2
// carcinogenic). Column 5 counts biological factors 3000-3012 only. Empty for a factor that
// is not counted.
QList<int> WierszeCzynnikaZ10(int IdCzynn, int Flagi, bool Kolumna5 = false);
// The section 2 group of a row (1 environment, 2 strenuousness, 3 mechanical; 0 none).
int GrupaWierszaZ10(int Wiersz);

// ---- the sessions ------------------------------------------------------------------------

struct SesjeZ10 {
    int C = -1; // the latest session of the year
    int P = -1; // the latest of the year before (or, with C, the latest before that)
    int J = -1; // the oldest from January to July
    int D = -1; // the oldest from August to 15 December; J when none
};
// Picks the sessions from the dates of a workstation's list (newest first; on equal dates the
// higher identifier first). -1: none.
SesjeZ10 WybierzSesjeZ10(const QList<QDate>& Daty, int Rok);

// ---- one workstation ----------------------------------------------------------------------

struct PomiarZ10 {
    int IdCzynn = 0;
    int Flagi = 0;          // type flags of a chemical or dust measurement
    float Krotnosc = -1.0f; // the highest multiple for the employees on the session's date
    int OcenaKomp = -1;
    QDate DataPom;
    bool OchrOsob = false;  // lists personal protective equipment
    bool Przekracza() const { return Krotnosc > 1.0f; }
};

// The quantities of a session's prevention record in section 4 row order (meals, drinks,
// other nourishment, money, shortened time, additional leave, special-conditions rights) and
// the factors with a technical recommendation that has any text.
struct ProfilaktykaZ10 {
    std::array<int, 7> Ilosci{};
    QSet<int> CzynnikiZZaleceniem;
};

struct SesjaZ10 {
    QDate Data;
    QList<PomiarZ10> Pomiary; // in the session's order
    ProfilaktykaZ10 Profilaktyka;
};

struct DaneStanowiskaZ10 {
    int Rok = 0;
    int Zatrudnieni = 0;      // men + women + juveniles of the year (OZatrudn)
    int Kobiety = 0;
    int ZatrudnieniPoprz = 0; // of the year before
    // The chosen sessions (WybierzSesjeZ10); D is a copy of J when it falls back on it.
    std::optional<SesjaZ10> C, P, J, D;
};

// Adds one workstation's contribution (sections 1 to 4) to the figures.
void LiczStanowiskoZ10(FiguryZ10& F, const DaneStanowiskaZ10& S);
// The sums of section 1: column 1 = 2 + 3 of rows 02-17 and 19-22, row 01 and row 18.
void SumujZ10(FiguryZ10& F);

// Reads what the counting needs of every workstation in TMPIDSTAN that has a workstation row, for
// the year, and hands each one's data to Licz (in ascending id; the sums do not depend on the
// order): its OZatrudn figures of the year and the year before, the sessions of its list (dated on
// or before the reference date, newest first) with the measurements of C and P and the multiples
// for the persons employed on each one's date (taken on by then and not gone: an employment ending
// on the date does not count), and the prevention record of C, P, J and D (the session's own, else
// the workstation's latest earlier one by session id). Each kind of data is read with one
// statement over all the workstations; the measurements of a session through its factor kinds.
// Returns the number of workstations counted. Throws DbError.
int CzytajStanowiskaZ10(db::Transaction& Tr, int Rok, const std::function<void(const DaneStanowiskaZ10&)>& Licz);

// Section 5 from the yearly accident figures of the workstations (in TMPIDSTAN), and the
// persons employed on 31 December on them (elements not deleted by then).
void Dzial5Z10(db::Transaction& Tr, FiguryZ10& F, int Rok);
int Zatrudnieni31XIIZ10(db::Transaction& Tr, int Rok);

// ---- the stored row -----------------------------------------------------------------------

struct WierszWZ10 {
    int IdStrukt = 0;
    int Rok = 0;
    FiguryZ10 Figury;
    QString Email;
};
// The WZ10 row of the element and year; nothing when there is none.
std::optional<WierszWZ10> CzytajWZ10(db::Transaction& Tr, int IdStrukt, int Rok);
// Stores the row (ID 0), replacing the element's row of the year.
void ZapiszWZ10(db::Transaction& Tr, const WierszWZ10& W);

} // namespace kelm::reports
