// The energy-expenditure measurement card and what its printouts compute.

#include "factors/climate_load/rules/physical_effort.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

constexpr qsizetype kDlugoscCzynnosci = 40;
constexpr double kUdzial6h = 0.75;

// A divisor of 0 gives 0, so a limit stored as 0 shows up in the printout as no multiple instead
// of as infinity. A negative divisor is not caught here.
double podziel(double a, double b) {
    return b != 0 ? a / b : 0;
}

} // namespace

int JednostkaKartyWysilku(int Zapisana) {
    return Zapisana == jwKcal ? jwKcal : jwKJ;
}

QString JednPomiaruWysilku(int Jednostka) {
    return Jednostka == jwKcal ? u"[kCal]"_s : u"[kJ]"_s;
}

// Both directions use the same factor, so converting there and back returns the value apart from
// rounding: 4.1855 kJ/min becomes 1 kcal/min. Passing an unknown unit is harmless, as the last
// return hands the value back.
double PrzeliczWydatek(double WEMIN, int Z, int Na) {
    if (Z == jwKJ && Na == jwKcal) return WEMIN / kKJNaKcal;
    if (Z == jwKcal && Na == jwKJ) return WEMIN * kKJNaKcal;
    return WEMIN;
}

QString StatusPrzeliczeniaJednostek() {
    return u"Wykonano operację przeliczenia pomiędzy jednostkami pomiarowymi. "_s;
}

std::optional<QString> SprawdzWEMIN(double WEMIN) {
    // Only negative values are refused while typing. A 0 passes here and is flagged later by
    // ObliczKarteWysilku; the same goes for the time.
    if (WEMIN < 0) return u"Do tabeli wprowadzono błędną wartość wydatku energetycznego."_s;
    return std::nullopt;
}

std::optional<QString> SprawdzCzasCzynnosci(int T) {
    if (T < 0) return u"Wartość czasu nie może być ujemna."_s;
    return std::nullopt;
}

KartaWysilku ObliczKarteWysilku(const QList<CzynnoscWysilku>& Czynnosci, int Jednostka) {
    KartaWysilku k;
    // Starting at 0 with a strict comparison keeps the first of equal activities and leaves
    // CZYNNOSC empty when no activity has a positive expenditure. Example: 60 min at 5 and then
    // 100 min at 3 both give 300, so the first one names the card, the sum is 600, the per-minute
    // maximum 5 and the 6-hour value 450.
    double najwiekszyWE8h = 0;
    for (const CzynnoscWysilku& c : Czynnosci) {
        // The row is only flagged, not skipped: it still enters the maximum and the sum below.
        if (c.T <= 0 || c.WEMIN <= 0) k.Bledne = true;
        k.WARTZMNAMIN = std::max(k.WARTZMNAMIN, c.WEMIN);
        if (c.WE8h() > najwiekszyWE8h) {
            najwiekszyWE8h = c.WE8h();
            k.CZYNNOSC = c.CZYNNOSC.left(kDlugoscCzynnosci);
        }
        k.WARTZMNAZMROB += c.WE8h();
    }
    k.WARTZMNA6H = k.WARTZMNAZMROB * kUdzial6h;
    // The unit is recorded and nothing is converted, so the activities must already be in it.
    k.JEDNOSTKA = Jednostka;
    k.Status = k.Bledne ? u"Dla jednej z czynności roboczej podano niewłaściwy "_s
                          u"czas wykonania lub błędną wartość wydatku energetycznego. "_s
                        : u"Zestaw wprowadzonych szczegółowych danych pomiarowych jest poprawny. "_s;
    return k;
}

const LimityWysilku& LimityWydrukuWysilku(int WersjaKarty) {
    // This pins the card to set 1 or 2, so the fallback of LimityWersjiWysilku to the latest set
    // is not relied on.
    return LimityWersjiWysilku(WersjaKarty <= 1 ? 1 : 2);
}

KrotnosciWydrukuWysilku ObliczKrotnosciWydrukuWysilku(int WersjaKarty, double WARTZMNAZMROB,
                                                      double WARTZMNAMIN, double WARTZMNA6H) {
    const LimityWysilku& l = LimityWydrukuWysilku(WersjaKarty);
    KrotnosciWydrukuWysilku k;
    // Each measured value guards its own group of multiples, which otherwise keep the zeros of the
    // struct. The limits are in kJ and no unit is converted here, so the arguments must be in kJ
    // too.
    if (WARTZMNAZMROB > 0) {
        k.Zm8M = podziel(WARTZMNAZMROB, l.ZmianaM);
        k.Zm8K = podziel(WARTZMNAZMROB, l.ZmianaK);
        k.Zm8Kc = podziel(WARTZMNAZMROB, l.ZmianaKC);
    }
    if (WARTZMNAMIN > 0) {
        k.Min = podziel(WARTZMNAMIN, l.MinK);
        // A set without a men's minute limit holds -1 in MinM, and dividing by it would give a
        // negative multiple.
        if (l.MinutaDlaWszystkichDoroslych) {
            k.MinM = podziel(WARTZMNAMIN, l.MinM);
            k.MinKc = podziel(WARTZMNAMIN, l.MinKC);
        }
        k.Ch18Min = podziel(WARTZMNAMIN, l.MinCh18);
        k.Dz18Min = podziel(WARTZMNAMIN, l.MinDz18);
        k.Ch16Min = podziel(WARTZMNAMIN, l.MinCh16);
        k.Dz16Min = podziel(WARTZMNAMIN, l.MinDz16);
    }
    if (WARTZMNA6H > 0) {
        k.Zm6Ch18 = podziel(WARTZMNA6H, l.H6Ch18);
        k.Zm6Dz18 = podziel(WARTZMNA6H, l.H6Dz18);
        k.Zm6Ch16 = podziel(WARTZMNA6H, l.H6Ch16);
        k.Zm6Dz16 = podziel(WARTZMNA6H, l.H6Dz16);
    }
    return k;
}

PasmaWydrukuWysilku DajPasmaWydrukuWysilku(const GrupyWysilku& G) {
    // The values are matched to the fields of PasmaWydrukuWysilku by position, so reordering that
    // struct would swap the bands.
    return {G.Mezczyzni, G.Kobiety || G.KobCiez, G.Mlodociani()};
}

} // namespace kelm::climate_load
