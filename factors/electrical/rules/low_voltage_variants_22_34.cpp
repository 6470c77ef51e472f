// Low-voltage variants 22..34: PELV (22..24), FELV (25..27), class 0 devices in TN-C (28), in
// TN-C-S, TN-S or TT (29) and IT networks (31), class II in TN-C (30), separation with class 0
// (32, computed as 15) and non-conducting locations with class 0 (33) and class II (34).

#include "factors/electrical/rules/low_voltage_variants.h"

namespace kelm::electrical::detail {

namespace {

constexpr Tablica LA = Tablica::LamA;

// ---------------------------------------------------------------------------------------
// Variants 22..24: PELV

double niedostepnoscPELV(const SilnikPradNis& r) {
    // Despite the name this is the weight of all three slots being available: 0.1, 0.2 and 0 give
    // 0.9 * 0.8 * 1 = 0.72. The callers use it for one group of events and its complement, here
    // 0.28, for the other.
    return (1 - r.W[72]) * (1 - r.W[53]) * (1 - r.W[57]);
}

// The first argument of a step is its criterion number. Together the steps use 1 to 10 once each,
// matching the count 10 in the table row. The inspection period comes first, as in the setups
// written as functions.
constexpr Krok kKroki22[] = {
    okresKontroli(10),
    niedostepnosc(1, 73, 72, Tablica::LamC),
    niedostepnosc(2, 52, 53, LA),
    czynnik(3, 74, 0.7),
    czynnik(4, 75, 0.7),
    niedostepnosc(5, 56, 57, LA),
    uszkodzeniaW5W8(6),
    czynnik(7, 12, 0.1),
    przetezeniowy(8),
    czynnik(9, 23, 0.1),
};

double CzestoscZdarzenWar22(int typ, const SilnikPradNis& r) {
    const double N3 = niedostepnoscPELV(r);
    // Q = 0 means that no second unavailability exists, so W[22] alone decides between events 3
    // and 4 and between 5 and 6.
    return SzescZdarzen(typ, r, N3, 1 - N3, 0, r.Td);
}

void ObliczWariant22(SilnikPradNis& r) {
    const auto& W = r.W;
    UstawCzestosci(r, 6, CzestoscZdarzenWar22);
    // Events 1, 3 and 4 are weighted by N3 and get Uo; events 2, 5 and 6 carry the complement and
    // get Up. W[74] reduces event 2 alone, while W[75] * W[12] reduces events 3 to 6: with 0.7 *
    // 0.1 and Uo = 230, Ur is 16.1.
    const double Ur = r.Uo * W[75] * W[12];
    const double Upr = r.Up * W[75] * W[12];
    r.Prawd[0] = Pk(r, r.Uo);
    r.Prawd[1] = Pk(r, r.Up * W[74]);
    r.Prawd[2] = Pt(r, Ur, r.Tup);
    r.Prawd[3] = Pk(r, Ur);
    r.Prawd[4] = Pt(r, Upr, r.Tup);
    r.Prawd[5] = Pk(r, Upr);
}

constexpr Krok kKroki23[] = {
    okresKontroli(7),
    niedostepnosc(1, 73, 72, Tablica::LamC),
    niedostepnosc(2, 52, 53, LA),
    czynnik(3, 74, 0.7),
    niedostepnosc(4, 56, 57, LA),
    urzadzenieTk4(5),
    czynnik(6, 23, 0.1),
};
// Differs from kKroki23 in the step of criterion 5 alone: the events here read the fault in W[5],
// W[6] and W[7], those of variant 23 in W[40], W[42] and W[41].
constexpr Krok kKroki24[] = {
    okresKontroli(7),
    niedostepnosc(1, 73, 72, Tablica::LamC),
    niedostepnosc(2, 52, 53, LA),
    czynnik(3, 74, 0.7),
    niedostepnosc(4, 56, 57, LA),
    uszkodzenieW5(5),
    czynnik(6, 23, 0.1),
};

double CzestoscZdarzenWar23(int typ, const SilnikPradNis& r) {
    const double N3 = niedostepnoscPELV(r);
    // The constant part W[41] enters undivided, unlike W[7] / 3 in SzescZdarzen.
    return DwaZdarzenia(typ, r, B2(r.Ld, r.Td, r.W[40], r.W[42]) + r.W[41], N3, 1 - N3);
}
double CzestoscZdarzenWar24(int typ, const SilnikPradNis& r) {
    const double N3 = niedostepnoscPELV(r);
    return DwaZdarzenia(typ, r, B2(r.Ld, r.Td, r.W[5], r.W[6]) + r.W[7], N3, 1 - N3);
}

void prawdPELV(SilnikPradNis& r) {
    r.Prawd[0] = Pk(r, r.Uo);
    r.Prawd[1] = Pk(r, r.Up * r.W[74]);
}

void ObliczWariant23(SilnikPradNis& r) {
    UstawCzestosci(r, 2, CzestoscZdarzenWar23);
    prawdPELV(r);
}
void ObliczWariant24(SilnikPradNis& r) {
    UstawCzestosci(r, 2, CzestoscZdarzenWar24);
    prawdPELV(r);
}

// ---------------------------------------------------------------------------------------
// Variants 25..27: FELV

constexpr Krok kKroki25[] = {
    okresKontroli(7),    niedostepnosc(1, 77, 76, LA),
    uszkodzeniaW5W8(2),  niedostepnosc(3, 85, 29, LA),
    czynnik(4, 12, 0.1), przetezeniowy(5),
    czynnik(6, 23, 0.1),
};

double CzestoscZdarzenWar25(int typ, const SilnikPradNis& r) {
    // W[76] divides the events into two complementary groups, so no share is lost. W[29] acts
    // beside W[22]: events 3 and 5 need both to be available.
    return SzescZdarzen(typ, r, 1 - r.W[76], r.W[76], r.W[29], r.Td);
}

void ObliczWariant25(SilnikPradNis& r) {
    UstawCzestosci(r, 6, CzestoscZdarzenWar25);
    PrawdOddzielenia(r, r.W[12], 6);
}

// Criterion 5 names two slots, W[82] and W[84]. The first becomes Q in the event formulas, the
// second the voltage factor that ObliczWariant26 passes on where variant 25 uses W[12].
constexpr Krok kKroki26[] = {
    okresKontroli(8),
    niedostepnosc(1, 77, 76, LA),
    uszkodzeniaW5W8(2),
    niedostepnosc(3, 79, 78, LA),
    niedostepnosc(4, 81, 80, LA),
    niedostepnosc(5, 83, 82, LA, 84, 0.1),
    przetezeniowy(6),
    czynnik(7, 23, 0.1),
};

// Events 3 and 5 over the time W9 of the fault, not the duration of the contact.
double CzestoscZdarzenWar26(int typ, const SilnikPradNis& r) {
    const auto& W = r.W;
    // The two weights need not add up to 1. With W[76] = 0.2, W[80] = 0.1 and W[78] = 0.5 they are
    // 0.08 and 0.1, and the remaining 0.82 leads to no event.
    return SzescZdarzen(typ, r, (1 - W[76]) * W[80], W[76] * W[78], W[82], W[9]);
}

void ObliczWariant26(SilnikPradNis& r) {
    UstawCzestosci(r, 6, CzestoscZdarzenWar26);
    PrawdOddzielenia(r, r.W[84], 6);
}

constexpr Krok kKroki27[] = {okresKontroli(4), niedostepnosc(1, 77, 76, LA), urzadzenieTk4(2),
                             czynnik(3, 23, 0.1)};

double CzestoscZdarzenWar27(int typ, const SilnikPradNis& r) {
    const auto& W = r.W;
    return DwaZdarzenia(typ, r, B2(r.Ld, r.Td, W[40], W[42]) + W[41], 1 - W[76], W[76]);
}

void ObliczWariant27(SilnikPradNis& r) {
    UstawCzestosci(r, 2, CzestoscZdarzenWar27);
    PrawdUoUp(r);
}

// ---------------------------------------------------------------------------------------
// Variants 28..31: class 0 and class II devices

constexpr Krok kKroki28[] = {okresKontroli(4), uszkodzenieW43(1), niedostepnosc(2, 48, 49, LA),
                             czynnik(3, 23, 0.1)};

double CzestoscZdarzenWar28(int typ, const SilnikPradNis& r) {
    const auto& W = r.W;
    // Just the share W[49] produces an event; when W[49] is 0 the frequency is 0.
    return typ == 1 ? (B1(r.Ld, W[43], W[45]) + W[44]) * W[49] * r.Ld * W[23] : 0;
}

void ObliczWariant28(SilnikPradNis& r) {
    UstawCzestosci(r, 1, CzestoscZdarzenWar28);
    r.Prawd[0] = Pk(r, r.Uo);
}

constexpr Krok kKroki29[] = {okresKontroli(5), uszkodzenieW43(1), niedostepnosc(2, 48, 49, LA),
                             roznicowopradowy(3), czynnik(4, 23, 0.1)};

double CzestoscZdarzenWar29(int typ, const SilnikPradNis& r) {
    const double F = r.Ld;
    const double D = r.Td;
    const auto& W = r.W;
    // The four events combine two independent choices: whether the residual-current device acts (1
    // and 2) or not (3 and 4), and whether W[49] holds (2 and 4) or not (1 and 3).
    switch (typ) {
    case 1:
        return (W[44] / 2 + B1(F, W[43], W[45])) * (1 - W[25]) * (1 - W[30]) * (1 - W[49]) * F * W[23];
    case 2:
        return (W[44] / 2 + B1(F, W[43], W[45])) * (1 - W[25]) * (1 - W[30]) * W[49] * F * W[23];
    case 3:
        return (B2(F, D, W[43], W[45]) + W[44] / 2) * OR(W[25], W[30]) * (1 - W[49]) * F * W[23];
    case 4:
        return (B2(F, D, W[43], W[45]) + W[44] / 2) * OR(W[25], W[30]) * W[49] * F * W[23];
    }
    return 0;
}

void ObliczWariant29(SilnikPradNis& r) {
    r.W[30] = PrawdPraduPonizejIdn(r.WR, r.Uo, r.Idn);
    UstawCzestosci(r, 4, CzestoscZdarzenWar29);
    r.Prawd[0] = Pt(r, r.Uo, r.Twr);
    // W[49] changes how often an event occurs but not its voltage or time, so events 1 and 2 share
    // one probability and events 3 and 4 the other.
    r.Prawd[1] = r.Prawd[0];
    r.Prawd[2] = Pk(r, r.Uo);
    r.Prawd[3] = r.Prawd[2];
}

constexpr Krok kKroki30[] = {okresKontroli(3), urzadzenieTk1(1), czynnik(2, 23, 0.1)};

double CzestoscZdarzenWar30(int typ, const SilnikPradNis& r) {
    const auto& W = r.W;
    return typ == 1 ? (B2(r.Ld, r.Td, W[40], W[42]) + W[41]) * r.Ld * W[23] : 0;
}

void ObliczWariant30(SilnikPradNis& r) {
    UstawCzestosci(r, 1, CzestoscZdarzenWar30);
    r.Prawd[0] = Pk(r, r.Uo);
}

// The class 0 counterpart of variant 9, with the divisor 3.
constexpr Krok kKroki31[] = {
    okresKontroli(7),    uszkodzenieW43(1),      niedostepnosc(2, 48, 49, LA),
    roznicowopradowy(5), kontrolaIzolacji(3, 4), czynnik(6, 23, 0.1, 92, 0.5),
};

double CzestoscZdarzenWar31(int typ, const SilnikPradNis& r) {
    // The arguments are rate, time, constant part, divisor and Q, which is why W[45] comes before
    // W[44]. They are all doubles, so the compiler will not notice a swap.
    return ZdarzeniaIzolacji(typ, r, r.W[43], r.W[45], r.W[44], 3, r.W[49]);
}

void ObliczWariant31(SilnikPradNis& r) {
    // The events take W[30] from r, so it has to be stored before UstawCzestosci runs.
    r.W[30] = PrawdPraduPonizejIdn(r.WR, r.Uo, r.Idn);
    UstawCzestosci(r, 4, CzestoscZdarzenWar31);
    PrawdIzolacji(r);
}

// ---------------------------------------------------------------------------------------
// Variant 32: separation with class 0, computed as variant 15

void UstawParWariantu32(SilnikPradNis& r, Odpowiedzi Odp) {
    // The step list is fetched at run time because KrokiWariantu15 is an ordinary function and its
    // result cannot stand in the constexpr table below. That is why this row has a setup function
    // and an empty list.
    WykonajKroki(r, Odp, KrokiWariantu15());
}

// ---------------------------------------------------------------------------------------
// Variants 33 and 34: non-conducting locations

constexpr Krok kKroki33[] = {okresKontroli(5), rezystancja(1), uszkodzenieW43(2),
                             niedostepnosc(3, 48, 49, LA), czynnik(4, 23, 0.1)};
// Differs from kKroki33 in the step of criterion 2, since the events of variant 34 take their
// fault term from W[40] to W[42] and not from W[43] to W[45].
constexpr Krok kKroki34[] = {okresKontroli(5), rezystancja(1), urzadzenieTk4(2), niedostepnosc(3, 48, 49, LA),
                             czynnik(4, 23, 0.1)};

// u: the fault term of the events.
double zdarzeniaStanowiska(int typ, const SilnikPradNis& r, double u) {
    // Event 1 needs both W[59] and W[49] not to hold, for example 0.9 * 0.8 = 0.72 for 0.1 and
    // 0.2. Event 2 takes the case where at least one holds. PrawdStanowiska relies on this order:
    // it gives event 1 the reduced voltage and event 2 the full Uo.
    return DwaZdarzenia(typ, r, u, (1 - r.W[59]) * (1 - r.W[49]), OR(r.W[59], r.W[49]));
}
double CzestoscZdarzenWar33(int typ, const SilnikPradNis& r) {
    return zdarzeniaStanowiska(typ, r, B2(r.Ld, r.Td, r.W[43], r.W[45]) + r.W[44]);
}
double CzestoscZdarzenWar34(int typ, const SilnikPradNis& r) {
    return zdarzeniaStanowiska(typ, r, B2(r.Ld, r.Td, r.W[40], r.W[42]) + r.W[41]);
}

void ObliczWariant33(SilnikPradNis& r) {
    UstawCzestosci(r, 2, CzestoscZdarzenWar33);
    PrawdStanowiska(r, 2);
}
void ObliczWariant34(SilnikPradNis& r) {
    UstawCzestosci(r, 2, CzestoscZdarzenWar34);
    PrawdStanowiska(r, 2);
}

constexpr OpisWariantu kWarianty22do34[] = {
    {22, 6, 10, nullptr, kKroki22, ObliczWariant22},     {23, 2, 7, nullptr, kKroki23, ObliczWariant23},
    {24, 2, 7, nullptr, kKroki24, ObliczWariant24},      {25, 6, 7, nullptr, kKroki25, ObliczWariant25},
    {26, 6, 8, nullptr, kKroki26, ObliczWariant26},      {27, 2, 4, nullptr, kKroki27, ObliczWariant27},
    {28, 1, 4, nullptr, kKroki28, ObliczWariant28},      {29, 4, 5, nullptr, kKroki29, ObliczWariant29},
    {30, 1, 3, nullptr, kKroki30, ObliczWariant30},      {31, 4, 7, nullptr, kKroki31, ObliczWariant31},
    {32, 2, 6, UstawParWariantu32, {}, ObliczWariant15}, {33, 2, 5, nullptr, kKroki33, ObliczWariant33},
    {34, 2, 5, nullptr, kKroki34, ObliczWariant34},
};

} // namespace

// Rows run without gaps from 22, so variant n is at index n - 22. In each row the event count must
// equal the count that its calculation passes to UstawCzestosci; row 32 borrows ObliczWariant15
// and therefore has 2.
std::span<const OpisWariantu> Warianty22do34() {
    return kWarianty22do34;
}

} // namespace kelm::electrical::detail
