#pragma once
// The infrared cards in the family registry: the card row PPRMPODC with the points of each card
// version, the editors and printouts by version (1 and older, 2, 3; a later version opens nothing).

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::radiation {

void registerInfraredCards(framework::FamilyRegistry& r);

} // namespace kelm::radiation
