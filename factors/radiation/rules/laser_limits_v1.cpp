/*
 * Finds the permissible laser exposure for an eye or skin, a wavelength and a time, by picking one
 * cell from a constant table and evaluating that cell's formula. The wavelength selects the row
 * and the time the column; the result carries the value, its quantity code, name and unit. For
 * pulsed radiation two such lookups, for the whole exposure and for one pulse, are set against the
 * measured values, and the criterion with the highest ratio of measured value to limit governs.
 * The functions keep no state and need no order of calls.
 */
#include "factors/radiation/rules/laser_limits_v1.h"

#include <array>
#include <cmath>
#include <span>

using namespace Qt::StringLiterals;

namespace kelm::radiation {

namespace {

// ---------------------------------------------------------------------------------------
// Cells of the first regulation

// How a cell's value is made; t is the exposure time, the terms as in termV1 below.
enum class WzorV1 : quint8 {
    Stala, // Wsp (times CA or CB)
    T025,  // Wsp t^0.25; C1 is T025 with 5600
    T033,  // Wsp t^0.33 (times CA)
    T035,  // Wsp t^0.35
    T075,  // Wsp t^0.75 (times CA)
    C2,    // C2
    UV1,   // C2 when t > T1, else C1
    VIS,   // 100 CB when t > T1v, else 18 t^0.75
    VISx,  // 2.1e5 CB when t > T1v, else 3.8e4 t^0.75
};
enum CzynnikV1 : quint8 { bezCzynnika, zCA, zCB };

// C2, UV1, VIS and VISx work from constants in wartoscV1 and ignore both Wsp and Czynnik, so
// setting either field in such a cell changes nothing.
struct KomorkaV1 {
    WzorV1 Wzor = WzorV1::Stala;
    double Wsp = 0.0;
    quint8 Wielkosc = kWielkoscE;
    CzynnikV1 Czynnik = bezCzynnika;
};

// The makers put the quantity into their names: E, N, L for Le and Li for Lei, followed by the
// exponent of t where there is one. A table row thus shows that neighbouring time classes may be
// in different quantities.
constexpr KomorkaV1 v1E(double v, CzynnikV1 c = bezCzynnika) {
    return {WzorV1::Stala, v, kWielkoscE, c};
}
constexpr KomorkaV1 v1N(double v, CzynnikV1 c = bezCzynnika) {
    return {WzorV1::Stala, v, kWielkoscN, c};
}
constexpr KomorkaV1 v1L(double v, CzynnikV1 c = bezCzynnika) {
    return {WzorV1::Stala, v, kWielkoscLe, c};
}
constexpr KomorkaV1 v1Li(double v) {
    return {WzorV1::Stala, v, kWielkoscLei};
}
constexpr KomorkaV1 v1Nt025(double v) {
    return {WzorV1::T025, v, kWielkoscN};
}
constexpr KomorkaV1 v1Nt075(double v, CzynnikV1 c = bezCzynnika) {
    return {WzorV1::T075, v, kWielkoscN, c};
}
constexpr KomorkaV1 v1Lit033(double v, CzynnikV1 c) {
    return {WzorV1::T033, v, kWielkoscLei, c};
}
constexpr KomorkaV1 v1Lit035(double v) {
    return {WzorV1::T035, v, kWielkoscLei};
}
constexpr KomorkaV1 v1Lit075(double v, CzynnikV1 c = bezCzynnika) {
    return {WzorV1::T075, v, kWielkoscLei, c};
}
// The 5600 appears again in the C1 term of wartoscV1, which UV1 uses; the two have to change
// together.
constexpr KomorkaV1 v1C1 = v1Nt025(5600);
constexpr KomorkaV1 v1C2{WzorV1::C2, 0, kWielkoscN};
constexpr KomorkaV1 v1UV1{WzorV1::UV1, 0, kWielkoscN};
constexpr KomorkaV1 v1VIS{WzorV1::VIS, 0, kWielkoscN};
constexpr KomorkaV1 v1VISx{WzorV1::VISx, 0, kWielkoscLei};

// Band bounds [nm], each band from its bound (included) up to the next (excluded); the last
// band ends at 10^6 nm, included.
constexpr std::array<double, 11> kGranicePasmOkaV1 = {180,  302.5, 315,  400,  550, 700,
                                                      1050, 1400,  1530, 1550, 1e6};
// One bound more than the table has rows. The bounds reach zTabeli as a span, so the compiler does
// not check this match, unlike the number of time classes.
constexpr std::array<double, 6> kGranicePasmSkoryV1 = {180, 302.5, 315, 400, 1400, 1e6};

// Time classes [s]: each class below its bound.
constexpr std::array<double, 9> kKlasyWiazkaV1 = {1e-9, 1e-7, 1e-6, 1.8e-5, 5e-5, 10, 1e3, 1e4, 3e4};
// Lacks the 1.8e-5 and 5e-5 bounds of the beam classes, so column numbers differ between the two
// eye tables: 2e-5 s is index 4 for the beam but index 3 here.
constexpr std::array<double, 7> kKlasyRozciagleV1 = {1e-9, 1e-7, 1e-6, 10, 1e3, 1e4, 3e4};
// As in the other class lists, the last bound is excluded: 3e4 s exactly has no class.
constexpr std::array<double, 5> kKlasySkoryV1 = {1e-9, 1e-7, 10, 1e3, 3e4};

// Eye, direct viewing of the beam.
constexpr std::array<std::array<KomorkaV1, 9>, 10> kWiazkaV1 = {{
    // 180..302.5, ..315, ..400
    {v1E(3e10), v1N(30), v1N(30), v1N(30), v1N(30), v1N(30), v1N(30), v1N(30), v1N(30)},
    {v1E(3e10), v1UV1, v1UV1, v1UV1, v1UV1, v1UV1, v1C2, v1C2, v1C2},
    {v1E(3e10), v1C1, v1C1, v1C1, v1C1, v1C1, v1N(1e4), v1E(10), v1E(10)},
    // ..550, ..700, ..1050, ..1400
    {v1E(5e6), v1N(5e-3), v1N(5e-3), v1N(5e-3), v1Nt075(18), v1Nt075(18), v1N(100), v1N(100), v1E(0.01)},
    {v1E(5e6), v1N(5e-3), v1N(5e-3), v1N(5e-3), v1Nt075(18), v1Nt075(18), v1VIS, v1VIS, v1E(0.01, zCB)},
    {v1E(5e6, zCA), v1N(5e-3, zCA), v1N(5e-3, zCA), v1N(5e-3, zCA), v1Nt075(18, zCA), v1Nt075(18, zCA),
     v1Nt075(18, zCA), v1E(3.2, zCA), v1E(3.2, zCA)},
    {v1E(5e7), v1N(0.05), v1N(0.05), v1N(0.05), v1N(0.05), v1Nt075(90), v1Nt075(90), v1E(16), v1E(16)},
    // ..1530, ..1550, ..10^6
    {v1E(1e11), v1N(100), v1C1, v1C1, v1C1, v1C1, v1E(1000), v1E(1000), v1E(1000)},
    {v1E(1e11), v1N(1e4), v1N(1e4), v1C1, v1C1, v1C1, v1E(1000), v1E(1000), v1E(1000)},
    {v1E(1e11), v1N(100), v1C1, v1C1, v1C1, v1C1, v1E(1000), v1E(1000), v1E(1000)},
}};

// Eye, extended source. The exponents 0.35 and 0.33 stay as the regulation wrote them.
constexpr std::array<std::array<KomorkaV1, 7>, 10> kRozciagleV1 = {{
    // 180..302.5, ..315, ..400
    {v1E(3e10), v1N(30), v1N(30), v1N(30), v1N(30), v1N(30), v1N(30)},
    {v1E(3e10), v1UV1, v1UV1, v1UV1, v1C2, v1C2, v1C2},
    {v1E(3e10), v1C1, v1C1, v1C1, v1N(1e4), v1E(10), v1E(10)},
    // ..550, ..700, ..1050, ..1400
    {v1L(1e11), v1Lit035(1e5), v1Lit035(1e5), v1Lit035(1e5), v1Li(2.1e5), v1Li(2.1e5), v1L(21)},
    {v1L(1e11), v1Lit035(1e5), v1Lit035(1e5), v1Lit035(1e5), v1VISx, v1VISx, v1L(21, zCB)},
    {v1L(1e11, zCA), v1Lit033(1e5, zCA), v1Lit033(1e5, zCA), v1Lit033(1e5, zCA), v1Lit075(3.8e4, zCA),
     v1L(6400, zCA), v1L(6400, zCA)},
    {v1L(5e11), v1Lit035(5e5), v1Lit035(5e5), v1Lit035(5e5), v1Lit075(1.9e5), v1L(32000), v1L(32000)},
    // ..1530, ..1550, ..10^6
    {v1E(1e11), v1N(100), v1C1, v1C1, v1E(1000), v1E(1000), v1E(1000)},
    {v1E(1e11), v1N(1e4), v1N(1e4), v1C1, v1E(1000), v1E(1000), v1E(1000)},
    {v1E(1e11), v1N(100), v1C1, v1C1, v1E(1000), v1E(1000), v1E(1000)},
}};

// Skin.
constexpr std::array<std::array<KomorkaV1, 5>, 5> kSkoraV1 = {{
    {v1E(3e10), v1N(30), v1N(30), v1N(30), v1N(30)},             // 180..302.5
    {v1E(3e10), v1UV1, v1UV1, v1C2, v1C2},                       // ..315
    {v1E(3e10), v1C1, v1C1, v1N(1e4), v1E(10)},                  // ..400
    {v1E(2e11), v1N(200), v1Nt025(1.1e4), v1E(2000), v1E(2000)}, // ..1400
    {v1E(1e11), v1N(100), v1C1, v1E(1000), v1E(1000)},           // ..10^6
}};

// The band of a wavelength (index from 0), -1 when none.
int pasmoV1(std::span<const double> granice, float dlFali) {
    const double dl = dlFali;
    const std::size_t ostatnie = granice.size() - 1;
    // Checks each pair of neighbouring bounds; only the last pair accepts its upper end. The
    // bounds are exact in float, so 302.5 nm falls reliably into the second band and 1e6 nm into
    // the last. A NaN fails every comparison and gives -1.
    for (std::size_t i = 0; i < ostatnie; ++i)
        if (dl >= granice[i] && (dl < granice[i + 1] || (i + 1 == ostatnie && dl == granice[i + 1])))
            return int(i);
    return -1;
}

// The time class (index from 0), -1 for a negative time or one beyond the last bound.
int klasaV1(std::span<const double> granice, float czas) {
    const double t = czas;
    // Written as a negation so that NaN is turned away together with negative times; zero passes
    // and lands in the first class.
    if (!(t >= 0)) return -1;
    for (std::size_t i = 0; i < granice.size(); ++i)
        if (t < granice[i]) return int(i);
    return -1;
}

// Marks the places where a double result is rounded to float. Moving or dropping one can change
// the last digits of a limit.
float naFloat(double x) {
    return float(x);
}

// The value of a cell; every term is a float as the regulation's routine keeps it.
float wartoscV1(const KomorkaV1& k, float czas, float dlFali) {
    const double t = czas;
    const double dl = dlFali;
    // The terms are lambdas, so only those the chosen cell needs are computed; far from their own
    // bands the powers of ten would overflow.
    const auto C1 = [&] { return naFloat(5600 * std::pow(t, 0.25)); };
    const auto C2 = [&] { return naFloat(std::pow(10.0, 0.2 * (dl - 295))); };
    const auto T1 = [&] { return naFloat(std::pow(10.0, 0.8 * (dl - 295)) * 1e-15); };
    const auto CA = [&] { return naFloat(std::pow(10.0, (dl - 700) / 500)); };
    const auto CB = [&] { return naFloat(std::pow(10.0, 0.015 * (dl - 550))); };
    const auto T1v = [&] { return naFloat(10 * std::pow(10.0, 0.02 * (dl - 550))); };

    double w = k.Wsp;
    // The factor goes into the coefficient before the formula is chosen, so it serves the constant
    // and the power-of-t cells alike. For example 5e-3 with CA at 800 nm is 5e-3 * 10^0.2, about
    // 7.9e-3.
    if (k.Czynnik == zCA) w *= CA();
    if (k.Czynnik == zCB) w *= CB();
    switch (k.Wzor) {
    case WzorV1::Stala:
        return naFloat(w);
    case WzorV1::T025:
        return naFloat(w * std::pow(t, 0.25));
    case WzorV1::T033:
        return naFloat(w * std::pow(t, 0.33));
    case WzorV1::T035:
        return naFloat(w * std::pow(t, 0.35));
    case WzorV1::T075:
        return naFloat(w * std::pow(t, 0.75));
    case WzorV1::C2:
        return C2();
    case WzorV1::UV1:
        // T1 is where the two curves meet: at 305 nm it is 1e-7 s, where C1 gives about 99.6 and
        // C2 gives 100.
        return t > T1() ? C2() : C1();
    case WzorV1::VIS:
        // At 600 nm T1v is 100 s: 50 s gives 18 * 50^0.75, about 338, while anything longer than
        // 100 s gives the constant 100 CB, about 562.
        return t > T1v() ? naFloat(100 * double(CB())) : naFloat(18 * std::pow(t, 0.75));
    case WzorV1::VISx:
        return t > T1v() ? naFloat(2.1e5 * double(CB())) : naFloat(3.8e4 * std::pow(t, 0.75));
    }
    return 0.0f;
}

// Klas is deduced from both the table and the class list, so a list whose length differs from the
// row width does not compile.
template <std::size_t Klas, std::size_t Pasm>
TWartDop zTabeli(const std::array<std::array<KomorkaV1, Klas>, Pasm>& tabela,
                 std::span<const double> granicePasm, const std::array<double, Klas>& klasy, float czas,
                 float dlFali) {
    TWartDop r;
    const int p = pasmoV1(granicePasm, dlFali);
    const int k = klasaV1(klasy, czas);
    // Without a band or a class the result stays default-constructed, with no name or unit filled
    // in.
    if (p < 0 || k < 0) return r;
    const KomorkaV1& c = tabela[std::size_t(p)][std::size_t(k)];
    r.Wartosc = wartoscV1(c, czas, dlFali);
    r.Wielkosc = c.Wielkosc;
    r.Nazwa = NazwyWielkosciLasera().value(c.Wielkosc);
    r.Jednostka = JednostkiWielkosciLasera().value(c.Wielkosc);
    return r;
}

// The three criteria of pulsed radiation: which one governs (1..3) and its limit.
struct KryteriumImp {
    int Nr;
    TWartDop Limit;
};

// A zero limit gives the ratio 0 instead of a division by zero.
float stosunek(float wartosc, float limit) {
    return limit != 0.0f ? naFloat(double(wartosc) / double(limit)) : 0.0f;
}

// Nothing is converted here: wartSr must be in the quantity of the limit for czasEksp, and wartImp
// in that of the limit for czasImp, or the ratios mean nothing.
KryteriumImp kryteriumImp(int okoSkora, int zrodloOko, float czasEksp, float czasImp, float dlFali,
                          int liczbaImp, float wartSr, float wartImp) {
    const TWartDop r1 = DajWartDop(okoSkora, zrodloOko, czasEksp, dlFali);
    const TWartDop r2 = DajWartDop(okoSkora, zrodloOko, czasImp, dlFali);
    const float k1 = stosunek(wartSr, r1.Wartosc);
    const float k2 = stosunek(wartImp, r2.Wartosc);
    float k3 = 0.0f;
    TWartDop r3; // not used outside 400..1400 nm
    if (dlFali >= 400 && dlFali <= 1400 && liczbaImp > 0) {
        r3 = r2;
        // Lowers the single-pulse limit by the number of pulses to the power -0.25: 10000 pulses
        // leave a tenth of it, so a pulse ratio of 0.2 becomes 2. One pulse leaves it unchanged.
        r3.Wartosc = naFloat(std::pow(double(liczbaImp), -0.25) * double(r2.Wartosc));
        k3 = stosunek(wartImp, r3.Wartosc);
    }
    // Ties go to the lower number, so a single pulse, where k2 equals k3, is never reported as
    // criterion 3.
    if (k1 >= k2 && k1 >= k3) return {1, r1};
    if (k2 > k1 && k2 >= k3) return {2, r2};
    return {3, r3};
}

} // namespace

// The position in the list is the quantity code stored in the cells, so the order is fixed and
// must match JednostkiWielkosciLasera.
QStringList NazwyWielkosciLasera() {
    return {u"Natężenia napromienienia E [W/m2]"_s, u"Napromienienie N [J/m2]"_s,
            u"Luminancja energetyczna Le [W/m2 sr]"_s,
            u"Luminancja energetyczna zintegrowana Lei [J/m2 sr]"_s};
}

// Each unit begins with a space, so it can directly follow a number.
QStringList JednostkiWielkosciLasera() {
    return {u" W/m2"_s, u" J/m2"_s, u" W/m2 sr"_s, u" J/m2 sr"_s};
}

// Any source other than kZrodloWiazka is treated as extended.
TWartDop DajMDEOka(int ZrodloOko, float Czas, float DlFali) {
    if (ZrodloOko == kZrodloWiazka)
        return zTabeli(kWiazkaV1, kGranicePasmOkaV1, kKlasyWiazkaV1, Czas, DlFali);
    return zTabeli(kRozciagleV1, kGranicePasmOkaV1, kKlasyRozciagleV1, Czas, DlFali);
}

TWartDop DajMDESkory(float Czas, float DlFali) {
    return zTabeli(kSkoraV1, kGranicePasmSkoryV1, kKlasySkoryV1, Czas, DlFali);
}

// ZrodloOko has no effect for the skin; an organ code that is neither eye nor skin gives a
// default-constructed result.
TWartDop DajWartDop(int OkoSkora, int ZrodloOko, float Czas, float DlFali) {
    if (OkoSkora == kV1Oko) return DajMDEOka(ZrodloOko, Czas, DlFali);
    if (OkoSkora == kV1Skora) return DajMDESkory(Czas, DlFali);
    return {};
}

TWartDop DajWartDopImp(int OkoSkora, int ZrodloOko, float CzasEksp, float CzasImp, float DlFali,
                       int LiczbaImp, float WartSr, float WartImp) {
    return kryteriumImp(OkoSkora, ZrodloOko, CzasEksp, CzasImp, DlFali, LiczbaImp, WartSr, WartImp).Limit;
}

// Returns the measured value that belongs to the limit from DajWartDopImp, provided both get the
// same arguments. Criteria 2 and 3 both judge the single pulse, hence WartImp for either.
float DajWartZmImp(int OkoSkora, int ZrodloOko, float CzasEksp, float CzasImp, float DlFali, int LiczbaImp,
                   float WartSr, float WartImp) {
    return kryteriumImp(OkoSkora, ZrodloOko, CzasEksp, CzasImp, DlFali, LiczbaImp, WartSr, WartImp).Nr == 1
               ? WartSr
               : WartImp;
}

} // namespace kelm::radiation
