#pragma once
// The six field bands before 2001-07-23 (factors 40001 to 40006): kinds, entry forms, card tables,
// card editors and printouts, registered from the table of bands.

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::emf {

void registerEMBands(framework::FamilyRegistry& Rejestr);

} // namespace kelm::emf
