#pragma once
// The registration of the fire and explosion hazard of chemical agents (HCAs): the only place the
// framework learns of it.

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::chemical {

// The kind (type 22), its entry panel TfrmHCAs, the factor hub's dialog TfrmListaHCAs, and the
// checklist card (editor, question tree, tables, printout). The phrase pickers it opens are the
// chemical family's (registerChemical).
void registerHCAs(framework::FamilyRegistry& Registry);

} // namespace kelm::chemical
