/*
 * Runs report exports into scratch folders and judges them by what lands on disk: file names,
 * bytes, decoded pixels and what pdfinfo, pdfimages and qpdf say about the PDFs. Early tests check
 * names, dialog texts and page sizes by value alone. The later ones hand the export a list of
 * drawn pages, a callback that makes page n on demand, or a live report that is streamed. Folder
 * listings include hidden files, so a forgotten temporary file fails a test just as a missing page
 * does. Page numbers start at 1 throughout, in callbacks, file names and progress calls.
 */
#include "output/image_export.h"
#include "output_test_util.h"
#include "platform/report/render.h"
#include "platform/report/report.h"
#include "support/printers.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMap>
#include <QRegularExpression>
#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace kelm;
using namespace kelm::output;

namespace {

// Millimetres, width before height, portrait; landscape is asked for by a separate flag and not by
// swapping these.
const QSizeF kA4(210.0, 297.0);

// Each page is drawn with its own number, so the pages of one list differ in their text.
QList<QImage> pages(int count, QSize size) {
    QList<QImage> out;
    for (int i = 1; i <= count; ++i)
        out << test::reportPage(size, i);
    return out;
}

// Hidden entries count too, and sorting by name lets a test compare the result with a literal
// list.
QStringList entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// Exports the pages as "raport" (A4) into dir on that many threads.
ExportResult exportWith(int threads, ExportPages pages, ExportKind kind, const QString& dir,
                        bool landscape = false, const ExportProgress& progress = {}) {
    ExportRequest req{std::move(pages), kA4, landscape, kind, dir, QStringLiteral("raport")};
    // Set after the aggregate because the thread count is not among the six values listed there.
    // Tests that call exportReport directly leave it at its default.
    req.threads = threads;
    return exportReport(req, progress);
}

// Page images that count themselves: live is how many exist at this moment (shared copies
// count once), peak the most that existed at once.
class PageCounter {
public:
    // A page of its own (a deep copy of the drawn one).
    QImage page(const QImage& drawn) {
        // Held owns both the pixels and the link to the counter, and lives until Qt calls release
        // for the last image sharing its buffer.
        auto* held = new Held{this, drawn.copy()};
        const int now = ++m_live;
        // Raises the peak without a lock. A failed exchange reloads p, so the loop ends once the
        // stored peak is at least now: with now 3 and p 2, if another thread stores 4 first, p
        // becomes 4 and nothing is written.
        for (int p = m_peak.load(); now > p && !m_peak.compare_exchange_weak(p, now);) {
        }
        // The returned image borrows this buffer and does not copy it. Taking the pixels through a
        // const reference keeps constBits from being paired with a detach, and a later write to
        // the borrowed image would make a separate copy that is not counted.
        const QImage& px = held->pixels;
        return QImage(px.constBits(), px.width(), px.height(), px.bytesPerLine(), px.format(), &release,
                      held);
    }
    int live() const { return m_live; }
    int peak() const { return m_peak; }

private:
    // Reached through the void pointer that Qt hands back on cleanup. The counter is not owned and
    // must outlive every page it has made.
    struct Held {
        PageCounter* counter;
        QImage pixels;
    };
    // Static because Qt takes a plain function pointer. The counter is lowered before the delete,
    // as the pointer to it sits inside held.
    static void release(void* info) {
        auto* held = static_cast<Held*>(info);
        --held->counter->m_live;
        delete held;
    }
    // Atomic because pages may be made and released on several export threads at once.
    std::atomic<int> m_live{0};
    std::atomic<int> m_peak{0};
};

// Report pages as display lists: text in black and in colour, a filled frame, lines, a picture
// and rich text, so that pages take both the exact and the fixed palette.
std::vector<report::Page> displayPages(int count) {
    std::vector<report::Page> out;
    // The 40 x 30 pixels all differ in colour, 1200 in total, far more than the 256 an indexed
    // image can hold.
    QImage picture(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixel(x, y, qRgb(x * 6, y * 8, 255 - x * 3));
    for (int n = 1; n <= count; ++n) {
        report::Page page;
        page.number = n;
        // A4 in units of 1/96 inch: 210 / 25.4 * 96 is 793.7 and 297 / 25.4 * 96 is 1122.5.
        page.size = QSizeF(793.7, 1122.5);
        report::ShapeItem frame;
        frame.rect = QRectF(40, 40, 713, 60);
        frame.fill = QColor(206, 227, 206);
        page.items.emplace_back(frame);
        for (int line = 0; line < 30; ++line) {
            report::TextItem t;
            t.rect = QRectF(50, 120 + line * 30, 700, 24);
            t.font = report::reportFont(QStringLiteral("Arial"), 10, line % 5 == 0);
            t.color = n % 2 == 0 && line % 3 == 0 ? QColor(180, 20, 20) : QColor(Qt::black);
            t.lines = {
                {QStringLiteral("Strona %1, wiersz %2: hałas 85 dB(A), ryzyko średnie").arg(n).arg(line + 1),
                 QPointF(0, 16)}};
            page.items.emplace_back(t);
            report::LineItem l;
            l.line = QLineF(50, 144 + line * 30, 750, 144 + line * 30);
            l.color = Qt::gray;
            page.items.emplace_back(l);
        }
        // Of 13 pages, numbers 3, 6, 9 and 12 get the picture, so pages with few and with many
        // colours alternate within one export.
        if (n % 3 == 0) {
            report::ImageItem i;
            i.rect = i.target = QRectF(600, 1000, 120, 90);
            i.image = picture;
            page.items.emplace_back(i);
        }
        report::RichTextItem rich;
        rich.rect = QRectF(50, 1050, 500, 40);
        rich.html = QStringLiteral("<b>Ocena</b> ryzyka zawodowego: <i>średnie</i>, strona %1").arg(n);
        rich.font = report::reportFont(QStringLiteral("Times New Roman"), 11);
        page.items.emplace_back(rich);
        out.push_back(std::move(page));
    }
    return out;
}

// The bytes of every file of a folder; the PDF's creation time (fixed width) is blanked.
QMap<QString, QByteArray> folderBytes(const QString& dir) {
    QMap<QString, QByteArray> out;
    for (const QString& name : entries(dir)) {
        QByteArray data = test::readAll(dir + u'/' + name);
        const qsizetype at = data.indexOf("/CreationDate (D:");
        // The searched text is 17 characters long and the 14 digits after it are the date and time
        // down to the second. Without blanking them, two runs that straddle a second would differ.
        if (at >= 0) data.replace(at + 17, 14, "00000000000000");
        // Keyed by file name, so two folders can be compared file by file.
        out.insert(name, data);
    }
    return out;
}

} // namespace

TEST(ExportNames, BaseNameExtensionAndPageNumbers) {
    struct Case {
        const char16_t* chosen;
        const char16_t* base;
    };
    // The base name is what remains after dropping the folders, with either kind of slash, and
    // everything from the first dot. A name that starts with a dot therefore gives an empty base.
    const Case cases[] = {
        {u"raport.kopia.pdf", u"raport"}, // cut at the first dot
        {u"raport", u"raport"},
        {u"/tmp/wyniki/KartPom_123.pdf", u"KartPom_123"},
        {u"../../etc/passwd", u"passwd"}, // folders never come from the name
        {u"..\\..\\Windows\\win.ini", u"win"},
        {u".pdf", u""}, // nothing usable
        {u"..", u""},
        {u"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QString::fromUtf16(c.base), exportBaseName(QString::fromUtf16(c.chosen)))
            << QString::fromUtf16(c.chosen).toStdString();

    // Page numbers are padded to five digits, which keeps the files in page order when sorted by
    // name.
    EXPECT_EQ(QStringLiteral("raport00003.jpg"), pageFileName(QStringLiteral("raport"), 3, ExportKind::Jpg));
    EXPECT_EQ(QStringLiteral("raport00001.wmf"), pageFileName(QStringLiteral("raport"), 1, ExportKind::Wmf));
    EXPECT_EQ(QStringLiteral("00123"), PadLeft(QStringLiteral("123"), 5, QStringLiteral("0")));
    // Text already longer than the width is returned whole, not cut.
    EXPECT_EQ(QStringLiteral("123456"), PadLeft(QStringLiteral("123456"), 5, QStringLiteral("0")));
    // The whole pad string is added once per missing character: width 3 minus length 1 gives two
    // times "ab", so the result has five characters, not three.
    EXPECT_EQ(QStringLiteral("ababx"), PadLeft(QStringLiteral("x"), 3, QStringLiteral("ab")));

    // The folder is kept as given, while the file part goes through the same cut at the first dot
    // as above.
    const ExportTarget t = exportTargetFromPath(QStringLiteral("/home/bhp/Obieg/raport.kopia.pdf"));
    EXPECT_EQ(QStringLiteral("/home/bhp/Obieg"), t.folder);
    EXPECT_EQ(QStringLiteral("raport"), t.baseName);
}

TEST(ExportNames, DialogTextsAndFilters) {
    EXPECT_EQ(QStringLiteral("Zapisz raport jako..."), exportDialogCaption());
    EXPECT_EQ(
        QStringLiteral("PDF Plik (Wysoka kompresja)|*.PDF|PDF Plik (Niska kompresja)|*.PDF|JPG Pliki|*.JPG|"
                       "BMP Pliki|*.BMP|EMF Pliki|*.EMF|WMF Pliki|*.WMF"),
        exportFilterText());
    const QStringList filters = exportNameFilters();
    ASSERT_EQ(6, filters.size());
    // This list counts from 0 while filter indexes count from 1, so entry 1 here is the kind that
    // index 2 selects.
    EXPECT_EQ(QStringLiteral("PDF Plik (Niska kompresja) (*.PDF)"), filters[1]);
    EXPECT_EQ(ExportKind::PdfLow, exportKindFromNameFilter(filters[1]));
    EXPECT_EQ(ExportKind::Wmf, exportKindFromNameFilter(filters[5]));
    EXPECT_EQ(ExportKind::PdfHigh, exportKindFromFilterIndex(kDefaultFilterIndex));
    // There are six kinds, so 7 is the first index past the end and gives no value instead of a
    // fallback kind.
    EXPECT_EQ(std::nullopt, exportKindFromFilterIndex(7));
    EXPECT_EQ(QStringLiteral("Ekportuj..."), exportProgressCaption());
    EXPECT_EQ(QStringLiteral("Strona... 3 z 10"), exportProgressText(3, 10));
}

TEST(ExportGeometry, PdfPageTakesTheReportsPaperAtAFixedResolution) {
    // Points are 1/72 inch: 210 / 25.4 * 72 is 595.3 and 297 / 25.4 * 72 is 841.9, each rounded to
    // the nearest whole point.
    EXPECT_EQ(QSize(595, 842), pdfPageSizePoints(kA4, false));
    EXPECT_EQ(QSize(842, 595), pdfPageSizePoints(kA4, true));
    // The flag decides which side is the longer one, whatever order the paper size comes in. Paper
    // that is already wide stays wide, and the next line turns it upright when the flag is off.
    EXPECT_EQ(QSize(842, 595), pdfPageSizePoints(QSizeF(297.0, 210.0), true)); // no double swap
    EXPECT_EQ(QSize(595, 842), pdfPageSizePoints(QSizeF(297.0, 210.0), false));
    EXPECT_EQ(QSize(612, 792), pdfPageSizePoints(QSizeF(215.9, 279.4), false)); // Letter
    EXPECT_EQ(150, exportRenderDpi(ExportKind::PdfHigh));
    EXPECT_EQ(200, exportRenderDpi(ExportKind::PdfLow));
    // The same rule in pixels: 297 / 25.4 * 150 is 1753.9, which rounds to 1754. At 200 dpi the
    // long side is 2338.6, so 2339.
    EXPECT_EQ(QSize(1240, 1754), pagePixelSize(kA4, false, 150));
    EXPECT_EQ(QSize(2339, 1654), pagePixelSize(kA4, true, 200));
}

TEST(ExportReport, LandscapePdfHasOneFullPageImagePerPageInBothModes) {
    // At 20 dpi the page is 234 x 165 pixels. The same size is searched for in the image list
    // further down, so the export must embed the pages unscaled.
    const QSize px = pagePixelSize(kA4, true, 20); // small pages keep the test quick
    for (ExportKind kind : {ExportKind::PdfHigh, ExportKind::PdfLow}) {
        SCOPED_TRACE(int(kind));
        // Two levels that do not exist yet, so the export has to create the whole path.
        const QString dir = test::freshDir(QStringLiteral("pdfexp")) + QStringLiteral("/nowy/folder");
        QList<int> progress;
        const ExportResult r =
            exportReport({pages(3, px), kA4, true, kind, dir, QStringLiteral("raport.kopia.pdf")},
                         [&](int page, int count) { progress << page * 10 + count; });
        ASSERT_TRUE(r.ok) << r.detail.toStdString();
        EXPECT_EQ(QStringLiteral("raport.pdf"), r.fileName);
        // Each call is packed as page * 10 + count, so 23 means page 2 of 3. The list checks
        // order, count and the absence of extra calls in one go.
        EXPECT_EQ(QList<int>({13, 23, 33}), progress);
        EXPECT_EQ(QStringList({QStringLiteral("raport.pdf")}),
                  entries(dir)); // folder created, nothing else left
        const QString path = dir + QStringLiteral("/raport.pdf");
        EXPECT_EQ(QStringList({path}), r.files);

        // With a first and last page given, pdfinfo prints one size line per page instead of a
        // single one for the document.
        const QString info =
            test::runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                      QStringLiteral("-l"), QStringLiteral("3"), path})
                .out;
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\n")))) << info.toStdString();
        for (int p = 1; p <= 3; ++p)
            EXPECT_TRUE(
                info.contains(QRegularExpression(QStringLiteral("Page\\s+%1 size:\\s+842 x 595 pts").arg(p))))
                << info.toStdString();

        // The two modes differ in how pixels are stored: PdfHigh as one 8-bit palette index per
        // pixel, PdfLow as three-channel JPEG.
        const QString list = test::runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).out;
        const QString color = kind == ExportKind::PdfHigh ? QStringLiteral("index\\s+1\\s+8\\s+image")
                                                          : QStringLiteral("rgb\\s+3\\s+8\\s+jpeg");
        // A match starts at a line break but does not consume the one that ends the row, so
        // neighbouring rows can all match. The captured digit is the page the image belongs to.
        const QRegularExpression row(QStringLiteral("\n\\s*(\\d)\\s+\\d+\\s+image\\s+%1\\s+%2\\s+%3")
                                         .arg(px.width())
                                         .arg(px.height())
                                         .arg(color));
        QList<int> imagePages;
        for (auto it = row.globalMatch(list); it.hasNext();)
            imagePages << it.next().captured(1).toInt();
        EXPECT_EQ(QList<int>({1, 2, 3}), imagePages) << list.toStdString();

        // qpdf exits with 0 only when it finds neither errors nor warnings in the file structure.
        const test::ToolRun check = test::runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
        EXPECT_EQ(0, check.exitCode) << check.out.toStdString();
    }
}

TEST(ExportReport, ImageFilesOnePerPageWithTheFirstPageNameHandedBack) {
    // 198 x 281 pixels at 24 dpi, large enough for the red corner to cover the pixel sampled
    // below.
    const QSize px = pagePixelSize(kA4, false, 24);
    for (ExportKind kind : {ExportKind::Jpg, ExportKind::Bmp, ExportKind::Emf, ExportKind::Wmf}) {
        const QString ext = exportExtension(kind);
        SCOPED_TRACE(ext.toStdString());
        const QString dir = test::freshDir(QStringLiteral("imgexp-") + ext);
        const ExportResult r =
            exportReport({pages(2, px), kA4, false, kind, dir, QStringLiteral("raport.pdf")});
        ASSERT_TRUE(r.ok) << r.detail.toStdString();
        EXPECT_EQ(QStringLiteral("raport00001.") + ext, r.fileName);
        EXPECT_EQ(QStringList({QStringLiteral("raport00001.") + ext, QStringLiteral("raport00002.") + ext}),
                  entries(dir));
        EXPECT_EQ(2, r.files.size());
        const QByteArray first = test::readAll(dir + u'/' + r.fileName);
        // Qt reads these two formats back, so pixels can be checked; for the metafiles only the
        // signature is looked at here.
        if (kind == ExportKind::Jpg || kind == ExportKind::Bmp) {
            QImageReader reader(dir + u'/' + r.fileName);
            EXPECT_EQ(kind == ExportKind::Jpg ? QByteArray("jpeg") : QByteArray("bmp"), reader.format());
            EXPECT_EQ(px, reader.size());
            const QImage img = reader.read();
            ASSERT_FALSE(img.isNull());
            // The red block spans an eighth of each side, 24 x 35 pixels, so (3, 3) lies well
            // inside it. The limits are loose because JPEG does not keep colours exactly.
            EXPECT_LT(qGreen(img.pixel(3, 3)), 60); // the red corner stays at the top left
            EXPECT_GT(qRed(img.pixel(3, 3)), 200);
        } else if (kind == ExportKind::Emf) {
            // The EMF signature " EMF" sits at byte 40 and is put together in little-endian order,
            // independent of the host.
            EXPECT_EQ(0x464D4520u, uint32_t(uint8_t(first[40])) | uint32_t(uint8_t(first[41])) << 8 |
                                       uint32_t(uint8_t(first[42])) << 16 |
                                       uint32_t(uint8_t(first[43])) << 24);
        } else {
            // The key 0x9AC6CDD7 of a placeable WMF, lowest byte first.
            EXPECT_TRUE(first.startsWith("\xD7\xCD\xC6\x9A"));
        }
    }
}

TEST(ExportReport, FailuresReturnFailureAndLeaveNoPartialFiles) {
    const QString root = test::freshDir(QStringLiteral("expfail"));
    // A regular file used as a parent folder makes creation fail whatever rights the account has,
    // which a read-only folder would not do for an administrator.
    QFile plain(root + QStringLiteral("/zwykly_plik"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QList<QImage> two = pages(2, QSize(40, 56));

    // A folder that cannot exist (under a regular file), for every kind.
    for (int k = 1; k <= 6; ++k) {
        // Indexes 1 to 6 all name a kind, so the optional can be read without a check.
        const ExportKind kind = *exportKindFromFilterIndex(k);
        const ExportResult r = exportReport(
            {two, kA4, false, kind, root + QStringLiteral("/zwykly_plik/sub"), QStringLiteral("raport")});
        EXPECT_FALSE(r.ok) << k;
        EXPECT_EQ(QStringLiteral("Błąd w trakcie eksportu raportu"), r.message);
        EXPECT_FALSE(r.detail.isEmpty());
    }

    // The PDF target is taken by a folder: nothing else appears beside it.
    const QString pdfDir = root + QStringLiteral("/pdf");
    // A folder already bearing the target's name cannot be replaced by a file, so the failure
    // comes at the target itself and not when the folder is prepared.
    QDir().mkpath(pdfDir + QStringLiteral("/raport.pdf"));
    ExportResult r = exportReport({two, kA4, false, ExportKind::PdfHigh, pdfDir, QStringLiteral("raport")});
    EXPECT_FALSE(r.ok);
    // Only the blocking folder is left, which also shows that no half-written PDF stayed next to
    // it.
    EXPECT_EQ(QStringList({QStringLiteral("raport.pdf")}), entries(pdfDir));

    // The second page's file is taken by a folder: the first page stays, no temporary files.
    const QString jpgDir = root + QStringLiteral("/jpg");
    QDir().mkpath(jpgDir + QStringLiteral("/raport00002.jpg"));
    r = exportReport({two, kA4, false, ExportKind::Jpg, jpgDir, QStringLiteral("raport")});
    EXPECT_FALSE(r.ok);
    // On failure the result still lists the files that were finished, so a caller can tell what is
    // on disk.
    EXPECT_EQ(QStringList({jpgDir + QStringLiteral("/raport00001.jpg")}), r.files);
    EXPECT_EQ(QStringList({QStringLiteral("raport00001.jpg"), QStringLiteral("raport00002.jpg")}),
              entries(jpgDir));

    // Nothing usable as a name, no pages, no paper size for a PDF.
    EXPECT_FALSE(exportReport({two, kA4, false, ExportKind::Bmp, root, QStringLiteral(".pdf")}).ok);
    EXPECT_FALSE(exportReport({{}, kA4, false, ExportKind::PdfHigh, root, QStringLiteral("raport")}).ok);
    EXPECT_FALSE(exportReport({two, QSizeF(), false, ExportKind::PdfLow, root, QStringLiteral("raport")}).ok);
    // Just the three entries this test made itself. The rejected requests above pointed at root
    // and must not have written there.
    EXPECT_EQ(QStringList({QStringLiteral("jpg"), QStringLiteral("pdf"), QStringLiteral("zwykly_plik")}),
              entries(root));
}

TEST(ExportReport, PagesAreRenderedWhenTheirTurnComesAndDroppedOnceWritten) {
    // 200 pages: a page image exists only while its page is in flight, however many pages there
    // are (the export once rendered them all into memory first).
    constexpr int kPages = 200;
    for (int threads : {1, 4}) {
        for (ExportKind kind :
             {ExportKind::PdfHigh, ExportKind::PdfLow, ExportKind::Jpg}) { // image kinds alike
            SCOPED_TRACE(std::to_string(threads) + " " + exportExtension(kind).toStdString());
            // A new counter for each run, declared before the export so that it outlives the pages
            // pointing to it.
            PageCounter counter;
            // Drawn once and copied for each page: the drawing does not matter here, only how many
            // copies exist together.
            const QImage drawn = test::reportPage(QSize(62, 88), 1);
            const QString dir = test::freshDir(QStringLiteral("many-%1-%2").arg(threads).arg(int(kind)));
            int lastProgress = 0;
            const ExportResult r = exportWith(threads, {kPages, [&](int) { return counter.page(drawn); }},
                                              kind, dir, false, [&](int page, int) { lastProgress = page; });
            ASSERT_TRUE(r.ok) << r.detail.toStdString();
            EXPECT_EQ(kPages, lastProgress);
            // Zero while the result is still in scope, so neither the workers nor the result keep
            // a page image.
            EXPECT_EQ(0, counter.live());
            EXPECT_GE(counter.peak(), 1);
            // One page per thread is the upper limit: with a single thread the next page may be
            // made only after the previous one is released.
            EXPECT_LE(counter.peak(), threads) << "pages held at once";
            // A PDF gathers all pages in one file, while JPG writes 200.
            EXPECT_EQ(kind == ExportKind::PdfHigh || kind == ExportKind::PdfLow ? 1 : kPages,
                      entries(dir).size());
            if (kind == ExportKind::PdfHigh) {
                const QString info =
                    test::runTool(QStringLiteral("pdfinfo"), {dir + QStringLiteral("/raport.pdf")}).out;
                EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+200\n"))))
                    << info.toStdString();
            }
        }
    }
}

TEST(ExportReport, AnyNumberOfThreadsWritesTheSameFiles) {
    // More pages than the ring of pages in flight, rendered from display lists on the workers.
    const std::vector<report::Page> display = displayPages(13);
    // The callback keeps a reference to display, which has to stay alive and unchanged during all
    // exports below. Several threads may call it at once; it only reads. Page n is element n - 1.
    const ExportPages rendered(
        13, [&display](int n) { return report::renderToImage(display[size_t(n - 1)], 30); });
    for (int k = 1; k <= 6; ++k) {
        const ExportKind kind = *exportKindFromFilterIndex(k);
        SCOPED_TRACE(exportExtension(kind).toStdString());
        QMap<QString, QByteArray> files[2];
        const int threads[2] = {1, 5};
        for (int t = 0; t < 2; ++t) {
            const QString dir = test::freshDir(QStringLiteral("same-%1-%2").arg(k).arg(threads[t]));
            // Index 2, PdfLow, is exported in landscape, so both orientations are compared across
            // thread counts.
            const ExportResult r = exportWith(threads[t], rendered, kind, dir, k == 2);
            ASSERT_TRUE(r.ok) << r.detail.toStdString();
            files[t] = folderBytes(dir);
        }
        // Indexes 1 and 2 are the PDF kinds with a single file; the others write one per page.
        EXPECT_EQ(k <= 2 ? 1 : 13, files[0].size());
        // Names are compared first. The loop below visits only the files of the first run and
        // would miss an extra one in the second.
        EXPECT_EQ(files[0].keys(), files[1].keys());
        for (auto it = files[0].cbegin(); it != files[0].cend(); ++it)
            EXPECT_TRUE(it.value() == files[1].value(it.key())) << it.key().toStdString();
    }
}

TEST(ExportReport, AFailedPageStopsTheExportAfterThePagesBeforeIt) {
    // Page 6 cannot be rendered: the image files before it stay, the PDF is not written and
    // leaves no temporary files, for one thread and for several.
    for (int threads : {1, 4}) {
        for (ExportKind kind : {ExportKind::PdfHigh, ExportKind::Bmp}) {
            SCOPED_TRACE(std::to_string(threads) + " " + exportExtension(kind).toStdString());
            const QString dir = test::freshDir(QStringLiteral("failpage-%1-%2").arg(threads).arg(int(kind)));
            // Must exist before the export starts, so that temporary files go to an empty folder
            // of their own, and stay until leftovers is read.
            const test::TmpDirGuard tmp(QStringLiteral("failpage-tmp-%1-%2").arg(threads).arg(int(kind)));
            // A null image is how a page callback reports failure. With four threads, pages after
            // 6 may already be rendered by the time it is noticed.
            const ExportResult r = exportWith(
                threads, {30, [](int n) { return n == 6 ? QImage() : test::reportPage(QSize(40, 56), n); }},
                kind, dir);
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(exportErrorMessage(), r.message);
            EXPECT_FALSE(r.detail.isEmpty());
            EXPECT_EQ(QStringList(), tmp.leftovers());
            if (kind == ExportKind::PdfHigh) {
                EXPECT_EQ(QStringList(), entries(dir));
                EXPECT_EQ(QStringList(), r.files);
            } else {
                QStringList five;
                for (int n = 1; n <= 5; ++n)
                    five << pageFileName(QStringLiteral("raport"), n, kind);
                // Exactly pages 1 to 5: even if a later page was ready sooner, no file beyond the
                // failed page may appear.
                EXPECT_EQ(five, entries(dir));
                EXPECT_EQ(5, r.files.size());
            }
        }
    }
}

namespace {

// A report of one numbered line per row and "Strona n / m" in its footer.
struct LongReport {
    report::Report r;
    report::TableDataSource rows{{QStringLiteral("NR")}};
    explicit LongReport(int count) {
        for (int i = 1; i <= count; ++i) rows.addRow({i});
        r.setDataSource(&rows);
        r.addBand(report::BandType::Detail, QStringLiteral("Detail"), 20)
            ->addField(QStringLiteral("eNr"), QStringLiteral("NR"), 0, 2, 100, 16);
        report::Band* f = r.addBand(report::BandType::PageFooter, QStringLiteral("Stopka"), 20);
        report::Label* str = f->addLabel(QStringLiteral("qrlStr"), 600, 2, 110, 16);
        // The footer asks for the total while a page is being printed, so this report needs its
        // page count before its last page exists.
        f->onBeforePrint = [this, str](report::Band&, bool&) {
            str->setCaption(QStringLiteral("Strona %1 / %2").arg(r.pageNumber()).arg(r.pageCount()));
        };
    }
};

} // namespace

TEST(ExportReport, AStreamedExportHoldsOnePageAtATime) {
    LongReport l(1500);
    const QString dir = test::freshDir(QStringLiteral("streamed"));
    size_t held = 0;
    int calls = 0;
    // No pages and no paper size are given: in a streamed export both come from the report.
    ExportRequest req;
    req.kind = ExportKind::Jpg;
    req.folder = dir;
    req.fileName = QStringLiteral("lista");
    const ExportResult r = exportReportStreamed(l.r, req, [&](int page, int count) {
        // Sampled at each progress call, so held ends up as the largest number of pages the report
        // kept at any of those moments.
        held = std::max(held, l.r.pages().size());
        // Counting along proves that pages are reported from 1 upwards with no gap or repeat.
        EXPECT_EQ(++calls, page);
        EXPECT_EQ(l.r.pageCount(), count);
    });
    ASSERT_TRUE(r.ok) << r.detail.toStdString();
    const int pagesMade = l.r.pageCount();
    // Guards the test itself: with only a page or two, holding one at a time would prove little.
    EXPECT_GT(pagesMade, 20);
    EXPECT_EQ(calls, pagesMade);
    EXPECT_EQ(r.files.size(), pagesMade);
    EXPECT_EQ(r.fileName, QStringLiteral("lista00001.jpg"));
    // The report kept no more than the page being filled; none at the end.
    EXPECT_LE(held, 1u);
    EXPECT_TRUE(l.r.pages().empty());

    // A PDF: one page each, the report's own paper.
    LongReport k(120);
    // The request is reused with only its kind changed, so lista.pdf lands in the same folder as
    // the JPG files.
    req.kind = ExportKind::PdfHigh;
    const ExportResult p = exportReportStreamed(k.r, req);
    ASSERT_TRUE(p.ok) << p.detail.toStdString();
    const QString info = test::runTool(QStringLiteral("pdfinfo"), {dir + QStringLiteral("/lista.pdf")}).out;
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\n").arg(k.r.pageCount()))))
        << info.toStdString();
    EXPECT_EQ(0, test::runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), dir + QStringLiteral("/lista.pdf")})
                     .exitCode);

    // An empty report exports nothing.
    LongReport pusty(0);
    // With no rows and printing of empty reports turned off there is no page at all, and that
    // counts as a failed export, not as an empty success.
    pusty.r.setPrintIfEmpty(false);
    EXPECT_FALSE(exportReportStreamed(pusty.r, req).ok);
}
