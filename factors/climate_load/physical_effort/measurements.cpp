/*
 * Keeps one measurement as flat fields that the column map can store, and converts them to and
 * from PomiarWysilku, the structure the calculation rules work on. Texts, limits and multiples
 * take the same route: Dane packs the current fields, a rule function computes from them, and the
 * result is returned or written back. Each call sees just what the fields hold at that time, so a
 * change of version or groups must be followed by UaktWartDop before the limits are used.
 */
#include "factors/climate_load/physical_effort/measurements.h"

#include "framework/measurement_values.h"
#include "framework/workstation_factor.h"

using namespace Qt::StringLiterals;
using kelm::framework::ColumnMap;

namespace kelm::climate_load {

TPomCzynWyslFiz::TPomCzynWyslFiz(framework::TSesjaPom* S, std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)) {}

const ColumnMap<TPomCzynWyslFiz>& TPomCzynWyslFiz::Mapa() {
    using P = TPomCzynWyslFiz;
    // Built once, on the first call, and shared by all measurements afterwards. The column names
    // also appear in the SELECT of TCzynnikWyslFiz::DBReadDanePom, so a renamed column must be
    // changed in both.
    static const ColumnMap<P> mapa = ColumnMap<P>(u"PWysFiz"_s)
                                         .real(u"WartZmNaZmRob"_s, &P::WartZmNaZmRob)
                                         .real(u"WartZmNaMin"_s, &P::WartZmNaMin)
                                         .real(u"WartZmNa6h"_s, &P::WartZmNa6h)
                                         .small(u"Kobiety"_s, &P::Kobiety)
                                         .small(u"KobCiez"_s, &P::KobCiez)
                                         .small(u"Mezczyzni"_s, &P::Mezczyzni)
                                         .small(u"Chlpc18"_s, &P::Chlpc18)
                                         .small(u"Dziewcz18"_s, &P::Dziewcz18)
                                         .small(u"Chlpc16"_s, &P::Chlpc16)
                                         .small(u"Dziewcz16"_s, &P::Dziewcz16)
                                         .real(u"WartDopNaZmRob"_s, &P::WartDopNaZmRob)
                                         .real(u"WartDopNaMin"_s, &P::WartDopNaMin)
                                         .real(u"WartDopNa6h"_s, &P::WartDopNa6h)
                                         .small(u"Wersja"_s, &P::Wersja);
    return mapa;
}

PomiarWysilku TPomCzynWyslFiz::Dane() const {
    PomiarWysilku p;
    p.Wersja = Wersja;
    // Any nonzero flag counts as true; a stored 3 would come back from UstawDane as 1.
    p.Grupy.Mezczyzni = Mezczyzni != 0;
    p.Grupy.Kobiety = Kobiety != 0;
    p.Grupy.KobCiez = KobCiez != 0;
    p.Grupy.Chlpc18 = Chlpc18 != 0;
    p.Grupy.Dziewcz18 = Dziewcz18 != 0;
    p.Grupy.Chlpc16 = Chlpc16 != 0;
    p.Grupy.Dziewcz16 = Dziewcz16 != 0;
    p.WartZmNaZmRob = WartZmNaZmRob;
    p.WartZmNaMin = WartZmNaMin;
    p.WartZmNa6h = WartZmNa6h;
    p.WartDopNaZmRob = WartDopNaZmRob;
    p.WartDopNaMin = WartDopNaMin;
    p.WartDopNa6h = WartDopNa6h;
    return p;
}

// Writes all seven flags and leaves the limits alone. To change a few flags, start from Grupy,
// edit the copy, pass it here and then call UaktWartDop.
void TPomCzynWyslFiz::UstawGrupy(const GrupyWysilku& G) {
    Mezczyzni = G.Mezczyzni;
    Kobiety = G.Kobiety;
    KobCiez = G.KobCiez;
    Chlpc18 = G.Chlpc18;
    Dziewcz18 = G.Dziewcz18;
    Chlpc16 = G.Chlpc16;
    Dziewcz16 = G.Dziewcz16;
}

// Replaces every mapped field, measured values included, so a PomiarWysilku filled only in part
// would reset the rest to its defaults.
void TPomCzynWyslFiz::UstawDane(const PomiarWysilku& P) {
    Wersja = qint16(P.Wersja);
    UstawGrupy(P.Grupy);
    WartZmNaZmRob = P.WartZmNaZmRob;
    WartZmNaMin = P.WartZmNaMin;
    WartZmNa6h = P.WartZmNa6h;
    WartDopNaZmRob = P.WartDopNaZmRob;
    WartDopNaMin = P.WartDopNaMin;
    WartDopNa6h = P.WartDopNa6h;
}

void TPomCzynWyslFiz::UaktWartDop() {
    // The rule changes a copy, which is then written back whole; starting from Dane is what
    // carries the measured values through.
    PomiarWysilku p = Dane();
    UaktWartDopWysilku(p);
    UstawDane(p);
}

QString TPomCzynWyslFiz::DajNazweParamIJedn() const {
    return NazwaParamWysilku();
}
QString TPomCzynWyslFiz::DajWynikTytul() const {
    return WynikTytulWysilku();
}
QString TPomCzynWyslFiz::DajWynikPom() const {
    return WynikPomWysilku(Dane());
}
QString TPomCzynWyslFiz::DajWynikNDS() const {
    return WynikNDSWysilku(Dane());
}
QString TPomCzynWyslFiz::DajWynikKrotn() const {
    return WynikKrotnWysilku(Dane());
}
QString TPomCzynWyslFiz::DajWynikPomRap() const {
    return WynikPomRapWysilku(Dane());
}
QString TPomCzynWyslFiz::DajZbWynikPomRap() const {
    return ZbWynikPomRapWysilku(Dane());
}
float TPomCzynWyslFiz::DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const {
    // The counts are passed by position: men, women, pregnant women, juveniles.
    return DajMaxKrotnGrupWysilku(Dane(), {M, K, KC, Ml});
}
int TPomCzynWyslFiz::DajWersjeKarty() const {
    return Wersja;
}
void TPomCzynWyslFiz::ObliczKrotn() {
    framework::UstawKrotnosci(*this, KrotnosciWysilku(Dane()));
}

} // namespace kelm::climate_load
