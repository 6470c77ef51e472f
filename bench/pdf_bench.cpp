// PDF export of report pages in both compressions.
// BM_PdfExport: 100 A4 pages rendered beforehand (text-like content), on one thread and on one
// thread per core: pages per second, megabytes written, and the export rate against the rate of
// zlib (8-bit page data) or libjpeg (RGB page data) alone on one thread on the same pages, timed
// in the same run: rate_vs_codec = export pages/s (wall clock) / codec pages/s (its CPU time,
// which is its time on an idle core); cpu_vs_codec = the export's CPU time on all its threads /
// the codec's. load is the machine's load average: on a busy machine the wall-clock figures of
// the export fall, the codec's do not.
// BM_ExportDatabaseReport: a list report prepared from the database (5 000 rows read into a
// cached dataset from a Firebird table, prepared with its page count into 100 pages), exported at
// 150 dpi with every page rendered from its display list while the export runs, on one thread per
// core: pages per second from the rendering to the written file, against zlib alone on one
// thread compressing the same pages' 8-bit data (rate_vs_codec); open_ms and prepare_ms are the
// dataset's open and the report's preparation.
// BM_ExportRenderedPages: 50 and 200 report pages rendered from their display lists while the
// export runs, as the preview exports them: time, pages per second and the peak memory above the
// process before the export (peak_added_MiB, each export in a process of its own), beside what
// all rendered pages would take at once (all_pages_MiB).

#include "list_report.h"
#include "memory_stats.h"
#include "output/image_export.h"
#include "output/indexed_image.h"
#include "output/jpeg_encoder.h"
#include "output/page_pipeline.h"
#include "platform/db/database.h"
#include "platform/db/dataset.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/report/data_source.h"
#include "platform/report/render.h"
#include "platform/report/text_metrics.h"

#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <vector>
#include <zlib.h>

using namespace kelm::output;

namespace {

constexpr int kPages = 100;
constexpr int kDistinct = 10; // distinct page images, repeated (shared) to make up the 100
const QSizeF kA4(210.0, 297.0);

QImage textPage(QSize px, int no) {
    QImage img(px, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const double s = px.width() / 1240.0; // 1.0 at 150 dpi
    p.setPen(QPen(Qt::black, 2 * s));
    p.drawRect(QRectF(60 * s, 60 * s, px.width() - 120 * s, px.height() - 120 * s));
    p.fillRect(QRectF(70 * s, 70 * s, px.width() - 140 * s, 60 * s), QColor(206, 227, 206));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(int(20 * s));
    p.setFont(f);
    for (int line = 0; line < 70; ++line) {
        const double y = 170 * s + line * 22 * s;
        p.drawText(QPointF(80 * s, y),
                   QStringLiteral("%1.%2  Stanowisko pracy: operator maszyn, hałas 85 dB(A), ryzyko średnie")
                       .arg(no)
                       .arg(line + 1));
        p.drawLine(QPointF(70 * s, y + 5 * s), QPointF(px.width() - 70 * s, y + 5 * s));
    }
    p.end();
    return img;
}

const QList<QImage>& pagesAt(int dpi) {
    static std::map<int, QList<QImage>> cache;
    auto it = cache.find(dpi);
    if (it == cache.end()) {
        QList<QImage> distinct;
        for (int i = 0; i < kDistinct; ++i)
            distinct << textPage(pagePixelSize(kA4, false, dpi), i + 1);
        QList<QImage> all;
        for (int i = 0; i < kPages; ++i)
            all << distinct[i % kDistinct];
        it = cache.emplace(dpi, all).first;
    }
    return it->second;
}

// Wall-clock time and CPU time of the whole process (all its threads) since the start.
struct Timer {
    std::chrono::steady_clock::time_point wall0 = std::chrono::steady_clock::now();
    std::clock_t cpu0 = std::clock();
    double wall() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    }
    double cpu() const { return double(std::clock() - cpu0) / CLOCKS_PER_SEC; }
};

// The codec alone on one thread: its CPU time is what it takes on an idle core, however busy
// the machine is.
struct CodecRun {
    double cpu = 0;
    qint64 bytes = 0;
};

// zlib alone on the pages' 8-bit data (converted beforehand).
CodecRun zlibOnly(const QList<QImage>& pages) {
    QList<QByteArray> raw;
    for (const QImage& p : pages) {
        const QImage idx = toIndexed8(p);
        QByteArray b;
        for (int y = 0; y < idx.height(); ++y)
            b.append(reinterpret_cast<const char*>(idx.constScanLine(y)), idx.width());
        raw << b;
    }
    CodecRun run;
    const Timer t;
    for (const QByteArray& b : raw) {
        uLongf size = compressBound(uLong(b.size()));
        QByteArray out(qsizetype(size), Qt::Uninitialized);
        compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(b.constData()),
                  uLong(b.size()), Z_DEFAULT_COMPRESSION);
        benchmark::DoNotOptimize(out.data());
        run.bytes += qint64(size);
    }
    run.cpu = t.cpu();
    return run;
}

// libjpeg alone on the pages' RGB data (32-bit page images, rows fed straight in).
CodecRun jpegOnly(const QList<QImage>& pages) {
    CodecRun run;
    const Timer t;
    for (const QImage& p : pages)
        run.bytes += encodeJpeg(p).size();
    run.cpu = t.cpu();
    return run;
}

// The machine's load average over the last minute (how far the wall-clock figures can be trusted).
double loadAverage() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

void BM_PdfExport(benchmark::State& state) {
    const ExportKind kind = state.range(0) == 0 ? ExportKind::PdfHigh : ExportKind::PdfLow;
    const int threads = exportThreadCount(int(state.range(1)));
    const QList<QImage>& pages = pagesAt(exportRenderDpi(kind));
    QTemporaryDir dir;
    qint64 bytes = 0;
    double wall = 0, cpu = 0;
    for (auto _ : state) {
        ExportRequest req{pages, kA4, false, kind, dir.path(), QStringLiteral("raport")};
        req.threads = threads;
        const Timer t;
        const ExportResult r = exportReport(req);
        wall += t.wall();
        cpu += t.cpu();
        if (!r.ok) {
            state.SkipWithError(r.detail.toStdString().c_str());
            return;
        }
        bytes = QFileInfo(r.files.first()).size();
    }
    const double perExport = wall / double(state.iterations());
    const double cpuPerExport = cpu / double(state.iterations());
    const CodecRun alone = kind == ExportKind::PdfHigh ? zlibOnly(pages) : jpegOnly(pages);
    state.SetLabel(kind == ExportKind::PdfHigh ? "high (8-bit + Flate, 150 dpi)" : "low (JPEG, 200 dpi)");
    state.counters["threads"] = threads;
    state.counters["cores"] = exportThreadCount(0);
    state.counters["load"] = loadAverage();
    state.counters["pages_per_s"] = benchmark::Counter(double(kPages) / perExport);
    state.counters["codec_pages_per_s"] = benchmark::Counter(double(kPages) / alone.cpu);
    state.counters["rate_vs_codec"] = benchmark::Counter(alone.cpu / perExport);
    state.counters["cpu_vs_codec"] = benchmark::Counter(cpuPerExport / alone.cpu);
    state.counters["MB_written"] = benchmark::Counter(double(bytes) / 1e6);
    state.counters["codec_MB"] = benchmark::Counter(double(alone.bytes) / 1e6);
}
// Arguments: compression (0 high, 1 low), threads (1, or 0 for one per core).
BENCHMARK(BM_PdfExport)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->ArgNames({"low", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The rows of a cached dataset as a report data source.
class DatasetRows : public kelm::report::DataSource {
public:
    explicit DatasetRows(kelm::db::Dataset& ds) : m_ds(ds) {}
    void first() override { m_ds.first(); }
    void next() override { m_ds.next(); }
    bool eof() const override { return m_ds.eof(); }
    QVariant value(const QString& field) const override { return m_ds.value(field); }

private:
    kelm::db::Dataset& m_ds;
};

constexpr int kReportRows = 5000; // 100 pages of 50 rows

// A database file with the report's rows (made once per run).
kelm::db::Database& reportDatabase() {
    static QTemporaryDir dir;
    static std::unique_ptr<kelm::db::Database> db = [] {
        if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) qputenv("FIREBIRD_LOCK", dir.path().toLocal8Bit());
        auto d =
            kelm::db::Database::create(dir.path() + QStringLiteral("/report.fdb"), QStringLiteral("dorw"));
        d->exec(QStringLiteral("CREATE TABLE WYKAZ (LP INTEGER NOT NULL PRIMARY KEY, NAZWA VARCHAR(100), "
                               "KOD VARCHAR(20), KROTNOSC DOUBLE PRECISION, DATAPOM DATE)"));
        kelm::db::Transaction tr(*d);
        kelm::db::Query q(tr, QStringLiteral("INSERT INTO WYKAZ VALUES (:L, :N, :K, :M, :D)"));
        for (int i = 1; i <= kReportRows; ++i)
            q.bind(QStringLiteral("L"), i)
                .bind(QStringLiteral("N"), QStringLiteral("Stanowisko pracy nr %1 – operator maszyn").arg(i))
                .bind(QStringLiteral("K"), QStringLiteral("K-%1").arg(i % 977))
                .bind(QStringLiteral("M"), i * 0.0137)
                .bind(QStringLiteral("D"), QDate(2009, 1, 1).addDays(i % 365))
                .exec();
        tr.commit();
        return d;
    }();
    return *db;
}

void BM_ExportDatabaseReport(benchmark::State& state) {
    kelm::db::Database& db = reportDatabase();
    QTemporaryDir dir;
    double openMs = 0, prepareMs = 0, wall = 0;
    int pageCount = 0;
    std::vector<kelm::report::Page> display;
    for (auto _ : state) {
        const Timer t;
        kelm::db::Dataset ds;
        ds.setTableName(QStringLiteral("WYKAZ"));
        ds.setOrderBy(QStringLiteral("LP"));
        ds.open(db);
        openMs += t.wall() * 1e3;
        DatasetRows rows(ds);
        kelm::bench::ListReport list(&rows);
        const Timer tp;
        list.r.prepareWithPageCount();
        prepareMs += tp.wall() * 1e3;
        display = list.r.pages();
        pageCount = int(display.size());
        const int dpi = exportRenderDpi(ExportKind::PdfHigh);
        const ExportPages pages(pageCount, [&display, dpi](int n) {
            return kelm::report::renderToImage(display[size_t(n - 1)], dpi);
        });
        const Timer te;
        const ExportResult r =
            exportReport({pages, kA4, false, ExportKind::PdfHigh, dir.path(), QStringLiteral("raport")});
        wall += te.wall();
        if (!r.ok) {
            state.SkipWithError(r.detail.toStdString().c_str());
            return;
        }
    }
    // zlib alone on one thread on the same pages' 8-bit data (rendered and converted untimed).
    double codecCpu = 0;
    for (const kelm::report::Page& p : display) {
        const QImage idx = toIndexed8(kelm::report::renderToImage(p, exportRenderDpi(ExportKind::PdfHigh)));
        QByteArray b;
        for (int y = 0; y < idx.height(); ++y)
            b.append(reinterpret_cast<const char*>(idx.constScanLine(y)), idx.width());
        uLongf size = compressBound(uLong(b.size()));
        QByteArray out(qsizetype(size), Qt::Uninitialized);
        const Timer t;
        compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(b.constData()),
                  uLong(b.size()), Z_DEFAULT_COMPRESSION);
        codecCpu += t.cpu();
    }
    const double it = double(state.iterations());
    state.SetLabel("high (8-bit + Flate, 150 dpi), rendered while exported");
    state.counters["pages"] = pageCount;
    state.counters["threads"] = exportThreadCount(0);
    state.counters["load"] = loadAverage();
    state.counters["open_ms"] = openMs / it;
    state.counters["prepare_ms"] = prepareMs / it;
    state.counters["pages_per_s"] = double(pageCount) / (wall / it);
    state.counters["codec_pages_per_s"] = double(pageCount) / codecCpu;
    state.counters["rate_vs_codec"] = codecCpu / (wall / it);
}
BENCHMARK(BM_ExportDatabaseReport)->Unit(benchmark::kMillisecond)->Iterations(3);

// A report page as the report engine prepares it: a shaded title bar in a frame, 45 rows of
// text in two colours with rules between them, and a line of rich text at the foot.
kelm::report::Page displayPage(int no) {
    using namespace kelm::report;
    Page page;
    page.number = no;
    page.size = QSizeF(793.7, 1122.5);
    ShapeItem frame;
    frame.rect = QRectF(38, 38, 718, 1046);
    page.items.emplace_back(frame);
    ShapeItem title;
    title.rect = QRectF(45, 45, 704, 40);
    title.penWidth = 0;
    title.fill = QColor(206, 227, 206);
    page.items.emplace_back(title);
    const QFont font = reportFont(QStringLiteral("Arial"), 9);
    for (int row = 0; row < 45; ++row) {
        TextItem t;
        t.rect = QRectF(50, 100 + row * 21, 690, 18);
        t.font = font;
        t.color = row % 4 == 0 ? QColor(160, 0, 0) : QColor(Qt::black);
        t.lines = {{QStringLiteral("%1.%2  Stanowisko pracy: operator maszyn, hałas 85 dB(A), ryzyko średnie")
                        .arg(no)
                        .arg(row + 1),
                    QPointF(0, 14)}};
        page.items.emplace_back(t);
        LineItem rule;
        rule.line = QLineF(45, 119 + row * 21, 749, 119 + row * 21);
        rule.color = Qt::gray;
        page.items.emplace_back(rule);
    }
    RichTextItem foot;
    foot.rect = QRectF(50, 1050, 600, 24);
    foot.html = QStringLiteral("<b>Ocena ryzyka</b> zawodowego – strona <i>%1</i>").arg(no);
    foot.font = font;
    page.items.emplace_back(foot);
    return page;
}

// One export of count display-list pages in this process; prints the seconds it took and the
// peak memory it added over the process before it ("seconds MiB").
int exportRenderedPagesRun(ExportKind kind, int count) {
    const int dpi = exportRenderDpi(kind);
    std::vector<kelm::report::Page> display;
    for (int i = 1; i <= count; ++i)
        display.push_back(displayPage(i));
    const ExportPages pages(
        count, [&display, dpi](int n) { return kelm::report::renderToImage(display[size_t(n - 1)], dpi); });
    QTemporaryDir dir;
    const bool peakReset = kelm::bench::resetPeak();
    const double before = kelm::bench::residentMiB();
    const Timer t;
    const ExportResult r = exportReport({pages, kA4, false, kind, dir.path(), QStringLiteral("raport")});
    const double wall = t.wall();
    if (!r.ok) return 1;
    std::printf("%f %f\n", wall, peakReset ? kelm::bench::peakMiB() - before : -1.0);
    return 0;
}

// Each export runs in a process of its own: what one export leaves behind (font caches, the
// allocator's free lists) would otherwise feed the next one's memory.
void BM_ExportRenderedPages(benchmark::State& state) {
    const ExportKind kind = state.range(0) == 0 ? ExportKind::PdfHigh : ExportKind::PdfLow;
    const int count = int(state.range(1));
    double total = 0;
    double addedMiB = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--export-run"), QString::number(int(kind)), QString::number(count)});
        if (!child.waitForFinished(600000) || child.exitCode() != 0) {
            state.SkipWithError("the export failed");
            return;
        }
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        if (figures.size() != 2) {
            state.SkipWithError("the export printed no figures");
            return;
        }
        total += figures[0].toDouble();
        addedMiB = std::max(addedMiB, figures[1].toDouble());
    }
    const QSize px = pagePixelSize(kA4, false, exportRenderDpi(kind));
    const double perExport = total / double(state.iterations());
    state.SetLabel(kind == ExportKind::PdfHigh ? "high (8-bit + Flate, 150 dpi)" : "low (JPEG, 200 dpi)");
    state.counters["threads"] = exportThreadCount(0);
    state.counters["load"] = loadAverage();
    state.counters["s_per_export"] = benchmark::Counter(perExport);
    state.counters["pages_per_s"] = benchmark::Counter(double(count) / perExport);
    state.counters["peak_added_MiB"] = benchmark::Counter(addedMiB);
    state.counters["all_pages_MiB"] =
        benchmark::Counter(double(count) * px.width() * px.height() * 4 / 1048576.0);
}
// Arguments: compression (0 high, 1 low), pages.
BENCHMARK(BM_ExportRenderedPages)
    ->ArgsProduct({{0, 1}, {50, 200}})
    ->ArgNames({"low", "pages"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--export-run") == 0)
        return exportRenderedPagesRun(static_cast<ExportKind>(std::atoi(argv[2])), std::atoi(argv[3]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
