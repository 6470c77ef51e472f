/*
 * Ties the fields of a visible radiation measurement to their database columns and answers the
 * framework's questions about it. Texts and multiples come from the shared rule functions, which
 * get the whole measurement, so they depend on the values it holds when called.
 */
#include "factors/radiation/visible/measurements.h"

#include "core/database_connection.h"
#include "core/number_format.h"
#include "factors/radiation/estimator/estimator.h"
#include "framework/measurement_dates.h"
#include "framework/measurement_values.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;
using kelm::framework::ColumnMap;

namespace kelm::radiation {

TPomCzynPromWidz::TPomCzynPromWidz(framework::TSesjaPom* S, std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TPomSzacowany(S, std::move(Spec)) {
    // The starting variant follows the session's date; SprawdzWariant may replace it later.
    Wersja = qint16(WariantMetodyWidz(framework::DataSesji(S)));
}

// The map is built once, on the first call, and the returned reference stays valid afterwards. It
// holds member pointers, not values, so one map serves every measurement.
const ColumnMap<TPomCzynPromWidz>& TPomCzynPromWidz::Mapa() {
    using P = TPomCzynPromWidz;
    constexpr unsigned w = kWartosciWidz;
    static const ColumnMap<P> mapa = ColumnMap<P>(u"PPrmWidz"_s)
                                         .real(u"WymiarZrF"_s, &P::WymiarZrF, w)
                                         .real(u"T"_s, &P::T, w)
                                         .real(u"WartZm"_s, &P::WartZm, w)
                                         .real(u"WartZmDop"_s, &P::WartZmDop, w)
                                         .real(u"WymiarZrT"_s, &P::WymiarZrT, w)
                                         .real(u"Ti"_s, &P::Ti, w)
                                         .real(u"WartZmLs"_s, &P::WartZmLs, w)
                                         .real(u"WartDopLs"_s, &P::WartDopLs, w)
                                         .small(u"Wersja"_s, &P::Wersja, kWersjaWidz);
    return mapa;
}

QString TPomCzynPromWidz::DajNazweParamIJedn() const {
    return NazwaParamWidz(*this);
}
QString TPomCzynPromWidz::DajCzasEksp() const {
    return core::FormatujLiczbeSingle(CzasEksp) + u" sek."_s;
}
QString TPomCzynPromWidz::DajJednCzasuEksp() const {
    return u"[s]"_s;
}
QString TPomCzynPromWidz::DajWynikTytul() const {
    return u"?"_s;
}
QString TPomCzynPromWidz::DajWynikPom() const {
    return WynikPomWidz(*this);
}
QString TPomCzynPromWidz::DajWynikNDS() const {
    return WynikNDSWidz(*this);
}
QString TPomCzynPromWidz::DajWynikKrotn() const {
    return WynikKrotnWidz(*this);
}
QString TPomCzynPromWidz::DajWynikPomRap() const {
    return WynikPomRapWidz(*this);
}
QString TPomCzynPromWidz::DajZbWynikPomRap() const {
    return ZbWynikPomRapWidz(*this);
}
// The four arguments are ignored because one multiple applies to all groups.
float TPomCzynPromWidz::DajMaxKrotnGrup(qint16, qint16, qint16, qint16) const {
    return MaksKrotnWidz(*this);
}
int TPomCzynPromWidz::DajWersjeKarty() const {
    return Wersja;
}
// Puts the same multiple into all four places: a Maks of 1.5 gives {1.5, 1.5, 1.5, 1.5}. The
// largest multiples go first and the chosen ones second; both have the same type, so the compiler
// would not notice a swap.
void TPomCzynPromWidz::ObliczKrotn() {
    const KrotnosciWidz k = ObliczKrotnWidz(*this);
    const core::KrotnosciGrup m{k.Maks, k.Maks, k.Maks, k.Maks};
    const core::KrotnosciGrup w{k.Wybrana, k.Wybrana, k.Wybrana, k.Wybrana};
    framework::UstawKrotnosci(*this, {m, w});
}

} // namespace kelm::radiation
