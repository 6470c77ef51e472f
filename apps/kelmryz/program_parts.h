#pragma once
// The parts the program is made of: every subsystem registers its start-up windows and its login
// step here, and every factor family its kinds, panels and cards. kelmryz's main() and the tests
// that run the whole program in a process of its own call it.

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::app {

void registerProgramParts(framework::FamilyRegistry& families);

} // namespace kelm::app
