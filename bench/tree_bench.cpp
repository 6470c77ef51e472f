// The structure tree of a 20 000-workstation enterprise as of today (the main window's start and
// every rebuild), compared with fbclient alone fetching the rows of the level query the tree
// used before (a join with a correlated MAX, one row per session and factor with the highest
// grade) and of today's query. Also ten rebuilds with the memory the process keeps growing by.

#include "bench_compare.h"
#include "bench_fbclient.h"
#include "core/database_connection.h"
#include "core/program_state.h"
#include "db/database_builder.h"
#include "platform/db/database.h"
#include "platform/db/sql_text.h"
#include "registry/main_window.h"
#include "registry/structure_tree.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <malloc.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWorkstations = 20000;

// The level query of the tree before it took the highest grade as a subquery.
const QString kOldLevelQuery =
    u" SELECT OStrukt.Id AS IdStrukt, OSesPom.Id AS IdSesPom, IDRodzStrukt, NrPoz, TypStrukt, OSesPom.Data, "
    u" OcenaKonc As OcenaKol, SkrotNazwa, Kod, OStrukt.Nazwa, Gmina, Miejscow, Adres, KodPocz, Telefon, Fax, "
    u" Nip, NrRegon, KodEKD, NrPIS, BranzaKGN, Usuniety, DataUtw, DataUsun, Email, PlikLogo, KodPKD "
    u" FROM OStrukt LEFT OUTER JOIN OSesPom ON (OStrukt.Id = OSesPom.IdStan AND OSesPom.Data = (SELECT "
    u"MAX(Data) "
    u"FROM OSesPom WHERE IdStan = OStrukt.Id AND OSesPom.Data <= :DataUtw)) LEFT OUTER JOIN PCzynSes ON "
    u"(OSesPom.Id = PCzynSes.IdSesjaPom AND OcenaKonc = (SELECT MAX(OcenaKonc) FROM PCzynSes WHERE "
    u"IdSesjaPom = "
    u"OSesPom.id)) WHERE (DataUtw <= :DataUtw) AND (Usuniety = 0 OR (Usuniety = 1 AND DataUsun > :DataUtw)) "
    u"AND NrPoz = :NrPoz"_s;

struct Fixture {
    QTemporaryDir dir;
    Fixture() {
        const QString path = QDir(dir.path()).filePath(u"tree.fdb"_s);
        kelm::dbsetup::CreateOptions o;
        o.path = path;
        o.workstations = kWorkstations;
        o.testPasswords = true;
        kelm::dbsetup::createDatabase(o);
        kelm::core::setDatabaseForTests(kelm::db::Database::open(path, u"dorw"_s));
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// fbclient alone: every level of the query executed on the program's connection and its rows
// fetched into the XSQLDA buffers, until a level has none. Returns the rows fetched.
int bareFetch(const QString& namedSql) {
    const kelm::db::detail::NamedSql named = kelm::db::detail::parseNamedParameters(namedSql);
    const QByteArray text = named.sql.toUtf8();
    kelm::bench::BareStatement q(kelm::core::DajBazeDanych(), text.constData(), 40);
    ISC_DATE today = kelm::bench::iscDate(QDate::currentDate());
    ISC_LONG level = 0;
    for (int i = 0; i < int(named.parameters.size()); ++i) {
        if (named.parameters.at(i).compare(u"NrPoz"_s, Qt::CaseInsensitive) == 0)
            q.param(i, SQL_LONG, 4, &level);
        else
            q.param(i, SQL_TYPE_DATE, 4, &today);
    }
    int rows = 0;
    for (;; ++level) {
        q.execute();
        const int levelRows = q.fetchAll();
        rows += levelRows;
        if (levelRows == 0) break;
    }
    q.commit();
    return rows;
}

void build(QTreeWidget& tree) {
    kelm::registry::ParametryDrzewa p;
    p.DataStanu = QDate::currentDate();
    kelm::registry::BudujDrzewo(tree, kelm::core::DajBazeDanych(), p);
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        kelm::registry::TfrmStanowiska::UstawObrazki(tree.topLevelItem(i));
    tree.expandToDepth(1);
    QApplication::processEvents();
}

int countNodes(QTreeWidget& tree) {
    int nodes = 0;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        ++nodes;
    return nodes;
}

void BM_BareFetchOldQuery(benchmark::State& state) {
    fixture();
    kelm::bench::resetPeak();
    int rows = 0;
    for (auto _ : state)
        rows = bareFetch(kOldLevelQuery);
    state.counters["rows"] = rows;
    state.counters["peak_MiB"] = kelm::bench::peakMiB();
}
BENCHMARK(BM_BareFetchOldQuery)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_BareFetchNewQuery(benchmark::State& state) {
    fixture();
    kelm::bench::resetPeak();
    int rows = 0;
    for (auto _ : state)
        rows = bareFetch(kelm::registry::ZapytaniePoziomu(false));
    state.counters["rows"] = rows;
    state.counters["peak_MiB"] = kelm::bench::peakMiB();
}
BENCHMARK(BM_BareFetchNewQuery)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One build and show; the peak is the whole process's (Qt, the embedded engine and its page
// cache included), measured from the resident size after the database was made, as for the bare
// fetches. held_MiB is the heap the shown tree holds (nodes and elements).
void BM_BuildAndShowTree(benchmark::State& state) {
    fixture();
    kelm::bench::resetPeak();
    const double heap0 = kelm::bench::heapMiB();
    QTreeWidget tree;
    tree.resize(400, 600);
    tree.show();
    int nodes = 0;
    for (auto _ : state) {
        build(tree);
        state.PauseTiming();
        nodes = countNodes(tree);
        state.ResumeTiming();
    }
    state.counters["nodes"] = nodes;
    state.counters["peak_MiB"] = kelm::bench::peakMiB();
    state.counters["held_MiB"] = kelm::bench::heapMiB() - heap0;
}
BENCHMARK(BM_BuildAndShowTree)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Ten rebuilds of a shown tree, as the main window does after the administration menu: what the
// process and its heap grow by from the first build to the last.
void BM_TenRebuilds(benchmark::State& state) {
    fixture();
    QTreeWidget tree;
    tree.resize(400, 600);
    tree.show();
    build(tree);
    malloc_trim(0);
    const double heap = kelm::bench::heapMiB();
    const double rss = kelm::bench::residentMiB();
    for (auto _ : state)
        for (int i = 0; i < 10; ++i)
            build(tree);
    malloc_trim(0);
    state.counters["heap_growth_MiB"] = kelm::bench::heapMiB() - heap;
    state.counters["rss_growth_MiB"] = kelm::bench::residentMiB() - rss;
    state.counters["nodes"] = countNodes(tree);
}
BENCHMARK(BM_TenRebuilds)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir lockDir;
    qputenv("FIREBIRD_LOCK", lockDir.path().toLocal8Bit());
    const int rc = kelm::bench::runCompared(
        argc, argv,
        {{"BM_BuildAndShowTree", "BM_BareFetchOldQuery"}, {"BM_BareFetchNewQuery", "BM_BareFetchOldQuery"}});
    kelm::core::resetDatabase();
    return rc;
}
