// The result texts of the band measurements: infrasound (harmful and onerous) and ultrasound.

#include "core/number_format.h"
#include "core/utils.h"
#include "factors/noise/rules/measurement_texts.h"
#include "factors/noise/rules/multiples.h"

#include <array>

using namespace Qt::StringLiterals;

namespace kelm::noise {

namespace tp {

// The helpers in tp have external linkage, unlike those in the unnamed namespaces below, so
// another source file must not define functions with the same names and parameters in
// kelm::noise::tp.
const QString NL = u"\r\n"_s;

QString Fp(float x) {
    return core::FormatujLiczbeSingle(x);
}

// " ± " and the uncertainty, when printed (the option on and a value other than 0).
QString Up(bool RyzykoCNP, float u) {
    // The sign is fixed here and does not depend on the version. Callers whose uncertainties are
    // limited to certain versions fold that condition into the flag they pass.
    return RyzykoCNP && u != 0 ? u" ± "_s + Fp(u) : QString();
}

// The first index whose value is the largest (the lower band on a tie).
template <std::size_t N> int pierwszyNajwiekszy(const std::array<float, N>& k) {
    // The strict comparison keeps the earlier index on equal values: {0.5, 0.9, 0.9, 0.2} gives 1.
    // If all values are 0 the result is 0, so callers always get a valid index and print a band
    // even when nothing was measured.
    int wynik = 0;
    for (int i = 1; i < int(N); ++i)
        if (k[i] > k[wynik]) wynik = i;
    return wynik;
}

// One report block: prefix, measured value, limit and multiple, each line closed.
QString blok(const QString& Przedrostek, float Zm, const QString& DP, float Dop, const QString& KR,
             float Kr) {
    // The DP and KR labels are parameters because their indentation varies between blocks. The
    // text ends with NL, which callers that need an open end chop off again.
    return Przedrostek + Fp(Zm) + NL + DP + Fp(Dop) + NL + KR + Fp(Kr) + NL;
}

} // namespace tp

using tp::Fp;
using tp::NL;

// ---------------------------------------------------------------------------------------
// Harmful infrasound

namespace {

// Shared by the parameter name and the title, which differ only in the indentation of the
// continuation line of a). In version 3 the text ends with a line break, in the other versions it
// stays open.
QString naglowekGInfraFiz(const QString& Wciecie, int Wersja) {
    return u"a) Równoważny poziom ciśnienia  akustycznego skorygowany charakterystyką G \r\n"_s + Wciecie +
           u"odniesiony do 8-godzinnego dnia pracy lub tygodnia pracy [dB]\r\nb) Szczytowy nieskorygowany "
           u"poziom "
           u"ciśnienia akustycznego [dB]"_s +
           (Wersja == 3 ? NL : QString());
}

// Pressure multiples of the octave bands in version 1. Each array is indexed like d.Pasma, so the
// position of the largest multiple is also the number of the band to print. The record is held by
// reference and must outlive this object.
struct PasmaInfraFiz {
    const DaneHalasInfraFiz& d;
    std::array<float, kPasmaOktawowe> poz() const {
        std::array<float, kPasmaOktawowe> k{};
        for (int i = 0; i < kPasmaOktawowe; ++i)
            k[i] = core::KrotnoscCisn(d.Pasma[i].ZmPoz, d.Pasma[i].DopPoz);
        return k;
    }
    // Uses the same measured level as poz() against the Kc/Mł limits, so the band with the largest
    // multiple can differ between the two groups.
    std::array<float, kPasmaOktawowe> pozKM() const {
        std::array<float, kPasmaOktawowe> k{};
        for (int i = 0; i < kPasmaOktawowe; ++i)
            k[i] = core::KrotnoscCisn(d.Pasma[i].ZmPoz, d.Pasma[i].DopPozKM);
        return k;
    }
    std::array<float, kPasmaOktawowe> maks() const {
        std::array<float, kPasmaOktawowe> k{};
        for (int i = 0; i < kPasmaOktawowe; ++i)
            k[i] = core::KrotnoscCisn(d.Pasma[i].ZmMaks, d.Pasma[i].DopMaks);
        return k;
    }
};

// The three report blocks of version 1; Dolar puts "$" before the maximum-level block and leaves
// its closing line out.
QString blokiInfraFiz(const DaneHalasInfraFiz& d, bool Dolar) {
    const PasmaInfraFiz p{d};
    // The label tables have four entries and are indexed by band number, so kPasmaOktawowe must
    // not grow beyond four unless they are extended in the same band order. The labels also fix
    // the indentation of the ZM. line, which is not the same in every band.
    static const std::array<QString, 4> przedM = {
        u"a) 4Hz (Mężczyźni): \r\n  ZM. "_s, u"a) 8Hz (Mężczyźni): \r\n  ZM. "_s,
        u"a) 16Hz (Mężczyźni):\r\n  ZM. "_s, u"a) 31,5Hz (Mężczyżni):\r\n ZM. "_s};
    static const std::array<QString, 4> przedKM = {
        u"a) 4Hz (Kobiety/Młodociani): \r\n  ZM. "_s, u"a) 8Hz (Kobiety/Młodociani): \r\n  ZM. "_s,
        u"a) 16Hz (Kobiety/Młodociani):\r\n ZM. "_s, u"a) 31,5Hz (Kobiety/Młodociani):\r\n ZM. "_s};
    static const std::array<QString, 4> przedB = {u"b) 4Hz : \r\n ZM. "_s, u"b) 8Hz : \r\n ZM. "_s,
                                                  u"b) 16Hz :\r\n ZM. "_s, u"b) 31,5Hz :\r\n ZM. "_s};
    const auto kM = p.poz(), kKM = p.pozKM(), kB = p.maks();
    // The three bands are chosen independently, so one report may show 8 Hz for men, 16 Hz for
    // Kobiety/Młodociani and 4 Hz for the maximum level.
    const int m = tp::pierwszyNajwiekszy(kM), km = tp::pierwszyNajwiekszy(kKM),
              b = tp::pierwszyNajwiekszy(kB);
    // Keeps DP. and KR. in line with ZM.: the labels of band 3 for men and of bands 2 and 3 for
    // Kobiety/Młodociani indent ZM. by one space, the others by two. A change of spacing in the
    // tables must be repeated here.
    const bool waskiM = m == 3, waskiKM = km >= 2;
    QString t = tp::blok(przedM[m], d.Pasma[m].ZmPoz, waskiM ? u" DP. "_s : u"  DP. "_s, d.Pasma[m].DopPoz,
                         waskiM ? u" KR. "_s : u"  KR. "_s, kM[m]);
    t += tp::blok(przedKM[km], d.Pasma[km].ZmPoz, waskiKM ? u" DP. "_s : u"  DP. "_s, d.Pasma[km].DopPozKM,
                  waskiKM ? u" KR. "_s : u"  KR. "_s, kKM[km]);
    QString bl = tp::blok(przedB[b], d.Pasma[b].ZmMaks, u" DP. "_s, d.Pasma[b].DopMaks, u" KR. "_s, kB[b]);
    // Only the maximum-level block starts a new column; the blocks of both groups stay together in
    // the first. The final NL is removed because ZbWynikPomRap adds its own before the closing
    // "$". The plain report instead ends with an extra empty line.
    if (Dolar) {
        bl.chop(NL.size());
        return t + u"$"_s + bl;
    }
    return t + bl + NL;
}

} // namespace

QString TekstyHalasInfraFiz::NazwaParamIJedn() const {
    if (Dane.Wersja == 1)
        return u"a) Średni poziom ciśnienia akustycznego(8 godz.) w paśmie oktawowym  [dB]\r\nb) Maksymalny "
               u"poziom "
               u"ciśnienia akustycznego w paśmie oktawowym [dB] "_s;
    return naglowekGInfraFiz({}, Dane.Wersja);
}

QString TekstyHalasInfraFiz::WynikTytul() const {
    if (Dane.Wersja == 1)
        return u" Średni poziom ciśnienia akustycznego(8 godz.) w paśmie oktawowym - 8Hz  - Maksymalny "
               u"poziom "
               u"ciśnienia akustycznego w paśmie oktawowym - 8Hz "_s;
    return naglowekGInfraFiz(u"   "_s, Dane.Wersja);
}

QString TekstyHalasInfraFiz::WynikPom() const {
    const DaneHalasInfraFiz& d = Dane;
    if (d.Wersja == 1) {
        static const std::array<QString, 4> przed = {u"a) 4 Hz "_s, u"a) 8 Hz "_s, u"a) 16 Hz"_s,
                                                     u"a) 31.5 Hz "_s};
        QString t;
        // Both values of a band share one line, and the last line is closed too, unlike the limit
        // and multiple texts, which are joined without a final NL.
        for (int i = 0; i < kPasmaOktawowe; ++i)
            t += przed[i] + Fp(d.Pasma[i].ZmPoz) + u"b) "_s + Fp(d.Pasma[i].ZmMaks) + NL;
        return t;
    }
    // Folds the version into the option, so a version 2 record prints no uncertainty even if it
    // holds one.
    const bool u = d.Wersja == 3 && RyzykoCNP;
    return u"a) "_s + Fp(d.RPozG) + tp::Up(u, d.RPozGNP) + NL + u"b) "_s + Fp(d.SzczPoz) +
           tp::Up(u, d.SzczPozNP);
}

QString TekstyHalasInfraFiz::WynikNDS() const {
    const DaneHalasInfraFiz& d = Dane;
    if (d.Wersja == 1) {
        static const std::array<QString, 4> przedA = {u"a) 4 Hz :( M: "_s, u"a) 8 Hz :( M: "_s,
                                                      u"a) 16 Hz :( M: "_s, u"a) 31.5 Hz :( M: "_s};
        static const std::array<QString, 4> przedB = {u"b) 4 Hz"_s, u"b) 8 Hz"_s, u"b) 16 Hz"_s,
                                                      u"b) 31.5 Hz"_s};
        QStringList pasma;
        // The limits of a band take two lines at 4 and 8 Hz and three at 16 and 31.5 Hz, where an
        // extra NL comes before "Kc/Mł", so the four bands fill ten lines.
        for (int i = 0; i < kPasmaOktawowe; ++i)
            pasma << przedA[i] + Fp(d.Pasma[i].DopPoz) + (i >= 2 ? NL : QString()) + u" Kc/Mł: "_s +
                         Fp(d.Pasma[i].DopPozKM) + u" ) "_s + NL + przedB[i] + Fp(d.Pasma[i].DopMaks);
        return pasma.join(NL);
    }
    return u"a) "_s + Fp(d.DopRPozG) + NL + u"   Kc/Mł: "_s + Fp(d.DopRPGKM) + NL + u"b) "_s + Fp(d.DopSzcz) +
           NL + u"   Kc/Mł: "_s + Fp(d.DopSzczKM);
}

QString TekstyHalasInfraFiz::WynikKrotn() const {
    const DaneHalasInfraFiz& d = Dane;
    if (d.Wersja == 1) {
        // Multiples are worked out again from the record, not taken from an earlier text, so this
        // method does not depend on WynikPom having run.
        const PasmaInfraFiz p{d};
        const auto kM = p.poz(), kKM = p.pozKM(), kB = p.maks();
        static const std::array<QString, 4> przedA = {u"a) 4 Hz( M: "_s, u"a) 8 Hz( M: "_s,
                                                      u"a) 16 Hz( M: "_s, u"a) 31.5 Hz( M: "_s};
        static const std::array<QString, 4> przedB = {u"b) 4Hz"_s, u"b) 8Hz"_s, u"b) 16Hz"_s,
                                                      u"b) 31.5 Hz"_s};
        QStringList pasma;
        for (int i = 0; i < kPasmaOktawowe; ++i)
            pasma << przedA[i] + Fp(kM[i]) + u" Kc/Mł: "_s + Fp(kKM[i]) + u" ) "_s + NL + przedB[i] +
                         Fp(kB[i]);
        return pasma.join(NL);
    }
    // The G-weighted level uses the energy multiple and the peak level the pressure multiple.
    // raportGInfraFiz repeats the same pairing, so a change must be made in both places or the
    // column and the report would disagree.
    return u"a) "_s + Fp(core::KrotnoscEnerg(d.RPozG, d.DopRPozG)) + NL + u"  Kc/Mł: "_s +
           Fp(core::KrotnoscEnerg(d.RPozG, d.DopRPGKM)) + NL + u"b) "_s +
           Fp(core::KrotnoscCisn(d.SzczPoz, d.DopSzcz)) + NL + u"  Kc/Mł: "_s +
           Fp(core::KrotnoscCisn(d.SzczPoz, d.DopSzczKM));
}

namespace {

// PrzedB is the complete heading of the b) part, with or without a leading "$"; that is the only
// difference between the plain and the column form.
QString raportGInfraFiz(const DaneHalasInfraFiz& d, bool RyzykoCNP, const QString& PrzedB) {
    const bool u = d.Wersja == 3 && RyzykoCNP;
    // This heading opens the second limit and multiple of both a) and b). The measured value is
    // not repeated under it, because both groups are compared with the same measurement.
    const QString km = u"( Kobiety w ciąży i młod.): "_s + NL;
    return u"a) (Mężczyźni):\r\n ZM. "_s + Fp(d.RPozG) + tp::Up(u, d.RPozGNP) + NL + u" DP. "_s +
           Fp(d.DopRPozG) + NL + u" KR. "_s + Fp(core::KrotnoscEnerg(d.RPozG, d.DopRPozG)) + NL + km +
           u" DP. "_s + Fp(d.DopRPGKM) + NL + u" KR. "_s + Fp(core::KrotnoscEnerg(d.RPozG, d.DopRPGKM)) + NL +
           PrzedB + Fp(d.SzczPoz) + tp::Up(u, d.SzczPozNP) + NL + u" DP. "_s + Fp(d.DopSzcz) + NL +
           u" KR. "_s + Fp(core::KrotnoscCisn(d.SzczPoz, d.DopSzcz)) + NL + km + u" DP. "_s +
           Fp(d.DopSzczKM) + NL + u" KR. "_s + Fp(core::KrotnoscCisn(d.SzczPoz, d.DopSzczKM)) +
           (d.Wersja == 3 ? NL : QString());
}

} // namespace

QString TekstyHalasInfraFiz::WynikPomRap() const {
    if (Dane.Wersja == 1) return blokiInfraFiz(Dane, false);
    return raportGInfraFiz(Dane, RyzykoCNP, u"b) ZM. "_s);
}

QString TekstyHalasInfraFiz::ZbWynikPomRap() const {
    const QString t =
        Dane.Wersja == 1 ? blokiInfraFiz(Dane, true) : raportGInfraFiz(Dane, RyzykoCNP, u"$b) ZM. "_s);
    // Every column text ends with "$" on its own line. In version 3 the report already ends with
    // NL, so an empty line comes before that mark.
    return core::UlozBlokiWKolumny(t + NL + u"$"_s);
}

// ---------------------------------------------------------------------------------------
// Onerous infrasound

namespace {

// Switches all texts of this measurement between the band method and the G-weighted method. Any
// version other than 2 counts as the band method.
bool metodaG(const DaneHalasInfraUc& d) {
    return d.Wersja == 2;
}

// The lines of the band method: per band "a)" and "b)" with the values chosen.
template <class Wartosc>
QString linieInfraUc(const DaneHalasInfraUc& d, const std::array<QString, 8>& Przed, Wartosc wartosc) {
    QStringList l;
    for (int i = 0; i < kPasmaOktawowe; ++i) {
        l << Przed[2 * i] + Fp(wartosc(d.Pasma[i], false));
        l << Przed[2 * i + 1] + Fp(wartosc(d.Pasma[i], true));
    }
    return l.join(NL);
}

QString raportInfraUc(const DaneHalasInfraUc& d, bool RyzykoCNP, bool Dolar) {
    // The G-weighted report leaves its last line open, with or without the b) part. No version
    // test is needed for the uncertainties, because this branch is reached in version 2 only.
    if (metodaG(d)) {
        QString t = u"a) ZM. "_s + Fp(d.RPozG8h) + tp::Up(RyzykoCNP, d.RPozG8hNP) + NL + u" DP. "_s +
                    Fp(d.DopRPozG8h) + NL + u"  Kc/Mł."_s + Fp(d.DopRPozG8hKM) + NL + u" KR. "_s +
                    Fp(core::KrotnoscEnerg(d.RPozG8h, d.DopRPozG8h)) + NL + u"  Kc/Mł."_s +
                    Fp(core::KrotnoscEnerg(d.RPozG8h, d.DopRPozG8hKM));
        // Without this part the text holds no "$" of its own, so the summary has a single column,
        // closed by the mark that ZbWynikPomRap appends.
        if (d.PracaKonc == 1)
            t += NL + (Dolar ? u"$b) ZM. "_s : u"b) ZM. "_s) + Fp(d.RPozGTe) +
                 tp::Up(RyzykoCNP, d.RPozGTeNP) + NL + u" DP. "_s + Fp(d.DopRPozGTe) + NL + u" KR. "_s +
                 Fp(core::KrotnoscEnerg(d.RPozGTe, d.DopRPozGTe));
        return t;
    }
    static const std::array<QString, 4> przedA = {u"a) 4 Hz : \r\n ZM. "_s, u"a) 8 Hz :\r\n ZM. "_s,
                                                  u"a) 16 Hz :\r\n ZM. "_s, u"a) 31,5 Hz :\r\n ZM. "_s};
    static const std::array<QString, 4> przedB = {u"b) 4 Hz : \r\n ZM. "_s, u"b) 8 Hz :\r\n ZM. "_s,
                                                  u"b) 16 Hz :\r\n ZM. "_s, u"b) 31,5 Hz :\r\n ZM. "_s};
    std::array<float, kPasmaOktawowe> kA{}, kB{};
    for (int i = 0; i < kPasmaOktawowe; ++i) {
        kA[i] = core::KrotnoscCisn(d.Pasma[i].ZmPoz, d.Pasma[i].DopPoz);
        kB[i] = core::KrotnoscCisn(d.Pasma[i].ZmMaks, d.Pasma[i].DopMaks);
    }
    // The levels for a) and b) are ranked separately, so the two blocks may name different bands.
    const int a = tp::pierwszyNajwiekszy(kA), b = tp::pierwszyNajwiekszy(kB);
    const QString blokA =
        tp::blok(przedA[a], d.Pasma[a].ZmPoz, u" DP. "_s, d.Pasma[a].DopPoz, u" KR. "_s, kA[a]);
    QString blokB = tp::blok(przedB[b], d.Pasma[b].ZmMaks, u" DP. "_s, d.Pasma[b].DopMaks, u" KR. "_s, kB[b]);
    if (!Dolar) return blokA + blokB + NL;
    // Only the 31.5 Hz block loses its final NL. For a lower band the NL stays, and together with
    // the one added by ZbWynikPomRap it leaves an empty line before the closing "$".
    if (b == kPasmaOktawowe - 1) blokB.chop(NL.size());
    return blokA + u"$"_s + blokB;
}

} // namespace

QString TekstyHalasInfraUc::NazwaParamIJedn() const {
    if (!metodaG(Dane))
        return u"a) Średni poziom ciśnienia akustycznego(8 godz.) w paśmie oktawowym  [dB]\r\nb) Maksymalny "
               u"poziom "
               u"ciśnienia akustycznego w paśmie oktawowym  [dB]\r\n"_s;
    QString t =
        u"a) Równoważny poziom ciśnienia akustycznego skorygowany charakterystyką częstotliwościową G "
        u"odniesiony do 8-godzinnego dnia pracy/tygodnia pracy [dB]"_s;
    // The b) line depends on the same PracaKonc test as in the result, limit, multiple and report
    // texts; the tests must stay in step, or a value would appear without its name or a name
    // without its value.
    if (Dane.PracaKonc == 1)
        t += NL +
             u"b) Równoważny poziom ciśnienia akustycznego skorygowany charakterystyką częstotliwościową G w "
             u"czasie pobytu pracownika na stanowisku [dB]"_s;
    return t;
}

QString TekstyHalasInfraUc::WynikPom() const {
    const DaneHalasInfraUc& d = Dane;
    if (!metodaG(d))
        return linieInfraUc(d,
                            {u"a) 4 Hz "_s, u"b) 4 Hz"_s, u"a) 8 Hz "_s, u"b) 8 Hz"_s, u"a) 16 Hz"_s,
                             u"b) 16 Hz"_s, u"a) 31.5 Hz"_s, u"b) 31.5 Hz"_s},
                            [](const PasmoInfraUc& p, bool maks) { return maks ? p.ZmMaks : p.ZmPoz; });
    QString t = u"a)"_s + Fp(d.RPozG8h) + tp::Up(RyzykoCNP, d.RPozG8hNP);
    if (d.PracaKonc == 1) t += NL + u"b) "_s + Fp(d.RPozGTe) + tp::Up(RyzykoCNP, d.RPozGTeNP);
    return t;
}

QString TekstyHalasInfraUc::WynikNDS() const {
    const DaneHalasInfraUc& d = Dane;
    if (!metodaG(d))
        return linieInfraUc(d,
                            {u"a) 4 Hz "_s, u"b) 4 Hz "_s, u"a) 8 Hz "_s, u"b) 8 Hz "_s, u"a) 16 Hz "_s,
                             u"b) 16 Hz "_s, u"a) 31.5 Hz "_s, u"b) 31.5 Hz "_s},
                            [](const PasmoInfraUc& p, bool maks) { return maks ? p.DopMaks : p.DopPoz; });
    // Separate Kc/Mł limits exist for a) only; b) has a single limit. WynikKrotn follows the same
    // line order, so limits and multiples line up.
    QString t = u"a)"_s + Fp(d.DopRPozG8h) + NL + u" Kc/Mł."_s + Fp(d.DopRPozG8hKM);
    if (d.PracaKonc == 1) t += NL + u"b) "_s + Fp(d.DopRPozGTe);
    return t;
}

QString TekstyHalasInfraUc::WynikKrotn() const {
    const DaneHalasInfraUc& d = Dane;
    if (!metodaG(d))
        return linieInfraUc(d,
                            {u"a) 4 Hz "_s, u"b) 4 Hz "_s, u"a) 8 Hz "_s, u"b) 8 Hz "_s, u"a) 16 Hz "_s,
                             u"b) 16 Hz "_s, u"a) 31.5 Hz "_s, u"b) 31.5 Hz"_s},
                            [](const PasmoInfraUc& p, bool maks) {
                                // Bands are compared as pressure, while the G-weighted levels
                                // below use the energy multiple. raportInfraUc makes the same
                                // distinction.
                                return maks ? core::KrotnoscCisn(p.ZmMaks, p.DopMaks)
                                            : core::KrotnoscCisn(p.ZmPoz, p.DopPoz);
                            });
    QString t = u"a)"_s + Fp(core::KrotnoscEnerg(d.RPozG8h, d.DopRPozG8h)) + NL + u" Kc/Mł."_s +
                Fp(core::KrotnoscEnerg(d.RPozG8h, d.DopRPozG8hKM));
    if (d.PracaKonc == 1) t += NL + u"b) "_s + Fp(core::KrotnoscEnerg(d.RPozGTe, d.DopRPozGTe));
    return t;
}

QString TekstyHalasInfraUc::WynikPomRap() const {
    return raportInfraUc(Dane, RyzykoCNP, false);
}

QString TekstyHalasInfraUc::ZbWynikPomRap() const {
    return core::UlozBlokiWKolumny(raportInfraUc(Dane, RyzykoCNP, true) + NL + u"$"_s);
}

// ---------------------------------------------------------------------------------------
// Ultrasound

namespace {

// The three groups an ultrasound text is divided into. They share the measured values and differ
// in their limits, and therefore possibly in the band that is printed.
enum class GrupaUltra { MK, KC, ML };

float limitPoziomu(const PasmoTercjowe& p, GrupaUltra g) {
    return g == GrupaUltra::MK ? p.DopPoz : g == GrupaUltra::KC ? p.DopPozK : p.DopPozM;
}

// Pregnant women have a maximum-level limit of their own in version 4 only. In versions 2 and 3
// they fall back to the general DopMaks, which juveniles use in version 4 as well.
float limitMaks(const PasmoTercjowe& p, GrupaUltra g, int Wersja) {
    return g == GrupaUltra::KC && Wersja == 4 ? p.DopMaksK : p.DopMaks;
}

// The order here is the order of the blocks in every ultrasound text; the column layout relies on
// MK coming first, since that block gets no "$".
const std::array<GrupaUltra, 3> kGrupyUltra = {GrupaUltra::MK, GrupaUltra::KC, GrupaUltra::ML};

QString etykietaGrupy(GrupaUltra g) {
    return g == GrupaUltra::MK   ? u" kHz (Mężczyźni/Kobiety):"_s
           : g == GrupaUltra::KC ? u" kHz (Kobiety w ciąży):"_s
                                 : u" kHz (Młodociani):"_s;
}

// Version 1: the first band whose pressure multiple of the 8-hour level is the group's largest.
int pasmoWersji1(const DaneHalasUltra& d, GrupaUltra g) {
    std::array<float, kPasmaTercjowe> k{};
    for (int i = 0; i < kPasmaTercjowe; ++i)
        k[i] = core::KrotnoscCisn(d.Pasma[i].ZmPoz, limitPoziomu(d.Pasma[i], g));
    return tp::pierwszyNajwiekszy(k);
}

// Versions 2 to 4: the maximum-level multiples first, then the equivalent-level ones; the first
// position holding the largest gives the band.
int pasmoWersji2(const DaneHalasUltra& d, GrupaUltra g) {
    // Two multiples per band are ranked in one list, so on a tie the maximum level wins over the
    // equivalent level. The remainder turns a position back into a band: with seven bands,
    // position 9 is the equivalent level of band 2.
    std::array<float, 2 * kPasmaTercjowe2> k{};
    for (int i = 0; i < kPasmaTercjowe2; ++i) {
        const PasmoTercjowe& p = d.Pasma[i];
        k[i] = core::KrotnoscCisn(p.LMaks, limitMaks(p, g, d.Wersja));
        k[kPasmaTercjowe2 + i] = core::KrotnoscEnerg(p.Leq, limitPoziomu(p, g));
    }
    return tp::pierwszyNajwiekszy(k) % kPasmaTercjowe2;
}

// Returns a reference into w, so the same function serves to store a chosen band and to read it
// back.
int& wybrane(PasmaWybraneUltra& w, GrupaUltra g) {
    return g == GrupaUltra::MK ? w.MK : g == GrupaUltra::KC ? w.KC : w.ML;
}

QString naglowekPasma(const PasmoTercjowe& p, GrupaUltra g) {
    return Fp(p.Czest) + etykietaGrupy(g) + NL;
}

} // namespace

QString TekstyHalasUltra::NazwaParamIJedn() const {
    if (Dane.Wersja != 1)
        return u"a) Równoważny poziom ciśnienia akustycznego w paśmie tercjowym Leq8h lub Leqw [dB]\r\nb) "
               u"Maksymalny "
               u"poziom ciśnienia akustycznego w paśmie tercjowym Lmax [dB] "_s;
    // A result of 0 or more is used as a band number, so band 0 counts as found. The name then
    // drops "Równoważny", because WynikPom prints the maximum level of that band in place of the
    // equivalent levels.
    return DajPasmoPrzekrMaks(Dane) >= 0
               ? u" Poziom ciśnienia akustycznego w paśmie tercjowym [dB]\r\n"_s
               : u" Równoważny poziom ciśnienia akustycznego w paśmie tercjowym za 8h [dB]\r\n"_s;
}

QString TekstyHalasUltra::WynikTytul() const {
    if (Dane.Wersja != 1)
        return u"a) Równoważny poziom ciśnienia akustycznego w paśmie tercjowym Leq8h lub Leqw w [dB]\r\nb) "
               u"Maksymalny poziom ciśnienia akustycznego w paśmie tercjowym Lmax w [dB] "_s;
    return DajPasmoPrzekrMaks(Dane) >= 0
               ? u" Poziom ciśnienia akustycznego w paśmie tercjowym [dB]\r\n"_s
               : u"Równoważny poziom ciśnienia akustycznego w paśmie tercjowym za 8h [dB]\r\n"_s;
}

namespace {

QString niepewnoscUltra(const DaneHalasUltra& d, bool RyzykoCNP, float u) {
    // Version 2 shares the layout of versions 3 and 4 but prints no uncertainties.
    return tp::Up((d.Wersja == 3 || d.Wersja == 4) && RyzykoCNP, u);
}

} // namespace

QString TekstyHalasUltra::WynikPom() const {
    const DaneHalasUltra& d = Dane;
    if (d.Wersja == 1) {
        // When DajPasmoPrzekrMaks finds a band, that band alone is shown, without division into
        // groups; otherwise each group gets the band of its own largest multiple.
        if (const int b = DajPasmoPrzekrMaks(d); b >= 0)
            return Fp(d.Pasma[b].Czest) + u" kHz :"_s + NL + u"  Zm.      "_s + Fp(d.Pasma[b].ZmMaks) + NL;
        QString t;
        for (GrupaUltra g : kGrupyUltra) {
            const PasmoTercjowe& p = d.Pasma[pasmoWersji1(d, g)];
            t += naglowekPasma(p, g) + u"  Równ. "_s + Fp(p.ZmPoz) + NL;
        }
        return t + NL;
    }
    QString t;
    for (GrupaUltra g : kGrupyUltra) {
        // Stores the band for the later texts and uses it at once. The method is const, yet it can
        // write here because Wybrane is a reference to an object outside this struct. Version 1
        // returns earlier and leaves Wybrane untouched.
        const int b = wybrane(Wybrane, g) = pasmoWersji2(d, g);
        const PasmoTercjowe& p = d.Pasma[b];
        t += naglowekPasma(p, g) + u"a) "_s + Fp(p.Leq) + niepewnoscUltra(d, RyzykoCNP, p.LeqNP) + NL +
             u"b) "_s + Fp(p.LMaks) + niepewnoscUltra(d, RyzykoCNP, p.LMaksNP) + NL;
    }
    return t;
}

QString TekstyHalasUltra::WynikNDS() const {
    const DaneHalasUltra& d = Dane;
    if (d.Wersja == 1) {
        if (const int b = DajPasmoPrzekrMaks(d); b >= 0)
            return Fp(d.Pasma[b].Czest) + u" kHz :"_s + NL + u"  Max.Dop. "_s + Fp(d.Pasma[b].DopMaks) + NL;
        QString t;
        for (GrupaUltra g : kGrupyUltra) {
            const PasmoTercjowe& p = d.Pasma[pasmoWersji1(d, g)];
            t += naglowekPasma(p, g) + u"  DP.   "_s + Fp(limitPoziomu(p, g)) + NL;
        }
        return t;
    }
    QString t;
    for (GrupaUltra g : kGrupyUltra) {
        // Reads the band that WynikPom stored and does not choose one itself. WynikPom must
        // therefore run first for the same record; otherwise the limits shown belong to bands of
        // an earlier choice, or to band 0 if none was made.
        const PasmoTercjowe& p = d.Pasma[wybrane(Wybrane, g)];
        t += naglowekPasma(p, g) + u"a) "_s + Fp(limitPoziomu(p, g)) + NL + u"b) "_s +
             Fp(limitMaks(p, g, d.Wersja)) + NL;
    }
    return t;
}

QString TekstyHalasUltra::WynikKrotn() const {
    const DaneHalasUltra& d = Dane;
    if (d.Wersja == 1) {
        // The text of a single exceeding band has no multiple, so this column stays empty.
        if (DajPasmoPrzekrMaks(d) >= 0) return {};
        QString t;
        for (GrupaUltra g : kGrupyUltra) {
            const PasmoTercjowe& p = d.Pasma[pasmoWersji1(d, g)];
            t += naglowekPasma(p, g) + u"  KR.   "_s + Fp(core::KrotnoscCisn(p.ZmPoz, limitPoziomu(p, g))) +
                 NL;
        }
        return t;
    }
    QStringList bloki;
    for (GrupaUltra g : kGrupyUltra) {
        // Depends on the stored bands just as WynikNDS does. The blocks are joined, so the last
        // line stays open here, while the limit text closes it.
        const PasmoTercjowe& p = d.Pasma[wybrane(Wybrane, g)];
        bloki << naglowekPasma(p, g) + u"a) "_s + Fp(core::KrotnoscEnerg(p.Leq, limitPoziomu(p, g))) + NL +
                     u"b) "_s + Fp(core::KrotnoscCisn(p.LMaks, limitMaks(p, g, d.Wersja)));
    }
    return bloki.join(NL);
}

namespace {

// The report text; Dolar marks the blocks of pregnant women and juveniles as columns.
QString raportUltra(const DaneHalasUltra& d, PasmaWybraneUltra& w, bool RyzykoCNP, bool Dolar) {
    // Version 1 finds its bands anew for each block and neither reads nor changes w.
    if (d.Wersja == 1) {
        if (const int b = DajPasmoPrzekrMaks(d); b >= 0) {
            const PasmoTercjowe& p = d.Pasma[b];
            return Fp(p.Czest) + u" kHz :"_s + NL + (Dolar ? u"$  Zm.      "_s : u"  Zm.      "_s) +
                   Fp(p.ZmMaks) + NL + (Dolar ? u"$  Max.Dop. "_s : u"  Max.Dop. "_s) + Fp(p.DopMaks) + NL;
        }
        QString t;
        for (GrupaUltra g : kGrupyUltra) {
            const PasmoTercjowe& p = d.Pasma[pasmoWersji1(d, g)];
            t += (Dolar && g != GrupaUltra::MK ? u"$"_s : QString()) + naglowekPasma(p, g) + u"  Równ. "_s +
                 Fp(p.ZmPoz) + NL + u"  DP.   "_s + Fp(limitPoziomu(p, g)) + NL + u"  KR.   "_s +
                 Fp(core::KrotnoscCisn(p.ZmPoz, limitPoziomu(p, g))) + NL;
        }
        return t;
    }
    // Called only for its effect on w; the returned text is dropped. Without this call the blocks
    // below would use whatever bands w held before. A report therefore also changes the bands that
    // later limit and multiple texts print.
    TekstyHalasUltra{d, w, RyzykoCNP}.WynikPom(); // chooses the bands
    QStringList bloki;
    for (GrupaUltra g : kGrupyUltra) {
        const PasmoTercjowe& p = d.Pasma[wybrane(w, g)];
        const float dopL = limitPoziomu(p, g), dopM = limitMaks(p, g, d.Wersja);
        // In the column form the a) value of the KC block follows the label without a space; every
        // other block keeps the space.
        const QString wyzn = Dolar && g == GrupaUltra::KC ? u"a)Wyzn."_s : u"a)Wyzn. "_s;
        // Each block lists value, limit and multiple for a) and then for b). dopL and dopM feed
        // both the DP. and the KR. line, so the printed multiple always belongs to the printed
        // limit.
        bloki << (Dolar && g != GrupaUltra::MK ? u"$"_s : QString()) + naglowekPasma(p, g) + wyzn +
                     Fp(p.Leq) + niepewnoscUltra(d, RyzykoCNP, p.LeqNP) + NL + u"  DP.   "_s + Fp(dopL) + NL +
                     u"  KR.   "_s + Fp(core::KrotnoscEnerg(p.Leq, dopL)) + NL + u"b)Wyzn. "_s + Fp(p.LMaks) +
                     niepewnoscUltra(d, RyzykoCNP, p.LMaksNP) + NL + u"  DP.   "_s + Fp(dopM) + NL +
                     u"  KR.   "_s + Fp(core::KrotnoscCisn(p.LMaks, dopM));
    }
    return bloki.join(NL);
}

} // namespace

QString TekstyHalasUltra::WynikPomRap() const {
    return raportUltra(Dane, Wybrane, RyzykoCNP, false);
}

QString TekstyHalasUltra::ZbWynikPomRap() const {
    const QString t = raportUltra(Dane, Wybrane, RyzykoCNP, true);
    // The text of an exceeding band is returned without the column layout.
    if (Dane.Wersja == 1 && DajPasmoPrzekrMaks(Dane) >= 0) return t;
    // raportUltra puts "$" before the second and third group but writes no closing mark, so the
    // text passes through ZakonczBlok before the layout; the infrasound texts append NL and "$"
    // themselves.
    return core::UlozBlokiWKolumny(core::ZakonczBlok(t));
}

} // namespace kelm::noise
