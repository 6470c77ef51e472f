/*
 * Judges one frequency component from its measuring points. ObliczSkladowaEM0300 takes the limits
 * from the range table, finds the greatest fields, and derives multiples, doses and zones from
 * them, first as panel texts and then as the values of the component row. Maxima, dose multiples
 * and worker zones reach the row by reading those texts back, so what is stored agrees with what
 * is shown, and a change of formatting changes stored numbers. StrefaUrzadzeniaEM0300 later
 * repeats the device zone from the stored limits and factors, so it needs a component that has
 * been through this calculation.
 */
#include "factors/emf/rules/em0300_component.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "factors/emf/rules/em0300_texts.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::emf {

namespace {

const QString kCialo = u"ciało"_s;
const QString kKonczyny = u"kończyny"_s;
const QString kInny = u"inny"_s;
const QString kSP = u"SP"_s;

// A limit as a formula of f, the frequency as entered: Stala + PrzezF / f + RazyF * f.
struct Wzor {
    float Stala = 0;
    float PrzezF = 0;
    float RazyF = 0;
    // At f = 10 the formula {0, 300} gives 300 / 10 = 30. The test of PrzezF keeps a constant
    // limit usable at frequency 0, where 0 / 0 would spoil the sum.
    float wartosc(float f) const {
        float w = Stala + RazyF * f;
        if (PrzezF != 0) w += PrzezF / f;
        return w;
    }
};

// One frequency range (F hertz above the previous row's bound, up to and including GornaF).
struct Zakres {
    // The rows must stay in ascending order, because UstalWartDopEM takes the first one whose
    // bound is not exceeded.
    double GornaF;
    Wzor WE1;
    Wzor WH1;
    float DzielnikE0; // WE0 = WE1 / DzielnikE0
    float MnoznikE2;  // WE2 = WE1 * MnoznikE2
    double ImpOdF;    // the pulse limit applies above this frequency (hertz); -1: never
    Wzor Imp;
    double ImpStaleOdF; // from this frequency (hertz) on the pulse limit is ImpStale
    float ImpStale;
    bool Pochodne;
};

// Multipliers to hertz: kHz is one hertz here and kkHz is the kilohertz.
constexpr double kHz = 1, kkHz = 1e3, kMHz = 1e6, kGHz = 1e9;
// The negative value is tested before the comparison; a row with 0 instead has a pulse limit over
// its whole range.
constexpr double kNigdy = -1;
// Lies above every range, so the constant pulse limit is not reached in rows that carry it.
constexpr double kBezPrzelomu = 1e300;

// The limits of the protection zones by frequency.
const std::array<Zakres, 10> kZakresy{{
    {0.5 * kHz, {20000}, {8000}, 2, 2, kNigdy, {}, kBezPrzelomu, 0, false},
    {50 * kHz, {10000}, {200}, 2, 2, kNigdy, {}, kBezPrzelomu, 0, false},
    {300 * kHz, {10000}, {0, 10}, 2, 2, kNigdy, {}, kBezPrzelomu, 0, false},
    {1 * kkHz, {0, 100}, {0, 10}, 3, 10, kNigdy, {}, kBezPrzelomu, 0, false},
    {800 * kkHz, {100}, {10}, 3, 10, kNigdy, {}, kBezPrzelomu, 0, false},
    {3 * kMHz, {100}, {0, 8}, 3, 10, kNigdy, {}, kBezPrzelomu, 0, false},
    {15 * kMHz, {0, 300}, {0, 8}, 3, 10, kNigdy, {}, kBezPrzelomu, 0, false},
    {150 * kMHz, {20}, {0, 8}, 3, 10, 100 * kMHz, {4.5f}, kBezPrzelomu, 0, false},
    {3 * kGHz, {20}, {0.053f}, 3, 10, 0, {4.5f}, kBezPrzelomu, 0, true},
    {300 * kGHz, {19.5f, 0, 0.16f}, {}, 3, 10, 0, {3.2f, 0, 0.43f}, 10 * kGHz, 7.5f, false},
}};

struct Jednostka {
    const char16_t* Nazwa;
    // Converts to V/m, or to A/m for magnetic units. For a power density it applies to the square
    // root: E = sqrt(377 × S), so 4 W/m2 gives 2 × 19.416 = 38.83 V/m.
    double Wspolczynnik;
    bool Magnetyczna;
    bool Gestosc; // power density: the ratio takes the square root
};

const std::array<Jednostka, 9> kJednostki{{
    {u"[V/m]", 1, false, false},
    {u"[kV/m]", 1000, false, false},
    {u"[mW/m2]", 0.6140032573203501 /* sqrt(0.377) */, false, true},
    {u"[W/m2]", 19.416487838947599 /* sqrt(377) */, false, true},
    {u"[A/m]", 1, true, false},
    {u"[kA/m]", 1000, true, false},
    {u"[µT]", 0.8, true, false},
    {u"[mT]", 800, true, false},
    {u"[T]", 800000, true, false},
}};

// Names must match exactly, brackets included. The pointer refers to the constant table, and null
// stands for an unknown or empty unit.
const Jednostka* jednostka(const QString& Jedn) {
    for (const auto& j : kJednostki)
        if (Jedn == QString::fromUtf16(j.Nazwa)) return &j;
    return nullptr;
}

double kwadrat(double x) {
    return x * x;
}

// (Wartosc × Wsp / Granica)² or nothing for a zero bound.
double czlon(double Wartosc, double Wsp, double Granica) {
    return Granica != 0 ? kwadrat(Wartosc * Wsp / Granica) : 0;
}

// The greatest value: mode 1 the work position (Qty 1 E of body points, 2 H of body points,
// 3 H of limb points), mode 2 every point (1 E, else H). -1 when none qualified.
double maxWar(const QList<PunktEM0300>& Punkty, int Wielk, int Tryb) {
    // Starting at -1 lets "no point qualified" and "only unmatched or unmeasured values" end
    // alike. Mode 1 leaves out just the "inny" points, while mode 2 takes every point whatever its
    // type or body part.
    double m = -1;
    for (const auto& p : Punkty) {
        double v = 0;
        if (Tryb == 1) {
            if (p.PionTyp == kInny) continue;
            if (Wielk == 1 && p.CzescCiala == kCialo)
                v = p.WartEZm;
            else if (Wielk == 2 && p.CzescCiala == kCialo)
                v = p.WartHZm;
            else if (Wielk == 3 && p.CzescCiala == kKonczyny)
                v = p.WartHZm;
            else
                continue;
        } else {
            v = Wielk == 1 ? p.WartEZm : p.WartHZm;
        }
        m = std::max(m, v);
    }
    return m;
}

// Dose sum over the "SP" points, single precision.
float dozWar(const QList<PunktEM0300>& Punkty, int Wielk, double k1, double k2) {
    // Squared field times exposure time: 10 V/m for 2 h and 20 V/m for 1 h give 200 + 400 = 600.
    // Unmeasured values of -1 are left out, since squaring would make them positive.
    float s = 0;
    for (const auto& p : Punkty) {
        if (p.PionTyp != kSP) continue;
        if (Wielk == 1 && p.CzescCiala == kCialo && p.WartEZm >= 0)
            s += float(kwadrat(p.WartEZm * k1)) * float(p.CzasEksp);
        else if (Wielk == 2 && p.CzescCiala == kCialo && p.WartHZm >= 0)
            s += float(kwadrat(p.WartHZm * k2)) * float(p.CzasEksp);
        else if (Wielk == 3 && p.CzescCiala == kKonczyny && p.WartHZm >= 0)
            s += float(kwadrat(p.WartHZm * k2)) * float(p.CzasEksp);
    }
    return s;
}

QString strefa(double A2, double A0) {
    return TekstStrefyEM(A2 > 1 ? 2 : A0 > 1 ? 1 : 0);
}

// A shown text read back as a number; nothing for an empty text or "-".
std::optional<double> odczyt(const QString& Tekst) {
    // Turns the "-" of maxTekst back into "no value", so later steps work with the number as
    // formatted and not with the raw maximum.
    if (Tekst.isEmpty() || Tekst == u"-"_s) return std::nullopt;
    return core::TryStrToFloat(Tekst);
}

QString maxTekst(double v) {
    return v < 0 ? u"-"_s : core::FormatujLiczbe(v);
}

QString krotnTekst(double v) {
    return core::FormatujLiczbeMaxCyfr(v, 4);
}

// Pochodne and Poza are not stored and keep their defaults; strefaUrzadzenia reads neither.
GraniceEM0300 granice(const SkladowaEM0300& S) {
    GraniceEM0300 g;
    g.WE0 = S.WE0, g.WE1 = S.WE1, g.WE2 = S.WE2;
    g.WH0 = S.WH0, g.WH1 = S.WH1, g.WH2 = S.WH2;
    g.WartDopEMaxImp = S.WartDopEMaxImp;
    return g;
}

// Has to name the same quantities for which ObliczSkladowaEM0300 sets V2, or the device zone on
// the card would differ from the one on the panel.
bool maWartosc2(const QString& Wielk) {
    return Wielk == u"H"_s || Wielk == u"E+H"_s || Wielk == u"E+B"_s;
}

int strefaUrzadzenia(const QList<PunktEM0300>& Punkty, bool V2, double k1, double k2,
                     const GraniceEM0300& G) {
    // The greatest E and the greatest H may come from different points, yet their terms are added.
    // With WE2 = 1000 and WH2 = 100, 800 V/m and 70 A/m give 0.64 + 0.49 = 1.13, hence zone 2,
    // though neither exceeds its bound alone.
    const double e = maxWar(Punkty, 1, 2);
    const double h = maxWar(Punkty, 2, 2);
    double A2 = 0, A0 = 0;
    if (e >= 0) A2 += czlon(e, k1, G.WE2), A0 += czlon(e, k1, G.WE0);
    if (V2 && h >= 0) A2 += czlon(h, k2, G.WH2), A0 += czlon(h, k2, G.WH0);
    return A2 > 1 ? 2 : A0 > 1 ? 1 : 0;
}

} // namespace

double DajMnoznikEM(const QString& Jedn, double Poprzedni) {
    if (Jedn == u"Hz"_s) return kHz;
    if (Jedn == u"kHz"_s) return kkHz;
    if (Jedn == u"MHz"_s) return kMHz;
    if (Jedn == u"GHz"_s) return kGHz;
    return Poprzedni;
}

QStringList DajNarazEM(double F) {
    // The bound belongs to the upper side here, but not in DajWielkEM: at exactly 800 kHz only the
    // body is offered, while "E+B" is still among the quantities.
    if (F >= 800 * kkHz) return {kCialo};
    return {kCialo, kKonczyny};
}

WyboryWielkosciEM DajWielkEM(double F) {
    WyboryWielkosciEM w;
    if (F > 100 * kMHz) w.Impuls = {u"N"_s, u"T"_s};
    if (F > 3 * kGHz)
        w.Wielkosc = {u"E"_s, u"S"_s};
    else if (F > 150 * kMHz)
        w.Wielkosc = {u"E+H"_s, u"S"_s};
    else if (F > 800 * kkHz)
        w.Wielkosc = {u"E+H"_s};
    else
        w.Wielkosc = {u"E+H"_s, u"E+B"_s};
    w.Naraz = DajNarazEM(F);
    return w;
}

WyboryJednostekEM DajJednEM(const QString& Wielkosc) {
    const QStringList e{u"[V/m]"_s, u"[kV/m]"_s};
    if (Wielkosc == u"E"_s) return {e, {}};
    // "H" alone has its unit in the first list, which is why ObliczSkladowaEM0300 reads unit 1 for
    // its second value.
    if (Wielkosc == u"H"_s) return {{u"[A/m]"_s, u"[kA/m]"_s}, {}};
    if (Wielkosc == u"S"_s) return {{u"[mW/m2]"_s, u"[W/m2]"_s}, {}};
    if (Wielkosc == u"E+H"_s) return {e, {u"[A/m]"_s, u"[kA/m]"_s}};
    if (Wielkosc == u"E+B"_s) return {e, {u"[µT]"_s, u"[mT]"_s, u"[T]"_s}};
    return {};
}

GraniceEM0300 UstalWartDopEM(double WartFzm, double Mnoznik) {
    const double F = WartFzm * Mnoznik;
    const float f = float(WartFzm);
    GraniceEM0300 g;
    for (const auto& z : kZakresy) {
        // For 10 MHz the 15 MHz row is taken: WE1 = 300 / 10 = 30, so WE0 = 10 and WE2 = 300; WH1
        // = 8 / 10 = 0.8, so WH2 = 8.
        if (F > z.GornaF) continue;
        const float we1 = z.WE1.wartosc(f);
        const float wh1 = z.WH1.wartosc(f);
        g.WE1 = we1;
        g.WH1 = wh1;
        g.WE0 = float(we1 / z.DzielnikE0);
        g.WE2 = float(we1 * z.MnoznikE2);
        g.WH0 = float(wh1 / 3.0f);
        g.WH2 = float(wh1 * 10.0f);
        // In the last row 5 GHz gives 3.2 + 0.43 × 5 = 5.35, and from 10 GHz on the limit stays at
        // 7.5. Where no pulse limit applies, the value remains 0.
        if (z.ImpOdF >= 0 && F > z.ImpOdF)
            g.WartDopEMaxImp = F >= z.ImpStaleOdF ? z.ImpStale : z.Imp.wartosc(f);
        g.Pochodne = z.Pochodne;
        return g;
    }
    g.Poza = true;
    return g;
}

double WspolczynnikJednEM(const QString& Jedn) {
    const Jednostka* j = jednostka(Jedn);
    return j ? j->Wspolczynnik : 0;
}

std::optional<double> KrotnoscNatezEM(const QString& Jedn, double Wartosc, const GraniceEM0300& G) {
    const Jednostka* j = jednostka(Jedn);
    if (!j) return std::nullopt;
    const double granica = j->Magnetyczna ? G.WH2 : G.WE2;
    if (granica == 0) return std::nullopt;
    // A negative density counts as 0, because its square root would not be a number.
    const double v = j->Gestosc ? std::sqrt(std::max(0.0, Wartosc)) : Wartosc;
    return v * j->Wspolczynnik / granica;
}

int KodStrefyEM(const QString& Tekst) {
    if (Tekst == TekstStrefyEM(2)) return 2;
    if (Tekst == TekstStrefyEM(1)) return 1;
    return 0;
}

WynikSkladowejEM0300 ObliczSkladowaEM0300(const SkladowaEM0300& S, const QList<PunktEM0300>& Punkty,
                                          double Mnoznik) {
    WynikSkladowejEM0300 w;
    PanelSkladowejEM0300& p = w.Panel;
    SkladowaEM0300& z = w.Zapis;
    // The entered fields pass through unchanged; the stored results that came with S are replaced
    // at the end.
    z = S;

    const GraniceEM0300 g = UstalWartDopEM(S.WartFzm, Mnoznik);
    const QString& W = S.WartWielk;
    p.D = g.Pochodne;
    // V1 and V2 tell which values the quantity has. An unknown quantity sets neither, so the
    // result texts stay empty and the maxima are stored as -1.
    if (W == u"E"_s)
        p.V1 = true, p.Nazwa1 = u"E"_s, p.Jedn1 = S.Wart1Jedn;
    else if (W == u"H"_s)
        p.V2 = true, p.Nazwa2 = u"H"_s, p.Jedn2 = S.Wart1Jedn;
    else if (W == u"E+H"_s)
        p.V1 = p.V2 = true, p.Nazwa1 = u"E"_s, p.Nazwa2 = u"H"_s, p.Jedn1 = S.Wart1Jedn,
        p.Jedn2 = S.Wart2Jedn;
    else if (W == u"S"_s)
        p.V1 = true, p.Nazwa1 = u"S"_s, p.Jedn1 = S.Wart1Jedn;
    else if (W == u"E+B"_s)
        p.V1 = p.V2 = true, p.Nazwa1 = u"E"_s, p.Nazwa2 = u"B"_s, p.Jedn1 = S.Wart1Jedn,
        p.Jedn2 = S.Wart2Jedn;

    // Value 2 of the quantity "H" alone stands in unit 1.
    const QString jedn1 = p.V1 ? S.Wart1Jedn : QString();
    const QString jedn2 = W == u"H"_s ? S.Wart1Jedn : S.Wart2Jedn;
    const double k1 = p.V1 ? WspolczynnikJednEM(jedn1) : 0;
    const double k2 = p.V2 ? WspolczynnikJednEM(jedn2) : 0;

    std::optional<double> v1, v2, vk, krE, krH, krK, dozE, dozH, dozK;
    if (p.V1 || p.V2) {
        p.L = std::any_of(Punkty.begin(), Punkty.end(),
                          [](const PunktEM0300& q) { return q.CzescCiala == kKonczyny; });
        if (p.V1) p.MaxC1 = maxTekst(maxWar(Punkty, 1, 1)), v1 = odczyt(p.MaxC1);
        if (p.V2) p.MaxC2 = maxTekst(maxWar(Punkty, 2, 1)), v2 = odczyt(p.MaxC2);
        if (p.V2 && p.L) p.MaxK = maxTekst(maxWar(Punkty, 3, 1)), vk = odczyt(p.MaxK);
        if (S.TypPola == u"T"_s) p.PokazImp = true, p.Imp = core::FormatujLiczbe(S.WartEMaxImp);

        // Beyond the last range there are no limits: the maxima are still shown, but multiples,
        // doses and zones stay empty.
        if (!g.Poza) {
            // Multiples against the dangerous-zone bounds.
            if (v1 && !jedn1.isEmpty()) krE = KrotnoscNatezEM(jedn1, *v1, g);
            if (p.D && v1 && !jedn1.isEmpty())
                if (auto r = KrotnoscNatezEM(jedn1, *v1, g)) krH = *r / 377;
            if (v2 && !jedn2.isEmpty())
                if (auto r = KrotnoscNatezEM(jedn2, *v2, g)) krH = r;
            // The limbs' bound is five times the body's; the dose below is divided by 25 because
            // it sums squares.
            if (vk && !jedn2.isEmpty())
                if (auto r = KrotnoscNatezEM(jedn2, *vk, g)) krK = *r / 5;

            // Dose multiples over an 8-hour shift at the admissible values.
            const double we1 = kwadrat(g.WE1) * 8, wh1 = kwadrat(g.WH1) * 8;
            // With WE1 = 100 the admissible dose is 100² × 8 = 80000; 200 V/m for 4 h makes
            // 160000, a multiple of 2.
            if (krE && we1 != 0) dozE = dozWar(Punkty, 1, k1, k2) / we1;
            // 142129 is 377², which turns squared electric fields into squared magnetic ones by H
            // = E / 377. A dose from measured H, where there is one, replaces it in the next step.
            if (p.D && p.V1 && !jedn1.isEmpty() && wh1 != 0)
                dozH = dozWar(Punkty, 1, k1, k2) / 142129.0 / wh1;
            if (v2 && krH && !jedn2.isEmpty() && wh1 != 0) dozH = dozWar(Punkty, 2, k1, k2) / wh1;
            if (krK && wh1 != 0) dozK = dozWar(Punkty, 3, k1, k2) / wh1 / 25;

            // Zones of the worker on the values as shown.
            double A2 = 0, A0 = 0;
            // The terms of E and H are added before the comparison with 1, so two fields below
            // their bounds can still make a zone together.
            if (v1) A2 += czlon(*v1, k1, g.WE2), A0 += czlon(*v1, k1, g.WE0);
            if (v2) A2 += czlon(*v2, k2, g.WH2), A0 += czlon(*v2, k2, g.WH0);
            p.StrefaC = strefa(A2, A0);
            const double B2 = vk ? czlon(*vk, k2, g.WH2) : 0, B0 = vk ? czlon(*vk, k2, g.WH0) : 0;
            p.StrefaK = strefa(B2, B0);
            // Takes the raw maxima of all points, unlike the worker's zones, which use the values
            // as shown.
            p.StrefaUrz = TekstStrefyEM(strefaUrzadzenia(Punkty, p.V2, k1, k2, g));
        }
        if (krE) p.KrotnE = krotnTekst(*krE);
        if (krH) p.KrotnH = krotnTekst(*krH);
        if (krK) p.KrotnK = krotnTekst(*krK);
        if (dozE) p.DozE = krotnTekst(*dozE);
        if (dozH) p.DozH = krotnTekst(*dozH);
        if (dozK) p.DozK = krotnTekst(*dozK);
    }

    // ---- what the component row stores
    // No pulsed field up to 100 MHz.
    if (DajWielkEM(S.WartFzm * Mnoznik).Impuls.isEmpty()) z.TypPola.clear();
    // Without a maximum the dose is stored as -1 too, even if the panel shows one derived from the
    // electric field.
    auto zapisz = [](const std::optional<double>& v, const QString& Doz, double& Max, double& KrDoz) {
        Max = v ? *v : -1;
        const auto d = v ? odczyt(Doz) : std::nullopt;
        KrDoz = d ? *d : -1;
    };
    zapisz(v1, p.DozE, z.Wart1Max, z.KrDoz1);
    zapisz(v2, p.DozH, z.Wart2Max, z.KrDoz2);
    zapisz(vk, p.DozK, z.Wart2MaxKon, z.KrDoz2Kon);
    z.PoprWart1 = k1;
    z.PoprWart2 = k2;
    z.WE0 = g.WE0, z.WE1 = g.WE1, z.WE2 = g.WE2;
    z.WH0 = g.WH0, z.WH1 = g.WH1, z.WH2 = g.WH2;
    z.WartDopEMaxImp = g.WartDopEMaxImp;
    // An empty zone text, left when no limits held, becomes 0.
    z.RodzCStref = KodStrefyEM(p.StrefaC);
    z.RodzKStref = KodStrefyEM(p.StrefaK);
    z.SymCZrStr.clear();
    z.SymKZrStr.clear();
    // Every point with a source symbol counts here, whatever its type, and each field is compared
    // alone with its lower bound. A zero bound means "no limit" and is passed over. A symbol may
    // repeat; DajSymZrEM removes repeats when the card is summed up.
    for (const auto& q : Punkty) {
        if (q.SymbZr.isEmpty()) continue;
        const bool wStrefie =
            (g.WE0 != 0 && q.WartEZm * k1 > g.WE0) || (g.WH0 != 0 && q.WartHZm * k2 > g.WH0);
        if (!wStrefie) continue;
        if (q.CzescCiala == kCialo)
            z.SymCZrStr += q.SymbZr + u';';
        else if (q.CzescCiala == kKonczyny)
            z.SymKZrStr += q.SymbZr + u';';
    }
    return w;
}

int StrefaUrzadzeniaEM0300(const SkladowaEM0300& S, const QList<PunktEM0300>& Punkty) {
    // Works from the stored factors and limits; while those are still 0, the result is 0.
    return strefaUrzadzenia(Punkty, maWartosc2(S.WartWielk), S.PoprWart1, S.PoprWart2, granice(S));
}

QString DajSymZrEM(const QString& A, const QString& B) {
    QString wynik = B;
    const QStringList bs = B.split(u';', Qt::SkipEmptyParts);
    // Grows with each item taken over, so repeats within A are dropped as well.
    QStringList dodane = bs;
    int poczatek = 0;
    for (int i = 0; i < A.size(); ++i) {
        // An item counts only once its semicolon is reached, so text after the last one is
        // ignored. A = "b;c;" and B = "a;b;" give "a;b;c;".
        if (A.at(i) != u';') continue;
        const QString item = A.mid(poczatek, i - poczatek);
        poczatek = i + 1;
        if (dodane.contains(item)) continue;
        dodane << item;
        wynik += item + u';';
    }
    return wynik;
}

double CzasEkspozycjiEM(const QString& Operacji, const QString& CzasOper, int JednCzasu,
                        const QString& LiczPrac) {
    const auto n = core::TryStrToInt(Operacji.trimmed());
    const auto t = core::TryStrToFloat(CzasOper.trimmed());
    const auto prac = core::TryStrToInt(LiczPrac.trimmed());
    if (!n || !t || !prac || *prac == 0) return 0;
    // 30 operations of 4 minutes make 120 minutes or 2 h, which is 1 h each for two workers. A
    // unit code other than 0 or 1 leaves the time in hours.
    double h = *t * *n;
    if (JednCzasu == 0)
        h /= 3600;
    else if (JednCzasu == 1)
        h /= 60;
    return h / *prac;
}

} // namespace kelm::emf
