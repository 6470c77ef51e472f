// Rendering prepared pages to images and printing them.

#include "platform/report/inspect.h"
#include "platform/report/print.h"
#include "platform/report/render.h"
#include "platform/report/report.h"
#include "report_fixtures.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace kelm::report;
using namespace Qt::StringLiterals;

namespace {

// Darkest pixel value (0 black .. 255 white) inside a rectangle of an image.
int darkest(const QImage& img, const QRect& r) {
    // Starts from white, so an empty rectangle gives 255. QRect's right() and bottom() are the
    // last pixels inside it, hence the inclusive loops. The rectangle has to lie within the image,
    // as nothing is clipped here.
    int best = 255;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            best = std::min(best, qGray(img.pixel(x, y)));
    return best;
}

// Gives an empty string when the tool cannot be started or does not finish within 20 seconds; the
// caller takes that as "not available".
QString pdfInfo(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    if (!p.waitForFinished(20000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// Probes the rendered pixels at places computed from the layout. With zero margins, control
// positions are page positions, which keeps that arithmetic to a single scale factor.
TEST(ReportOutput, PagesRenderAtAnyResolution) {
    Report r;
    r.setMargins(0, 0, 0, 0);
    Band* t = r.addBand(BandType::Title, QStringLiteral("T"), 200);
    auto* box = t->addShape(QStringLiteral("box"), Shape::Kind::Rectangle, 96, 96, 96, 48);
    box->setFill(Qt::black);
    box->setPen(Qt::black, 0);
    auto* l = t->addLabel(QStringLiteral("l"), 300, 96, 300, 40, QStringLiteral("MMMMMMMM"));
    l->setFont(reportFont(QStringLiteral("Arial"), 20, true));
    const auto& pages = r.prepare();

    // Sizes are the A4 dimensions rounded to whole pixels: 210 / 25.4 * 150 = 1240.2 gives 1240,
    // and 297 / 25.4 * 96 = 1122.5 gives 1123.
    struct Case {
        double dpi;
        QSize size;
    } cases[] = {{150, {1240, 1754}}, {96, {794, 1123}}, {300, {2480, 3508}}};
    for (const Case& c : cases) {
        const QImage img = renderToImage(pages[0], c.dpi);
        EXPECT_EQ(c.size, img.size()) << c.dpi;
        // Layout pixels are 1/96 inch, so at 150 dpi one of them is 1.5625 image pixels. The box
        // probe stays 2 pixels inside the edges, which can fall between whole pixels.
        const double s = c.dpi / 96;
        // The box covers one by a half inch from one inch in, at every resolution.
        EXPECT_EQ(0, darkest(img, QRect(int(96 * s) + 2, int(96 * s) + 2, int(96 * s) - 4, int(48 * s) - 4)))
            << c.dpi;
        // A small patch just off the lower left corner of the box, which ends at 144, has to stay
        // white.
        EXPECT_EQ(255, darkest(img, QRect(int(96 * s) - 6, int(150 * s), 4, 4))) << c.dpi;
        // The text lands inside its control and not below it.
        EXPECT_LT(darkest(img, QRect(int(300 * s), int(96 * s), int(300 * s), int(40 * s))), 80) << c.dpi;
        // The label ends at 96 + 40 = 136, so a strip starting at 140 catches text that runs out
        // below it.
        EXPECT_EQ(255, darkest(img, QRect(int(300 * s), int(140 * s), int(300 * s), int(20 * s)))) << c.dpi;
    }
    // The text scales with the resolution: its dark width at 300 dpi is about twice that at 150.
    auto inkWidth = [&](double dpi) {
        const QImage img = renderToImage(pages[0], dpi);
        const double s = dpi / 96;
        // These start values are replaced by the first dark pixel. With no ink at all the result
        // is negative, which fails the comparisons below.
        int minX = img.width(), maxX = -1;
        for (int y = int(96 * s); y < int(136 * s); ++y)
            for (int x = int(300 * s); x < int(600 * s); ++x)
                if (qGray(img.pixel(x, y)) < 128) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
        return maxX - minX;
    };
    const double ratio = double(inkWidth(300)) / inkWidth(150);
    EXPECT_NEAR(2.0, ratio, 0.05);
    // The measured text width is in layout pixels, so it is scaled to 150 dpi. Ink does not fill
    // the full advance of the outer letters, hence a relative tolerance.
    const double expected = textWidthPx(QStringLiteral("MMMMMMMM"), l->font()) * 150 / 96;
    EXPECT_NEAR(expected, inkWidth(150), expected * 0.06);
}

// A framed cell is one item: its sides are drawn, and dumped, as the rules it stands for would
// be (one per side, after the text, in the frame's pen), at any resolution.
TEST(ReportOutput, AFramedCellDrawsItsSidesAsTheRulesItStandsFor) {
    // Both pages are built by hand, without a report: one with framed cells, the other with the
    // same cells unframed and a separate line for each side.
    Page framed{.number = 1, .size = QSizeF(400, 300), .units = Units::Pixels, .items = {}};
    Page ruled = framed;
    // Neighbouring cells share edges: the second leaves out its left side, since the first already
    // draws one at x = 130. The last cell has fractional coordinates, where rounding differences
    // would show.
    struct Cell {
        QRectF rect;
        bool left, top, right, bottom;
        QColor color;
        double width;
        Qt::PenStyle style;
        QColor background;
    } cells[] = {
        {{10, 10, 120, 30}, true, true, true, true, Qt::black, 1, Qt::SolidLine, {}},
        {{130, 10, 80, 30}, false, true, true, true, Qt::red, 2, Qt::DashLine, QColor(206, 227, 206)},
        {{10, 40, 200, 40}, true, false, false, true, Qt::blue, 0.5, Qt::DotLine, {}},
        {{215.5, 40.25, 60, 17}, false, false, true, false, Qt::black, 3, Qt::SolidLine, Qt::yellow},
    };
    for (const Cell& c : cells) {
        TextItem t;
        t.rect = c.rect;
        t.text = u"Wartość 12,5"_s;
        t.font = reportFont(u"Arial"_s, 9);
        t.lines = {{t.text, QPointF(2, fontMetrics(t.font).ascent)}};
        t.color = Qt::black;
        t.background = c.background;
        t.control = u"lKomorka"_s;
        t.band = u"Wiersz"_s;
        // Must come before the frame is set: the copy stored here has no frame, and its sides
        // follow as separate items. Text first, then sides, is also the order the framed item has
        // to reproduce.
        ruled.items.emplace_back(t);
        t.frame = {.left = c.left, .top = c.top, .right = c.right, .bottom = c.bottom, .style = c.style,
                   .color = c.color, .width = c.width};
        forEachSide(t.rect, t.frame, [&](const QLineF& side) {
            ruled.items.emplace_back(LineItem{side, c.color, c.width, c.style, t.control, t.band});
        });
        framed.items.emplace_back(t);
    }
    EXPECT_EQ(dumpPage(ruled), dumpPage(framed));
    // The cells have 4, 3, 2 and 1 sides, so both counts come to 10.
    EXPECT_EQ(std::count_if(ruled.items.begin(), ruled.items.end(),
                            [](const PageItem& i) { return std::holds_alternative<LineItem>(i); }),
              std::ssize(drawnLines(framed)));
    for (const double dpi : {96.0, 150.0, 300.0}) {
        const QImage a = renderToImage(ruled, dpi), b = renderToImage(framed, dpi);
        // Compares whole images, so a side shifted by one pixel at any of these resolutions fails.
        EXPECT_EQ(a, b) << dpi;
        // Two blank images would be equal as well, so the comparison alone would prove nothing.
        EXPECT_LT(darkest(b, QRect(QPoint(0, 0), b.size())), 50) << dpi; // something is drawn
    }
}

// Width and height are those of the portrait page at 150 dpi, exchanged.
TEST(ReportOutput, LandscapePageImage) {
    Report r;
    r.setOrientation(Orientation::Landscape);
    r.addBand(BandType::Title, QStringLiteral("T"), 10);
    EXPECT_EQ(QSize(1754, 1240), renderToImage(r.prepare()[0], 150).size());
}

// Prints pages 2 and 3 of three to a file and reads the result back with an outside tool.
TEST(ReportOutput, PrintsThePageRangeAsA4Pdf) {
    kelm::report::testing::StaffReport s;
    s.r.prepareWithPageCount();
    const QString file = kelm::test::freshDir(QStringLiteral("print")) + QStringLiteral("/wydruk.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    setupPrinter(printer, PageSize::A4, Orientation::Portrait);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    // Asserted before the tool is consulted, so a failed print is reported even on a machine
    // without it.
    ASSERT_TRUE(printPages(s.r.pages(), printer));
    const QString info = pdfInfo(file);
    if (info.isEmpty()) GTEST_SKIP() << "pdfinfo not available";
    // The newline in the pattern keeps a count such as 20 from matching.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
}

// Goes through the print question twice, first refused and then accepted, with a scripted answer
// in place of a dialog.
TEST(ReportOutput, PrintingAsksThroughThePrompter) {
    kelm::report::testing::StaffReport s;
    s.r.setOrientation(Orientation::Landscape);
    s.r.prepareWithPageCount();
    const QString dir = kelm::test::freshDir(QStringLiteral("printdlg"));
    for (const bool accept : {false, true}) {
        // A new guard for each round, so the single call expected below is that round's own.
        kelm::test::PrompterGuard g;
        g->expect(kelm::ui::PromptKind::Print, accept ? kelm::ui::Answer::Ok : kelm::ui::Answer::Cancel);
        const QString file = dir + (accept ? QStringLiteral("/tak.pdf") : QStringLiteral("/nie.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        EXPECT_EQ(accept, printReport(s.r, nullptr, &printer));
        EXPECT_EQ(accept, QFile::exists(file));
        // Holds in the refused round too, so the printer takes over the report's orientation
        // whatever the answer is.
        EXPECT_EQ(QPageLayout::Landscape, printer.pageLayout().orientation());
        ASSERT_EQ(1, g->calls.size());
        EXPECT_EQ(&printer, g->calls[0].printer);
    }
}

TEST(ReportOutput, GoldenComparisonNamesTheDifferenceAndTheFix) {
    // The comparison depends on this variable, so it is removed for the test and its old value
    // kept.
    const QByteArray update = qgetenv("KELM_UPDATE_GOLDEN");
    qunsetenv("KELM_UPDATE_GOLDEN");
    // Restores the variable on each way out, including a failed ASSERT. A null value means it was
    // not set before, which differs from being set to nothing.
    const auto restore = qScopeGuard([&] {
        if (!update.isNull()) qputenv("KELM_UPDATE_GOLDEN", update);
    });
    const QString path = kelm::test::freshDir(QStringLiteral("golden")) + QStringLiteral("/g.txt");
    // The folder is fresh, so no golden file exists yet: that has to fail and name the variable,
    // not pass silently.
    GoldenResult missing = compareWithGolden(QStringLiteral("page 1: a\n"), path);
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.message.contains(QStringLiteral("KELM_UPDATE_GOLDEN=1")));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("page 1: a\npage 1: b\n");
    // Closing writes out the buffered text before the comparison opens the same file.
    f.close();
    EXPECT_TRUE(compareWithGolden(QStringLiteral("page 1: a\npage 1: b\n"), path).ok);
    GoldenResult diff = compareWithGolden(QStringLiteral("page 1: a\npage 1: c\n"), path);
    EXPECT_FALSE(diff.ok);
    EXPECT_TRUE(diff.message.contains(QStringLiteral("line 2"))) << diff.message.toStdString();
    EXPECT_TRUE(diff.message.contains(QStringLiteral("page 1: c")));
}
