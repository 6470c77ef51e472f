// The shared numbers of the low-voltage shock-risk variants.

#include "factors/electrical/rules/low_voltage_functions.h"

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

// Far above the 45 steps that any finite argument needs in either series.
constexpr int kMaksKrokowSzeregu = 10000;

[[noreturn]] void bladObliczen(const QString& Przyczyna) {
    throw EBladObliczenPradNis(KomunikatBleduObliczen(Przyczyna));
}

// Stops at a NaN operand or a zero divisor, where plain division would carry NaN or infinity
// silently into the risk. Infinite operands are let through.
double dziel(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) bladObliczen(u"wartość nieokreślona"_s);
    if (b == 0) bladObliczen(u"dzielenie przez zero"_s);
    return a / b;
}

double logarytm(double x) {
    // The negated comparison also rejects NaN, for which x > 0 is false; x <= 0 would let it pass.
    if (!(x > 0)) bladObliczen(u"logarytm z wartości niedodatniej"_s);
    return std::log(x);
}

double pierwiastek(double x) {
    if (!(x >= 0)) bladObliczen(u"pierwiastek z liczby ujemnej"_s);
    return std::sqrt(x);
}

// Index 0..3 of a shock condition 1..4.
int indeksWR(int WR) {
    // Checked before any table lookup, since the tables by shock condition have just four
    // elements.
    if (WR < 1 || WR > 4) bladObliczen(u"nieznane warunki rażenia (WR = %1)"_s.arg(WR));
    return WR - 1;
}

// Skin (Zs) and internal (Zi) parts of the body impedance [kOhm].
constexpr double kZs[4] = {3.23, 0.55, 0.176, 0.176};
constexpr double kZi[4] = {0.6, 0.6, 0.4, 0.4};

} // namespace

QString KomunikatBleduObliczen(const QString& Przyczyna) {
    return u"Nie można obliczyć ryzyka porażenia prądem: "_s + Przyczyna +
           u".\nSprawdź, czy wszystkim wyświetlonym parametrom przypisano wartość większą od 0."_s;
}

// Standard normal probability above x when gorny is true, below x when it is false. For false and
// 1.96, u is false and the series gives 0.5 + 0.475 = 0.975.
double RozkladNormalny(bool gorny, double x) {
    if (std::isnan(x)) bladObliczen(u"wartość nieokreślona"_s);
    if (x == 0) return 0.5;
    // u: the tail beyond m = |x| is wanted; otherwise its complement.
    const bool u = ((x > 0) == gorny);
    const double m = std::fabs(x);
    if (std::isinf(m)) return u ? 0.0 : 1.0;
    const double p = std::exp(-m * m / 2) / std::sqrt(2 * std::numbers::pi);
    const double t = p / m;
    // The density has underflowed to zero, so the tail is too small to represent, and the steps
    // below could gain nothing from it.
    if (t == 0) return u ? 0.0 : 1.0;

    // Far out, 0.5 - sum would subtract two nearly equal numbers and lose the digits of a small
    // tail. The complement adds them instead, so the series serves it up to 3.5.
    if ((u && m > 2.32) || (!u && m > 3.5)) {
        // Continued fraction of the tail.
        double q = m * m + 3;
        double a1 = p;
        double b1 = m;
        double a2 = (q - 1) * p;
        double b2 = q * m;
        double c1 = a1 / b1;
        double c2 = a2 / b2;
        if (!u) {
            c1 = 1 - c1;
            c2 = 1 - c2;
        }
        double s = 2;
        double r = 0;
        q += 4;
        for (int krok = 0; krok < kMaksKrokowSzeregu; ++krok) {
            s -= 8;
            r += s;
            const double a0 = a1;
            a1 = a2;
            a2 = r * a0 + q * a2;
            const double b0 = b1;
            b1 = b2;
            b2 = r * b0 + q * b2;
            const double c0 = c1;
            c1 = c2;
            // Scaling all four terms by the same factor leaves the ratios a / b unchanged and
            // keeps the recurrence from overflowing.
            if (b2 > 1e30) {
                a1 *= 1e-30;
                a2 *= 1e-30;
                b1 *= 1e-30;
                b2 *= 1e-30;
            }
            c2 = u ? a2 / b2 : 1 - a2 / b2;
            q += 4;
            // Comparing with the last two values also ends the loop when rounding makes the result
            // alternate between two neighbours.
            if (c2 == c1 || c2 == c0) break;
        }
        return c2;
    }

    // Series of the integral from 0 to m.
    double term = m * p;
    double sum = term;
    double k = 1;
    for (int krok = 0; krok < kMaksKrokowSzeregu; ++krok) {
        // The divisors run 3, 5, 7, so the terms are m*p, m^3*p/3, m^5*p/15. For m = 1 they add up
        // to about 0.3413.
        k += 2;
        const double previous = sum;
        term = term * m * m / k;
        sum += term;
        if (sum == previous) break;
    }
    return u ? 0.5 - sum : 0.5 + sum;
}

double ZmiennaStdNapiecia(int WR, double U) {
    static constexpr double kMediana[4] = {40, 20, 14.5, 14.5};
    const double m = kMediana[indeksWR(WR)];
    // Distance of ln U from the logarithm of the table value, in units of 0.3. For WR 2, U = 20
    // gives 0, which RozkladNormalny turns into 0.5.
    return (logarytm(U) - std::log(m)) / 0.3;
}

double ZmiennaStdNapieciaCzas(int WR, double U, double t) {
    static constexpr double kD[4] = {130, 85, 45, 35};
    static constexpr double kE[4] = {0.286, 0.5, 0.5, 0.5};
    const int i = indeksWR(WR);
    // A negative t would make std::pow with exponent 1.5 return NaN.
    if (!(t >= 0)) bladObliczen(u"potęga liczby ujemnej"_s);
    const double d = kD[i];
    // The bracket falls from 1200 at t = 0 towards d for long times, so a longer contact lowers Um
    // and raises the result.
    const double Um = (d + (1200 - d) / (10 * std::pow(t, 1.5) + 1)) * std::pow(65.0 / 18.0, kE[i]);
    const double t5 = t * t * t * t * t;
    // Goes from 0.29 at t = 0 towards 3 / 8.5, about 0.353, for long times.
    const double s = (3 * t5 + 0.29) / (8.5 * t5 + 1);
    return dziel(logarytm(U) - logarytm(Um), s);
}

double PrawdPraduPonizejIdn(int WR, double U, double Idn) {
    const int i = indeksWR(WR);
    const double Zs = kZs[i];
    const double Zi = kZi[i];
    // The skin part shrinks as the voltage grows: it equals Zs at U = 0 and half of Zs when Zs * U
    // = 190.
    const double Zu = dziel(190 * Zs, Zs * U + 190);
    const double Z = Zu + Zi;
    const double a = dziel(0.45 * Zu, Z);
    const double b = dziel(Zi, Z);
    // Combines the two parts as a root of squares, each weighted by its share of Z, with 0.45 on
    // the skin part.
    const double s = std::sqrt(a * a + b * b);
    // Volts divided by kOhm give mA, the unit of Idn, so the two logarithms can be compared
    // directly.
    return RozkladNormalny(false, dziel(logarytm(Idn) - logarytm(dziel(U, Z)), s));
}

double NapiecieDotykoweZR(int WR, double U, double R) {
    const int i = indeksWR(WR);
    const double Zs = kZs[i];
    const double Zi = kZi[i];
    // The body impedance depends on the voltage across it, so the divider x = U * Z(x) / (Z(x) +
    // R) becomes a quadratic in x. With R = 0 its root is U itself.
    const double a = (R + Zi) * Zs;
    const double b = 190 * (R + Zi + Zs) - Zi * Zs * U;
    const double c = -190 * U * (Zs + Zi);
    // For U above 0, c is negative and a positive, so this root is the positive one.
    return dziel(pierwiastek(b * b - 4 * a * c) - b, 2 * a);
}

double LamA(int WR) {
    static constexpr double k[4] = {0.00005, 0.0001, 0.0002, 0.00025};
    return k[indeksWR(WR)];
}

double LamB(int WR) {
    static constexpr double k[4] = {0.01, 0.015, 0.02, 0.025};
    return k[indeksWR(WR)];
}

double LamC(int WR) {
    static constexpr double k[4] = {0.000005, 0.00001, 0.00002, 0.000025};
    return k[indeksWR(WR)];
}

double Tau(double lam, double T) {
    // Mean time spent failed within an interval T when failures come at rate lam; for small lam *
    // T it is close to lam * T * T / 2. A zero lam throws in dziel.
    return T - dziel(1 - std::exp(-lam * T), lam);
}

double Qsr(double lam, double T) {
    // Equals Tau(lam, T) / T, about lam * T / 2 when that product is small; a zero lam or T
    // throws.
    return 1 - dziel(1 - std::exp(-lam * T), lam * T);
}

double B0(double lam, double tau) {
    // A product lam * tau of 1 gives 0.5.
    return dziel(lam * tau, lam * tau + 1);
}

double B1(double F, double lam, double tau) {
    // With F = 0 this reduces to B0.
    return dziel(lam * tau, (lam + F) * tau + 1);
}

double B2(double F, double D, double lam, double tau) {
    // Swapping tau and D changes nothing, and with D = 0 the result is B1(F, lam, tau).
    return dziel(lam * (tau + D + (lam + F) * tau * D),
                 (lam * lam + lam * F + F * F) * tau * D + (lam + F) * (tau + D) + 1);
}

} // namespace kelm::electrical
