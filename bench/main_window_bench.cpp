// Start-up of kelmryz to its main window on generated enterprises of 2 000, 20 000 and 50 000
// workstations (the embedded engine): a whole new process each time, timed from the launch to
// the main window shown (configuration, connection, start-up checks, the login replaced by a
// user with every right, the start-up windows, the structure tree, the employment-change check,
// the stored-multiples check, one round of events). The first start on a new database does the
// one-time fill of the stored multiples; it is run once before the timed starts and reported as
// first_start_ms.
// BM_StartChecks: the two checks the main window runs on every start, in this process: the
// employment-change query over the tree's elements and the stored-multiples check, with what
// they take apart (check_ms, multiples_ms), beside the statements they ran before (old_*_ms).
// cpu_ms of the starts is the started process's CPU time: on a busy machine the steadier figure.

#include "apps/kelmryz/program_parts.h"
#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/program_state.h"
#include "core/startup.h"
#include "core/window_registry.h"
#include "db/database_builder.h"
#include "framework/family_registry.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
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
#include <QTreeView>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

QString g_root;

QString folderFor(int workstations) {
    return kelm::bench::programFolder(g_root, workstations);
}

struct Start {
    double ms = -1;    // from the launch to the shown main window
    double cpuMs = -1; // CPU time of the started process by then (all its threads)
};

// One start in a new process.
Start startOnce(const QString& folder) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"KELM_ALIASES"_s, folder + u"/aliases.ini"_s);
    p.setProcessEnvironment(env);
    const qint64 launched = QDateTime::currentMSecsSinceEpoch();
    p.start(QCoreApplication::applicationFilePath(), {u"--child"_s, folder});
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    const QList<QByteArray> out = p.readAllStandardOutput().trimmed().split(' ');
    if (out.size() != 2) return {};
    return {double(out[0].toLongLong() - launched), out[1].toDouble()};
}

void BM_StartupToMainWindow(benchmark::State& state) {
    const int size = int(state.range(0));
    const QString folder = folderFor(size);
    static std::map<int, Start> firstStart;
    if (!firstStart.count(size)) firstStart[size] = startOnce(folder);
    double cpu = 0;
    for (auto _ : state) {
        const Start s = startOnce(folder);
        if (s.ms < 0) {
            state.SkipWithError("the start failed");
            break;
        }
        state.SetIterationTime(s.ms / 1000.0);
        cpu += s.cpuMs;
    }
    state.counters["workstations"] = size;
    state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    state.counters["first_start_ms"] = firstStart[size].ms;
    state.counters["first_start_cpu_ms"] = firstStart[size].cpuMs;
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

// The statements the two checks ran before: the marked workstations ordered by the key (a walk
// of every workstation), and two counts of whole tables.
const char16_t* const kOldCheck = u"SELECT Ostanow.Id FROM OStanow, OStrukt WHERE OStrukt.Usuniety=0 AND "
                                  u"OStrukt.Id=Ostanow.Id AND Ostanow.ZmStrZatr=1 ORDER BY Ostanow.Id";
const char16_t* const kOldMultiples[] = {u" SELECT Count(*) As P1 FROM PCZYNSESKrotn",
                                         u" SELECT Count(*) As P1 FROM PCZYNSES"};

double runMs(const std::function<void()>& step) {
    QElapsedTimer t;
    t.start();
    step();
    return double(t.nsecsElapsed()) / 1e6;
}

void BM_StartChecks(benchmark::State& state) {
    const int size = int(state.range(0));
    const QString folder = folderFor(size);
    kelm::core::setDatabaseForTests(kelm::db::Database::open(folder + u"/kelm.fdb"_s, u"dorw"_s));
    kelm::registry::ParametryDrzewa p;
    p.DataStanu = QDate::currentDate();
    const auto tree = kelm::registry::BudujIndeks(kelm::core::DajBazeDanych(), p);
    kelm::registry::PrzeliczKrotnosci(kelm::core::DajBazeDanych()); // the one-time fill, if due
    double check = 0, multiples = 0, oldCheck = 0, oldMultiples = 0;
    auto all = [](const QString& sql) {
        kelm::db::Transaction tr(kelm::core::DajBazeDanych());
        kelm::db::Query q(tr, sql);
        q.exec();
        while (q.next())
            benchmark::DoNotOptimize(q.value(0));
        tr.commit();
    };
    for (auto _ : state) {
        oldCheck += runMs([&] { all(QString::fromUtf16(kOldCheck)); });
        oldMultiples += runMs([&] {
            for (const char16_t* sql : kOldMultiples)
                all(QString::fromUtf16(sql));
        });
        QElapsedTimer t;
        t.start();
        kelm::db::Transaction tr(kelm::core::DajBazeDanych());
        benchmark::DoNotOptimize(kelm::registry::StanowiskaZeZmianaZatrudnienia(tr, *tree));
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
    state.counters["old_check_ms"] = benchmark::Counter(oldCheck, benchmark::Counter::kAvgIterations);
    state.counters["old_multiples_ms"] = benchmark::Counter(oldMultiples, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartChecks)->Arg(2000)->Arg(20000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(5);

// The measured process: what kelmryz does from its start to its main window shown.
int child(const QString& folder) {
    kelm::framework::FamilyRegistry families;
    kelm::bench::prepareProgramProcess(folder, families);
    int rc = 0;
    try {
        QWidget* main = kelm::core::PrzygotujProgram({});
        main->show();
        QApplication::processEvents();
        // KELM_BENCH_SHOT: a picture of the window with its tree opened (to look at, not measured).
        if (const QString shot = qEnvironmentVariable("KELM_BENCH_SHOT"); !shot.isEmpty()) {
            if (auto* tree = main->findChild<QTreeView*>(u"tvStruktPrzeds"_s)) tree->expandToDepth(2);
            QApplication::processEvents();
            main->grab().save(shot);
        }
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        const double cpuMs = (double(u.ru_utime.tv_sec) + double(u.ru_stime.tv_sec)) * 1e3 +
                             (double(u.ru_utime.tv_usec) + double(u.ru_stime.tv_usec)) / 1e3;
        std::printf("%lld %.1f\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()), cpuMs);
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
