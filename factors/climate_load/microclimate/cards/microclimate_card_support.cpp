/*
 * Tells whether the user's right on the microclimate factor is full, which gates the grid's
 * ellipsis computations.
 */
#include "factors/climate_load/microclimate/cards/microclimate_card_support.h"

#include "core/access_rights.h"

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

bool PelnePrawoMikroklimatu() {
    return core::PelnePrawo(core::Prawa().DajPrawoCzynnika(u"PMikrokl"_s));
}

} // namespace kelm::climate_load
