/*
 * Shared rating rules: the dates on which they change, the multiple of the reference, the choice
 * of period and the packing of level and period into one code.
 */
#include "factors/climate_load/rules/microclimate_rating.h"

#include "core/delphi.h"
#include "core/number_format.h"

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

QDate DataOcenZOkresem() {
    return QDate(2005, 5, 6);
}
QDate DataOkresow2011() {
    return QDate(2011, 3, 3);
}

int KodOcenyZOkresem(int Poziom, int Okres) {
    // The level sits above the last two decimal digits: level 30 with period 24 gives 3024.
    return Poziom * 100 + Okres;
}

float KrotnoscMKlim(float WartZm, float WartDop) {
    if (WartDop == 0.0f) return 0.0f;
    return WartZm / WartDop;
}

double KrotnoscWyswietlana(double WartZm, double WartDop) {
    if (WartDop == 0.0) return 0.0;
    return core::WartoscWyswietlana(WartZm / WartDop);
}

int OkresWgKrotnosci(double WartZm, double WartDop, const QDate& Data, const TSprawdzPoprzPomiar& Sprawdz) {
    if (Data >= DataOkresow2011()) {
        if (WartZm <= WartDop && Sprawdz(u"1"_s, 0)) return kOkres24;
        return kOkres12;
    }
    const double m = KrotnoscWyswietlana(WartZm, WartDop);
    // The callback is asked only once the multiple is low enough; if it refuses, the next test
    // still gives kOkres24.
    if (m <= 0.1 && Sprawdz(u"0.1"_s, 0)) return kOkresBrak;
    if (m <= 0.5) return kOkres24;
    return kOkres12;
}

} // namespace kelm::climate_load
