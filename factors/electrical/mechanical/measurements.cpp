/*
 * Binds TPomCzynnikaMech to the table PCzMech through one column map, built on first use and then
 * shared.
 */
#include "factors/electrical/mechanical/measurements.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

const framework::ColumnMap<TPomCzynnikaMech>& TPomCzynnikaMech::Mapa() {
    static const framework::ColumnMap<TPomCzynnikaMech> mapa = Kolumny<TPomCzynnikaMech>(u"PCzMech"_s);
    return mapa;
}

} // namespace kelm::electrical
