// The report engine on a large list: preparing 10 000 detail rows into 200 A4 pages
// (counting pass plus final pass, "Strona n / m" in the footer), and rendering every
// page to a 150-dpi image. Reports time per run, pages per second and peak memory.

#include "memory_stats.h"
#include "platform/report/render.h"
#include "platform/report/report.h"

#include <QFile>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <memory>

using namespace kelm::report;

namespace {

constexpr int kRows = 10000;

struct ListReport {
    TableDataSource rows{{QStringLiteral("LP"), QStringLiteral("NAZWA"), QStringLiteral("KOD"),
                          QStringLiteral("KROTNOSC"), QStringLiteral("DATAPOM")}};
    Report r;

    ListReport() {
        for (int i = 1; i <= kRows; ++i)
            rows.addRow({i, QStringLiteral("Stanowisko pracy nr %1 – operator maszyn").arg(i),
                         QStringLiteral("K-%1").arg(i % 977), i * 0.0137,
                         QDate(2009, 1, 1).addDays(i % 365)});
        r.setDataSource(&rows);
        r.setPrintDate(QDateTime(QDate(2024, 5, 6), QTime(10, 0)));
        Band* header = r.addBand(BandType::PageHeader, QStringLiteral("PageHeader"), 30);
        header->addLabel(QStringLiteral("lTytul"), 0, 4, 500, 20, QStringLiteral("ZESTAWIENIE STANOWISK"))
            ->setFont(reportFont(QStringLiteral("Arial"), 12, true));
        header->addSystemData(QStringLiteral("sData"), SystemData::Kind::Date, 600, 4, 115, 16);
        Band* columns = r.addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeader"), 20);
        const char* heads[] = {"Lp.", "Stanowisko", "Kod", "Krotność", "Data pomiaru"};
        const double xs[] = {0, 50, 420, 500, 600};
        for (int i = 0; i < 5; ++i) {
            auto* l = columns->addLabel(QStringLiteral("h%1").arg(i), xs[i], 2, 100, 16,
                                        QString::fromUtf8(heads[i]));
            l->setBold(true);
            l->frame().setAll(true);
        }
        // 50 rows fill the 972.9 pixels between the column header and the footer.
        Band* detail = r.addBand(BandType::Detail, QStringLiteral("Detail"), 19.45);
        detail->addField(QStringLiteral("eLp"), QStringLiteral("LP"), 0, 1, 45, 16)
            ->setAlignment(Qt::AlignRight);
        detail->addField(QStringLiteral("eNazwa"), QStringLiteral("NAZWA"), 50, 1, 365, 16);
        detail->addField(QStringLiteral("eKod"), QStringLiteral("KOD"), 420, 1, 75, 16);
        auto* k = detail->addField(QStringLiteral("eKrotn"), QStringLiteral("KROTNOSC"), 500, 1, 90, 16);
        k->setDisplayFormat(QStringLiteral("0.##"));
        k->setAlignment(Qt::AlignRight);
        detail->addField(QStringLiteral("eData"), QStringLiteral("DATAPOM"), 600, 1, 115, 16);
        detail->addShape(QStringLiteral("sLinia"), Shape::Kind::HorLine, 0, 18, 715, 1)->setPen(Qt::gray);
        Band* footer = r.addBand(BandType::PageFooter, QStringLiteral("PageFooter"), 24);
        Label* str = footer->addLabel(QStringLiteral("qrlStr"), 600, 4, 115, 16);
        str->setAlignment(Qt::AlignRight);
        footer->onBeforePrint = [this, str](Band&, bool&) {
            str->setCaption(QStringLiteral("Strona %1 / %2").arg(r.pageNumber()).arg(r.pageCount()));
        };
    }
};

void BM_PrepareWithPageCount(benchmark::State& state) {
    ListReport list;
    for (auto _ : state) {
        list.r.prepareWithPageCount();
        benchmark::DoNotOptimize(list.r.pages().data());
    }
    const double pages = static_cast<double>(list.r.pages().size());
    state.counters["pages"] = pages;
    state.counters["rows_per_s"] =
        benchmark::Counter(double(kRows) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = kelm::bench::peakMiB();
}
BENCHMARK(BM_PrepareWithPageCount)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RenderAllPages150Dpi(benchmark::State& state) {
    ListReport list;
    list.r.prepareWithPageCount();
    const auto& pages = list.r.pages();
    for (auto _ : state) {
        for (const Page& p : pages) {
            QImage img = renderToImage(p, 150);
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
