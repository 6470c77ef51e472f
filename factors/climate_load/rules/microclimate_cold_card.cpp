// Cold measurement cards: field checks, the walking speed rule and the card summaries.

#include "factors/climate_load/rules/microclimate_cold.h"

#include "core/delphi.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

bool MAkceptowane(std::optional<double> M) {
    // The test for a value comes first, so an empty M is refused without being read. The three
    // functions that depend on M share this range.
    return M && *M >= 58.0 && *M <= 400.0;
}

double ZaokraglijDoDziesiatych(double X) {
    // Values rounded here can be compared with ==, because equal tenths come out of the same
    // division as the same double.
    return double(core::Round(X * 10.0)) / 10.0;
}

// These sentences end in spaces because the summaries join them without adding separators.
const QString kWykonano = u"Wykonano obliczenia na danych szczegółowych.  "_s;
const QString kBladDanych = u"We wprowadzonych danych wystąpił błąd.  "_s;
const QString kNiekompletne = u"Niekompletne dane pomiarowe.  "_s;

QString ZdanieCzasu(double T) {
    // Called just when the sum differs from 480, so the second sentence covers sums that are too
    // short, including 0.
    if (T > 480.0) return u"Suma czasu ekspozycji poszczególnych czynności nie może przekraczać 480 min. "_s;
    return u"Suma czasu ekspozycji poszczególnych czynności powinna wynosić 480 min. "_s;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Field checks

QString SprawdzTPOMZimny(double TPOM) {
    // Like the checks below, this tests for acceptance, so a NaN fails the comparison and is
    // refused.
    if (TPOM >= 15.0) return {};
    return u"Wartość czasu ekspozycji pojedynczej czynnośći nie może być mniejsza od 15 min."_s;
}

QString SprawdzVARZimny(double VAR) {
    if (VAR >= 0.4 && VAR <= 18.0) return {};
    return u"Względna prędkość powietrza musi zawierać się w przedziale od 0.4 do 18 m/s"_s;
}

QString SprawdzTAZimny(double TA) {
    if (TA < 10.0) return {};
    return u"Temperatura powietrza musi być mniejsza niż 10°C"_s;
}

QString SprawdzMZimny(std::optional<double> M) {
    if (MAkceptowane(M)) return {};
    return u"Tempo metabolizmu musi zawierać się w przedziale od 58 do 400 W/m2 "_s;
}

QString SprawdzPZimny(double P) {
    if (P > 0.0) return {};
    return u"Przepuszczalność powietrzna odzieży musi być większa od zera."_s;
}

double PredkoscChodzeniaDlaM(double M) {
    // Rounding comes before the cap. M 165 gives 107 x 0.0052 = 0.5564, so 0.6; M 300 gives
    // 1.2584, rounded to 1.3 and cut to 1.2.
    const double v = ZaokraglijDoDziesiatych((M - 58.0) * 0.0052);
    return v > kMaksPredkoscChodzenia ? kMaksPredkoscChodzenia : v;
}

QString SprawdzVWALKZimny(std::optional<double> M, double VWALK) {
    // Has to stay first: the maximum is accepted even when M is empty or out of range.
    if (VWALK == kMaksPredkoscChodzenia) return {};
    if (VWALK > kMaksPredkoscChodzenia)
        return u"Maksymalna wartość parametru: Prędkość chodzenia to 1.2 m/s"_s;
    if (!MAkceptowane(M))
        return u"W celu walidacji parametru \"Prędkość chodzenia\" należy określić tempo metabolizmu."_s;
    // M may be read here because MAkceptowane has already excluded an empty one.
    const double v = PredkoscChodzeniaDlaM(*M);
    // Once v(M) reaches the cap, no lower bound applies. At M 165 a speed of 0.5 is refused
    // against 0.6, while at M 300 it passes.
    if (v < kMaksPredkoscChodzenia && VWALK < v)
        return u"Minimalna wartość parametru: Prędkość chodzenia to "_s + core::FloatToStr(v) + u" m/s"_s;
    return {};
}

std::optional<double> PoprawionaPredkoscChodzenia(double M, std::optional<double> VWALK) {
    // An M that fails its own check must not change the speed, and a row without a speed is not
    // given one.
    if (!MAkceptowane(M) || !VWALK) return std::nullopt;
    const double v = PredkoscChodzeniaDlaM(M);
    // Both sides are in tenths, so the exact comparison holds: at M 165 an entered 0.64 counts as
    // 0.6 and is left as it is.
    if (ZaokraglijDoDziesiatych(*VWALK) == v) return std::nullopt;
    return v;
}

QString KomunikatZmianyPredkosciChodzenia(double V) {
    return u"Zmieniono wartość parametru: Prędkość chodzenia na wartość: "_s + core::FloatToStr(V) +
           u" m/s"_s;
}

// ---------------------------------------------------------------------------------------
// Card summaries

KartaWCI ObliczKarteWCI(const QList<WierszWCI>& Wiersze) {
    KartaWCI k;
    // Starting from the first row keeps the three values from one real row even when no WCI is
    // above 0. With no rows they stay 0.
    if (!Wiersze.isEmpty()) {
        k.WARTZM = Wiersze.first().WARTZM;
        k.VAR = Wiersze.first().VAR;
        k.TA = Wiersze.first().TA;
    }
    for (const WierszWCI& w : Wiersze) {
        k.CzasEksp += w.TPOM;
        // Strictly greater, so the earliest of equal rows is kept, and VAR and TA move together
        // with WARTZM. Among WCI 900, 1300, 1300 the second row wins.
        if (w.WARTZM > k.WARTZM) {
            k.WARTZM = w.WARTZM;
            k.VAR = w.VAR;
            k.TA = w.TA;
        }
    }
    // The texts quote the bounds 600 and 1200 while the card classifies at 1200 and 2000.
    k.Status = kWykonano;
    // The bounds are half-open: exactly 1200 gives the shortened exposure and exactly 2000 the
    // forbidden one.
    if (k.WARTZM < 1200.0)
        k.Status += u"Dozwolona ekspozycja ciągła (WCI < 600).  "_s;
    else if (k.WARTZM < 2000.0)
        k.Status += u"Dozwolona ekspozycja skrócona (600 < WCI < 1200).  "_s;
    else
        k.Status += u"Ekspozycja zabroniona (WCI > 1200).  "_s;
    return k;
}

KartaIREQ ObliczKarteIREQ(int Wersja, const QList<WierszIREQ>& Wiersze) {
    KartaIREQ k;
    double sumaIcl = 0, sumaIclMin = 0, sumaIclN = 0;
    bool niekompletne = false;
    // A start value far above any air temperature, so the first outdoor row with a twc replaces
    // it. Reaching the end unchanged means there was no such row.
    const double kBrakZewn = 10000.0;
    double twc = kBrakZewn; // version 3: the coldest outdoor row
    for (const WierszIREQ& w : Wiersze) {
        k.CzasEksp += w.TPOM;
        const bool zewn = w.PRACANAZEWN == 1;
        // One outdoor row is enough to mark the whole card, even if its pWCI is missing.
        if (zewn) k.PRACANAZEWN = 1;
        // A row whose computation gave nothing makes the card incomplete; it adds nothing.
        if (!w.pICLmin || !w.pICLn || (zewn && !w.pWCI)) niekompletne = true;
        sumaIcl += w.ICL * w.TPOM;
        // An empty result counts as 0 in this sum while the row's TPOM remains in the divisor, so
        // the averages of a card with niekompletne set are not representative.
        sumaIclMin += w.pICLmin.value_or(0.0) * w.TPOM;
        sumaIclN += w.pICLn.value_or(0.0) * w.TPOM;
        if (!zewn || !w.pWCI) continue;
        if (Wersja == 3) {
            // In version 3 pWCI carries twc, where the lowest is the worst. The allowed time is
            // taken from the same row, so it belongs to the temperature stored; equal rows keep
            // the first.
            if (*w.pWCI < twc) {
                twc = *w.pWCI;
                k.DOZWCZAS = w.pTallowed;
            }
        } else if (*w.pWCI > k.WARTZM) {
            k.WARTZM = *w.pWCI;
        }
    }
    // Turns the start value back into 0, the value used for no outdoor work, so 10000 does not
    // leave this function.
    if (Wersja == 3) k.WARTZM = twc == kBrakZewn ? 0.0 : twc;
    // Without any exposure time there is nothing to weight by; the time sentence says why.
    if (k.CzasEksp != 0.0) {
        // Averages weighted by exposure time: ICL 1 for 120 min and 2 for 360 min give (120 + 720)
        // / 480 = 1.75.
        k.ICLR = sumaIcl / k.CzasEksp;
        k.IREQMIN = sumaIclMin / k.CzasEksp;
        k.IREQN = sumaIclN / k.CzasEksp;
    }
    QString uwagi = niekompletne ? kNiekompletne : QString();
    // Exact comparison works for whole minutes, which a double adds without error. A card without
    // rows has sum 0 and so is flagged too.
    const bool zlyCzas = k.CzasEksp != 480.0;
    if (zlyCzas) uwagi += (Wersja == 3 ? u" "_s : QString()) + ZdanieCzasu(k.CzasEksp);
    k.Blad = niekompletne || zlyCzas;
    k.Status = kWykonano;
    // The opening sentence stays even on an error; the remarks follow it, missing data before the
    // time sentence.
    if (k.Blad) k.Status += kBladDanych + uwagi;
    return k;
}

} // namespace kelm::climate_load
