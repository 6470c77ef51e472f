#pragma once
// Export of a report's pages to files: one PDF document (high or low compression) or one
// image file per page (JPG, BMP, EMF, WMF). UI-free: the preview window renders the pages,
// asks for the file name (save dialog, progress window) and shows the result.

#include <QImage>
#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace kelm::report {
class Report;
}

namespace kelm::output {

// Export kinds, numbered as the save dialog's filter index.
enum class ExportKind { PdfHigh = 1, PdfLow = 2, Jpg = 3, Bmp = 4, Emf = 5, Wmf = 6 };

// --- Texts of the save dialog and the progress window ---------------------------------
QString exportDialogCaption(); // "Zapisz raport jako..."
// The filter as the program has always written it: "PDF Plik (Wysoka kompresja)|*.PDF|...".
QString exportFilterText();
// The same filters for the prompter's file dialog, in filter-index order, and joined with ";;".
QStringList exportNameFilters();
QString exportDialogFilter();
constexpr int kDefaultFilterIndex = 1; // high-compression PDF
std::optional<ExportKind> exportKindFromFilterIndex(int index);
std::optional<ExportKind> exportKindFromNameFilter(const QString& nameFilter);
QString exportProgressCaption();                     // "Ekportuj..."
QString exportProgressText(int page, int pageCount); // "Strona... 3 z 10"
QString exportErrorMessage();                        // "Błąd w trakcie eksportu raportu"

// --- Names ------------------------------------------------------------------------------
// text preceded by (width - length) copies of pad; nothing added when text is long enough.
QString PadLeft(const QString& text, int width, const QString& pad);
// Lower-case extension without the dot: "pdf", "jpg", "bmp", "emf", "wmf".
QString exportExtension(ExportKind kind);
// The base name of a chosen file name: folders dropped (both / and \), then cut before the
// first "." ("raport.kopia.pdf" -> "raport"). Empty when nothing usable is left.
QString exportBaseName(const QString& fileName);
// File of one page of an image export: base + page number in five digits + extension
// ("raport", 3, Jpg -> "raport00003.jpg").
QString pageFileName(const QString& baseName, int page, ExportKind kind);
// Splits the path chosen in the save dialog into its folder and base name.
struct ExportTarget {
    QString folder;
    QString baseName;
};
ExportTarget exportTargetFromPath(const QString& chosenPath);

// --- Page geometry -----------------------------------------------------------------------
// Resolution at which the preview renders the page images for an export: 150 dpi for the
// high-compression PDF, 200 dpi for the low-compression (JPEG) one, and the screen's 96 dpi
// (the page's size on screen) for image files.
int exportRenderDpi(ExportKind kind);
// The PDF page in points for a paper size in mm: A4 gives 595 x 842, landscape 842 x 595.
QSize pdfPageSizePoints(const QSizeF& paperMm, bool landscape);
// Pixel size of a page image of that paper at dpi (same orientation rule).
QSize pagePixelSize(const QSizeF& paperMm, bool landscape, int dpi);

// --- Export ------------------------------------------------------------------------------
// The pages of an export: how many there are and how page n (1-based) is rendered. render is
// called from the export's worker threads, several pages at once, and must only read data that
// stays unchanged during the export. Each page is rendered when its turn comes and dropped once
// it is written.
struct ExportPages {
    ExportPages() = default;
    ExportPages(QList<QImage> images); // pages rendered beforehand
    ExportPages(int count, std::function<QImage(int page)> render);
    int count = 0;
    std::function<QImage(int page)> render;
};

struct ExportRequest {
    ExportPages pages;
    QSizeF paperMm; // paper size of the report (either orientation)
    bool landscape = false;
    ExportKind kind = ExportKind::PdfHigh;
    QString folder;   // created when missing
    QString fileName; // as chosen; reduced to its base name, extension forced
    int threads = 0;  // worker threads; 0: one per core. The files are the same for any number.
};

struct ExportResult {
    bool ok = false;
    QString message;   // for the user on failure: exportErrorMessage()
    QString detail;    // what went wrong, in Polish
    QString folder;    // the folder written into
    QString fileName;  // the file to open: "raport.pdf", or the first page "raport00001.jpg"
    QStringList files; // full paths of all files written
};

// Called before each page is written: page (1-based) and the page count.
using ExportProgress = std::function<void(int page, int pageCount)>;

// Writes the pages: rendered, converted and compressed on worker threads, a few pages ahead of
// the one being written, and written in page order. A file appears only once it is complete; on
// failure the pages before the failed one stay and the result says which files those are.
ExportResult exportReport(const ExportRequest& request, const ExportProgress& progress = {});

// Exports a report while it is prepared: a counting pass gives the page count, then each page is
// rendered at exportRenderDpi, converted and written as soon as it is made and dropped, so memory
// does not grow with the page count. The request's pages, paper and orientation are the report's.
ExportResult exportReportStreamed(report::Report& report, ExportRequest request,
                                  const ExportProgress& progress = {});

// Creates the folder with any missing parents; false when that fails.
bool ensureExportFolder(const QString& folder);

} // namespace kelm::output
