// PDF export of report pages in both compressions.
// BM_PdfExport: 100 A4 pages rendered beforehand (text-like content), on one thread and on one
// thread per core: pages per second, megabytes written, and the export rate against the rate of
// zlib (8-bit page data) or libjpeg (RGB page data) alone on one thread on the same pages, timed
// in the same run (rate_vs_codec = export pages/s / codec pages/s).
// BM_ExportRenderedPages: 50 and 200 report pages rendered from their display lists while the
// export runs, as the preview exports them: time, pages per second and the peak memory the
// export adds, beside what all rendered pages would take at once.

#include "memory_stats.h"
#include "output/image_export.h"
#include "output/indexed_image.h"
#include "output/jpeg_encoder.h"
#include "output/page_pipeline.h"
#include "platform/report/render.h"
#include "platform/report/text_metrics.h"

#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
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

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

struct CodecRun {
    double seconds = 0;
    qint64 bytes = 0;
};

// Time zlib alone needs for the pages' 8-bit data (converted beforehand).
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
    const auto t0 = std::chrono::steady_clock::now();
    for (const QByteArray& b : raw) {
        uLongf size = compressBound(uLong(b.size()));
        QByteArray out(qsizetype(size), Qt::Uninitialized);
        compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(b.constData()),
                  uLong(b.size()), Z_DEFAULT_COMPRESSION);
        benchmark::DoNotOptimize(out.data());
        run.bytes += qint64(size);
    }
    run.seconds = seconds(t0);
    return run;
}

// Time libjpeg alone needs for the pages' RGB data (32-bit page images, rows fed straight in).
CodecRun jpegOnly(const QList<QImage>& pages) {
    CodecRun run;
    const auto t0 = std::chrono::steady_clock::now();
    for (const QImage& p : pages)
        run.bytes += encodeJpeg(p).size();
    run.seconds = seconds(t0);
    return run;
}

void BM_PdfExport(benchmark::State& state) {
    const ExportKind kind = state.range(0) == 0 ? ExportKind::PdfHigh : ExportKind::PdfLow;
    const int threads = exportThreadCount(int(state.range(1)));
    const QList<QImage>& pages = pagesAt(exportRenderDpi(kind));
    QTemporaryDir dir;
    qint64 bytes = 0;
    double total = 0;
    for (auto _ : state) {
        ExportRequest req{pages, kA4, false, kind, dir.path(), QStringLiteral("raport")};
        req.threads = threads;
        const auto t0 = std::chrono::steady_clock::now();
        const ExportResult r = exportReport(req);
        total += seconds(t0);
        if (!r.ok) {
            state.SkipWithError(r.detail.toStdString().c_str());
            return;
        }
        bytes = QFileInfo(r.files.first()).size();
    }
    const double perExport = total / double(state.iterations());
    const CodecRun alone = kind == ExportKind::PdfHigh ? zlibOnly(pages) : jpegOnly(pages);
    state.SetLabel(kind == ExportKind::PdfHigh ? "high (8-bit + Flate, 150 dpi)" : "low (JPEG, 200 dpi)");
    state.counters["threads"] = threads;
    state.counters["cores"] = exportThreadCount(0);
    state.counters["pages_per_s"] = benchmark::Counter(double(kPages) / perExport);
    state.counters["codec_pages_per_s"] = benchmark::Counter(double(kPages) / alone.seconds);
    state.counters["rate_vs_codec"] = benchmark::Counter(alone.seconds / perExport);
    state.counters["MB_written"] = benchmark::Counter(double(bytes) / 1e6);
    state.counters["codec_MB"] = benchmark::Counter(double(alone.bytes) / 1e6);
}
// Arguments: compression (0 high, 1 low), threads (1, or 0 for one per core).
BENCHMARK(BM_PdfExport)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->ArgNames({"low", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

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

void BM_ExportRenderedPages(benchmark::State& state) {
    const ExportKind kind = state.range(0) == 0 ? ExportKind::PdfHigh : ExportKind::PdfLow;
    const int count = int(state.range(1));
    const int dpi = exportRenderDpi(kind);
    std::vector<kelm::report::Page> display;
    for (int i = 1; i <= count; ++i)
        display.push_back(displayPage(i));
    const ExportPages pages(
        count, [&display, dpi](int n) { return kelm::report::renderToImage(display[size_t(n - 1)], dpi); });
    QTemporaryDir dir;
    double total = 0;
    double addedMiB = 0;
    for (auto _ : state) {
        const double before = kelm::bench::residentMiB();
        const bool peakReset = kelm::bench::resetPeak();
        const auto t0 = std::chrono::steady_clock::now();
        const ExportResult r = exportReport({pages, kA4, false, kind, dir.path(), QStringLiteral("raport")});
        total += seconds(t0);
        if (!r.ok) {
            state.SkipWithError(r.detail.toStdString().c_str());
            return;
        }
        if (peakReset) addedMiB = std::max(addedMiB, kelm::bench::peakMiB() - before);
    }
    const QSize px = kelm::report::imageSize(display.front(), dpi);
    const double perExport = total / double(state.iterations());
    state.SetLabel(kind == ExportKind::PdfHigh ? "high (8-bit + Flate, 150 dpi)" : "low (JPEG, 200 dpi)");
    state.counters["threads"] = exportThreadCount(0);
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
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
