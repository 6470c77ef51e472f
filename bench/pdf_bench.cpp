// PDF export of 100 A4 report pages (text-like content) in both compressions: pages per second,
// megabytes written, and the export time relative to what zlib (8-bit page data) or libjpeg
// (RGB page data) alone need for the same pages.

#include "output/image_export.h"
#include "output/indexed_image.h"
#include "output/jpeg_encoder.h"

#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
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
    const QList<QImage>& pages = pagesAt(exportRenderDpi(kind));
    QTemporaryDir dir;
    qint64 bytes = 0;
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const ExportResult r = exportReport({pages, kA4, false, kind, dir.path(), QStringLiteral("raport")});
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
    state.counters["pages_per_s"] = benchmark::Counter(double(kPages) / perExport);
    state.counters["MB_written"] = benchmark::Counter(double(bytes) / 1e6);
    state.counters["codec_MB"] = benchmark::Counter(double(alone.bytes) / 1e6);
    state.counters["ratio_to_codec"] = benchmark::Counter(perExport / alone.seconds);
}
BENCHMARK(BM_PdfExport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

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
