#include "output/image_export.h"

#include "output/dib.h"
#include "output/indexed_image.h"
#include "output/jpeg_encoder.h"
#include "output/metafile_writer.h"
#include "output/output_error.h"
#include "output/page_pipeline.h"
#include "output/pdf_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>
#include <new>
#include <utility>
#include <vector>

namespace kelm::output {

namespace {

struct FilterEntry {
    ExportKind kind;
    const char16_t* description;
    const char16_t* pattern;
};

constexpr FilterEntry kFilters[] = {
    {ExportKind::PdfHigh, u"PDF Plik (Wysoka kompresja)", u"*.PDF"},
    {ExportKind::PdfLow, u"PDF Plik (Niska kompresja)", u"*.PDF"},
    {ExportKind::Jpg, u"JPG Pliki", u"*.JPG"},
    {ExportKind::Bmp, u"BMP Pliki", u"*.BMP"},
    {ExportKind::Emf, u"EMF Pliki", u"*.EMF"},
    {ExportKind::Wmf, u"WMF Pliki", u"*.WMF"},
};

bool isPdf(ExportKind kind) {
    return kind == ExportKind::PdfHigh || kind == ExportKind::PdfLow;
}

ExportResult failure(ExportResult r, const QString& detail) {
    r.ok = false;
    r.message = exportErrorMessage();
    r.detail = detail;
    return r;
}

void writeWhole(const QString& path, const QByteArray& data) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        throw OutputError(QStringLiteral("Nie można zapisać pliku „") + QDir::toNativeSeparators(path) +
                          QStringLiteral("”."));
}

QByteArray encodePage(const QImage& page, ExportKind kind, const QSizeF& pageMm) {
    switch (kind) {
    case ExportKind::Jpg:
        return encodeJpeg(page, kJpegQuality);
    case ExportKind::Bmp:
        return bmpFile(page, pageMm);
    case ExportKind::Emf:
        return emfFromPage(page, pageMm);
    case ExportKind::Wmf:
        return wmfFromPage(page, pageMm);
    default:
        break;
    }
    throw OutputError(QStringLiteral("Nieznany rodzaj eksportu."));
}

QSizeF orientedMm(const QSizeF& paperMm, bool landscape) {
    const double a = std::min(paperMm.width(), paperMm.height());
    const double b = std::max(paperMm.width(), paperMm.height());
    return landscape ? QSizeF(b, a) : QSizeF(a, b);
}

} // namespace

QString exportDialogCaption() {
    return QStringLiteral("Zapisz raport jako...");
}

QString exportFilterText() {
    QStringList parts;
    for (const FilterEntry& f : kFilters) {
        parts << QString::fromUtf16(f.description) << QString::fromUtf16(f.pattern);
    }
    return parts.join(u'|');
}

QStringList exportNameFilters() {
    QStringList out;
    for (const FilterEntry& f : kFilters)
        out << QString::fromUtf16(f.description) + QStringLiteral(" (") + QString::fromUtf16(f.pattern) +
                   QStringLiteral(")");
    return out;
}

QString exportDialogFilter() {
    return exportNameFilters().join(QStringLiteral(";;"));
}

std::optional<ExportKind> exportKindFromFilterIndex(int index) {
    if (index < 1 || index > 6) return std::nullopt;
    return static_cast<ExportKind>(index);
}

std::optional<ExportKind> exportKindFromNameFilter(const QString& nameFilter) {
    const int i = int(exportNameFilters().indexOf(nameFilter));
    if (i < 0) return std::nullopt;
    return exportKindFromFilterIndex(i + 1);
}

QString exportProgressCaption() {
    return QStringLiteral("Ekportuj...");
}

QString exportProgressText(int page, int pageCount) {
    return QStringLiteral("Strona... ") + QString::number(page) + QStringLiteral(" z ") +
           QString::number(pageCount);
}

QString exportErrorMessage() {
    return QStringLiteral("Błąd w trakcie eksportu raportu");
}

QString PadLeft(const QString& text, int width, const QString& pad) {
    QString out;
    for (qsizetype i = text.size(); i < width; ++i)
        out += pad;
    return out + text;
}

QString exportExtension(ExportKind kind) {
    switch (kind) {
    case ExportKind::PdfHigh:
    case ExportKind::PdfLow:
        return QStringLiteral("pdf");
    case ExportKind::Jpg:
        return QStringLiteral("jpg");
    case ExportKind::Bmp:
        return QStringLiteral("bmp");
    case ExportKind::Emf:
        return QStringLiteral("emf");
    case ExportKind::Wmf:
        return QStringLiteral("wmf");
    }
    return {};
}

QString exportBaseName(const QString& fileName) {
    const qsizetype slash = std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\'));
    QString name = fileName.mid(slash + 1);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) name.truncate(dot);
    return name;
}

QString pageFileName(const QString& baseName, int page, ExportKind kind) {
    return baseName + PadLeft(QString::number(page), 5, QStringLiteral("0")) + u'.' + exportExtension(kind);
}

ExportTarget exportTargetFromPath(const QString& chosenPath) {
    const qsizetype slash = std::max(chosenPath.lastIndexOf(u'/'), chosenPath.lastIndexOf(u'\\'));
    ExportTarget t;
    if (slash >= 0) t.folder = chosenPath.left(slash == 0 ? 1 : slash);
    t.baseName = exportBaseName(chosenPath);
    return t;
}

int exportRenderDpi(ExportKind kind) {
    switch (kind) {
    case ExportKind::PdfHigh:
        return 150;
    case ExportKind::PdfLow:
        return 200;
    default:
        return 96;
    }
}

QSize pdfPageSizePoints(const QSizeF& paperMm, bool landscape) {
    const QSizeF mm = orientedMm(paperMm, landscape);
    return {int(std::lround(mm.width() / 25.4 * 72.0)), int(std::lround(mm.height() / 25.4 * 72.0))};
}

QSize pagePixelSize(const QSizeF& paperMm, bool landscape, int dpi) {
    const QSizeF mm = orientedMm(paperMm, landscape);
    return {int(std::lround(mm.width() / 25.4 * dpi)), int(std::lround(mm.height() / 25.4 * dpi))};
}

bool ensureExportFolder(const QString& folder) {
    if (folder.isEmpty()) return false;
    QDir dir(folder);
    return dir.exists() || dir.mkpath(QStringLiteral("."));
}

ExportPages::ExportPages(QList<QImage> images)
    : count(int(images.size())), render([images = std::move(images)](int page) { return images[page - 1]; }) {
}

ExportPages::ExportPages(int count, std::function<QImage(int page)> render)
    : count(count), render(std::move(render)) {}

ExportResult exportReport(const ExportRequest& request, const ExportProgress& progress) {
    ExportResult r;
    r.folder = request.folder;
    const QString base = exportBaseName(request.fileName);
    if (base.isEmpty())
        return failure(r, QStringLiteral("Nieprawidłowa nazwa pliku: „") + request.fileName +
                              QStringLiteral("”."));
    if (request.pages.count <= 0 || !request.pages.render)
        return failure(r, QStringLiteral("Raport nie zawiera żadnej strony."));
    const bool pdf = isPdf(request.kind);
    if (pdf && (request.paperMm.width() <= 0 || request.paperMm.height() <= 0))
        return failure(r, QStringLiteral("Nieznany rozmiar strony raportu."));
    if (!ensureExportFolder(request.folder))
        return failure(r, QStringLiteral("Nie można utworzyć folderu „") +
                              QDir::toNativeSeparators(request.folder) + QStringLiteral("”."));

    const QDir dir(request.folder);
    const int count = request.pages.count;
    const QSizeF pageMm = request.paperMm.isValid() && !request.paperMm.isEmpty()
                              ? orientedMm(request.paperMm, request.landscape)
                              : QSizeF();
    const int threads = exportThreadCount(request.threads);
    // Prepared pages wait in a ring: page p in slot p % ring until it is written.
    const int ring = pagesInFlight(threads);
    auto slot = [ring](int page) { return size_t(page % ring); };
    try {
        if (pdf) {
            r.fileName = base + QStringLiteral(".pdf");
            const QString path = dir.filePath(r.fileName);
            TPrintPDF doc;
            doc.FileName = path;
            const QSize pt = pdfPageSizePoints(request.paperMm, request.landscape);
            doc.PageWidth = pt.width();
            doc.PageHeight = pt.height();
            doc.BeginDoc();
            std::vector<TPrintPDF::PreparedImage> prepared(static_cast<size_t>(ring));
            runPagesInOrder(
                count, threads,
                [&](int i) {
                    const IndexedRows rows(request.pages.render(i)); // the page in 8 bits
                    if (rows.isNull())
                        throw OutputError(QStringLiteral("Brak obrazu strony ") + QString::number(i) + u'.');
                    prepared[slot(i)] = request.kind == ExportKind::PdfHigh
                                            ? TPrintPDF::PrepareBitmap(rows, doc.Compress)
                                            : TPrintPDF::PrepareJpeg(rows);
                },
                [&](int i) {
                    if (progress) progress(i, count);
                    doc.DrawPrepared(std::exchange(prepared[slot(i)], {}));
                    if (i < count) doc.NewPage();
                });
            doc.EndDoc();
            r.files << path;
        } else {
            std::vector<QByteArray> prepared(static_cast<size_t>(ring));
            runPagesInOrder(
                count, threads,
                [&](int i) { prepared[slot(i)] = encodePage(request.pages.render(i), request.kind, pageMm); },
                [&](int i) {
                    if (progress) progress(i, count);
                    const QString name = pageFileName(base, i, request.kind);
                    writeWhole(dir.filePath(name), std::exchange(prepared[slot(i)], {}));
                    r.files << dir.filePath(name);
                    if (i == 1) r.fileName = name;
                });
        }
    } catch (const OutputError& e) {
        return failure(r, e.message());
    } catch (const std::bad_alloc&) {
        return failure(r, QStringLiteral("Za mało pamięci na eksport raportu."));
    }
    r.ok = true;
    return r;
}

} // namespace kelm::output
