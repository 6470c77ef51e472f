#pragma once
// The ultraviolet cards in the family registry: the card row PPRMNADF with the points of each card
// version, the editors and printouts by version (1 and older, 2; a later version opens nothing).

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::radiation {

void registerUltravioletCards(framework::FamilyRegistry& r);

} // namespace kelm::radiation
