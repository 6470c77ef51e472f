// Low-voltage variants 201..204: kinds of work at power equipment up to 1 kV (201 live working,
// 202 on disconnected equipment, 203 partly live under special hazard, 204 disconnected under
// special hazard). The event rates are the work orders per year (Lwy) times the probability
// that an order ends in contact with a live part; each criterion governs one step of the work
// procedure. Lwy has no default: it is the value entered.

#include "factors/electrical/rules/low_voltage_variants.h"

namespace kelm::electrical::detail {

namespace {

// Slot := Tak when criterion k is fulfilled, else Nie.
void ustawWartosc(SilnikPradNis& r, Odpowiedzi Odp, int k, int Slot, double Tak, double Nie) {
    // An unfulfilled criterion normally passes Nie = 1, and since the slots are used as factors
    // and probabilities, that 1 means the step gives no reduction at all.
    r.W[Slot] = Spelnione(Odp, k) ? Tak : Nie;
}

// Criterion 1 of every kind of work: k = W23 (Lwy as entered).
void ustawPolecenie(SilnikPradNis& r, Odpowiedzi Odp) {
    ustawWartosc(r, Odp, 1, 23, 0.001, 1);
}

// The procedure steps of variant 202 on its criteria 2..6, moved Przesuniecie positions on.
void ustawProcedure202(SilnikPradNis& r, Odpowiedzi Odp, int Przesuniecie) {
    // The shift exists because variant 204 spends criterion 2 on W99: with Przesuniecie 0 the
    // steps read criteria 2..6, with 1 they read 3..7. The slots given plain numbers below do not
    // depend on the answers.
    const int k = 2 + Przesuniecie;
    r.W[101] = 0.005;
    r.W[119] = 0.000000005;
    r.W[120] = 0.000000005;
    ustawWartosc(r, Odp, k, 118, 0.000005, 1);
    ustawWartosc(r, Odp, k, 117, 0.000005, 1);
    ustawWartosc(r, Odp, k + 1, 111, 0.000005, 1);
    ustawWartosc(r, Odp, k + 1, 112, 0.000005, 1);
    // Neutral factor: the type 2 product in zdarzeniaWylaczone reads W93, so it needs a value even
    // though 1 changes nothing.
    r.W[93] = 1;
    ustawWartosc(r, Odp, k + 2, 110, 0.000005, 1);
    ustawWartosc(r, Odp, k + 2, 109, 0.000005, 1);
    r.W[104] = 0.00000001;
    r.W[105] = 0.00000001;
    ustawWartosc(r, Odp, k + 3, 113, 0.0005, 1);
    ustawWartosc(r, Odp, k + 3, 114, 0.0005, 1);
    r.W[106] = 0.0000001;
    r.W[107] = 0.0000001;
    // W94 scales the voltage in prawdWylaczone, so this criterion acts on Prawd[1] as well as on
    // the event rates through W113 and W114.
    ustawWartosc(r, Odp, k + 3, 94, 0.05, 1);
    ustawWartosc(r, Odp, k + 4, 116, 0.000000005, 1);
    ustawWartosc(r, Odp, k + 4, 115, 0.000000005, 1);
}

void UstawParWariantu201(SilnikPradNis& r, Odpowiedzi Odp) {
    ustawPolecenie(r, Odp);
    ustawWartosc(r, Odp, 2, 99, 0.1, 1);
    ustawWartosc(r, Odp, 3, 102, 0.00005, 1);
    ustawWartosc(r, Odp, 4, 100, 0.00005, 1);
    ustawWartosc(r, Odp, 5, 103, 0.00005, 1);
    ustawWartosc(r, Odp, 6, 49, 0.00005, 1);
    ustawWartosc(r, Odp, 7, 98, 0.00005, 1);
}

void UstawParWariantu202(SilnikPradNis& r, Odpowiedzi Odp) {
    ustawPolecenie(r, Odp);
    ustawProcedure202(r, Odp, 0);
}

// Does not reuse ustawProcedure202: a fulfilled criterion mostly leaves a larger probability here
// (W118 is 0.01 instead of 0.000005), and the extra slots W95, W108 and W96 are read by
// CzestoscZdarzenWar203. W93 is not set, and that function does not use it.
void UstawParWariantu203(SilnikPradNis& r, Odpowiedzi Odp) {
    ustawPolecenie(r, Odp);
    ustawWartosc(r, Odp, 2, 99, 0.1, 1);
    r.W[101] = 0.005;
    r.W[119] = 0.000000005;
    r.W[120] = 0.000000005;
    ustawWartosc(r, Odp, 3, 118, 0.01, 1);
    ustawWartosc(r, Odp, 3, 117, 0.01, 1);
    ustawWartosc(r, Odp, 3, 95, 0.001, 1);
    ustawWartosc(r, Odp, 4, 111, 0.05, 1);
    ustawWartosc(r, Odp, 4, 112, 0.05, 1);
    ustawWartosc(r, Odp, 4, 108, 0.001, 1);
    ustawWartosc(r, Odp, 5, 110, 0.00005, 1);
    ustawWartosc(r, Odp, 5, 109, 0.00005, 1);
    r.W[104] = 0.0001;
    r.W[105] = 0.0001;
    ustawWartosc(r, Odp, 6, 113, 0.005, 1);
    ustawWartosc(r, Odp, 6, 114, 0.005, 1);
    r.W[106] = 0.001;
    r.W[107] = 0.001;
    ustawWartosc(r, Odp, 6, 94, 0.05, 1);
    ustawWartosc(r, Odp, 7, 116, 0.001, 1);
    ustawWartosc(r, Odp, 7, 115, 0.001, 1);
    ustawWartosc(r, Odp, 7, 96, 0.001, 1);
}

void UstawParWariantu204(SilnikPradNis& r, Odpowiedzi Odp) {
    ustawPolecenie(r, Odp);
    ustawWartosc(r, Odp, 2, 99, 0.1, 1);
    ustawProcedure202(r, Odp, 1);
}

// The probabilities of the procedure steps.
struct KrokiProcedury {
    // Filled by position in krokiProcedury, so the order of these fields must match the
    // initializer there.
    double k, q1, q2, q3, q4, q5, q6, q7, q8;
};
// Each q joins a part scaled by k with a part independent of it, so criterion 1 lowers just the
// first part: k is 0.001 when it is fulfilled and 1 otherwise. All slots must already be set by
// the variant's UstawPar function.
KrokiProcedury krokiProcedury(const SilnikPradNis& r) {
    const auto& W = r.W;
    const double k = W[23];
    return {k,
            OR(W[120] * k, W[119]),
            OR(W[117] * k, W[118]),
            OR(W[109] * k, W[110]),
            OR(W[114] * k, W[113]),
            OR(W[112] * k, W[111]),
            OR(W[105] * k, W[104]),
            OR(W[107] * k, W[106]),
            OR(W[115] * k, W[116])};
}

double CzestoscZdarzenWar201(int typ, const SilnikPradNis& r) {
    if (typ != 1) return 0;
    const auto& W = r.W;
    const double k = W[23];
    // The chance that at least one of the three steps fails, scaled by k. With everything
    // fulfilled it is about 0.00015 * 0.001 = 0.00000015; with nothing fulfilled h1 is 1 and the
    // function returns the full Lwy.
    const double h1 = (1 - (1 - W[100]) * (1 - W[103]) * (1 - W[49])) * k;
    const double h2 = W[100] * W[98];
    const double h3 = OR(W[103], W[49]) * W[102];
    return r.Lwy * W[99] * (1 - (1 - h1) * (1 - h2) * (1 - h3));
}

// Variants 202 and 204; 204 multiplies E1 by W99.
double zdarzeniaWylaczone(int typ, const SilnikPradNis& r, double CzynnikE1) {
    const auto& W = r.W;
    const KrokiProcedury q = krokiProcedury(r);
    if (typ == 1) {
        // t1..t5 are separate branches of one event tree: all need q1 absent and q2 present, then
        // split on q3, q6 and q4. Any two of them differ by a factor and its complement, so a
        // change to one branch usually needs its counterpart changed too.
        const double t1 = (1 - q.q1) * q.q2 * (1 - q.q3) * (1 - q.q6) * q.k * (1 - q.q4) * q.q7;
        const double t2 = (1 - q.q1) * q.q2 * (1 - q.q3) * (1 - q.q6) * q.k * q.q4;
        const double t3 = (1 - q.q1) * q.q2 * (1 - q.q3) * q.q6;
        const double t4 = (1 - q.q1) * q.q2 * q.q3 * (1 - q.q4) * q.q7;
        const double t5 = (1 - q.q1) * q.q2 * q.q3 * q.q4 * q.k;
        const double t6 = q.q8 * q.k;
        // Complements are multiplied rather than probabilities added, which keeps the result
        // within 0..1. q1 leads to the event by itself, and t6 does not depend on the tree above.
        return r.Lwy * CzynnikE1 *
               (1 - (1 - q.q1) * (1 - t1) * (1 - t2) * (1 - t3) * (1 - t4) * (1 - t5) * (1 - t6));
    }
    // Type 2 needs q1 and q2 both absent. CzynnikE1 is left out, so W99 of variant 204 does not
    // change this rate.
    if (typ == 2) return r.Lwy * (1 - q.q1) * (1 - q.q2) * q.q4 * q.q5 * W[101] * W[93];
    return 0;
}

double CzestoscZdarzenWar202(int typ, const SilnikPradNis& r) {
    return zdarzeniaWylaczone(typ, r, 1);
}
double CzestoscZdarzenWar204(int typ, const SilnikPradNis& r) {
    return zdarzeniaWylaczone(typ, r, r.W[99]);
}

double CzestoscZdarzenWar203(int typ, const SilnikPradNis& r) {
    const auto& W = r.W;
    const KrokiProcedury q = krokiProcedury(r);
    // Criteria 3 and 4 act twice in variant 203: inside q.q2 and q.q5, and again through W95 and
    // W108 (0.001 when fulfilled, 1 when not). The formulas below must use these local q2 and q5,
    // not the members of q.
    const double q2 = q.q2 * W[95];
    const double q5 = q.q5 * W[108];
    if (typ == 1) {
        const double t1 = (1 - q.q1) * q2 * (1 - q.q3) * (1 - q.q6) * q.k * (1 - q.q4) * q.q7;
        const double t2 = (1 - q.q1) * q2 * (1 - q.q3) * (1 - q.q6) * q.k * q.q4;
        const double t3 = (1 - q.q1) * q2 * (1 - q.q3) * q.q6;
        const double t4 = (1 - q.q1) * q2 * q.q3 * (1 - q.q4) * q.q7;
        const double t5 = (1 - q.q1) * q2 * q.q3 * q.q4 * q.k;
        const double t6 = q.q8 * q.k * W[96];
        // The same product as the type 2 rate below, so in variant 203 this path counts towards
        // type 1 too, there reduced by W99.
        const double t7 = (1 - q.q1) * (1 - q2) * q.q4 * q5 * W[101];
        return r.Lwy * W[99] *
               (1 - (1 - q.q1) * (1 - t1) * (1 - t2) * (1 - t3) * (1 - t4) * (1 - t5) * (1 - t6) * (1 - t7));
    }
    if (typ == 2) return r.Lwy * (1 - q.q1) * (1 - q2) * q.q4 * q5 * W[101];
    return 0;
}

void ObliczWariant201(SilnikPradNis& r) {
    // The 1 matches the second column of this variant's row in kWariantyPracy;
    // CzestoscZdarzenWar201 gives 0 for any typ but 1.
    UstawCzestosci(r, 1, CzestoscZdarzenWar201);
    r.Prawd[0] = Pt(r, r.Uo, 10);
}

void prawdWylaczone(SilnikPradNis& r) {
    r.Prawd[0] = Pt(r, r.Uo, 10);
    // The second probability uses the voltage reduced by W94: with Uo = 400 it is taken at 20 when
    // the criterion is fulfilled (0.05), and at the full 400 otherwise, which makes it equal to
    // Prawd[0].
    r.Prawd[1] = Pt(r, r.Uo * r.W[94], 10);
}

void ObliczWariant202(SilnikPradNis& r) {
    UstawCzestosci(r, 2, CzestoscZdarzenWar202);
    prawdWylaczone(r);
}
void ObliczWariant203(SilnikPradNis& r) {
    UstawCzestosci(r, 2, CzestoscZdarzenWar203);
    prawdWylaczone(r);
}
void ObliczWariant204(SilnikPradNis& r) {
    UstawCzestosci(r, 2, CzestoscZdarzenWar204);
    prawdWylaczone(r);
}

// The third column equals the highest criterion number the row's UstawPar function reads (6 for
// variant 202, 7 for the others), so adding a criterion means changing both. The Oblicz function
// of a row relies on slots written by the UstawPar function of the same row.
constexpr OpisWariantu kWariantyPracy[] = {
    {201, 1, 7, UstawParWariantu201, {}, ObliczWariant201},
    {202, 2, 6, UstawParWariantu202, {}, ObliczWariant202},
    {203, 2, 7, UstawParWariantu203, {}, ObliczWariant203},
    {204, 2, 7, UstawParWariantu204, {}, ObliczWariant204},
};

} // namespace

// The span points at a constant with static storage, so it stays valid for the whole run of the
// program.
std::span<const OpisWariantu> WariantyPracy() {
    return kWariantyPracy;
}

} // namespace kelm::electrical::detail
