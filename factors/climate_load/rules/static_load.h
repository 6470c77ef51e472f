#pragma once
// Static load: the posture-time classes, the entry panel's rating, the measurement's texts and
// multiples, and the static-load measurement card (load classes, the OWAS posture categories,
// relative times, posture grouping per worker group, the decisive posture of each group and the
// calculation report), with what the card's printout shows of the same grouping.
//
// The 18 times of a measurement are in the order of the PObcStat columns: six cells per worker
// group (forced posture categories 1 to 4, then unforced categories 1 and 2) for men (M), women
// and juveniles (K) and juvenile girls (D).

#include "core/worker_groups.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <span>

namespace kelm::climate_load {

using core::FlagiGrup;
using core::KrotnosciPomiaru;
using core::OcenyGrup;

// ---------------------------------------------------------------------------------------
// Worker groups and the 18 times

enum GrupaObcStat : int { gsMezczyzni = 0, gsKobiety = 1, gsMlodociane = 2 };
constexpr int kGrupObcStat = 3;
constexpr int kKomorekGrupy = 6;
constexpr int kCzasowPozycji = kGrupObcStat * kKomorekGrupy;

// Per cent of the shift, in the PObcStat column order.
using CzasyPozycji = std::array<float, kCzasowPozycji>;
using KomorkiGrupy = std::array<double, kKomorekGrupy>;

// "CZASW1M", "CZASW2M", "CZASW3M", "CZASW4M", "CZASN1M", "CZASN2M", then the K and D columns.
QStringList KolumnyCzasowPozycji();

// Cell 0..5 of a group: cells 0..3 are the forced categories 1..4, cells 4 and 5 the unforced
// categories 1 and 2.
constexpr bool KomorkaWymuszona(int Komorka) {
    return Komorka < 4;
}
constexpr int KategoriaKomorki(int Komorka) {
    return Komorka < 4 ? Komorka + 1 : Komorka - 3;
}
constexpr int IndeksCzasu(int Grupa, int Komorka) {
    return Grupa * kKomorekGrupy + Komorka;
}

// ---------------------------------------------------------------------------------------
// Posture-time class

// The class 10, 20 or 30 (small, medium, large risk) of holding a posture of the category for
// Czas per cent of the shift; 0 for an unforced posture of category 3 or 4 and any category
// outside 1..4. Each bound belongs to the class named with it: forced 1 up to 50 / 70 / above,
// forced 2 up to 30 / 50 / above, forced 3 and 4 exactly 0 / below 30 (negative times too) /
// from 30 on, unforced 1 up to 70 / above (never 30), unforced 2 up to 50 / 70 / above.
int KlasaCzasuPozycji(bool Wymuszona, int Kategoria, float Czas);

// ---------------------------------------------------------------------------------------
// Entry panel and measurement

// The largest class of a group's six cells (TvofrmObcStat.DajOcene, per row); a cell at 0
// rates 10, so the result is at least 10.
int OcenaGrupyObcStat(const CzasyPozycji& Czasy, int Grupa);

// The panel's ratings: men the M row, women and pregnant women the K row; juveniles the K row
// when the workstation employs no juvenile girls, the larger of K and D when it employs more
// juveniles than juvenile girls, otherwise the D row.
OcenyGrup OcenyObcStat(const CzasyPozycji& Czasy, int LiczbaMlodocianych, int LiczbaMlodocianychKobiet);

// The measurement's texts (DajNazweParamIJedn, DajWynikTytul; DajWynikNDS and DajWynikKrotn are
// one blank).
QString NazwaParamObcStat();
QString WynikTytulObcStat();
// The decisive postures (DajWynikPom, DajWynikPomRap and DajZbWynikPomRap): per group M, K, D
// the first cell of the group's largest class whose time is not 0, as the line
// "Mężczyzni: Pozycja wymuszona, Kat.1, Czas = 40" + CR LF ("Kobiety i młodociani: ",
// "Młodociane: "; "Pozycja niewymuszona, Kat."); empty when every time is 0.
QString WynikPomObcStat(const CzasyPozycji& Czasy);

// A group's largest time / 100.
float KrotnoscGrupyObcStat(const CzasyPozycji& Czasy, int Grupa);
// ObliczKrotn: MAKS_ and WYB_ of men from M, of women and pregnant women from K, of juveniles
// from D.
KrotnosciPomiaru KrotnosciObcStat(const CzasyPozycji& Czasy);
// DajMaxKrotnGrup: men bring in M, women or pregnant women K, juveniles D; 0 when no flag is set.
float DajMaxKrotnGrupObcStat(const CzasyPozycji& Czasy, FlagiGrup Flagi);

// ---------------------------------------------------------------------------------------
// Measurement card: activities and their classification

// The posture texts of the card's pick list, in its order.
QString PozycjaNiewymuszona(); // "niewymuszona"
QString PozycjaWymuszona();    // "wymuszona"
QStringList PozycjeCiala();

// The break time of a new card row [min].
constexpr double kDomyslnyCzasPrzerwy = 30;

// One activity of the card (a PSTATP row).
struct CzynnoscObcStat {
    int POMIARID = 0;
    QString CZYNNOSC;
    double CZAS = 0;    // [s]
    int KODPLECY = 1;   // 1..4
    int KODRAMIONA = 1; // 1..3
    int KODNOGI = 1;    // 1..7
    double OBCZEWN = 0; // [kg]
    QString POZYCJA = QStringLiteral("wymuszona");
    double CZASWZG = 0; // [% of the working time]
};

// The text refusing a posture or code typed into the card's grids.
QString BladParametruObcStat(); // "Nieprawidłowa wartość parametru !!!"
// A posture text the grid accepts: empty or one of the pick list.
bool PoprawnaPozycjaCiala(const QString& Pozycja);
// The highest back, arms and legs code (4, 3, 7); a code is accepted from 1 to it.
enum CzescCiala : int { ccPlecy, ccRamiona, ccNogi };
int MaksKodCzesciCiala(CzescCiala Czesc);
bool PoprawnyKodCzesciCiala(CzescCiala Czesc, int Kod);

// Load class 1..3 of a load [kg] for a group: men below 10 / 10 to 20 / above 20, women and
// juveniles below 5 / 5 to 10 / above 10, juvenile girls below 2 / 2 to 6 / above 6.
struct GraniceObciazenia {
    int Grupa;
    double OdKlasy2; // the lowest load of class 2
    double DoKlasy2; // the highest load of class 2
};
std::span<const GraniceObciazenia> TabelaGranicObciazenia();
int KlasaObciazenia(int Grupa, double Obciazenie);

// The OWAS action categories: 252 entries 1..4 indexed by back (1..4), arms (1..3), legs (1..7)
// and load class (1..3) in this nesting, entry 63(b-1) + 21(a-1) + 3(l-1) + (w-1).
std::span<const int> TabelaKategoriiPozycji();
// The entry for the codes; 0 when any of them lies outside its range (no entry exists).
int DajKategoriePozycji(int Plecy, int Ramiona, int KlasaObc, int Nogi);

// The assessment text of an activity for a group ("MAŁE", "ŚREDNIE", "DUŻE", "BŁĄD" for an
// unforced posture of category 3 or 4); empty for another posture text or category.
QString OcenaPozycjiObcStat(const QString& Pozycja, int Kategoria, double CzasWzg, int Grupa);

// The calculated fields of an activity (PTblCalcFields). Only an activity whose three codes lie
// in their ranges is classified; the others keep 0 and empty texts.
struct KlasyfikacjaCzynnosci {
    bool Sklasyfikowana = false;
    std::array<int, kGrupObcStat> KodObc{};    // load class per group
    std::array<int, kGrupObcStat> Kategoria{}; // posture category per group
    std::array<QString, kGrupObcStat> Ocena;   // assessment text per group
};
KlasyfikacjaCzynnosci KlasyfikujCzynnosc(const CzynnoscObcStat& Czynnosc);

// ObliczCzasyWzgledne: break share p = CzasPrzerwy x 100 / CzasEksp (0 when the exposure time
// is 0), S the sum of the durations; when S > 0 every activity gets CZASWZG =
// CZAS x (100 - p) / S in the single precision of the stored column, and true is returned;
// otherwise the activities are left as they are.
bool ObliczCzasyWzgledne(QList<CzynnoscObcStat>& Czynnosci, double CzasPrzerwy, double CzasEksp);

// ---------------------------------------------------------------------------------------
// Measurement card: postures

// Activities of equal codes, load class and category of a group form one posture.
struct PozycjaCiala {
    int Numer = 0;   // 1, 2, ... in order of creation
    QString Pozycja; // the posture text of its first activity
    int Plecy = 0, Ramiona = 0, Nogi = 0;
    int KlasaObc = 0;   // the group's load class
    int Kategoria = 0;  // the group's category
    double CzasWzg = 0; // sum of the activities' relative times [%]
    double Czas = 0;    // sum of their durations [s]
    QString Czynnosci;  // their POMIARID values joined by ","
    QList<int> Indeksy; // their positions in the card's list
};

struct GrupowaniePozycji {
    std::array<QList<PozycjaCiala>, kGrupObcStat> Listy;
    // The K and D groupings against the men's (and D against K, which counts only when both
    // differ from the men's): same number of postures, and postures of the same number with the
    // same codes, load class and category.
    bool KRownaM = true;
    bool DRownaM = true;
    bool DRownaK = true;
};

// Groups the activities (in card order) for M, K and D. When some activity joined an existing
// men's posture, the K and D lists become copies of the men's list; otherwise, when one joined
// an existing K posture, the D list becomes a copy of the K list. A copied posture gets the load
// class of its own group (DajKlaseObciazeniaPozycji) and the category of that class.
GrupowaniePozycji GrupujPozycje(const QList<CzynnoscObcStat>& Czynnosci);

// The load class of a posture for a group: the class its activities share; activities of
// different classes are classed by their load weighted by duration (the plain mean of the loads
// when every duration is 0).
int DajKlaseObciazeniaPozycji(const PozycjaCiala& Pozycja, int Grupa,
                              const QList<CzynnoscObcStat>& Czynnosci);

// The lists the report and the printout show, in order, each with its heading (empty: none):
// K and D equal to the men's: the men's list alone; both differ and D equals K: "Mężczyźni:",
// "Pozostali:" (K); both differ from each other: "Mężczyźni:", "Kobiety i młodociani:" (the
// printout: "Kob./Młodociani:"), "Młodociane:"; only K differs: "Mężczyźni:" and the K list
// without a heading; only D differs: "Mężczyźni:" alone.
struct ListaPozycji {
    QString Naglowek;
    int Grupa = gsMezczyzni;
};
QList<ListaPozycji> ListyPozycjiDoRaportu(const GrupowaniePozycji& G, bool Wydruk);

// The decisive cell of a group (step 7): each forced posture of category 1..4 and each other of
// category 1 or 2 goes to its cell, which keeps the largest relative time; the cell of the
// largest class (KlasaCzasuPozycji) with the largest time of that class remains, the later one
// on a tie, and the other five are 0.
KomorkiGrupy WynikGrupyObcStat(const QList<PozycjaCiala>& Pozycje);

// The six cell texts of a posture (its relative time through FormatujLiczbe in the cell of its
// posture and category; none for an unforced posture of category 3 or 4) and its
// interpretation (KlasaCzasuPozycji 10 "MAŁE", 20 "ŚREDNIE", otherwise "DUŻE").
struct CzasyPozycjiTekst {
    std::array<QString, kKomorekGrupy> Komorki;
    QString Ocena;
};
CzasyPozycjiTekst PokazCzasyPozycji(const PozycjaCiala& Pozycja);

// A posture line of the printout (PokazPozycje): number, activity list, time [s] through
// FormatujLiczbe, the category under "wymuszona" or under "niewymuszona", the load class.
struct WierszPozycjiWydruku {
    QString lPozC, lCzynn, lCzas, lPozW, lPozNW, lKatObc;
};
WierszPozycjiWydruku PokazPozycje(const PozycjaCiala& Pozycja);

// ---------------------------------------------------------------------------------------
// Measurement card: the calculation

struct KartaObcStat {
    QList<CzynnoscObcStat> Czynnosci;          // with their new relative times
    QList<KlasyfikacjaCzynnosci> Klasyfikacje; // one per activity
    CzasyPozycji Czasy{};                      // the card's 18 time columns
    bool Blad = false;                         // the base's error flag
    QStringList MeasInfo;                      // the calculation report, one memo line each
    QString Status;                            // appended to the status text
    int StatusPomiaru = 3;                     // the base writes 1 for a card without rows
};

// TEdStatForm.ObliczKarte over the activities in PSTATP order, with the card's break time and
// the session factor's exposure time [min].
KartaObcStat ObliczKarteObcStat(QList<CzynnoscObcStat> Czynnosci, double CzasPrzerwy, double CzasEksp);

} // namespace kelm::climate_load
