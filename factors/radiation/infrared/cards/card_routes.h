#pragma once
// The infrared cards in the family registry: the card row PPRMPODC with the points of each card
// version, the editors and printouts by version (1 and older, 2, 3; a later version opens nothing).
// DodajTraseKarty registers the editor and printout of some versions, for the ultraviolet cards too.

#include "framework/family_registry.h"

#include <memory>

namespace kelm::radiation {

void registerInfraredCards(framework::FamilyRegistry& r);

// The editor E (with its help context) and the printout W of the card versions of the factor.
template <class E, class W>
void DodajTraseKarty(framework::FamilyRegistry& r, int Czynnik, framework::CardVersions Wersje, const QString& Edytor,
                     const QString& Wydruk) {
    r.addCardEditor({Czynnik, Wersje, Edytor, E::KontekstPomocy, true, false,
                     [](QWidget* p) { return std::make_unique<E>(p); }});
    r.addCardPrintout({Czynnik, Wersje, Wydruk, true, [] { return std::make_unique<W>(); }});
}

} // namespace kelm::radiation
