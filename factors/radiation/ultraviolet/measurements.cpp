/*
 * Holds the ultraviolet values of one session, maps them to their columns and answers the
 * questions asked of a measurement. The result texts and multiples come from shared ultraviolet
 * functions that take the whole measurement, so they follow the fields as they stand at the call.
 */
#include "factors/radiation/ultraviolet/measurements.h"

#include "core/database_connection.h"
#include "factors/radiation/estimator/estimator.h"
#include "factors/radiation/rules/uv_ir_limits.h"
#include "framework/measurement_dates.h"
#include "framework/measurement_values.h"
#include "platform/db/transaction.h"

#include <cmath>

using namespace Qt::StringLiterals;
using kelm::framework::ColumnMap;

namespace kelm::radiation {

TPomCzynPromNadfiol::TPomCzynPromNadfiol(framework::TSesjaPom* S, std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TPomSzacowany(S, std::move(Spec)) {
    // Only a starting value: a row read through Mapa or the panel's reading back can replace it. S
    // may be null, as for the scratch measurement of DBReadDanePom.
    Wersja = qint16(WersjaNadfioletu(framework::DataSesji(S)));
}

const ColumnMap<TPomCzynPromNadfiol>& TPomCzynPromNadfiol::Mapa() {
    using P = TPomCzynPromNadfiol;
    constexpr unsigned s = kPoSzacowaniuUV;
    // Built on the first call and then shared. Every column but Wersja carries group s, so an
    // action limited to that group leaves the card version alone.
    static const ColumnMap<P> mapa = ColumnMap<P>(u"PPrmNadF"_s)
                                         .real(u"WartZmNaprKon"_s, &P::WartZmNaprKon, s)
                                         .real(u"WartZmNaprEryt"_s, &P::WartZmNaprEryt, s)
                                         .flag01(u"EkspPowt"_s, &P::EkspPowt, s)
                                         .real(u"CzasEksp"_s, &P::CzasEksp, s)
                                         .real(u"WartDopNaprKon"_s, &P::WartDopNaprKon, s)
                                         .real(u"WartDopNaprEryt"_s, &P::WartDopNaprEryt, s)
                                         .real(u"WartPorNaprSk"_s, &P::WartPorNaprSk, s)
                                         .real(u"WartPorNaprUVA"_s, &P::WartPorNaprUVA, s)
                                         .real(u"WartDopNaprSk"_s, &P::WartDopNaprSk, s)
                                         .real(u"WartDopNaprUVA"_s, &P::WartDopNaprUVA, s)
                                         .small(u"Wersja"_s, &P::Wersja)
                                         .real(u"WartPorNaprSk_t"_s, &P::WartPorNaprSk_t, s)
                                         .real(u"WartPorNaprSk_r"_s, &P::WartPorNaprSk_r, s);
    return mapa;
}

void TPomCzynPromNadfiol::PoSzacowaniu(bool Wiersz) {
    // In the default rounding mode nearbyint takes halves to the even number: 2.5 s becomes 2 and
    // 3.5 s becomes 4. With Wiersz false the time stays as it is.
    if (Wiersz) CzasEksp = float(std::nearbyint(CzasEksp));
}

QString TPomCzynPromNadfiol::DajNazweParamIJedn() const {
    return NazwaParamNadfioletu(*this);
}
QString TPomCzynPromNadfiol::DajJednCzasuEksp() const {
    return u"[s]"_s;
}
QString TPomCzynPromNadfiol::DajWynikTytul() const {
    return u"Wartość maksymalna"_s;
}
QString TPomCzynPromNadfiol::DajWynikPom() const {
    return WynikPomNadfioletu(*this);
}
QString TPomCzynPromNadfiol::DajWynikNDS() const {
    return WynikNDSNadfioletu(*this);
}
QString TPomCzynPromNadfiol::DajWynikKrotn() const {
    return WynikKrotnNadfioletu(*this);
}
QString TPomCzynPromNadfiol::DajWynikPomRap() const {
    return WynikPomRapNadfioletu(*this);
}
QString TPomCzynPromNadfiol::DajZbWynikPomRap() const {
    return ZbWynikPomRapNadfioletu(*this);
}
// Of the four arguments only KC reaches the calculation, so the others cannot change the result.
float TPomCzynPromNadfiol::DajMaxKrotnGrup(qint16, qint16, qint16 KC, qint16) const {
    return MaksKrotnNadfioletu(*this, KC);
}
int TPomCzynPromNadfiol::DajWersjeKarty() const {
    return Wersja;
}
// The multiples are computed from the present fields, so a call is needed after a value, a limit
// or the version has changed.
void TPomCzynPromNadfiol::ObliczKrotn() {
    framework::UstawKrotnosci(*this, KrotnosciNadfioletu(*this));
}

} // namespace kelm::radiation
