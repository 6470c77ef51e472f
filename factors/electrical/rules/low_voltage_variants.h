#pragma once
// Inside the low-voltage engine: the variant routines, the setup steps that the variants of
// 9..34 are made of, and the probability shapes of the computations.

#include "factors/electrical/rules/low_voltage_engine.h"

#include <span>

namespace kelm::electrical::detail {

using Odpowiedzi = std::span<const quint8>;

// Criterion k (1-based) is fulfilled when its answer is 1.
inline bool Spelnione(Odpowiedzi Odp, int k) {
    return k >= 1 && std::size_t(k) <= Odp.size() && Odp[std::size_t(k - 1)] == 1;
}

// ---------------------------------------------------------------------------------------
// Setup steps

// The rate a step writes into its rate slot: LamA, LamB or LamC by WR, or the fixed 0.0001.
enum class Tablica { LamA, LamB, LamC, Stala };

enum class RodzajKroku {
    OkresKontroli,       // Tk1 keeps; not fulfilled Tk1 := 25
    UrzadzenieTk4,       // W40 := LamC, Tk4 keeps, W42 := Tau(W40, Tk4), W41 := 0 / 0, Tk4 25, 25, 1
    UrzadzenieTk1,       // W40 := LamC, W42 := Tau(W40, Tk1), W41 := 0 / 0, 25, 1
    UszkodzenieW43,      // W43 := LamA, W45 := Tau(W43, Tk1), W44 := 0 / 0, 25, 1
    UszkodzeniaW5W8,     // W5..W7 and W8..W10 as a fault each
    UszkodzenieW5,       // W5 := LamA, W6 := Tau(W5, Tk1), W7 := 0 / 0, 25, 1
    Roznicowopradowy,    // Idn, Twr, Tk2 keep, W24 := LamB, W25 := Qsr(W24, Tk2) / 1, 0, 10, 25, 1
    Przetezeniowy,       // W21 := LamB, W22 := Qsr(W21, Tk1), Tup keeps / 0, 1, Tup 10
    WylacznikNapieciowy, // W46 := LamB, W47 := Qsr(W46, Tk1), Twon keeps / 0, 1, Twon 10
    Niedostepnosc,       // rate slot := table, Q slot := Qsr(rate, Tk1), factor slot := value / 0, 1, 1
    Czynnik,             // slot := value (second slot := its value) / 1 (and 1)
    Para,                // two rate and Q slots as Niedostepnosc
    Rezystancja,         // W58 := LamA, W59 := Qsr(W58, Tk1), Rst keeps / 0, 1, Rst 0
    KontrolaIzolacji,    // the insulation monitoring device, criteria Kryterium and Kryterium2
    ZawszeTau,           // no criterion: rate slot := table, Q slot := Tau(rate, Tk1)
    ZawszeQsr,           // no criterion: rate slot := table, Q slot := Qsr(rate, Tk1)
};

struct Krok {
    RodzajKroku Rodzaj;
    int Kryterium = 0;
    int Kryterium2 = 0;
    int SlotL = 0; // rate slot
    int SlotQ = 0; // Tau or Q slot
    int SlotL2 = 0;
    int SlotQ2 = 0;
    Tablica Tab = Tablica::LamA;
    int SlotCz = 0; // a factor slot of the step, 0 for none
    double Cz = 1;
    int SlotCz2 = 0;
    double Cz2 = 1;
};

constexpr Krok okresKontroli(int k) {
    return {RodzajKroku::OkresKontroli, k};
}
constexpr Krok urzadzenieTk4(int k) {
    return {RodzajKroku::UrzadzenieTk4, k};
}
constexpr Krok urzadzenieTk1(int k) {
    return {RodzajKroku::UrzadzenieTk1, k};
}
constexpr Krok uszkodzenieW43(int k) {
    return {RodzajKroku::UszkodzenieW43, k};
}
constexpr Krok uszkodzeniaW5W8(int k) {
    return {RodzajKroku::UszkodzeniaW5W8, k};
}
constexpr Krok uszkodzenieW5(int k) {
    return {RodzajKroku::UszkodzenieW5, k};
}
constexpr Krok roznicowopradowy(int k) {
    return {RodzajKroku::Roznicowopradowy, k};
}
constexpr Krok przetezeniowy(int k) {
    return {RodzajKroku::Przetezeniowy, k};
}
constexpr Krok wylacznikNapieciowy(int k) {
    return {RodzajKroku::WylacznikNapieciowy, k};
}
constexpr Krok niedostepnosc(int k, int SlotL, int SlotQ, Tablica Tab, int SlotCz = 0, double Cz = 1) {
    return {RodzajKroku::Niedostepnosc, k, 0, SlotL, SlotQ, 0, 0, Tab, SlotCz, Cz};
}
constexpr Krok czynnik(int k, int Slot, double Wartosc, int Slot2 = 0, double Wartosc2 = 1) {
    return {RodzajKroku::Czynnik, k, 0, 0, 0, 0, 0, Tablica::LamA, Slot, Wartosc, Slot2, Wartosc2};
}
// Pair 1: (W50, W51); pair 2: (W48, W49) and (W52, W53); pair 3: (W54, W55) and (W56, W57).
constexpr Krok para(int k, int Nr) {
    if (Nr == 1) return niedostepnosc(k, 50, 51, Tablica::LamA);
    if (Nr == 2) return {RodzajKroku::Para, k, 0, 48, 49, 52, 53};
    return {RodzajKroku::Para, k, 0, 54, 55, 56, 57};
}
constexpr Krok rezystancja(int k) {
    return {RodzajKroku::Rezystancja, k};
}
// The insulation monitoring device: kept while criterion a or b is fulfilled; a sets the
// operating time Tuksiw, b makes it 10.
constexpr Krok kontrolaIzolacji(int a, int b) {
    return {RodzajKroku::KontrolaIzolacji, a, b};
}
constexpr Krok zawszeTau(int SlotL, int SlotQ, Tablica Tab) {
    return {RodzajKroku::ZawszeTau, 0, 0, SlotL, SlotQ, 0, 0, Tab};
}
constexpr Krok zawszeQsr(int SlotL, int SlotQ, Tablica Tab) {
    return {RodzajKroku::ZawszeQsr, 0, 0, SlotL, SlotQ, 0, 0, Tab};
}

// Runs one step, or the steps in their order.
void WykonajKrok(SilnikPradNis& r, Odpowiedzi Odp, const Krok& k);
void WykonajKroki(SilnikPradNis& r, Odpowiedzi Odp, std::span<const Krok> Kroki);

// The insulation monitoring device (W88 its unavailability over Tk3, Rp the threshold
// resistance, W86 and W87 the flags of its two criteria, Tuksiw its operating time): kept while
// criterion a or b is fulfilled; a fulfilled keeps Tuksiw, b fulfilled makes it 10.
void UstawKontroleIzolacji(SilnikPradNis& r, bool TakA, bool TakB);

// ---------------------------------------------------------------------------------------
// Variants

using Ustawienie = void (*)(SilnikPradNis&, Odpowiedzi);
using Obliczenie = void (*)(SilnikPradNis&);

struct OpisWariantu {
    int Wariant;
    int n;
    int c;
    Ustawienie Ustaw;            // a setup written as code, or null and
    std::span<const Krok> Kroki; // the steps of the setup
    Obliczenie Oblicz;
};

std::span<const OpisWariantu> Warianty1do8();
std::span<const OpisWariantu> Warianty9do21();
std::span<const OpisWariantu> Warianty22do34();
std::span<const OpisWariantu> WariantyPracy();

// The setup steps and the computation of variant 15, which variant 32 runs as well.
std::span<const Krok> KrokiWariantu15();
void ObliczWariant15(SilnikPradNis& r);

// The description of the routines a variant number runs (101.. to their variant); null for a
// number that computes nothing.
const OpisWariantu* OpisDlaWariantu(int Wariant);

// ---------------------------------------------------------------------------------------
// Computation shapes

// Czest[typ - 1] := f(typ) for typ = 1..n.
inline void UstawCzestosci(SilnikPradNis& r, int n, double (*f)(int, const SilnikPradNis&)) {
    for (int typ = 1; typ <= n; ++typ)
        r.Czest[std::size_t(typ - 1)] = f(typ, r);
}

// Events 1 and 2 of the variants with two event types: u a F W23 and u b F W23, u being the
// fault term.
inline double DwaZdarzenia(int typ, const SilnikPradNis& r, double u, double a, double b) {
    if (typ == 1) return u * a * r.Ld * r.W[23];
    if (typ == 2) return u * b * r.Ld * r.W[23];
    return 0;
}

// The six events of variants 16, 22, 25 and 26: the first fault W5..W7 (events 1 and 2) and the
// second W8..W10 (3 to 6, divisor 3), in the share A of the cases or in B; Q the unavailability
// that joins the overcurrent device W22; tau35 the time of the second fault in events 3 and 5.
double SzescZdarzen(int typ, const SilnikPradNis& r, double A, double B, double Q, double tau35);

// Probability of a dangerous current at the touch voltage U for t seconds.
inline double Pt(const SilnikPradNis& r, double U, double t) {
    return RozkladNormalny(false, ZmiennaStdNapieciaCzas(r.WR, U, t));
}
// Probability of a dangerous current in a contact that no protective device ends: the
// uninterrupted contact for hand-held or movable equipment (Sposob 0), else 10 s.
inline double Pk(const SilnikPradNis& r, double U) {
    if (r.Sposob == 0) return RozkladNormalny(false, ZmiennaStdNapiecia(r.WR, U));
    return Pt(r, U, 10);
}

// The insulation monitoring terms of variants 9 and 31: X (the residual-current device
// disconnects), Y (the monitoring device disconnects) and S (the monitoring device does not).
struct TerminyIzolacji {
    double X;
    double Y;
    double S;
};
TerminyIzolacji DajTerminyIzolacji(const SilnikPradNis& r);
// The events of variants 9 and 31: a fault of rate lam present for tau, u the 0/1 slot of its
// check shared by the divisor d, Q the factor of the events that the monitoring device decides.
double ZdarzeniaIzolacji(int typ, const SilnikPradNis& r, double lam, double tau, double u, double d,
                         double Q);

// Probability shapes shared by several variants (the first n of them where n is given):
// - Uo and Up: P1 = Pk(Uo), P2 = Pk(Up);
// - separated circuits with the factor k on the fault voltages: Pk(Uo), Pk(Up), Pt(Uo k, Tup),
//   Pk(Uo k), Pt(Up k, Tup), Pk(Up k);
// - the insulation monitoring device: Pt(Vr(Uo, Rp), min(Twr, Tuksiw)), Pk(Vr(Uo, Rp)),
//   Pt(Uo, Twr), Pk(Uo);
// - the workstation resistance: Pk(Vr(Uo, Rst)), Pk(Uo), Pk(Vr(Uo, Rst)), Pk(Uo).
void PrawdUoUp(SilnikPradNis& r);
void PrawdOddzielenia(SilnikPradNis& r, double k, int n);
void PrawdIzolacji(SilnikPradNis& r);
void PrawdStanowiska(SilnikPradNis& r, int n);

} // namespace kelm::electrical::detail
