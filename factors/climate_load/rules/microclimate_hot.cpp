/*
 * Looks up the reference WBGT by metabolic class, acclimatisation and air movement, and turns a
 * measured value and its reference into risk codes for four groups. From a cut-off date on, the
 * codes also carry a period taken from the shared rating rules, which may consult the caller's
 * callback.
 */
#include "factors/climate_load/rules/microclimate_hot.h"

#include <array>

namespace kelm::climate_load {

namespace {

// Air movement changes the reference only for classes 3 and 4.
constexpr std::array<WierszWartDopWBGT, 5> kTabelaWBGT{{
    {0, 33.0f, 33.0f, 32.0f, 32.0f},
    {1, 30.0f, 30.0f, 29.0f, 29.0f},
    {2, 28.0f, 28.0f, 26.0f, 26.0f},
    {3, 26.0f, 25.0f, 23.0f, 22.0f},
    {4, 25.0f, 23.0f, 20.0f, 18.0f},
}};

constexpr double kDwieTrzecie = 0.6666666666666666667;

} // namespace

std::span<const WierszWartDopWBGT> TabelaWartDopWBGT() {
    return kTabelaWBGT;
}

float DajWartDopWBGT(int Mtbl, bool OdczRuch, bool OsZaaklim) {
    for (const WierszWartDopWBGT& w : kTabelaWBGT) {
        if (w.Mtbl != Mtbl) continue;
        if (OsZaaklim) return OdczRuch ? w.ZaaklimRuch : w.ZaaklimBezRuchu;
        return OdczRuch ? w.NiezaaklimRuch : w.NiezaaklimBezRuchu;
    }
    return kWartDopWBGTInnaKlasa;
}

bool RuchPowietrzaZmieniaWartDopWBGT(int Mtbl) {
    // A class outside the table yields the same fallback for both lookups, hence false.
    for (bool zaaklim : {false, true})
        if (DajWartDopWBGT(Mtbl, true, zaaklim) != DajWartDopWBGT(Mtbl, false, zaaklim)) return true;
    return false;
}

OcenyGrup OcenRyzykoWBGT(float WartZm, float WartDop, const QDate& Data, const TSprawdzPoprzPomiar& Sprawdz) {
    const double w = WartZm;
    const double d = WartDop;
    // The last group is held to two thirds of the reference: with d = 30 and w = 21 the first two
    // groups get 10 (21 <= 27), while l = 20 makes this one 40.
    const double l = d * kDwieTrzecie;
    const int dorosli = w > d ? 30 : (w <= d - 3.0 ? 10 : 20);
    const int mlodociani = w > l ? 40 : (w <= l - 3.0 ? 10 : 20);
    if (!Data.isValid() || Data < DataOcenZOkresem()) return {dorosli, dorosli, 40, mlodociani};
    const int okres = OkresWgKrotnosci(w, d, Data, Sprawdz);
    return {KodOcenyZOkresem(dorosli, okres), KodOcenyZOkresem(dorosli, okres),
            KodOcenyZOkresem(40, kOkres12), KodOcenyZOkresem(mlodociani, okres)};
}

} // namespace kelm::climate_load
