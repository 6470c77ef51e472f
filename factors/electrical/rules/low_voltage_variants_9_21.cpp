// Low-voltage variants 9..21: IT networks with class II devices (9), TT networks (10..13),
// class II devices (14), electrical separation (15..18), non-conducting locations (19),
// earth-free local equipotential bonding (20) and SELV (21). Their setups are lists of steps.

#include "factors/electrical/rules/low_voltage_variants.h"

namespace kelm::electrical::detail {

TerminyIzolacji DajTerminyIzolacji(const SilnikPradNis& r) {
    const auto& W = r.W;
    // These are the same expressions as K, N and S in zdarzeniaIT, given by position, so their
    // order must follow the fields of TerminyIzolacji.
    return {(1 - W[25]) * (1 - W[30]), (1 - W[86]) * W[87] * (1 - W[88]),
            OR(OR(W[87], W[92]) * W[86], W[88])};
}

double ZdarzeniaIzolacji(int typ, const SilnikPradNis& r, double lam, double tau, double u, double d,
                         double Q) {
    const double F = r.Ld;
    const auto& W = r.W;
    const TerminyIzolacji t = DajTerminyIzolacji(r);
    // The constant part is divided by d and the rate part is not: u = 1 adds 0.5 in variant 9 with
    // d = 2 and 1/3 in variant 31 with d = 3. The term b1 serves events 1 and 3, b2 events 2 and
    // 4, where the residual-current device does not act.
    const double b1 = u / d + B1(F, lam, tau);
    const double b2 = B2(F, r.Td, lam, tau) + u / d;
    switch (typ) {
    case 1:
        return b1 * OR(t.X, t.Y) * (1 - Q) * F * W[23];
    case 2:
        return b2 * OR(W[25], W[30]) * (1 - Q) * F * W[23];
    // Q moves weight from events 1 and 2 to events 3 and 4, but there it is also multiplied by S,
    // so the two groups need not add up to the whole.
    case 3:
        return b1 * t.X * t.S * Q * F * W[23];
    case 4:
        return b2 * OR(W[25], W[30]) * t.S * Q * F * W[23];
    }
    return 0;
}

double SzescZdarzen(int typ, const SilnikPradNis& r, double A, double B, double Q, double tau35) {
    const double F = r.Ld;
    const auto& W = r.W;
    // A and B are the weights of the two event groups 1, 3, 4 and 2, 5, 6, and the caller decides
    // whether they add up to 1. Q is an unavailability acting beside W[22]. The parameter tau35
    // affects just events 3 and 5: Td in variants 16, 22 and 25, W[9] in variant 26.
    const double pierwsze = W[7] / 3 + B1(F, W[5], W[6]);
    const double drugie = W[10] / 3 + B1(F, W[8], tau35);
    const double trwale = B2(F, r.Td, W[8], W[9]) + W[10] / 3;
    switch (typ) {
    case 1:
        return pierwsze * A * F * W[23];
    case 2:
        return pierwsze * B * F * W[23];
    // From here on W[23] no longer applies; it lowers the first-fault events 1 and 2 alone.
    case 3:
        return drugie * A * (1 - Q) * (1 - W[22]) * F;
    case 4:
        return trwale * A * OR(W[22], Q) * F;
    case 5:
        return drugie * B * (1 - Q) * (1 - W[22]) * F;
    case 6:
        return trwale * B * OR(W[22], Q) * F;
    }
    return 0;
}

void PrawdUoUp(SilnikPradNis& r) {
    r.Prawd[0] = Pk(r, r.Uo);
    r.Prawd[1] = Pk(r, r.Up);
}

void PrawdOddzielenia(SilnikPradNis& r, double k, int n) {
    // The first two events keep the unreduced voltages; k scales the later ones, for example by
    // 0.1.
    PrawdUoUp(r);
    r.Prawd[2] = Pt(r, r.Uo * k, r.Tup);
    r.Prawd[3] = Pk(r, r.Uo * k);
    r.Prawd[4] = Pt(r, r.Up * k, r.Tup);
    // Variant 17 has five events and passes n = 5, so Prawd[5] then keeps whatever it held.
    if (n > 5) r.Prawd[5] = Pk(r, r.Up * k);
}

void PrawdIzolacji(SilnikPradNis& r) {
    // The order matches ZdarzeniaIzolacji: events 1 and 2 see the touch voltage Uz, events 3 and 4
    // the full Uo, and within each pair the first is limited by a disconnection time.
    const double Uz = NapiecieDotykoweZR(r.WR, r.Uo, r.Rp);
    r.Prawd[0] = Pt(r, Uz, MinPar(r.Twr, r.Tuksiw));
    r.Prawd[1] = Pk(r, Uz);
    r.Prawd[2] = Pt(r, r.Uo, r.Twr);
    r.Prawd[3] = Pk(r, r.Uo);
}

void PrawdStanowiska(SilnikPradNis& r, int n) {
    const double Uz = NapiecieDotykoweZR(r.WR, r.Uo, r.Rst);
    // Events with an odd number get Uz and those with an even number Uo. For n = 4 that is Uz for
    // events 1 and 3, and Uo for 2 and 4, so a formula that uses this function must number its
    // events the same way.
    for (int i = 0; i < n; ++i)
        r.Prawd[std::size_t(i)] = Pk(r, i % 2 == 0 ? Uz : r.Uo);
}

namespace {

constexpr Tablica A = Tablica::LamA;

// ---------------------------------------------------------------------------------------
// Variant 9: IT network, class II device

constexpr Krok kKroki9[] = {
    okresKontroli(6),    urzadzenieTk4(1),       zawszeTau(91, 90, A),
    roznicowopradowy(4), kontrolaIzolacji(2, 3), czynnik(5, 23, 0.1, 92, 0.5),
};

double CzestoscZdarzenWar9(int typ, const SilnikPradNis& r) {
    // The constant part W[41] follows the time W[42] because the parameters are rate, time,
    // constant. W[90] comes from a step without a criterion number, so no answer selects it.
    return ZdarzeniaIzolacji(typ, r, r.W[40], r.W[42], r.W[41], 2, r.W[90]);
}

void ObliczWariant9(SilnikPradNis& r) {
    r.W[30] = PrawdPraduPonizejIdn(r.WR, r.Uo, r.Idn);
    UstawCzestosci(r, 4, CzestoscZdarzenWar9);
    PrawdIzolacji(r);
}

// ---------------------------------------------------------------------------------------
// Variants 10..13: TT network, class I

constexpr Krok kKroki10[] = {
    okresKontroli(8),
    niedostepnosc(1, 35, 36, A, 34, 0.7),
    niedostepnosc(2, 32, 33, A, 31, 0.7),
    uszkodzeniaW5W8(3),
    czynnik(4, 11, 0.7),
    roznicowopradowy(6),
    przetezeniowy(5),
    czynnik(7, 23, 0.1),
};
// The extra factor W[12] on criterion 5 is what separates this list from kKroki10, and it moves
// the two devices and W[23] up by one.
constexpr Krok kKroki11[] = {
    okresKontroli(9),
    niedostepnosc(1, 35, 36, A, 34, 0.7),
    niedostepnosc(2, 32, 33, A, 31, 0.7),
    uszkodzeniaW5W8(3),
    czynnik(4, 11, 0.7),
    czynnik(5, 12, 0.1),
    roznicowopradowy(7),
    przetezeniowy(6),
    czynnik(8, 23, 0.1),
};
// Criterion 5 belongs here to a further device, whose W[47] and Twon are read by the events and
// times of variant 12, and not to the factor W[12].
constexpr Krok kKroki12[] = {
    okresKontroli(9),
    niedostepnosc(1, 35, 36, A, 34, 0.7),
    niedostepnosc(2, 32, 33, A, 31, 0.7),
    uszkodzeniaW5W8(3),
    czynnik(4, 11, 0.7),
    roznicowopradowy(7),
    przetezeniowy(6),
    wylacznikNapieciowy(5),
    czynnik(8, 23, 0.1),
};
// One step on W[37] to W[39] replaces the one on W[31] to W[33] of the other TT variants, and it
// follows the faults as criterion 3.
constexpr Krok kKroki13[] = {
    okresKontroli(9),    niedostepnosc(1, 35, 36, A, 34, 0.7),
    uszkodzeniaW5W8(2),  niedostepnosc(3, 38, 39, A, 37, 0.7),
    czynnik(4, 11, 0.7), czynnik(5, 12, 0.1),
    roznicowopradowy(7), przetezeniowy(6),
    czynnik(8, 23, 0.1),
};

// G: the probability that the second protection is missing.
double zdarzeniaTT(int typ, const SilnikPradNis& r, double G) {
    const double F = r.Ld;
    const double D = r.Td;
    const auto& W = r.W;
    switch (typ) {
    case 1:
        return (W[7] / 2 + B1(F, W[5], W[6])) * (1 - W[25]) * (1 - W[30]) * F * W[23];
    case 2:
        return (W[7] / 2 + B1(F, W[5], W[6])) * OR(W[25], W[30]) * F * W[23];
    // Event 4 requires the residual-current device and the second protection to fail together;
    // event 3 is the remainder. With W[25] = 0.1 and G = 0.3 the weights are 0.97 and 0.03.
    case 3:
        return (W[10] / 2 + B1(F, W[8], D)) * (1 - W[25] * G) * F;
    case 4:
        return (B2(F, D, W[8], W[9]) + W[10] / 2) * W[25] * G * F;
    }
    return 0;
}

// Variants 10 and 11.
double CzestoscZdarzenWar10(int typ, const SilnikPradNis& r) {
    return zdarzeniaTT(typ, r, OR3(r.W[22], r.W[33], r.W[36]));
}
double CzestoscZdarzenWar12(int typ, const SilnikPradNis& r) {
    // W[47] stands in for the devices behind W[22] and W[36] but not for W[33]. With W[47] = 1 the
    // expression reduces to a plain combination of the three, as in variant 10.
    return zdarzeniaTT(typ, r, OR(OR(r.W[22], r.W[36]) * r.W[47], r.W[33]));
}
double CzestoscZdarzenWar13(int typ, const SilnikPradNis& r) {
    return zdarzeniaTT(typ, r, OR3(r.W[22], r.W[39], r.W[36]));
}

// Ur3 and Ur4 the reduced touch voltages of events 3 and 4, t2 the disconnection time.
void obliczTT(SilnikPradNis& r, double (*Czestosc)(int, const SilnikPradNis&), double Ur3, double Ur4,
              double t2) {
    // Events 1 and 2 read W[30], which is not computed here, so each caller has to store it first.
    UstawCzestosci(r, 4, Czestosc);
    r.Prawd[0] = Pt(r, r.Uo, r.Twr);
    r.Prawd[1] = Pk(r, r.Uo);
    r.Prawd[2] = Pt(r, Ur3, t2);
    r.Prawd[3] = Pk(r, Ur4);
}

void ObliczWariant10(SilnikPradNis& r) {
    r.W[30] = PrawdPraduPonizejIdn(r.WR, r.Uo, r.Idn);
    // With all three criteria met the factor is 0.7 * 0.7 * 0.7 = 0.343, so Uo = 230 gives 78.89.
    // Variant 11 multiplies this by W[12] as well, which brings it down to 7.889 when that is 0.1.
    const double Ur = r.Uo * r.W[34] * r.W[11] * r.W[31];
    obliczTT(r, CzestoscZdarzenWar10, Ur, Ur, MinPar(r.Twr, r.Tup));
}
void ObliczWariant11(SilnikPradNis& r) {
    r.W[30] = PrawdPraduPonizejIdn(r.WR, r.Uo, r.Idn);
    const double Ur = r.Uo * r.W[34] * r.W[11] * r.W[12] * r.W[31];
    obliczTT(r, CzestoscZdarzenWar10, Ur, Ur, MinPar(r.Twr, r.Tup));
}
// With the factors at 0.7 and Uo = 230, event 3 sees 78.89 and event 4 sees 112.7. Twon joins the
// disconnection time because this variant has the additional device.
void ObliczWariant12(SilnikPradNis& r) {
    r.W[30] = PrawdPraduPonizejIdn(r.WR, r.Uo, r.Idn);
    // Event 4 without the factor W31.
    obliczTT(r, CzestoscZdarzenWar12, r.Uo * r.W[34] * r.W[11] * r.W[31], r.Uo * r.W[34] * r.W[11],
             MinPar(MinPar(r.Twr, r.Tup), r.Twon));
}
void ObliczWariant13(SilnikPradNis& r) {
    r.W[30] = PrawdPraduPonizejIdn(r.WR, r.Uo, r.Idn);
    const double Ur = r.Uo * r.W[34] * r.W[11] * r.W[12] * r.W[37];
    obliczTT(r, CzestoscZdarzenWar13, Ur, Ur, MinPar(r.Twr, r.Tup));
}

// ---------------------------------------------------------------------------------------
// Variant 14: class II device in a TN-C-S, TN-S or TT network

constexpr Krok kKroki14[] = {okresKontroli(4), urzadzenieTk1(1), roznicowopradowy(2), czynnik(3, 23, 0.1)};

double CzestoscZdarzenWar14(int typ, const SilnikPradNis& r) {
    const auto& W = r.W;
    // Both events use the same B1 term, so the residual-current device decides just the split
    // between them and, through Twr, the duration of event 1.
    return DwaZdarzenia(typ, r, B1(r.Ld, W[40], W[42]) + W[41], (1 - W[25]) * (1 - W[30]), OR(W[25], W[30]));
}

void ObliczWariant14(SilnikPradNis& r) {
    r.W[30] = PrawdPraduPonizejIdn(r.WR, r.Uo, r.Idn);
    UstawCzestosci(r, 2, CzestoscZdarzenWar14);
    r.Prawd[0] = Pt(r, r.Uo, r.Twr);
    r.Prawd[1] = Pk(r, r.Uo);
}

// ---------------------------------------------------------------------------------------
// Variants 15..18: electrical separation

// N: none of the three pairs unavailable; X and Y as the events use them.
struct TerminyOddzielenia {
    // Weight of the case where N holds but W[49] or W[55] occurs.
    double X;
    // Weight of at least one pair being unavailable, the complement of N.
    double Y;
};
TerminyOddzielenia terminyOddzielenia(const SilnikPradNis& r) {
    const auto& W = r.W;
    const double N = (1 - W[51]) * (1 - W[53]) * (1 - W[57]);
    // X and Y leave a remainder without an event. For N = 0.9 and an OR term of 0.2 they are 0.18
    // and 0.1, and 0.72 of the cases lead to nothing.
    return {OR(W[49], W[55]) * N, 1 - N};
}

constexpr Krok kKroki15[] = {okresKontroli(6), para(1, 1),        para(2, 2),
                             para(3, 3),       uszkodzenieW43(4), czynnik(5, 23, 0.1)};

double CzestoscZdarzenWar15(int typ, const SilnikPradNis& r) {
    const TerminyOddzielenia t = terminyOddzielenia(r);
    return DwaZdarzenia(typ, r, B2(r.Ld, r.Td, r.W[43], r.W[45]) + r.W[44], t.X, t.Y);
}

} // namespace

// Also variant 32.
std::span<const Krok> KrokiWariantu15() {
    return kKroki15;
}
// Defined outside the unnamed namespace because the table row of variant 32 points to it as well.
void ObliczWariant15(SilnikPradNis& r) {
    UstawCzestosci(r, 2, CzestoscZdarzenWar15);
    PrawdUoUp(r);
}

namespace {

// Criterion 5 drives both W[60], the unavailability used as Q in the events, and W[61], the factor
// on the voltages of events 3 to 6.
constexpr Krok kKroki16[] = {
    okresKontroli(8), para(1, 1),          para(2, 2),
    para(3, 3),       uszkodzeniaW5W8(4),  niedostepnosc(5, 62, 60, A, 61, 0.1),
    przetezeniowy(6), czynnik(7, 23, 0.1),
};

double CzestoscZdarzenWar16(int typ, const SilnikPradNis& r) {
    const TerminyOddzielenia t = terminyOddzielenia(r);
    return SzescZdarzen(typ, r, t.X, t.Y, r.W[60], r.Td);
}

void ObliczWariant16(SilnikPradNis& r) {
    UstawCzestosci(r, 6, CzestoscZdarzenWar16);
    PrawdOddzielenia(r, r.W[61], 6);
}

constexpr Krok kKroki17[] = {
    okresKontroli(8),
    para(1, 1),
    para(2, 2),
    para(3, 3),
    uszkodzeniaW5W8(4),
    zawszeQsr(67, 66, A),
    niedostepnosc(5, 65, 63, A, 64, 0.1),
    przetezeniowy(6),
    czynnik(7, 23, 0.1),
};

double CzestoscZdarzenWar17(int typ, const SilnikPradNis& r) {
    const double F = r.Ld;
    const double D = r.Td;
    const auto& W = r.W;
    const TerminyOddzielenia t = terminyOddzielenia(r);
    // Event 3 does not use X or Y: it occurs when W[66] applies and both W[63] and W[22] are
    // available, for example 0.5 * 0.9 * 0.8 = 0.36. Event 4 combines the failure of either device
    // under W[66] with X, which is why SzescZdarzen does not fit here.
    switch (typ) {
    case 1:
        return (W[7] / 3 + B1(F, W[5], W[6])) * t.X * F * W[23];
    case 2:
        return (W[7] / 3 + B1(F, W[5], W[6])) * t.Y * F * W[23];
    case 3:
        return (W[10] / 3 + B1(F, W[8], D)) * (1 - W[63]) * (1 - W[22]) * W[66] * F;
    case 4:
        return (B2(F, D, W[8], W[9]) + W[10] / 3) * OR(OR(W[63], W[22]) * W[66], t.X) * F;
    case 5:
        return (B2(F, D, W[8], W[9]) + W[10] / 3) * t.Y * F;
    }
    return 0;
}

void ObliczWariant17(SilnikPradNis& r) {
    UstawCzestosci(r, 5, CzestoscZdarzenWar17);
    PrawdOddzielenia(r, r.W[64], 5);
}

constexpr Krok kKroki18[] = {okresKontroli(6), para(1, 1),       para(2, 2),
                             para(3, 3),       urzadzenieTk4(4), czynnik(5, 23, 0.1)};

double CzestoscZdarzenWar18(int typ, const SilnikPradNis& r) {
    const TerminyOddzielenia t = terminyOddzielenia(r);
    // The same two events as in variant 15, but on the fault W[40] to W[42] that urzadzenieTk4
    // prepares and not on W[43] to W[45].
    return DwaZdarzenia(typ, r, B2(r.Ld, r.Td, r.W[40], r.W[42]) + r.W[41], t.X, t.Y);
}

void ObliczWariant18(SilnikPradNis& r) {
    UstawCzestosci(r, 2, CzestoscZdarzenWar18);
    PrawdUoUp(r);
}

// ---------------------------------------------------------------------------------------
// Variant 19: non-conducting location; 20: earth-free local equipotential bonding

constexpr Krok kKroki19[] = {okresKontroli(5), rezystancja(1), uszkodzenieW43(2),
                             niedostepnosc(3, 69, 68, Tablica::Stala), czynnik(4, 23, 0.1)};

double CzestoscZdarzenWar19(int typ, const SilnikPradNis& r) {
    const auto& W = r.W;
    // The weights have the form of zdarzeniaStanowiska with W[68] in place of W[49].
    return DwaZdarzenia(typ, r, B2(r.Ld, r.Td, W[43], W[45]) + W[44], (1 - W[59]) * (1 - W[68]),
                        OR(W[59], W[68]));
}

void ObliczWariant19(SilnikPradNis& r) {
    UstawCzestosci(r, 2, CzestoscZdarzenWar19);
    PrawdStanowiska(r, 2);
}

constexpr Krok kKroki20[] = {okresKontroli(5), rezystancja(1), uszkodzeniaW5W8(2),
                             niedostepnosc(3, 71, 70, Tablica::Stala), czynnik(4, 23, 0.1)};

double CzestoscZdarzenWar20(int typ, const SilnikPradNis& r) {
    const double F = r.Ld;
    const double D = r.Td;
    const auto& W = r.W;
    // W[59] alone separates events 1 and 2, while events 3 and 4 also depend on W[70]. No
    // disconnecting device appears in any weight, and PrawdStanowiska accordingly works without a
    // disconnection time. Events 1 and 3 need W[59] not to hold, which matches the Uz it assigns
    // to them.
    switch (typ) {
    case 1:
        return (B2(F, D, W[5], W[6]) + W[7] / 2) * (1 - W[59]) * F * W[23];
    case 2:
        return (B2(F, D, W[5], W[6]) + W[7] / 2) * W[59] * F * W[23];
    case 3:
        return (B2(F, D, W[8], W[9]) + W[10] / 2) * (1 - W[70]) * (1 - W[59]) * F;
    case 4:
        return (B2(F, D, W[8], W[9]) + W[10] / 2) * OR(W[70], W[59]) * F;
    }
    return 0;
}

void ObliczWariant20(SilnikPradNis& r) {
    UstawCzestosci(r, 4, CzestoscZdarzenWar20);
    PrawdStanowiska(r, 4);
}

// ---------------------------------------------------------------------------------------
// Variant 21: SELV

constexpr Krok kKroki21[] = {okresKontroli(6), niedostepnosc(1, 73, 72, Tablica::LamC),
                             para(2, 2),       para(3, 3),
                             uszkodzenieW5(4), czynnik(5, 23, 0.1)};

double CzestoscZdarzenWar21(int typ, const SilnikPradNis& r) {
    const auto& W = r.W;
    // The pattern of terminyOddzielenia with W[72] in place of W[51], since the list above
    // replaces the first pair by a step on criterion 1. Here too the weights leave a remainder
    // without an event.
    const double N = (1 - W[72]) * (1 - W[53]) * (1 - W[57]);
    return DwaZdarzenia(typ, r, B2(r.Ld, r.Td, W[5], W[6]) + W[7], OR(W[49], W[55]) * N, 1 - N);
}

void ObliczWariant21(SilnikPradNis& r) {
    UstawCzestosci(r, 2, CzestoscZdarzenWar21);
    PrawdUoUp(r);
}

constexpr OpisWariantu kWarianty9do21[] = {
    {9, 4, 6, nullptr, kKroki9, ObliczWariant9},    {10, 4, 8, nullptr, kKroki10, ObliczWariant10},
    {11, 4, 9, nullptr, kKroki11, ObliczWariant11}, {12, 4, 9, nullptr, kKroki12, ObliczWariant12},
    {13, 4, 9, nullptr, kKroki13, ObliczWariant13}, {14, 2, 4, nullptr, kKroki14, ObliczWariant14},
    {15, 2, 6, nullptr, kKroki15, ObliczWariant15}, {16, 6, 8, nullptr, kKroki16, ObliczWariant16},
    {17, 5, 8, nullptr, kKroki17, ObliczWariant17}, {18, 2, 6, nullptr, kKroki18, ObliczWariant18},
    {19, 2, 5, nullptr, kKroki19, ObliczWariant19}, {20, 4, 5, nullptr, kKroki20, ObliczWariant20},
    {21, 2, 6, nullptr, kKroki21, ObliczWariant21},
};

} // namespace

// Variant n is at index n - 9. These rows give step lists and a null setup function, so a row
// added here needs exactly one of the two filled in.
std::span<const OpisWariantu> Warianty9do21() {
    return kWarianty9do21;
}

} // namespace kelm::electrical::detail
