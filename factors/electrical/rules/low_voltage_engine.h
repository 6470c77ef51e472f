#pragma once
// The low-voltage shock-risk engine: for one source (a device, an installation circuit or a kind
// of work at power equipment) assessed in the criteria window, the partial yearly risk of a
// dangerous shock and the contribution of each protective criterion to eliminating it.
//
// A source falls into one of 38 variants: 1..34 for devices, 101..127, 130 and 132 for circuits
// (computed by the routines of 1..27, 30 and 32) and 201..204 for kinds of work. Each variant has
// c criteria (positions 1..c, in ascending order of |IdKryterium| in KWPradNis) and n event
// types. The yearly risk is 1 - exp(-sum of Czest[i] * Prawd[i]); the contribution of a
// fulfilled criterion is log10(R_k / R), R_k being the risk recomputed with that criterion
// counted as not fulfilled.
//
// The engine is a value: the criteria window owns one and starts each source from a fresh one
// (SilnikPradNis{}), so nothing of a previous source (Up, Lwy, the work slots) carries over.
//
// One computation, as the criteria window runs it:
//   SilnikPradNis s;                         // a fresh record for the source
//   s.WariantPradNis = wariant;
//   s.OdpKryt[k - 1] = 1 or 0;               // criterion k fulfilled or not
//   *s.Parametr(u"Tk1") = 0.5; ...           // the entered parameter values
//   s.UstawDaneWeWar1do34(WR, Uo, Ld, Td, Sposob);   // or ...101do132 / ...201do204
//   s.PrzeliczKryt();                        // throws EBladObliczenPradNis
//   show s.RyzykoCzastkowe and s.WkladyKryt[k - 1]

#include "factors/electrical/rules/low_voltage_functions.h"

#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>
#include <span>

namespace kelm::electrical {

constexpr int kOdpKryt = 21; // answers per criterion position
constexpr int kOdpRob = 20;  // work copy of the answers
constexpr int kWkladow = 13; // contributions
constexpr int kZdarzen = 13; // event types
constexpr int kSlotow = 120; // work slots W1..W120
constexpr int kParametrow = 13;

// The counts of a variant: n event types, c criteria.
struct LiczbyWariantu {
    int n = 0;
    int c = 0;
};

// The counts of a variant number (circuits 101..127, 130, 132 included); none for a number that
// computes nothing (0, 35..100, 128, 129, 131, 133..200, above 204).
std::optional<LiczbyWariantu> DajLiczbyWariantu(int Wariant);

// The thirteen parameter symbols of the criteria data (KWPradNis.NazwyPar), in this order:
// Tk1, Idn, Tk2, Tup, Twr, Twon, Up, Tk3, Tk4, Tuksiw, Rst, Rp, Lwy.
const QStringList& NazwyParametrow();

class SilnikPradNis {
public:
    // Answers: element k - 1 is 1 when criterion k of the variant is fulfilled.
    std::array<quint8, kOdpKryt> OdpKryt{};
    // Contribution of the criterion at each position.
    std::array<double, kWkladow> WkladyKryt{};
    // Partial yearly risk [1/a] of the last full computation.
    double RyzykoCzastkowe = 0;

    // Parameters of the criteria; a setup writes the default of a parameter whose criterion is
    // not fulfilled.
    double Tk1 = 0;    // [a] time between checks of the shock protection
    double Idn = 0;    // [mA] rated residual current of the residual-current device
    double Tk2 = 0;    // [a] time between checks of the residual-current device
    double Tk4 = 0;    // [a] time between checks of the electrical equipment
    double Tup = 0;    // [s] operating time of the overcurrent device
    double Twr = 0;    // [s] operating time of the residual-current device
    double Twon = 0;   // [s] operating time of the voltage-operated protective switch
    double Up = 0;     // [V] voltage on the primary side (no default)
    double Rst = 0;    // [kOhm] resistance of the workstation
    double Rp = 0;     // [kOhm] threshold resistance
    double Tk3 = 0;    // [a] time between checks of the insulation monitoring device
    double Tuksiw = 0; // [s] operating time of the insulation monitoring device
    double Lwy = 0;    // work orders per year at power equipment up to 1 kV (no default)

    // Inputs of the source.
    double Uo = 0;  // [V] nominal voltage
    double Td = 0;  // [a] duration of one contact: 0.0004, 0.0001, 0.000002
    double Ld = 0;  // [1/a] contacts per year: 500, 50, 10, 1
    int Sposob = 0; // 0 hand-held or moved in use (movable elements), 1 fixed or stationary
    int WR = 0;     // shock condition 1..4

    // Work slots W[1]..W[120] (W[0] is not used), written by the setups, read by the computations.
    std::array<double, kSlotow + 1> W{};
    // Event rates [1/a] and probabilities, element i for event type i + 1.
    std::array<double, kZdarzen> Czest{};
    std::array<double, kZdarzen> Prawd{};
    // Work copy of the answers used by the contribution loop.
    std::array<quint8, kOdpRob> OdpRob{};

    // The variant that PrzeliczKryt computes.
    int WariantPradNis = 0;

    // Inputs of a device (1..34) or circuit (101..132) source; clear OdpRob[0..12] and WkladyKryt.
    void UstawDaneWeWar1do34(int WR, double Uo, double Ld, double Td, int Sposob);
    void UstawDaneWeWar101do132(int WR, double Uo, double Ld, double Td, int Sposob);
    // Inputs of a kind of work (201..204): WR and Uo only; clears the same elements.
    void UstawDaneWeWar201do204(int WR, double Uo);

    // The full computation of WariantPradNis: the setup with OdpKryt, the computation, the yearly
    // risk into RyzykoCzastkowe and the contributions into WkladyKryt[0..c-1]. Each contribution
    // starts from the parameters as they were before the full computation, so a default written
    // while one criterion is counted as not fulfilled does not reach the next. Afterwards the
    // parameters hold the values the full computation used. False (nothing changed) for a number
    // that computes nothing. An arithmetic failure throws EBladObliczenPradNis and leaves
    // RyzykoCzastkowe, WkladyKryt and the parameters as they were.
    bool PrzeliczKryt();

    // 1 - exp(-sum of Czest[i] * Prawd[i] for i < n); 0 for n <= 0.
    double ObliczRyzykoRoczne(int n) const;
    // WkladyKryt[0..c-1] for variant v with c criteria and n event types, against
    // RyzykoCzastkowe: 0 for a criterion not fulfilled and where the recomputation fails
    // arithmetically (a risk of 0 included). Starts each recomputation from the parameters as
    // they are when it is called, and leaves them so.
    void ObliczWkladKryt(int v, int c, int n);

    // The setup of a variant (answers: element k - 1 for criterion k) and its computation (fills
    // Czest and Prawd for its n event types). False for a number that computes nothing.
    bool UstawParWariantu(int v, std::span<const quint8> Odp);
    bool ObliczWariant(int v);

    // The parameter field of a symbol of NazwyParametrow(); null for any other text.
    double* Parametr(QStringView Symbol);

private:
    using Parametry = std::array<double, kParametrow>;
    Parametry parametry() const;
    void ustawParametry(const Parametry& p);
    void ustawDane(int WR, double Uo);
    void wkladyKryt(int v, int c, int n, const Parametry& Start);
};

} // namespace kelm::electrical
