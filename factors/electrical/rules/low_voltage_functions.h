#pragma once
// The numbers shared by every low-voltage shock-risk variant: the normal integral, the standardized
// variates of a touch voltage, the body current against the rated residual current, the voltage
// across the body with a resistance in series, the rate tables by shock condition WR (1 dry, 2 wet
// or outdoors, 3 very small body resistance, 4 the same with forced contact), the reliability
// shapes Tau and Qsr and the event terms B0, B1, B2, OR and OR3.
//
// Units: rates and times in years [1/a], [a]; operating times of protective devices in seconds;
// voltages in volts, currents in milliamperes, resistances and impedances in kiloohms.
//
// An arithmetic failure (a division by zero, the logarithm of a value not above 0, the root of a
// negative number, NaN handed in, a shock condition outside 1..4) throws EBladObliczenPradNis
// instead of returning NaN or an infinity.

#include "core/delphi.h"

namespace kelm::electrical {

// An arithmetic failure of the shock-risk computation, with a Polish message for the user.
class EBladObliczenPradNis : public core::Exception {
public:
    using core::Exception::Exception;
};

// The message of an arithmetic failure: what failed, and what the user can check.
QString KomunikatBleduObliczen(const QString& Przyczyna);

// Normal curve integral (Hill and Joyce): P(Z <= x) of the standard normal distribution with
// gorny false, P(Z >= x) with gorny true. x = 0 gives exactly 0.5; an infinite x its limit
// (0 or 1). Both series stop after a bounded number of steps.
double RozkladNormalny(bool gorny, double x);

// Standardized variate of a touch voltage U for an uninterrupted contact: (ln U - ln m) / 0.3 with
// the median m = 40, 20, 14.5, 14.5 V for WR 1..4.
double ZmiennaStdNapiecia(int WR, double U);
// Standardized variate of a touch voltage U acting for t seconds: (ln U - ln Um) / s with
// Um = (d + (1200 - d) / (10 t^1.5 + 1)) (65/18)^e, s = (3 t^5 + 0.29) / (8.5 t^5 + 1) and
// (d, e) = (130, 0.286), (85, 0.5), (45, 0.5), (35, 0.5) for WR 1..4.
double ZmiennaStdNapieciaCzas(int WR, double U, double t);
// Probability that the body current at the touch voltage U stays below the rated residual
// current Idn [mA].
double PrawdPraduPonizejIdn(int WR, double U, double Idn);
// Voltage across the body when the body and a resistance R [kOhm] are in series across U.
double NapiecieDotykoweZR(int WR, double U, double R);

// Rates by shock condition: a fault (LamA), the failure of a protective device (LamB) and the
// rate of LamC.
double LamA(int WR);
double LamB(int WR);
double LamC(int WR);
// Expected time within a check interval T during which a fault arising at rate lam is present
// and undetected: T - (1 - exp(-lam T)) / lam.
double Tau(double lam, double T);
// Mean unavailability of a device with failure rate lam inspected every T:
// 1 - (1 - exp(-lam T)) / (lam T).
double Qsr(double lam, double T);

// Event terms; F contacts per year, D the duration of one contact [a].
double B0(double lam, double tau);
double B1(double F, double lam, double tau);
double B2(double F, double D, double lam, double tau);
constexpr double OR(double a, double b) {
    return a + b - a * b;
}
constexpr double OR3(double x, double y, double z) {
    return x + y + z - x * y - x * z - y * z + x * y * z;
}

// min(a, b) taking b when a >= b.
constexpr double MinPar(double a, double b) {
    return a >= b ? b : a;
}

} // namespace kelm::electrical
