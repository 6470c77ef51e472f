/*
 * Turns one stored harmful-noise or onerous-noise record into the multi-line texts shown for it:
 * measured values, limits, multiples and a report block that joins the three. Wersja decides which
 * lines and optional parts a record gets, so it is printed in the form of its own period. Two
 * small helper structs hold the conditions for the optional parts and tie each multiple to its
 * measured value; the text methods string the pieces together. Multiples are computed from the
 * record on every call and nothing is kept between calls, so the methods can run in any order. The
 * summary layout reuses the report block and finds its columns by the exact b) and c) headings.
 */
#include "factors/noise/rules/measurement_texts.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "core/utils.h"
#include "factors/noise/rules/versions.h"

using namespace Qt::StringLiterals;

namespace kelm::noise {

namespace {

const QString CRLF = u"\r\n"_s;

QString F(float x) {
    return core::FormatujLiczbeSingle(x);
}

// The summary-report block: the b) and c) parts of a report text side by side with a).
QString kolumnyABC(QString t) {
    // The search strings must match the headings written by both WynikPomRap methods character for
    // character, including the two spaces after "ZM."; a heading changed there alone would get no
    // "$" and its block would stay in the previous column.
    t.replace(u"b)ZM.  "_s, u"$b)ZM.  "_s);
    t.replace(u"c)ZM.  "_s, u"$c)ZM.  "_s);
    // The last column needs its own closing "$" on a new line. A harmful-noise text from period 3
    // on already ends with CRLF, so there an empty line precedes the mark.
    return core::UlozBlokiWKolumny(t + CRLF + u"$"_s);
}

} // namespace

QString TekstyHalasFiz::NazwaParamIJedn() {
    return u"a) Poziom ekspozycji na hałas [dB]\r\nb) Szczytowy poziom dźwięku C [dB]\r\nc) Maksymalny "
           u"poziom "
           u"dźwięku A [dB] "_s;
}

QString TekstyHalasFiz::WynikTytul() {
    return u"Poziom ekspozycji na hałas - Szczytowy poziom dźwięku C - Maksymalny poziom dźwięku A "_s;
}

QString TekstyHalasFiz::ZnakNiepewnosci() const {
    // The noise:: qualifier is needed: inside this method the plain name finds the member itself,
    // which hides the namespace function taking the noise kind and period.
    return noise::ZnakNiepewnosci(RodzajHalasu::HalasFiz, Dane.Wersja);
}

namespace {

// Holds references only, so it must not outlive the text object it was built from; each method
// creates one on its stack.
struct Skladniki {
    const TekstyHalasFiz& t;
    const DaneHalasFiz& d;
    // The uncertainty after a value, when printed.
    QString U(float u) const { return t.RyzykoCNP && u != 0 ? t.ZnakNiepewnosci() + F(u) : QString(); }
    // The same for b) and c), which a stored CNP of -1 leaves out.
    QString U2(float u) const { return d.CNP == -1 ? QString() : U(u); }
    // The action-threshold line.
    QString P(float prog) const {
        // The returned line brings its own CRLF, so callers insert it directly after a finished
        // line, and an empty result leaves no gap. A null date gives no line. The threshold goes
        // through FloatToStr, not F, so it does not follow the number format of the other values.
        return t.DataPom.isValid() && t.DataPom >= DataProgowDzialania()
                   ? u"  próg działania "_s + core::FloatToStr(prog) + CRLF
                   : QString();
    }
    bool KM() const { return d.Wersja != 1; } // separate limits of pregnant women and juveniles
    // The measured value is fixed here and only the limit varies, so the general, Kc and Mł
    // multiples of one parameter all start from the same measurement.
    float E(float dop) const { return core::KrotnoscEnerg(d.ZmPoz, dop); }
    float Pb(float dop) const { return core::KrotnoscCisn(d.ZmSzcz, dop); }
    float Pc(float dop) const { return core::KrotnoscCisn(d.ZmMaks, dop); }
};

} // namespace

QString TekstyHalasFiz::WynikPom() const {
    const Skladniki s{*this, Dane};
    const DaneHalasFiz& d = Dane;
    // Before period 3 the text has neither uncertainties nor thresholds and its last line stays
    // open; later every line is closed. Thresholds exist for a) and b) only, so c) gets none.
    if (d.Wersja < 3)
        return u"a)"_s + F(d.ZmPoz) + CRLF + u"b)"_s + F(d.ZmSzcz) + CRLF + u"c)"_s + F(d.ZmMaks);
    return u"a) "_s + F(d.ZmPoz) + s.U(d.ZmPozNP) + CRLF + s.P(d.ProgDzPoz) + u"b) "_s + F(d.ZmSzcz) +
           s.U2(d.ZmSzczNP) + CRLF + s.P(d.ProgDzSzcz) + u"c) "_s + F(d.ZmMaks) + s.U2(d.ZmMaksNP) + CRLF;
}

QString TekstyHalasFiz::WynikNDS() const {
    const Skladniki s{*this, Dane};
    const DaneHalasFiz& d = Dane;
    // The Kc and Mł limits of a) are separate values printed in every period. KM() governs just
    // the joint Kc/Mł lines of b) and c), so a period 1 text has five lines and a later one seven.
    QString t = u"a) "_s + F(d.DopPoz) + CRLF + u"  Kc: "_s + F(d.DopPozK) + CRLF + u"  Mł: "_s +
                F(d.DopPozM) + CRLF + u"b) "_s + F(d.DopSzcz) + CRLF;
    if (s.KM()) t += u"Kc/Mł: "_s + F(d.DopSzczKM) + CRLF;
    t += u"c) "_s + F(d.DopMaks) + CRLF;
    if (s.KM()) t += u"Kc/Mł: "_s + F(d.DopMaksKM);
    return t;
}

QString TekstyHalasFiz::WynikKrotn() const {
    const Skladniki s{*this, Dane};
    const DaneHalasFiz& d = Dane;
    // Same line order as WynikNDS, with each limit replaced by its multiple: energy for the
    // exposure level in a), pressure for b) and c).
    QString t = u"a)  "_s + F(s.E(d.DopPoz)) + CRLF + u" Kc:"_s + F(s.E(d.DopPozK)) + CRLF + u" Mł:"_s +
                F(s.E(d.DopPozM)) + CRLF + u"b)  "_s + F(s.Pb(d.DopSzcz)) + CRLF;
    if (s.KM()) t += u" Kc/Mł "_s + F(s.Pb(d.DopSzczKM)) + CRLF;
    t += u"c)  "_s + F(s.Pc(d.DopMaks)) + CRLF;
    if (s.KM()) t += u" Kc/Mł "_s + F(s.Pc(d.DopMaksKM)) + CRLF;
    return t;
}

QString TekstyHalasFiz::WynikPomRap() const {
    const Skladniki s{*this, Dane};
    const DaneHalasFiz& d = Dane;
    // The limits and multiples of a) are the same in every period, so both branches share this
    // piece. It starts after the closed "a)ZM." line and closes its own last line.
    const QString a = u"  DP.  "_s + F(d.DopPoz) + CRLF + u"   Kc. "_s + F(d.DopPozK) + CRLF + u"   Mł. "_s +
                      F(d.DopPozM) + CRLF + u"  KR.  "_s + F(s.E(d.DopPoz)) + CRLF + u"   Kc. "_s +
                      F(s.E(d.DopPozK)) + CRLF + u"   Mł. "_s + F(s.E(d.DopPozM)) + CRLF;
    // The block of b) or c): measured value, limit, [KM limit], multiple, [KM multiple].
    auto blok = [&](const QString& naglowek, float zm, float np, float dop, float dopKM, bool km, float kr,
                    float krKM) {
        QString t = naglowek + F(zm) + s.U(np) + CRLF + u"  DP.  "_s + F(dop) + CRLF;
        if (km) t += u"   Kc./Mł "_s + F(dopKM) + CRLF;
        t += u"  KR.  "_s + F(kr) + CRLF;
        if (km) t += u"   Kc./Mł "_s + F(krKM) + CRLF;
        return t;
    };
    if (d.Wersja < 3) {
        // Periods 1 and 2: no uncertainties; the KM lines in period 2 only; no final CRLF.
        const bool km = d.Wersja == 2;
        QString t = u"a)ZM.  "_s + F(d.ZmPoz) + CRLF + a;
        t += u"b)ZM.  "_s + F(d.ZmSzcz) + CRLF + u"  DP.  "_s + F(d.DopSzcz) + CRLF;
        if (km) t += u"   Kc./Mł "_s + F(d.DopSzczKM) + CRLF;
        t += u"  KR.  "_s + F(s.Pb(d.DopSzcz)) + CRLF;
        if (km) t += u"   Kc./Mł "_s + F(s.Pb(d.DopSzczKM)) + CRLF;
        t += u"c)ZM.  "_s + F(d.ZmMaks) + CRLF + u"  DP.  "_s + F(d.DopMaks) + CRLF;
        if (km) t += u"   Kc./Mł "_s + F(d.DopMaksKM) + CRLF;
        t += u"  KR.  "_s + F(s.Pc(d.DopMaks));
        if (km) t += CRLF + u"   Kc./Mł "_s + F(s.Pc(d.DopMaksKM));
        return t;
    }
    // The threshold lines follow the complete block of their parameter, after its multiples,
    // whereas WynikPom puts them directly under the measured value.
    return u"a)ZM.  "_s + F(d.ZmPoz) + s.U(d.ZmPozNP) + CRLF + a + s.P(d.ProgDzPoz) +
           blok(u"b)ZM.  "_s, d.ZmSzcz, d.ZmSzczNP, d.DopSzcz, d.DopSzczKM, true, s.Pb(d.DopSzcz),
                s.Pb(d.DopSzczKM)) +
           s.P(d.ProgDzSzcz) +
           blok(u"c)ZM.  "_s, d.ZmMaks, d.ZmMaksNP, d.DopMaks, d.DopMaksKM, true, s.Pc(d.DopMaks),
                s.Pc(d.DopMaksKM));
}

QString TekstyHalasFiz::ZbWynikPomRap() const {
    return kolumnyABC(WynikPomRap());
}

} // namespace kelm::noise

namespace kelm::noise {

namespace {

// Counterpart of Skladniki for onerous noise, without thresholds and without the CNP test. KM() is
// true in period 2 alone, and WynikPomRap does not consult it.
struct SkladnikiUc {
    const TekstyHalasUc& t;
    const DaneHalasUc& d;
    QString U(float u) const {
        return t.RyzykoCNP && u != 0 ? ZnakNiepewnosci(RodzajHalasu::HalasUc, d.Wersja) + F(u) : QString();
    }
    bool KM() const { return d.Wersja == 2; } // the Kc/Mł lines of the limit and multiple columns
    float E(float dop) const { return core::KrotnoscEnerg(d.ZmPoz, dop); }
    float Pb(float dop) const { return core::KrotnoscCisn(d.ZmSzcz, dop); }
    float Pc(float dop) const { return core::KrotnoscCisn(d.ZmMaks, dop); }
};

} // namespace

QString TekstyHalasUc::NazwaParamIJedn() {
    return u"a) Równoważny poziom dźwięku A [dB] \r\nb) Szczytowy poziom dźwięku C [dB]\r\nc) Maksymalny "
           u"poziom dźwięku A [dB]"_s;
}

QString TekstyHalasUc::WynikTytul() {
    return u"Równoważny poziom dźwięku A - Szczytowy poziom dźwięku C - Maksymalny poziom dźwięku A"_s;
}

QString TekstyHalasUc::WynikPom() const {
    const SkladnikiUc s{*this, Dane};
    const DaneHalasUc& d = Dane;
    // Up to period 1 the uncertainties are left out even with the option on; from period 2 on, U
    // decides for each value.
    if (d.Wersja <= 1)
        return u"a) "_s + F(d.ZmPoz) + CRLF + u"b) "_s + F(d.ZmSzcz) + CRLF + u"c) "_s + F(d.ZmMaks);
    return u"a) "_s + F(d.ZmPoz) + s.U(d.ZmPozNP) + CRLF + u"b) "_s + F(d.ZmSzcz) + s.U(d.ZmSzczNP) + CRLF +
           u"c) "_s + F(d.ZmMaks) + s.U(d.ZmMaksNP);
}

QString TekstyHalasUc::WynikNDS() const {
    const SkladnikiUc s{*this, Dane};
    const DaneHalasUc& d = Dane;
    // Each later line starts with its own CRLF, so the text ends open whether or not the Kc/Mł
    // lines are present: three lines in period 3, five in period 2.
    QString t = u"a) "_s + F(d.DopPoz) + CRLF + u"b) "_s + F(d.DopSzcz);
    if (s.KM()) t += CRLF + u"Kc/Mł: "_s + F(d.DopSzczKM);
    t += CRLF + u"c) "_s + F(d.DopMaks);
    if (s.KM()) t += CRLF + u"Kc/Mł: "_s + F(d.DopMaksKM);
    return t;
}

QString TekstyHalasUc::WynikKrotn() const {
    const SkladnikiUc s{*this, Dane};
    const DaneHalasUc& d = Dane;
    QString t = u"a) "_s + F(s.E(d.DopPoz)) + CRLF + u"b) "_s + F(s.Pb(d.DopSzcz));
    if (s.KM()) t += CRLF + u" Kc/Mł "_s + F(s.Pb(d.DopSzczKM));
    t += CRLF + u"c)  "_s + F(s.Pc(d.DopMaks));
    if (s.KM()) t += CRLF + u" Kc/Mł "_s + F(s.Pc(d.DopMaksKM));
    return t;
}

QString TekstyHalasUc::WynikPomRap() const {
    const SkladnikiUc s{*this, Dane};
    const DaneHalasUc& d = Dane;
    if (d.Wersja <= 1)
        return u"a)ZM.  "_s + F(d.ZmPoz) + CRLF + u"  DP.  "_s + F(d.DopPoz) + CRLF + u"  KR.  "_s +
               F(s.E(d.DopPoz)) + CRLF + u"b)ZM.  "_s + F(d.ZmSzcz) + CRLF + u"  DP.  "_s + F(d.DopSzcz) +
               CRLF + u"  KR.  "_s + F(s.Pb(d.DopSzcz)) + CRLF + u"c)ZM.  "_s + F(d.ZmMaks) + CRLF +
               u"  DP.  "_s + F(d.DopMaks) + CRLF + u"  KR.  "_s + F(s.Pc(d.DopMaks));
    auto blok = [&](const QString& naglowek, float zm, float np, float dop, float dopKM, float kr,
                    float krKM) -> QString {
        // Leaves its last line open, so the caller puts a CRLF between the b) and c) blocks and
        // none after c). The Kc/Mł lines are unconditional here, so a period 3 report shows them
        // although WynikNDS does not.
        return naglowek + F(zm) + s.U(np) + CRLF + u"  DP.  "_s + F(dop) + CRLF + u"   Kc./Mł "_s + F(dopKM) +
               CRLF + u"  KR.  "_s + F(kr) + CRLF + u"   Kc./Mł "_s + F(krKM);
    };
    return u"a)ZM.  "_s + F(d.ZmPoz) + s.U(d.ZmPozNP) + CRLF + u"  DP.  "_s + F(d.DopPoz) + CRLF +
           u"  KR.  "_s + F(s.E(d.DopPoz)) + CRLF +
           blok(u"b)ZM.  "_s, d.ZmSzcz, d.ZmSzczNP, d.DopSzcz, d.DopSzczKM, s.Pb(d.DopSzcz),
                s.Pb(d.DopSzczKM)) +
           CRLF +
           blok(u"c)ZM.  "_s, d.ZmMaks, d.ZmMaksNP, d.DopMaks, d.DopMaksKM, s.Pc(d.DopMaks),
                s.Pc(d.DopMaksKM));
}

QString TekstyHalasUc::ZbWynikPomRap() const {
    return kolumnyABC(WynikPomRap());
}

} // namespace kelm::noise
