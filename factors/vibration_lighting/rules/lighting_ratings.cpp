/*
 * Rates lighting measurements: each rating pairs the text of a multiple with a risk code, and
 * flicker effects get their code from a table. Most multiples come from KrotnoscWyswietlana, which
 * returns 0 when there is no requirement, so how a rating treats 0 decides the outcome for missing
 * data. The version 2 ratings of illuminance, uniformity and glare also test whether the
 * uncertainty could move the value into another class. That result goes out as Zaliczona, which
 * SkutekSprawdzeniaNiepewnosci takes to decide on the message and the stored flag. No state is
 * kept between calls.
 */
#include "factors/vibration_lighting/rules/lighting_ratings.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "core/utils.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace kelm::lighting {

using core::prDuze;
using core::prMale;
using core::prSrednie;

QString TekstKrotnosci(double Zmierzona, double Wymagana) {
    if (Wymagana == 0) return u"0"_s;
    return core::FormatujLiczbe(Zmierzona / Wymagana);
}

double KrotnoscWyswietlana(double Zmierzona, double Wymagana) {
    if (Wymagana == 0) return 0;
    return core::WartoscWyswietlana(Zmierzona / Wymagana);
}

namespace {

// Whether k - u, k and k + u fall into one class.
template <typename Klasa> bool KlasaStala(double u, double k, Klasa klasa) {
    // Only the value and the two ends of its range are classified. For illuminance, k 0.85 with u
    // 0.1 gives 0.95 in class 10 but 0.75 in class 20, so the check fails.
    const int kl = klasa(k);
    return klasa(k + u) == kl && klasa(k - u) == kl;
}

} // namespace

// ---------------------------------------------------------------------------------------

OcenaProsta OcenNatezenieV1(double OswNatz, double WartDop) {
    const double k = KrotnoscWyswietlana(OswNatz, WartDop);
    // Zero has no special meaning here, unlike in version 2: without a requirement k is 0, below
    // 0.8, and the code is prSrednie.
    return {TekstKrotnosci(OswNatz, WartDop), k < 0.8 ? prSrednie : prMale};
}

int KlasaNatezeniaV2(double Krotnosc) {
    // Zero must be caught before the next line, which would put it in the highest class.
    if (Krotnosc >= 0.8 || Krotnosc == 0) return prMale;
    if (Krotnosc < 0.2) return prDuze;
    return prSrednie;
}

bool SprawdzNiepewnoscNatezenia(double u, double k, bool RyzykoCNP) {
    return !RyzykoCNP || KlasaStala(u, k, KlasaNatezeniaV2);
}

OcenaNatezeniaV2 OcenNatezenieV2(const PanelNatezeniaV2& P) {
    OcenaNatezeniaV2 w;
    w.KrotnoscZadania = TekstKrotnosci(P.OswNatz, P.WartDop);
    w.KrotnoscOtoczenia = TekstKrotnosci(P.OswNatzOt, P.WartDopOt);
    const double kT = KrotnoscWyswietlana(P.OswNatz, P.WartDop);
    const double kO = KrotnoscWyswietlana(P.OswNatzOt, P.WartDopOt);
    w.Krotnosc = kT;
    if (P.WartDopOt != 0) {
        // With kT 0.9 and kO 0.5 the surroundings are rated and the code is 20. A kO of 0 is
        // passed over unless kT is 0 too, and then the code is 10.
        w.Otoczenie = kT == 0 || (kO > 0 && kO < kT);
        if (w.Otoczenie) w.Krotnosc = kO;
        // The uncertainty is in lux while the classes are multiples, so it is divided by the
        // requirement of the area actually rated: 30 lx against 300 lx becomes 0.1.
        const double wymagana = w.Otoczenie ? P.WartDopOt : P.WartDop;
        if (wymagana != 0)
            w.Zaliczona = SprawdzNiepewnoscNatezenia(P.Niepewnosc / wymagana, w.Krotnosc, P.RyzykoCNP);
    }
    w.Kod = KlasaNatezeniaV2(w.Krotnosc);
    return w;
}

// ---------------------------------------------------------------------------------------

OcenaProsta OcenRownomiernoscV1(double OswRown, double WartDop) {
    const double k = KrotnoscWyswietlana(OswRown, WartDop);
    return {TekstKrotnosci(OswRown, WartDop), k > 1 ? prMale : prSrednie};
}

int KlasaRownomiernosciV2(double x, double Prog) {
    if (x >= Prog || x == 0) return prMale;
    if (x < 0.2) return prDuze;
    return prSrednie;
}

bool SprawdzNiepewnoscRownomiernosci(double u, double x, double Prog, bool RyzykoCNP) {
    // The lambda fixes Prog, because KlasaStala calls its classifier with the value alone.
    return !RyzykoCNP || KlasaStala(u, x, [Prog](double y) { return KlasaRownomiernosciV2(y, Prog); });
}

OcenaRownomiernosciV2 OcenRownomiernoscV2(const PanelRownomiernosciV2& P) {
    OcenaRownomiernosciV2 w;
    w.KrotnoscZadania = TekstKrotnosci(P.OswRown, P.WartDop);
    w.KrotnoscOtoczenia = TekstKrotnosci(P.OswRownOt, P.WartDopOt);
    // The areas have different limits, so each is compared as a share of its own. Task 0.45 / 0.5
    // = 0.9 exceeds surroundings 0.32 / 0.4 = 0.8, so 0.32 is rated against 0.4 and gets code 20.
    w.Otoczenie = P.OswRownOt != 0 &&
                  (P.OswRown == 0 || P.OswRown / kProgRownZadania > P.OswRownOt / kProgRownOtoczenia);
    w.Wartosc = w.Otoczenie ? P.OswRownOt : P.OswRown;
    w.Prog = w.Otoczenie ? kProgRownOtoczenia : kProgRownZadania;
    // The uncertainty is already in uniformity units, so it is passed on without being divided.
    w.Zaliczona = SprawdzNiepewnoscRownomiernosci(P.Niepewnosc, w.Wartosc, w.Prog, P.RyzykoCNP);
    w.Kod = KlasaRownomiernosciV2(w.Wartosc, w.Prog);
    return w;
}

// ---------------------------------------------------------------------------------------

OcenaProsta OcenOlsnienieV1(double Luminancja, double LuminancjaDop) {
    const double k = KrotnoscWyswietlana(Luminancja, LuminancjaDop);
    return {TekstKrotnosci(Luminancja, LuminancjaDop), k > 1.5 ? prSrednie : prMale};
}

int OcenaOlsnieniaV2(double Krotnosc) {
    if (Krotnosc >= 1) return prDuze;
    if (Krotnosc >= 0.1) return prSrednie;
    return prMale;
}

bool SprawdzNiepewnoscOlsnienia(double u, double k, bool RyzykoCNP) {
    // Not interchangeable with OcenaOlsnieniaV2: exactly 0.1 falls in the lowest class here but is
    // rated prSrednie there.
    const auto klasa = [](double x) {
        if (x >= 1) return prDuze;
        if (x <= 0.1) return prMale;
        return prSrednie;
    };
    return !RyzykoCNP || KlasaStala(u, k, klasa);
}

OcenaOlsnieniaV2Wynik OcenOlsnienieV2(double Luminancja, double LuminancjaDop, double Niepewnosc,
                                      bool RyzykoCNP) {
    OcenaOlsnieniaV2Wynik w;
    w.Krotnosc = TekstKrotnosci(Luminancja, LuminancjaDop);
    const double k = KrotnoscWyswietlana(Luminancja, LuminancjaDop);
    // Without a limit there is nothing to divide by: the check is skipped, Zaliczona stays true
    // and k is 0, which gives prMale.
    if (LuminancjaDop != 0)
        w.Zaliczona = SprawdzNiepewnoscOlsnienia(Niepewnosc / LuminancjaDop, k, RyzykoCNP);
    w.Kod = OcenaOlsnieniaV2(k);
    return w;
}

// ---------------------------------------------------------------------------------------

OcenaProsta OcenBarwyV1(double Ra, double WartDop) {
    const double k = KrotnoscWyswietlana(Ra, WartDop);
    return {TekstKrotnosci(Ra, WartDop), k > 1 ? prMale : prSrednie};
}

std::optional<OcenaProsta> OcenBarwyV2(double Ra, double WymaganeRa) {
    if (WymaganeRa == 0) return std::nullopt;
    // The limit is never 0: a required 20 is taken as it is.
    const bool osiaga = Ra / GranicaRa(WymaganeRa) >= 1;
    // Text and code use different divisors, the required Ra and its rating limit, so the code
    // cannot be worked out from the text shown.
    return OcenaProsta{TekstKrotnosci(Ra, WymaganeRa), osiaga ? prMale : prSrednie};
}

// ---------------------------------------------------------------------------------------

namespace {

struct EfektTetnienia {
    int Kod;
    int Poziom;
};
// Effects of one machine kind must stay together, since the split between kinds is a plain offset
// of kEfektowMaszynWirujacych.
constexpr EfektTetnienia kEfekty[] = {{0, prSrednie}, {1, prDuze}, {2, prMale}, {3, prSrednie}, {4, prMale}};
constexpr int kEfektowMaszynWirujacych = 3; // effects 0..2 belong to machine kind 0

} // namespace

// Also serves as the validity test for effect codes in WyborZEfektu and EfektZWyboru, so an effect
// added to the table is accepted there too.
std::optional<int> OcenaTetnienia(int Kod) {
    for (const EfektTetnienia& e : kEfekty)
        if (e.Kod == Kod) return e.Poziom;
    return std::nullopt;
}

QString OpisOcenyTetnienia(int Kod) {
    const std::optional<int> poziom = OcenaTetnienia(Kod);
    if (!poziom) return {};
    return u"Ryzyko "_s + core::DajNazweRyzyka(*poziom).toLower();
}

WyborEfektu WyborZEfektu(int Kod) {
    // Code 4 becomes kind 1, item 1. Code 7 has no level, so it falls through to kind 0 with item
    // -1.
    if (Kod >= kEfektowMaszynWirujacych && OcenaTetnienia(Kod)) return {1, Kod - kEfektowMaszynWirujacych};
    return {0, OcenaTetnienia(Kod) ? Kod : -1};
}

std::optional<int> EfektZWyboru(const WyborEfektu& W) {
    // Must come first: for kind 1 an item of -1 would otherwise become -1 + 3 = 2, a valid effect
    // of the other kind.
    if (W.Efekt < 0) return std::nullopt;
    if (W.RodzajMaszyny == 0 && W.Efekt < kEfektowMaszynWirujacych) return W.Efekt;
    const int kod = W.Efekt + kEfektowMaszynWirujacych;
    if (W.RodzajMaszyny == 1 && OcenaTetnienia(kod)) return kod;
    return std::nullopt;
}

WyborEfektu WybierzRodzajMaszyny(int RodzajMaszyny, int EfektPokazanejGrupy, bool KartaPomiaru) {
    const int rodzaj = RodzajMaszyny == 0 ? 0 : 1;
    // For kind 0 on the panel -1 is kept, and EfektZWyboru then reports no effect until one is
    // chosen.
    const bool pierwszy = EfektPokazanejGrupy < 0 && (rodzaj == 1 || KartaPomiaru);
    return {rodzaj, pierwszy ? 0 : EfektPokazanejGrupy};
}

// ---------------------------------------------------------------------------------------

SkutekNiepewnosci SkutekSprawdzeniaNiepewnosci(bool OknoAktywne, bool RyzykoCNP, bool ZKontrolki,
                                               bool PonowKomunikat, bool Zaliczona) {
    // The empty result leaves OcenaCNP as nullopt, meaning no change, which differs from the 0 of
    // a passed check.
    if (!OknoAktywne || !RyzykoCNP || !(ZKontrolki || PonowKomunikat)) return {};
    if (Zaliczona) return {0, false};
    return {1, true};
}

QString KomunikatNiepewnosci() {
    return u"Należy powtórzyć pomiary, stosując metodę o mniejszej niepewności,\n\rgdyż bezwzględna różnica "
           u"pomiędzy wartością zmierzoną parametru\n\ra wartością kryterialną jest mniejsza od niepewności."_s;
}

std::optional<int> NiepewnoscCalkowita(const QString& Tekst) {
    const std::optional<double> u = core::TryStrToFloat(Tekst);
    // Infinity and NaN have no int value and converting them is undefined, so they are refused
    // like text that is not a number.
    if (!u || !std::isfinite(*u)) return std::nullopt;
    return static_cast<int>(std::ceil(*u));
}

QString KomunikatNiepewnoscCalkowita() {
    return u"Niepoprawny format danych w polu: Niepewność. Wymagana liczba całkowita"_s;
}

std::optional<double> NiepewnoscRownomiernosci(const QString& Tekst) {
    // Not rounded up as in NiepewnoscCalkowita: uniformity classes are fractions apart, and
    // turning 0.05 into 1 would swamp them.
    return core::TryStrToFloat(Tekst);
}

QString KomunikatFormatuNiepewnosciRown() {
    return u"Niepoprawny format danych w polu: Niepewność."_s;
}

QString OstrzezenieZakresuNiepewnosciRown() {
    return u" Zakres niepewności nie powinien przekroczyć: 1.00"_s;
}

QString KomunikatNiepoprawnegoFormatu() {
    return u"Niepoprawny format danych !!!"_s;
}

} // namespace kelm::lighting
