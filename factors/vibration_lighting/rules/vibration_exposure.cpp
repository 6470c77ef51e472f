/*
 * Works out daily vibration exposure by scaling accelerations to a 480-minute day. The per-axis
 * path gathers activities one at a time in a shared EkspozycjaOsi and is closed once after the
 * last. The calculators stand apart from it: each pair solves the same equation for exposure or
 * for acceleration, and returns text rounded to one decimal.
 */
#include "factors/vibration_lighting/rules/vibration_exposure.h"

#include "core/number_format.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace kelm::vibration {

namespace {

double wspKierunkowy(Plaszczyzna Plaszcz) {
    return Plaszcz == Plaszczyzna::XY ? kWspKierunkowyXY : 1.0;
}

QString jednoMiejsce(double Wart) {
    return core::FormatujZMiejscami(Wart, 1);
}

} // namespace

QString DajOpisWyniku(int Rodzaj, bool ZJednostka) {
    QString Opis = Rodzaj == 1
                       ? u"Maksymalne przyspieszenie drgań kierunkowej składowej dominującej dla t<=30 min "_s
                       : u"Dzienna ekspozycja na drgania"_s;
    if (ZJednostka) Opis += u" [m/s^2]"_s;
    return Opis;
}

QString FormatujWartDo30Min(int Czas, double Wart) {
    return Czas > 30 ? u"-"_s : core::FormatujLiczbe(Wart);
}

void ObliczEkspozycjeOsi(EkspozycjaOsi& E, double Ax, double Ay, double Az, int T) {
    E.Sx += Ax * Ax * T;
    E.Sy += Ay * Ay * T;
    E.Sz += Az * Az * T;
    if (T > 30) return;
    auto podnies = [&E, T](double& Max, double Wart) {
        // All three axes write the same TMax: if a 10-minute activity raises X and a later
        // 20-minute one raises only Z, TMax ends at 20.
        if (Wart <= Max) return;
        Max = Wart;
        E.TMax = T;
    };
    podnies(E.MaxX, kWspKierunkowyXY * Ax);
    podnies(E.MaxY, kWspKierunkowyXY * Ay);
    podnies(E.MaxZ, Az);
}

void ZamknijEkspozycjeOsi(EkspozycjaOsi& E) {
    // Overwrites the sums in place, so a second call, or adding an activity afterwards, would
    // treat finished exposures as sums.
    E.Sx = kWspKierunkowyXY * std::sqrt(E.Sx / 480.0);
    E.Sy = kWspKierunkowyXY * std::sqrt(E.Sy / 480.0);
    E.Sz = std::sqrt(E.Sz / 480.0);
}

QString ObliczRownKalkulatora(double SkutPrzysp, double Czas, Plaszczyzna Plaszcz) {
    // The negated comparison also turns away NaN, which a plain Czas < 0 would let through.
    if (Plaszcz == Plaszczyzna::Brak || !(Czas >= 0)) return {};
    return jednoMiejsce(std::sqrt(SkutPrzysp * SkutPrzysp * Czas / 480.0) * wspKierunkowy(Plaszcz));
}

QString ObliczSkutPrzysp(double Czas, double Rown, Plaszczyzna Plaszcz) {
    if (Plaszcz == Plaszczyzna::Brak || !(Czas > 0)) return {};
    const double A = Rown / wspKierunkowy(Plaszcz);
    // Time is the divisor, hence the strict check above. For plane XY, exposure 1.4 and 120
    // minutes, A is 1.0 and the result sqrt(480 / 120) = 2.0.
    return jednoMiejsce(std::sqrt(A * A * 480.0 / Czas));
}

QString ObliczRownSumyWekt(double SumaWekt, double Czas) {
    if (!(Czas >= 0)) return {};
    return jednoMiejsce(std::sqrt(SumaWekt * SumaWekt * Czas / 480.0));
}

QString ObliczSumeWekt(double Czas, double Rown) {
    if (!(Czas > 0)) return {};
    return jednoMiejsce(std::sqrt(Rown * Rown * 480.0 / Czas));
}

QString KrokKalkulatora(double Wart, bool WGore) {
    return jednoMiejsce(WGore ? Wart + 0.1 : Wart - 0.1);
}

} // namespace kelm::vibration
