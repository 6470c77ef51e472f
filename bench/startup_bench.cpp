// Start-up of kelmryz up to the end of the database start-up checks, on the demo database with
// the embedded engine: a whole new process each time (Qt application, configuration file,
// program connection, lock release, version checks), timed from the launch to the end of the
// checks (the process's exit is not counted), and the same steps inside one process.
// The counter open_ms is the part spent opening the program connection (the embedded engine's
// own start-up included).

#include "core/database_connection.h"
#include "core/program_state.h"
#include "core/startup.h"
#include "db/database_builder.h"
#include "platform/ui/prompter.h"
#include "startup_support.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

QString g_folder;

// The program folder: the demo database, its alias file and dorw.ini.
void prepareFolder(const QString& folder) {
    kelm::dbsetup::CreateOptions o;
    o.path = folder + u"/demo.fdb"_s;
    o.workstations = 50;
    o.testPasswords = true;
    kelm::dbsetup::createDatabase(o);
    kelm::bench::writeFile(folder + u"/aliases.ini"_s, u"[Kelm]\nDatabase="_s + o.path + u"\nUser=dorw\n"_s);
    kelm::bench::writeFile(folder + u"/dorw.ini"_s, u"[Database]\r\nAliasName=Kelm\r\n"_s);
}

// Steps 1 to 3 of start-up; false when start-up would end. openMs: time spent opening the
// program connection.
bool runChecks(const QString& folder, qint64* openMs = nullptr) {
    kelm::core::resetProgramState();
    kelm::core::programState().ProgramFolder = folder;
    try {
        kelm::core::InicjujKonfiguracje({});
        QElapsedTimer t;
        t.start();
        kelm::core::DajBazeDanych();
        if (openMs) *openMs = t.elapsed();
        kelm::core::ZwolnijBlokadyFunkcjiKomputera();
        kelm::core::SprawdzBazeDanychPrzyStarcie();
        return true;
    } catch (const kelm::core::FatalStartupError&) {
        return false;
    }
}

void BM_StartupProcess(benchmark::State& state) {
    const QString self = QCoreApplication::applicationFilePath();
    double openTotal = 0;
    for (auto _ : state) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const qint64 launched = QDateTime::currentMSecsSinceEpoch();
        p.start(self, {u"--child"_s, g_folder});
        // The child prints "<epoch ms at the end of the checks> <ms opening the connection>".
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            state.SkipWithError("the start-up checks failed");
            break;
        }
        const QList<QByteArray> out = p.readAllStandardOutput().trimmed().split(' ');
        if (out.size() != 2) {
            state.SkipWithError("no timing from the child");
            break;
        }
        state.SetIterationTime(double(out[0].toLongLong() - launched) / 1000.0);
        openTotal += out[1].toDouble();
    }
    state.counters["open_ms"] = benchmark::Counter(openTotal, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartupProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_StartupChecksInProcess(benchmark::State& state) {
    for (auto _ : state) {
        if (!runChecks(g_folder)) {
            state.SkipWithError("the start-up checks failed");
            break;
        }
    }
    kelm::core::resetProgramState();
}
BENCHMARK(BM_StartupChecksInProcess)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
        // The measured process: what kelmryz does from its start to the end of the checks.
        QApplication app(argc, argv);
        kelm::ui::setPrompter(std::make_unique<kelm::bench::PrintingPrompter>());
        qint64 openMs = 0;
        const bool ok = runChecks(QString::fromLocal8Bit(argv[2]), &openMs);
        std::printf("%lld %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()),
                    static_cast<long long>(openMs));
        std::fflush(stdout);
        kelm::core::resetProgramState();
        return ok ? 0 : 1;
    }
    QApplication app(argc, argv);
    kelm::ui::setPrompter(std::make_unique<kelm::bench::PrintingPrompter>());
    QTemporaryDir dir;
    qputenv("FIREBIRD_LOCK", QDir(dir.path()).filePath(u"fblock"_s).toLocal8Bit());
    g_folder = dir.path();
    qputenv("KELM_ALIASES", (g_folder + u"/aliases.ini"_s).toLocal8Bit());
    prepareFolder(g_folder);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
