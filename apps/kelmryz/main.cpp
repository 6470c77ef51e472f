// kelmryz: the hazard registry and occupational-risk program.

#include "apps/kelmryz/program_parts.h"
#include "core/program_end.h"
#include "core/startup.h"
#include "framework/family_registry.h"
#include "platform/db/guarded_application.h"
#include "platform/ui/context_menu_key.h"
#include "platform/ui/help_service.h"
#include "platform/ui/polish_language.h"
#include "platform/ui/prompter.h"

int main(int argc, char** argv) {
    // Any error that a handler lets out is shown here and the program goes on.
    kelm::db::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelmryz"));
    kelm::ui::installPolishLanguage();
    kelm::ui::setProgramTitle(QStringLiteral("ryzyko"));
    kelm::ui::installHelpKey(app);
    // SIGTERM, SIGINT and SIGHUP end the program in order, whatever window is open.
    kelm::core::ZainstalujKoniecNaSygnal();
    kelm::ui::installContextMenuKey();
    // Made after the application and gone before it, with the kinds and the forms they lend.
    kelm::framework::FamilyRegistry families;
    kelm::app::registerProgramParts(families);
    return kelm::core::UruchomProgram(QApplication::arguments().mid(1));
}
