/*
 * Turns a band measurement into Polish text: the quantity names with units, one-line lists of
 * measured values, admissible values and multiples, and a report of several lines. Each function
 * picks the labels by band, formats the numbers through L and joins them with linia or blok.
 * Multiples are worked out afresh from Zm; the stored Krotn is not read. Some admissible times
 * come from Dop and must be set before the texts are asked for. WynikPomRapEM can change the
 * measurement, so its place among the calls matters.
 */
#include "factors/emf/rules/em_bands_texts.h"

#include "core/number_format.h"

#include <cmath>
#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace kelm::emf {

namespace {

const QString kCrLfPasma = u"\r\n"_s;

// The two overloads choose the formatter by type: a value straight from Zm is a float and uses the
// single-precision one, while a quotient with a divisor such as 80.0 is a double. An int would be
// ambiguous, so limits have to be written with a decimal point.
QString L(double X) {
    return core::FormatujLiczbe(X);
}
QString L(float X) {
    return core::FormatujLiczbeSingle(X);
}

// Labels and values joined: label1 value1 label2 value2 ...
QString linia(std::initializer_list<std::pair<QString, QString>> Czesci) {
    // Nothing is put between the pairs, so commas and spaces belong to the labels: "Hc= " with
    // "10" and ", Hk= " with "5" give "Hc= 10, Hk= 5".
    QString out;
    for (const auto& [etykieta, wartosc] : Czesci)
        out += etykieta + wartosc;
    return out;
}

// A report block: its head and one line per quantity, each ending in CR LF.
QString blok(const QString& Naglowek, std::initializer_list<std::pair<QString, QString>> Linie) {
    // Because the last line is closed as well, blocks can be added to one another with no
    // separator.
    QString out = Naglowek + kCrLfPasma;
    for (const auto& [etykieta, wartosc] : Linie)
        out += etykieta + wartosc + kCrLfPasma;
    return out;
}

// The 50 Hz time multiple cannot be formed when Td lies within 0.0001 of 0.
bool brakCzasuDop(float Td) {
    // The float is widened before the comparison, and 0.0001f is slightly less than the double
    // 0.0001, so a stored time of 0.0001 counts as none too.
    return std::fabs(double(Td)) < 0.0001;
}

double iloraz0(double a, double b) {
    // Gives 0 for a zero divisor, so a limit that was never set reads as multiple 0 instead of
    // infinity.
    return b == 0 ? 0.0 : a / b;
}

const QString kNaglZm = u"Wartości zmierzone: "_s;
const QString kNaglDop = u"Wartości dopuszczalne: "_s;
const QString kNaglKr = u"Krotności:"_s;

} // namespace

QString NazwaParamIJednEM(PasmoEM Pasmo, const WartosciPasmaEM& W) {
    switch (Pasmo) {
    case PasmoEM::Stat:
        // Adjacent literals are joined before the _s suffix applies, so the whole list is one
        // QString. The two bands judged by doses end with a note that doses stand in place of the
        // exposure time.
        return u"a) Natężenie pola magnetycznego dla całego organizmu Hc [A/m]\r\n"
               u"b) Natężenie pola magnetycznego dla kończyn Hk [A/m]\r\n"
               u"c) Doza całkowita dla całego organizmu Dc [(A/m)2 h]\r\n"
               u"d) Doza całkowita dla kończyn Dk [(A/m)2 h]\r\n"
               u"        \r\n"
               u"Zamiast czasu ekspozycji podane DOZY \r\n"_s;
    case PasmoEM::Hz50:
        return u"a) Natężenie pola magnetycznego dla całego organizmu Hc [A/m]\r\n"
               u"b) Natężenie pola magnetycznego dla kończyn Hk [A/m]\r\n"
               u"c) Natężenie pola elektrycznego dla całego organizmu Ec [kV/m]\r\n"
               u"d) Prąd pojemnościowy l [mA]\r\n"
               u"e) Doza całkowita dla całego organizmu Dc [(A/m)2 h] \r\n"
               u"f) Doza całkowita dla kończyn Dk [(A/m)2 h]\r\n"
               u"g) Czas ekspozycji T [godz]"_s;
    case PasmoEM::kHz100:
        return u"a) Natężenie pola magnetycznego H [A/m]\r\n"
               u"b) Natężenie pola elektrycznego E [V/m]\r\n"
               u"c) Doza całkowita pola magnetycznego DH [(A/m)2 h]\r\n"
               u"d) Doza całkowita pola elektrycznego DE [(V/m)2 h]\r\n"
               u"        \r\n"
               u"Zamiast czasu ekspozycji podane DOZY \r\n"_s;
    case PasmoEM::MHz10:
        return u"a) Natężenie pola magnetycznego H [A/m]\r\n"
               u"b) Natężenie pola elektrycznego E [V/m]\r\n"
               u"c) Czas ekspozycji T [godz]"_s;
    case PasmoEM::MHz300:
        return u"a) Natężenie pola elektrycznego E [V/m]\r\nb) Czas ekspozycji T [godz]"_s;
    case PasmoEM::GHz300:
        // The parentheses around the choice are needed: without them the list of quantities would
        // be added to the stationary heading only.
        return (W.TypPola != 0 ? u"Pole NIESTACJONARNE\r\n"_s : u"Pole STACJONARNE\r\n"_s) +
               u"a) Gęstość strumienia mocy P [W/m2 h]\r\nb) Czas ekspozycji T [godz]"_s;
    }
    return {};
}

QString WynikPomEM(PasmoEM Pasmo, const WartosciPasmaEM& W) {
    // Reads the measured values only, so it can be called before any admissible value is set. The
    // spacing inside the labels differs from band to band and is part of the text.
    const auto& z = W.Zm;
    switch (Pasmo) {
    case PasmoEM::Stat:
        return linia({{u"Hc= "_s, L(z[0])}, {u", Hk= "_s, L(z[1])}, {u", Dc= "_s, L(z[2])}, {u", Dk= "_s, L(z[3])}});
    case PasmoEM::Hz50:
        return linia({{u"Hc= "_s, L(z[0])},
                      {u", Hk= "_s, L(z[1])},
                      {u", Ec= "_s, L(z[2])},
                      {u", l= "_s, L(z[3])},
                      {u", Dc= "_s, L(z[4])},
                      {u", Dk= "_s, L(z[5])},
                      {u", T= "_s, L(z[6])}});
    case PasmoEM::kHz100:
        return linia({{u"H= "_s, L(z[0])}, {u",  E="_s, L(z[1])}, {u",  DH="_s, L(z[2])}, {u",  DE= "_s, L(z[3])}});
    case PasmoEM::MHz10:
        return linia({{u" H= "_s, L(z[0])}, {u",E= "_s, L(z[1])}, {u",T= "_s, L(z[2])}});
    case PasmoEM::MHz300:
        return linia({{u"E="_s, L(z[0])}, {u",  T="_s, L(z[1])}});
    case PasmoEM::GHz300:
        return linia({{u"P= "_s, L(z[0])}, {u", T= "_s, L(z[1])}});
    }
    return {};
}

QString WynikNDSEM(PasmoEM Pasmo, const WartosciPasmaEM& W) {
    const auto& z = W.Zm;
    switch (Pasmo) {
    case PasmoEM::Stat:
        // The fixed limits are written here as numbers, not read from Dop, so the text does not
        // follow a changed Dop; the same holds for the other bands. Only the times of 50 Hz,
        // 0.1-10 MHz and 0.3-300 GHz come from the measurement.
        return linia({{u"Hc= "_s, L(80.0)}, {u", Hk= "_s, L(400.0)}, {u", Dc= "_s, L(512.0)}, {u", Dk= "_s, L(12800.0)}});
    case PasmoEM::Hz50:
        return linia({{u"Hc= "_s, L(4000.0)},
                      {u", Hk= "_s, L(20000.0)},
                      {u", Ec= "_s, L(20.0)},
                      {u", l= "_s, L(4.0)},
                      {u", Dc= "_s, L(1280000.0)},
                      {u", Dk= "_s, L(32000000.0)},
                      {u", T= "_s, L(W.Dop[6])}});
    case PasmoEM::kHz100:
        return linia({{u"H= "_s, L(100.0)}, {u",  E="_s, L(1000.0)}, {u",  DH="_s, L(800.0)}, {u",  DE="_s, L(80000.0)}});
    case PasmoEM::MHz10:
        return linia({{u" H= "_s, L(250.0)}, {u",E= "_s, L(1000.0)}, {u",T= "_s, L(W.Dop[2])}});
    case PasmoEM::MHz300:
        // The time is computed from the measured E with the same constant as in UaktWartDopEM, so
        // Dop[1] need not be set. It is not capped: E of 10 gives about 32 h.
        return linia({{u"E="_s, L(300.0)}, {u",  T="_s, L(CzasDopEM300M(z[0], 0.0001))}});
    case PasmoEM::GHz300:
        // This band's text ends in CR LF, here and in WynikKrotnEM, unlike the one-line texts of
        // the other bands.
        return linia({{u"P= "_s, L(100.0)}, {u", T= "_s, L(W.Dop[1])}}) + kCrLfPasma;
    }
    return {};
}

QString WynikKrotnEM(PasmoEM Pasmo, const WartosciPasmaEM& W) {
    const auto& z = W.Zm;
    const auto& d = W.Dop;
    switch (Pasmo) {
    case PasmoEM::Stat:
        return linia({{u"Hc= "_s, L(z[0] / 80.0)},
                      {u", Hk= "_s, L(z[1] / 400.0)},
                      {u", Dc= "_s, L(z[2] / 512.0)},
                      {u", Dk= "_s, L(z[3] / 12800.0)}});
    case PasmoEM::Hz50: {
        const QString out = linia({{u"Hc= "_s, L(z[0] / 4000.0)},
                                   {u", Hk= "_s, L(z[1] / 20000.0)},
                                   {u", Ec= "_s, L(z[2] / 20.0)},
                                   {u", l=  "_s, L(z[3] / 4.0)},
                                   {u", Dc= "_s, L(z[4] / 1280000.0)},
                                   {u", Dk= "_s, L(z[5] / 32000000.0)}});
        return out + (brakCzasuDop(d[6]) ? u", T = ???"_s : u", T = "_s + L(double(z[6]) / d[6]));
    }
    case PasmoEM::kHz100:
        return linia({{u"a) H= "_s, L(z[0] / 100.0)},
                      {u",  b) E= "_s, L(z[1] / 1000.0)},
                      {u",  c) DH= "_s, L(z[2] / 800.0)},
                      {u",  d) DE= "_s, L(z[3] / 80000.0)}});
    case PasmoEM::MHz10:
        // The time is divided by the stored admissible time. Where that is 0 the divisor becomes
        // 1, so the text shows the hours themselves: T 6 gives 6.
        return linia({{u" H= "_s, L(z[0] / 250.0)},
                      {u", E= "_s, L(z[1] / 1000.0)},
                      {u", T= "_s, L(double(z[2]) / (d[2] == 0 ? 1.0 : double(d[2])))}});
    case PasmoEM::MHz300:
        // T divided by 3200 / E² is written as E² T / 3200, so an E of 0 gives 0 without any
        // division by E. E 40 and T 1 give 1600 / 3200, which is 0.5.
        return linia({{u"E="_s, L(z[0] / 300.0)}, {u",  T="_s, L(double(z[0]) * z[0] * z[1] / 3200.0)}});
    case PasmoEM::GHz300:
        // Both quotients use the stored limits. Before an admissible time is set, the time
        // multiple is therefore 0.
        return linia({{u"P= "_s, L(iloraz0(z[0], d[0]))}, {u", T= "_s, L(iloraz0(z[1], d[1]))}}) + kCrLfPasma;
    }
    return {};
}

QString WynikPomRapEM(PasmoEM Pasmo, WartosciPasmaEM& W) {
    // z is a read-only view of the measurement, but d refers to the caller's Dop, and a write
    // through it outlasts the call. The parameter is not const because the 0.3-300 GHz case needs
    // that.
    const auto& z = W.Zm;
    auto& d = W.Dop;
    switch (Pasmo) {
    case PasmoEM::Stat: {
        // The labels are kept once and used in all three blocks, so entry n names the same
        // quantity under measured values, limits and multiples.
        const QString e[] = {u"a) Hc = "_s, u"b) Hk = "_s, u"c) Dc = "_s, u"d) Dk = "_s};
        return blok(kNaglZm, {{e[0], L(z[0])}, {e[1], L(z[1])}, {e[2], L(z[2])}, {e[3], L(z[3])}}) +
               blok(kNaglDop, {{e[0], L(80.0)}, {e[1], L(400.0)}, {e[2], L(512.0)}, {e[3], L(12800.0)}}) +
               blok(kNaglKr, {{e[0], L(z[0] / 80.0)},
                          {e[1], L(z[1] / 400.0)},
                          {e[2], L(z[2] / 512.0)},
                          {e[3], L(z[3] / 12800.0)}});
    }
    case PasmoEM::Hz50: {
        const QString e[] = {u"a) Hc= "_s, u"b) Hk= "_s, u"c) Ec= "_s, u"d)  l= "_s,
                             u"e) Dc= "_s, u"f) Dk= "_s, u"g)  T= "_s};
        QString out = blok(kNaglZm, {{e[0], L(z[0])},
                                 {e[1], L(z[1])},
                                 {e[2], L(z[2])},
                                 {e[3], L(z[3])},
                                 {e[4], L(z[4])},
                                 {e[5], L(z[5])},
                                 {e[6], L(z[6])}}) +
                      blok(kNaglDop, {{e[0], L(4000.0)},
                                  {e[1], L(20000.0)},
                                  {e[2], L(20.0)},
                                  {e[3], L(4.0)},
                                  {e[4], L(1280000.0)},
                                  {e[5], L(32000000.0)},
                                  {e[6], L(d[6])}}) +
                      blok(kNaglKr, {{e[0], L(z[0] / 4000.0)},
                                 {e[1], L(z[1] / 20000.0)},
                                 {e[2], L(z[2] / 20.0)},
                                 {e[3], L(z[3] / 4.0)},
                                 {e[4], L(z[4] / 1280000.0)},
                                 {e[5], L(z[5] / 32000000.0)}});
        if (brakCzasuDop(d[6])) return out + u"g) T = ???"_s + kCrLfPasma;
        return out + u"g) T = "_s + L(double(z[6]) / d[6]) + kCrLfPasma + u" "_s + kCrLfPasma;
    }
    case PasmoEM::kHz100: {
        const QString e[] = {u"a)  H = "_s, u"b)  E = "_s, u"c) DH = "_s, u"d) DE = "_s};
        return blok(kNaglZm, {{e[0], L(z[0])}, {e[1], L(z[1])}, {e[2], L(z[2])}, {e[3], L(z[3])}}) +
               blok(kNaglDop, {{e[0], L(100.0)}, {e[1], L(1000.0)}, {e[2], L(800.0)}, {e[3], L(80000.0)}}) +
               blok(kNaglKr, {{e[0], L(z[0] / 100.0)},
                          {e[1], L(z[1] / 1000.0)},
                          {e[2], L(z[2] / 800.0)},
                          {e[3], L(z[3] / 80000.0)}});
    }
    case PasmoEM::MHz10: {
        // The admissible line shows the stored Dop[2], so it can differ from the time used for the
        // multiple, and the multiple can differ from the one in WynikKrotnEM. H 20, E 70 and T 2
        // give 2 / 3.98, about 0.5. For H and E not below 0 the divisor is above 0.
        const QString e[] = {u"a) H = "_s, u"b) E = "_s, u"c) T = "_s};
        // The time multiple against the admissible time computed afresh, without the 8 h cap.
        return blok(kNaglZm, {{e[0], L(z[0])}, {e[1], L(z[1])}, {e[2], L(z[2])}}) +
               blok(kNaglDop, {{e[0], L(250.0)}, {e[1], L(1000.0)}, {e[2], L(d[2])}}) +
               blok(kNaglKr, {{e[0], L(z[0] / 250.0)},
                          {e[1], L(z[1] / 1000.0)},
                          {e[2], L(z[2] / CzasDopEM10M(z[0], z[1]))}});
    }
    case PasmoEM::MHz300: {
        // The small constant enters only the admissible time, not the multiple: E 40 shows a time
        // just under 2 h, while T 2 gives a multiple of exactly 1.
        const QString e[] = {u" a) E = "_s, u" b) T = "_s};
        return blok(kNaglZm, {{e[0], L(z[0])}, {e[1], L(z[1])}}) +
               blok(kNaglDop, {{e[0], L(300.0)}, {e[1], L(CzasDopEM300M(z[0], 0.001))}}) +
               blok(kNaglKr, {{e[0], L(z[0] / 300.0)}, {e[1], L(double(z[0]) * z[0] * z[1] / 3200.0)}});
    }
    case PasmoEM::GHz300: {
        // This must come before the lines are built, as the last one divides by d[1]: T 4 then
        // gives 0.5. It also affects later calls, since WynikKrotnEM on the same measurement gives
        // a time multiple of 0 before this report and 0.5 after it.
        if (d[1] == 0) d[1] = 8; // kept in the measurement, which then stores 8
        const QString e[] = {u"a) P= "_s, u"b) T= "_s};
        // P is set against the fixed 100 here, whereas WynikKrotnEM divides by Dop[0]; the two
        // agree while Dop[0] holds 100.
        return blok(kNaglZm, {{e[0], L(z[0])}, {e[1], L(z[1])}}) + blok(kNaglDop, {{e[0], L(100.0)}, {e[1], L(d[1])}}) +
               blok(kNaglKr, {{e[0], L(z[0] / 100.0)}, {e[1], L(double(z[1]) / d[1])}});
    }
    }
    // Reached only for a value outside the six bands; the result is then an empty string and the
    // measurement is unchanged.
    return {};
}

} // namespace kelm::emf
