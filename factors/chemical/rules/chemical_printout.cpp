/*
 * Turns a stored card row into finished texts for the printed card, so that the caller only lays
 * them out. WynikiDoWydruku goes through the possible lines in their fixed order: a lambda writes
 * the limit lines, while the combined-exposure line and the two yes/no lines are filled by hand.
 * Which of them appear depends on the card version, the options and the values present. The
 * sample-table helpers work apart from it, and nothing here keeps state between calls.
 */
#include "factors/chemical/rules/chemical_printout.h"

#include "core/number_format.h"
#include "factors/chemical/rules/sampling.h"

namespace kelm::chemical {

using namespace Qt::Literals::StringLiterals;

namespace {
const QString kJednostkaChem = u"mg/m³"_s;
const QString kBrakWydruk = u" - "_s;
} // namespace

QString TakNie(const QString& Znacznik) {
    if (Znacznik == u"T"_s) return u"Tak"_s;
    if (Znacznik == u"N"_s) return u"Nie"_s;
    return {};
}

TabelaWynikowChem WynikiDoWydruku(const KartaChemWydruk& K, const OpcjeWydrukuChem& O, int Wersja) {
    const bool wersja2 = Wersja > 1;
    TabelaWynikowChem t;
    const QString nazwy[3] = {u"NDS"_s, u"NDSCh"_s, u"NDSP"_s};
    const QString wskaznik =
        wersja2 ? u"Wskaźnik narażenia ze względu na "_s : u"Wskaźnik ekspozycji ze względu na "_s;
    // The index i picks the same limit in each array and also fixes Lp, so a skipped limit leaves
    // a gap: without NDSCh the table runs 1, 3. The division by K.Wz[i] relies on the checks above
    // 0 made before each call.
    const auto wiersz = [&](int i) {
        WierszWynikuChem w;
        w.Lp = QString::number(i + 1);
        w.Parametr = wskaznik + nazwy[i];
        w.Dopuszczalna = core::FormatujLiczbe(K.Wz[i]);
        w.Jednostka = kJednostkaChem;
        if (K.Zm[i] >= 0) {
            // The mark goes before the multiple as well, because that is computed from the same
            // measured value.
            const QString przed = wersja2 && K.Pom[i] == 1 ? u"< "_s : QString();
            w.Zmierzona = przed + core::FormatujLiczbe(K.Zm[i]);
            w.Krotnosc = przed + core::FormatujLiczbe(K.Zm[i] / K.Wz[i]);
            if (wersja2 && O.RyzykoCNP && K.NP[i] > 0 && K.Zm[i] > 0)
                w.Zmierzona += u" ± "_s + core::FormatujLiczbe(K.NP[i]);
        } else {
            w.Zmierzona = w.Krotnosc = kBrakWydruk;
        }
        // The bar follows the stored multiple, not the quotient printed in the line; exactly 1
        // gives no bar.
        w.Pasek = K.Kr[i] > 1;
        return w;
    };
    // Version 2 needs a sum above 0 and the option; the first version prints the line whenever
    // there is an NDS limit, even with a sum of 0.
    const bool laczne = wersja2 ? K.NDSLaczKrot > 0 && O.WydrKPLaczNaraz : K.Wz[0] > 0;
    if (K.Wz[0] > 0) t.Wiersze << wiersz(0);
    if (K.Wz[1] > 0) t.Wiersze << wiersz(1);
    if (K.Wz[2] > 0) t.Wiersze << wiersz(2);
    if (laczne) {
        WierszWynikuChem w;
        w.Lp = u"4"_s;
        w.Parametr = u"Łączne narażenie"_s;
        w.Odnosnik = true;
        w.Krotnosc = core::FormatujLiczbe(K.NDSLaczKrot);
        w.Pasek = K.NDSLaczKrot > 1;
        t.Wiersze << w;
    }
    // A measured value of 0 counts as measured, so these two lines still appear.
    if (wersja2 && K.Wz[1] > 0 && K.Zm[1] >= 0) {
        WierszWynikuChem w5;
        w5.Lp = u"5"_s;
        w5.Parametr =
            u"Odstęp między dwoma 15 min. okresami, w których stężenie jest równe NDSCh jest mniejszy niż 1 h"_s;
        w5.Zmierzona = TakNie(K.CzyCzasNDSCh);
        WierszWynikuChem w6;
        w6.Lp = u"6"_s;
        w6.Parametr = u"Stężenie równe NDSCh występuje w środowisku pracy częściej niż dwukrotnie"_s;
        w6.Zmierzona = TakNie(K.CzyStezNDSCh);
        t.Wiersze << w5 << w6;
    }
    t.PrzypisLaczne = laczne;
    t.PrzypisLaczneTekst =
        wersja2
            ? u"nazwy czynników chemicznych wchodzących do łącznego narażenia (numery kart pomiarowych) :"_s
            : u"nazwy czynników chemicznych wchodzących do łącznego narażenia :"_s;
    if (wersja2 && O.RyzykoCNP) t.UwagaCNP = u"(*) - "_s + K.PozUfnosc;
    t.ListaSumowanych = wersja2 ? O.WydrKPLaczNaraz : true;
    return t;
}

QString StezenieProbkiWydruk(const QString& Cel, double Stezenie, const int Pom[3]) {
    // Each purpose looks only at its own flag: Pom[1] = 1 does not touch an NDS sample. Pom must
    // point to three values.
    if ((Cel == kNDS && Pom[0] == 1) || (Cel == kNDSCh && Pom[1] == 1) || (Cel == kNDSP && Pom[2] == 1))
        return u"p.o.m."_s;
    return core::FormatujLiczbe(Stezenie);
}

QList<QString> NaglowekCzasuWydruk(const QString& Wariant, bool WzorDozym) {
    // This variant is tested first, so WzorDozym has no effect on it. The empty third entry keeps
    // the head at three lines.
    if (Wariant == kStacj) return {u"naraż."_s, u"[min]"_s, QString()};
    if (WzorDozym) return {u"poboru/"_s, u"naraż."_s, u"[min]"_s};
    return {u"poboru"_s, u"próbki"_s, u"[min]"_s};
}

} // namespace kelm::chemical
