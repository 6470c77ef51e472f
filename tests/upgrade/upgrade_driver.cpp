// The upgrade tool as a real process, as kelmaktual has it (its window, its end on a signal), for
// the tests of that end. It chooses the alias "Kelm", presses START and, where KELM_TEST_SCENARIO
// says, prints "READY" on its standard output and waits there for a signal:
//
//   schema:<n>   after the n-th statement of the schema changes (their transaction open)
//   data:<n>     after the n-th entry of the data phase (its transaction open)
//   message      no alias chosen: START shows its message box
//
// A step that waits goes on once the signal has come, as a long step would.

#include "platform/db/embedded_engine.h"
#include "platform/sys/termination.h"
#include "platform/ui/polish_language.h"
#include "platform/ui/prompter.h"
#include "upgrade/main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void ready() {
    std::printf("READY\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kelm::ui::installPolishLanguage();
    const QString scenario = qEnvironmentVariable("KELM_TEST_SCENARIO");
    const QString kind = scenario.section(u':', 0, 0);
    const int step = scenario.section(u':', 1, 1).toInt();
    int rc = 0;
    {
        kelm::upgrade::TfrmMain window;
        kelm::upgrade::ZainstalujKoniecNaSygnal(window);
        window.show();
        QObject::connect(&window, &kelm::upgrade::TfrmMain::postep, &window, [&](int phase, int n) {
            if ((kind == u"schema"_s && phase == 0 && n == step) || (kind == u"data"_s && phase == 1 && n == step)) {
                ready();
                for (int i = 0; i < 600 && !kelm::sys::terminationPending(); ++i) QThread::msleep(50);
            }
        });
        QTimer::singleShot(0, &window, [&] {
            if (kind == u"message"_s) {
                auto* watch = new QTimer(&window);
                watch->setInterval(20);
                QObject::connect(watch, &QTimer::timeout, watch, [watch] {
                    if (!QApplication::activeModalWidget()) return;
                    watch->stop();
                    ready();
                });
                watch->start();
            } else {
                window.cmbAlias->setCurrentIndex(window.cmbAlias->findText(u"Kelm"_s));
            }
            window.bbStart->click();
            // The step asked for never came.
            std::printf("DONE\n");
            std::fflush(stdout);
            QApplication::quit();
        });
        rc = QApplication::exec();
    }
    kelm::db::shutdownEngine();
    return rc;
}
