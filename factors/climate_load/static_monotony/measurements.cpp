/*
 * Connects the two measurement classes to their tables and to the rule functions. The stored
 * values are the only input: texts and group maxima are worked out from them on each call, while
 * ObliczKrotn stores the multiples and must run again after the values change.
 */
#include "factors/climate_load/static_monotony/measurements.h"

#include "framework/measurement_values.h"
#include "framework/workstation_factor.h"

using namespace Qt::StringLiterals;
using kelm::framework::ColumnMap;

namespace kelm::climate_load {

// ---------------------------------------------------------------------------------------
// Static load

TPomCzynnikaObcStat::TPomCzynnikaObcStat(framework::TSesjaPom* S,
                                         std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)) {}

// The map is built on the first call and then shared by all measurements of this class.
const ColumnMap<TPomCzynnikaObcStat>& TPomCzynnikaObcStat::Mapa() {
    using P = TPomCzynnikaObcStat;
    static const ColumnMap<P> mapa = [] {
        ColumnMap<P> m(u"PObcStat"_s);
        const QStringList kolumny = KolumnyCzasowPozycji();
        // The index is captured by value because the accessor outlives the loop. It returns a
        // reference into the measurement it is given, and column i pairs with CzasyPozycji[i], so
        // the order of names and times must agree.
        for (int i = 0; i < kolumny.size(); ++i)
            m.realAt(kolumny[i], [i](P& o) -> float& { return o.CzasyPozycji[size_t(i)]; });
        return m;
    }();
    return mapa;
}

QString TPomCzynnikaObcStat::DajNazweParamIJedn() const {
    return NazwaParamObcStat();
}
QString TPomCzynnikaObcStat::DajWynikTytul() const {
    return WynikTytulObcStat();
}
QString TPomCzynnikaObcStat::DajWynikPom() const {
    return WynikPomObcStat(CzasyPozycji);
}
// Returns a single space, not an empty string, so a test with isEmpty would see text here.
QString TPomCzynnikaObcStat::DajWynikNDS() const {
    return u" "_s;
}
QString TPomCzynnikaObcStat::DajWynikKrotn() const {
    return u" "_s;
}
QString TPomCzynnikaObcStat::DajWynikPomRap() const {
    return DajWynikPom();
}
QString TPomCzynnikaObcStat::DajZbWynikPomRap() const {
    return DajWynikPom();
}
// Works from the times themselves, so the answer does not depend on ObliczKrotn having run.
float TPomCzynnikaObcStat::DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const {
    return DajMaxKrotnGrupObcStat(CzasyPozycji, {M, K, KC, Ml});
}
void TPomCzynnikaObcStat::ObliczKrotn() {
    framework::UstawKrotnosci(*this, KrotnosciObcStat(CzasyPozycji));
}

// ---------------------------------------------------------------------------------------
// Monotony

TPomCzynnikaMonotypia::TPomCzynnikaMonotypia(framework::TSesjaPom* S,
                                             std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)) {}

// Same pattern as the static-load map, but the three named counts are reached through member
// pointers instead of an index.
const ColumnMap<TPomCzynnikaMonotypia>& TPomCzynnikaMonotypia::Mapa() {
    using P = TPomCzynnikaMonotypia;
    static const ColumnMap<P> mapa = ColumnMap<P>(u"PMonot"_s)
                                         .integer(u"LiczbaPow1"_s, &P::LiczbaPow1)
                                         .integer(u"LiczbaPow2"_s, &P::LiczbaPow2)
                                         .integer(u"LiczbaPow3"_s, &P::LiczbaPow3);
    return mapa;
}

QString TPomCzynnikaMonotypia::DajNazweParamIJedn() const {
    return NazwaParamMonotypii();
}
QString TPomCzynnikaMonotypia::DajWynikTytul() const {
    return WynikTytulMonotypii();
}
QString TPomCzynnikaMonotypia::DajWynikPom() const {
    return WynikPomMonotypii(Liczby());
}
QString TPomCzynnikaMonotypia::DajWynikNDS() const {
    return u" "_s;
}
QString TPomCzynnikaMonotypia::DajWynikKrotn() const {
    return u" "_s;
}
QString TPomCzynnikaMonotypia::DajWynikPomRap() const {
    return DajWynikPom();
}
QString TPomCzynnikaMonotypia::DajZbWynikPomRap() const {
    // Monotony has a separate rule for this collective text, whereas static load repeats
    // DajWynikPom.
    return ZbWynikPomRapMonotypii(Liczby());
}
float TPomCzynnikaMonotypia::DajMaxKrotnGrup(qint16, qint16, qint16, qint16) const {
    return KrotnoscMonotypii(Liczby());
}
void TPomCzynnikaMonotypia::ObliczKrotn() {
    // One multiple serves all groups: 1.5 becomes {1.5, 1.5, 1.5, 1.5}, and that set is passed
    // twice to fill both halves.
    const float k = KrotnoscMonotypii(Liczby());
    const core::KrotnosciGrup g{k, k, k, k};
    framework::UstawKrotnosci(*this, {g, g});
}

} // namespace kelm::climate_load
