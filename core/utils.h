#pragma once
// Small stateless routines shared by the whole program: risk-level names, comparisons,
// decibel arithmetic, date steps, the column layout of card texts, the logo fit and the
// page-number placement of report headers, paths and yes/no conversions.

#include <QDate>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

#include <initializer_list>

namespace kelm::core {

// ---------------------------------------------------------------------------------------
// Risk levels (PoziomRyzyka)

enum PoziomRyzyka : int { prMale = 10, prSrednie = 20, prDuze = 30, prPracaWzbroniona = 40 };
// "Małe", "Średnie", "Duże", "Praca wzbroniona" for 10..40; the empty text for any other code.
QString DajNazweRyzyka(int Code);

// ---------------------------------------------------------------------------------------
// Comparisons

int DajWieksza(int A, int B);
double MaxReal(double A, double B);
// The largest of the values given.
float najwieksza(std::initializer_list<float> values);
double MinReal(double A, double B);
// The greatest element; 0 for an empty list.
int MaxTabInt(const QList<int>& Values);
// The number of a new row after the numbers in use: the largest + 1 (1 when there are none), so
// that a number freed by a deleted row is never given to a second row.
int NastepnyNumer(const QList<int>& Numery);
double MaxTabReal(const QList<double>& Values);

// ---------------------------------------------------------------------------------------
// Decibels

// 10^(LevelDb / 10), computed as exp(LevelDb * 0.2302585093).
double DbNaMoc(double LevelDb);
// Level + 10 * log10(Minutes / 480) for Minutes > 0, else 0: a level over Minutes referred to
// the 8-hour day.
double PoziomNa8h(double Minutes, double Level);
// Energy multiple 10^(0.1 L) / 10^(0.1 Ld) and sound-pressure multiple 10^((L - Ld) / 20) of a
// measured level against its limit, in single precision; both 0 when L is exactly 0.
float KrotnoscEnerg(float L, float Ld);
float KrotnoscCisn(float L, float Ld);

// ---------------------------------------------------------------------------------------
// Dates

// The same day and month one year later / earlier; 29 February becomes 28 February in a year
// without it.
QDate DodajRok(const QDate& Date);
QDate OdejmijRok(const QDate& Date);
// The date Months months later as text in the short date format; a day missing in the target
// month becomes its last day (31 August + 1 -> 30 September). Negative Months go back.
QString DodajMiesiace(const QDate& Date, int Months);

// ---------------------------------------------------------------------------------------
// Texts

// Lays out "$"-ended blocks of CR LF-ended lines side by side as columns (3 blanks apart,
// a new band of columns 2 lines lower when a line would pass 87 characters; a block starting
// with "@" starts a new band 2 lines lower). The result lines each end with CR LF.
QString UlozBlokiWKolumny(const QString& Text);
// The last block of a summary text closed for UlozBlokiWKolumny: its last line ended by CR LF
// (unless it is already, or the block is empty), then the block mark "$", so that every line of
// it is laid out.
QString ZakonczBlok(const QString& Text);

// The note under a printout's measured values while uncertainties are shown: "*) - " and the
// confidence-level statement.
QString TekstStopkiNiepewnosci(const QString& PozUfnosc);

// The text before the last "\" (or "/") of a path; empty when there is none.
QString DajKatalog(const QString& Path);

// The full name of a factor the users define (own chemical agents, own factors): the name
// followed by " (", the supplementary name and ")" when there is one.
QString PelnaNazwaCzynnika(const QString& Nazwa, const QString& NazwaUzup);
// The name of such a factor as typed: its stored full name without the supplementary part.
QString NazwaBezUzupelnienia(const QString& PelnaNazwa, const QString& NazwaUzup);

// ---------------------------------------------------------------------------------------
// Report headers

// Where a logo of PictureSize goes in its box of 200 x 100 (115 x 100 when Narrow): the
// returned rectangle is relative to the box's top left corner. The picture keeps its
// proportions and is centred along the axis it does not fill (halves to the even neighbour).
QRect DopasujLogo(const QSize& PictureSize, bool Narrow);

// Placement of the page-number label. The caller always clears the label's caption first;
// with numbering on it moves the label to Left and aligns its text as given.
struct NumerStrony {
    bool Przesun = false;  // false: numbering off, only the caption is cleared
    int Left = 0;
    Qt::Alignment Alignment = Qt::AlignHCenter;
};
// Alignment 0 centres the label at LeftCentred; any other value right-aligns it at LeftRight.
NumerStrony UstawNumerStrony(int LeftCentred, int LeftRight, int Alignment, bool NumberingOn);

// ---------------------------------------------------------------------------------------
// Conversions

bool ZamienLiczbeNaLogiczna(int Number);     // 0 -> false, anything else -> true
int ZamienLogicznaNaLiczbe(bool Flag);       // 1 or 0
bool ZamienTNNaLogiczna(const QString& Text);  // "T" "t" "Y" "y" -> true, anything else -> false
QString ZamienLogicznaNaTN(bool Flag);       // "T" or "N"

} // namespace kelm::core
