/*
 * Rates a Risk Score against five rising thresholds, checks and compares edited definitions, and
 * converts between value pairs and their printed text. An edited definition arrives as grid texts:
 * SprawdzDefinicjeRiskScore returns the first message that applies, and CzyBylaZmianaRiskScore
 * compares the same texts with the stored numbers. PoziomRiskScore relies on the strictly rising
 * thresholds that the check demands. Level indexes run from 0 here, so level 3 is index 2.
 */
#include "factors/own/rules/risk_score_rules.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "core/utils.h"

#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace kelm::own {

int PoziomRiskScore(double R, const std::array<double, kPoziomowRiskScore>& Progi) {
    int Poziom = 0;
    // The climb stops at the first threshold R does not exceed, so a later, smaller threshold
    // would never be reached. With thresholds 0, 20, 70, 200, 400, R = 70 gives index 1 and R = 71
    // gives index 2.
    while (Poziom + 1 < kPoziomowRiskScore && R > Progi[Poziom + 1])
        ++Poziom;
    return Poziom;
}

float WartDopRiskScore(const PoziomyRiskScore& P) {
    if (P.KelmRyz[2] == 30) return float(P.Ryzyko[2]);
    if (P.KelmRyz[3] == 30) return float(P.Ryzyko[3]);
    return float(P.Ryzyko[4]);
}

float KrotnoscRiskScore(float RPrzed, float WartDop) {
    // The test also keeps a zero limit out of the division; callers must treat -1 as "no multiple"
    // and not as a number to compare.
    return WartDop > 0 ? RPrzed / WartDop : -1.0f;
}

QString TekstWartOpis(const QString& Opis, double Wartosc) {
    return Opis + u" ("_s + core::FormatujLiczbe(Wartosc) + u")"_s;
}

TWartOpis RozbierzWartOpis(const QString& Tekst) {
    TWartOpis w;
    if (Tekst.isEmpty()) return w;
    // The last " (" is taken because a description may contain brackets itself: "Duże (a) (6)"
    // splits into "Duże (a)" and 6.
    const qsizetype Nawias = Tekst.lastIndexOf(u" ("_s);
    if (Nawias < 0) {
        w.Opis = Tekst;
        return w;
    }
    w.Opis = Tekst.left(Nawias);
    // Skips both the space and the bracket. The closing bracket is optional, so a text cut short
    // still yields its number.
    QString Liczba = Tekst.mid(Nawias + 2);
    if (Liczba.endsWith(u')')) Liczba.chop(1);
    w.Wartosc = float(core::TryStrToFloat(Liczba).value_or(0));
    return w;
}

namespace {

// A value of the scale: a number the single-precision columns hold, never negative.
std::optional<double> wartoscSkali(const QString& Tekst) {
    const std::optional<double> w = core::TryStrToFloat(Tekst);
    // The range is tested while the value is still a double, before any narrowing to float could
    // overflow.
    if (!w || *w < 0 || *w > double(std::numeric_limits<float>::max())) return std::nullopt;
    return w;
}

// The values of one score grid must be numbers, each smaller than the next.
QString sprawdzWartosci(const QStringList& Wartosci, const QString& Liczbowa, const QString& Zaleznosci) {
    std::optional<double> Poprzednia;
    for (const QString& t : Wartosci) {
        const std::optional<double> w = wartoscSkali(t);
        if (!w) return Liczbowa;
        // Equal neighbours fail as well as falling ones. Rows are taken from the top and each is
        // tested as a number before its order, so the message belongs to the first bad row. An
        // empty list passes.
        if (Poprzednia && !(*Poprzednia < *w)) return Zaleznosci;
        Poprzednia = w;
    }
    return {};
}

} // namespace

QString SprawdzDefinicjeRiskScore(const SiatkiRiskScore& S) {
    const QString Bledy[][2] = {
        {u"Niepoprawna wartość liczbowa w tabeli Prawdopodobieństwo [P] !"_s,
         u"Niepoprawne zależności między kolejnymi wartościami w tabeli Prawdopodobieństwo [P] !"_s},
        {u"Niepoprawna wartość liczbowa w tabeli Ekspozycja [E] !"_s,
         u"Niepoprawne zależności między kolejnymi wartościami w tabeli Ekspozycja [E] !"_s},
        {u"Niepoprawna wartość liczbowa tabeli Skutki [S] !"_s,
         u"Niepoprawne zależności między kolejnymi wartościami w tabeli Skutki [S] !"_s},
    };
    // Same order as the message pairs above, because one index picks both the grid and its texts.
    const QStringList* Siatki[] = {&S.WartP, &S.WartE, &S.WartS};
    for (int i = 0; i < 3; ++i)
        if (QString b = sprawdzWartosci(*Siatki[i], Bledy[i][0], Bledy[i][1]); !b.isEmpty()) return b;

    const QString Liczbowa = u"Niepoprawna wartość liczbowa tabeli Wskaźnik ryzyka [R] !"_s;
    const QString Zaleznosci =
        u"Niepoprawne zależności między kolejnymi wartościami w tabeli Wskaźnik ryzyka [R] !"_s;
    // value() returns an empty string for a row the list does not have, so a short list causes no
    // access out of range.
    auto tekst = [](const QStringList& l, int i) { return l.value(i); };
    bool Byly[3] = {false, false, false};
    for (int i = 0; i < kPoziomowRiskScore; ++i) {
        const std::optional<int> Kod = core::TryStrToInt(tekst(S.Kody, i));
        if (!Kod) return Liczbowa;
        if (*Kod != 10 && *Kod != 20 && *Kod != 30 && *Kod != 40)
            return u"Niepoprawne wartości Ryzyka KELM !"_s;
        // Codes 10, 20 and 30 map to indexes 0, 1 and 2. Code 40 is allowed but not required, and
        // it would fall outside the array.
        if (*Kod <= 30) Byly[*Kod / 10 - 1] = true;
        // Each round compares a row with the next one, so the last row needs only its code checked
        // here; its threshold was already read as Nastepny in the round before.
        if (i == kPoziomowRiskScore - 1) break;
        const std::optional<double> Prog = wartoscSkali(tekst(S.Progi, i));
        const std::optional<double> Nastepny = wartoscSkali(tekst(S.Progi, i + 1));
        const std::optional<int> KodNastepny = core::TryStrToInt(tekst(S.Kody, i + 1));
        if (!Prog || !Nastepny || !KodNastepny) return Liczbowa;
        // Thresholds must rise strictly, while codes may repeat but not fall: 10, 10, 20, 30, 40
        // passes.
        if (!(*Prog < *Nastepny) || *Kod > *KodNastepny) return Zaleznosci;
    }
    // A definition using only some of the codes 10, 20 and 30 is refused even when its order is
    // right.
    if (!Byly[0] || !Byly[1] || !Byly[2])
        return u"Nie wprowadzono wszystkich wymaganych wartości Ryzyka KELM !"_s;
    return {};
}

bool CzyBylaZmianaRiskScore(const PoziomyRiskScore& Z, const QList<WartoscParametru>& Parametry,
                            const SiatkiRiskScore& S) {
    for (int i = 0; i < kPoziomowRiskScore; ++i) {
        // The comparison is between texts, so the same number written differently from what
        // FormatujLiczbe prints counts as a change.
        if (core::FormatujLiczbe(Z.Ryzyko[i]) != S.Progi.value(i)) return true;
        // A code that cannot be read becomes -1, which differs from every code the check accepts.
        if (Z.KelmRyz[i] != core::TryStrToInt(S.Kody.value(i)).value_or(-1)) return true;
    }
    const QStringList* Siatki[] = {&S.WartP, &S.WartE, &S.WartS};
    for (int Typ = 1; Typ <= 3; ++Typ) {
        qsizetype Ile = 0;
        for (const WartoscParametru& p : Parametry)
            Ile += p.Typ == Typ;
        // Equal counts must be settled first: the loop below walks the stored values only and
        // would not notice extra grid rows.
        if (Ile != Siatki[Typ - 1]->size()) return true;
    }
    // One row counter per score, so the scores may be mixed in Parametry, but the values of one
    // score must come in grid order. Stored P, E, P are compared with WartP[0], WartE[0] and
    // WartP[1].
    int Wiersz[3] = {0, 0, 0};
    for (const WartoscParametru& p : Parametry) {
        if (p.Typ < 1 || p.Typ > 3) continue;
        const QStringList& l = *Siatki[p.Typ - 1];
        if (core::FormatujLiczbe(p.Wartosc) != l.value(Wiersz[p.Typ - 1]++)) return true;
    }
    return false;
}

QString WynikRiskScore(const ParyRiskScore& P, bool Skutki, bool Zbiorczy) {
    auto para = [](const TWartOpis& w) -> QString {
        return w.Opis + u" ("_s + core::FormatujLiczbe(w.Wartosc) + u")"_s;
    };
    // The lines run S, P, E, R to match the letters a) to d) of NazwaParamRiskScore, not the order
    // of the structure's fields.
    QString t = u"1. Przewidywane\r\n a) "_s + para(P.SPrzed) + u"\r\n"_s + u" b) "_s + para(P.PPrzed) +
                u"\r\n"_s + u" c) "_s + para(P.EPrzed) + u"\r\n"_s + u" d) "_s + para(P.RPrzed) + u"\r\n"_s +
                (Zbiorczy ? u"$"_s : QString()) + u"2. Po zastosowaniu środków ochrony"_s + u"\r\n"_s;
    // Dropping this line does not move the other letters: the second block then starts at b), so
    // each letter keeps its meaning.
    if (Skutki) t += u" a) "_s + para(P.SPo) + u"\r\n"_s;
    t += u" b) "_s + para(P.PPo) + u"\r\n"_s + u" c) "_s + para(P.EPo) + u"\r\n"_s + u" d) "_s + para(P.RPo);
    if (Zbiorczy) return core::UlozBlokiWKolumny(core::ZakonczBlok(t));
    return t;
}

QString NazwaParamRiskScore() {
    return u" a) Skutki zagrożenia\r\n b) Prawdopodobieństwo wystąpienia\r\n c) Ekspozycja na zagrożenie \r\n d) Ryzyko "_s;
}

} // namespace kelm::own
