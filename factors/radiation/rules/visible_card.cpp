/*
 * Works out a visible-radiation card from its detailed measurement rows. ObliczKarteWidz checks
 * and prints the rows, lets WybierzReprezentantowWidz pick the row with the highest multiple for
 * the photochemical and for the thermal hazard, and copies those two into the card with their
 * limits and a text summary. Rows are told apart by comparing their hazard text with two
 * constants, so a row with any other text is printed but never chosen.
 */
#include "factors/radiation/rules/visible_card.h"

#include "core/delphi.h"
#include "factors/radiation/rules/visible_radiation.h"

using namespace Qt::StringLiterals;

namespace kelm::radiation {

namespace {

const QString kFotochemWidz = QString::fromUtf16(kZagrFotochem);
const QString kTermWidz = QString::fromUtf16(kZagrTerm);

// The dash counts are the column widths 3, 6, 12, 8, 13, 8, 6, 19 and 9; the heading lines and the
// row format in ObliczKarteWidz must keep the same widths.
const QString kLiniaRamkiWidz =
    u"|---|------|------------|--------|-------------|--------|------|-------------------|---------|"_s;

} // namespace

// The limit depends on the row's own time and source size. An unknown hazard leaves it at 0, which
// yields a multiple of 0 rather than a division by zero.
double KrotnoscWierszaWidz(int Wariant, const WierszKartyWidz& W) {
    double dop = 0;
    if (W.Zagr == kFotochemWidz) dop = DajWartDopFotochem(Wariant, float(W.T), float(W.WymiarZr));
    else if (W.Zagr == kTermWidz) dop = DajWartDopTerm(Wariant, float(W.T), float(W.WymiarZr));
    return dop != 0 ? W.WartSr / dop : 0.0;
}

// A photochemical row without a positive angular size keeps its present text, as the size decides
// between the symbols. In variant 1 with a size of 11, a time of 10000 s still gives "Lzint" and
// only a longer one "Ls"; a size of 5 gives "Ns" and "Es" instead.
QString ParamWierszaWidz(int Wariant, const QString& Zagr, double T, double Alfa, const QString& Obecny) {
    if (Zagr == kTermWidz) return DajSymbolJednTerm(Wariant);
    if (Zagr != kFotochemWidz || Alfa <= 0) return Obecny;
    const bool duze = Alfa >= 11;
    if (Wariant != 1) return duze ? u"Lb [Wm^-2sr^-1]"_s : u"Eb [Wm^-2]"_s;
    if (T > 10000) return duze ? u"Ls [Wcm^-2sr^-1]"_s : u"Es [µWcm^-2]"_s;
    return duze ? u"Lzint [Jcm^-2sr^-1]"_s : u"Ns [Jcm^-2]"_s;
}

ReprezentanciWidz WybierzReprezentantowWidz(int Wariant, const QList<WierszKartyWidz>& Wiersze) {
    ReprezentanciWidz r;
    double maksF = 0, maksT = 0;
    for (int i = 0; i < Wiersze.size(); ++i) {
        const WierszKartyWidz& w = Wiersze[i];
        const double k = KrotnoscWierszaWidz(Wariant, w);
        // With >= and a start of 0, a row whose multiple is 0 can still be chosen, and among
        // equals the last wins: 0.4, 0.7, 0.7 selects the third row.
        if (w.Zagr == kTermWidz && k >= maksT) {
            maksT = k;
            r.IndeksT = i;
            r.NrT = w.PomiarId;
        }
        if (w.Zagr == kFotochemWidz && k >= maksF) {
            maksF = k;
            r.IndeksF = i;
            r.NrF = w.PomiarId;
            r.ParametrF = DajParJednFotochem(Wariant, float(w.T), float(w.WymiarZr));
        }
    }
    return r;
}

WynikKartyWidz ObliczKarteWidz(int Wariant, const QList<WierszKartyWidz>& Wiersze) {
    WynikKartyWidz wynik;
    QStringList& r = wynik.Raport;
    r << kLiniaRamkiWidz
      << u"|Num|Status|Odl. miejsca|Wysokość|   Rodzaj    |  Czas  |Wymiar|      Mierzony     | Wartość |"_s
      << u"|pom|danych|pomiaru od  |miejsca |  narażenia  |  eksp. |kątowy|      parametr     | średnia |"_s
      << u"|   |      |źródła prom.|pomiaru |             |   [s]  |źródła|     i jednostka   |zmierzona|"_s
      << u"|   |      |    [m]     |  [m]   |             |        |[mrad]|                   |         |"_s
      << u"|===|======|============|========|=============|========|======|===================|=========|"_s;
    for (const WierszKartyWidz& w : Wiersze) {
        // Later checks overwrite earlier ones, so a row shows only its highest error number: a
        // zero time together with a zero value gives 4.
        int blad = 0;
        if (w.Zagr.isEmpty()) blad = 1;
        if (w.T == 0) blad = 2;
        if (w.WymiarZr == 0) blad = 3;
        if (w.WartSr == 0) blad = 4;
        if (blad) wynik.Blad = true;
        const QString status = blad ? u"Błąd "_s + QString::number(blad) : u"  OK  "_s;
        r << core::DelphiFormat(u"|%3d|%6s|%12.1f|%8.1f|%13s|%8f|%6f|%19s|%9.2f|"_s,
                                {w.PomiarId, status, w.OdlZr, w.WysZr, w.Zagr, w.T, w.WymiarZr, w.Param, w.WartSr});
    }
    r << kLiniaRamkiWidz << QString();
    if (wynik.Blad)
        r << u"Numery błędów"_s << u"1 - nie określono rodzaju zagrożenia"_s << u"2 - zerowa wartość czasu ekspozycji"_s
          << u"3 - zerowa wartość wymiaru źródła"_s << u"4 - zerowa wartość mierzonego parametru"_s;

    // The choice runs over all rows, including those marked with an error; the error flag does not
    // stop the calculation.
    const ReprezentanciWidz rep = WybierzReprezentantowWidz(Wariant, Wiersze);
    wynik.Reprezentanci = rep;
    KartaWidz& k = wynik.Karta;
    if (rep.IndeksF >= 0) {
        const WierszKartyWidz& w = Wiersze[rep.IndeksF];
        k.WymiarZrF = w.WymiarZr;
        k.T = w.T;
        k.WartZm = w.WartSr;
    }
    // Computed even when no photochemical row was chosen; time and size then keep the card's
    // initial values.
    k.WartZmDop = DajWartDopFotochem(Wariant, float(k.T), float(k.WymiarZrF));
    if (rep.IndeksT >= 0) {
        const WierszKartyWidz& w = Wiersze[rep.IndeksT];
        k.WymiarZrT = w.WymiarZr;
        k.Ti = w.T;
        k.WartZmLs = w.WartSr;
    }
    // Rounded to two decimals by scaling: 12.346 becomes 1234.6, then 1235, then 12.35. The
    // photochemical limit above is not rounded this way.
    k.WartDopLs = double(core::Round(double(DajWartDopTerm(Wariant, float(k.Ti), float(k.WymiarZrT))) * 100)) / 100;
    // The exposure time passed on is the photochemical row's, not the thermal single-exposure time
    // Ti.
    wynik.CzasEksp = k.T;

    r << QString() << u"Informacja podsumowująca (do oceny ryzyka)"_s << u"=========================================="_s
      << u"Zagrożenie fotochemiczne: "_s
      << core::DelphiFormat(u"Wymiar źródła               %6.2f [m]"_s, {k.WymiarZrF})
      << core::DelphiFormat(u"Całkowity czas ekspozycji   %6f [s]"_s, {k.T})
      << DajParJednFotochem(Wariant, float(k.T), float(k.WymiarZrF)) +
             core::DelphiFormat(u":  %6.2f "_s, {k.WartZm});
    // The thermal part is left out when the card has no thermal source size, whereas the
    // photochemical part is always written.
    if (k.WymiarZrT != 0)
        r << u"Zagrożenie termiczne: "_s
          << core::DelphiFormat(u"Wymiar źródła                      %6.2f [m]"_s, {k.WymiarZrT})
          << core::DelphiFormat(u"Czas jednorazowej ekspozycji          %6.2f [s]"_s, {k.Ti})
          << core::DelphiFormat(u"Skuteczna luminancja energetyczna  %6.2f "_s, {k.WartZmLs}) +
                 DajSymbolJednTerm(Wariant);
    wynik.Opis = u"Wykonano obliczenia na danych szczegółowych.  "_s;
    if (wynik.Blad) wynik.Opis += u"Stwierdzono błąd w danych pomiarowych.  "_s;
    return wynik;
}

// Only the two parameters given in joules have a counterpart in watts; any other text returns an
// empty result. The match is exact, so these strings must stay identical to the ones
// ParamWierszaWidz returns.
PrzeliczenieWidz PrzeliczenieDlaParamu(const QString& Param) {
    if (Param == u"Lzint [Jcm^-2sr^-1]"_s) return {u"Skuteczna luminancja energetyczna"_s, u"[Wcm^-2sr^-1]"_s};
    if (Param == u"Ns [Jcm^-2]"_s) return {u"Skuteczne natężenie napromienienia"_s, u"[Wcm^-2]"_s};
    return {};
}

} // namespace kelm::radiation
