#pragma once
// The windows of choosing and defining chemical agents in the family registry: the phrase
// pickers, the substance chooser of the factor hub, its search, the predefined-factors dialog and
// the own-agent window of the administration menu.

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::chemical {

void registerAgentChoosers(framework::FamilyRegistry& Registry);

} // namespace kelm::chemical
