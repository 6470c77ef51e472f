#include "core/program_end.h"

#include "core/database_connection.h"
#include "core/locks.h"
#include "core/main_data.h"
#include "core/program_state.h"
#include "platform/db/embedded_engine.h"
#include "platform/sys/termination.h"

#include <cstdio>
#include <unistd.h>

namespace kelm::core {

void ZamknijBazePrzedKoncem() {
    if (hasMainData()) MainData().Karty().close();
    if (!hasDatabase()) return;
    db::Database& baza = DajBazeDanych();
    baza.rollbackAll();
    try {
        LockService(baza, NazwaKomputera(), WylaczWyzwalaczOStanow()).releaseAll();
    } catch (const db::DbError& e) {
        qWarning("kelm: the locks were not released (they are free once the connection is closed): %s",
                 e.what());
    }
    baza.close();
}

void ZakonczNaSygnal(int Signal) {
    static bool konczy = false;
    if (!konczy) {
        konczy = true;
        qInfo("kelm: signal %d, ending the program", Signal);
        ZamknijBazePrzedKoncem();
        db::shutdownEngine();
    }
    std::fflush(stdout);
    std::fflush(stderr);
    // Straight out: the windows, dialogs and steps still on the stack must not run on (they
    // would open the database again or act on an answer nobody gave).
    ::_exit(0);
}

void ZainstalujKoniecNaSygnal() {
    db::keepEngineOnSignals();
    sys::onTerminationSignal([](int Signal) { ZakonczNaSygnal(Signal); }, kLimitKonca);
}

} // namespace kelm::core
