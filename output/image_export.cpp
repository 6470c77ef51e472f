/*
 * Exports a report either as one PDF or as one JPG, BMP, EMF or WMF file per page. Both entry
 * points drive an ExportWriter through the same order: open once, prepare and write for each page,
 * then close. exportReport takes pages on demand and prepares them through a ring of slots, while
 * exportReportStreamed handles each page as the report delivers it. Failed checks and output
 * errors end up in the ExportResult, with a general message and a specific detail. The remaining
 * functions supply dialog filters, file names and page sizes.
 */
#include "output/image_export.h"

#include "output/dib.h"
#include "output/indexed_image.h"
#include "output/jpeg_encoder.h"
#include "output/metafile_writer.h"
#include "output/output_error.h"
#include "output/page_pipeline.h"
#include "output/pdf_writer.h"
#include "platform/report/render.h"
#include "platform/report/report.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>
#include <new>
#include <optional>
#include <utility>
#include <vector>

namespace kelm::output {

namespace {

struct FilterEntry {
    ExportKind kind;
    const char16_t* description;
    const char16_t* pattern;
};

// The order is a contract: exportKindFromNameFilter turns an entry's position plus one straight
// into an ExportKind value, so entries must follow the enum's numbering from 1.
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

// Works on a copy of the result, so the folder and the files already written before the failure
// are still reported.
ExportResult failure(ExportResult r, const QString& detail) {
    r.ok = false;
    r.message = exportErrorMessage();
    r.detail = detail;
    return r;
}

// QSaveFile replaces the target only on commit, so a failed write leaves an earlier file of that
// name untouched. The tests run left to right and stop at the first failure.
void writeWhole(const QString& path, const QByteArray& data) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        throw OutputError(QStringLiteral("Nie można zapisać pliku „") + QDir::toNativeSeparators(path) +
                          QStringLiteral("”."));
}

// Handles the one-file-per-page kinds only; a PDF kind falls through to the exception, since
// prepare() encodes PDF pages itself.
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

// Ignores the order in which the sides arrive: 297 x 210 with landscape false gives 210 x 297.
QSizeF orientedMm(const QSizeF& paperMm, bool landscape) {
    const double a = std::min(paperMm.width(), paperMm.height());
    const double b = std::max(paperMm.width(), paperMm.height());
    return landscape ? QSizeF(b, a) : QSizeF(a, b);
}

} // namespace

QString exportDialogCaption() {
    return QStringLiteral("Zapisz raport jako...");
}

// Descriptions and patterns alternate in one list, so an entry contributes two parts separated by
// the same bar as its neighbours.
QString exportFilterText() {
    QStringList parts;
    for (const FilterEntry& f : kFilters) {
        parts << QString::fromUtf16(f.description) << QString::fromUtf16(f.pattern);
    }
    return parts.join(u'|');
}

// The two PDF entries share a pattern and differ only in description, which is what lets
// exportKindFromNameFilter tell them apart.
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

// Indexes count from 1. The upper bound must grow with kFilters, or a new entry would be refused.
std::optional<ExportKind> exportKindFromFilterIndex(int index) {
    if (index < 1 || index > 6) return std::nullopt;
    return static_cast<ExportKind>(index);
}

// Needs the exact filter text: "JPG Pliki (*.JPG)" is at position 2, giving index 3. Unknown text
// gives no kind.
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

// Adds one pad per missing character, so the width is met exactly only with a one-character pad.
// Text already long enough is returned uncut.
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

// Without a separator slash is -1 and the whole name is taken. The cut is at the first dot, so
// "Raport 1.2.pdf" gives "Raport 1".
QString exportBaseName(const QString& fileName) {
    const qsizetype slash = std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\'));
    QString name = fileName.mid(slash + 1);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) name.truncate(dot);
    return name;
}

// Page 7 of "Raport" as JPG is "Raport00007.jpg". The padding keeps files in page order when
// sorted by name, up to page 99999.
QString pageFileName(const QString& baseName, int page, ExportKind kind) {
    return baseName + PadLeft(QString::number(page), 5, QStringLiteral("0")) + u'.' + exportExtension(kind);
}

ExportTarget exportTargetFromPath(const QString& chosenPath) {
    const qsizetype slash = std::max(chosenPath.lastIndexOf(u'/'), chosenPath.lastIndexOf(u'\\'));
    ExportTarget t;
    // A separator at position 0 is kept, so "/a.pdf" gives the folder "/". With no separator the
    // folder stays empty, which ensureExportFolder refuses.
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

// 210 x 297 mm portrait gives 595 x 842 points, at 72 points to the inch.
QSize pdfPageSizePoints(const QSizeF& paperMm, bool landscape) {
    const QSizeF mm = orientedMm(paperMm, landscape);
    return {int(std::lround(mm.width() / 25.4 * 72.0)), int(std::lround(mm.height() / 25.4 * 72.0))};
}

// 210 x 297 mm portrait at 96 dpi gives 794 x 1123 pixels.
QSize pagePixelSize(const QSizeF& paperMm, bool landscape, int dpi) {
    const QSizeF mm = orientedMm(paperMm, landscape);
    return {int(std::lround(mm.width() / 25.4 * dpi)), int(std::lround(mm.height() / 25.4 * dpi))};
}

bool ensureExportFolder(const QString& folder) {
    // An empty path would make QDir mean the current directory, and the export would land there
    // unnoticed.
    if (folder.isEmpty()) return false;
    QDir dir(folder);
    return dir.exists() || dir.mkpath(QStringLiteral("."));
}

// Pages are numbered from 1, hence the -1. The list is moved into render, so count must stay
// declared before render in the class; otherwise it would be read from an emptied list.
ExportPages::ExportPages(QList<QImage> images)
    : count(int(images.size())), render([images = std::move(images)](int page) { return images[page - 1]; }) {
}

ExportPages::ExportPages(int count, std::function<QImage(int page)> render)
    : count(count), render(std::move(render)) {}

namespace {

// The files of one export, page by page: prepare() only reads the request and may run on worker
// threads; write() runs on one thread in page order; close() ends the document.
class ExportWriter {
public:
    // Holds references only, so the request and the result must outlive the writer.
    ExportWriter(const ExportRequest& request, ExportResult& result) : q_(request), r_(result) {}

    // The checks, the folder and the document; the failure's detail when something is wrong.
    std::optional<QString> open(int count) {
        r_.folder = q_.folder;
        base_ = exportBaseName(q_.fileName);
        if (base_.isEmpty())
            return QStringLiteral("Nieprawidłowa nazwa pliku: „") + q_.fileName + QStringLiteral("”.");
        if (count <= 0) return QStringLiteral("Raport nie zawiera żadnej strony.");
        pdf_ = isPdf(q_.kind);
        if (pdf_ && (q_.paperMm.width() <= 0 || q_.paperMm.height() <= 0))
            return QStringLiteral("Nieznany rozmiar strony raportu.");
        // Comes after the checks above so that a refused request creates no folder.
        if (!ensureExportFolder(q_.folder))
            return QStringLiteral("Nie można utworzyć folderu „") + QDir::toNativeSeparators(q_.folder) +
                   QStringLiteral("”.");
        dir_ = QDir(q_.folder);
        count_ = count;
        // The image kinds accept an unknown paper size: pageMm_ stays empty, and the BMP and EMF
        // writers then assume 96 dpi.
        pageMm_ = q_.paperMm.isValid() && !q_.paperMm.isEmpty() ? orientedMm(q_.paperMm, q_.landscape) : QSizeF();
        if (pdf_) {
            r_.fileName = base_ + QStringLiteral(".pdf");
            doc_.FileName = dir_.filePath(r_.fileName);
            const QSize pt = pdfPageSizePoints(q_.paperMm, q_.landscape);
            doc_.PageWidth = pt.width();
            doc_.PageHeight = pt.height();
            doc_.BeginDoc();
        }
        return std::nullopt;
    }

    // Only one member is filled, depending on pdf_: the PDF image or the bytes of a complete page
    // file.
    struct Prepared {
        TPrintPDF::PreparedImage pdf;
        QByteArray file;
    };
    Prepared prepare(const QImage& image, int page) const {
        Prepared p;
        if (pdf_) {
            const IndexedRows rows(image); // the page in 8 bits
            if (rows.isNull())
                throw OutputError(QStringLiteral("Brak obrazu strony ") + QString::number(page) + u'.');
            // High compression packs the 8-bit rows as a bitmap, low compression as a JPEG.
            p.pdf = q_.kind == ExportKind::PdfHigh ? TPrintPDF::PrepareBitmap(rows, doc_.Compress)
                                                   : TPrintPDF::PrepareJpeg(rows);
        } else {
            p.file = encodePage(image, q_.kind, pageMm_);
        }
        return p;
    }

    void write(Prepared p, int page) {
        if (pdf_) {
            doc_.DrawPrepared(p.pdf);
            // A new page is begun only between pages: with three pages it follows 1 and 2, so the
            // document gets no blank page at the end.
            if (page < count_) doc_.NewPage();
            return;
        }
        const QString name = pageFileName(base_, page, q_.kind);
        writeWhole(dir_.filePath(name), p.file);
        // Listed only after the write succeeded, so after a failure the list still names just the
        // completed files.
        r_.files << dir_.filePath(name);
        if (page == 1) r_.fileName = name;
    }

    void close() {
        // Image files are complete after each write(); the PDF is listed only once EndDoc has
        // returned.
        if (!pdf_) return;
        doc_.EndDoc();
        r_.files << doc_.FileName;
    }

private:
    const ExportRequest& q_;
    ExportResult& r_;
    QString base_;
    QDir dir_;
    QSizeF pageMm_;
    int count_ = 0;
    bool pdf_ = false;
    TPrintPDF doc_;
};

// Runs the export's steps; a failure becomes the result's message.
template <typename Fn> ExportResult runExport(ExportResult& r, Fn&& steps) {
    // Only these two exception types become a result; others pass on to the caller.
    try {
        steps();
    } catch (const OutputError& e) {
        return failure(r, e.message());
    } catch (const std::bad_alloc&) {
        return failure(r, QStringLiteral("Za mało pamięci na eksport raportu."));
    }
    r.ok = true;
    return r;
}

} // namespace

ExportResult exportReport(const ExportRequest& request, const ExportProgress& progress) {
    ExportResult r;
    ExportWriter writer(request, r);
    // A request without a render function counts as zero pages, so open() refuses it before the
    // empty function could be called.
    if (const auto detail = writer.open(request.pages.render ? request.pages.count : 0)) return failure(r, *detail);
    const int count = request.pages.count;
    const int threads = exportThreadCount(request.threads);
    // Prepared pages wait in a ring: page p in slot p % ring until it is written.
    const int ring = pagesInFlight(threads);
    // With a ring of 4, pages 3 and 7 share slot 3, so page 7 must not be prepared before page 3
    // is written. The ring size and the limit kept by runPagesInOrder have to agree.
    auto slot = [ring](int page) { return size_t(page % ring); };
    std::vector<ExportWriter::Prepared> prepared(static_cast<size_t>(ring));
    return runExport(r, [&] {
        runPagesInOrder(
            count, threads, [&](int i) { prepared[slot(i)] = writer.prepare(request.pages.render(i), i); },
            [&](int i) {
                if (progress) progress(i, count);
                // The exchange empties the slot, so the page's data is released after writing
                // instead of staying until the slot is used again.
                writer.write(std::exchange(prepared[slot(i)], {}), i);
            });
        writer.close();
    });
}

// Takes the request by value because the report's own page size and orientation replace the
// caller's; its pages member is not used here.
ExportResult exportReportStreamed(report::Report& report, ExportRequest request, const ExportProgress& progress) {
    ExportResult r;
    request.paperMm = report.pageSizeMm();
    request.landscape = report.isLandscape();
    // The count is needed before the first page is made, for the progress text and for deciding
    // where the last PDF page ends.
    const int count = report.countPages();
    ExportWriter writer(request, r);
    if (const auto detail = writer.open(count)) return failure(r, *detail);
    const int dpi = exportRenderDpi(request.kind);
    return runExport(r, [&] {
        int written = 0;
        report.prepareTo([&](report::Page&& page) {
            // A pass that makes more pages than it counted: the rest do not fit the document.
            if (page.number > count) return;
            if (progress) progress(page.number, count);
            // Rendering, encoding and writing finish inside the callback, so no finished pages
            // pile up here.
            writer.write(writer.prepare(report::renderToImage(page, dpi), page.number), page.number);
            ++written;
        });
        // Thrown before close(), so a PDF that came out short is not ended or listed, while image
        // files already written stay in the result.
        if (written < count) throw OutputError(QStringLiteral("Raport ma mniej stron niż policzono."));
        writer.close();
    });
}

} // namespace kelm::output
