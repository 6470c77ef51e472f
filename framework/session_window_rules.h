#pragma once
// The rules of the measurement-session window that need no window: the employee counts by sex
// code, the grades that an entry panel reports (plain, with periods, or as one code for all four
// groups), the combined grade and the period until the next measurement, the next-measurement
// date, the years and counts of exposed employees, the previous-measurement test and the date
// checks of lighting and dusts.

#include "core/delphi.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

#include <array>
#include <optional>

namespace kelm::framework {

class TGenPomCzynnika;

// ---- employees -------------------------------------------------------------------------------

// One employee of a workstation: an item of the session window's employee list.
struct TZatrOsob {
    int IdPrac = -1;
    QString Nazwisko;
    QString Imie;
};

// Sex codes of ODanOs.Plec.
enum Plec : int {
    plMezczyzna = 1,
    plKobieta = 2,
    plKobietaWCiazy = 3,
    plMlodocianny = 4,
    plMlodocianaKobieta = 5
};

// The employee counts of a workstation by worker group.
struct LiczbyZatrudnionych {
    int Mezczyzn = 0;
    int Kobiet = 0;
    int KobietWCiazy = 0;
    int Mlodocianych = 0;       // sex codes 4 and 5
    int MlodocianychKobiet = 0; // sex code 5
    // Counts one person of the sex code; other codes count nowhere.
    void Dodaj(int KodPlci);
    // Bit 1 men, 2 women, 4 pregnant women, 8 juveniles: each set when its count is not 0.
    qint16 Grupy() const;
    // Men, women, pregnant women, juveniles.
    std::array<int, 4> Wgrupach() const { return {Mezczyzn, Kobiet, KobietWCiazy, Mlodocianych}; }
};

// ---- grades reported by an entry panel -------------------------------------------------------

// The grades of men, women, pregnant women and juveniles, the combined grade and the months
// until the next measurement (-1: no next-measurement date) after a panel's report.
struct OcenyGrup {
    std::array<int, 4> Oceny{};
    int Laczna = 0;
    int Okres = 0;
};

// Decodes the four reported values and rates them for the employee counts:
//   - four-digit codes (men's value above 100): grade in the first two digits (99: grade 0 and
//     period 0), period in months in the next two, per group;
//   - the men's value (after that) one of the codes 11..41 sets all four grades and the period
//     from a fixed table (13 and 14: no next-measurement date);
//   - the combined grade is the greatest grade of the groups that have employees;
//   - the period, when still 0: with four-digit codes the shortest period of the groups with
//     employees, otherwise 24 months for a combined grade 10, 12 for 20, 6 for 30 and 40.
OcenyGrup PrzeliczOcenyGrup(int M, int K, int KC, int Ml, const LiczbyZatrudnionych& Liczby);

// ---- next-measurement date -------------------------------------------------------------------

// The next-measurement date for a period of Miesiace months after the measurement date: none
// (null) without a date or for a negative period, the next day for 1 month, 9999-01-01 for 99,
// else the date Miesiace months later (0 months: the measurement date itself).
QDate TerminNastBad(int Miesiace, const QDate& DataPom);

// The period of a next-measurement date: the first number of months after the measurement date
// (the empty date counts as day 0) that reaches the date; 99 for 9999-01-01; 0 for a date not
// after the measurement date.
int ObliczOkresBadan(const QDate& DataPom, const QDate& Termin);

// ---- exposed employees per year ---------------------------------------------------------------

struct ZakresLatZatrudnienia {
    int IdSesjiZrodla = -1; // the session whose measurements give the exposure; -1: none
    int OdRoku = 0;
    int DoRoku = -1; // no year when below OdRoku
};

// Sesje: (identifier, year of the date) of the workstation's sessions. The source is the
// session of RokSesji with the highest identifier; the years run from RokSesji up to the year
// before the next later session, but never beyond RokOdniesienia (a later session in that year
// itself does not shorten them).
ZakresLatZatrudnienia DajZakresLatZatrudnienia(const QList<QPair<int, int>>& Sesje, int RokSesji,
                                               int RokOdniesienia);

// Which worker groups (men, women, pregnant women, juveniles) are exposed to hazardous and to
// onerous factors. A mark, once set, stays set.
struct NarazenieGrup {
    std::array<bool, 4> Szkodliwe{};
    std::array<bool, 4> Uciazliwe{};
    // One measurement by the group text of its factor: "Chemiczne" and "Pyły" mark the groups
    // whose multiple is above 1, "Fizyczne" those whose grade is 30 or more, "Uciążliwe" the
    // onerous marks by the same grade test.
    void Dodaj(const QString& GrupaCzynnika, const std::array<float, 4>& Krotnosci,
               const std::array<int, 4>& Oceny);
};

// The figures of one year: head counts (women with pregnant women, juveniles of both sexes)
// and the exposed and onerously exposed employees, from the sex codes of the people employed.
struct LiczbyRoku {
    int Mezczyzni = 0;
    int Kobiety = 0;
    int Mlodociani = 0;
    int Zagrozeni = 0;
    int Uciazliwi = 0;
};
LiczbyRoku PoliczRok(const QList<int>& KodyPlci, const NarazenieGrup& Narazenie);

// ---- previous measurement --------------------------------------------------------------------

// The worker groups an entry panel compares (their employee counts; 0: group not taken).
struct GrupyPorownania {
    qint16 M = 0, K = 0, KC = 0, Ml = 0;
};

// A multiple rounded as the window shows it: two decimals, then read back.
double ZaokraglonaKrotnosc(double Krotnosc);

// The previous measurement of C's factor among the measurements of the workstation's other
// sessions: the latest measured one (Mierzony 1) of C's card version, the last met among equal
// dates; without a date only when BezDaty. nullptr when there is none.
const TGenPomCzynnika* ZnajdzPoprzedniPomiar(const TGenPomCzynnika& C,
                                             const QList<const TGenPomCzynnika*>& Inne, bool BezDaty);

// Whether the previous measurement P allows a longer period or no further measurement of C.
// DataC is the date of C (the window's date edit). From 2011-03-03: P must be dated at least
// Miesiace months before DataC and both multiples (the kind's own multiple for the kinds that
// compare it and for factor groups 10 and 20, else the greatest multiple of the groups compared)
// at most the threshold. Without a date, or before 2011-03-03: both greatest group multiples at
// most 0.1. False without P.
bool SprawdzPoprzPomiar(const TGenPomCzynnika& C, const TGenPomCzynnika* P, const QDate& DataC,
                        const GrupyPorownania& Grupy, const QString& Prog, int Miesiace);
// The test without a date: both greatest group multiples at most 0.1.
bool SprawdzPoprzPomiar01(const TGenPomCzynnika& C, const TGenPomCzynnika* P, const GrupyPorownania& Grupy);

// ---- exposure time ---------------------------------------------------------------------------

// The exposure time typed in the session window: a finite number from 0 up (a float holds it);
// otherwise no value and the message to show (a text that is not a number, or a negative or too
// large one).
struct CzasEkspozycji {
    std::optional<float> Wartosc;
    QString Komunikat;
};
CzasEkspozycji SprawdzCzasEksp(const QString& Tekst);

// ---- measurement dates ---------------------------------------------------------------------

// Lighting: a session dated from 2004-11-09 on holds no measurement dated before that day.
bool DataOswietleniaNiezgodna(const QDate& DataSesji, const QDate& DataPom);
// Dusts: exactly one of the two dates (null: none) is 2014-09-24 or later.
bool DataPylowZmieniaParametry(const QDate& Nowa, const QDate& Stara);

// The confidence-level statement of a measurement card: editable with the uncertainty option on
// for the factors and card versions whose families register it (FamilyRegistry::
// addConfidenceStatement).
bool PozUfnoscEdytowalna(int IdCzynn, int WersjaKarty, bool RyzykoCNP);
// Its length limit as the family registers it; 250 characters otherwise.
int DlugoscPozUfnosc(int IdCzynn);

// Whether measurements that must follow one card version (those measured in this session with a
// version) have a version other than V: their methods are then ambiguous.
bool NiejednoznaczneWersjeKart(const QList<const TGenPomCzynnika*>& Pomiary, int V);

} // namespace kelm::framework
