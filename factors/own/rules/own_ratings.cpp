/*
 * Rates own factors measured by the five-step, criteria and limit-value methods and writes their
 * session and report texts. The limit-value part works on a list of parameters, each with a
 * measured value and limits for four groups in the fixed order men, women, pregnant women,
 * juveniles. From that list come the code per group, the multiple per group and the text blocks.
 * Each of these goes through liczbaParam, so they all cover the same leading parameters. Nothing
 * is stored between calls.
 */
#include "factors/own/rules/own_ratings.h"

#include "core/number_format.h"
#include "core/utils.h"
#include "factors/electrical/rules/probability_rating.h"

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace kelm::own {

namespace {

const QString CRLF = u"\r\n"_s;

QString litera(int i) {
    return QString(QChar(kZnakiParametrow[i])) + u") "_s;
}

int liczbaParam(const QList<TParametr>& P) {
    // Parameters past kMaksParametrow are left out of ratings, multiples and texts alike, which
    // also bounds the index that litera uses for its letter.
    return std::min<int>(int(P.size()), kMaksParametrow);
}

QString wartosc(const TParametr& p, float v) {
    return core::FormatujZMiejscami(v, p.Precyzja);
}

QString krotnosc(const TParametr& p, float Limit) {
    return core::FormatujLiczbe(KrotnoscParametru(p.WartZm, Limit));
}

// The block of limit or multiple lines of one parameter: one line for the groups alike, else the
// men's value, then the women's, pregnant women's and juveniles' lines that differ from it, a group
// equal to the women's (or the pregnant women's) written on their line.
QString blokGrup(const TParametr& p, const std::function<QString(float)>& Tekst) {
    const float M = p.WartDopM3, K = p.WartDopK3, Kc = p.WartDopKc3, Ml = p.WartDopMl3;
    QString t = Tekst(M) + CRLF;
    // Limits are compared exactly as floats; when all four agree, one line without a group letter
    // is enough.
    if (K == M && Kc == M && Ml == M) return t;
    // These flags record that a group already stands on an earlier line, so that it gets no second
    // one. Limits 10, 8, 8, 5 for men, women, pregnant women and juveniles give "10", "K,Kc 8" and
    // "Mł 5".
    bool kcNaliniiK = false, mlWczesniej = false;
    if (K != M) {
        QString s = u"K"_s;
        if (Kc == K && Kc != M) {
            s += u",Kc"_s;
            kcNaliniiK = true;
        }
        if (Ml == K && Ml != M) {
            s += u",Mł"_s;
            mlWczesniej = true;
        }
        t += s + u" "_s + Tekst(K) + CRLF;
    }
    if (Kc != M && !kcNaliniiK) {
        QString s = u"Kc"_s;
        if (Ml == Kc && !mlWczesniej && Ml != M) {
            s += u",Mł"_s;
            mlWczesniej = true;
        }
        t += s + u" "_s + Tekst(Kc) + CRLF;
    }
    if (Ml != M && !mlWczesniej) t += u"Mł "_s + Tekst(Ml) + CRLF;
    return t;
}

// The report block of one parameter; Odstep puts a blank after the comma of the women's line.
QString blokRaportu(const TParametr& p, int i, bool Odstep) {
    QString t = litera(i) + u"Zm.  "_s + wartosc(p, p.WartZm) + CRLF;
    // Appends the limit line and the multiple line for one limit to t, so each distinct limit
    // yields a pair of lines under the measured value.
    const auto linie = [&](const QString& Prefiks, float Limit) {
        t += u"   Dop. "_s + Prefiks + wartosc(p, Limit) + CRLF;
        t += u"   Kr.  "_s + Prefiks + krotnosc(p, Limit) + CRLF;
    };
    const float M = p.WartDopM3, K = p.WartDopK3, Kc = p.WartDopKc3, Ml = p.WartDopMl3;
    // With RODZWARTDOP 1 the men's limit stands for everyone, and the other groups' limits are not
    // looked at.
    if (p.RODZWARTDOP == 1) {
        linie(QString(), M);
        return t;
    }
    // Each flag means that the group's limit is already written. They start true for groups
    // sharing the men's limit and are set as a group joins a later line, so the closing checks
    // print just the groups still left.
    bool sK = K == M, sKc = Kc == M, sMl = Ml == M;
    QString prefiks;
    if (!(sK && sKc && sMl)) {
        prefiks = u"M"_s;
        if (sK) prefiks += u",K"_s;
        if (sKc) prefiks += u",Kc"_s;
        if (sMl) prefiks += u",Ml"_s;
        prefiks += u" "_s;
    }
    linie(prefiks, M);
    const QString przecinek = Odstep ? u", "_s : u","_s;
    if (!sK) {
        prefiks = u"K"_s;
        // Limits 10, 8, 8, 5 give the prefixes "M ", "K,Kc " (with a blank after the comma when
        // Odstep is set) and "Mł ".
        if (!sKc && Kc == K) {
            prefiks += przecinek + u"Kc"_s;
            sKc = true;
        }
        if (!sMl && Ml == K) {
            prefiks += przecinek + u"Mł"_s;
            sMl = true;
        }
        linie(prefiks + u" "_s, K);
    }
    if (!sKc) {
        prefiks = u"Kc"_s;
        if (!sMl && Ml == Kc) {
            prefiks += u",Mł"_s;
            sMl = true;
        }
        linie(prefiks + u" "_s, Kc);
    }
    if (!sMl) linie(u"Mł "_s, Ml);
    return t;
}

} // namespace

const QStringList& PozycjePrawdopodobienstwa() {
    static const QStringList l{u"mało prawdopodobne"_s, u"prawdopodobne"_s, u"wysoce prawdopodobne"_s};
    return l;
}

const QStringList& PozycjeCiezkosci() {
    static const QStringList l{u"mała"_s, u"średnia"_s, u"duża"_s};
    return l;
}

int OcenaPieciuKrokow(int Prawdopodobienstwo, int Ciezkosc) {
    // A missing choice rates 10 here, whereas Ocena5Krok gives 0 for it.
    if (Prawdopodobienstwo < 0 || Ciezkosc < 0) return 10;
    const int s = Prawdopodobienstwo + Ciezkosc;
    if (s <= 1) return 10;
    if (s == 2) return 20;
    return 30;
}

QString NazwaPrawdopodobienstwa(int Prawdop) {
    // The argument counts from 1 and the list from 0, so 2 gives the second item; 0 or a value
    // above 3 gives an empty text.
    return Prawdop >= 1 && Prawdop <= 3 ? PozycjePrawdopodobienstwa()[Prawdop - 1] : QString();
}

QString NazwaCiezkosci(int Ciezkosc) {
    return Ciezkosc >= 1 && Ciezkosc <= 3 ? PozycjeCiezkosci()[Ciezkosc - 1] : QString();
}

QString NazwaParam5Krok() {
    return u"a) Prawdopodobieństwo zaistnienia następstw []  1)\r\nb) Ciężkość następstw []  2)\r\n"_s;
}

QString WynikTytul5Krok() {
    return u"a) Prawdopodobieństwo zaistnienia następstw []\r\nb) Ciężkość następstw []\r\n"_s;
}

QString WynikPom5Krok(int Prawdop, int Ciezkosc) {
    return u"a) "_s + NazwaPrawdopodobienstwa(Prawdop) + CRLF + u"b) "_s + NazwaCiezkosci(Ciezkosc);
}

QString ZbWynikPomRap5Krok(int Prawdop, int Ciezkosc) {
    return core::UlozBlokiWKolumny(
        core::ZakonczBlok(u"a) "_s + NazwaPrawdopodobienstwa(Prawdop) + CRLF + u"$b) "_s + NazwaCiezkosci(Ciezkosc)));
}

int OcenaKryterialna(int Nastepstwa, float x, float P1, float P2) {
    // The rating comes from the electrical factors' rule, so a change there also changes the
    // criteria method.
    return electrical::OcenaCiezkosci(Nastepstwa, x, P1, P2);
}

float TParametr::Prog1(int g) const {
    // The index g runs 0..3 in the order men, women, pregnant women, juveniles and is not checked.
    // Prog3, Wzbroniona and the group arrays of the ratings and multiples must keep this order.
    const float v[] = {WartDopM1, WartDopK1, WartDopKc1, WartDopMl1};
    return v[g];
}
float TParametr::Prog3(int g) const {
    const float v[] = {WartDopM3, WartDopK3, WartDopKc3, WartDopMl3};
    return v[g];
}
qint16 TParametr::Wzbroniona(int g) const {
    const qint16 v[] = {WzbronionaM, WzbronionaK, WzbronionaKc, WzbronionaMl};
    return v[g];
}

bool TParametr::InnaDefinicja(const TParametr& I) const {
    // The measured value WartZm is not compared, so a new measurement alone does not count as a
    // changed definition.
    if (Jednostka != I.Jednostka || Precyzja != I.Precyzja || NrParam != I.NrParam || Nazwa != I.Nazwa) return true;
    for (int g = 0; g < 4; ++g)
        if (Prog1(g) != I.Prog1(g) || Prog3(g) != I.Prog3(g) || Wzbroniona(g) != I.Wzbroniona(g)) return true;
    return false;
}

int OcenWartParam(int Biezaca, int TypWartDop, float v, float l1, float l3) {
    // Two zero limits mean that the group has none, so no value can raise the rating.
    if (l1 == 0 && l3 == 0) return 10;
    int poziom = 10;
    if (TypWartDop != 1) {
        // Higher is worse, and reaching a limit already counts: with l1 = 5 and l3 = 10, 4 gives
        // 10, 5 gives 20 and 10 gives 30.
        poziom = v < l1 ? 10 : v < l3 ? 20 : 30;
    } else {
        // Lower is worse: with l1 = 10 and l3 = 5, 12 gives 10, 10 gives 20 and 5 gives 30. A
        // value of exactly 0 rates 10.
        poziom = (v == 0 || v > l1) ? 10 : v > l3 ? 20 : 30;
    }
    // A level that does not exceed Biezaca comes back as 10, not as Biezaca, so the caller has to
    // take the maximum with its current code, as OcenyNDN does.
    return poziom > Biezaca ? poziom : 10;
}

std::array<int, 4> OcenyNDN(const QList<TParametr>& Parametry) {
    std::array<int, 4> o{10, 10, 10, 10};
    for (int i = 0; i < liczbaParam(Parametry); ++i) {
        const TParametr& p = Parametry[i];
        for (int g = 0; g < 4; ++g) {
            if (p.Wzbroniona(g) == 1)
                o[size_t(g)] = 40;
            else
                o[size_t(g)] = std::max(o[size_t(g)], OcenWartParam(o[size_t(g)], p.TypWartDop, p.WartZm, p.Prog1(g),
                                                                    p.Prog3(g)));
        }
    }
    return o;
}

float KrotnoscParametru(float WartZm, float Limit) {
    // A limit of 0 gives the multiple 0 instead of a division by zero.
    return Limit == 0 ? 0.f : WartZm / Limit;
}

KrotnosciNDN ObliczKrotnosciNDN(const QList<TParametr>& Parametry) {
    KrotnosciNDN k;
    const int n = liczbaParam(Parametry);
    for (int i = 0; i < n; ++i) {
        // The mode is settled over all parameters before any multiple is computed, because the
        // loop below needs it from the first parameter on.
        if (Parametry[i].TypWartDop == 0) k.TrybMax = true;
        if (Parametry[i].TypWartDop == 1) k.JestMin = true;
    }
    // One parameter of type 0 is enough to make the whole factor use the largest multiple, even
    // beside parameters of type 1.
    if (k.TrybMax) k.JestMin = false;
    for (int i = 0; i < n; ++i)
        for (int g = 0; g < 4; ++g) {
            const float r = KrotnoscParametru(Parametry[i].WartZm, Parametry[i].Prog3(g));
            float& a = k.Grupy[size_t(g)];
            // Outside TrybMax a 0 in the group counts as not yet set. Starting from 0, the
            // multiples 1.2 and then 0.8 leave 1.2 with TrybMax and 0.8 without it.
            if (k.TrybMax ? r > a : (r < a || a == 0)) a = r;
        }
    return k;
}

float MaxKrotnGrupNDN(const QList<TParametr>& Parametry, bool M, bool K, bool KC, bool Ml) {
    KrotnosciNDN k = ObliczKrotnosciNDN(Parametry);
    const bool wybrane[] = {M, K, KC, Ml};
    for (int g = 0; g < 4; ++g)
        if (!wybrane[g]) k.Grupy[size_t(g)] = 0;
    return k.TrybMax ? *std::max_element(k.Grupy.begin(), k.Grupy.end())
                     : *std::min_element(k.Grupy.begin(), k.Grupy.end());
}

QString NazwaParamNDN(const QList<TParametr>& Parametry) {
    QString t;
    for (int i = 0; i < liczbaParam(Parametry); ++i)
        t += litera(i) + Parametry[i].Nazwa + u" ["_s + Parametry[i].Jednostka + u"]"_s + CRLF;
    return t;
}

QString WynikPomNDN(const QList<TParametr>& Parametry) {
    QString t;
    for (int i = 0; i < liczbaParam(Parametry); ++i)
        t += litera(i) + wartosc(Parametry[i], Parametry[i].WartZm) + CRLF;
    return t;
}

QString WynikNDSNDN(const QList<TParametr>& Parametry) {
    QString t;
    for (int i = 0; i < liczbaParam(Parametry); ++i) {
        const TParametr& p = Parametry[i];
        // The group layout is shared with WynikKrotnNDN; just the function that formats a limit
        // differs, here the limit itself with the parameter's decimals.
        t += litera(i) + blokGrup(p, [&p](float L) { return wartosc(p, L); });
    }
    return t;
}

QString WynikKrotnNDN(const QList<TParametr>& Parametry) {
    QString t;
    for (int i = 0; i < liczbaParam(Parametry); ++i) {
        const TParametr& p = Parametry[i];
        t += litera(i) + blokGrup(p, [&p](float L) { return krotnosc(p, L); });
    }
    return t;
}

QString WynikPomRapNDN(const QList<TParametr>& Parametry) {
    QString t;
    for (int i = 0; i < liczbaParam(Parametry); ++i)
        t += blokRaportu(Parametry[i], i, false);
    return t;
}

QString ZbWynikPomRapNDN(const QList<TParametr>& Parametry) {
    const int n = liczbaParam(Parametry);
    // Without this return an empty list would still pass a lone "$" on to the column layout.
    if (n == 0) return {};
    QString t;
    for (int i = 0; i < n; ++i)
        t += (i > 0 ? u"$"_s : QString()) + blokRaportu(Parametry[i], i, true);
    return core::UlozBlokiWKolumny(t + u"$"_s);
}

QString OpisParametru(const TParametr& P) {
    return QString::number(P.NrParam) + u". "_s + P.Nazwa + u" ["_s + P.Jednostka + u"]"_s;
}

} // namespace kelm::own
