/*
 * Maps a biological measurement to its table and forms its texts from a plain set of its values.
 * The report texts go back to DajWynikPom, so a change there reaches them too.
 */
#include "factors/climate_load/biological/measurements.h"

#include "framework/workstation_factor.h"

using namespace Qt::StringLiterals;
using kelm::framework::ColumnMap;

namespace kelm::climate_load {

TPomCzynnikaBiol::TPomCzynnikaBiol(framework::TSesjaPom* S, std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)) {}

const ColumnMap<TPomCzynnikaBiol>& TPomCzynnikaBiol::Mapa() {
    using P = TPomCzynnikaBiol;
    // UszczGrZagr is not mapped, so reading a row does not set it; TCzynnikBiol::PoOdczycie does
    // that afterwards.
    static const ColumnMap<P> mapa = ColumnMap<P>(u"PCzBiol"_s)
                                         .integer(u"GrZagr"_s, &P::GrZagr)
                                         .integer(u"OgrZagr"_s, &P::OgrZagr)
                                         .integer(u"PrWzbrKcMl"_s, &P::PrWzbrKcMl);
    return mapa;
}

PomiarBiol TPomCzynnikaBiol::Dane() const {
    // The values are matched by position, and as they are integers, swapping two of them would
    // still compile.
    return {DajIdCzynn(), GrZagr, UszczGrZagr, OgrZagr, PrWzbrKcMl};
}

QString TPomCzynnikaBiol::DajNazweParamIJedn() const {
    return NazwaParamBiol(Dane());
}
QString TPomCzynnikaBiol::DajWynikTytul() const {
    return {};
}
QString TPomCzynnikaBiol::DajWynikPom() const {
    return WynikPomBiol(Dane());
}
QString TPomCzynnikaBiol::DajWynikNDS() const {
    return {};
}
QString TPomCzynnikaBiol::DajWynikKrotn() const {
    return {};
}
QString TPomCzynnikaBiol::DajWynikPomRap() const {
    return DajWynikPom();
}
QString TPomCzynnikaBiol::DajZbWynikPomRap() const {
    return DajWynikPomRap();
}

} // namespace kelm::climate_load
