/*
 * Computes the comfort index PMV from the heat balance of a clothed person, PPD from PMV, and the
 * card and panel results drawn from them. ObliczPMV first checks its inputs, then iterates for the
 * clothing surface temperature and subtracts six heat losses from the net heat production. Failure
 * is passed on as the value kPMVBrak, which the PPD and rating functions take as an ordinary large
 * PMV.
 */
#include "factors/climate_load/rules/microclimate_pmv.h"

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

struct KomunikatPola {
    PolePMV Pole;
    const char16_t* Tekst;
};

// ObliczPMV pairs these entries by index with its wejscia array, so both must keep the same order;
// it also decides which of several negative inputs is reported.
constexpr std::array<KomunikatPola, 7> kKomunikaty{{
    {PolePMV::M, u"Wartość metabolizmu nie może być mniejsza od zera."},
    {PolePMV::W, u"Wartość pracy zewnętrznej nie może być mniejsza od zera."},
    {PolePMV::ICL, u"Wartość opoorności cieplnej odzieży nie może być mniejsza od zera."},
    {PolePMV::TA, u"Wartość temperatury powietrza nie może być mniejsza od zera."},
    {PolePMV::TR, u"Wartość temperatury promieniowania nie może być mniejsza od zera."},
    {PolePMV::VAR, u"Wartość prędkości przepływu powietrza nie może być mniejsza od zera."},
    {PolePMV::PA, u"Wartość ciśnienia pary wodnej nie może być mniejsza od zera."},
}};

} // namespace

QString SprawdzPolePMV(PolePMV Pole, double Wartosc) {
    if (!(Wartosc < 0.0)) return {};
    for (const KomunikatPola& k : kKomunikaty)
        if (k.Pole == Pole) return QString::fromUtf16(k.Tekst);
    return {};
}

// Every intermediate value is kept in single precision; each expression is evaluated wider and
// stored, as the program always did.
WynikPMV ObliczPMV(const DanePMV& d, int LimitPrzebiegow) {
    WynikPMV wynik;
    const float wejscia[] = {d.M, d.W, d.ICL, d.TA, d.TR, d.VAR, d.PA};
    for (std::size_t i = 0; i < kKomunikaty.size(); ++i) {
        wynik.Komunikat = SprawdzPolePMV(kKomunikaty[i].Pole, wejscia[i]);
        if (!wynik.Komunikat.isEmpty()) return wynik;
    }

    const double Icl = d.ICL;
    const float MW = float(double(d.M) - d.W);
    const float fcl = d.ICL <= 0.078f ? float(1.0 + 1.29 * Icl) : float(1.05 + 0.645 * Icl);
    const float hcf = float(12.1 * std::sqrt(double(d.VAR)));
    const float taa = float(double(d.TA) + 273.0);
    const float tra = float(double(d.TR) + 273.0);
    const float tcla = float(taa + (35.5 - d.TA) / (3.5 * (6.45 * Icl + 0.1)));

    const float p1 = float(Icl * fcl);
    const float p2 = float(3.96 * p1);
    const float p3 = float(100.0 * p1);
    const float p4 = float(double(p1) * taa);
    const float p5 = float(308.7 - 0.028 * MW + p2 * std::pow(tra / 100.0, 4));

    // xn and xf hold the clothing temperature in kelvin divided by 100, so the stopping tolerance
    // of 0.00015 means 0.015 K.
    float xn = float(tcla / 100.0);
    float xf = xn;
    float hc = 0;
    int n = 0;
    do {
        // Averaging the last guess with the new result damps the iteration, which could otherwise
        // swing between two values.
        xf = float((double(xf) + xn) / 2.0);
        const float hcn = float(2.38 * std::pow(std::abs(100.0 * xf - taa), 0.25));
        // The stronger of forced and natural convection applies; the natural part depends on xf
        // and so is renewed each pass.
        hc = hcf > hcn ? hcf : hcn;
        xn = float((p5 + double(p4) * hc - p2 * std::pow(double(xf), 4)) / (100.0 + double(p3) * hc));
        ++n;
        wynik.Przebiegi = n;
        // Pass LimitPrzebiegow + 1 gives up even if it has just converged; PMV keeps its initial
        // kPMVBrak.
        if (n > LimitPrzebiegow) return wynik;
    } while (std::abs(double(xn) - xf) > 0.00015);
    const float tcl = float(100.0 * xn - 273.0);

    const double M = d.M;
    const float hl1 = float(0.00305 * (5733.0 - 6.99 * MW - d.PA));
    // Sweating counts only above 58.15 W/m2: a net 70 gives 0.42 x 11.85 = 4.98.
    const float hl2 = MW > 58.15f ? float(0.42 * (MW - 58.15)) : 0.0f;
    const float hl3 = float(1.7e-5 * M * (5867.0 - d.PA));
    const float hl4 = float(0.0014 * M * (34.0 - d.TA));
    const float hl5 = float(3.96 * fcl * (std::pow(double(xn), 4) - std::pow(tra / 100.0, 4)));
    const float hl6 = float(double(fcl) * hc * (double(tcl) - d.TA));
    const float ts = float(0.303 * std::exp(-0.036 * M) + 0.028);
    const float pmv = float(ts * (double(MW) - hl1 - hl2 - hl3 - hl4 - hl5 - hl6));
    wynik.PMV = std::isfinite(pmv) && std::abs(pmv) <= 3.0f ? pmv : kPMVBrak;
    return wynik;
}

float ObliczPPD(float PMV) {
    // kPMVBrak lands here and gives 100. Values below -3 go through the formula, which tends to
    // 100 as well; PMV 0 gives the minimum, 5.
    if (PMV > 3.0f) return 100.0f;
    const double p = PMV;
    return float(100.0 - 95.0 * std::exp(-0.03353 * std::pow(p, 4) - 0.2179 * p * p));
}

std::optional<float> CisnienieParyWodnej(double RH, double Ta) {
    if (Ta + 235.0 == 0.0) return std::nullopt;
    // RH stays in percent and the result is in Pa: 50 % at 20 °C gives about 1169.
    const float pa = float(RH * std::exp(18.956 - 4030.0 / (Ta + 235.0)));
    if (!std::isfinite(pa)) return std::nullopt;
    return pa;
}

KartaPMV ObliczKartePMV(const QList<WierszPMV>& Wiersze) {
    KartaPMV k;
    if (!Wiersze.isEmpty()) {
        k.WARTZMPMV = Wiersze.first().WARTZMPMV;
        k.WARTZMPPD = Wiersze.first().WARTZMPPD;
    }
    for (const WierszPMV& w : Wiersze) {
        // The strict comparison keeps the earlier row on a tie, and the sign survives: -1.2, 0.8,
        // 1.2 gives -1.2 with that row's PPD.
        if (std::abs(w.WARTZMPMV) > std::abs(k.WARTZMPMV)) {
            k.WARTZMPMV = w.WARTZMPMV;
            k.WARTZMPPD = w.WARTZMPPD;
        }
    }
    k.Status = u"Wykonano obliczenia na danych szczegółowych.  "_s;
    return k;
}

OcenyGrup OcenRyzykoPMV(float PMV) {
    const int poziom = std::abs(PMV) > 2.0f ? 0 : 10;
    return {poziom, poziom, poziom, poziom};
}

} // namespace kelm::climate_load
