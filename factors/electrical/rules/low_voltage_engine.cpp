// The low-voltage shock-risk engine: inputs, the dispatch of the 38 variants, the yearly risk and
// the contributions of the criteria.

#include "factors/electrical/rules/low_voltage_engine.h"

#include "factors/electrical/rules/low_voltage_variants.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

using detail::OpisWariantu;

// The parameter fields in the order of NazwyParametrow().
constexpr std::array<double SilnikPradNis::*, kParametrow> kPolaParametrow = {
    &SilnikPradNis::Tk1, &SilnikPradNis::Idn,    &SilnikPradNis::Tk2, &SilnikPradNis::Tup,
    &SilnikPradNis::Twr, &SilnikPradNis::Twon,   &SilnikPradNis::Up,  &SilnikPradNis::Tk3,
    &SilnikPradNis::Tk4, &SilnikPradNis::Tuksiw, &SilnikPradNis::Rst, &SilnikPradNis::Rp,
    &SilnikPradNis::Lwy,
};

// The setup and the computation of a variant; every rate and probability of its n event types
// must come out a finite number.
void uruchom(SilnikPradNis& r, const OpisWariantu& o, std::span<const quint8> Odp) {
    // An entry has either its own setup routine or a list of steps. The setup must run before
    // Oblicz, which reads the work slots that the setup writes.
    if (o.Ustaw)
        o.Ustaw(r, Odp);
    else
        detail::WykonajKroki(r, Odp, o.Kroki);
    o.Oblicz(r);
    // Floating-point overflow does not throw by itself. This check turns an infinity or NaN into
    // the exception type that the contribution loop catches.
    for (int i = 0; i < o.n; ++i) {
        if (!std::isfinite(r.Czest[std::size_t(i)]) || !std::isfinite(r.Prawd[std::size_t(i)]))
            throw EBladObliczenPradNis(KomunikatBleduObliczen(u"wynik nie jest skończoną liczbą"_s));
    }
}

// log10(Rk / R); 0 where that fails (a risk of 0, a ratio not above 0, a number not finite).
double wklad(double Rk, double R) {
    if (R == 0 || !std::isfinite(R) || !std::isfinite(Rk)) return 0;
    // A risk that rises from 0.0001 to 0.001 without the criterion gives log10(10) = 1; an
    // unchanged risk gives 0.
    const double iloraz = Rk / R;
    if (!(iloraz > 0) || !std::isfinite(iloraz)) return 0;
    return std::log10(iloraz);
}

} // namespace

const detail::OpisWariantu* detail::OpisDlaWariantu(int Wariant) {
    int v = Wariant;
    // Circuits share the entries of devices: 105 is looked up as 5 and 132 as 32. 128, 129 and 131
    // keep their number, so they do not pick up the entries of 28, 29 and 31.
    if ((v >= 101 && v <= 127) || v == 130 || v == 132) v -= 100;
    for (const std::span<const OpisWariantu> lista :
         {Warianty1do8(), Warianty9do21(), Warianty22do34(), WariantyPracy()}) {
        for (const OpisWariantu& o : lista)
            if (o.Wariant == v) return &o;
    }
    return nullptr;
}

std::optional<LiczbyWariantu> DajLiczbyWariantu(int Wariant) {
    const OpisWariantu* o = detail::OpisDlaWariantu(Wariant);
    if (!o) return std::nullopt;
    return LiczbyWariantu{o->n, o->c};
}

const QStringList& NazwyParametrow() {
    // The order must match kPolaParametrow: a position found here selects the field there, so a
    // symbol moved in one list alone would read and write the wrong parameter.
    static const QStringList nazwy = {u"Tk1"_s, u"Idn"_s, u"Tk2"_s,    u"Tup"_s, u"Twr"_s, u"Twon"_s, u"Up"_s,
                                      u"Tk3"_s, u"Tk4"_s, u"Tuksiw"_s, u"Rst"_s, u"Rp"_s,  u"Lwy"_s};
    return nazwy;
}

double* SilnikPradNis::Parametr(QStringView Symbol) {
    const qsizetype i = NazwyParametrow().indexOf(Symbol);
    return i < 0 ? nullptr : &(this->*kPolaParametrow[std::size_t(i)]);
}

SilnikPradNis::Parametry SilnikPradNis::parametry() const {
    Parametry p{};
    for (std::size_t i = 0; i < p.size(); ++i)
        p[i] = this->*kPolaParametrow[i];
    return p;
}

void SilnikPradNis::ustawParametry(const Parametry& p) {
    for (std::size_t i = 0; i < p.size(); ++i)
        this->*kPolaParametrow[i] = p[i];
}

void SilnikPradNis::ustawDane(int WR_, double Uo_) {
    WR = WR_;
    Uo = Uo_;
    for (int i = 0; i < kWkladow; ++i) {
        // Clears the first 13 of the 20 elements, which are the ones the contribution loop fills.
        OdpRob[std::size_t(i)] = 0;
        WkladyKryt[std::size_t(i)] = 0;
    }
}

void SilnikPradNis::UstawDaneWeWar1do34(int WR_, double Uo_, double Ld_, double Td_, int Sposob_) {
    ustawDane(WR_, Uo_);
    Ld = Ld_;
    Td = Td_;
    Sposob = Sposob_;
}

void SilnikPradNis::UstawDaneWeWar101do132(int WR_, double Uo_, double Ld_, double Td_, int Sposob_) {
    UstawDaneWeWar1do34(WR_, Uo_, Ld_, Td_, Sposob_);
}

void SilnikPradNis::UstawDaneWeWar201do204(int WR_, double Uo_) {
    // Ld, Td and Sposob are not touched and keep what they held before.
    ustawDane(WR_, Uo_);
}

bool SilnikPradNis::UstawParWariantu(int v, std::span<const quint8> Odp) {
    const OpisWariantu* o = detail::OpisDlaWariantu(v);
    if (!o) return false;
    if (o->Ustaw)
        o->Ustaw(*this, Odp);
    else
        detail::WykonajKroki(*this, Odp, o->Kroki);
    return true;
}

bool SilnikPradNis::ObliczWariant(int v) {
    const OpisWariantu* o = detail::OpisDlaWariantu(v);
    if (!o) return false;
    o->Oblicz(*this);
    return true;
}

double SilnikPradNis::ObliczRyzykoRoczne(int n) const {
    if (n <= 0) return 0;
    double suma = 0;
    // The second bound keeps a larger n inside the 13-element arrays.
    for (int i = 0; i < n && i < kZdarzen; ++i)
        suma += Czest[std::size_t(i)] * Prawd[std::size_t(i)];
    // Turns the expected number of events in a year into the chance of at least one: a sum of 0.1
    // gives about 0.095.
    return 1 - std::exp(-suma);
}

bool SilnikPradNis::PrzeliczKryt() {
    const OpisWariantu* o = detail::OpisDlaWariantu(WariantPradNis);
    if (!o) return false;
    // The setup may overwrite parameters with defaults, so the entered values are kept both for
    // undoing a failure and as the starting point of each contribution.
    const Parametry wpisane = parametry();
    double ryzyko = 0;
    try {
        uruchom(*this, *o, OdpKryt);
        ryzyko = ObliczRyzykoRoczne(o->n);
        if (!std::isfinite(ryzyko))
            throw EBladObliczenPradNis(KomunikatBleduObliczen(u"wynik nie jest skończoną liczbą"_s));
    } catch (...) {
        // RyzykoCzastkowe and WkladyKryt are not yet written at this point, so restoring the
        // parameters is enough to keep the earlier results whole.
        ustawParametry(wpisane);
        throw;
    }
    const Parametry uzyte = parametry();
    // Must be set before wkladyKryt, which divides each recomputed risk by it.
    RyzykoCzastkowe = ryzyko;
    wkladyKryt(WariantPradNis, o->c, o->n, wpisane);
    // The contribution loop leaves the parameters of its last recomputation behind, so the values
    // used for the main risk are put back. Czest and Prawd are not restored.
    ustawParametry(uzyte);
    return true;
}

void SilnikPradNis::ObliczWkladKryt(int v, int c, int n) {
    const Parametry start = parametry();
    wkladyKryt(v, c, n, start);
    ustawParametry(start);
}

void SilnikPradNis::wkladyKryt(int v, int c, int n, const Parametry& Start) {
    const OpisWariantu* o = detail::OpisDlaWariantu(v);
    // Limits the loop to the 13 elements of WkladyKryt, even if c is larger.
    const int ile = std::min(c, kWkladow);
    for (int k = 0; k < ile; ++k) {
        const auto uk = std::size_t(k);
        // A criterion that is not fulfilled has nothing to take away, so the costly recomputation
        // is skipped.
        if (OdpKryt[uk] == 0) {
            WkladyKryt[uk] = 0;
            continue;
        }
        // The copy is made afresh for each criterion, so exactly one answer differs from OdpKryt.
        // With answers 1, 1, 0 the runs use 0, 1, 0 and then 1, 0, 0.
        for (int i = 0; i < ile; ++i)
            OdpRob[std::size_t(i)] = OdpKryt[std::size_t(i)];
        OdpRob[uk] = 0;
        // Without this reset, a default written by the previous recomputation would pass for an
        // entered value in this one.
        ustawParametry(Start);
        double w = 0;
        try {
            if (o) uruchom(*this, *o, std::span<const quint8>(OdpRob.data(), kWkladow));
            w = wklad(ObliczRyzykoRoczne(n), RyzykoCzastkowe);
        } catch (const EBladObliczenPradNis&) {
            // An arithmetic failure costs only this criterion its contribution, and the loop goes
            // on. Exceptions of other types leave the function.
            w = 0;
        }
        WkladyKryt[uk] = w;
    }
}

} // namespace kelm::electrical
