// kelmaktual: raises a database to the schema and reference data the program needs.

#include "platform/db/embedded_engine.h"
#include "platform/ui/polish_language.h"
#include "platform/ui/prompter.h"
#include "upgrade/main_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelmaktual"));
    kelm::ui::installPolishLanguage();
    kelm::ui::setProgramTitle(QStringLiteral("Aktualizacja bazy danych systemu KELM"));
    int rc = 0;
    {
        kelm::upgrade::TfrmMain frmMain;
        // SIGTERM, SIGINT and SIGHUP end the tool in order at any step, the upgrade rolled back.
        kelm::upgrade::ZainstalujKoniecNaSygnal(frmMain);
        frmMain.show();
        rc = QApplication::exec();
    }
    // The window has closed its attachment: the engine's threads end before the process does.
    kelm::db::shutdownEngine();
    return rc;
}
