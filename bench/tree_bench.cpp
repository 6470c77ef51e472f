// Building and showing the structure tree of a 20 000-workstation enterprise as of today (the
// main window's start and every rebuild). Reports the time per build and the process's peak
// memory.

#include "core/database_connection.h"
#include "core/program_state.h"
#include "db/database_builder.h"
#include "platform/db/database.h"
#include "registry/main_window.h"
#include "registry/structure_tree.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

double peakMemoryMiB() {
    QFile f(u"/proc/self/status"_s);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

QString databaseWith(int workstations, const QString& folder) {
    const QString path = QDir(folder).filePath(u"tree.fdb"_s);
    kelm::dbsetup::CreateOptions o;
    o.path = path;
    o.workstations = workstations;
    o.testPasswords = true;
    kelm::dbsetup::createDatabase(o);
    return path;
}

} // namespace

static void BM_BuildAndShowTree(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = databaseWith(int(state.range(0)), dir.path());
    kelm::core::setDatabaseForTests(kelm::db::Database::open(path, u"dorw"_s));
    QTreeWidget tree;
    tree.resize(400, 600);
    tree.show();
    int nodes = 0;
    for (auto _ : state) {
        kelm::registry::ParametryDrzewa p;
        p.DataStanu = QDate::currentDate();
        kelm::registry::BudujDrzewo(tree, kelm::core::DajBazeDanych(), p);
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            kelm::registry::TfrmStanowiska::UstawObrazki(tree.topLevelItem(i));
        tree.expandToDepth(1);
        QApplication::processEvents();
        state.PauseTiming();
        nodes = 0;
        for (QTreeWidgetItemIterator it(&tree); *it; ++it) ++nodes;
        state.ResumeTiming();
    }
    state.counters["nodes"] = nodes;
    state.counters["peak_MiB"] = peakMemoryMiB();
    kelm::core::resetDatabase();
}
BENCHMARK(BM_BuildAndShowTree)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir lockDir;
    qputenv("FIREBIRD_LOCK", lockDir.path().toLocal8Bit());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
