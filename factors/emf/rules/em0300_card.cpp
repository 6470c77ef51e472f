/*
 * Sums up a whole card from its calculated components and their measuring points.
 * ObliczKarteEM0300 passes over the components once: each gives a report line with its check
 * status, adds what applies to the running zones, frequency lists, dose indices and source
 * symbols, and feeds its "SP" points into a table keyed by point symbol. Exposure classes and the
 * time in zones follow after the pass, because they need the finished sums, zones and indices. The
 * components must already hold the results stored by ObliczSkladowaEM0300: limits and unit factors
 * are read from them, not worked out again.
 */
#include "factors/emf/rules/em0300_card.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "factors/emf/rules/em0300_texts.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace kelm::emf {

namespace {

// The column widths are 5, 6, 8, 10, 6, 6, 7, 7, 4 and 8. The heading lines and the row format in
// ObliczKarteEM0300 repeat them, so a new width has to go into all three.
const QString kLinia = u"|-----|------|--------|----------|------|------|-------|-------|----|--------|"_s;

// One entry of the point table: a point symbol's fields summed over the frequencies.
struct Wpis {
    QString Symbol;
    // Sums of squared ratios of field to bound: c for the body, k for the limbs; 2 against the
    // upper bounds WE2 and WH2, 0 against the lower WE0 and WH0. Above 1 the frequencies together
    // exceed the bound, even if none does alone.
    float Sc2 = 0, Sk2 = 0, Sc0 = 0, Sk0 = 0;
    double t = 0; // longest exposure of its body points
};

// The square is rounded to single precision before it is added to the single-precision sums.
float kw(double x) {
    return float(x * x);
}

void dodaj(QStringList& Lista, const QString& Tekst) {
    Lista << Tekst;
}

// The card row's texts are cut to their columns.
void przytnij(DaneEM0300& D) {
    // The cut counts characters and ignores separators, so a long list can end in the middle of a
    // frequency or a symbol.
    D.FWCStref.truncate(64);
    D.FWKStref.truncate(32);
    D.SymCStref.truncate(96);
    D.SymKStref.truncate(64);
    D.FWCRyz.truncate(64);
    D.FWKRyz.truncate(32);
    D.MaxWCPolRyz.truncate(96);
    D.MaxWKPolRyz.truncate(64);
    D.FEMaxImp.truncate(32);
}

QString f(const QString& Wzorzec, core::FormatArg Arg) {
    return core::DelphiFormat(Wzorzec, {Arg});
}

} // namespace

QString TekstCzestotliwosciEM(const SkladowaEM0300& S) {
    return core::FormatujLiczbe(S.WartFzm) + u' ' + S.FzmJedn;
}

QString StatusSkladowejEM(const SkladowaEM0300& S) {
    // Later checks overwrite earlier ones: a component with neither quantity nor unit 1 passes
    // through 3 and ends with 4. The blanks matter, as they fill the six-character report column
    // and the caller compares with the same literal.
    QString status = u"  OK  "_s;
    if (S.TypPola == u"T"_s && S.WartEMaxImp == 0) status = u"Błąd 1"_s;
    if (S.FzmJedn.isEmpty()) status = u"Błąd 2"_s;
    if (S.WartWielk.isEmpty()) status = u"Błąd 3"_s;
    if (S.Wart1Jedn.isEmpty() ||
        (S.Wart2Jedn.isEmpty() && (S.WartWielk == u"E+H"_s || S.WartWielk == u"E+B"_s)))
        status = u"Błąd 4"_s;
    return status;
}

WynikKartyEM0300 ObliczKarteEM0300(const QList<SkladowaEM0300>& Skladowe, const QList<PunktEM0300>& Punkty) {
    WynikKartyEM0300 w;
    QStringList& r = w.Raport;
    r << kLinia << u"| Num |Status| Częst. | Rzeczyw. |Jedn. |Wielk.| Jedn. | Jedn. |Pole| E max. |"_s
      << u"| rys.|danych| uwzgl. |przedział |czest.|      | wart. | wart. |imp.|  imp.  |"_s
      << u"|     |      |w ocenie|  częst.  |      |      |   1   |   2   |    | [kV/m] |"_s
      << u"|=====|======|========|==========|======|======|=======|=======|====|========|"_s;

    int Zc = 0, Zk = 0, Zu = 0;
    float Wc = 0, Wk = 0;
    QStringList fStrefC, fStrefK, fRyzC, fRyzK, fImp;
    QString polaC, polaK, symC, symK;
    std::vector<Wpis> tabela;
    QStringList odrzucone;

    auto punktySkladowej = [&](int PomiarId) {
        QList<PunktEM0300> lista;
        for (const auto& p : Punkty)
            if (p.PomiarId == PomiarId) lista << p;
        return lista;
    };

    for (const auto& s : Skladowe) {
        const QString status = StatusSkladowejEM(s);
        // A failed check only marks the card; the component still takes part in the sums below.
        if (status != u"  OK  "_s) w.Blad = true;
        r << core::DelphiFormat(u"|%5d|%6s|%8.1f|%10s|%6s|%6s|%7s|%7s|%4s|%8.1f|"_s,
                                {s.PomiarId, status, s.WartFzm, s.PrzedzFzm, s.FzmJedn, s.WartWielk,
                                 s.Wart1Jedn, s.Wart2Jedn, s.TypPola, s.WartEMaxImp});
        const QString czest = TekstCzestotliwosciEM(s);
        // The comparison is with the greatest zone so far, so the order of the components matters:
        // zones 1, 2, 1 list the first and second frequency but not the third.
        Zc = std::max(Zc, s.RodzCStref);
        if (s.RodzCStref == Zc && Zc > 0) dodaj(fStrefC, czest);
        Zk = std::max(Zk, s.RodzKStref);
        if (s.RodzKStref == Zk && Zk > 0 && s.Wart2MaxKon > 0) dodaj(fStrefK, czest);
        if (s.WartEMaxImp > s.WartDopEMaxImp) dodaj(fImp, czest);
        if (s.Wart1Max > 0 || s.Wart2Max > 0) {
            dodaj(fRyzC, czest);
            // One entry per frequency in the form {value 1 with unit;value 2 with unit}; a value
            // that is not positive leaves its place empty but the inner semicolon stays.
            polaC += u'{';
            if (s.Wart1Max > 0) polaC += core::FormatujLiczbe(s.Wart1Max) + s.Wart1Jedn;
            polaC += u';';
            if (!s.Wart2Jedn.isEmpty() && s.Wart2Max > 0)
                polaC += core::FormatujLiczbe(s.Wart2Max) + s.Wart2Jedn;
            polaC += u"}; "_s;
        }
        if (s.Wart2MaxKon > 0) {
            dodaj(fRyzK, czest);
            polaK += u'{' + core::FormatujLiczbe(s.Wart2MaxKon) + u' ' + s.Wart2Jedn + u"};"_s;
        }
        // A multiple of -1 means "not calculated" and must not lower the index. Wc gathers the
        // multiples of both values, Wk only those of the limbs.
        if (s.KrDoz1 > 0) Wc += float(s.KrDoz1);
        if (s.KrDoz2 > 0) Wc += float(s.KrDoz2);
        if (s.KrDoz2Kon > 0) Wk += float(s.KrDoz2Kon);
        // The text collected so far goes in as the second argument, so a source seen at several
        // frequencies is listed once.
        symC = DajSymZrEM(s.SymCZrStr, symC);
        symK = DajSymZrEM(s.SymKZrStr, symK);

        const QList<PunktEM0300> punkty = punktySkladowej(s.PomiarId);
        // The zone around the device: the worst of every component.
        Zu = std::max(Zu, StrefaUrzadzeniaEM0300(s, punkty));
        // WE1 is 0 when no frequency range held the component; WE0 and WE2 are then 0 too and
        // would be divisors below.
        if (s.WE1 == 0) continue;
        for (const auto& p : punkty) {
            if (p.PionTyp != u"SP"_s) continue;
            auto it = std::find_if(tabela.begin(), tabela.end(),
                                   [&](const Wpis& e) { return e.Symbol == p.SymbPnt; });
            if (it == tabela.end()) {
                // A full table refuses only new symbols. Points of the symbols already in it go on
                // adding their fields, and each refused symbol is remembered once for the message.
                if (int(tabela.size()) >= kMaxSymboliEM0300) {
                    if (!odrzucone.contains(p.SymbPnt)) odrzucone << p.SymbPnt;
                    continue;
                }
                tabela.push_back({p.SymbPnt});
                // Adding an entry can move the vector's storage, so the iterator is taken anew.
                it = tabela.end() - 1;
            }
            const bool cialo = p.CzescCiala == u"ciało"_s;
            // The value -1 means "not measured"; squared, it would count as a real field.
            if (p.WartEZm >= 0) {
                // With WE0 = 10 and WE2 = 300, a field of 30 V/m adds 0.01 to Sc2 and 9 to Sc0.
                it->Sc2 += kw(p.WartEZm * s.PoprWart1 / s.WE2);
                it->Sc0 += kw(p.WartEZm * s.PoprWart1 / s.WE0);
            }
            // Above 3 GHz the ranges have no magnetic limits, so WH0 and WH2 are 0 and must not
            // divide.
            if (s.WH1 != 0 && p.WartHZm >= 0) {
                if (cialo) {
                    it->Sc2 += kw(p.WartHZm * s.PoprWart2 / s.WH2);
                    it->Sc0 += kw(p.WartHZm * s.PoprWart2 / s.WH0);
                } else if (p.CzescCiala == u"kończyny"_s) {
                    // Limbs are held against five times the body's bound, which makes the term 25
                    // times smaller.
                    it->Sk2 += kw(p.WartHZm * s.PoprWart2 / (5 * s.WH2));
                    it->Sk0 += kw(p.WartHZm * s.PoprWart2 / (5 * s.WH0));
                }
            }
            // The same point returns with every frequency, so its time is the longest one and not
            // the sum.
            if (cialo) it->t = std::max(it->t, p.CzasEksp);
        }
    }

    r << kLinia << QString();
    if (w.Blad)
        r << u"Numery błędów"_s << u"1 - zerowa wartość natężenia pola w impulsie"_s
          << u"2 - nie określona jednostka czestotliwości"_s << u"3 - nie określona wielkość mierzona"_s
          << u"4 - nie określona jednostka wielkości mierzonej"_s;
    // Each collected symbol ends with a semicolon; the last one goes.
    symC.chop(symC.isEmpty() ? 0 : 1);
    symK.chop(symK.isEmpty() ? 0 : 1);

    DaneEM0300& d = w.Dane;
    d.TypCStref = Zc;
    d.TypKStref = Zk;
    d.FWCStref = fStrefC.join(u"; "_s);
    d.FWKStref = fStrefK.join(u"; "_s);
    d.SymCStref = symC;
    d.SymKStref = symK;
    d.WartWCRyz = Wc;
    d.WartWKRyz = Wk;
    d.FWCRyz = fRyzC.join(u"; "_s);
    d.FWKRyz = fRyzK.join(u"; "_s);
    d.MaxWCPolRyz = polaC;
    d.MaxWKPolRyz = polaK;
    d.FEMaxImp = fImp.join(u"; "_s);
    // Cut before the report is written, so the report shows the same texts as the card row.
    przytnij(d);

    // Exposure classes; the time in zones once the card's zones are known.
    int klasaC = 0, klasaK = 0;
    double czas = 0;
    const bool strefy = Zc > 0 || Zk > 0;
    // Class 3 needs a sum above 1 against the upper bounds. A sum above 1 against the lower bounds
    // alone gives 2 when the card's index exceeds 1, otherwise 1. The worst symbol decides.
    for (const auto& e : tabela) {
        if (e.Sc2 > 1)
            klasaC = std::max(klasaC, 3);
        else if (e.Sc0 > 1)
            klasaC = std::max(klasaC, d.WartWCRyz > 1 ? 2 : 1);
        if (e.Sk2 > 1)
            klasaK = std::max(klasaK, 3);
        else if (e.Sk0 > 1)
            klasaK = std::max(klasaK, d.WartWKRyz > 1 ? 2 : 1);
        // Times of different symbols add up: one with 2 h and 1 h at two frequencies and another
        // with 3 h give 5 h.
        if (strefy) czas += e.t;
    }
    d.TypCEksp = klasaC;
    d.TypKEksp = klasaK;
    d.CzasPStref = float(czas);
    d.TypZrStref = Zu;

    r << QString() << u"Informacja podsumowująca (do oceny ryzyka)"_s
      << u"=========================================="_s
      << u" ---------------- Całe ciało ---------------- "_s
      << u"Czestotliwości uwzględnione w ocenie ryzyka :"_s << f(u" %-32s "_s, d.FWCRyz)
      << u"Maksymalne pola zmierzone na stanowisku pracownika, dla częstotliwości j.w. :"_s
      << f(u" %-64s "_s, d.MaxWCPolRyz) << f(u"Stwierdzone strefy : %-20s "_s, TekstStrefyEM(d.TypCStref))
      << u"Częstotliwości przy których stwierdzono strefy ochronne:"_s << f(u" %-32s "_s, d.FWCStref)
      << u"Symbole źródeł pól wokół których występują strefy ochronne:"_s << f(u" %-32s "_s, d.SymCStref)
      << f(u"Czas przebywania w strefach ochronnych : %6.3f "_s, double(d.CzasPStref))
      << f(u"Stwierdzona ekspozycja pracownika : %-20s "_s, TekstEkspozycjiEM(d.TypCEksp))
      << f(u"Wartości wskażnika ekspozycji : %6.4f "_s, double(Wc))
      << u"Częstotliwości, dla których występują przekroczenia dopuszczalnej wartości impulsu :"_s
      << f(u" %-32s "_s, d.FEMaxImp) << u" ---------------- Kończyny ---------------- "_s
      << u"Czestotliwości uwzględnione w ocenie ryzyka : "_s << f(u" %-32s  "_s, d.FWKRyz)
      << u"Maksymalne pola zmierzone na stanowisku pracownika, dla częstotliwości j.w. :"_s
      << f(u" %-64s "_s, d.MaxWKPolRyz) << f(u"Stwierdzone strefy : %-20s "_s, TekstStrefyEM(d.TypKStref))
      << u"Częstotliwości przy których stwierdzono strefy ochronne:"_s << f(u" %-32s "_s, d.FWKStref)
      << u"Symbole źródeł pól wokół których występują strefy ochronne:"_s << f(u" %-32s "_s, d.SymKStref)
      << f(u"Stwierdzona ekspozycja kończyn : %-20s "_s, TekstEkspozycjiEM(d.TypKEksp))
      << f(u"Wartości wskażnika ekspozycji : %6.4f "_s, double(Wk));

    if (!odrzucone.isEmpty())
        w.Komunikat = u"Karta może zawierać najwyżej %1 różnych symboli pionów pomiarowych.\n"
                      u"Nie uwzględniono w ocenie ekspozycji punktów o symbolu: %2"_s.arg(kMaxSymboliEM0300)
                          .arg(odrzucone.join(u", "_s));
    return w;
}

} // namespace kelm::emf
