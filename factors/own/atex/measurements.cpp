/*
 * Holds the ATEX assessment of an own factor and hands its scale and value to the ATEX rules for
 * texts and multiples. ObliczKrotn stores its results in fields, so it has to run again after the
 * value or scale changes.
 */
#include "factors/own/atex/measurements.h"

#include "factors/own/scale_measurement.h"
#include "framework/workstation_factor.h"

using namespace Qt::StringLiterals;

namespace kelm::own {

TPomCzynnikATEX::TPomCzynnikATEX(framework::TSesjaPom* S, std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)) {}

const framework::ColumnMap<TPomCzynnikATEX>& TPomCzynnikATEX::Mapa() {
    static const framework::ColumnMap<TPomCzynnikATEX> mapa =
        MapaSkali<TPomCzynnikATEX>(u"PCzynnWl_ATEX"_s, kParATEX);
    return mapa;
}

void TPomCzynnikATEX::CzytajDefinicje() {
    const std::optional<SkalaDefinicji> S = CzytajSkaleDefinicji(DajIdCzynn());
    // A definition of another method is ignored, as its scale would not fit the ATEX rules.
    if (!S || S->TypMetody != tmATEX) return;
    static_cast<TDaneSkali&>(*this) = S->Dane;
    // Depends on the TypDanych just copied, so it must follow the assignment.
    WartOc = TypDanych == 0 ? -1 : 0;
}

QString TPomCzynnikATEX::DajNazweParamIJedn() const {
    return NazwaParamATEX(*this);
}
QString TPomCzynnikATEX::DajWynikTytul() const {
    return NazwaParam;
}
QString TPomCzynnikATEX::DajWynikPom() const {
    return WynikPomATEX(*this);
}
QString TPomCzynnikATEX::DajWynikNDS() const {
    return WynikNDSATEX(*this);
}
QString TPomCzynnikATEX::DajWynikKrotn() const {
    return WynikKrotnATEX(*this);
}
QString TPomCzynnikATEX::DajWynikPomRap() const {
    return WynikPomRapATEX(*this);
}
QString TPomCzynnikATEX::DajZbWynikPomRap() const {
    return ZbWynikPomRapATEX(*this);
}
// Counts matter only as present or absent: M = 3, K = 0 asks for the men's multiple alone.
float TPomCzynnikATEX::DajMaxKrotnGrup(qint16 M, qint16 K, qint16, qint16) const {
    return DajMaxKrotnGrupATEX(*this, M > 0, K > 0);
}
void TPomCzynnikATEX::ObliczKrotn() {
    const KrotnosciATEX k = ObliczKrotnATEX(*this);
    MAKS_M = WYB_M = k.M;
    MAKS_K = MAKS_KC = MAKS_ML = k.K;
    WYB_K = WYB_KC = WYB_ML = k.K;
}

} // namespace kelm::own
