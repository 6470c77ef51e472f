/*
 * Turns one laser measurement into limits, comparable measured values, a multiple and the worker
 * groups' ratings. Version 1 recomputes a single limit and its governing value inside the
 * measurement. Version 2 returns three rows of limits, whose quantity flags then steer the
 * conversion of the measured value, so the limits must be computed before the converted values.
 * The multiples read only stored fields, which the caller has to fill first, and the rating takes
 * the bare multiple.
 */
#include "factors/radiation/rules/laser_measurement.h"

#include "factors/radiation/rules/laser_limits.h"

#include <algorithm>
#include <cmath>

namespace kelm::radiation {

namespace {

// The single-precision limit of the new measurement: eye, direct viewing, 1 s, 1000 nm.
float limitNowegoPomiaru() {
    return DajWartDop(kV1Oko, kZrodloWiazka, 1.0f, 1000.0f).Wartosc;
}

// The conversion drops the fraction, so a stored 0.9 becomes 0 and the pulse-count criterion R3
// does not apply.
int liczbaImpulsow(const PomiarLasera& P) {
    return int(P.LiczbaImp);
}

std::array<float, 3> zmierzone(const PomiarLasera& P) {
    return {P.WartZm1, P.WartZm2, P.WartZm3};
}
std::array<float, 3> dopuszczalne(const PomiarLasera& P) {
    return {P.WartDop1, P.WartDop2, P.WartDop3};
}

} // namespace

QDate DataWersji2Lasera() {
    return QDate(2010, 8, 21);
}

// Validity is tested first because a null QDate sorts before valid dates and would otherwise give
// version 1.
int WersjaKartyLasera(const QDate& Data) {
    return Data.isValid() && Data < DataWersji2Lasera() ? 1 : 2;
}

PomiarLasera::PomiarLasera() : WartDop(limitNowegoPomiaru()) {}

qint16 PomiarLasera::OrganWWersji(qint16 OkoSkora, int ZWersji, int DoWersji) {
    const bool zV2 = ZWersji >= 2, doV2 = DoWersji >= 2;
    // The code flips only between a version below 2 and one from 2 up, so converting there and
    // back restores it; an organ other than 0 or 1 passes unchanged.
    if (zV2 == doV2 || (OkoSkora != 0 && OkoSkora != 1)) return OkoSkora;
    return qint16(1 - OkoSkora);
}

TWartDop LimitLaseraV1(const PomiarLasera& P) {
    if (P.Prom == 1)
        return DajWartDopImp(P.OkoSkora, P.ZrodloOko, P.CzasEksp, P.CzasImp, P.DlFali, liczbaImpulsow(P),
                             P.WartSr, P.WartImp);
    return DajWartDop(P.OkoSkora, P.ZrodloOko, P.CzasEksp, P.DlFali);
}

void UaktWartDopLaseraV1(PomiarLasera& P) {
    P.WartDop = LimitLaseraV1(P).Wartosc;
}

TWartDop PrzeliczLaserV1(PomiarLasera& P) {
    const TWartDop r = LimitLaseraV1(P);
    P.WartDop = r.Wartosc;
    // Needs the same inputs as the limit above: each call settles the governing criterion for
    // itself, and equal inputs keep value and limit on the same one.
    P.WartZm = P.Prom == 1 ? DajWartZmImp(P.OkoSkora, P.ZrodloOko, P.CzasEksp, P.CzasImp, P.DlFali,
                                          liczbaImpulsow(P), P.WartSr, P.WartImp)
                           : P.WartSr;
    return r;
}

std::array<LimitLasera2, kLiczbaWierszyLasera> ObliczWartDopLasera(const WejscieLasera2& We) {
    const qint16 m = qint16(We.Prom);
    std::array<LimitLasera2, kLiczbaWierszyLasera> w{};
    for (LimitLasera2& r : w)
        r.Flaga = m;
    const auto mde = [&We](int Zagrozenie, double Czas) {
        const WynikMDE x = ObliczMDE(We.Organ, Zagrozenie, We.DlFali, Czas, We.KatAlfa);
        return LimitLasera2{true, x.Wartosc, x.Wielkosc};
    };
    const bool fotochemiczne = We.DlFali < 600;
    if (We.Prom == 0) {
        w[0] = mde(kZagrozenieTermiczne, We.CzasJedn);
        if (fotochemiczne) w[1] = mde(kZagrozenieFotochemiczne, We.CzasCalk);
        return w;
    }
    w[0] = mde(kZagrozenieTermiczne, We.CzasImp);
    const LimitLasera2 a = mde(kZagrozenieTermiczne, We.CzasJedn);
    const double ti = DajCzasTi(We.DlFali);
    const LimitLasera2 b0 = We.CzasImp < ti ? mde(kZagrozenieTermiczne, ti) : w[0];
    const double iloczyn = We.CzasJedn * We.CzestPr;
    // An exposure of 1 s at 16 Hz gives 16^-0.25 = 0.5. A product of 0 would make the power
    // infinite, so C5, and B with it, becomes 0.
    const double c5 = iloczyn == 0 ? 0.0 : std::pow(iloczyn, -0.25);
    const LimitLasera2 b{true, c5 * b0.Wartosc, b0.Flaga};
    w[1] = a.Wartosc >= b.Wartosc ? b : a;
    if (fotochemiczne) w[2] = mde(kZagrozenieFotochemiczne, We.CzasCalk);
    return w;
}

double PrzeliczWartosc(int Prom, int Flaga, int Zagrozenie, int Wiersz, double W, double f, double,
                       double CzasJedn, double CzasImp, double CzasCalk) {
    // Flag and work mode share their numbers, 0 for W/m2 and 1 for J/m2, so equality means W
    // already has the limit's quantity.
    if (Flaga == Prom) return W;
    if (Prom == 0 && Flaga == kNapromienienie) {
        const double t = Zagrozenie == kZagrozenieTermiczne ? CzasJedn : CzasCalk;
        return PrzeliczWielkLaser(kNatezenieNapromienienia, kNapromienienie, W, 1, 1, t);
    }
    if (Prom == 1 && Flaga == kNatezenieNapromienienia) {
        if (Zagrozenie == kZagrozenieTermiczne && Wiersz == 1)
            return PrzeliczWielkLaser(kNapromienienie, kNatezenieNapromienienia, W, CzasImp, 1, 1);
        // For W = 2 J/m2, a pulse of 0.1 s, a single exposure of 10 s and 5 Hz, row 1 gives 2 /
        // 0.1 = 20 W/m2 and row 2 gives 20 x 10 x 5 = 1000 W/m2.
        if (Zagrozenie == kZagrozenieTermiczne && Wiersz == 2)
            return PrzeliczWielkLaser(kNapromienienie, kNatezenieNapromienienia, W, CzasImp, CzasJedn, f);
        if (Zagrozenie == kZagrozenieFotochemiczne && Wiersz == 3)
            return PrzeliczWielkLaser(kNapromienienie, kNatezenieNapromienienia, W, CzasImp, CzasCalk, f);
    }
    return 0;
}

std::array<double, kLiczbaWierszyLasera>
PrzeliczoneWartosciLasera(int Prom, const std::array<qint16, 3>& Flagi, double W, double f, double DlFali,
                          double CzasJedn, double CzasImp, double CzasCalk) {
    const auto przelicz = [&](int m, int Flaga, int Zagrozenie, int Wiersz) {
        return PrzeliczWartosc(m, Flaga, Zagrozenie, Wiersz, W, f, DlFali, CzasJedn, CzasImp, CzasCalk);
    };
    std::array<double, kLiczbaWierszyLasera> v{};
    v[0] = przelicz(Prom, Flagi[0], kZagrozenieTermiczne, 1);
    if (Prom == 0) {
        v[1] = przelicz(0, Flagi[1], kZagrozenieFotochemiczne, 2);
        v[2] = 0;
        return v;
    }
    // PrzeliczWartosc would return the exposure of one pulse here, so J/m2 is summed over the
    // pulses first: 2 J/m2 at 5 Hz for 10 s gives 100.
    v[1] = Flagi[1] == kNapromienienie ? W * f * CzasJedn : przelicz(1, Flagi[1], kZagrozenieTermiczne, 2);
    v[2] =
        Flagi[2] == kNapromienienie ? W * f * CzasCalk : przelicz(1, Flagi[2], kZagrozenieFotochemiczne, 3);
    return v;
}

double KrotnoscOcenyLasera(const PomiarLasera& P) {
    if (P.Wersja == 1) return Krotnosc(P.WartZm, P.WartDop);
    if (P.Wersja != 2) return 0;
    double k = 0;
    const auto zm = zmierzone(P);
    const auto dop = dopuszczalne(P);
    for (size_t i = 0; i < zm.size(); ++i)
        k = i == 0 ? Krotnosc(zm[i], dop[i]) : std::max(k, Krotnosc(zm[i], dop[i]));
    return k;
}

float KrotnoscPomiaruLasera(const PomiarLasera& P) {
    const auto iloraz = [](float zm, float dop) { return dop == 0 ? -1.0f : zm / dop; };
    if (P.Wersja != 2) return iloraz(P.WartZm, P.WartDop);
    const auto zm = zmierzone(P);
    const auto dop = dopuszczalne(P);
    float k = iloraz(zm[0], dop[0]);
    // A row without a limit gives -1 and loses to any multiple of 0 or more: 0.5, -1, -1 stores
    // 0.5.
    for (size_t i = 1; i < zm.size(); ++i)
        k = std::max(k, iloraz(zm[i], dop[i]));
    return k;
}

OcenyGrup OcenyLasera(double k, const QDate& DataOdniesienia, bool DataPomPusta,
                      const TSprawdzPoprzPomiar& Sprawdz) {
    // KodZbiorczy is needed even for a single code, as it turns a bare 99 into 1099. In 2012 k =
    // 0.5 gives 1024 for adults and 4012 for juveniles.
    const int kod =
        KodZbiorczy({OcenKrotnosc(kRegulyOcenyLasera, k, DataOdniesienia, DataPomPusta, Sprawdz)});
    return OcenyZZakazemMlodocianych(kod, kod, DataOdniesienia);
}

} // namespace kelm::radiation
