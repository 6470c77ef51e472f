#pragma once
// Ionizing radiation's registration: the only place the framework learns of it.

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::ionizing {

// The ionizing kind (type 23) with its data form TfrmPromJon, the card's tables, editor and
// printout, and the personal dose registry TfrmOsPromJon (made on first use, owned by the registry) as the main
// window's command "TfrmStanowiska.bbOsPromJon" ("Rejestr dawek") for the selected workstation.
void registerIonizing(framework::FamilyRegistry& Registry);

} // namespace kelm::ionizing
