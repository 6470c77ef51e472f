// kelmryz: the hazard registry and occupational-risk program.

#include "core/data_mod.h"
#include "core/login_window.h"
#include "core/main_data.h"
#include "core/options_dialog.h"
#include "core/small_windows.h"
#include "core/startup.h"
#include "framework/family_registry.h"
#include "output/preview_window.h"
#include "platform/ui/help_service.h"
#include "registry/main_window.h"

#include <QApplication>

namespace {

// Every subsystem registers its start-up windows and its login step here, and every factor
// family its kinds, panels and cards.
void registerProgramParts(kelm::framework::FamilyRegistry& families) {
    kelm::registry::registerStanowiska();
    kelm::core::registerMainData();
    kelm::core::registerDataMod();
    kelm::core::registerSmallWindows();
    kelm::core::registerFrmSort();
    kelm::output::registerPodglad();
    kelm::core::registerLogin();
    // After the families: stand-ins for the kinds whose families are not part of the program.
    families.registerStandInKinds();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelmryz"));
    kelm::ui::installHelpKey(app);
    // Made after the application and gone before it, with the kinds and the forms they lend.
    kelm::framework::FamilyRegistry families;
    registerProgramParts(families);
    return kelm::core::UruchomProgram(QApplication::arguments().mid(1));
}
