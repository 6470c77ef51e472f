/*
 * Ties the high-voltage measurement to table PCzPradWys through one column map, built on first
 * use.
 */
#include "factors/electrical/highvoltage/measurements.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

const framework::ColumnMap<TPomCzynnPradWys>& TPomCzynnPradWys::Mapa() {
    static const framework::ColumnMap<TPomCzynnPradWys> mapa = Kolumny<TPomCzynnPradWys>(u"PCzPradWys"_s);
    return mapa;
}

} // namespace kelm::electrical
