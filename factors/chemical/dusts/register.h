#pragma once
// The dust family's registration: the kind TCzynnikPyly, the entry form kyForm, the summed
// exposure emptied when a session opens, and the summed dusts' ratings recomputed when a dust
// leaves a session.

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::chemical {
void registerDusts(framework::FamilyRegistry& r);
}
