#include "factors/climate_load/rules/microclimate_cold_stress.h"

#include "core/delphi.h"
#include "factors/climate_load/rules/microclimate_cold.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

constexpr double kRt = 0.15789473684210526316; // 0.06 / 0.38
constexpr double kSigma = 5.3865e-8 * 0.77;
constexpr double kZbieznosc = 0.01;

// Water-vapour pressure [kPa] at temperature T [°C].
double CisnieniePary(double T) {
    return 0.1333 * std::exp(18.6686 - 4030.183 / (T + 235.0));
}

// A search that cannot go on: its cap was reached, or a divisor was zero or a value not finite.
struct PrzerwanieIREQ {
    QString Komunikat;
};

[[noreturn]] void Przerwij(const QString& Powod) {
    throw PrzerwanieIREQ{u"Obliczenie wymaganej izolacyjności odzieży IREQ nie dało wyniku: "_s + Powod};
}

double Dziel(double Licznik, double Mianownik) {
    if (Mianownik == 0.0) Przerwij(u"dzielenie przez zero."_s);
    return Licznik / Mianownik;
}

double Skonczona(double X) {
    if (!std::isfinite(X)) Przerwij(u"wartość pośrednia nie jest liczbą skończoną."_s);
    return X;
}

// What the row gives the searches.
struct Wiersz {
    double M, W, Ta, Tr, Var, Vwalk, RH, Icl; // Icl in m2°C/W
    double Ia;                                // boundary-layer insulation
    double Kp;                                // clothing permeability term 0.54 e P^0.075 - 0.06 ln P + 0.5
    double Tex, Pex, Pa;
};

// One pass: minimal (tsk 33.34 - 0.0354 M, w 0.06) or neutral (tsk 35.7 - 0.0285 M, w 0.001 M).
struct Przebieg {
    double tsk, w, Psks, Hres;
};

struct Bilans {
    double tcl, R, C, E, balance;
};

// Heat balance of the clothed body at insulation Icl (m2°C/W), clothing area factor fcl and
// heat storage S.
Bilans Policz(const Wiersz& r, const Przebieg& p, double Icl, double fcl, double S) {
    Bilans b;
    const double Rt = kRt * (r.Ia + Icl);
    b.E = Dziel(p.w * (p.Psks - r.Pa), Rt);
    b.tcl = p.tsk - Icl * (r.M - r.W - b.E - p.Hres - S);
    const double hr = Dziel(kSigma * (std::pow(b.tcl + 273.0, 4) - std::pow(r.Tr + 273.0, 4)), b.tcl - r.Tr);
    const double hc = Dziel(1.0, r.Ia) - hr;
    b.R = fcl * hr * (b.tcl - r.Tr);
    b.C = fcl * hc * (b.tcl - r.Ta);
    b.balance = Skonczona(r.M - r.W - b.E - p.Hres - b.R - b.C - S);
    return b;
}

struct WynikPrzebiegu {
    double IREQ, ICL;
    int Iteracje;
};

WynikPrzebiegu ObliczPrzebieg(const Wiersz& r, const Przebieg& p, int Limit) {
    // Required insulation: the balance grows with the insulation.
    double ireq = 0.5, krok = 0.5;
    Bilans b{};
    int n1 = 0;
    for (;;) {
        if (++n1 > Limit) Przerwij(u"przekroczono dopuszczalną liczbę iteracji."_s);
        b = Policz(r, p, ireq, 1.0 + 1.197 * ireq, 0.0);
        if (std::abs(b.balance) <= kZbieznosc) break;
        if (b.balance > 0) {
            ireq -= krok;
            krok /= 2;
        } else {
            ireq += krok;
        }
    }
    const double IREQ = Skonczona(Dziel(p.tsk - b.tcl, b.R + b.C));

    // Heat storage with the clothing worn; its final clothing area factor serves the basic
    // insulation below.
    double S = -40.0, krokS = 500.0, iclr = r.Icl, fcl = 1.0;
    int n2 = 0;
    for (;;) {
        if (++n2 > Limit) Przerwij(u"przekroczono dopuszczalną liczbę iteracji."_s);
        fcl = 1.0 + 1.197 * iclr;
        iclr = Skonczona((r.Icl + Dziel(0.085, fcl)) * r.Kp - Dziel(r.Ia, fcl));
        b = Policz(r, p, iclr, fcl, S);
        if (std::abs(b.balance) <= kZbieznosc) break;
        if (b.balance > 0) {
            S += krokS;
            krokS /= 2;
        } else {
            S -= krokS;
        }
    }
    const double ICL = Skonczona(Dziel(Dziel(r.Ia, fcl) + IREQ, r.Kp) - Dziel(0.085, fcl));
    return {IREQ, ICL, std::max(n1, n2)};
}

// In clo, to a tenth, halves to the even neighbour.
double DoClo(double X) {
    return double(core::Round(X / 0.155 * 10.0)) / 10.0;
}

QString NiepoprawnaWartosc(const QString& Nazwa) {
    return u"Niepoprawna wartość parametru: "_s + Nazwa + u"."_s;
}

// The first input that is not a finite number, by name; empty when all are.
QString SprawdzSkonczone(std::initializer_list<std::pair<double, const char16_t*>> Wartosci) {
    for (const auto& [wartosc, nazwa] : Wartosci)
        if (!std::isfinite(wartosc)) return NiepoprawnaWartosc(QString::fromUtf16(nazwa));
    return {};
}

} // namespace

double ObliczWCI(double VAR, double TA) {
    return (10.0 * std::sqrt(VAR) + 10.45 - VAR) * (33.0 - TA);
}

double ObliczTwc(double TA, double V10) {
    const double v = std::pow(V10, 0.16);
    const double t = double(core::Round(13.12 + 0.6215 * TA - 11.37 * v + 0.3965 * TA * v));
    return t > TA ? TA : t;
}

WynikIREQ ObliczIREQ(const DaneIREQ& Dane, int Tryb, int LimitIteracji) {
    WynikIREQ wynik;
    if (!Dane.M || !Dane.TA || !Dane.VWALK || !Dane.VAR) return wynik;
    const int zewn = Dane.PRACANAZEWN.value_or(0);
    const bool twc = zewn == 1 && Tryb == 3;
    const double v10 = Dane.V10.value_or(0.0);
    Wiersz r{*Dane.M,
             Dane.W.value_or(0.0),
             *Dane.TA,
             Dane.TR.value_or(0.0),
             *Dane.VAR,
             *Dane.VWALK,
             Dane.RH.value_or(0.0),
             Dane.ICL.value_or(0.0) * 0.155,
             0,
             0,
             0,
             0,
             0};
    const double P = Dane.P.value_or(0.0);

    QString blad = SprawdzSkonczone({{r.M, u"Tempo metabolizmu"},
                                     {r.W, u"Moc mechaniczna"},
                                     {r.Ta, u"Temperatura powietrza"},
                                     {r.Tr, u"Średnia temperatura promieniowania"},
                                     {P, u"Przepuszczalność powietrzna odzieży"},
                                     {r.Vwalk, u"Prędkość chodzenia"},
                                     {r.Var, u"Względna prędkość powietrza"},
                                     {r.RH, u"Względna wilgotność powietrza"},
                                     {r.Icl, u"Podstawowa izolacyjność cieplna odzieży"},
                                     {twc ? v10 : 0.0, u"Prędkość powietrza na wysokości 10 m"}});
    // The ranges of M, TA, VAR and VWALK are the editors' to refuse when a value is typed: a stored
    // row outside them is computed (the searches end by their cap). Only what the formulas cannot
    // take is refused here.
    if (blad.isEmpty()) blad = SprawdzPZimny(P);
    if (blad.isEmpty() && twc && v10 < 0.0)
        blad = u"Prędkość powietrza na wysokości 10 m nie może być mniejsza od zera."_s;
    if (!blad.isEmpty()) {
        wynik.Stan = StanIREQ::Odrzucony;
        wynik.Komunikat = blad;
        return wynik;
    }

    try {
        const double e = std::exp(-0.15 * r.Var - 0.22 * r.Vwalk);
        r.Ia = 0.092 * e - 0.0045;
        r.Kp = 0.54 * e * std::pow(P, 0.075) - 0.06 * std::log(P) + 0.5;
        r.Tex = 29.0 + 0.2 * r.Ta;
        r.Pex = CisnieniePary(r.Tex);
        r.Pa = r.RH / 100.0 * CisnieniePary(r.Ta);
        auto przebieg = [&r](double tsk, double w) {
            return Przebieg{tsk, w, CisnieniePary(tsk),
                            0.0173 * r.M * (r.Pex - r.Pa) + 0.0014 * r.M * (r.Tex - r.Ta)};
        };
        const WynikPrzebiegu min = ObliczPrzebieg(r, przebieg(33.34 - 0.0354 * r.M, 0.06), LimitIteracji);
        const WynikPrzebiegu neutr =
            ObliczPrzebieg(r, przebieg(35.7 - 0.0285 * r.M, 0.001 * r.M), LimitIteracji);
        wynik.pIREQmin = DoClo(min.IREQ);
        wynik.pICLmin = DoClo(min.ICL);
        wynik.pIREQn = DoClo(neutr.IREQ);
        wynik.pICLn = DoClo(neutr.ICL);
        wynik.Iteracje = std::max(min.Iteracje, neutr.Iteracje);
        if (zewn == 0) {
            wynik.pWCI = 0.0;
            wynik.pTallowed = u"0"_s;
        } else if (zewn == 1 && Tryb == 2) {
            wynik.pWCI = Skonczona(ObliczWCI(r.Var, r.Ta));
        } else if (twc) {
            const double t = Skonczona(ObliczTwc(r.Ta, v10));
            wynik.pWCI = double(core::Round(t));
            wynik.pTallowed = DajDozwolonyCzas(t);
        }
    } catch (const PrzerwanieIREQ& p) {
        wynik = WynikIREQ{};
        wynik.Stan = StanIREQ::BrakWyniku;
        wynik.Komunikat = p.Komunikat;
        return wynik;
    }
    wynik.Stan = StanIREQ::Policzony;
    return wynik;
}

} // namespace kelm::climate_load
