#pragma once
// The biological agents' registration: the only place the framework learns of them.

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::climate_load {

// The biological kind (type 4), its entry form TfrmBiol, and its chooser TfrmWybZwBiol as the
// factor hub's command "TfrmWybZwBiol": with a workstation it chooses the workstation's agents,
// without one (nullptr) it edits the predefined agents.
void registerBiological(framework::FamilyRegistry& Registry);

} // namespace kelm::climate_load
