// The whole program in a process of its own, for the tests that need a real process: its
// start-up (alias file, automatic login with a launch ticket), its windows and its end on a
// signal, as kelmryz has them. Once the main window is shown it does what KELM_TEST_SCENARIO
// says and prints "READY" on its standard output:
//
//   start              nothing more
//   login              (no valid launch ticket) the login window is shown; READY then
//   message:<id>       takes the lock of workstation <id> and the laboratories' function lock,
//                      starts a change of the workstation's description that is not committed
//                      (an edit in progress) and shows a message box
//   characteristics:<id>  opens the characteristics of workstation <id> for editing (under its
//                      locks) and types a new text without saving it
//   reports            presses "&Wydruki", answers a question box with No (printing its text as
//                      "QUESTION <text>") and, once the reports menu is open, prints
//                      "MENU <button>=<0|1> ..." (enabled or not)
//
// The configuration file is read from KELM_TEST_PROGRAM_FOLDER.

#include "apps/kelmryz/program_parts.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/locks.h"
#include "core/program_end.h"
#include "core/program_state.h"
#include "core/startup.h"
#include "framework/family_registry.h"
#include "framework/workstation.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"
#include "registry/main_window.h"
#include "registry/structure_model.h"
#include "registry/workstation_dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace kelm;

namespace {

void ready() {
    std::printf("READY\n");
    std::fflush(stdout);
}

void runScenario(const QString& scenario) {
    const QString kind = scenario.section(u':', 0, 0);
    const int id = scenario.section(u':', 1, 1).toInt();
    if (kind == u"message"_s) {
        if (core::ZablokujStanowisko(id)) return;
        if (core::ZablokujFunkcje(core::BlokadaFunkcji::RodzajProgramu, core::BlokadaFunkcji::Laboratoria,
                                  core::TestujIZablokuj))
            return;
        // An edit in progress: written, not committed.
        auto* edit = new db::Transaction(core::DajBazeDanych());
        db::Query q(*edit, u"UPDATE OStanow SET Opis = 'NIE ZAPISANE' WHERE ID = :Id"_s);
        q.bind(u"Id"_s, id).exec();
        QTimer::singleShot(0, [] { ready(); });
        ui::prompter().message(u"Trwa edycja danych stanowiska."_s);
        return;
    }
    if (kind == u"characteristics"_s) {
        registry::TfrmStanowiska* main = registry::frmStanowiska();
        const framework::TStrukt* s = main->ModelStruktury()
                                          ? registry::StruktWezla(main->ModelStruktury()->ZnajdzWezel(id))
                                          : nullptr;
        if (!s || s->TypStrukt != 1 || !main->tvStruktPrzeds->UstawBiezacy(id)) return;
        auto* typing = new QTimer(main);
        typing->setInterval(20);
        QObject::connect(typing, &QTimer::timeout, typing, [typing] {
            QWidget* dialog = QApplication::activeModalWidget();
            auto* text = dialog ? dialog->findChild<QPlainTextEdit*>(u"mmOpis"_s) : nullptr;
            if (!text) return;
            typing->stop();
            text->setPlainText(u"NIE ZAPISANE"_s);
            ready();
        });
        typing->start();
        main->ModyfCharStanClick();
        return;
    }
    if (kind == u"reports"_s) {
        registry::TfrmStanowiska* main = registry::frmStanowiska();
        auto* waiting = new QTimer(main);
        waiting->setInterval(20);
        QObject::connect(waiting, &QTimer::timeout, waiting, [waiting] {
            QWidget* dialog = QApplication::activeModalWidget();
            // A question box of the prompter: its text and its No button.
            auto* buttons = dialog ? dialog->findChild<QDialogButtonBox*>() : nullptr;
            if (QAbstractButton* no = buttons ? buttons->button(QDialogButtonBox::No) : nullptr) {
                const auto* text = dialog->findChild<QLabel*>(u"qt_msgbox_label"_s);
                std::printf("QUESTION %s\n", text ? text->text().toUtf8().constData() : "");
                std::fflush(stdout);
                no->click();
                return;
            }
            if (!dialog || dialog->objectName() != u"frmWydruk"_s) return;
            waiting->stop();
            QString line = u"MENU"_s;
            for (auto* b : dialog->findChildren<QPushButton*>())
                line += u' ' + b->objectName() + u'=' + (b->isEnabled() ? u'1' : u'0');
            std::printf("%s\n", line.toUtf8().constData());
            ready();
        });
        waiting->start();
        QTimer::singleShot(0, main, [main] { main->bWydruki->click(); });
        return;
    }
    ready();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelmryz"));
    core::ZainstalujKoniecNaSygnal();
    framework::FamilyRegistry families;
    app::registerProgramParts(families);
    core::programState().ProgramFolder = qEnvironmentVariable("KELM_TEST_PROGRAM_FOLDER");
    const QString scenario = qEnvironmentVariable("KELM_TEST_SCENARIO");
    auto* poll = new QTimer(&app);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, scenario] {
        if (scenario == u"login"_s) {
            const QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || dialog->objectName() != u"frmLogowanie"_s) return;
            poll->stop();
            ready();
            return;
        }
        registry::TfrmStanowiska* main = registry::frmStanowiska();
        if (!main || !main->isVisible()) return;
        poll->stop();
        runScenario(scenario);
    });
    poll->start();
    return core::UruchomProgram(QApplication::arguments().mid(1));
}
