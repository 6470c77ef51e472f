/*
 * Grades a probability index against two thresholds and builds the texts that present it. The
 * interval from DajPrzedzialPrawd gives the column and the hazard or severity gives the row of one
 * code table, which OcenaPrawd reads. The text functions format the index through one shared
 * helper, so it looks the same in each of them. Nothing here keeps state: the tables are constants
 * and results depend on the arguments.
 */
#include "factors/electrical/rules/probability_rating.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "core/utils.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

// Codes by row (WierszOcenyPrawd) and interval (low, middle, high).
constexpr std::array<std::array<int, 3>, 5> kOceny{{
    {10, 10, 20}, // minor injuries
    {10, 20, 30}, // injuries causing absence
    {20, 30, 30}, // severe injuries
    {10, 20, 30}, // explosion and fire
    {15, 25, 35}, // electric current
}};

// The rows must stay in the order of ProgiPrawd, because TabelaProgowRodzaju uses the enum value
// as the index.
constexpr std::array<TabelaProgow, 5> kTabele{{
    {ProgiPrawd::Mech, u"DPrwMech", u"MchP1", u"MchP2"},
    {ProgiPrawd::Wybuch, u"DPrwWybuch", u"WchP1", u"WchP2"},
    {ProgiPrawd::Pol, u"DPrwPol", u"PolP1", u"PolP2"},
    {ProgiPrawd::PradNis, u"DPrwPradNis", u"WPnP1", u"WPnP2"},
    {ProgiPrawd::PradWys, u"DPrwPradWys", u"WPwP1", u"WPwP2"},
}};

QString p(float Wartosc) {
    return core::FormatujLiczbeSingle(Wartosc);
}

QString maks() {
    return core::FormatujLiczbe(1.0);
}

} // namespace

// The order of the tests decides when P1 > P2: with P1 = 0.5 and P2 = 0.2, x = 0.3 is low although
// it is above P2. A NaN index fails both comparisons and lands in the middle interval.
PrzedzialPrawd DajPrzedzialPrawd(float x, float P1, float P2) {
    if (x < P1) return PrzedzialPrawd::Niski;
    if (x >= P2) return PrzedzialPrawd::Wysoki;
    return PrzedzialPrawd::Sredni;
}

int OcenaPrawd(WierszOcenyPrawd Wiersz, PrzedzialPrawd Przedzial) {
    // Both enum values are used as indexes without a range check, so a new row or interval needs
    // its entry in kOceny.
    return kOceny[static_cast<size_t>(Wiersz)][static_cast<size_t>(Przedzial)];
}

WierszOcenyPrawd WierszCiezkosci(int CiezkNast) {
    switch (CiezkNast) {
    case 1:
        return WierszOcenyPrawd::ZnikomeUrazy;
    case 2:
        return WierszOcenyPrawd::LzejszeUrazy;
    default:
        return WierszOcenyPrawd::CiezkieUrazy;
    }
}

int OcenaCiezkosci(int CiezkNast, float x, float P1, float P2) {
    return OcenaPrawd(WierszCiezkosci(CiezkNast), DajPrzedzialPrawd(x, P1, P2));
}

float WartoscPanelu(float Wartosc) {
    // Infinity and NaN skip the trip through text and come back unchanged.
    if (!std::isfinite(Wartosc)) return Wartosc;
    return static_cast<float>(core::StrToFloat(core::FormatujLiczbeSingle(Wartosc)));
}

float KrotnoscPrawd(float p, float P2) {
    // Guards the division; otherwise 0.3 against P2 = 0.2 gives 1.5.
    if (P2 == 0.0f) return -1.0f;
    return p / P2;
}

QString TekstCiezkosci(int CiezkNast) {
    switch (CiezkNast) {
    case 1:
        return u"Znikome urazy"_s;
    case 2:
        return u"Lżejsze urazy"_s;
    default:
        return u"Ciężkie urazy"_s;
    }
}

QString NazwaParamCiezkosci() {
    return u"a) Wskaźnik prawdopodobieństwa []\r\nb) Ciężkość następstw []\r\n"_s;
}

QString NazwaParamKoncowy() {
    return u"a) Wskaźnik końcowy prawdopodobieństwa []\r\n"_s;
}

QString NazwaParamPraduNis() {
    return u"a) Ryzyko wypadków śmiertelnych wyrażone prawdopodobieństwem zaistnienia takich zdarzeń [1/a]\r\n"_s;
}

QString WynikPomCiezkosci(float Prawd, int CiezkNast) {
    return u"a) "_s + p(Prawd) + u"\r\n"_s + u"b) "_s + TekstCiezkosci(CiezkNast);
}

QString WynikPomKoncowy(float Prawd) {
    return u"a) "_s + p(Prawd) + u"\r\n"_s;
}

QString WynikPomRapCiezkosci(float Prawd, int CiezkNast) {
    // The first part already ends with a line break, so b) starts on its own line.
    return WynikPomRapKoncowy(Prawd) + u"b)ZM.  "_s + TekstCiezkosci(CiezkNast);
}

QString WynikPomRapKoncowy(float Prawd) {
    return u"a)ZM.  "_s + p(Prawd) + u"\r\n"_s + u"  MAX. "_s + maks() + u"\r\n"_s;
}

QString ZbWynikPomRapCiezkosci(float Prawd, int CiezkNast) {
    // Same content as WynikPomRapCiezkosci, but with a "$" in front of b).
    return core::UlozBlokiWKolumny(
        core::ZakonczBlok(WynikPomRapKoncowy(Prawd) + u"$b)ZM.  "_s + TekstCiezkosci(CiezkNast)));
}

QString NazwaWyswSpecjalna(const QString& Nazwa, const QString& OpisCzyn) {
    return Nazwa + u"\r\n"_s + u"("_s + OpisCzyn + u")"_s;
}

const std::array<TabelaProgow, 5>& TabeleProgow() {
    return kTabele;
}

const TabelaProgow& TabelaProgowRodzaju(ProgiPrawd Rodzaj) {
    return kTabele[static_cast<size_t>(Rodzaj)];
}

} // namespace kelm::electrical
