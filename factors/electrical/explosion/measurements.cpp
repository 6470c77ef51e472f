/*
 * Ties the measurement's members to the columns of its table, so that the shared code can work on
 * them through one map.
 */
#include "factors/electrical/explosion/measurements.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

const framework::ColumnMap<TPomCzynnikaWybuch>& TPomCzynnikaWybuch::Mapa() {
    using P = TPomCzynnikaWybuch;
    // Built once; each name must match a column of PCzWybuch.
    static const framework::ColumnMap<P> mapa = framework::ColumnMap<P>(u"PCzWybuch"_s)
                                                    .real(u"PrawdKonc"_s, &P::PrawdKonc)
                                                    .real(u"Przedz1Prawd"_s, &P::Przedz1Prawd)
                                                    .real(u"Przedz2Prawd"_s, &P::Przedz2Prawd)
                                                    .real(u"SumCzasPrac"_s, &P::SumCzasPrac);
    return mapa;
}

} // namespace kelm::electrical
