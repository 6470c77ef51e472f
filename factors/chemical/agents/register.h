#pragma once
// The chemical family's registration: the only place the framework learns of the family.

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::chemical {

// The chemical-agent kind (type 2), its entry form TfrmCzChem, the reset of the session's
// combined exposure when a session opens, and the lowering of the others' combined exposure
// when an agent leaves a session.
void registerChemical(framework::FamilyRegistry& Registry);

} // namespace kelm::chemical
