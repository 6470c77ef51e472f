/*
 * Turns the fields of a lighting measurement into display texts and into the multiple of measured
 * over required value, with the overload chosen by the measurement's struct. Numbers pass through
 * Liczba, an optional uncertainty is appended by Niepewnosc, and version-2 illuminance and
 * uniformity stack two areas through DwaPola. Division happens only in Iloraz, which reports a
 * zero requirement as nullopt; its callers then choose between 0, -1 and a text. Nothing is stored
 * or written back, so the functions can be called in any order. Flicker has an observed effect
 * instead of a number and therefore no multiple function.
 */
#include "factors/vibration_lighting/rules/lighting_measurement_texts.h"

#include "core/number_format.h"

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace kelm::lighting {

namespace {

const QString kNL = u"\r\n"_s;

QString Liczba(float v) {
    return core::FormatujLiczbeSingle(v);
}

// " ± " and the uncertainty after a value, while the option is on and the uncertainty is not 0;
// ZawszeGdyNiepewnosc: also after a value of 0.
QString Niepewnosc(float Wartosc, float u, bool RyzykoCNP, bool ZawszeGdyNiepewnosc = false) {
    // An uncertainty of 5 after a measured 0 adds nothing for illuminance and uniformity, but adds
    // the suffix for glare, which passes ZawszeGdyNiepewnosc as true.
    if (!RyzykoCNP || u == 0 || (Wartosc == 0 && !ZawszeGdyNiepewnosc)) return {};
    return u" ± "_s + Liczba(u);
}

// Value over required; nullopt for a zero divisor.
std::optional<double> Iloraz(float Wartosc, float Wymagana) {
    // The check comes before the division so that a missing requirement stays distinguishable from
    // a real multiple of 0, which a measured value of 0 produces.
    if (Wymagana == 0) return std::nullopt;
    return static_cast<double>(Wartosc) / static_cast<double>(Wymagana);
}

// The multiple's text; "0" without a requirement.
QString TekstKrotn(float Wartosc, float Wymagana) {
    const std::optional<double> k = Iloraz(Wartosc, Wymagana);
    return k ? core::FormatujLiczbe(*k) : u"0"_s;
}

// The rated multiple of two areas: the surroundings' when the task's is 0, or when it is above
// 0 and below the task's; -1 when either division fails.
double KrotnoscDwochPol(float Zad, float WymZad, float Ot, float WymOt) {
    // Both quotients must exist: a surroundings requirement of 0 gives -1 even when the task's
    // multiple could be computed.
    const std::optional<double> kT = Iloraz(Zad, WymZad), kO = Iloraz(Ot, WymOt);
    if (!kT || !kO) return -1;
    // && binds tighter than ||. Task 400/500 = 0.8 and surroundings 150/300 = 0.5 give 0.5, the
    // smaller one. With surroundings 0/300 the result stays 0.8, because a surroundings multiple
    // of 0 does not replace a task multiple above 0.
    return *kT == 0 || (*kT > *kO && *kO > 0) ? *kO : *kT;
}

// The two lines of a version-2 text: "a) " the task area, "b) " the surroundings.
QString DwaPola(const QString& Zadanie, const QString& Otoczenie) {
    return u"a) "_s + Zadanie + kNL + u"b) "_s + Otoczenie;
}

// The two tests differ on purpose of the data they serve: a Wersja of 3 is handled as version 1
// for illuminance but as version 2 for uniformity, which matches PanelWersji2.
bool V2(const PomiarNatezenia& P) {
    return P.Wersja == 2;
}
bool V2(const PomiarRownomiernosci& P) {
    return P.Wersja > 1;
}

// Shared by the version-2 parameter names of illuminance and uniformity, so a change of wording or
// of the leading space shows in both.
const QString kPolaOtoczenia = u" b) Pole bezpośredniego otoczenia oraz strefy komunikacyjne"_s;

} // namespace

// ---------------------------------------------------------------------------------------
// Illuminance

QString DajNazweParamIJedn(const PomiarNatezenia& P) {
    if (V2(P)) return u" Natężenie oświetlenia [lx]\r\n a) Pole zadania \r\n"_s + kPolaOtoczenia + u" "_s;
    return u" Najmniejsze dopuszczalne średnie natężenie oświetlenia [lx]"_s;
}

// The parameter is unnamed because it only selects the overload; the title is the same for both
// versions.
QString DajWynikTytul(const PomiarNatezenia&) {
    return u"Wartość średnia (Oświetlenie-parametr: natężenie oświetlenia)"_s;
}

QString DajWynikPom(const PomiarNatezenia& P, bool RyzykoCNP) {
    // Version 1 shows the bare value even while RyzykoCNP is on. In version 2 the single
    // uncertainty OswNatNP serves both areas.
    if (!V2(P)) return Liczba(P.OswNatz);
    return DwaPola(Liczba(P.OswNatz) + Niepewnosc(P.OswNatz, P.OswNatNP, RyzykoCNP),
                   Liczba(P.OswNatzOt) + Niepewnosc(P.OswNatzOt, P.OswNatNP, RyzykoCNP));
}

QString DajWynikNDS(const PomiarNatezenia& P) {
    if (!V2(P)) return Liczba(P.WartDopOswN);
    return DwaPola(Liczba(P.WartDopOswN), Liczba(P.WartDopOswNOt));
}

QString DajWynikKrotn(const PomiarNatezenia& P) {
    if (!V2(P)) return TekstKrotn(P.OswNatz, P.WartDopOswN);
    // Each area keeps its own multiple here, so an area without a requirement reads "0" while the
    // other is still shown; KrotnoscPomiaru reduces the same pair to one number.
    return DwaPola(TekstKrotn(P.OswNatz, P.WartDopOswN), TekstKrotn(P.OswNatzOt, P.WartDopOswNOt));
}

QString DajWynikPomRap(const PomiarNatezenia& P, bool RyzykoCNP) {
    if (!V2(P)) {
        // A requirement of 0 ends the block at " KR. 0" without a line break; otherwise the block
        // ends with one. The surroundings part of version 2 follows the same pattern.
        const QString kr =
            P.WartDopOswN == 0 ? u" KR. 0"_s : u" KR. "_s + TekstKrotn(P.OswNatz, P.WartDopOswN) + kNL;
        return u" ZM. "_s + Liczba(P.OswNatz) + kNL + u" DP. "_s + Liczba(P.WartDopOswN) + kNL + kr;
    }
    // No line break is added here because the concatenation below puts one after the task's
    // multiple in both cases.
    const QString krZ = u"  KR. "_s + TekstKrotn(P.OswNatz, P.WartDopOswN);
    const QString krO =
        P.WartDopOswNOt == 0 ? u"  KR. 0"_s : u"  KR. "_s + TekstKrotn(P.OswNatzOt, P.WartDopOswNOt) + kNL;
    return u"a)ZM. "_s + Liczba(P.OswNatz) + Niepewnosc(P.OswNatz, P.OswNatNP, RyzykoCNP) + kNL +
           u"  DP. "_s + Liczba(P.WartDopOswN) + kNL + krZ + kNL + u"b)ZM. "_s + Liczba(P.OswNatzOt) +
           Niepewnosc(P.OswNatzOt, P.OswNatNP, RyzykoCNP) + kNL + u"  DP. "_s + Liczba(P.WartDopOswNOt) +
           kNL + krO;
}

double KrotnoscPomiaru(const PomiarNatezenia& P) {
    if (V2(P)) return KrotnoscDwochPol(P.OswNatz, P.WartDopOswN, P.OswNatzOt, P.WartDopOswNOt);
    // Without a requirement version 1 gives 0 here, whereas version 2 gives -1 through
    // KrotnoscDwochPol.
    return Iloraz(P.OswNatz, P.WartDopOswN).value_or(0);
}

double KrotnoscObliczona(const PomiarNatezenia& P) {
    return KrotnoscPomiaru(P);
}

// ---------------------------------------------------------------------------------------
// Uniformity

QString DajNazweParamIJedn(const PomiarRownomiernosci& P) {
    // The name already ends with a line break, so version 2 can append its two area lines
    // directly.
    const QString nazwa = u" Równomierność  oświetlenia [-]\r\n"_s;
    if (!V2(P)) return nazwa;
    return nazwa + u" a) Pole zadania "_s + kNL + kPolaOtoczenia;
}

QString DajWynikTytul(const PomiarRownomiernosci&) {
    return u"Wartość średnia (Oświetlenie-parametr: równomierność oświetlenia)"_s;
}

QString DajWynikPom(const PomiarRownomiernosci& P, bool RyzykoCNP) {
    // Same scheme as illuminance: no uncertainty in version 1, and OswRownNP shared by both areas
    // in version 2.
    if (!V2(P)) return Liczba(P.OswRown);
    return DwaPola(Liczba(P.OswRown) + Niepewnosc(P.OswRown, P.OswRownNP, RyzykoCNP),
                   Liczba(P.OswRownOt) + Niepewnosc(P.OswRownOt, P.OswRownNP, RyzykoCNP));
}

QString DajWynikNDS(const PomiarRownomiernosci& P) {
    if (!V2(P)) return Liczba(P.WartDopOswR);
    return DwaPola(Liczba(P.WartDopOswR), Liczba(P.WartDopOswROt));
}

QString DajWynikKrotn(const PomiarRownomiernosci& P) {
    if (!V2(P)) return TekstKrotn(P.OswRown, P.WartDopOswR);
    return DwaPola(TekstKrotn(P.OswRown, P.WartDopOswR), TekstKrotn(P.OswRownOt, P.WartDopOswROt));
}

QString DajWynikPomRap(const PomiarRownomiernosci& P, bool RyzykoCNP) {
    // The version-1 block ends with a line break, the version-2 block does not; text appended
    // after it has to allow for both.
    if (!V2(P))
        return u" ZM. "_s + Liczba(P.OswRown) + kNL + u" DP. "_s + Liczba(P.WartDopOswR) + kNL + u" KR. "_s +
               TekstKrotn(P.OswRown, P.WartDopOswR) + kNL;
    return u"a) ZM. "_s + Liczba(P.OswRown) + Niepewnosc(P.OswRown, P.OswRownNP, RyzykoCNP) + kNL +
           u"   DP. "_s + Liczba(P.WartDopOswR) + kNL + u"   KR. "_s + TekstKrotn(P.OswRown, P.WartDopOswR) +
           kNL + u"b) ZM. "_s + Liczba(P.OswRownOt) + Niepewnosc(P.OswRownOt, P.OswRownNP, RyzykoCNP) + kNL +
           u"   DP. "_s + Liczba(P.WartDopOswROt) + kNL + u"   KR. "_s +
           TekstKrotn(P.OswRownOt, P.WartDopOswROt);
}

double KrotnoscPomiaru(const PomiarRownomiernosci& P) {
    if (V2(P)) return KrotnoscDwochPol(P.OswRown, P.WartDopOswR, P.OswRownOt, P.WartDopOswROt);
    // Unlike version-1 illuminance, a missing requirement gives -1 here, so 0 can only come from a
    // measured 0.
    return Iloraz(P.OswRown, P.WartDopOswR).value_or(-1);
}

double KrotnoscObliczona(const PomiarRownomiernosci& P) {
    return KrotnoscPomiaru(P);
}

// ---------------------------------------------------------------------------------------
// Glare

QString DajNazweParamIJedn(const PomiarOlsnienia& P) {
    // The unit changes with the version, cd/m2 before and kcd/m2 after, while the value itself is
    // printed as stored with no conversion.
    if (P.Wersja > 1) return u" Luminancja  źródła światła L [kcd/m2] "_s;
    return u" Luminancja opraw  oświetleniowych oraz nieosłoniętych źródeł światła  [cd/m2]"_s;
}

QString DajWynikTytul(const PomiarOlsnienia& P) {
    if (P.Wersja > 1) return u"Wartość graniczna (Oświetlenie-parametr: olśnienie )"_s;
    return u"Wartość średnia (Oświetlenie-parametr: olśnienie oświetlenia)"_s;
}

QString DajWynikPom(const PomiarOlsnienia& P, bool RyzykoCNP) {
    // The uncertainty applies in every version here, not just in version 2 as for illuminance and
    // uniformity.
    return Liczba(P.OswOlsn) + Niepewnosc(P.OswOlsn, P.OswOlsnNP, RyzykoCNP, true);
}

QString DajWynikNDS(const PomiarOlsnienia& P) {
    return Liczba(P.WartDopOswO);
}

QString DajWynikKrotn(const PomiarOlsnienia& P) {
    return TekstKrotn(P.OswOlsn, P.WartDopOswO);
}

QString DajWynikPomRap(const PomiarOlsnienia& P, bool RyzykoCNP) {
    // Built from the single-value texts above, so a change in any of them also changes this block.
    return u" ZM. "_s + DajWynikPom(P, RyzykoCNP) + kNL + u" DP. "_s + DajWynikNDS(P) + kNL + u" KR. "_s +
           DajWynikKrotn(P) + kNL;
}

double KrotnoscPomiaru(const PomiarOlsnienia& P) {
    return Iloraz(P.OswOlsn, P.WartDopOswO).value_or(-1);
}

double KrotnoscObliczona(const PomiarOlsnienia& P) {
    return KrotnoscPomiaru(P);
}

// ---------------------------------------------------------------------------------------
// Colour rendering

QString DajNazweParamIJedn(const PomiarBarw&) {
    return u" Wskaźnik oddawania barw Ra []"_s;
}

QString DajWynikTytul(const PomiarBarw& P) {
    if (P.Wersja > 1) return u"Wskaźnik oddawania barw"_s;
    return u"Wartość średnia (Oświetlenie - parametr: współczynnik oddawania barw)"_s;
}

QString DajWynikPom(const PomiarBarw& P) {
    return Liczba(P.OswBarw);
}

QString DajWynikNDS(const PomiarBarw& P) {
    return Liczba(P.WartDopOswB);
}

QString DajWynikKrotn(const PomiarBarw& P) {
    // Empty instead of the "0" that TekstKrotn would give; DajWynikPomRap tests the requirement
    // itself and so never shows a blank multiple.
    return P.WartDopOswB == 0 ? QString() : TekstKrotn(P.OswBarw, P.WartDopOswB);
}

QString DajWynikPomRap(const PomiarBarw& P) {
    // The branch without a requirement writes its own fixed text and, unlike the other, adds no
    // line break.
    const QString kr = P.WartDopOswB == 0 ? u" KR.  0.0"_s : u" KR. "_s + DajWynikKrotn(P) + kNL;
    return u" ZM. "_s + DajWynikPom(P) + kNL + u" DP. "_s + DajWynikNDS(P) + kNL + kr;
}

double KrotnoscPomiaru(const PomiarBarw& P) {
    return Iloraz(P.OswBarw, P.WartDopOswB).value_or(0);
}

double KrotnoscObliczona(const PomiarBarw& P) {
    // Divides again instead of calling KrotnoscPomiaru, whose 0 could mean either a measured 0 or
    // no requirement; here the latter is -1.
    return Iloraz(P.OswBarw, P.WartDopOswB).value_or(-1);
}

// ---------------------------------------------------------------------------------------
// Flicker

QString TekstEfektuTetnienia(int Kod, bool Wersja1) {
    // The position in both arrays is the effect code, so they must keep the same order and five
    // entries each. Code 1, for example, is the stroboscopic effect in both wordings.
    static const QString v1[] = {
        u"Maszyny wirujące: postrzeganie tętnienia bez efektu stroboskopowego"_s,
        u"Maszyny wirujące: występowanie efektu stroboskopowego"_s,
        u"Maszyny wirujące: brak postrzegania tętnienia"_s,
        u"Inne maszyny: postrzeganie tętnienia"_s,
        u"Inne maszyny: brak postrzeganie tętnienia"_s,
    };
    static const QString v2[] = {
        u"Maszyny z ruchem obrotowym lub postępowo-zwrotnym: \r\npostrzeganie migotania bez efektu "
        u"stroboskopowego"_s,
        u"Maszyny z ruchem obrotowym lub postępowo-zwrotnym: \r\nwystępowanie efektu stroboskopowego"_s,
        u"Maszyny z ruchem obrotowym lub postępowo-zwrotnym: \r\nbrak postrzegania migotania bez efektu "
        u"stroboskopowego"_s,
        u"Maszyny inne niż z ruchem obrotowym lub postępowo-zwrotnym: \r\npostrzeganie migotania"_s,
        u"Maszyny inne niż z ruchem obrotowym lub postępowo-zwrotnym: \r\nbrak postrzegania migotania"_s,
    };
    // Must come before the indexing: the arrays end at 4, and a code such as -1 gives an empty
    // text.
    if (Kod < 0 || Kod > 4) return {};
    return Wersja1 ? v1[Kod] : v2[Kod];
}

QString DajNazweParamIJedn(const PomiarTetnienia& P) {
    if (P.Wersja == 1) return u" Tętnienie i zmiany  \r\n aperiodyczne strumienia \r\n świetlnego  [-]"_s;
    return u" Migotanie i efekty stroboskopowe [-]"_s;
}

QString DajWynikTytul(const PomiarTetnienia& P) {
    if (P.Wersja == 1) return u"Wartość średnia (Oswietlenie-parametr: tętnienie strumienia świetlnego)"_s;
    return u"Wartość średnia (Oswietlenie-parametr: migotanie i efekty stroboskopowe (tętnienie))"_s;
}

QString DajWynikPom(const PomiarTetnienia& P) {
    // Only Wersja 1 selects the older wording, so a Wersja of 0, the struct's default, gets the
    // newer one, as in the name and the title.
    return TekstEfektuTetnienia(P.RodzMaszynT, P.Wersja == 1);
}

QString DajWynikNDS(const PomiarTetnienia&) {
    return {};
}

QString DajWynikKrotn(const PomiarTetnienia&) {
    return u"-"_s;
}

QString DajWynikPomRap(const PomiarTetnienia& P) {
    // The report block is just the effect text, without the "ZM.", "DP." and "KR." lines, since
    // there is no number to compare.
    return DajWynikPom(P);
}

} // namespace kelm::lighting
