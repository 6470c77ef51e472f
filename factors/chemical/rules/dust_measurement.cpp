/*
 * Turns the stored values of one dust measurement into display and report texts and into multiples
 * of its limits. A negative measured value counts as not given. The record version decides where
 * the fractions come from: the kind and its attribute below version 4, the unit texts from version
 * 4 on. Private helpers format single values and the lines of a fraction, blok joins them, and the
 * public functions choose the layout.
 */
#include "factors/chemical/rules/dust_measurement.h"

#include "core/number_format.h"
#include "core/utils.h"
#include "factors/chemical/rules/dust_kinds.h"

namespace kelm::chemical {

using namespace Qt::Literals::StringLiterals;

// The values are passed by position, so their order must follow the members of PomiarPylu; several
// are floats, and a swap would compile.
PomiarPylu DanePylu::DoOceny() const {
    return {PomCalk, NDSCalk, PomResp, NDSResp, CzySum, NDSLaczKrot, TypCzynnika, Wersja};
}

QString DajNazweFrakcji(int Frakcja, const QString& Jedn) {
    if (Jedn.isEmpty()) return {};
    if (Frakcja == 1) return u"Frakcja wdychalna"_s;
    if (Frakcja == 2)
        return Jedn.contains(u"włókna"_s) ? u"Włókna respirabilne"_s : u"Frakcja respirabilna"_s;
    return {};
}

// The attribute matters for two kinds only: coal has one fraction in the range "Poniżej 2%", and
// graphite has two only when natural. An identifier not listed, including those of the 2018 list,
// gives false.
bool DwieFrakcje(int IdCzynn, const QString& NazwaAtryb) {
    switch (IdCzynn) {
    case 25020:
        return NazwaAtryb != u"Poniżej 2%"_s;
    case 25090:
        return NazwaAtryb == u"rbGrafitNat"_s;
    case 25040:
    case 25050:
    case 25060:
    case 25070:
    case 25080:
    case 25100:
    case 25110:
    case 25130:
    case 25140:
    case 25200:
        return true;
    default:
        return false;
    }
}

namespace {

bool wlokna(const KontekstPylu& K) {
    switch (K.IdCzynn) {
    case 25060:
    case 25100:
    case 25140:
    case 25200:
        return true;
    case 25070:
        // Talc counts as fibrous unless the attribute says otherwise, so an empty attribute gives
        // true as well.
        return K.NazwaAtryb != u"rbTlkBezWlokien"_s;
    default:
        return false;
    }
}

QString liczba(float v) {
    return core::FormatujLiczbe(double(v));
}

// The value with its "< " mark and, when shown, its uncertainty.
QString wartosc(float Pom, int Znacznik, float NP, bool RyzykoCNP) {
    QString t = (Znacznik == 1 ? u"< "_s : QString()) + liczba(Pom);
    if (NP > 0 && RyzykoCNP) t += u" ± "_s + liczba(NP);
    return t;
}

// The lines of one fraction in the report block.
QString linieFrakcji(float Pom, int Znacznik, float NP, float NDS, bool RyzykoCNP) {
    QString t = Pom < 0 ? u"ZM.  -"_s : u"ZM.  "_s + wartosc(Pom, Znacznik, NP, RyzykoCNP);
    t += u"\r\n   DOP. "_s + liczba(NDS);
    t += u"\r\n   KRT. "_s;
    // The multiple is value divided by limit, so 2 against a limit of 4 gives 0.5. The test for
    // zero prevents a division by zero, and a missing value of -1 would otherwise show a negative
    // multiple.
    if (NDS == 0 || Pom < 0)
        t += u"-"_s;
    else
        t += (Znacznik == 1 ? u"< "_s : QString()) + liczba(Pom / NDS);
    return t;
}

// The report block; Zb: the summary-report layout.
QString blok(const DanePylu& D, const KontekstPylu& K, bool Zb) {
    const QString calk = linieFrakcji(D.PomCalk, D.PomCalkPOM, D.PomCalkNP, D.NDSCalk, K.RyzykoCNP);
    const QString resp = linieFrakcji(D.PomResp, D.PomRespPOM, D.PomRespNP, D.NDSResp, K.RyzykoCNP);
    const QString suma = D.CzySum == u"T"_s ? u"\r\n   LC.  "_s + liczba(D.NDSLaczKrot) : QString();
    const QString b = Zb ? u"$b) "_s : u"b) "_s;
    QString t;
    if (D.Wersja < 4) {
        if (!DwieFrakcje(K.IdCzynn, K.NazwaAtryb))
            t = u"a) "_s + calk + suma;
        else
            t = u"a) "_s + calk + u"\r\n"_s + b + resp + (Zb ? QString() : suma);
    } else {
        if (!D.JednCalk.isEmpty()) t = u"a) "_s + calk + suma;
        // The respirable fraction takes the letter "a)" when it stands alone, and "b)" on a new
        // line when the first fraction is present.
        if (!D.JednResp.isEmpty()) t += (t.isEmpty() ? u"a) "_s : u"\r\n"_s + b) + resp;
    }
    return t;
}

} // namespace

QString NazwaParamIJednPylu(const DanePylu& D, const KontekstPylu& K) {
    if (D.Wersja >= 4) {
        QString t, prefiks = u"a) "_s;
        if (!D.JednCalk.isEmpty()) {
            t += prefiks + DajNazweFrakcji(1, D.JednCalk) + u" "_s + D.JednCalk;
            // Changed only after the first fraction was written, so a single respirable fraction
            // keeps "a) ".
            prefiks = u"\r\nb) "_s;
        }
        if (!D.JednResp.isEmpty()) t += prefiks + DajNazweFrakcji(2, D.JednResp) + u" "_s + D.JednResp;
        return t;
    }
    // Without a valid measurement date the older wording is used.
    const bool nowe = K.DataPom.isValid() && K.DataPom >= DataFrakcji();
    const QString calk = nowe ? u"a) Frakcja wdychalna [mg/m3]"_s : u"a) Stężenie całkowite [mg/m3]"_s;
    if (!DwieFrakcje(K.IdCzynn, K.NazwaAtryb)) return calk;
    if (wlokna(K))
        return calk + (nowe ? u"\r\nb) Włókna respirabilne [włókna/cm3]"_s
                            : u"\r\nb) Zawartość włókien respirabilnych [włókna/cm3]"_s);
    return calk +
           (nowe ? u"\r\nb) Frakcja respirabilna [mg/m3]"_s : u"\r\nb) Stężenie respirabilne [mg/m3]"_s);
}

QString WynikTytulPylu() {
    return u"a ) Wartość średnia (calk/respir)"_s;
}

QString WynikPomPylu(const DanePylu& D, const KontekstPylu& K) {
    QString t = D.PomCalk >= 0 ? wartosc(D.PomCalk, D.PomCalkPOM, D.PomCalkNP, K.RyzykoCNP) : u" - "_s;
    if (D.PomResp >= 0)
        t += u"/ "_s + wartosc(D.PomResp, D.PomRespPOM, D.PomRespNP, K.RyzykoCNP);
    else
        t += u"/ -"_s;
    return t;
}

QString WynikNDSPylu(const DanePylu& D) {
    return liczba(D.NDSCalk) + u"/"_s + liczba(D.NDSResp);
}

QString WynikKrotnPylu(const DanePylu& D) {
    QString t;
    if (D.NDSCalk != 0 && D.PomCalk >= 0)
        t = (D.PomCalkPOM == 1 ? u"< "_s : QString()) + liczba(D.PomCalk / D.NDSCalk);
    else
        t = u"-"_s;
    if (D.NDSResp != 0 && D.PomResp >= 0)
        t += u"/"_s + (D.PomRespPOM == 1 ? u"< "_s : QString()) + liczba(D.PomResp / D.NDSResp);
    else
        t += u" / -"_s;
    return t;
}

QString WynikPomRapPylu(const DanePylu& D, const KontekstPylu& K) {
    return blok(D, K, false);
}

QString ZbWynikPomRapPylu(const DanePylu& D, const KontekstPylu& K) {
    return core::UlozBlokiWKolumny(core::ZakonczBlok(blok(D, K, true)));
}

KrotnosciPylu ObliczKrotnPylu(const DanePylu& D) {
    // A missing value or a limit of zero gives the multiple 0, so it cannot win the maximum below.
    // With 2 against 4 and 1.5 against 2, mc is 0.5 and mr 0.75: Maks gets 0.75 in all four places
    // and Wyb 0.5.
    const float mr = D.NDSResp > 0 && D.PomResp >= 0 ? D.PomResp / D.NDSResp : 0;
    const float mc = D.PomCalk >= 0 && D.NDSCalk > 0 ? D.PomCalk / D.NDSCalk : 0;
    const float m = std::max(mr, mc);
    KrotnosciPylu k;
    k.Krotnosci.Maks = {m, m, m, m};
    k.Krotnosci.Wyb = {mc, mc, mc, mc};
    // Wart is copied unchecked, so a missing inhalable value stays -1 here although its multiple
    // is 0.
    k.Wart = D.PomCalk;
    k.WartDop = D.NDSCalk;
    return k;
}

} // namespace kelm::chemical
