/*
 * Turns multiples of limit values, substance bits and hazard categories into ratings of the worker
 * groups. UstawOcenyRyzyka rates the values of the entry panel and can add a period,
 * ObliczRyzykoChem rates stored values with plain levels, and OcenRyzykoKategorii covers agents
 * without limits. They share the bit tests, and the first two start from PoziomKrotnosci and then
 * apply overrides whose order matters, as a later one replaces an earlier one. No state is kept
 * between calls.
 */
#include "factors/chemical/rules/chemical_rating.h"

#include <algorithm>

namespace kelm::chemical {

using namespace Qt::Literals::StringLiterals;

int WersjaKartyChem(const QDate& Data) {
    // An invalid date passes both tests and gives 3. A boundary day belongs to the newer version,
    // so 2003-06-19 gives 2.
    if (Data.isValid() && Data < QDate(2003, 6, 19)) return 1;
    if (Data.isValid() && Data < QDate(2005, 3, 30)) return 2;
    return 3;
}

int WersjaKartyChemPomiaru(const QDate& DataPom) {
    return DataPom.isValid() ? WersjaKartyChem(DataPom) : 0;
}

QDate DataOcenZOkresem() {
    return QDate(2005, 5, 6);
}

int PoziomKrotnosci(double Krotnosc) {
    // Both comparisons are strict: exactly 1 gives 20 and exactly 0.5 gives 10.
    if (Krotnosc > 1) return 30;
    if (Krotnosc > 0.5) return 20;
    return 10;
}

bool SprawdzNiepewnosc(double Krotnosc, double Niepewnosc) {
    const int l = PoziomKrotnosci(Krotnosc);
    // Testing the two ends is enough because the level never falls as the multiple grows. 0.7 with
    // 0.1 stays at 20 and passes; 0.9 with 0.2 reaches 1.1, level 30, and fails.
    return PoziomKrotnosci(Krotnosc + Niepewnosc) == l && PoziomKrotnosci(Krotnosc - Niepewnosc) == l;
}

bool CzyRakotworczyLubMutagenny(int TypCzyn) {
    return (TypCzyn & 0xC003) != 0;
}
bool CzyRozpuszczalnikOrganiczny(int TypCzyn) {
    return (TypCzyn & 0x100) != 0;
}
bool CzyZakazanyDlaMlodocianychLubKobiet(int TypCzyn) {
    return (TypCzyn & 0x600) != 0;
}

int KodOceny(int Poziom, const QString& Okres) {
    // The digits are joined as text, so a leading zero survives: 30 with "01" gives 3001, not 301.
    return Okres.isEmpty() ? Poziom : QString(QString::number(Poziom) + Okres).toInt();
}

MaksKrotnosc DajMaxKrotnosc(const WierszKrotnosci& NDS, const WierszKrotnosci& NDSCh,
                            const WierszKrotnosci& NDSP, std::optional<double> Suma, bool RyzykoCNP) {
    MaksKrotnosc m;
    // NDS always leads when it has a multiple; NDSCh and NDSP take the lead when not smaller.
    const auto wez = [&](const WierszKrotnosci& w, bool zawsze) {
        // On a tie the later row takes over, and its uncertainty then decides Stabilna.
        if (!w.Krotnosc || (!zawsze && *w.Krotnosc < m.Wartosc)) return;
        m.Wartosc = *w.Krotnosc;
        if (RyzykoCNP) m.Stabilna = SprawdzNiepewnosc(m.Wartosc, w.Niepewnosc);
    };
    wez(NDS, true);
    wez(NDSCh, false);
    wez(NDSP, false);
    // The sum brings no uncertainty of its own, so Stabilna keeps the answer of the row that led
    // before.
    if (Suma && *Suma > m.Wartosc) m.Wartosc = *Suma;
    return m;
}

OcenyGrup UstawOcenyRyzyka(const DaneOcenyChem& d, const SprawdzPoprzPomiar& Sprawdz) {
    int b = PoziomKrotnosci(d.Krotnosc);
    // A ticked condition gives 30 already at a multiple of exactly 1, where PoziomKrotnosci alone
    // gives 20.
    if (d.WarunekNDSCh && d.KrotnoscNDSCh && *d.KrotnoscNDSCh >= 1) b = 30;
    OcenyGrup o{b, b, b, b};
    const bool rakotworczy = CzyRakotworczyLubMutagenny(d.TypCzyn);
    if (rakotworczy) {
        o.M = 30;
        // Only a multiple strictly between 0 and 0.1 lowers the rating; 0 or a missing multiple
        // keeps 30.
        if (d.Wersja == 3 && d.KrotnoscNDS && *d.KrotnoscNDS > 0 && *d.KrotnoscNDS < 0.1) o.M = 20;
    }
    if (CzyRozpuszczalnikOrganiczny(d.TypCzyn) && d.KrotnoscNDS && *d.KrotnoscNDS > 0.66) o.KC = 30;
    // Must follow the solvent rule, so that 40 replaces its 30.
    if (CzyZakazanyDlaMlodocianychLubKobiet(d.TypCzyn)) o.KC = o.Ml = 40;
    o.K = o.M;

    if (!d.DataPom.isValid() || d.DataPom < DataOcenZOkresem()) return o;
    QString okres;
    if (d.JestNDSP) {
        okres = u"01"_s;
    } else if (d.KrotnoscOkresu <= 0.1 && Sprawdz && Sprawdz(u"0.1"_s, rakotworczy ? 6 : 24)) {
        // Needs a multiple of at most 0.1 and a callback that confirms; with an empty callback the
        // month rule below applies.
        okres = u"99"_s;
    } else {
        const int miesiace = d.KrotnoscOkresu > 0.5 ? 12 : 24;
        // A multiple of 0.6 gives "12", or "3" for a carcinogen; 0.4 gives "24" or "6". Level 20
        // with "12" becomes 2012.
        okres = QString::number(rakotworczy ? miesiace / 4 : miesiace);
    }
    return {KodOceny(o.M, okres), KodOceny(o.K, okres), KodOceny(o.KC, okres), KodOceny(o.Ml, okres)};
}

std::optional<OcenyGrup> OcenRyzykoKategorii(const QString& Kategoria, int Q, int D, int V, int TypCzyn) {
    // A value of -1 (none) fails both tests and so counts like low.
    const bool pyliLubLotny = D >= 1 || V >= 1;
    int poziom = 0;
    if (Kategoria == u"A"_s)
        poziom = 10;
    else if (Kategoria == u"B"_s)
        poziom = Q == 2 && (D >= 1 || V == 2) ? 20 : 10;
    else if (Kategoria == u"C"_s)
        poziom = Q == 2 ? (pyliLubLotny ? 30 : 10) : Q == 1 ? (pyliLubLotny ? 20 : 10) : 10;
    else if (Kategoria == u"D"_s)
        poziom = Q <= 0 ? (D == 2 || V >= 1 ? 20 : 10) : (pyliLubLotny ? 30 : 20);
    else if (Kategoria == u"E"_s)
        poziom = 30;
    else
        return std::nullopt;
    // The carcinogen bits change only the ratings of men and women, the 0x600 bits only those of
    // pregnant women and juveniles.
    const int m = CzyRakotworczyLubMutagenny(TypCzyn) ? 30 : poziom;
    const int k = CzyZakazanyDlaMlodocianychLubKobiet(TypCzyn) ? 40 : poziom;
    return OcenyGrup{m, m, k, k};
}

int LotnoscCieczy(std::optional<double> TempWrzenia, std::optional<double> TempRobocza) {
    if (!TempWrzenia || !TempRobocza) return -1;
    const double tw = *TempWrzenia, tr = *TempRobocza;
    // At a working temperature of 20 the right side is 150, so boiling up to 50 gives 2; the next
    // test has 300, so up to 150 gives 1.
    if (3 * tw <= 5 * tr + 50) return 2;  // Tw <= 5/3 Tr + 50/3
    if (2 * tw <= 5 * tr + 200) return 1; // Tw <= 2.5 Tr + 100
    return 0;
}

double KrotnoscLimitu(double Zmierzony, double Limit) {
    // A measured 0 gives the multiple 0, which stays distinct from the -1 for none.
    return Limit != -1 && Limit != 0 && Zmierzony >= 0 ? Zmierzony / Limit : -1;
}

double DajKrotnChem(const PomiarChem& P) {
    // Without any usable limit the result stays 0, while KrotnoscLimitu would give -1.
    double r = 0;
    if (P.NDSWz != -1 && P.NDSWz != 0) r = P.NDSZm / P.NDSWz;
    for (const auto& [zm, wz] : {std::pair{P.NDSChZm, P.NDSChWz}, std::pair{P.NDSPZm, P.NDSPWz}})
        if (wz != -1 && wz != 0) r = std::max(r, zm / wz);
    return r;
}

double DajMaxKrotnGrupChem(const PomiarChem& P) {
    const double r = DajKrotnChem(P);
    return P.CzySum == u"T"_s && r >= 0 && r < P.NDSLaczKrot ? P.NDSLaczKrot : r;
}

OcenyGrup ObliczRyzykoChem(const PomiarChem& P) {
    const double mNDS = KrotnoscLimitu(P.NDSZm, P.NDSWz);
    double m = std::max({mNDS, KrotnoscLimitu(P.NDSPZm, P.NDSPWz), KrotnoscLimitu(P.NDSChZm, P.NDSChWz)});
    if (P.CzySum == u"T"_s) m = std::max(m, P.NDSLaczKrot);
    // With nothing measured and no sum m is -1, which falls into level 10.
    int l = PoziomKrotnosci(m);
    if ((P.CzyCzasNDSCh == u"T"_s || P.CzyStezNDSCh == u"T"_s) && P.NDSChWz != -1 && P.NDSChWz != 0 &&
        P.NDSChZm / P.NDSChWz >= 1)
        l = 30;
    OcenyGrup o{l, l, l, l};
    if (CzyRakotworczyLubMutagenny(P.TypCzyn)) {
        o.M = o.K = 30;
        if (P.Wersja == 3 && mNDS > 0 && mNDS < 0.1) o.M = o.K = 20;
    }
    if (CzyRozpuszczalnikOrganiczny(P.TypCzyn) && mNDS > 0.66) o.KC = 30;
    if (CzyZakazanyDlaMlodocianychLubKobiet(P.TypCzyn)) o.KC = o.Ml = 40;
    return o;
}

int OcenaKompleksowa(const OcenyGrup& Oceny, const int (&Zatrudnieni)[4]) {
    const int oceny[4] = {Oceny.M, Oceny.K, Oceny.KC, Oceny.Ml};
    int wynik = 0;
    // Groups without employees are passed over: ratings 20, 20, 40, 40 with only men employed give
    // 20.
    for (int i = 0; i < 4; ++i)
        if (Zatrudnieni[i] > 0) wynik = std::max(wynik, oceny[i]);
    return wynik;
}

} // namespace kelm::chemical
