// The structure tree of a 50 000-workstation enterprise as of today (KELM_TREE_SIZE for another):
// the build of the structure model shown in the main window's view (the main window's start and
// every rebuild), compared with fbclient alone running the same statements the build runs (the
// user's hidden elements, the element count, the level query level by level) and fetching their
// rows into its buffers, and with those statements plus one reading every workstation's grade
// (what a tree showing every grade from the start needs). Also a unit of workstations opened (their grades read), a report
// dialog's tree (a view with its own overlay on the built model, first node selected and shown),
// and ten rebuilds with the memory the process keeps growing by.

#include "bench_compare.h"
#include "bench_fbclient.h"
#include "core/database_connection.h"
#include "core/program_state.h"
#include "db/database_builder.h"
#include "framework/workstation.h"
#include "held_memory.h"
#include "platform/db/database.h"
#include "platform/db/sql_text.h"
#include "registry/main_window.h"
#include "registry/structure_model.h"
#include "registry/structure_tree.h"
#include "startup_support.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The enterprise's size: KELM_TREE_SIZE, 50 000 workstations unless set.
int workstations() {
    const int n = qEnvironmentVariableIntValue("KELM_TREE_SIZE");
    return n > 0 ? n : 50000;
}

// KELM_BENCH_DIR keeps the database between runs (scripts/bench sets a cache folder; the
// enterprises are those of the report and start-up benchmarks).
struct Fixture {
    QTemporaryDir dir;
    Fixture() {
        const QString folder =
            kelm::bench::programFolder(qEnvironmentVariable("KELM_BENCH_DIR", dir.path()), workstations());
        kelm::core::setDatabaseForTests(kelm::db::Database::open(folder + u"/kelm.fdb"_s, u"dorw"_s));
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// fbclient alone: the statements of a build on the program's connection, in one transaction,
// every row fetched into the XSQLDA buffers (the level query level by level until a level has
// none; the grades are read later, for the workstations a view shows). With everyGrade also the
// grade of every workstation, as one statement: what a tree whose every square is known from
// the start reads (the build read so until grades were read for the workstations shown).
// Returns the rows fetched.
int bareFetch(bool everyGrade = false) {
    kelm::db::Database& db = kelm::core::DajBazeDanych();
    int rows = 0;
    {
        kelm::bench::BareStatement q(db, "SELECT IdStrukt FROM ADostepStrukt WHERE IdUzytk = ?", 1);
        ISC_LONG user = 0;
        q.param(0, SQL_LONG, 4, &user);
        q.execute();
        rows += q.fetchAll();
        q.commit();
    }
    {
        kelm::bench::BareStatement q(db, "SELECT COUNT(*) FROM OStrukt", 1);
        q.execute();
        rows += q.fetchAll();
        q.commit();
    }
    ISC_DATE today = kelm::bench::iscDate(QDate::currentDate());
    if (everyGrade) {
        const kelm::db::detail::NamedSql grades =
            kelm::db::detail::parseNamedParameters(kelm::registry::ZapytanieOcen(false));
        const QByteArray text = grades.sql.toUtf8();
        kelm::bench::BareStatement q(db, text.constData(), 2);
        for (int i = 0; i < int(grades.parameters.size()); ++i)
            q.param(i, SQL_TYPE_DATE, 4, &today);
        q.execute();
        rows += q.fetchAll();
        q.commit();
    }
    const kelm::db::detail::NamedSql named =
        kelm::db::detail::parseNamedParameters(kelm::registry::ZapytaniePoziomu());
    const QByteArray text = named.sql.toUtf8();
    kelm::bench::BareStatement q(db, text.constData(), 40);
    ISC_LONG level = 0;
    for (int i = 0; i < int(named.parameters.size()); ++i) {
        if (named.parameters.at(i).compare(u"NrPoz"_s, Qt::CaseInsensitive) == 0)
            q.param(i, SQL_LONG, 4, &level);
        else
            q.param(i, SQL_TYPE_DATE, 4, &today);
    }
    for (;; ++level) {
        q.execute();
        const int levelRows = q.fetchAll();
        rows += levelRows;
        if (levelRows == 0) break;
    }
    q.commit();
    return rows;
}

kelm::registry::ParametryDrzewa params() {
    kelm::registry::ParametryDrzewa p;
    p.DataStanu = QDate::currentDate();
    return p;
}

// The main window's view: the model built, the top levels shown as the window opens them.
void build(kelm::registry::TModelStruktury& model, kelm::registry::TWidokStruktury& view) {
    model.Buduj(kelm::core::DajBazeDanych(), params());
    view.expandToDepth(1);
    QApplication::processEvents();
}

// The main window's tree: its model and its shown view, not built yet.
struct MainTree {
    kelm::registry::TModelStruktury model;
    kelm::registry::TWidokStruktury view;
    MainTree() {
        view.UstawModel(&model);
        view.resize(400, 600);
        view.show();
    }
    void build() { ::build(model, view); }
};

template <bool EveryGrade> void BM_BareFetch(benchmark::State& state) {
    fixture();
    kelm::bench::resetPeak();
    int rows = 0;
    for (auto _ : state)
        rows = bareFetch(EveryGrade);
    state.counters["rows"] = rows;
    state.counters["peak_MiB"] = kelm::bench::peakMiB();
}
void BM_BareFetchSameStatements(benchmark::State& state) {
    BM_BareFetch<false>(state);
}
void BM_BareFetchWithEveryGrade(benchmark::State& state) {
    BM_BareFetch<true>(state);
}
BENCHMARK(BM_BareFetchSameStatements)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BareFetchWithEveryGrade)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One build and show; the peak is the whole process's (Qt, the embedded engine and its page
// cache included), measured from the resident size after the database was made, as for the bare
// fetch. held_MiB is the memory the shown tree holds (index, texts, elements made, the view's
// items).
void BM_BuildAndShowTree(benchmark::State& state) {
    fixture();
    kelm::bench::resetPeak();
    const double heap0 = kelm::bench::heldMiB();
    MainTree tree;
    int nodes = 0;
    for (auto _ : state) {
        tree.build();
        nodes = tree.model.Indeks().count();
    }
    state.counters["nodes"] = nodes;
    state.counters["peak_MiB"] = kelm::bench::peakMiB();
    state.counters["held_MiB"] = kelm::bench::heldMiB() - heap0;
}
BENCHMARK(BM_BuildAndShowTree)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A report dialog's tree on the built model: a new view with its own overlay and ticks, the first
// node selected, the tree shown and painted (what KopiujDrzewo and the dialog's opening do).
void BM_ReportDialogTree(benchmark::State& state) {
    fixture();
    // The main window's model and view, built once (left to the end of the process).
    static auto* model = new kelm::registry::TModelStruktury;
    static auto* main = new kelm::registry::TWidokStruktury;
    if (!main->ModelStruktury()) {
        main->UstawModel(model);
        model->Buduj(kelm::core::DajBazeDanych(), params());
    }
    for (auto _ : state) {
        kelm::registry::TWidokStruktury dialog(nullptr, kelm::registry::TNakladkaStruktury::Obrazki::Wyboru);
        kelm::registry::KopiujDrzewo(*main, dialog);
        dialog.Nakladka()->UstawZaznaczanie(true);
        dialog.resize(300, 500);
        dialog.show();
        dialog.setCurrentIndex(dialog.model()->index(0, 0));
        dialog.expand(dialog.currentIndex());
        QApplication::processEvents();
        benchmark::DoNotOptimize(dialog.BiezacyElement());
    }
    state.counters["nodes"] = model->Indeks().count();
}
BENCHMARK(BM_ReportDialogTree)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(20);

// Opening a unit of workstations in the main window's view (the first time after a build): the
// grades of its workstations read, one statement, and their images made. Each iteration opens
// the next unit.
void BM_OpenUnitOfWorkstations(benchmark::State& state) {
    fixture();
    MainTree main;
    main.build();
    const kelm::registry::TIndeksStruktury& tree = main.model.Indeks();
    std::vector<int> units;
    for (int w = 0; w < tree.count(); ++w)
        if (tree.IleDzieci(w) > 0 && tree.TypStrukt(tree.Dziecko(w, 0)) == 1) units.push_back(w);
    if (units.empty()) {
        state.SkipWithError("no unit of workstations");
        return;
    }
    size_t next = 0;
    int shown = 0;
    for (auto _ : state) {
        const int node = units[next++ % units.size()];
        const QModelIndex unit = main.view.IndeksWidoku(main.model.IndeksWezla(node));
        main.view.expand(unit);
        for (int r = 0; r < main.view.model()->rowCount(unit); ++r, ++shown)
            benchmark::DoNotOptimize(main.view.model()->index(r, 0, unit).data(Qt::DecorationRole));
    }
    state.counters["workstations_per_unit"] = double(shown) / double(state.iterations());
}
BENCHMARK(BM_OpenUnitOfWorkstations)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(200);

// Ten rebuilds of a shown tree, as the main window does after the administration menu: what the
// process and its heap grow by from the first build to the last.
void BM_TenRebuilds(benchmark::State& state) {
    fixture();
    MainTree tree;
    tree.build();
    malloc_trim(0);
    const double heap = kelm::bench::heldMiB();
    const double rss = kelm::bench::residentMiB();
    for (auto _ : state)
        for (int i = 0; i < 10; ++i)
            tree.build();
    malloc_trim(0);
    state.counters["heap_growth_MiB"] = kelm::bench::heldMiB() - heap;
    state.counters["rss_growth_MiB"] = kelm::bench::residentMiB() - rss;
    state.counters["nodes"] = tree.model.Indeks().count();
}
BENCHMARK(BM_TenRebuilds)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir lockDir;
    qputenv("FIREBIRD_LOCK", lockDir.path().toLocal8Bit());
    const int rc =
        kelm::bench::runCompared(argc, argv, {{"BM_BuildAndShowTree", "BM_BareFetchSameStatements"},
                                          {"BM_BuildAndShowTree", "BM_BareFetchWithEveryGrade"}});
    kelm::core::resetDatabase();
    return rc;
}
