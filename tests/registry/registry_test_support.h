#pragma once
// The program state the registry's windows need in tests: a copy of the demo database as the
// program connection, a configuration file, the kinds of every factor family, and a logged-in
// user with every right set to one value.

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/my_ini_file.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/window_registry.h"
#include "framework/factor_manager.h"
#include "registry/main_window.h"
#include "support/families.h"
#include "support/method_change_rows.h"
#include "support/test_db.h"
#include "support/test_env.h"

#include <functional>

namespace kelm::test {

// registerFamilies (when given) registers real factor families before the stand-in kinds take
// every other kind.
inline void prepareDemoProgram(const QString& folderName,
                               const std::function<void(framework::FamilyRegistry&)>& registerFamilies = {}) {
    core::resetProgramState();
    core::resetOpcje();
    framework::FamilyRegistry& families = test::freshFamilies();
    if (registerFamilies) registerFamilies(families);
    families.registerStandInKinds();
    registerMethodChangeRows(families); // the abolished methods, as the families register them
    core::setDatabaseForTests(openTestDatabase(templateDatabaseCopy()));
    // The stand-in kinds keep no card rows, so they could not delete those of the demo's
    // measurements: the card rows go, and the sessions can be deleted.
    removeCardRows(core::DajBazeDanych());
    const QString dir = freshDir(folderName);
    core::programState().IniFile = std::make_unique<core::TMyIniFile>(dir + QStringLiteral("/dorw.ini"));
    core::programState().ProgramFolder = dir;
    core::programState().NazwaKomputera = QStringLiteral("TU");
    core::programState().WersjaBazy = QStringLiteral("8.9");
}

inline void loginWithEveryRight(int right) {
    core::TPrawaDostepu::Wartosci w;
    w.fill(right);
    core::ustawZalogowanegoUzytkownika(
        {1, QStringLiteral("admin"), QStringLiteral("admin"), std::make_shared<core::TPrawaDostepu>(w)});
}

// Creates the start-up windows of the registry as the program does and shows the main window.
inline registry::TfrmStanowiska* openMainWindowFromRegistry() {
    core::windowRegistry().clear();
    registry::registerStanowiska();
    core::windowRegistry().createAll();
    registry::TfrmStanowiska* main = registry::frmStanowiska();
    main->show();
    pumpEvents();
    return main;
}

inline void resetDemoProgram() {
    core::windowRegistry().clear();
    core::resetZalogowanegoUzytkownika();
    test::dropFamilies();
    core::resetOpcje();
    core::resetProgramState();
}

} // namespace kelm::test
