// Creating a database with a large demo enterprise (kelmdb create --size N): schema, reference
// rows, users and N workstations with their factors, employees and sessions.

#include "db/database_builder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

static void BM_CreateDemoDatabase(benchmark::State& state) {
    QTemporaryDir dir;
    int n = 0;
    for (auto _ : state) {
        const QString path = QDir(dir.path()).filePath(u"bench"_s + QString::number(++n) + u".fdb"_s);
        kelm::dbsetup::CreateOptions o;
        o.path = path;
        o.workstations = int(state.range(0));
        o.testPasswords = true; // the users' password hashing is not what is measured
        kelm::dbsetup::createDatabase(o);
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
    }
    state.counters["workstations"] = double(state.range(0));
}
BENCHMARK(BM_CreateDemoDatabase)->Arg(50)->Arg(20000)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // One lock folder for the whole run: the engine keeps using it once it has started.
    QTemporaryDir lockDir;
    qputenv("FIREBIRD_LOCK", lockDir.path().toLocal8Bit());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
