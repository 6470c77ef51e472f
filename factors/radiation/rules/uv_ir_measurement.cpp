/*
 * Turns the stored values and limits of an ultraviolet or infrared measurement into display texts,
 * multiples of the limit and ratings for four groups. Limits are not worked out here, so the
 * caller has to fill them in first. WielkosciNadfioletu and WielkosciPodczerwieni give the later
 * card versions one fixed order of (measured, limit) pairs, and the texts, maxima and ratings loop
 * over that order, matching headings and units by index. A Wersja of 0 or 1 takes separate code
 * with two exposures read straight from their own fields. Nothing is kept between calls, and only
 * UstawCzasEkspV1 changes the measurement it is given.
 */
#include "factors/radiation/rules/uv_ir_measurement.h"

#include "core/number_format.h"
#include "core/utils.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace kelm::radiation {

namespace {

QString F(double x) {
    return core::FormatujLiczbe(x);
}

// The multiple's text, or "0.00" for a limit of 0.
QString FK(double v, double a) {
    // Differs from F(KrotnoscUVIR(v, a)) only for a limit of 0, where the text is fixed here
    // instead of coming from the number formatter.
    return a != 0 ? F(v / a) : u"0.00"_s;
}

// Every "$"-block text closed so that its last line is laid out too, then the columns.
QString wKolumnach(const QString& Tekst) {
    // The block has to be closed before the layout runs; the other way round the last line would
    // be left out of the columns.
    return core::UlozBlokiWKolumny(core::ZakonczBlok(Tekst));
}

// Takes the maximum in double and narrows it once at the end. The list must hold at least one
// value, because the result of max_element is dereferenced unchecked.
float maks(std::initializer_list<double> k) {
    return float(*std::max_element(k.begin(), k.end()));
}

const QString kJ = u" J/m2"_s;

// Ultraviolet version 2: the headings of the four quantities by text.
struct NaglowkiUV {
    // Pom heads both the measured values and the limits, Krotn the multiples, Rap the report text
    // with "\r" breaks, and Zb the summary text, where a leading "$" opens a new column block.
    const char16_t* Pom;
    const char16_t* Krotn;
    const char16_t* Rap;
    const char16_t* Zb;
};
// The rows must stay in the order of WielkosciNadfioletu, since both are read with the same index.
// The first row's Rap and Zb already contain the line break and the "Zm. - " label, which the
// other rows leave to wynikRapUV2.
constexpr NaglowkiUV kNaglowkiUV[4] = {
    {u"a) Napromienienie skuteczne - twarz ", u"a) Napromienienie skuteczne - twarz: ",
     u"a) Napromienienie skuteczne - twarz: \r   Zm. - ", u"a) Napromienienie skuteczne - twarz: \r\n   Zm. - "},
    {u"b) Napromienienie skuteczne - ręce ", u"b) Napromienienie skuteczne - ręce: ",
     u"b) Napromienienie skuteczne - ręce: ", u"$b) Napromienienie skuteczne - ręce: "},
    {u"c) Napromienienie skuteczne - oczy ", u"c) Napromienienie skuteczne - oczy: ",
     u"c) Napromienienie skuteczne - oczy: ", u"$c) Napromienienie skuteczne - oczy: "},
    {u"d) Napromienienie pasmem 315 ÷ 400 nm ", u"d) Napromienienie pasmem 315 ÷ 400 nm: ",
     u"d) Napromienienie pasmem 315 ÷ 400 nm", u"$d) Napromienienie pasmem 315 ÷ 400 nm"},
};

// Builds the report text and the summary text from one body: Zb switches the line break and the
// heading column. Each quantity lists the measured value, the limit with its quarter, then the
// multiple of each.
QString wynikRapUV2(const PomiarNadfioletu& P, bool Zb) {
    const QString S = Zb ? u"\r\n"_s : u"\r"_s;
    const auto w = WielkosciNadfioletu(P);
    QString t;
    for (int i = 0; i < 3; ++i) {
        const auto [v, a] = w[size_t(i)];
        const NaglowkiUV& n = kNaglowkiUV[i];
        t += QString::fromUtf16(Zb ? n.Zb : n.Rap);
        // The first heading already ends in this label, so adding it for i = 0 would print it
        // twice.
        if (i > 0) t += S + u"   Zm. - "_s;
        // The second line of each kind uses a quarter of the limit: a value of 6 against 30 gives
        // the limits 30 and 7.5 and the multiples 0.2 and 0.8.
        t += F(v) + kJ + S + u"   Dp. - "_s + F(a) + kJ + S + u"    Kc. - "_s + F(a / 4) + kJ + S +
             u"   Kr. - "_s + F(KrotnoscUVIR(v, a)) + S + u"    Kc. - "_s + F(KrotnoscUVIR(v, a / 4)) + S;
    }
    // The band stands outside the loop because its heading lacks the closing colon, the text must
    // not end in a line break, and a limit of 0 is written differently.
    const auto [v, a] = w[3];
    t += QString::fromUtf16(Zb ? kNaglowkiUV[3].Zb : kNaglowkiUV[3].Rap) + S + u"   Zm. - "_s + F(v) + kJ + S +
         u"   Dp. - "_s + F(a) + kJ + S + u"    Kc. - "_s + F(a / 4) + kJ + S;
    // With a limit of 0 the report prints a fixed "0.00", while the summary always passes the 0
    // through the number formatter.
    if (a != 0 || Zb)
        t += u"   Kr. - "_s + F(KrotnoscUVIR(v, a)) + S + u"    Kc. - "_s + F(KrotnoscUVIR(v, a / 4));
    else
        t += u"   Kr. - 0.00"_s + S + u"    Kc. - 0.00"_s;
    return t;
}

// Version 1 has no quarter limits, so each exposure gets one limit and one multiple. The "$"
// before the skin part is added only for the summary, which is the text that goes through
// wKolumnach.
QString wynikRapUV1(const PomiarNadfioletu& P, bool Zb) {
    const QString S = Zb ? u"\r\n"_s : u"\r"_s;
    // The report text writes a multiple without a limit as "0.00"; the summary text as F(0).
    const auto kr = [Zb](double v, double a) { return Zb ? F(KrotnoscUVIR(v, a)) : FK(v, a); };
    return u"Koniunktywalne: (oko)"_s + S + u"Zm. - "_s + F(P.WartZmNaprKon) + kJ + S + u"Dp. - "_s +
           F(P.WartDopNaprKon) + kJ + S + u"Kr. - "_s + kr(P.WartZmNaprKon, P.WartDopNaprKon) + S +
           (Zb ? u"$"_s : QString()) + u"Erytemalne: (skóra)"_s + S + u"Zm. - "_s + F(P.WartZmNaprEryt) + kJ + S +
           u"Dp. - "_s + F(P.WartDopNaprEryt) + kJ + S + u"Kr. - "_s + kr(P.WartZmNaprEryt, P.WartDopNaprEryt);
}

// Infrared versions 2 and 3: the four quantities' headings and units.
const QString kNaglowkiIR[4] = {u"a) Zagrożenie termiczne siatkówki:"_s, u"b) Zagrożenie termiczne rogówki i soczewki:"_s,
                                u"c) Zagrożenie termiczne skóry twarzy:"_s, u"d) Zagrożenie termiczne skóry rąk:"_s};

// Index matches WielkosciPodczerwieni. Only the retina's unit depends on the version, so a value
// must be converted when its version changes, or it would be shown under the wrong unit.
std::array<QString, 4> jednostkiIR(const PomiarPodczerwieni& P) {
    return {P.Wersja == 2 ? u" W*cm^-2*sr^-1"_s : u" W*m^-2*sr^-1"_s, u" W/m^2"_s, u" J/m^2"_s, u" J/m^2"_s};
}

// Exactly 60 s still gets the momentary wording, in step with DajWartDopOka and DajWartDopSkory,
// which use their square-root formula up to and including 60 s.
QString czasIR(float t, const QString& S) {
    return t > 60 ? u"wartość średnia"_s + S + u"(czas eksp. > 60 s)"_s + S
                  : u"wartość chwilowa"_s + S + u"(czas eksp. < 60 s)"_s + S;
}

} // namespace

// Returning 0 avoids the division by zero and also keeps a quantity without a limit from ever
// winning a maximum over positive multiples.
double KrotnoscUVIR(double v, double a) {
    return a != 0 ? v / a : 0.0;
}

// ---- ultraviolet ---------------------------------------------------------------------------

QString NazwaParamNadfioletu(const PomiarNadfioletu& P) {
    if (P.Wersja <= 1) return u"Napromienienie koniunktywalne N [J/m2]\r\nNapromienienie erytemalne N [J/m2]"_s;
    return u"a) Napromienienie skuteczne Ns [J/m2] - zagrożenie skóry twarzy\r\n"
           u"b) Napromienienie skuteczne Ns [J/m2] - zagrożenie skóry rąk\r\n"
           u"c) Napromienienie skuteczne Ns [J/m2] - zagrożenie oczu\r\n"
           u"d) Napromienienie pasmem 315 ÷ 400 nm Nc [J/m2] - zagrożenie soczewki"_s;
}

// The values are written in the heading order a) to d), joined by "\r\n" with no break after the
// last one. The version 1 text reads the conjunctival and erythemal fields instead of the pairs.
QString WynikPomNadfioletu(const PomiarNadfioletu& P) {
    if (P.Wersja <= 1)
        return u"Koniunktywalne: (oko) "_s + F(P.WartZmNaprKon) + kJ + u"\r\n"_s + u"Erytemalne: (skóra) "_s +
               F(P.WartZmNaprEryt) + kJ;
    QStringList l;
    const auto w = WielkosciNadfioletu(P);
    for (int i = 0; i < 4; ++i)
        l << QString::fromUtf16(kNaglowkiUV[i].Pom) + F(w[size_t(i)].first) + kJ;
    return l.join(u"\r\n"_s);
}

QString WynikNDSNadfioletu(const PomiarNadfioletu& P) {
    if (P.Wersja <= 1)
        return u"Koniunktywalne: (oko) "_s + F(P.WartDopNaprKon) + kJ + u"\r\n"_s + u"Erytemalne: (skóra) "_s +
               F(P.WartDopNaprEryt) + kJ;
    QStringList l;
    const auto w = WielkosciNadfioletu(P);
    for (int i = 0; i < 4; ++i) {
        const double a = w[size_t(i)].second;
        // Every limit is followed by its quarter on an indented line: the default limits 30 and
        // 10000 give 7.5 and 2500.
        l << QString::fromUtf16(kNaglowkiUV[i].Pom) + F(a) + kJ + u"\r\n"_s + u"    Kc. "_s + F(a / 4) + kJ;
    }
    return l.join(u"\r\n"_s);
}

QString WynikKrotnNadfioletu(const PomiarNadfioletu& P) {
    if (P.Wersja <= 1)
        return u"Koniunktywalne: (oko) "_s + F(KrotnoscUVIR(P.WartZmNaprKon, P.WartDopNaprKon)) + u"\r\n"_s +
               u"Erytemalne: (skóra) "_s + F(KrotnoscUVIR(P.WartZmNaprEryt, P.WartDopNaprEryt));
    QStringList l;
    const auto w = WielkosciNadfioletu(P);
    for (int i = 0; i < 4; ++i) {
        const auto [v, a] = w[size_t(i)];
        // Dividing by a / 4 makes the second multiple four times the first; a limit of 0 makes
        // both 0, since its quarter is 0 as well.
        l << QString::fromUtf16(kNaglowkiUV[i].Krotn) + F(KrotnoscUVIR(v, a)) + u"\r\n"_s + u"    Kc: "_s +
                 F(KrotnoscUVIR(v, a / 4));
    }
    return l.join(u"\r\n"_s);
}

QString WynikPomRapNadfioletu(const PomiarNadfioletu& P) {
    return P.Wersja <= 1 ? wynikRapUV1(P, false) : wynikRapUV2(P, false);
}

QString ZbWynikPomRapNadfioletu(const PomiarNadfioletu& P) {
    return wKolumnach(P.Wersja <= 1 ? wynikRapUV1(P, true) : wynikRapUV2(P, true));
}

// The suffix _t is the face, _r the hands and no suffix the eyes; these three share one limit. The
// order is relied on by kNaglowkiUV and by the code that takes element 3 as the band.
std::array<std::pair<double, double>, 4> WielkosciNadfioletu(const PomiarNadfioletu& P) {
    return {{{P.WartPorNaprSk_t, P.WartDopNaprSk},
             {P.WartPorNaprSk_r, P.WartDopNaprSk},
             {P.WartPorNaprSk, P.WartDopNaprSk},
             {P.WartPorNaprUVA, P.WartDopNaprUVA}}};
}

namespace {

// Dzielnik divides the limit, not the value: 1 gives the full limits, 4 the quarter limits. The
// maximum starts at 0, so the result is never negative.
float maksUV2(const PomiarNadfioletu& P, double Dzielnik) {
    const auto w = WielkosciNadfioletu(P);
    double m = 0;
    for (const auto& [v, a] : w)
        m = std::max(m, KrotnoscUVIR(v, a / Dzielnik));
    return float(m);
}

} // namespace

// The flag matters only from version 2 on. A face value of 15 against 30 gives 0.5 without it, and
// 15 / 7.5 = 2 with it, if no other quantity is higher.
float MaksKrotnNadfioletu(const PomiarNadfioletu& P, int FlagaCiezarnych) {
    if (P.Wersja <= 1)
        return maks({KrotnoscUVIR(P.WartZmNaprKon, P.WartDopNaprKon), KrotnoscUVIR(P.WartZmNaprEryt, P.WartDopNaprEryt)});
    const float m = maksUV2(P, 1);
    const float mc = FlagaCiezarnych > 0 ? maksUV2(P, 4) : 0.0f;
    return std::max(m, mc);
}

// The first array holds the largest multiples, the second those of one chosen quantity: the
// erythemal exposure in version 1, the 315-400 nm band later. The third place in each is the
// pregnant women's, so from version 2 on it is measured against the quarter limits, whatever flag
// MaksKrotnNadfioletu was given.
core::KrotnosciPomiaru KrotnosciNadfioletu(const PomiarNadfioletu& P) {
    if (P.Wersja <= 1) {
        const float m = MaksKrotnNadfioletu(P, 0);
        const float e = float(KrotnoscUVIR(P.WartZmNaprEryt, P.WartDopNaprEryt));
        return {{m, m, m, m}, {e, e, e, e}};
    }
    const float m = maksUV2(P, 1), mc = maksUV2(P, 4);
    const float b = float(KrotnoscUVIR(P.WartPorNaprUVA, P.WartDopNaprUVA));
    const float bc = float(KrotnoscUVIR(P.WartPorNaprUVA, P.WartDopNaprUVA / 4.0));
    return {{m, m, mc, m}, {b, b, bc, b}};
}

OcenyGrup OcenyNadfioletu(const PomiarNadfioletu& P, const QDate& Odn, bool DataPomPusta,
                          const TSprawdzPoprzPomiar& SprawdzDorosli, const TSprawdzPoprzPomiar& SprawdzCiezarne) {
    const RegulyOcenyOptycznej& R = kRegulyOcenyNadfioletu;
    if (P.Wersja <= 1) {
        // Version 1 is decided here, before the date is looked at, so neither the reference date
        // nor the previous-measurement checks affect it.
        const int c = std::max(PoziomRyzyka(R, P.WartZmNaprKon, P.WartDopNaprKon),
                               PoziomRyzyka(R, P.WartZmNaprEryt, P.WartDopNaprEryt));
        return {c, c, c, 30};
    }
    const auto w = WielkosciNadfioletu(P);
    // An invalid reference date falls through to the plain levels below.
    if (Odn.isValid() && Odn >= DataOcenZOkresem()) {
        int A = 0, C = 0;
        // Adults and pregnant women run in separate loops because each has its own
        // previous-measurement check. Taking the maximum relies on a larger code being the worse
        // one; KodZbiorczy then gets just that single largest code.
        for (const auto& [v, a] : w)
            A = std::max(A, OcenWielkosc(R, v, a, Odn, DataPomPusta, SprawdzDorosli));
        for (const auto& [v, a] : w)
            C = std::max(C, OcenWielkosc(R, v, a / 4, Odn, DataPomPusta, SprawdzCiezarne));
        return OcenyZZakazemMlodocianych(KodZbiorczy({A}), KodZbiorczy({C}), Odn);
    }
    int A = 0, C = 0;
    for (const auto& [v, a] : w) {
        A = std::max(A, PoziomRyzyka(R, v, a));
        const double c = a / 4;
        // For a limit of 30 the quarter is 7.5: a value of 8 gives 40, 7 gives 20 because it is
        // above 0.8 * 7.5 = 6, and 5 gives 10. With a limit of 0 any positive value gives 40.
        C = std::max(C, v > c ? 40 : v <= 0.8 * c ? 10 : 20);
    }
    return {A, A, C, 40};
}

// ---- infrared ------------------------------------------------------------------------------

QString NazwaParamPodczerwieni(const PomiarPodczerwieni& P) {
    if (P.Wersja <= 1) return u"Natężenie napromienia E [W/m2]"_s;
    if (P.Wersja == 2)
        return u"a) Skuteczna luminancja energetyczna Ls [W*cm^-2*sr^-1]\r\nb) Natężenie napromienienia Ec "
               u"[W/m^2]\r\nc) Napromienienie Nc [J/m^2] \r\nd) Napromienienie Nc [J/m^2]"_s;
    return u"a) Skuteczna luminancja energetyczna Lr [W*m^-2*sr^-1] \r\nb) Natężenie napromienienia Eir "
           u"[W/m^2]\r\nc) Napromienienie Hskóra [J/m^2]\r\nd) Napromienienie Hskóra [J/m^2]"_s;
}

// In version 1 only the eye's time decides the wording; the skin's time is not consulted. Later
// versions use one fixed text.
QString WynikTytulPodczerwieni(const PomiarPodczerwieni& P) {
    if (P.Wersja <= 1) return P.CzasEkspOko > 60 ? u"wartość średnia"_s : u"wartość chwilowa"_s;
    return u"wartość maksymalna"_s;
}

QString WynikPomPodczerwieni(const PomiarPodczerwieni& P) {
    if (P.Wersja <= 1)
        return u"Oko: "_s + F(P.WartZmNaprOko) + u" W/m^2"_s + u"\r\n"_s + u"Skóra: "_s + F(P.WartZmNaprSkora) +
               u" W/m^2"_s;
    const auto w = WielkosciPodczerwieni(P);
    const auto j = jednostkiIR(P);
    // The first quantity is written before the loop because the others each begin with a line
    // break, which must not open the text.
    QString t = kNaglowkiIR[0] + u"\r\n   Zm. - "_s + F(w[0].first) + j[0];
    for (size_t i = 1; i < 4; ++i)
        t += u"\r\n"_s + kNaglowkiIR[i] + u"\r\n"_s + u"   Zm. - "_s + F(w[i].first) + j[i];
    return t;
}

QString WynikNDSPodczerwieni(const PomiarPodczerwieni& P) {
    if (P.Wersja <= 1)
        return u"Oko: "_s + F(P.WartDopNapOko) + u" W/m^2"_s + u"\r\n"_s + u"Skóra: "_s + F(P.WartDopNapSk) +
               u" W/m^2"_s;
    const auto w = WielkosciPodczerwieni(P);
    const auto j = jednostkiIR(P);
    QString t = kNaglowkiIR[0] + u"\r\n   Dp. - "_s + F(w[0].second) + j[0];
    for (size_t i = 1; i < 4; ++i)
        t += u"\r\n"_s + kNaglowkiIR[i] + u"\r\n"_s + u"   Dp. - "_s + F(w[i].second) + j[i];
    return t;
}

QString WynikKrotnPodczerwieni(const PomiarPodczerwieni& P) {
    if (P.Wersja <= 1)
        return u"Oko: "_s + F(KrotnoscUVIR(P.WartZmNaprOko, P.WartDopNapOko)) + u"\r\n"_s + u"Skóra: "_s +
               F(KrotnoscUVIR(P.WartZmNaprSkora, P.WartDopNapSk));
    const auto w = WielkosciPodczerwieni(P);
    QString t;
    for (size_t i = 0; i < 4; ++i) {
        // The break is added between quantities only, so the text ends directly after the last
        // multiple.
        t += kNaglowkiIR[i] + u"\r\n"_s + u"   Kr. - "_s + FK(w[i].first, w[i].second);
        if (i < 3) t += u"\r\n"_s;
    }
    return t;
}

// Lines are separated by a bare "\r", unlike the summary text. Version 1 states eye and skin times
// separately, since either can be on its own side of 60 s.
QString WynikPomRapPodczerwieni(const PomiarPodczerwieni& P) {
    const QString S = u"\r"_s;
    if (P.Wersja <= 1)
        return u"Oko:\r"_s + czasIR(P.CzasEkspOko, S) + u"Oko:"_s + S + u"Zm. - "_s + F(P.WartZmNaprOko) + u" W/m^2"_s +
               S + u"Dp. - "_s + F(P.WartDopNapOko) + u" W/m^2"_s + S + u"Kr. - "_s +
               F(KrotnoscUVIR(P.WartZmNaprOko, P.WartDopNapOko)) + S + u"Skóra:"_s + S + czasIR(P.CzasEkspSkora, S) +
               u"Zm. - "_s + F(P.WartZmNaprSkora) + u" W/m^2"_s + S + u"Dp. - "_s + F(P.WartDopNapSk) + u" W/m^2"_s +
               S + u"Kr. - "_s + F(KrotnoscUVIR(P.WartZmNaprSkora, P.WartDopNapSk));
    const auto w = WielkosciPodczerwieni(P);
    const auto j = jednostkiIR(P);
    // The report uses these short marks, not the full headings of kNaglowkiIR, so the order a) to
    // d) alone tells the quantities apart.
    const QString pocz[4] = {u"a)"_s, u"b)"_s, u"c)"_s, u"d)"_s};
    QString t;
    for (size_t i = 0; i < 4; ++i) {
        const auto [v, a] = w[i];
        t += pocz[i] + u"   Zm. - "_s + F(v) + j[i] + S + u"   Dp. - "_s + F(a) + j[i] + S + u"   Kr. - "_s + FK(v, a);
        if (i < 3) t += S;
    }
    return t;
}

// Version 1 becomes three column blocks: the eye's time, the eye's values, then the skin with both
// its time and its values. Later versions get one block for each quantity.
QString ZbWynikPomRapPodczerwieni(const PomiarPodczerwieni& P) {
    const QString S = u"\r\n"_s;
    if (P.Wersja <= 1) {
        const QString oko = u"Zm. - "_s + F(P.WartZmNaprOko) + u" W/m^2"_s + S + u"Dp. - "_s + F(P.WartDopNapOko) +
                            u" W/m^2"_s + S + u"Kr. - "_s + F(KrotnoscUVIR(P.WartZmNaprOko, P.WartDopNapOko)) + S;
        const QString skora = u"Zm. - "_s + F(P.WartZmNaprSkora) + u" W/m^2"_s + S + u"Dp. - "_s +
                              F(P.WartDopNapSk) + u" W/m^2"_s + S + u"Kr. - "_s +
                              F(KrotnoscUVIR(P.WartZmNaprSkora, P.WartDopNapSk));
        return wKolumnach(u"Oko:\r\n"_s + czasIR(P.CzasEkspOko, S) + u"$Oko:"_s + S + oko + u"$Skóra:"_s + S +
                          czasIR(P.CzasEkspSkora, S) + skora);
    }
    const auto w = WielkosciPodczerwieni(P);
    const auto j = jednostkiIR(P);
    QString t;
    for (size_t i = 0; i < 4; ++i) {
        const auto [v, a] = w[i];
        // The infrared headings carry no "$" of their own, so it is put before every quantity but
        // the first, which opens the first block.
        t += (i > 0 ? u"$"_s : QString()) + kNaglowkiIR[i] + S + u"   Zm. - "_s + F(v) + j[i] + S + u"   Dp. - "_s +
             F(a) + j[i] + S + u"   Kr. - "_s + FK(v, a);
        // After the last quantity a multiple without a limit ends the text.
        if (i < 3 || a != 0) t += S;
    }
    return wKolumnach(t);
}

// The suffix _r is the hands, no suffix the face. kNaglowkiIR, jednostkiIR and the retina multiple
// in KrotnosciPodczerwieni depend on this order and pairing.
std::array<std::pair<double, double>, 4> WielkosciPodczerwieni(const PomiarPodczerwieni& P) {
    return {{{P.WartPorSiatkowki, P.WartDopSiatkowki},
             {P.WartPorRogowki, P.WartDopRogowki},
             {P.WartPorSkory, P.WartDopSkory},
             {P.WartPorSkory_r, P.WartDopSkory_r}}};
}

float MaksKrotnPodczerwieni(const PomiarPodczerwieni& P) {
    if (P.Wersja <= 1)
        return maks({KrotnoscUVIR(P.WartZmNaprOko, P.WartDopNapOko), KrotnoscUVIR(P.WartZmNaprSkora, P.WartDopNapSk)});
    double m = 0;
    for (const auto& [v, a] : WielkosciPodczerwieni(P))
        m = std::max(m, KrotnoscUVIR(v, a));
    return float(m);
}

// All four groups get the same numbers, as infrared has no lower limit for pregnant women. The
// second array is the eye's multiple in version 1 and the retina's later.
core::KrotnosciPomiaru KrotnosciPodczerwieni(const PomiarPodczerwieni& P) {
    const float m = MaksKrotnPodczerwieni(P);
    const float w = P.Wersja <= 1 ? float(KrotnoscUVIR(P.WartZmNaprOko, P.WartDopNapOko))
                                  : float(KrotnoscUVIR(P.WartPorSiatkowki, P.WartDopSiatkowki));
    return {{m, m, m, m}, {w, w, w, w}};
}

// Compares multiples, not raw values: eye 600 of 1200 is 0.5 and skin 1400 of 5600 is 0.25, so the
// eye decides although its irradiance is lower.
bool OkoDecyduje(const PomiarPodczerwieni& P) {
    return KrotnoscUVIR(P.WartZmNaprOko, P.WartDopNapOko) >= KrotnoscUVIR(P.WartZmNaprSkora, P.WartDopNapSk);
}

// Needs the measured values and limits of both exposures already in place, because it picks by
// their multiples. Later versions are left untouched.
void UstawCzasEkspV1(PomiarPodczerwieni& P) {
    if (P.Wersja > 1) return;
    // Equal multiples: the skin's time.
    const bool skora =
        KrotnoscUVIR(P.WartZmNaprSkora, P.WartDopNapSk) >= KrotnoscUVIR(P.WartZmNaprOko, P.WartDopNapOko);
    P.CzasEksp = skora ? P.CzasEkspSkora : P.CzasEkspOko;
}

// Gathers the pairs of the version, rates each one and keeps the largest code, which then serves
// adults and pregnant women alike.
OcenyGrup OcenyPodczerwieni(const PomiarPodczerwieni& P, const QDate& Odn, bool DataPomPusta,
                            const TSprawdzPoprzPomiar& Sprawdz) {
    const RegulyOcenyOptycznej& R = kRegulyOcenyPodczerwieni;
    const bool nowe = Odn.isValid() && Odn >= DataOcenZOkresem();
    // Both layouts go into one list, two pairs for version 1 and four otherwise, so that a single
    // loop can rate them.
    std::vector<std::pair<double, double>> pary;
    if (P.Wersja <= 1)
        pary = {{P.WartZmNaprOko, P.WartDopNapOko}, {P.WartZmNaprSkora, P.WartDopNapSk}};
    else
        for (const auto& p : WielkosciPodczerwieni(P))
            pary.push_back(p);
    int kod = 0;
    for (const auto& [v, a] : pary) {
        // A version-1 pair is a plain level without the zero-limit rule (its limits are never 0).
        const int k = nowe ? OcenWielkosc(R, v, a, Odn, DataPomPusta, Sprawdz)
                           : (P.Wersja <= 1 ? PoziomRyzyka(kRegulyOcenyNadfioletu, v, a) : PoziomRyzyka(R, v, a));
        kod = std::max(kod, k);
    }
    // Only codes from the dated rules go through KodZbiorczy; plain levels are handed on as they
    // are. Both ways end in OcenyZZakazemMlodocianych, which gets the reference date to set the
    // juveniles' rating.
    if (nowe) {
        const int c = KodZbiorczy({kod});
        return OcenyZZakazemMlodocianych(c, c, Odn);
    }
    return OcenyZZakazemMlodocianych(kod, kod, Odn);
}

// Any version below 3, including 0 and 1, gets the version 2 captions. The units have to agree
// with those in jednostkiIR.
std::array<QString, 4> EtykietyWersjiPodczerwieni(int Wersja) {
    if (Wersja < 3)
        return {u"siatkówki Ls [W*cm^-2*sr^-1]"_s, u"rogówki i soczewki Ec [W/m^2]"_s, u"skóry twarzy Nc [J/m^2]"_s,
                u"skóry rąk Nc [J/m^2]"_s};
    return {u"siatkówki Lr [W*m^-2*sr^-1]"_s, u"rogówki i soczewki Eir [W/m^2]"_s, u"skóry twarzy Hskóra [J/m^2]"_s,
            u"skóry rąk Hskóra [J/m^2]"_s};
}

} // namespace kelm::radiation
