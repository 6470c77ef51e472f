/*
 * Binds the low-voltage measurement to its table and takes its parameter caption from
 * NazwaParamPraduNis.
 */
#include "factors/electrical/lowvoltage/measurements.h"

#include "factors/electrical/rules/probability_rating.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

const framework::ColumnMap<TPomCzynnPradNis>& TPomCzynnPradNis::Mapa() {
    // Built at the first call; later calls share it.
    static const framework::ColumnMap<TPomCzynnPradNis> mapa = Kolumny<TPomCzynnPradNis>(u"PCzPradNis"_s);
    return mapa;
}

QString TPomCzynnPradNis::DajNazweParamIJedn() const {
    return NazwaParamPraduNis();
}

} // namespace kelm::electrical
