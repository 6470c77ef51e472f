// Start-up of kelmryz to its main window on generated enterprises of 2 000, 20 000 and 50 000
// workstations (the embedded engine): a whole new process each time, timed from the launch to
// the main window shown (configuration, connection, start-up checks, the login replaced by a
// user with every right, the start-up windows, the structure tree, the employment-change check,
// the stored-multiples check, one round of events). The first start on a new database does the
// one-time fill of the stored multiples; it is run once before the timed starts and reported as
// first_start_ms.
// BM_StartChecks: the two checks the main window runs on every start, in this process: the
// employment-change query over the tree's elements and the stored-multiples check, with what
// they take apart (check_ms, multiples_ms).

#include "apps/kelmryz/program_parts.h"
#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/program_state.h"
#include "core/startup.h"
#include "core/window_registry.h"
#include "db/database_builder.h"
#include "framework/family_registry.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"
#include "registry/employment_change.h"
#include "registry/structure_tree.h"
#include "startup_support.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <map>

using namespace Qt::StringLiterals;

namespace {

QString g_root;

// The program folder of one size: the database, its alias file and dorw.ini (made once).
QString folderFor(int workstations) {
    const QString folder = g_root + u"/ws"_s + QString::number(workstations);
    if (QFile::exists(folder + u"/kelm.fdb"_s)) return folder;
    QDir().mkpath(folder);
    kelm::dbsetup::CreateOptions o;
    o.path = folder + u"/kelm.fdb"_s;
    o.workstations = workstations;
    o.testPasswords = true;
    kelm::dbsetup::createDatabase(o);
    {
        // Nobody to answer the employment-change notice: no workstation is marked.
        auto db = kelm::db::Database::open(o.path, u"dorw"_s);
        db->exec(u"UPDATE OStanow SET ZmStrZatr = 0 WHERE ZmStrZatr <> 0"_s);
    }
    kelm::bench::writeFile(folder + u"/aliases.ini"_s, u"[Kelm]\nDatabase="_s + o.path + u"\nUser=dorw\n"_s);
    kelm::bench::writeFile(folder + u"/dorw.ini"_s, u"[Database]\r\nAliasName=Kelm\r\n"_s);
    return folder;
}

// One start in a new process; milliseconds from the launch to the shown main window, or -1.
double startOnce(const QString& folder) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"KELM_ALIASES"_s, folder + u"/aliases.ini"_s);
    p.setProcessEnvironment(env);
    const qint64 launched = QDateTime::currentMSecsSinceEpoch();
    p.start(QCoreApplication::applicationFilePath(), {u"--child"_s, folder});
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return -1;
    const QByteArray out = p.readAllStandardOutput().trimmed();
    return out.isEmpty() ? -1 : double(out.toLongLong() - launched);
}

void BM_StartupToMainWindow(benchmark::State& state) {
    const int size = int(state.range(0));
    const QString folder = folderFor(size);
    static std::map<int, double> firstStart;
    if (!firstStart.count(size)) firstStart[size] = startOnce(folder);
    for (auto _ : state) {
        const double ms = startOnce(folder);
        if (ms < 0) {
            state.SkipWithError("the start failed");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["workstations"] = size;
    state.counters["first_start_ms"] = firstStart[size];
}
BENCHMARK(BM_StartupToMainWindow)
    ->Arg(2000)
    ->Arg(20000)
    ->Arg(50000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_StartChecks(benchmark::State& state) {
    const int size = int(state.range(0));
    const QString folder = folderFor(size);
    kelm::core::setDatabaseForTests(kelm::db::Database::open(folder + u"/kelm.fdb"_s, u"dorw"_s));
    QStringList ids;
    {
        kelm::registry::ParametryDrzewa p;
        p.DataStanu = QDate::currentDate();
        kelm::registry::BudujIndeks(kelm::core::DajBazeDanych(), p, &ids);
    }
    kelm::registry::PrzeliczKrotnosci(kelm::core::DajBazeDanych()); // the one-time fill, if due
    double check = 0, multiples = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        kelm::db::Transaction tr(kelm::core::DajBazeDanych());
        benchmark::DoNotOptimize(kelm::registry::StanowiskaZeZmianaZatrudnienia(tr, ids));
        tr.commit();
        check += double(t.nsecsElapsed()) / 1e6;
        t.restart();
        benchmark::DoNotOptimize(kelm::registry::PrzeliczKrotnosci(kelm::core::DajBazeDanych()));
        multiples += double(t.nsecsElapsed()) / 1e6;
    }
    kelm::core::resetDatabase();
    state.counters["workstations"] = size;
    state.counters["check_ms"] = benchmark::Counter(check, benchmark::Counter::kAvgIterations);
    state.counters["multiples_ms"] = benchmark::Counter(multiples, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartChecks)->Arg(2000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(5);

// The measured process: what kelmryz does from its start to its main window shown.
int child(const QString& folder) {
    kelm::ui::setPrompter(std::make_unique<kelm::bench::PrintingPrompter>());
    kelm::framework::FamilyRegistry families;
    kelm::app::registerProgramParts(families);
    kelm::core::programState().ProgramFolder = folder;
    kelm::core::setLoginStep([] {
        kelm::core::TPrawaDostepu::Wartosci w;
        w.fill(2);
        kelm::core::ustawZalogowanegoUzytkownika(
            {1, u"admin"_s, u"admin"_s, std::make_shared<kelm::core::TPrawaDostepu>(w)});
        return true;
    });
    int rc = 0;
    try {
        QWidget* main = kelm::core::PrzygotujProgram({});
        main->show();
        QApplication::processEvents();
        std::printf("%lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        std::fflush(stdout);
    } catch (const kelm::core::FatalStartupError&) {
        rc = 1;
    }
    kelm::core::windowRegistry().destroyAll();
    kelm::core::resetProgramState();
    return rc;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return child(QString::fromLocal8Bit(argv[2]));
    kelm::ui::setPrompter(std::make_unique<kelm::bench::PrintingPrompter>());
    // KELM_BENCH_DIR keeps the generated databases between runs (they take minutes to make).
    QTemporaryDir dir;
    g_root = qEnvironmentVariable("KELM_BENCH_DIR", dir.path());
    QDir().mkpath(g_root);
    qputenv("FIREBIRD_LOCK", QDir(g_root).filePath(u"fblock"_s).toLocal8Bit());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
