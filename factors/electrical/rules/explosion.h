#pragma once
// Explosion and fire hazard (4000): the probability index of an activity from its weighted
// criteria (weighted_criteria.h), its working time and its explosion hazard zone; the extents of
// the zones that gas installations create (open spaces: relief-pipe outlets and separable
// connections; closed rooms: the local zone, the outside zone and the classification of the
// room, with the texts of the activity window and of its printout); the card's final index as
// the time-weighted mean of its activities.

#include "factors/electrical/rules/weighted_criteria.h"

#include <QList>
#include <QString>
#include <optional>

namespace kelm::electrical {

// ---- the activity ---------------------------------------------------------------------------------

inline constexpr int kStrefaBrak = 3; // "Brak": no zone
// p of an activity of level N over relative time t in the zone: zone 3 gives 0; zones 0, 1, 2
// give 1 - N * 1.3^(-t) * (1 - f), f = 1, 0.1, 0.001 (the last two single-precision constants).
double PrawdStrefy(double N, double t, int Strefa);

struct WynikCzynnosci {
    SumyKryteriow Sumy;
    int CzasPracy = 0; // after the working-time rule
    double t = 0;
    double p = 0;
};
// The activity's calculation: W, Z, N; a working time above 480 and below the exposure is raised
// to the exposure; p 0 when W equals Z, else by the zone.
WynikCzynnosci ObliczCzynnosc(const QList<Kryterium>& Kryteria, int CzasPracy, int CzasEksp, int Strefa);

// The zone as the list window and the printout name it: "0", "1", "2" / "brak"; " Z0" ... " Brak  ".
QString NumerStrefy(int Strefa);
QString StrefaWydruku(int Strefa);

// ---- zone extents: open spaces ----------------------------------------------------------------------

// F = (D / 2)^2 * 3.14 (mm2 from the outlet's inner diameter in mm).
double PowierzchniaOtworu(double D);
// Rk = max(D * 130 / 1000, 0.33 * sqrt((PR + 0.1) * F)) [m]; Rp = D * 175 / 1000.
double PromienKulisty(double D, double PR, double F);
double PromienStozka(double D);
// R of separable connections at overpressure x [MPa]: 0.4 x^0.275 up to 0.05, 0.6 (x + 0.1)^0.55
// from 0.1, 1.441 x + 0.103 between.
double PromienPolaczen(double x);

// ---- zone extents: closed rooms -----------------------------------------------------------------------

inline constexpr double kBrakZagrozeniaMPa = 0.0015; // at most this: no explosion hazard in the room
// Rl at the highest overpressure x: 0.8 x^0.275 up to 0.05, 1.2 (x + 0.1)^0.55 from 0.1,
// 2.883256 x + 0.206836 between.
double PromienLokalny(double x);
// The leak rate c: 0.00025 sqrt(x) up to 0.05, 0.00053 (x + 0.1) from 0.1, 0.01001 x + 0.00000580339
// between (the slope as the method gives it).
double Wyciek(double x);
// Rz = 38.4 c^0.55; G = 288000 c.
double ZasiegZewnetrzny(double c);
double ObjetoscGazu(double c);
// The natural ventilation's coefficient by the number of ventilated walls: 1: 3.3 / sqrt(0.4 WYS +
// HW), 2: 2, 3: 1.33, 4: 1; none for any other number.
std::optional<double> WspolczynnikWentylacji(int IlSc, double Wys, double Hw);

// The room's inputs; an empty field is nullopt.
struct DanePomieszczenia {
    int PolRozl = -1; // separable connections: 0 no, otherwise yes
    bool WentMech = false;
    std::optional<double> PrMax, Szer, Dlug, Wys, QWent, Hw, FWent;
    std::optional<int> IlSc;
};

struct StrefyPomieszczenia {
    bool BrakZagrozenia = false; // no separable connections or PRMAX <= 0.0015: nothing computed
    std::optional<double> Rl, Rz;
    std::optional<double> V, G;
    bool ZaMaloDanych = false;    // the window's message "Zbyt mało danych ..."
    std::optional<QString> Tekst; // the classification, when one is reached
};
// The window's closed-room calculation (its texts; Rl and Rz as FormatujLiczbe shows them).
StrefyPomieszczenia StrefyZamkniete(const DanePomieszczenia& P);
// "\n\rZbyt mało danych, by wyznaczyć strefy zagrożeń wybuchem\n\r"
QString TekstZaMaloDanych();
// "Brak zagrożenia wybuchem w pomieszczeniu"
QString TekstBrakZagrozenia();

// The printout's memo of the zones: open spaces (Przestrzen 0) from D, PR, F and PR2, closed ones
// from the room; computed by the window's functions (radii in metres), its own texts.
struct DaneStrefOtwartych {
    std::optional<double> D, PR, F, PR2;
};
QString OpisStrefWydruku(int Przestrzen, const DaneStrefOtwartych& O, const DanePomieszczenia& P);

// ---- the card
// ----------------------------------------------------------------------------------------------

struct CzynnoscKarty {
    float p = 0;
    int Godziny = 0;
};
// PRAWDKONC = sum(h * p) / sum(h), SUMCZASPRAC = sum(h), in single precision; nullopt when the
// hours sum to 0 (the card keeps its values).
struct WynikKartyWybuchu {
    float PrawdKonc = 0;
    float SumCzasPrac = 0;
};
std::optional<WynikKartyWybuchu> ObliczKarteWybuchu(const QList<CzynnoscKarty>& Czynnosci);
// The printed share of a row: its hours over the sum; none when the sum is 0.
std::optional<double> UdzialCzasu(int Godziny, int Suma);

} // namespace kelm::electrical
