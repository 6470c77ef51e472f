/*
 * Turns the measured and admissible levels of one measurement into multiples per worker group,
 * then reduces them to the highest one over chosen groups. The Krotnosci functions fill two sets:
 * Maks, the largest multiple over the rated parameters, and Wyb, which leaves out the peak and
 * maximum levels. The DajMaxKrotnGrup overloads recompute the multiples on each call and mostly
 * pick from Maks by flag, while the one for onerous infrasound applies the flags itself. Nothing
 * is kept between calls, so the order of calls does not matter.
 */
#include "factors/noise/rules/multiples.h"

#include "core/utils.h"

#include <algorithm>
#include <initializer_list>

namespace kelm::noise {

namespace {

using core::KrotnoscCisn;
using core::KrotnoscEnerg;
using core::najwieksza;

// The highest group multiple over the groups flagged; men and women share one value.
float najwiekszaWGrupach(const KrotnosciGrup& g, FlagiGrup f) {
    // With no flag set nothing raises this start value, so the result is 0, which a caller cannot
    // tell from multiples that are all 0.
    float wynik = 0;
    if (f.M > 0 || f.K > 0) wynik = std::max(wynik, g.M);
    if (f.KC > 0) wynik = std::max(wynik, g.KC);
    if (f.Ml > 0) wynik = std::max(wynik, g.Ml);
    return wynik;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Harmful noise

KrotnosciPomiaru KrotnosciHalasFiz(const DaneHalasFiz& d) {
    // Period 1 has no separate peak and maximum limits for pregnant women and juveniles.
    const float szczKM = d.Wersja == 1 ? d.DopSzcz : d.DopSzczKM;
    const float maksKM = d.Wersja == 1 ? d.DopMaks : d.DopMaksKM;
    const float b = KrotnoscCisn(d.ZmSzcz, d.DopSzcz), c = KrotnoscCisn(d.ZmMaks, d.DopMaks);
    const float bKM = KrotnoscCisn(d.ZmSzcz, szczKM), cKM = KrotnoscCisn(d.ZmMaks, maksKM);
    KrotnosciPomiaru k;
    // Wyb takes the exposure level alone. When a peak or maximum level dominates, Maks rises above
    // it and Wyb stays.
    k.Wyb.M = k.Wyb.K = KrotnoscEnerg(d.ZmPoz, d.DopPoz);
    k.Wyb.KC = KrotnoscEnerg(d.ZmPoz, d.DopPozK);
    k.Wyb.Ml = KrotnoscEnerg(d.ZmPoz, d.DopPozM);
    k.Maks.M = k.Maks.K = najwieksza({k.Wyb.M, b, c});
    // Pregnant women and juveniles share the peak and maximum multiples, so their results can
    // differ only through the exposure limits DopPozK and DopPozM.
    k.Maks.KC = najwieksza({k.Wyb.KC, bKM, cKM});
    k.Maks.Ml = najwieksza({k.Wyb.Ml, bKM, cKM});
    return k;
}

float DajMaxKrotnGrup(const DaneHalasFiz& Dane, FlagiGrup Flagi) {
    return najwiekszaWGrupach(KrotnosciHalasFiz(Dane).Maks, Flagi);
}

// ---------------------------------------------------------------------------------------
// Onerous noise

KrotnosciPomiaru KrotnosciHalasUc(const DaneHalasUc& d) {
    // One exposure limit serves every group here, so this multiple enters both results below and
    // fills the whole of Wyb.
    const float a = KrotnoscEnerg(d.ZmPoz, d.DopPoz);
    const float b = KrotnoscCisn(d.ZmSzcz, d.DopSzcz), c = KrotnoscCisn(d.ZmMaks, d.DopMaks);
    const float bKM = KrotnoscCisn(d.ZmSzcz, d.DopSzczKM), cKM = KrotnoscCisn(d.ZmMaks, d.DopMaksKM);
    KrotnosciPomiaru k;
    k.Maks.M = k.Maks.K = najwieksza({a, b, c});
    // Pregnant women and juveniles are rated on all five multiples in every period; their
    // stored multiple is the same value, so that it matches the rating shown.
    k.Maks.KC = k.Maks.Ml = najwieksza({a, b, c, bKM, cKM});
    k.Wyb.M = k.Wyb.K = k.Wyb.KC = k.Wyb.Ml = a;
    return k;
}

float DajMaxKrotnGrup(const DaneHalasUc& Dane, FlagiGrup Flagi) {
    return najwiekszaWGrupach(KrotnosciHalasUc(Dane).Maks, Flagi);
}

// ---------------------------------------------------------------------------------------
// Harmful infrasound

KrotnosciPomiaru KrotnosciHalasInfraFiz(const DaneHalasInfraFiz& d) {
    // The multiples start at 0, and the band loop relies on that because it accumulates the
    // maximum directly in these fields.
    KrotnosciPomiaru k;
    if (d.Wersja == 1) {
        for (const PasmoInfraFiz& p : d.Pasma) {
            const float poz = KrotnoscCisn(p.ZmPoz, p.DopPoz), pozKM = KrotnoscCisn(p.ZmPoz, p.DopPozKM);
            // The maximum level of a band has one limit for all groups, so this value counts
            // towards both M and KC, while the band level is rated against two limits.
            const float maks = KrotnoscCisn(p.ZmMaks, p.DopMaks);
            k.Maks.M = najwieksza({k.Maks.M, poz, maks});
            k.Maks.KC = najwieksza({k.Maks.KC, pozKM, maks});
            k.Wyb.M = std::max(k.Wyb.M, poz);
            k.Wyb.KC = std::max(k.Wyb.KC, pozKM);
        }
    } else {
        // Wyb has to be set before Maks here, because Maks starts from it and adds the peak level.
        k.Wyb.M = KrotnoscEnerg(d.RPozG, d.DopRPozG);
        k.Wyb.KC = KrotnoscEnerg(d.RPozG, d.DopRPGKM);
        k.Maks.M = std::max(k.Wyb.M, KrotnoscCisn(d.SzczPoz, d.DopSzcz));
        k.Maks.KC = std::max(k.Wyb.KC, KrotnoscCisn(d.SzczPoz, d.DopSzczKM));
    }
    // Both branches fill only M and KC. These copies must stay after them, or K and Ml would keep
    // their 0.
    k.Maks.K = k.Maks.M;
    k.Maks.Ml = k.Maks.KC;
    k.Wyb.K = k.Wyb.M;
    k.Wyb.Ml = k.Wyb.KC;
    return k;
}

float DajMaxKrotnGrup(const DaneHalasInfraFiz& Dane, FlagiGrup Flagi) {
    return najwiekszaWGrupach(KrotnosciHalasInfraFiz(Dane).Maks, Flagi);
}

// ---------------------------------------------------------------------------------------
// Onerous infrasound

namespace {

float najwiekszaPasmInfraUc(const DaneHalasInfraUc& d) {
    float wynik = 0;
    for (const PasmoInfraUc& p : d.Pasma)
        wynik = najwieksza({wynik, KrotnoscCisn(p.ZmPoz, p.DopPoz), KrotnoscCisn(p.ZmMaks, p.DopMaks)});
    return wynik;
}

// Any PracaKonc other than 1 gives 0, which can never win a maximum, so the callers need no
// separate case for it.
float krotnoscTe(const DaneHalasInfraUc& d) {
    return d.PracaKonc == 1 ? KrotnoscEnerg(d.RPozGTe, d.DopRPozGTe) : 0.0f;
}

} // namespace

KrotnosciPomiaru KrotnosciHalasInfraUc(const DaneHalasInfraUc& d) {
    KrotnosciPomiaru k;
    if (!InfraUcOceniana(d.Wersja)) return k;
    if (d.Wersja == 1) {
        k.Maks.M = k.Maks.K = k.Maks.KC = k.Maks.Ml = najwiekszaPasmInfraUc(d);
    } else {
        k.Maks.M = k.Maks.K = std::max(KrotnoscEnerg(d.RPozG8h, d.DopRPozG8h), krotnoscTe(d));
        // Starting from Maks.M brings in the adult multiple and the RPozGTe one, so this result is
        // never below the adults'. The line above must therefore run first.
        k.Maks.KC = k.Maks.Ml = std::max(KrotnoscEnerg(d.RPozG8h, d.DopRPozG8hKM), k.Maks.M);
    }
    // Filled in version 1 as well, although Maks then comes from the bands.
    k.Wyb.M = k.Wyb.K = KrotnoscEnerg(d.RPozG8h, d.DopRPozG8h);
    k.Wyb.KC = k.Wyb.Ml = KrotnoscEnerg(d.RPozG8h, d.DopRPozG8hKM);
    return k;
}

float DajMaxKrotnGrup(const DaneHalasInfraUc& d, FlagiGrup f) {
    if (!InfraUcOceniana(d.Wersja)) return 0;
    if (d.Wersja == 1) return najwiekszaPasmInfraUc(d);
    // This multiple counts whatever the flags are, so even with no flag set the result can be
    // above 0. The flagged groups below are rated against their own limit only: with 2.0 against
    // the adult limit and 1.5 against the other, flagging KC alone gives 1.5, while the stored
    // Maks.KC is 2.0.
    float wynik = krotnoscTe(d);
    if (f.M > 0 || f.K > 0) wynik = std::max(wynik, KrotnoscEnerg(d.RPozG8h, d.DopRPozG8h));
    if (f.KC > 0 || f.Ml > 0) wynik = std::max(wynik, KrotnoscEnerg(d.RPozG8h, d.DopRPozG8hKM));
    return wynik;
}

// ---------------------------------------------------------------------------------------
// Ultrasound

KrotnosciPomiaru KrotnosciHalasUltra(const DaneHalasUltra& d) {
    KrotnosciPomiaru k;
    if (d.Wersja == 1) {
        for (const PasmoTercjowe& p : d.Pasma) {
            k.Maks.M = std::max(k.Maks.M, KrotnoscCisn(p.ZmPoz, p.DopPoz));
            k.Maks.KC = std::max(k.Maks.KC, KrotnoscCisn(p.ZmPoz, p.DopPozK));
            k.Maks.Ml = std::max(k.Maks.Ml, KrotnoscCisn(p.ZmPoz, p.DopPozM));
        }
        k.Maks.K = k.Maks.M;
        // The whole set is copied, so K must already hold its value from M.
        k.Wyb = k.Maks;
        return k;
    }
    // Only the first kPasmaTercjowe2 entries of the band array are read; later entries have no
    // influence outside version 1.
    for (int i = 0; i < kPasmaTercjowe2; ++i) {
        const PasmoTercjowe& p = d.Pasma[i];
        const float maks = KrotnoscCisn(p.LMaks, p.DopMaks);
        // Only version 4 rates the maximum level of pregnant women against a limit of its own;
        // otherwise they share the adults' multiple, as juveniles do in every version.
        const float maksK = d.Wersja == 4 ? KrotnoscCisn(p.LMaks, p.DopMaksK) : maks;
        const float eq = KrotnoscEnerg(p.Leq, p.DopPoz), eqK = KrotnoscEnerg(p.Leq, p.DopPozK);
        const float eqM = KrotnoscEnerg(p.Leq, p.DopPozM);
        k.Maks.M = najwieksza({k.Maks.M, maks, eq});
        k.Maks.KC = najwieksza({k.Maks.KC, maksK, eqK});
        k.Maks.Ml = najwieksza({k.Maks.Ml, maks, eqM});
        k.Wyb.M = std::max(k.Wyb.M, eq);
        k.Wyb.KC = std::max(k.Wyb.KC, eqK);
        k.Wyb.Ml = std::max(k.Wyb.Ml, eqM);
    }
    k.Maks.K = k.Maks.M;
    k.Wyb.K = k.Wyb.M;
    return k;
}

float DajMaxKrotnGrup(const DaneHalasUltra& Dane, FlagiGrup Flagi) {
    return najwiekszaWGrupach(KrotnosciHalasUltra(Dane).Maks, Flagi);
}

int DajPasmoPrzekrMaks(const DaneHalasUltra& Dane) {
    float najwiekszePrzekr = 0;
    int wynik = -1;
    for (int i = 0; i < kPasmaTercjowe; ++i) {
        const PasmoTercjowe& p = Dane.Pasma[i];
        // The excess is compared in decibels, not as a multiple. The strict comparison keeps the
        // earlier band on a tie: excesses of 2, 5 and 5 give index 1.
        if (p.ZmMaks > p.DopMaks && p.ZmMaks - p.DopMaks > najwiekszePrzekr) {
            najwiekszePrzekr = p.ZmMaks - p.DopMaks;
            wynik = i;
        }
    }
    return wynik;
}

} // namespace kelm::noise
