// One program of the multi-user test (multi_user_test.cpp): it saves the newest session of the
// given workstations under the workstation lock, round after round, as every program of one
// computer does, and reads the sessions of the others while they save.
//
//   session_saver <alias file> <alias> <name> <rounds> <workstation id>...
//
// Each round, for each workstation: take the lock (waiting while another program holds it); mark
// the workstation as held in MultiUserHold (finding it marked by another program is a double
// hold); read the session in a snapshot, raise its counter (NrWydania) and give every measurement
// a new interpretation; save the whole session (TSesjaPom::Zapisz); clear the mark and release the
// lock. Then it reads the session of the next workstation with its measurements.
//
// Prints one line per result: "SAVED <id> <count>", "DOUBLE <count>", "ERRORS <count>" and
// every error text as "ERROR <text>". Exit code 0 when it finished its rounds.

#include "core/database_connection.h"
#include "core/locks.h"
#include "core/program_state.h"
#include "framework/family_registry.h"
#include "framework/measurement.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "platform/db/aliases.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/sys/system.h"
#include "platform/ui/prompter.h"

#include <QCoreApplication>
#include <QMap>
#include <QThread>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;
using namespace kelm;

namespace {

int g_errors = 0;

void recordError(const QString& text) {
    ++g_errors;
    std::printf("ERROR %s\n", text.simplified().toUtf8().constData());
    std::fflush(stdout);
}

// Every message the program would show is an error here.
class RecordingPrompter : public ui::Prompter {
public:
    ui::Reply ask(const ui::Prompt& p) override {
        recordError(u"komunikat: "_s + p.text);
        return {};
    }
};

// The newest session of the workstation, read in a snapshot with its measurements.
std::unique_ptr<framework::TStanowisko> readWorkstation(int id) {
    auto station = std::make_unique<framework::TStanowisko>();
    station->Id = id;
    db::Transaction tr(core::DajBazeDanych(), db::Transaction::Snapshot);
    framework::TStanowisko::ListaSesji& sessions = station->DajSesje(tr);
    if (sessions.isEmpty()) throw std::runtime_error("stanowisko bez sesji");
    sessions.object(0)->DajListePom(tr);
    tr.commit();
    return station;
}

// False when another program has marked it (or is marking it at this moment): a double hold.
bool mark(int id, const QString& name, bool on) try {
    db::Transaction tr(core::DajBazeDanych());
    db::Query q(tr, on ? u"UPDATE MultiUserHold SET Holder = :Name WHERE IdStan = :Id AND Holder IS NULL"_s
                       : u"UPDATE MultiUserHold SET Holder = NULL WHERE IdStan = :Id AND Holder = :Name"_s);
    q.bind(u"Name"_s, name).bind(u"Id"_s, id).exec();
    const bool done = q.rowsAffected() == 1;
    tr.commit();
    return done;
} catch (const db::DbError& e) {
    if (e.isLockConflict()) return false;
    throw;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 6) return 2;
    ui::setPrompter(std::make_unique<RecordingPrompter>());
    const QString name = args.at(3);
    const int rounds = args.at(4).toInt();
    QList<int> stations;
    for (int i = 5; i < args.size(); ++i)
        stations << args.at(i).toInt();

    core::programState().NazwaKomputera = sys::computerName();
    framework::FamilyRegistry families;
    families.registerStandInKinds();
    core::setDatabaseForTests(db::Database::open(db::readAlias(args.at(2), args.at(1))));
    core::LockService locks(core::DajBazeDanych(), core::NazwaKomputera());

    QMap<int, int> saved;
    int doubles = 0;
    for (int round = 0; round < rounds; ++round)
        for (int s = 0; s < stations.size(); ++s) {
            const int id = stations.at(s);
            try {
                core::LockResult lock;
                for (int wait = 0; wait < 2000; ++wait) {
                    lock = locks.takeWorkstation(id);
                    if (lock.outcome == core::LockResult::Outcome::Taken) break;
                    QThread::msleep(5);
                }
                if (lock.outcome != core::LockResult::Outcome::Taken) {
                    recordError(u"blokada stanowiska nieosiągalna"_s);
                    continue;
                }
                try {
                    if (!mark(id, name, true)) ++doubles;
                    std::unique_ptr<framework::TStanowisko> station = readWorkstation(id);
                    framework::TSesjaPom& session = *station->DajSesje().object(0);
                    session.NrWydania = QString::number(session.NrWydania.toInt() + 1);
                    for (auto& m : session.Pomiary())
                        m->Interpretacja =
                            u"Zapis %1, runda %2: "_s.arg(name).arg(round) + QString(200, u'x');
                    if (session.Zapisz(core::DajBazeDanych())) ++saved[id];
                    mark(id, name, false);
                } catch (...) {
                    locks.releaseWorkstation(id);
                    throw;
                }
                locks.releaseWorkstation(id);
                // Meanwhile another program saves the next workstation: read it as it stands.
                readWorkstation(stations.at((s + 1) % stations.size()));
            } catch (const std::exception& e) {
                recordError(QString::fromUtf8(e.what()));
            }
        }
    for (auto it = saved.cbegin(); it != saved.cend(); ++it)
        std::printf("SAVED %d %d\n", it.key(), it.value());
    std::printf("DOUBLE %d\nERRORS %d\n", doubles, g_errors);
    std::fflush(stdout);
    core::resetDatabase();
    return 0;
}
