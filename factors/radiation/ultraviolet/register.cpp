#include "factors/radiation/ultraviolet/register.h"

#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::radiation {

void registerUltraviolet(framework::FamilyRegistry&) {
    // The kind, its entry form and the card routes join here.
}

} // namespace kelm::radiation
