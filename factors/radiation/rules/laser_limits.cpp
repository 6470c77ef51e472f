/*
 * Computes laser exposure limits (MDE) for skin and eye from constant tables. The wavelength picks
 * a band (row) and the exposure time a class (column); the cell found there names a formula, its
 * factors and the quantity of the result, W/m2 or J/m2. ObliczMDE chooses between the skin table,
 * the eye table below 10 s and the eye table from 10 s. Behind each stands obliczZKrawedziami,
 * which on a boundary also tries the neighbouring cells and keeps the smallest value. Some skin
 * cells hand over to the eye routines, never the other way round, so the calls cannot loop.
 */
#include "factors/radiation/rules/laser_limits.h"

#include "core/delphi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace kelm::radiation {

namespace {

// ---------------------------------------------------------------------------------------
// Cells

// Factors a cell is multiplied by.
enum CzynnikKomorki : quint8 { bezC = 0, zC3 = 1, zC4 = 2, zC6 = 4, zC7 = 8 };

// Each entry has its own branch in wartosc. UV and ZT2 fix the quantity there and the two eye
// entries take it from the routine they call, so a cell's Flaga counts only for the first three.
enum class WzorKomorki : quint8 {
    Stala,     // Wsp
    RazyT025,  // Wsp t^0.25
    RazyT075,  // Wsp t^0.75
    UV,        // Wsp when t >= T1, else 5600 t^0.25 (J/m2)
    ZT2,       // t <= T2: Wsp t^0.75 J/m2; above: Wsp T2^-0.25 W/m2, not more than Maks (0: no cap)
    OkoKrotko, // the eye routine below 10 s (skin table)
    OkoDlugo,  // the eye routine from 10 s (skin table)
};

// The helpers below fill the fields by position, so their order matters. Czynniki is a set of
// CzynnikKomorki bits joined with |. T1 is read for UV only and Maks for ZT2 only.
struct Komorka {
    WzorKomorki Wzor = WzorKomorki::Stala;
    double Wsp = 0.0;
    qint16 Flaga = kNatezenieNapromienienia;
    quint8 Czynniki = bezC;
    double T1 = 0.0;
    double Maks = 0.0;
};

// W/m2 and J/m2 constants (times the factors), the time formulas, and the special cells.
constexpr Komorka E(double v, quint8 c = bezC) {
    return {WzorKomorki::Stala, v, kNatezenieNapromienienia, c};
}
constexpr Komorka H(double v, quint8 c = bezC) {
    return {WzorKomorki::Stala, v, kNapromienienie, c};
}
constexpr Komorka Ht025(double v, quint8 c = bezC) {
    return {WzorKomorki::RazyT025, v, kNapromienienie, c};
}
constexpr Komorka Ht075(double v, quint8 c = bezC) {
    return {WzorKomorki::RazyT075, v, kNapromienienie, c};
}
// The flag given here does not decide the result, because wartosc returns J/m2 up to T2 and W/m2
// above it. The 0.0 only fills T1 so that maks lands in its place.
constexpr Komorka PrzedT2(double v, quint8 c, double maks = 0.0) {
    return {WzorKomorki::ZT2, v, kNapromienienie, c, 0.0, maks};
}
// These two cells need no value or factors of their own: the eye routine brings its bands, factors
// and edges with it.
constexpr Komorka kOkoKr{WzorKomorki::OkoKrotko};
constexpr Komorka kOkoDl{WzorKomorki::OkoDlugo};

// The whole-nanometre ultraviolet cells, 303 .. 314 nm: the value [J/m2] and the time T1 [s]
// below which 5600 t^0.25 J/m2 applies instead (below 10 s only).
struct KomorkaUV {
    double Wartosc;
    double T1;
};
// T1 lies about where 5600 t^0.25 reaches the value, so the two formulas meet almost without a
// step: at 310 nm 5600 x (1e-3)^0.25 is about 996 against 1000. The position in the array is the
// wavelength minus 303, so the rows must stay in order and without gaps.
constexpr std::array<KomorkaUV, 12> kUV = {{
    {40, 2.6e-9},   // 303 nm
    {60, 1.3e-8},   // 304
    {100, 1e-7},    // 305
    {160, 6.7e-7},  // 306
    {250, 4e-6},    // 307
    {400, 2.6e-5},  // 308
    {630, 1.6e-4},  // 309
    {1000, 1e-3},   // 310
    {1600, 6.7e-3}, // 311
    {2500, 0.04},   // 312
    {4000, 0.26},   // 313
    {6300, 1.6},    // 314
}};
// Valid for 303 to 314 only. The constexpr tables evaluate it at compile time, where an index
// outside kUV does not compile.
constexpr Komorka UVKrotko(int nm) {
    return {WzorKomorki::UV, kUV[nm - 303].Wartosc, kNapromienienie, bezC, kUV[nm - 303].T1};
}
// No time formula is needed from 10 s on, as the largest T1 is 1.6 s.
constexpr Komorka UVDlugo(int nm) {
    return H(kUV[nm - 303].Wartosc);
}

// ---------------------------------------------------------------------------------------
// Bands and classes

// A wavelength band [nm]; Zagrozenie >= 0 limits it to one hazard.
struct Pasmo {
    double Od;
    // Where two bands touch, only one of them includes the common end, so a wavelength on the
    // boundary has one band of its own.
    bool OdWlacznie;
    double Do;
    bool DoWlacznie;
    int Zagrozenie = -1;
};
// The upper bound of a time class [s]; the last class has none.
struct GranicaKlasy {
    double Do;
    bool Wlacznie;
};

// One whole nanometre of 303..314 nm with everything up to the next one.
constexpr Pasmo PasmoUV(int nm) {
    // Fractions belong to the whole nanometre below them: 310.7 nm uses the 310 nm cell.
    return {double(nm), true, double(nm + 1), false};
}

// Ties the parts of one table together. The type enforces Klas - 1 bounds for Klas columns, but
// not that Komorki has as many rows as Pasma, so a new band needs its row of cells at the same
// position. The spans do not own their data; they refer to the constexpr arrays defined beside
// each table.
template <std::size_t Klas> struct Tabela {
    std::span<const Pasmo> Pasma;
    std::span<const GranicaKlasy, Klas - 1> Granice;
    std::span<const std::array<Komorka, Klas>> Komorki; // one row per band
    std::span<const double> KrawedzieFali;
    std::span<const double> KrawedzieCzasu;
    int PasmoKrawedziCzasu; // edge times apply in this band only; 0: in every band
    qint16 FlagaPoczatkowa; // the flag of a wavelength outside every band
};

// The eye's bands below 10 s and from 10 s share 1..15: 180..280, above 280 and below 303
// (302.5 nm takes the 302 nm cell), each whole nanometre of 303..314, 315..400. The Dalsze
// follow from 16 on.
template <std::size_t N> constexpr std::array<Pasmo, 15 + N> PasmaOka(const std::array<Pasmo, N>& Dalsze) {
    std::array<Pasmo, 15 + N> p{};
    p[0] = {180, true, 280, true};
    p[1] = {280, false, 303, false};
    // Band numbers are the index plus one: 303 nm goes to index 2, band 3, and 314 nm to index 13,
    // band 14.
    for (int nm = 303; nm <= 314; ++nm)
        p[std::size_t(nm - 301)] = PasmoUV(nm);
    p[14] = {315, true, 400, true};
    for (std::size_t i = 0; i < N; ++i)
        p[15 + i] = Dalsze[i];
    return p;
}

// --- Skin -------------------------------------------------------------------------------

constexpr std::array<Pasmo, 7> kPasmaSkory = {{
    {180, true, 400, true},
    {400, false, 700, true},
    {700, false, 1400, true},
    {1400, false, 1500, true},
    {1500, false, 1800, true},
    {1800, false, 2600, true},
    {2600, false, 1e6, true}, // 10^6 nm itself belongs here
}};
// The last bound is exclusive, unlike the other two, so exactly 10 s falls into the fourth class.
// That class leads to the eye routine from 10 s, in line with the split in ObliczMDE.
constexpr std::array<GranicaKlasy, 3> kKlasySkory = {{{1e-9, true}, {1e-7, true}, {10, false}}};
// Rows follow kPasmaSkory and columns follow kKlasySkory. For 550 nm and 1 s this is row 2, column
// 3: 1.1e4 x 1^0.25 with C4 = 1 gives 11000 J/m2.
constexpr std::array<std::array<Komorka, 4>, 7> kKomorkiSkory = {{
    {E(3e10), kOkoKr, kOkoKr, kOkoDl},                            // 180..400
    {E(2e11), H(200, zC4), Ht025(1.1e4, zC4), E(2000, zC4)},      // ..700
    {E(2e11, zC4), H(200, zC4), Ht025(1.1e4, zC4), E(2000, zC4)}, // ..1400
    {E(1e12), kOkoKr, kOkoKr, kOkoDl},                            // ..1500
    {E(1e13), kOkoKr, kOkoKr, kOkoDl},                            // ..1800
    {E(1e12), kOkoKr, kOkoKr, kOkoDl},                            // ..2600
    {E(1e11), kOkoKr, kOkoKr, kOkoDl},                            // ..10^6
}};
// Each value must be the included upper end of a band, because obliczZKrawedziami looks for the
// neighbour in band p + 1.
constexpr std::array<double, 6> kKrawedzieFaliSkory = {400, 700, 1400, 1500, 1800, 2600};
constexpr std::array<double, 2> kKrawedzieCzasuSkory = {1e-9, 1e-7};
constexpr Tabela<4> kSkora{.Pasma = kPasmaSkory,
                           .Granice = kKlasySkory,
                           .Komorki = kKomorkiSkory,
                           .KrawedzieFali = kKrawedzieFaliSkory,
                           .KrawedzieCzasu = kKrawedzieCzasuSkory,
                           .PasmoKrawedziCzasu = 0,
                           .FlagaPoczatkowa = kNatezenieNapromienienia};

// --- Eye below 10 s ---------------------------------------------------------------------

constexpr std::array<Pasmo, 22> kPasmaOkaKrotko = PasmaOka<7>({{
    {400, false, 700, true},   // 16
    {700, false, 1050, true},  // 17
    {1050, false, 1400, true}, // 18
    {1400, false, 1500, true}, // 19
    {1500, false, 1800, true}, // 20
    {1800, false, 2600, true}, // 21
    {2600, false, 1e6, true},  // 22
}});
constexpr std::array<GranicaKlasy, 6> kKlasyOkaKrotko = {
    {{1e-11, true}, {1e-9, true}, {1e-7, true}, {1.8e-5, true}, {5e-5, true}, {1e-3, true}}};
// For 310 nm and 1e-4 s this is row 10, column 6. The time is below T1 = 1e-3 s, so the cell gives
// 5600 x 0.1 = 560 J/m2 instead of 1000.
constexpr std::array<std::array<Komorka, 7>, 22> kKomorkiOkaKrotko = {{
    // 180..280, 280..302
    {E(3e10), E(3e10), H(30), H(30), H(30), H(30), H(30)},
    {E(3e10), E(3e10), H(30), H(30), H(30), H(30), H(30)},
    // 303 .. 314 nm
    {E(3e10), E(3e10), UVKrotko(303), UVKrotko(303), UVKrotko(303), UVKrotko(303), UVKrotko(303)},
    {E(3e10), E(3e10), UVKrotko(304), UVKrotko(304), UVKrotko(304), UVKrotko(304), UVKrotko(304)},
    {E(3e10), E(3e10), UVKrotko(305), UVKrotko(305), UVKrotko(305), UVKrotko(305), UVKrotko(305)},
    {E(3e10), E(3e10), UVKrotko(306), UVKrotko(306), UVKrotko(306), UVKrotko(306), UVKrotko(306)},
    {E(3e10), E(3e10), UVKrotko(307), UVKrotko(307), UVKrotko(307), UVKrotko(307), UVKrotko(307)},
    {E(3e10), E(3e10), UVKrotko(308), UVKrotko(308), UVKrotko(308), UVKrotko(308), UVKrotko(308)},
    {E(3e10), E(3e10), UVKrotko(309), UVKrotko(309), UVKrotko(309), UVKrotko(309), UVKrotko(309)},
    {E(3e10), E(3e10), UVKrotko(310), UVKrotko(310), UVKrotko(310), UVKrotko(310), UVKrotko(310)},
    {E(3e10), E(3e10), UVKrotko(311), UVKrotko(311), UVKrotko(311), UVKrotko(311), UVKrotko(311)},
    {E(3e10), E(3e10), UVKrotko(312), UVKrotko(312), UVKrotko(312), UVKrotko(312), UVKrotko(312)},
    {E(3e10), E(3e10), UVKrotko(313), UVKrotko(313), UVKrotko(313), UVKrotko(313), UVKrotko(313)},
    {E(3e10), E(3e10), UVKrotko(314), UVKrotko(314), UVKrotko(314), UVKrotko(314), UVKrotko(314)},
    // 315..400
    {E(3e10), E(3e10), Ht025(5600), Ht025(5600), Ht025(5600), Ht025(5600), Ht025(5600)},
    // ..700, ..1050, ..1400
    {H(1.5e-4, zC6), Ht075(2.7e4, zC6), H(5e-3, zC6), H(5e-3, zC6), Ht075(18, zC6), Ht075(18, zC6),
     Ht075(18, zC6)},
    {H(1.5e-4, zC4 | zC6), Ht075(2.7e4, zC4 | zC6), H(5e-3, zC4 | zC6), H(5e-3, zC4 | zC6),
     Ht075(18, zC4 | zC6), Ht075(18, zC4 | zC6), Ht075(18, zC4 | zC6)},
    {H(1.5e-3, zC7 | zC6), Ht075(2.7e5, zC7 | zC6), H(5e-2, zC7 | zC6), H(5e-2, zC7 | zC6),
     H(5e-2, zC7 | zC6), Ht075(90, zC7 | zC6), Ht075(90, zC7 | zC6)},
    // ..1500, ..1800, ..2600, ..10^6
    {E(1e12), E(1e12), H(1000), H(1000), H(1000), H(1000), Ht025(5600)},
    {E(1e13), E(1e13), H(1e4), H(1e4), H(1e4), H(1e4), H(1e4)},
    {E(1e12), E(1e12), H(1000), H(1000), H(1000), H(1000), Ht025(5600)},
    {E(1e11), E(1e11), H(100), Ht025(5600), Ht025(5600), Ht025(5600), Ht025(5600)},
}};
// 1500 nm is not listed. The band ending there already holds the smaller values, so a candidate
// from the next band could not lower the result.
constexpr std::array<double, 7> kKrawedzieFaliOkaKrotko = {280, 400, 700, 1050, 1400, 1800, 2600};
constexpr std::array<double, 6> kKrawedzieCzasuOkaKrotko = {1e-11, 1e-9, 1e-7, 1.8e-5, 5e-5, 1e-3};
constexpr Tabela<7> kOkoKrotko{.Pasma = kPasmaOkaKrotko,
                               .Granice = kKlasyOkaKrotko,
                               .Komorki = kKomorkiOkaKrotko,
                               .KrawedzieFali = kKrawedzieFaliOkaKrotko,
                               .KrawedzieCzasu = kKrawedzieCzasuOkaKrotko,
                               .PasmoKrawedziCzasu = 0,
                               .FlagaPoczatkowa = kNapromienienie};

// --- Eye from 10 s ----------------------------------------------------------------------

constexpr std::array<Pasmo, 19> kPasmaOkaDlugo = PasmaOka<4>({{
    {400, false, 600, true, kZagrozenieFotochemiczne}, // 16
    {400, false, 700, true, kZagrozenieTermiczne},     // 17
    {700, false, 1400, true},                          // 18
    {1400, false, 1e6, true},                          // 19
}});
constexpr std::array<GranicaKlasy, 2> kKlasyOkaDlugo = {{{100, true}, {1e4, true}}};
// For the photochemical hazard at 500 nm and 1000 s this is row 16, column 2: 1 x C3 = 10 W/m2.
// Above 600 and up to 700 nm that hazard matches no row, and its limit is 0.
constexpr std::array<std::array<Komorka, 3>, 19> kKomorkiOkaDlugo = {{
    {H(30), H(30), H(30)}, // 180..280
    {H(30), H(30), H(30)}, // 280..302
    {UVDlugo(303), UVDlugo(303), UVDlugo(303)},
    {UVDlugo(304), UVDlugo(304), UVDlugo(304)},
    {UVDlugo(305), UVDlugo(305), UVDlugo(305)},
    {UVDlugo(306), UVDlugo(306), UVDlugo(306)},
    {UVDlugo(307), UVDlugo(307), UVDlugo(307)},
    {UVDlugo(308), UVDlugo(308), UVDlugo(308)},
    {UVDlugo(309), UVDlugo(309), UVDlugo(309)},
    {UVDlugo(310), UVDlugo(310), UVDlugo(310)},
    {UVDlugo(311), UVDlugo(311), UVDlugo(311)},
    {UVDlugo(312), UVDlugo(312), UVDlugo(312)},
    {UVDlugo(313), UVDlugo(313), UVDlugo(313)},
    {UVDlugo(314), UVDlugo(314), UVDlugo(314)},
    {H(1e4), H(1e4), H(1e4)},                               // 315..400
    {H(100, zC3), E(1, zC3), E(1, zC3)},                    // 400..600 photochemical
    {PrzedT2(18, zC6), PrzedT2(18, zC6), PrzedT2(18, zC6)}, // 400..700 thermal
    {PrzedT2(18, zC4 | zC7 | zC6, 1000), PrzedT2(18, zC4 | zC7 | zC6, 1000),
     PrzedT2(18, zC4 | zC7 | zC6, 1000)}, // ..1400
    {E(1000), E(1000), E(1000)},          // ..10^6
}};
constexpr std::array<double, 4> kKrawedzieFaliOkaDlugo = {280, 400, 700, 1400};
constexpr std::array<double, 2> kKrawedzieCzasuOkaDlugo = {100, 1e4};
// Only row 16 has cells that differ between the classes. In every other row the columns are equal,
// so trying the next class on a time edge could change nothing there.
constexpr Tabela<3> kOkoDlugo{.Pasma = kPasmaOkaDlugo,
                              .Granice = kKlasyOkaDlugo,
                              .Komorki = kKomorkiOkaDlugo,
                              .KrawedzieFali = kKrawedzieFaliOkaDlugo,
                              .KrawedzieCzasu = kKrawedzieCzasuOkaDlugo,
                              .PasmoKrawedziCzasu = 16, // the photochemical 400..600 nm
                              .FlagaPoczatkowa = kNapromienienie};

// ---------------------------------------------------------------------------------------
// The routines over any table

bool wPasmie(const Pasmo& p, int zagrozenie, double dl) {
    // A band with -1 accepts any hazard. Calling with the hazard -1, on the other hand, passes
    // over the bands tied to one, which are 16 and 17 of the eye table from 10 s.
    if (p.Zagrozenie >= 0 && p.Zagrozenie != zagrozenie) return false;
    const bool odDolu = p.OdWlacznie ? dl >= p.Od : dl > p.Od;
    const bool odGory = p.DoWlacznie ? dl <= p.Do : dl < p.Do;
    return odDolu && odGory;
}

// Numbers start at 1 so that 0 can mean no band. A NaN wavelength also ends at 0, because it fails
// every comparison.
template <std::size_t N> int pasmo(const Tabela<N>& t, int zagrozenie, double dl) {
    for (std::size_t i = 0; i < t.Pasma.size(); ++i)
        if (wPasmie(t.Pasma[i], zagrozenie, dl)) return int(i) + 1;
    return 0;
}

// The bounds must be in rising order, as the first one not exceeded decides. A time beyond all of
// them, and also NaN, falls into the last class.
template <std::size_t N> int klasa(const Tabela<N>& t, double czas) {
    for (std::size_t i = 0; i < t.Granice.size(); ++i) {
        const int c = PorownajCzas(czas, t.Granice[i].Do);
        if (c < 0 || (c == 0 && t.Granice[i].Wlacznie)) return int(i) + 1;
    }
    return int(N);
}

// Null for a number outside the table. This lets the edge search ask for p + 1 or k + 1 without
// checking first whether such a cell exists.
template <std::size_t N> const Komorka* komorka(const Tabela<N>& t, int p, int k) {
    if (p < 1 || p > int(t.Komorki.size()) || k < 1 || k > int(N)) return nullptr;
    return &t.Komorki[p - 1][k - 1];
}

WynikMDE wartosc(const Komorka& k, int zagrozenie, double dl, double czas, double alfa) {
    // The factors depend on wavelength and angle but not on time, so they can be applied before
    // the time formula is chosen. The two eye branches ignore f.
    double f = k.Wsp;
    if (k.Czynniki & zC3) f *= DajC3(dl);
    if (k.Czynniki & zC4) f *= DajC4(dl);
    if (k.Czynniki & zC7) f *= DajC7(dl);
    if (k.Czynniki & zC6) f *= DajC6(alfa);
    switch (k.Wzor) {
    case WzorKomorki::Stala:
        return {f, k.Flaga};
    case WzorKomorki::RazyT025:
        return {f * std::pow(czas, 0.25), k.Flaga};
    case WzorKomorki::RazyT075:
        return {f * std::pow(czas, 0.75), k.Flaga};
    case WzorKomorki::UV:
        return {czas >= k.T1 ? f : 5600.0 * std::pow(czas, 0.25), kNapromienienie};
    case WzorKomorki::ZT2: {
        // With alpha 1 and no other factors T2 is 10 s. At 10 s the limit is 18 x 10^0.75 = 101.2
        // J/m2; at 100 s it is 18 x 10^-0.25 = 10.12 W/m2, which is the same as 101.2 J/m2 spread
        // over 10 s.
        const double t2 = DajT2(alfa);
        if (czas <= t2) return {f * std::pow(czas, 0.75), kNapromienienie};
        const double e = f * std::pow(t2, -0.25);
        // At 1300 nm and alpha 15 the factors give 18 x 5 x 8 x 10 = 7200 and T2 is about 13.7 s.
        // That makes about 3740 W/m2, which the cap of 1000 cuts down.
        return {k.Maks > 0 ? std::min(e, k.Maks) : e, kNatezenieNapromienienia};
    }
    case WzorKomorki::OkoKrotko:
        return ObliczMDEOkoKrotko(dl, czas, alfa);
    case WzorKomorki::OkoDlugo:
        return ObliczMDEOkoDlugo(zagrozenie, dl, czas, alfa);
    }
    return {};
}

template <std::size_t N>
WynikMDE wartTabeli(const Tabela<N>& t, int p, int k, int zagrozenie, double dl, double czas, double alfa) {
    const Komorka* c = komorka(t, p, k);
    if (!c) return {0.0, t.FlagaPoczatkowa};
    return wartosc(*c, zagrozenie, dl, czas, alfa);
}

// A candidate's value in the quantity Na, by the exposure time.
double wWielkosci(const WynikMDE& w, qint16 na, double czas) {
    // J/m2 is W/m2 times seconds. At time 0 the division turns a positive value into infinity,
    // which can never be the smaller candidate.
    if (w.Wielkosc == na) return w.Wartosc;
    return na == kNapromienienie ? w.Wartosc * czas : w.Wartosc / czas;
}

template <std::size_t N>
WynikMDE obliczZKrawedziami(const Tabela<N>& t, int zagrozenie, double dl, double czas, double alfa) {
    const int p = pasmo(t, zagrozenie, dl);
    if (p == 0) return {0.0, t.FlagaPoczatkowa};
    const int k = klasa(t, czas);
    // The cell of the point itself fixes the quantity of the result. Neighbours are converted to
    // it, so an edge can lower the number but not change the unit.
    WynikMDE wynik = wartTabeli(t, p, k, zagrozenie, dl, czas, alfa);

    // The wavelength must equal an edge exactly, whereas the time is rounded by PorownajCzas
    // before it is compared.
    const bool krawedzFali =
        std::find(t.KrawedzieFali.begin(), t.KrawedzieFali.end(), dl) != t.KrawedzieFali.end();
    const bool krawedzCzasu = (t.PasmoKrawedziCzasu == 0 || t.PasmoKrawedziCzasu == p) &&
                              std::any_of(t.KrawedzieCzasu.begin(), t.KrawedzieCzasu.end(),
                                          [czas](double g) { return PorownajCzas(czas, g) == 0; });
    // Keeps the stricter of two limits. For the eye at 1800 nm and 1 s the own cell gives 1e4 J/m2
    // and the next band 5600 x 1^0.25, so 5600 J/m2 is returned.
    const auto kandydat = [&](int kp, int kk) {
        if (!komorka(t, kp, kk)) return;
        const double v = wWielkosci(wartTabeli(t, kp, kk, zagrozenie, dl, czas, alfa), wynik.Wielkosc, czas);
        if (v < wynik.Wartosc) wynik.Wartosc = v;
    };
    if (krawedzFali) kandydat(p + 1, k);
    if (krawedzCzasu) {
        // For the eye at 550 nm, 1.8e-5 s and a small angle the own class gives 5e-3 J/m2, while
        // the next gives 18 x (1.8e-5)^0.75, about 4.97e-3, and wins. When the wavelength is an
        // edge too, the cell diagonally across is tried as well.
        kandydat(p, k + 1);
        if (krawedzFali) kandydat(p + 1, k + 1);
    }
    return wynik;
}

// DajCzasTi: the upper wavelength of each range and its Ti; above the last 1e-7 s.
struct ZakresTi {
    double Do;
    double Ti;
};
// Do belongs to its range, and the rows must rise because the first match is taken: 1400 nm gives
// 5e-5 s, anything just above it 1e-3 s.
constexpr std::array<ZakresTi, 6> kCzasyTi = {{
    {400, 1e-9},
    {1050, 1.8e-5},
    {1400, 5e-5},
    {1500, 1e-3},
    {1800, 10},
    {2600, 1e-3},
}};
constexpr double kCzasTiPowyzej = 1e-7;

} // namespace

// ---------------------------------------------------------------------------------------
// Factors and the time comparison

double DajC3(double DlFali) {
    // Grows tenfold every 50 nm: 1 at 450 nm, 10 at 500 nm and 1000 at 600 nm.
    return DlFali < 450 ? 1.0 : std::pow(10.0, 0.02 * (DlFali - 450));
}

// 850 nm gives about 2. The rise ends at 10^0.7 = 5.01, next to the constant 5 used above 1050 nm.
double DajC4(double DlFali) {
    if (DlFali <= 700) return 1.0;
    if (DlFali <= 1050) return std::pow(10.0, 0.002 * (DlFali - 700));
    return 5.0;
}

// The three pieces meet: 1.5 gives 1 and 100 gives 66.7 by either formula. From there on the
// factor grows with the square of the angle.
double DajC6(double Alfa) {
    if (Alfa < 1.5) return 1.0;
    if (Alfa < 100) return Alfa / 1.5;
    return Alfa * Alfa / 150;
}

// The rise ends at 10^0.9 = 7.94 for 1200 nm, slightly below the constant 8 that follows.
double DajC7(double DlFali) {
    if (DlFali <= 1150) return 1.0;
    if (DlFali <= 1200) return std::pow(10.0, 0.018 * (DlFali - 1150));
    return 8.0;
}

// Rises from 10 s at 1.5 mrad to 100 s at 100 mrad; halfway, at 50.75 mrad, it is 31.6 s.
double DajT2(double Alfa) {
    if (Alfa < 1.5) return 10.0;
    if (Alfa < 100) return 10.0 * std::pow(10.0, (Alfa - 1.5) / 98.5);
    return 100.0;
}

// Rounding first means that 100.4 s counts as exactly 100 s, and so as an edge. A time that is not
// finite skips the conversion through text; NaN then compares as later than any bound.
int PorownajCzas(double Czas, double Granica) {
    // Three significant digits, as the time's exponent text with three digits reads back.
    const double r = std::isfinite(Czas)
                         ? core::StrToFloat(core::FloatToStrF(Czas, core::TFloatFormat::ffExponent, 3, 0))
                         : Czas;
    // The floor of 1e-12 s outweighs the relative part for bounds below 1 s. Beside the bound
    // 1e-11 s a time of 1.05e-11 s still counts as equal, while 0 does not.
    const double tolerancja = std::max(1e-12, 1e-12 * std::min(std::abs(r), std::abs(Granica)));
    if (std::abs(r - Granica) <= tolerancja) return 0;
    return r < Granica ? -1 : 1;
}

// ---------------------------------------------------------------------------------------
// Bands, classes, cells

int PasmoSkory(double DlFali) {
    // The skin bands are not tied to a hazard, so -1 finds the same band as any other value.
    return pasmo(kSkora, -1, DlFali);
}
int KlasaCzasuSkory(double Czas) {
    return klasa(kSkora, Czas);
}
int PasmoOkaKrotko(double DlFali) {
    return pasmo(kOkoKrotko, -1, DlFali);
}
int KlasaCzasuOkaKrotko(double Czas) {
    return klasa(kOkoKrotko, Czas);
}
int PasmoOkaDlugo(int Zagrozenie, double DlFali) {
    return pasmo(kOkoDlugo, Zagrozenie, DlFali);
}
int KlasaCzasuOkaDlugo(double Czas) {
    return klasa(kOkoDlugo, Czas);
}

// Gives one cell's value without trying its neighbours. Pasmo and Klasa are not compared with
// DlFali and Czas, and numbers outside the table give 0. The hazard is needed because the cells
// from 10 s hand it to the eye routine.
WynikMDE WartMDESkora(int Pasmo, int Klasa, int Zagrozenie, double DlFali, double Czas, double Alfa) {
    return wartTabeli(kSkora, Pasmo, Klasa, Zagrozenie, DlFali, Czas, Alfa);
}
WynikMDE WartMDEOkoKrotko(int Pasmo, int Klasa, double DlFali, double Czas, double Alfa) {
    return wartTabeli(kOkoKrotko, Pasmo, Klasa, -1, DlFali, Czas, Alfa);
}
WynikMDE WartMDEOkoDlugo(int Pasmo, int Klasa, double DlFali, double Czas, double Alfa) {
    // No cell of this table uses the hazard once the band is chosen, so -1 is enough here.
    return wartTabeli(kOkoDlugo, Pasmo, Klasa, -1, DlFali, Czas, Alfa);
}

// ---------------------------------------------------------------------------------------
// Regimes and the calls of the panels

WynikMDE ObliczMDESkora(int Zagrozenie, double DlFali, double Czas, double Alfa) {
    return obliczZKrawedziami(kSkora, Zagrozenie, DlFali, Czas, Alfa);
}
WynikMDE ObliczMDEOkoKrotko(double DlFali, double Czas, double Alfa) {
    return obliczZKrawedziami(kOkoKrotko, -1, DlFali, Czas, Alfa);
}
WynikMDE ObliczMDEOkoDlugo(int Zagrozenie, double DlFali, double Czas, double Alfa) {
    return obliczZKrawedziami(kOkoDlugo, Zagrozenie, DlFali, Czas, Alfa);
}

// Any Rodzaj other than kMDESkora means the eye. Below 10 s the hazard is dropped, because that
// table does not distinguish hazards. The eye split compares the time unrounded, and the last test
// is written as a negation so that a NaN time also gives 0.
WynikMDE ObliczMDE(int Rodzaj, int Zagrozenie, double DlFali, double Czas, double Alfa) {
    WynikMDE w;
    if (Rodzaj == kMDESkora)
        w = ObliczMDESkora(Zagrozenie, DlFali, Czas, Alfa);
    else if (Czas >= 10)
        w = ObliczMDEOkoDlugo(Zagrozenie, DlFali, Czas, Alfa);
    else
        w = ObliczMDEOkoKrotko(DlFali, Czas, Alfa);
    // The tables would put a negative time into their shortest class and convert neighbouring
    // cells by it; no limit exists for it.
    if (!(Czas >= 0)) w.Wartosc = 0.0;
    return w;
}

// There is no lower end: every wavelength up to 400 nm, 0 included, gives 1e-9 s.
double DajCzasTi(double DlFali) {
    for (const ZakresTi& z : kCzasyTi)
        if (DlFali <= z.Do) return z.Ti;
    return kCzasTiPowyzej;
}

// Converts V between the two quantities; any Na other than kNatezenieNapromienienia is taken as
// J/m2. With V 10, A 2, B 4 and C 1 the result in W/m2 is 10 / 2 x 4 = 20, and converting 20 back
// gives 20 x 2 / 4 = 10. C multiplies in both directions, so the way back restores V only when C
// is 1.
double PrzeliczWielkLaser(int Z, int Na, double V, double A, double B, double C) {
    if (Z == Na) return V;
    double w;
    if (Na == kNatezenieNapromienienia) {
        // Only the divisor of the chosen direction is tested. A zero there gives 0 rather than
        // infinity.
        if (A == 0) return 0.0;
        w = V / A * B * C;
    } else {
        if (B == 0) return 0.0;
        w = V * A / B * C;
    }
    // An overflow or a NaN from the inputs also ends as 0, so callers receive a finite number
    // whenever a conversion takes place.
    return std::isfinite(w) ? w : 0.0;
}

} // namespace kelm::radiation
