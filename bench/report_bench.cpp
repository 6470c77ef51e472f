// The report engine on a large list: preparing 10 000 detail rows into 200 A4 pages
// (counting pass plus final pass, "Strona n / m" in the footer), and rendering every
// page to a 150-dpi image. Reports time per run, pages per second and peak memory.

#include "list_report.h"
#include "memory_stats.h"
#include "platform/report/render.h"
#include "platform/report/report.h"

#include <QFile>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <memory>

using namespace kelm::report;

namespace {

// Used both to fill the list and to work out rows_per_s, so the rate stays right when the size is
// changed.
constexpr int kRows = 10000;

// The report's rows in memory.
struct ListReport {
    // The order of these names is the order in which addRow() below gives its values.
    TableDataSource rows{{QStringLiteral("LP"), QStringLiteral("NAZWA"), QStringLiteral("KOD"),
                          QStringLiteral("KROTNOSC"), QStringLiteral("DATAPOM")}};
    // The report keeps working on the rows through their address and r refers into the report, so
    // the rows must be declared first, and a copy of this struct would still refer to the
    // original.
    kelm::bench::ListReport report{&rows};
    Report& r = report.r;

    ListReport() {
        // The values repeat at different steps: row 977 has the code K-0, and row 365 is back at 1
        // January 2009.
        for (int i = 1; i <= kRows; ++i)
            rows.addRow({i, QStringLiteral("Stanowisko pracy nr %1 – operator maszyn").arg(i),
                         QStringLiteral("K-%1").arg(i % 977), i * 0.0137,
                         QDate(2009, 1, 1).addDays(i % 365)});
    }
};

void BM_PrepareWithPageCount(benchmark::State& state) {
    ListReport list;
    for (auto _ : state) {
        list.r.prepareWithPageCount();
        benchmark::DoNotOptimize(list.r.pages().data());
    }
    // Read after the loop, so the count is that of the last run and costs no measured time.
    const double pages = static_cast<double>(list.r.pages().size());
    state.counters["pages"] = pages;
    // The total over the runs, which kIsRate divides by the measured time: 3 runs give 30 000
    // rows.
    state.counters["rows_per_s"] =
        benchmark::Counter(double(kRows) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = kelm::bench::peakMiB();
}
BENCHMARK(BM_PrepareWithPageCount)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RenderAllPages150Dpi(benchmark::State& state) {
    ListReport list;
    // Prepared once before the loop, so that only the rendering is timed.
    list.r.prepareWithPageCount();
    const auto& pages = list.r.pages();
    for (auto _ : state) {
        for (const Page& p : pages) {
            QImage img = renderToImage(p, 150);
            // Keeps the compiler from dropping an image nobody reads; constBits() gives the pixels
            // without a copy.
            benchmark::DoNotOptimize(img.constBits());
        }
    }
    state.counters["pages"] = static_cast<double>(pages.size());
    state.counters["pages_per_s"] = benchmark::Counter(static_cast<double>(pages.size()) * state.iterations(),
                                                       benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = kelm::bench::peakMiB();
}
BENCHMARK(BM_RenderAllPages150Dpi)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    // The platform is chosen when the application object is made, so this must come first; a value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
