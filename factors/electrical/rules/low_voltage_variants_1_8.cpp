// Low-voltage variants 1..8: devices of protection class I protected by automatic disconnection
// in TN-C (1 single-phase, 2 three-phase), TN-C-S (3, 4), TN-S (5) and IT networks (6 individual
// earthing, 7 group or common earthing, 8 earthing shared with high-voltage equipment).
// Variants 1 and 3 share the fault terms with the divisor 4, the others with 3.

#include "factors/electrical/rules/low_voltage_variants.h"

namespace kelm::electrical::detail {

namespace {

// ---------------------------------------------------------------------------------------
// Setups

// Criterion 1 of variants 1..5 and 8: the touch voltage of a direct contact, 67 V for 3 s or
// 335 V for 5 s.
void ustawDotykBezposredni(SilnikPradNis& r, bool Tak) {
    r.W[1] = LamA(r.WR);
    // An unmet criterion 1 raises both the voltage and the contact time. The voltage stays
    // unreduced here: variants 1 to 5 multiply it later by W[4] * W[12], variant 8 by W[12] alone.
    r.W[2] = Tak ? 67 : 335;
    r.W[3] = Tak ? 3 : 5;
}

// Criterion 4 of variants 1..5: the fault W13..W15 and the touch voltage W16 of the fault W8.
void ustawUszkodzenieW13(SilnikPradNis& r, bool Tak) {
    if (Tak) {
        r.W[13] = LamA(r.WR);
        r.W[14] = Tau(r.W[13], r.Tk1);
        r.W[15] = 0;
        // W[34], W[4], W[11] and W[12] must be set before this line, because the product is stored
        // and not recomputed. With the factors 0.7, 0.7, 0.7 and 0.1 and Uo = 230 it gives 230 *
        // 0.0343 = 7.889.
        r.W[16] = r.Uo * r.W[34] * r.W[4] * r.W[11] * r.W[12];
    } else {
        // A zero rate with W[15] = 1 leaves a constant share in the events: W[15] / d is 1/4 in
        // variant 1 and 1/3 in variants 2 to 5. The touch voltage is then lowered by W[12] alone.
        r.W[13] = 0;
        r.W[14] = 25;
        r.W[15] = 1;
        r.W[16] = r.Uo * r.W[12];
    }
}

// Criterion 4 of variants 1..4: the second fault W17, W18, W20 with its unavailability in SlotQ.
void ustawUszkodzenieW17(SilnikPradNis& r, bool Tak, int SlotQ) {
    if (Tak) {
        r.W[17] = LamA(r.WR);
        // Tau and Qsr both take the W[17] stored just above, so both belong to the same rate.
        // SlotQ is 19 for variants 1 and 2 and 26 for 3 and 4, the slots that their events read.
        r.W[18] = Tau(r.W[17], r.Tk1);
        r.W[SlotQ] = Qsr(r.W[17], r.Tk1);
        r.W[20] = 0;
    } else {
        r.W[17] = 0;
        r.W[18] = 25;
        r.W[SlotQ] = 1;
        r.W[20] = 1;
    }
}

// The overcurrent device (W22 over Tk1, Tup) and the residual-current device (W25 over Tk2,
// Idn, Twr) of variants 1..8.
void ustawPrzetezeniowe(SilnikPradNis& r, bool Tak) {
    if (Tak) {
        r.W[22] = Qsr(LamB(r.WR), r.Tk1);
    } else {
        // A missing device counts as fully unavailable, and in variants 1 and 2 the factor 1 -
        // W[22] then removes event 3. Tup is overwritten in r itself; with the criterion met the
        // value already in r is kept.
        r.W[22] = 1;
        r.Tup = 10;
    }
}

void ustawRoznicowopradowe(SilnikPradNis& r, bool Tak) {
    if (Tak) {
        r.W[25] = Qsr(LamB(r.WR), r.Tk2);
    } else {
        // Idn must be replaced before obliczTNCS or obliczIT derives W[30] from it. With W[25] = 1
        // the factor 1 - W[25] becomes zero, so events 1 and 3 of variants 3 to 5 drop out.
        r.Idn = 1;
        r.Twr = 10;
        r.Tk2 = 25;
        r.W[25] = 1;
    }
}

// Variants 1 and 2 (criteria 1..9), 3 and 4 (1..10) and 5 (1..10).
void ustawWarianty1do5(SilnikPradNis& r, Odpowiedzi Odp, int Wariant) {
    const bool zRoznicowopradowym = Wariant >= 3; // Tk1 on criterion 10, the device on 8
    const bool k1 = Spelnione(Odp, 1);
    ustawDotykBezposredni(r, k1);
    r.W[34] = k1 ? 0.7 : 1;
    r.W[4] = Spelnione(Odp, 2) ? 0.7 : 1;
    // Has to run before the helpers below, whose Tau and Qsr calls take Tk1.
    WykonajKrok(r, Odp, okresKontroli(zRoznicowopradowym ? 10 : 9));
    WykonajKrok(r, Odp, uszkodzeniaW5W8(3));
    r.W[11] = Spelnione(Odp, 5) ? 0.7 : 1;
    r.W[12] = Spelnione(Odp, 6) ? 0.1 : 1;
    const bool k4 = Spelnione(Odp, 4);
    // Must follow the assignments of W[34], W[4], W[11] and W[12], which it multiplies into W[16].
    ustawUszkodzenieW13(r, k4);
    // Variant 5 has no second fault W17. It keeps the unavailability tied to criterion 4 in W[29],
    // which CzestoscZdarzenWar5 reads where variants 3 and 4 read W[26].
    if (Wariant == 5)
        r.W[29] = k4 ? Qsr(LamA(r.WR), r.Tk1) : 1;
    else
        ustawUszkodzenieW17(r, k4, zRoznicowopradowym ? 26 : 19);
    ustawPrzetezeniowe(r, Spelnione(Odp, 7));
    if (zRoznicowopradowym) ustawRoznicowopradowe(r, Spelnione(Odp, 8));
    r.W[23] = Spelnione(Odp, zRoznicowopradowym ? 9 : 8) ? 0.1 : 1;
}

// Variant 2 runs this setup too. Its events stop at 5 and so do not read W[17], W[18] or W[20],
// but events 3 and 4 do need W[19].
void UstawParWariantu1(SilnikPradNis& r, Odpowiedzi Odp) {
    ustawWarianty1do5(r, Odp, 1);
}
void UstawParWariantu3(SilnikPradNis& r, Odpowiedzi Odp) {
    ustawWarianty1do5(r, Odp, 3);
}
void UstawParWariantu5(SilnikPradNis& r, Odpowiedzi Odp) {
    ustawWarianty1do5(r, Odp, 5);
}

// Variants 6 (criteria 1..11), 7 and 8 (1..10).
void ustawWarianty6do8(SilnikPradNis& r, Odpowiedzi Odp, int Wariant) {
    // Variant 6 has one device more, on criterion 7, so its later criteria move up by one:
    // overcurrent 8 instead of 7, residual-current 9 instead of 8, W[23] and W[92] 10 instead of
    // 9, and the inspection 11 instead of 10.
    const bool v6 = Wariant == 6;
    WykonajKrok(r, Odp, okresKontroli(v6 ? 11 : 10));
    const bool k1 = Spelnione(Odp, 1);
    // The slot has to match the event formulas: zdarzeniaIT reads W[33] for variant 6 and W[39]
    // for variants 7 and 8.
    r.W[v6 ? 33 : 39] = k1 ? Qsr(LamA(r.WR), r.Tk1) : 1;
    if (Wariant == 8) ustawDotykBezposredni(r, k1);
    WykonajKrok(r, Odp, uszkodzeniaW5W8(2));
    // Depends on no criterion. It divides the events into two groups: 1, 2, 5 and 6 are weighted
    // by 1 - W[90], and 3, 4, 7 and 8 by W[90].
    r.W[90] = Qsr(LamA(r.WR), r.Tk1);
    r.W[11] = Spelnione(Odp, 3) ? 0.7 : 1;
    r.W[12] = Spelnione(Odp, 4) ? 0.1 : 1;
    ustawRoznicowopradowe(r, Spelnione(Odp, v6 ? 9 : 8));
    UstawKontroleIzolacji(r, Spelnione(Odp, 5), Spelnione(Odp, 6));
    if (v6) {
        if (Spelnione(Odp, 7)) {
            r.W[47] = Qsr(LamB(r.WR), r.Tk1);
        } else {
            // With W[47] = 1 the product W[47] * W[22] in events 7 and 8 falls back to W[22], the
            // form that variants 7 and 8 use.
            r.W[47] = 1;
            r.Twon = 10;
        }
    }
    ustawPrzetezeniowe(r, Spelnione(Odp, v6 ? 8 : 7));
    const bool kc = Spelnione(Odp, v6 ? 10 : 9);
    r.W[23] = kc ? 0.1 : 1;
    r.W[92] = kc ? 0.5 : 1;
}

void UstawParWariantu6(SilnikPradNis& r, Odpowiedzi Odp) {
    ustawWarianty6do8(r, Odp, 6);
}
void UstawParWariantu7(SilnikPradNis& r, Odpowiedzi Odp) {
    ustawWarianty6do8(r, Odp, 7);
}
void UstawParWariantu8(SilnikPradNis& r, Odpowiedzi Odp) {
    ustawWarianty6do8(r, Odp, 8);
}

// ---------------------------------------------------------------------------------------
// Variants 1 and 2

double zdarzeniaTNC(int typ, const SilnikPradNis& r, double d) {
    const double F = r.Ld;
    const double D = r.Td;
    const auto& W = r.W;
    switch (typ) {
    case 1:
        return F * W[23] * (W[7] / d + B1(F, W[5], W[6]));
    case 2:
        return F * (W[15] / d + B1(F, W[13], W[14]));
    // Events 3 and 4 divide the fault W8. Event 3 needs both W[19] and W[22] available, for
    // example 0.9 * 0.8 = 0.72 for unavailabilities of 0.1 and 0.2; event 4 takes the case where
    // either one fails and uses W[9] through B2.
    case 3:
        return F * (W[10] / d + B1(F, W[8], D)) * (1 - W[19]) * (1 - W[22]);
    case 4:
        return F * (B2(F, D, W[8], W[9]) + W[10] / d) * OR(W[22], W[19]);
    // Here d divides the whole contact term, whereas in the fault terms it divides just the
    // constant part.
    case 5:
        return F * B1(F, W[1], D) / d;
    case 6:
        return F * (B2(F, D, W[17], W[18]) + W[20] / d);
    }
    return 0;
}

double CzestoscZdarzenWar1(int typ, const SilnikPradNis& r) {
    return zdarzeniaTNC(typ, r, 4);
}
double CzestoscZdarzenWar2(int typ, const SilnikPradNis& r) {
    return typ <= 5 ? zdarzeniaTNC(typ, r, 3) : 0;
}

void prawdTNC(SilnikPradNis& r, int n) {
    const auto& W = r.W;
    r.Prawd[0] = Pk(r, r.Uo);
    r.Prawd[1] = Pk(r, r.Uo * W[12]);
    // Prawd[i] belongs to event i + 1. Events 3 and 4 share the voltage W[16], but event 3 is
    // evaluated over Tup. Event 5 gets 67 * 0.7 * 0.1 = 4.69 V over 3 s when criteria 1, 2 and 6
    // are met, and 335 V over 5 s when none of them is.
    r.Prawd[2] = Pt(r, W[16], r.Tup);
    r.Prawd[3] = Pk(r, W[16]);
    r.Prawd[4] = Pt(r, W[2] * W[4] * W[12], W[3]);
    if (n > 5) r.Prawd[5] = Pk(r, r.Uo * W[12]);
}

void ObliczWariant1(SilnikPradNis& r) {
    // The 6 has to agree with the bound in prawdTNC and with the event count in this variant's row
    // of kWarianty1do8.
    UstawCzestosci(r, 6, CzestoscZdarzenWar1);
    prawdTNC(r, 6);
}
void ObliczWariant2(SilnikPradNis& r) {
    UstawCzestosci(r, 5, CzestoscZdarzenWar2);
    prawdTNC(r, 5);
}

// ---------------------------------------------------------------------------------------
// Variants 3, 4 and 5

double zdarzeniaTNCS(int typ, const SilnikPradNis& r, double d) {
    const double F = r.Ld;
    const double D = r.Td;
    const auto& W = r.W;
    switch (typ) {
    case 1: // no contact term in the denominator of the fault term
        return F * W[23] * (W[7] / d + B0(W[5], W[6])) * (1 - W[25]) * (1 - W[30]);
    case 2:
        return F * W[23] * (W[7] / d + B1(F, W[5], W[6])) * OR(W[25], W[30]);
    case 3:
        return F * (W[15] / d + B1(F, W[13], W[14])) * (1 - W[25]);
    case 4:
        return F * (W[15] / d + B1(F, W[13], W[14])) * W[25];
    // Event 6 needs the residual-current device and one of W[22], W[26] to fail together; event 5
    // takes the remainder. If the OR term is 0.3 and W[25] is 0.1, the weights are 0.97 and 0.03.
    case 5:
        return F * (W[10] / d + B1(F, W[8], D)) * (1 - OR(W[22], W[26]) * W[25]);
    case 6:
        return F * (B2(F, D, W[8], W[9]) + W[10] / d) * OR(W[22], W[26]) * W[25];
    case 7:
        return F * B1(F, W[1], D) / d;
    case 8:
        return F * (W[20] / d + B1(F, W[17], D)) * (1 - W[25]);
    case 9:
        return F * (B2(F, D, W[17], W[18]) + W[20] / d) * W[25];
    }
    return 0;
}

double CzestoscZdarzenWar3(int typ, const SilnikPradNis& r) {
    return zdarzeniaTNCS(typ, r, 4);
}
double CzestoscZdarzenWar4(int typ, const SilnikPradNis& r) {
    // The bound also serves variant 5, which falls through to this function and whose setup leaves
    // W[17], W[18] and W[20] unwritten; events 8 and 9 would read them.
    return typ <= 7 ? zdarzeniaTNCS(typ, r, 3) : 0;
}
double CzestoscZdarzenWar5(int typ, const SilnikPradNis& r) {
    const double F = r.Ld;
    const double D = r.Td;
    const auto& W = r.W;
    switch (typ) {
    case 2:
        return F * W[23] * (W[7] / 3 + B1(F, W[5], W[6])) * W[25];
    case 5:
        return F * (W[10] / 3 + B1(F, W[8], D)) * (1 - OR(W[22], W[29]) * W[25]);
    case 6:
        return F * (B2(F, D, W[8], W[9]) + W[10] / 3) * OR(W[22], W[29]) * W[25];
    }
    return CzestoscZdarzenWar4(typ, r);
}

void prawdTNCS(SilnikPradNis& r, int n) {
    const auto& W = r.W;
    r.Prawd[0] = Pt(r, r.Uo, r.Twr);
    r.Prawd[1] = Pk(r, r.Uo);
    r.Prawd[2] = Pt(r, r.Uo * W[12], r.Twr);
    r.Prawd[3] = Pk(r, r.Uo * W[12]);
    r.Prawd[4] = Pt(r, W[16], MinPar(r.Tup, r.Twr));
    r.Prawd[5] = Pk(r, W[16]);
    r.Prawd[6] = Pt(r, W[2] * W[4] * W[12], W[3]);
    if (n > 7) {
        r.Prawd[7] = Pt(r, r.Uo * W[12], r.Twr);
        r.Prawd[8] = Pk(r, r.Uo * W[12]);
    }
}

void obliczTNCS(SilnikPradNis& r, int n, double (*Czestosc)(int, const SilnikPradNis&)) {
    // W[30] must be ready before UstawCzestosci, because the event formulas read it. It is
    // computed here and not in the setup step, after Idn may have been replaced there.
    r.W[30] = PrawdPraduPonizejIdn(r.WR, r.Uo, r.Idn);
    UstawCzestosci(r, n, Czestosc);
    prawdTNCS(r, n);
}

void ObliczWariant3(SilnikPradNis& r) {
    obliczTNCS(r, 9, CzestoscZdarzenWar3);
}
void ObliczWariant4(SilnikPradNis& r) {
    obliczTNCS(r, 7, CzestoscZdarzenWar4);
}
void ObliczWariant5(SilnikPradNis& r) {
    obliczTNCS(r, 7, CzestoscZdarzenWar5);
}

// ---------------------------------------------------------------------------------------
// Variants 6, 7 and 8

double zdarzeniaIT(int typ, const SilnikPradNis& r, int Wariant) {
    const double F = r.Ld;
    const double D = r.Td;
    const auto& W = r.W;
    // K, N and S are the same expressions as in DajTerminyIzolacji, so both places must change
    // together. N becomes zero as soon as W[86] or W[88] is 1; for W[86] = 0.1, W[87] = 0.5 and
    // W[88] = 0.2 it is 0.9 * 0.5 * 0.8 = 0.36.
    const double K = (1 - W[25]) * (1 - W[30]);
    const double N = (1 - W[86]) * W[87] * (1 - W[88]);
    const double S = OR(OR(W[87], W[92]) * W[86], W[88]);
    const double pierwsze = W[7] / 3 + B1(F, W[5], W[6]);
    switch (typ) {
    case 1:
        return F * W[23] * pierwsze * OR(K, N) * (1 - W[90]);
    case 2:
        return F * W[23] * pierwsze * OR(W[25], W[30]) * (1 - W[90]);
    case 3:
        return F * W[23] * pierwsze * K * S * W[90];
    case 4:
        return F * W[23] * pierwsze * OR(W[25], W[30]) * S * W[90];
    }
    if (Wariant == 6) {
        switch (typ) {
        // Events 5 and 6 carry 1 - W[90] and let N reduce the failure weight; 7 and 8 carry W[90]
        // and S instead. With an OR term of 0.4, W[25] = 0.5 and N = 0.36, event 5 is weighted by
        // 1 - 0.4 * 0.5 * 0.64 = 0.872 before the factor 1 - W[90].
        case 5:
            return F * (W[10] / 3 + B1(F, W[8], W[9])) * (1 - OR(W[47], W[33]) * W[25] * (1 - N)) *
                   (1 - W[90]);
        case 6:
            return F * (B2(F, D, W[8], W[9]) + W[10] / 3) * OR(W[47], W[33]) * W[25] * (1 - N * (1 - W[33])) *
                   (1 - W[90]);
        case 7:
            return F * (W[10] / 3 + B1(F, W[8], W[9])) * (1 - OR(W[47] * W[22], W[33]) * W[25]) * S * W[90];
        case 8:
            return F * (B2(F, D, W[8], W[9]) + W[10] / 3) * OR(W[47] * W[22], W[33]) * W[25] * S * W[90];
        }
        return 0;
    }
    switch (typ) {
    case 5:
        return F * (W[10] / 3 + B1(F, W[8], D)) * (1 - (1 - N) * W[25]) * (1 - W[90]);
    case 6:
        return F * (B2(F, D, W[8], W[9]) + W[10] / 3) * (1 - N * (1 - W[39])) * W[25] * (1 - W[90]);
    case 7:
        return F * (W[10] / 3 + B1(F, W[8], D)) * (1 - OR(W[22], W[39]) * W[25]) * S * W[90];
    case 8:
        return F * (B2(F, D, W[8], W[9]) + W[10] / 3) * OR(W[22], W[39]) * W[25] * S * W[90];
    case 9: // variant 8 only, no divisor
        return Wariant == 8 ? F * B1(F, W[1], D) : 0;
    }
    return 0;
}

double CzestoscZdarzenWar6(int typ, const SilnikPradNis& r) {
    return zdarzeniaIT(typ, r, 6);
}
double CzestoscZdarzenWar7(int typ, const SilnikPradNis& r) {
    return zdarzeniaIT(typ, r, 7);
}
double CzestoscZdarzenWar8(int typ, const SilnikPradNis& r) {
    return zdarzeniaIT(typ, r, 8);
}

void obliczIT(SilnikPradNis& r, int Wariant, int n, double (*Czestosc)(int, const SilnikPradNis&)) {
    const auto& W = r.W;
    r.W[30] = PrawdPraduPonizejIdn(r.WR, r.Uo, r.Idn);
    UstawCzestosci(r, n, Czestosc);
    // Uz goes with the events weighted by 1 - W[90], the full Uo with those weighted by W[90]. The
    // times follow the same division for the second fault: t5 includes Tuksiw, t7 includes Tup.
    const double Uz = NapiecieDotykoweZR(r.WR, r.Uo, r.Rp);
    const bool v6 = Wariant == 6;
    const double t5 = v6 ? MinPar(MinPar(r.Twr, r.Twon), r.Tuksiw) : MinPar(r.Twr, r.Tuksiw);
    const double t7 = v6 ? MinPar(MinPar(r.Twr, r.Twon), r.Tup) : MinPar(r.Twr, r.Tup);
    r.Prawd[0] = Pt(r, Uz, MinPar(r.Twr, r.Tuksiw));
    r.Prawd[1] = Pk(r, Uz);
    r.Prawd[2] = Pt(r, r.Uo, r.Twr);
    r.Prawd[3] = Pk(r, r.Uo);
    r.Prawd[4] = Pt(r, Uz * W[11] * W[12], t5);
    r.Prawd[5] = Pk(r, Uz * W[11] * W[12]);
    r.Prawd[6] = Pt(r, r.Uo * W[11] * W[12], t7);
    r.Prawd[7] = Pk(r, r.Uo * W[11] * W[12]);
    // W[4] is left out because ustawWarianty6do8 does not set it. With criteria 1 and 4 met the
    // voltage is 67 * 0.1 = 6.7 V over 3 s.
    if (n > 8) r.Prawd[8] = Pt(r, W[2] * W[12], W[3]);
}

void ObliczWariant6(SilnikPradNis& r) {
    obliczIT(r, 6, 8, CzestoscZdarzenWar6);
}
void ObliczWariant7(SilnikPradNis& r) {
    obliczIT(r, 7, 8, CzestoscZdarzenWar7);
}
void ObliczWariant8(SilnikPradNis& r) {
    obliczIT(r, 8, 9, CzestoscZdarzenWar8);
}

// Variants 1 and 2 share their setup, and so do 3 and 4.
constexpr OpisWariantu kWarianty1do8[] = {
    {1, 6, 9, UstawParWariantu1, {}, ObliczWariant1},  {2, 5, 9, UstawParWariantu1, {}, ObliczWariant2},
    {3, 9, 10, UstawParWariantu3, {}, ObliczWariant3}, {4, 7, 10, UstawParWariantu3, {}, ObliczWariant4},
    {5, 7, 10, UstawParWariantu5, {}, ObliczWariant5}, {6, 8, 11, UstawParWariantu6, {}, ObliczWariant6},
    {7, 8, 10, UstawParWariantu7, {}, ObliczWariant7}, {8, 9, 10, UstawParWariantu8, {}, ObliczWariant8},
};

} // namespace

// The table has static storage duration, so the span stays valid for the whole run. Rows are in
// order of the variant number, which puts variant n at index n - 1.
std::span<const OpisWariantu> Warianty1do8() {
    return kWarianty1do8;
}

} // namespace kelm::electrical::detail
