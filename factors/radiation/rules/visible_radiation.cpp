/*
 * Every photochemical result rests on one table lookup by variant, angular size and exposure time:
 * the limit, the label and the unit come from the same row and so cannot disagree. The thermal
 * limit is computed by formula instead. The text and multiple functions do not work out limits;
 * they read the values and limits already held in a PomiarWidzialny, so the caller fills those
 * first. Whether the thermal half takes part is decided in one place, OcenaTermiczna. Nothing here
 * keeps state between calls.
 */
#include "factors/radiation/rules/visible_radiation.h"

#include "core/number_format.h"
#include "core/utils.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::radiation {

namespace {

constexpr double kProgAlfaWidz = 11;     // mrad: from here the radiance quantities
constexpr double kProgCzasuWidz = 10000; // s: above it the long-exposure branch

QString FW(float x) {
    return core::FormatujLiczbeSingle(x);
}

// Alpha 11 counts as large, but t = 10000 still counts as short. For variant 2 with alpha 11 and t
// = 10000 this picks the Stala / t row, 1000000 / 10000 = 100, which equals the constant of the
// long row, so the limit does not jump there.
const LimitFotochemWidz& limitWidz(int Wersja, float T, float Alfa) {
    const int w = Wersja == 1 ? 1 : 2;
    const bool duze = double(Alfa) >= kProgAlfaWidz, dlugi = double(T) > kProgCzasuWidz;
    for (const LimitFotochemWidz& l : kLimityFotochem)
        if (l.Wariant == w && l.AlfaDuze == duze && l.CzasDlugi == dlugi) return l;
    return kLimityFotochem.front(); // the table covers every branch
}

// A zero limit shows as multiple 0 in the texts, whereas MaksKrotnWidz reports the same case as
// -1.
float krotnoscWidz(float Wart, float Dop) {
    return Dop != 0 ? Wart / Dop : 0.0f;
}

} // namespace

// Each combination of variant, alpha branch and time branch needs exactly one row: limitWidz takes
// the first match, and a missing combination would get the first row, with variant 1's label and
// unit.
const std::array<LimitFotochemWidz, 8> kLimityFotochem{{
    {1, true, true, u"Skuteczna luminancja energetyczna Ls", u"[Wcm^-2sr^-1]", 0.01, false},
    {1, true, false, u"Zintegrowana luminancja energetyczna Lzint", u"[Jcm^-2sr^-1]", 100, false},
    {1, false, true, u"Skuteczne natężenie napromienienia Es", u"[µWcm^-2]", 1, false},
    {1, false, false, u"Skuteczne napromienienie Ns", u"[Jcm^-2]", 0.01, false},
    {2, true, false, u"Skuteczna luminancja energetyczna Lb", u"[Wm^-2sr^-1]", 1000000, true},
    {2, true, true, u"Skuteczna luminancja energetyczna Lb", u"[Wm^-2sr^-1]", 100, false},
    {2, false, false, u"Skuteczne natężenie napromienienia Eb", u"[Wm^-2]", 100, true},
    {2, false, true, u"Skuteczne natężenie napromienienia Eb", u"[Wm^-2]", 0.01, false},
}};

QDate DataWariantu2Widz() {
    return QDate(2010, 8, 21);
}

// An invalid date falls to variant 2, and so does the boundary day itself.
int WariantMetodyWidz(const QDate& DataPomiaru) {
    return DataPomiaru.isValid() && DataPomiaru < DataWariantu2Widz() ? 1 : 2;
}

float DajWartDopFotochem(int Wersja, float T, float Alfa) {
    const LimitFotochemWidz& l = limitWidz(Wersja, T, Alfa);
    if (!l.PrzezCzas) return float(l.Stala);
    return T != 0 ? float(l.Stala / double(T)) : 0.0f;
}

QString DajParJednFotochem(int Wersja, float T, float Alfa) {
    return DajParFotochem(Wersja, T, Alfa) + u' ' + DajJednFotochem(Wersja, T, Alfa);
}

QString DajParFotochem(int Wersja, float T, float Alfa) {
    return QString::fromUtf16(limitWidz(Wersja, T, Alfa).Parametr);
}

QString DajJednFotochem(int Wersja, float T, float Alfa) {
    return QString::fromUtf16(limitWidz(Wersja, T, Alfa).Jednostka);
}

float DajWartDopTerm(int Wersja, float T, float Alfa) {
    // Zero alpha has to leave before the clamp below, which would raise it to 1.7 and yield a
    // limit.
    if (Alfa == 0) return 0;
    const double t = T, a = Alfa;
    if (Wersja == 1) {
        const double mianownik = a * std::pow(t, 0.25);
        return mianownik != 0 ? float(5.0 / mianownik) : 0.0f;
    }
    const double c = std::clamp(a, 1.7, 100.0);
    // A T of 0.000001 held as a float lies just under the double constant, so it takes this
    // branch.
    if (t < 0.000001) return float(889000000.0 / c);
    if (t > 10) return float(28000000.0 / c);
    return float(50000000.0 / (c * std::pow(t, 0.25)));
}

QString DajParJednTerm(int Wersja) {
    return u"Skuteczna luminancja energetyczna "_s + DajSymbolJednTerm(Wersja);
}

QString DajSymbolJednTerm(int Wersja) {
    return Wersja == 1 ? u"Ls [Wcm^-2sr^-1]"_s : u"Lr [Wm^-2sr^-1]"_s;
}

float PrzeliczWartFotochem(int Stara, int Nowa, float T, float Alfa, float X) {
    const bool duze = double(Alfa) >= kProgAlfaWidz, dlugi = double(T) > kProgCzasuWidz;
    const double x = X, t = T;
    // The factor from variant 1 to variant 2: cm^-2 to m^-2, and an integrated value to a rate.
    double mnoznik = 0;
    // With alpha 5, t = 100 and X = 0.01 going from 1 to 2, the last branch gives 1 / (0.0001 *
    // 100) = 100 and the result 1, which is also the variant-2 limit, 100 / 100.
    if (duze && dlugi) mnoznik = 1 / 0.0001;
    else if (!duze && dlugi) mnoznik = 0.01;
    else if (t != 0) mnoznik = 1 / (0.0001 * t);
    // A short exposure with t = 0 leaves the factor at 0; returning here also keeps the 2 -> 1
    // division defined.
    if (mnoznik == 0) return 0;
    if (Stara == 1 && Nowa == 2) return float(x * mnoznik);
    if (Stara == 2 && Nowa == 1) return float(x / mnoznik);
    return 0;
}

float PrzeliczWartTerm(int Stara, int Nowa, float X) {
    if (Stara == 1 && Nowa == 2) return float(double(X) / 0.0001);
    if (Stara == 2 && Nowa == 1) return float(double(X) * 0.0001);
    return 0;
}

bool OcenaTermiczna(const PomiarWidzialny& P) {
    return P.Ti != 0 && P.WymiarZrT != 0;
}

QString NazwaParamWidz(const PomiarWidzialny& P) {
    const QString f = DajParJednFotochem(P.Wersja, P.T, P.WymiarZrF);
    if (!OcenaTermiczna(P)) return f + u" - zagrożenie fotochemiczne"_s;
    return u"a) "_s + f + u" - zagrożenie fotochemiczne siatkówki oka\r\nb) "_s + DajParJednTerm(P.Wersja) +
           u" - zagrożenie termiczne siatkówki oka"_s;
}

namespace {

// The two-part result text of WartF (photochemical) and WartT (thermal).
QString wynikWidz(const PomiarWidzialny& P, const QString& WartF, const QString& WartT, bool ZTermicznym = true) {
    if (!OcenaTermiczna(P)) return u"Zagrożenie fotochemiczne: \r\n"_s + WartF + u"\r\n"_s;
    QString t = u"a) Zagrożenie fotochemiczne siatkówki oka: \r\n"_s + WartF + u"\r\n"_s;
    if (ZTermicznym) t += u"b) Zagrożenie termiczne siatkówki oka: \r\n"_s + WartT;
    return t;
}

QString wynikRapWidz(const PomiarWidzialny& P, const QString& PoczatekB) {
    const QString a = u"Zm. - "_s + FW(P.WartZm) + u"\r\n"_s;
    if (!OcenaTermiczna(P))
        return a + u"Dp. - "_s + FW(P.WartZmDop) + u"\r\nKr. - "_s + FW(krotnoscWidz(P.WartZm, P.WartZmDop)) +
               u"\r\n"_s;
    return u"a) "_s + a + u"   Dp. - "_s + FW(P.WartZmDop) + u"\r\n   Kr. - "_s +
           FW(krotnoscWidz(P.WartZm, P.WartZmDop)) + u"\r\n"_s + PoczatekB + FW(P.WartZmLs) + u"\r\n   Dp. - "_s +
           FW(P.WartDopLs) + u"\r\n   Kr. - "_s + FW(krotnoscWidz(P.WartZmLs, P.WartDopLs));
}

} // namespace

QString WynikPomWidz(const PomiarWidzialny& P) {
    return wynikWidz(P, FW(P.WartZm), FW(P.WartZmLs));
}

QString WynikNDSWidz(const PomiarWidzialny& P) {
    return wynikWidz(P, FW(P.WartZmDop), FW(P.WartDopLs));
}

QString WynikKrotnWidz(const PomiarWidzialny& P) {
    // Without a thermal limit the b) part is dropped, since its multiple would read 0.
    return wynikWidz(P, FW(krotnoscWidz(P.WartZm, P.WartZmDop)), FW(krotnoscWidz(P.WartZmLs, P.WartDopLs)), P.WartDopLs != 0);
}

QString WynikPomRapWidz(const PomiarWidzialny& P) {
    return wynikRapWidz(P, u"b) Zm. - "_s);
}

QString ZbWynikPomRapWidz(const PomiarWidzialny& P) {
    return core::UlozBlokiWKolumny(wynikRapWidz(P, u"$b) Zm. - "_s) + u"\r\n$"_s);
}

float MaksKrotnWidz(const PomiarWidzialny& P) {
    if (P.WartZmDop == 0) return -1;
    const float kF = P.WartZm / P.WartZmDop;
    if (!OcenaTermiczna(P)) return kF;
    if (P.WartDopLs == 0) return -1;
    return std::max(kF, P.WartZmLs / P.WartDopLs);
}

KrotnosciWidz ObliczKrotnWidz(const PomiarWidzialny& P) {
    // These are the conditions under which MaksKrotnWidz yields -1, tested first because the
    // second member divides by WartZmDop itself.
    if (P.WartZmDop == 0 || (OcenaTermiczna(P) && P.WartDopLs == 0)) return {};
    return {MaksKrotnWidz(P), P.WartZm / P.WartZmDop};
}

} // namespace kelm::radiation
