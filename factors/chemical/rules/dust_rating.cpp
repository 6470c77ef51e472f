/*
 * Derives the card version, the dust flags, the multiples and the group ratings of dust
 * measurements. The flags looked up by kind and card version feed PoziomyGrup, the shared last
 * step that turns a level, the summed exposure and the flags into four group levels.
 * ObliczOcenePylu reaches it from entered values and adds stability and the period code,
 * ObliczRyzykoPylu from stored values without a period. The functions keep no state between calls
 * apart from the constant flag table.
 */
#include "factors/chemical/rules/dust_rating.h"

#include <QList>
#include <QStringList>
#include <algorithm>

namespace kelm::chemical {

using namespace Qt::Literals::StringLiterals;

// The date gives a version first, then the kind corrects only 3 and 4. Kind 25200 measured in 2020
// gets 3 and kind 25210 measured in 2010 gets 4, but kind 25210 measured in 2004 stays at 2.
int WersjaKartyPylu(const QDate& Data, int IdCzynn) {
    int wersja = 4;
    if (!Data.isValid() || Data < QDate(2003, 6, 19))
        wersja = 1;
    else if (Data < QDate(2005, 3, 30))
        wersja = 2;
    else if (Data < QDate(2018, 8, 21))
        wersja = 3;
    if (wersja == 4 && IdCzynn < kPierwszyPyl2018) return 3;
    if (wersja == 3 && IdCzynn >= kPierwszyPyl2018) return 4;
    return wersja;
}

namespace {

enum class Kryterium { Brak, Zakres, Atrybut };

// The flags of a kind of the older list: with a criterion, a name in the list (an empty text in
// it standing for no name) gives the first value, another name the second; card version 3 and
// the versions before it have their own lists and values.
struct FlagiRodzaju {
    int Od;
    int Do;
    Kryterium K;
    QStringList Nazwy3;
    int Tak3, Nie3;
    QStringList Nazwy12;
    int Tak12, Nie12;
};

const QList<FlagiRodzaju>& TabelaFlag() {
    const QString brak;
    // Values are sums of the kPylBit flags. For instance 42 is 32 + 8 + 2: bit 2 still puts KC and
    // Ml at 40, but bit 32 stops it from forcing the general level to 30. Kinds without a
    // criterion repeat one value in both places, and DajTypCzynnikaPyly takes the first.
    static const QList<FlagiRodzaju> tabela = {
        {25010, 25010, Kryterium::Atrybut, {u"rbNieBuk"_s, brak}, 0, 17, {u"rbNieBuk"_s, brak}, 0, 17},
        {25020, 25020, Kryterium::Zakres, {u"Poniżej 2%"_s, brak}, 0, 8, {u"Poniżej 2%"_s, brak}, 0, 42},
        {25030, 25030, Kryterium::Brak, {}, 0, 0, {}, 34, 34},
        {25040, 25040, Kryterium::Zakres, {u"Poniżej 2%"_s, brak}, 0, 8, {u"Poniżej 2%"_s, brak}, 0, 42},
        {25050, 25050, Kryterium::Brak, {}, 12, 12, {}, 4, 4},
        {25060, 25060, Kryterium::Brak, {}, 26, 26, {}, 26, 26},
        {25070,
         25070,
         Kryterium::Atrybut,
         {u"rbTlkBezWlokien"_s, brak},
         8,
         25,
         {u"rbTlkBezWlokien"_s, brak},
         8,
         25},
        {25080, 25080, Kryterium::Brak, {}, 12, 12, {}, 46, 46},
        {25090, 25090, Kryterium::Brak, {}, 0, 0, {}, 0, 0},
        {25100, 25100, Kryterium::Brak, {}, 25, 25, {}, 25, 25},
        {25110, 25110, Kryterium::Atrybut, {brak}, 8, 0, {}, 42, 42},
        {25120, 25120, Kryterium::Brak, {}, 0, 0, {}, 0, 0},
        {25130, 25130, Kryterium::Atrybut, {u"rbKrzemKal"_s}, 8, 0, {u"rbKrzemKal"_s}, 34, 0},
        {25140, 25140, Kryterium::Brak, {}, 18, 18, {}, 18, 18},
        {25150, 25190, Kryterium::Brak, {}, 0, 0, {}, 0, 0},
        {25200, 25200, Kryterium::Atrybut, {u"rbSztWlkn"_s, brak}, 8, 25, {u"rbSztWlkn"_s}, 8, 26},
    };
    return tabela;
}

// Stability and ratings share this one call, so they cannot drift apart in their thresholds.
int Poziom(double Krotnosc) {
    return PoziomKrotnosci(Krotnosc);
}

// The group levels from the level L of the fractions: raised by the summed exposure, then by the
// flags; the levels and multiples of the fractions decide the small-dose and juvenile rules.
OcenyGrup PoziomyGrup(int l, double suma, int flagi, int wersja, int poziomCalk, double krotnCalk,
                      int poziomResp, double krotnResp) {
    // The sum can only raise the level: a sum of 0.7 lifts 10 to 20 but leaves 30 alone.
    if (suma > 1 && l < 30)
        l = 30;
    else if (suma > 0.5 && l < 20)
        l = 20;
    if ((flagi & kPylBit1) || ((flagi & kPylBit2) && !(flagi & kPylBit32))) l = 30;
    OcenyGrup o{l, l, l, l};
    if (flagi & kPylBit4) o.Ml = 40;
    if (flagi & (kPylBit1 | kPylBit2)) {
        o.KC = o.Ml = 40;
        // Must follow the assignment of l to the four groups, because it lowers M and K again,
        // even below a level raised by the sum. Both fractions have to be at level 0 or under a
        // tenth of their limit; KC and Ml stay at 40.
        if (wersja >= 3 && (poziomCalk == 0 || krotnCalk < 0.1) && (poziomResp == 0 || krotnResp < 0.1))
            o.M = o.K = 20;
    }
    if ((flagi & kPylBit8) && (krotnResp > 0.66 || krotnCalk > 0.66)) o.Ml = 40;
    return o;
}

} // namespace

// Versions 3 and up use the first set of names and values, earlier ones the second. Kind 25020
// with range "Poniżej 2%" gives 0 in either set; another range gives 8 in version 3 and 42 in
// version 2.
int DajTypCzynnikaPyly(int IdCzynn, const QString& Zakres, const QString& Atrybut, int Wersja) {
    for (const FlagiRodzaju& f : TabelaFlag()) {
        if (IdCzynn < f.Od || IdCzynn > f.Do) continue;
        const bool w3 = Wersja >= 3;
        const QString& nazwa = f.K == Kryterium::Zakres ? Zakres : Atrybut;
        const bool tak = f.K == Kryterium::Brak || (w3 ? f.Nazwy3 : f.Nazwy12).contains(nazwa);
        return w3 ? (tak ? f.Tak3 : f.Nie3) : (tak ? f.Tak12 : f.Nie12);
    }
    return 0;
}

// The same two bits also shorten the periods in ObliczOcenePylu, so a change here affects those as
// well.
bool CzyPylWylaczonyZSumy(int TypCzynnika) {
    return (TypCzynnika & (kPylBit1 | kPylBit2)) != 0;
}

OcenaPylu ObliczOcenePylu(const DaneOcenyPylu& d, const SprawdzPoprzPomiar& Sprawdz) {
    // The level of a fraction and whether it holds within the uncertainty.
    struct Frakcja {
        double m = 0;
        int l = 0;
        bool stabilna = true;
    };
    const auto frakcja = [](std::optional<double> m, double u) {
        Frakcja f;
        // A fraction without a number stays at level 0 and stable, so it cannot upset the other
        // one.
        if (!m) return f;
        f.m = *m;
        f.l = Poziom(f.m);
        // Stable means that both ends of the uncertainty interval fall on the level of the value
        // itself.
        f.stabilna = Poziom(f.m + u) == f.l && Poziom(f.m - u) == f.l;
        return f;
    };
    const Frakcja resp = frakcja(d.KrotnoscResp, d.NiepewnoscResp);
    const Frakcja calk = frakcja(d.KrotnoscCalk, d.NiepewnoscCalk);
    OcenaPylu o;
    int l = std::max(resp.l, calk.l);
    // The fraction with the higher level decides alone; at equal levels both must be stable.
    o.Stabilna = resp.l > calk.l   ? resp.stabilna
                 : calk.l > resp.l ? calk.stabilna
                                   : resp.stabilna && calk.stabilna;
    // Stored before level 0 is lifted to 10 below, so the panel can still tell that nothing was
    // rated.
    o.Poziom = l;

    const bool bity12 = CzyPylWylaczonyZSumy(d.TypCzynnika);
    QString okres;
    if (d.DataPom.isValid() && d.DataPom >= DataOcenZOkresem()) {
        const int podstawa = bity12 ? 6 : 24;
        if (l == 0) l = 10;
        const double m = std::max(calk.m, resp.m);
        if (d.DataPom >= QDate(2011, 3, 3) && d.IdCzynn == 25100) {
            // The longer period needs the earlier measurement check to confirm it; without a check
            // function the shorter one stands.
            okres = m <= 0.5 && Sprawdz && Sprawdz(u"0.5"_s, 6) ? u"06"_s : u"03"_s;
        } else if (m <= 0.1 && Sprawdz && Sprawdz(u"0.1"_s, podstawa)) {
            okres = u"99"_s;
        } else {
            const int miesiace = m > 0.5 ? 12 : 24;
            // Bits 1 and 2 cut the period to a quarter: a multiple of 0.6 gives 12 / 4 = 3, one of
            // 0.3 gives 24 / 4 = 6.
            okres = QString::number(bity12 ? miesiace / 4 : miesiace);
        }
    }
    const OcenyGrup g = PoziomyGrup(l, d.Suma, d.TypCzynnika, d.Wersja, calk.l, calk.m, resp.l, resp.m);
    o.Oceny = {KodOceny(g.M, okres), KodOceny(g.K, okres), KodOceny(g.KC, okres), KodOceny(g.Ml, okres)};
    return o;
}

// A fraction that was not measured or has no limit is left out, and the result is 0 when neither
// counts. With 2 against 4 and 1.5 against 1 the result is max(0.5, 1.5) = 1.5.
double DajKrotnPylu(const PomiarPylu& P) {
    double r = P.NDSCalk != 0 && P.PomCalk >= 0 ? P.PomCalk / P.NDSCalk : 0;
    if (P.NDSResp != 0 && P.PomResp >= 0) r = std::max(r, P.PomResp / P.NDSResp);
    return r;
}

double DajMaxKrotnGrupPylu(const PomiarPylu& P) {
    const double r = DajKrotnPylu(P);
    return P.CzySum == u"T"_s && r >= 0 && r < P.NDSLaczKrot ? P.NDSLaczKrot : r;
}

// Unlike the entry panel, level 0 is not lifted to 10 here, so it can remain in the result.
// PoziomyGrup takes the inhalable level and multiple before the respirable pair; swapping numbers
// of the same type would compile unnoticed.
OcenyGrup ObliczRyzykoPylu(const PomiarPylu& P) {
    double b = 0, e = 0;
    int c = 0, f = 0;
    if (P.NDSResp > 0 && P.PomResp >= 0) {
        b = P.PomResp / P.NDSResp;
        c = Poziom(b);
    }
    if (P.PomCalk > 0 && P.NDSCalk > 0) {
        e = P.PomCalk / P.NDSCalk;
        f = Poziom(e);
    }
    return PoziomyGrup(std::max(c, f), P.NDSLaczKrot, P.TypCzynnika, P.Wersja, f, e, c, b);
}

int OcenaPunktow(int Punkty) {
    if (Punkty <= 3) return 10;
    if (Punkty <= 11) return 20;
    return 30;
}

} // namespace kelm::chemical
