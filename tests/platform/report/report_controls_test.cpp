// Controls: text placement, fields and formats, system data, fonts, shapes, frames,
// images and rich text.

#include "platform/report/inspect.h"
#include "platform/report/report.h"
#include "platform/ui/polish_language.h"
#include "platform/ui/tcolor.h"
#include "support/printers.h"
#include "support/test_env.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <gtest/gtest.h>

using namespace kelm::report;

namespace {

// One band (a title) at the top-left of the usable area: positions are band positions.
struct OneBand {
    // The address of b.r is taken from outside and band comes from r, so one OneBand is one report
    // with a single band, and a test that needs a fresh page makes a fresh OneBand.
    Report r;
    Band* band;
    OneBand() {
        r.setMargins(0, 0, 0, 0);
        // A fixed print time makes date and time fields predictable: SystemDataAndHiddenControls
        // expects exactly 2009-01-10 14:05:09.
        r.setPrintDate(QDateTime(QDate(2009, 1, 10), QTime(14, 5, 9)));
        band = r.addBand(BandType::Title, QStringLiteral("Title"), 120);
    }
    // Prepares the report again on each call and returns a reference into it. Controls have to be
    // set up before the call, and the reference must not be used after b is gone.
    const Page& page() {
        r.prepare();
        return r.pages().at(0);
    }
    // Copies out the page items that hold a T, in page order, so an index such as items[0] relies
    // on the order in which the controls were put on the page. It does not prepare the report:
    // call page() first.
    template <typename T> std::vector<T> items() {
        std::vector<T> out;
        for (const PageItem& i : r.pages().at(0).items)
            if (const T* t = std::get_if<T>(&i)) out.push_back(*t);
        return out;
    }
};

} // namespace

TEST(ReportControls, ArialAndCourierNewBecomeTheirLiberationTwins) {
    EXPECT_EQ(QStringLiteral("Liberation Sans"), mapFontFamily(QStringLiteral("Arial")));
    EXPECT_EQ(QStringLiteral("Liberation Mono"), mapFontFamily(QStringLiteral("Courier New")));
    EXPECT_EQ(QStringLiteral("Liberation Sans"), mapFontFamily(QStringLiteral("MS Sans Serif")));
    const QFont f = reportFont(QStringLiteral("Courier New"), 8, true);
    EXPECT_EQ(QStringLiteral("Liberation Mono"), QFontInfo(f).family()); // installed, not a fallback
    EXPECT_TRUE(f.bold());
    EXPECT_EQ(QStringLiteral("Liberation Sans"), QFontInfo(Report().font()).family());
    // At 96 pixels per inch 8 pt is 8 * 96 / 72 = 10.67 pixels, rounded to 11. The minus sign
    // follows the Delphi convention for a height given by the characters rather than the whole
    // line cell.
    EXPECT_EQ(-11, delphiFontHeight(reportFont(QStringLiteral("Arial"), 8)));
    // Fixed pitch: every character of Courier New is equally wide.
    const QFont mono = reportFont(QStringLiteral("Courier New"), 10);
    // The narrowest and widest letters, ten of each, would differ by many pixels in a proportional
    // font, so this also catches a silent fallback to one.
    EXPECT_NEAR(textWidthPx(QStringLiteral("iiiiiiiiii"), mono),
                textWidthPx(QStringLiteral("WWWWWWWWWW"), mono), 0.01);
}

// Widths are kept per font for the texts measured again: each is the font's own, alternating
// fonts, past the number kept and after letting them go.
TEST(ReportControls, TextWidthsKeptAreEachFontsOwn) {
    // The first two fonts differ only in weight. Widths kept by family and size alone would give
    // the bold text the regular width.
    const QList<QFont> fonts{reportFont(QStringLiteral("Arial"), 8), reportFont(QStringLiteral("Arial"), 8, true),
                             reportFont(QStringLiteral("Courier New"), 10)};
    // Pairs that are easy to confuse: the same word with and without a trailing blank, which has
    // its own advance, then an empty text and letters outside ASCII.
    const QStringList words{QStringLiteral("Stanowisko"), QStringLiteral("Stanowisko "), QStringLiteral("WWW"),
                            QString(), QStringLiteral("ąę 12,5")};
    // Compares with a fresh measurement by Qt on the reference device. The comparison is exact, so
    // a kept width has to be the very same double, not a rounded one.
    auto check = [&](const char* when) {
        // The second round asks again for texts already measured, so it can be answered from the
        // kept widths. Fonts form the innermost loop so that the font changes between any two
        // measurements.
        for (int round = 0; round < 2; ++round)
            for (const QString& w : words)
                for (const QFont& f : fonts)
                    EXPECT_EQ(QFontMetricsF(f, referenceDevice()).horizontalAdvance(w), textWidthPx(w, f))
                        << when << ' ' << w.toStdString() << ' ' << describeFont(f).toStdString();
    };
    check("first");
    // The numbers are all different and go to the first font only, so the check that follows
    // covers one font that was flooded and two that were not.
    for (int i = 0; i < 10000; ++i) // more texts than a font keeps
        textWidthPx(QString::number(i), fonts[0]);
    check("after many");
    // After this the widths have to be measured anew, and the results must not differ from those
    // before.
    forgetMeasuredTexts();
    check("after letting go");
}

TEST(ReportControls, LineBreaksAndLineCounts) {
    // A line feed followed by a carriage return is one break, not two, so no empty line appears
    // between the two parts.
    EXPECT_EQ((QStringList{QStringLiteral("tel. 1"), QStringLiteral("fax 2")}),
              splitLines(QStringLiteral("tel. 1\n\rfax 2")));
    // A break at the very end closes the last line and adds no empty one after it, while an empty
    // line in the middle, as in the next case, is kept.
    EXPECT_EQ((QStringList{QStringLiteral("a"), QStringLiteral("b")}),
              splitLines(QStringLiteral("a\r\nb\r\n")));
    EXPECT_EQ((QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}),
              splitLines(QStringLiteral("a\r\n\r\nb")));
    // An empty text gives a list with one empty line, not an empty list, so a caller can count on
    // a first line here.
    EXPECT_EQ(QStringList{QString()}, splitLines(QString()));
    const QFont f = reportFont(QStringLiteral("Arial"), 10);
    EXPECT_EQ(1, lineCount(QStringLiteral("krótki"), f, 200));
    EXPECT_EQ(2, lineCount(QStringLiteral("krótki\r\ndrugi"), f, 200));
    // A word longer than the width is broken.
    EXPECT_GE(lineCount(QString(60, u'x'), f, 100), 3);
    // Millimetres: 50 mm is 189 pixels.
    EXPECT_EQ(lineCount(QStringLiteral("słowo ").repeated(20), f, 189),
              lineCount(QStringLiteral("słowo ").repeated(20), f, 50, Units::Millimetres));
}

TEST(ReportControls, AlignmentAndAutoSizeKeepTheirAnchor) {
    OneBand b;
    // The right edge is the anchor: 615 + 100 = 715. Auto-sizing changes the width to that of the
    // text and moves the left edge to 715 - w.
    auto* right = b.band->addLabel(QStringLiteral("qrlStr"), 615, 0, 100, 16, QStringLiteral("Strona 2 / 3"));
    right->setAlignment(Qt::AlignRight);
    right->setAutoSize(true);
    // Here the middle is the anchor: 307 + 100 / 2 = 357, whatever width the text takes.
    auto* centred =
        b.band->addLabel(QStringLiteral("qrlStrC"), 307, 20, 100, 16, QStringLiteral("Strona 2 / 3"));
    centred->setAlignment(Qt::AlignHCenter);
    centred->setAutoSize(true);
    auto* left = b.band->addLabel(QStringLiteral("l"), 10, 40, 300, 16, QStringLiteral("Strona 2 / 3"));
    const Page& p = b.page();
    // The labels set no font of their own, so the report's font is the one to measure with.
    const double w = textWidthPx(QStringLiteral("Strona 2 / 3"), b.r.font());
    const auto r = findText(p, QStringLiteral("qrlStr"))->rect;
    EXPECT_NEAR(715, r.right(), 0.01);
    EXPECT_NEAR(w, r.width(), 0.01);
    const auto c = findText(p, QStringLiteral("qrlStrC"))->rect;
    EXPECT_NEAR(357, c.center().x(), 0.01);
    EXPECT_NEAR(w, c.width(), 0.01);
    // Without auto-size the box keeps its 300 pixels even though the text is narrower.
    EXPECT_NEAR(300, findText(p, QStringLiteral("l"))->rect.width(), 0.01);
    (void)left;
    // A right-aligned line ends at the right edge of a fixed-width control.
    auto items = b.items<TextItem>();
    EXPECT_NEAR(0, items[0].lines[0].pos.x(), 0.01); // auto-sized: the text fills the box
}

TEST(ReportControls, DataFieldsFormatsHooksAndOwnSources) {
    OneBand b;
    // The report is given only the address of the table, so the table has to live until the page
    // has been prepared.
    TableDataSource card({QStringLiteral("ZMPOZ"), QStringLiteral("DATAPOM"), QStringLiteral("TERMNASTBAD"),
                          QStringLiteral("OPIS")},
                         {{85.3, QDate(2009, 1, 10), QDate(9999, 1, 1), QStringLiteral("hala")}});
    TableDataSource other({QStringLiteral("IDENT")}, {{QStringLiteral("K/12")}});
    b.r.setDataSource(&card);
    b.band->addField(QStringLiteral("eZmpoz"), QStringLiteral("ZMPOZ"), 0, 0, 100, 16);
    // The same column as the field above, to show that the format belongs to the control: 85.3
    // prints as 85.30 here and unchanged there.
    b.band->addField(QStringLiteral("eZmpoz2"), QStringLiteral("ZMPOZ"), 0, 16, 100, 16)
        ->setDisplayFormat(QStringLiteral("0.00"));
    b.band->addField(QStringLiteral("eData"), QStringLiteral("DATAPOM"), 0, 32, 100, 16);
    b.band->addField(QStringLiteral("eData2"), QStringLiteral("DATAPOM"), 0, 48, 100, 16)
        ->setDisplayFormat(QStringLiteral("dd.mm.yyyy"));
    // The hook receives the raw field value, not formatted text, and what it returns is printed.
    // That lets it compare dates and print words for 9999-01-01, which stands for no deadline.
    b.band->addField(QStringLiteral("eTermin"), QStringLiteral("TERMNASTBAD"), 0, 64, 100, 16)
        ->setTextHook([](const QVariant& v) {
            return v.toDate() == QDate(9999, 1, 1) ? QStringLiteral("bez terminu*")
                                                   : v.toDate().toString(Qt::ISODate);
        });
    // IDENT exists only in the second table, so K/12 can reach the page only if the field's own
    // source goes before the report's.
    auto* ident = b.band->addField(QStringLiteral("eIdent"), QStringLiteral("IDENT"), 0, 80, 100, 16);
    ident->setDataSource(&other);
    // No source has this column. The field still gets its item on the page, with an empty text,
    // and preparing goes on.
    b.band->addField(QStringLiteral("eBrak"), QStringLiteral("NIEMA"), 0, 96, 100, 16);
    const Page& p = b.page();
    EXPECT_EQ(QStringLiteral("85.3"), findText(p, QStringLiteral("eZmpoz"))->text);
    EXPECT_EQ(QStringLiteral("85.30"), findText(p, QStringLiteral("eZmpoz2"))->text);
    EXPECT_EQ(QStringLiteral("2009-01-10"), findText(p, QStringLiteral("eData"))->text);
    EXPECT_EQ(QStringLiteral("10.01.2009"), findText(p, QStringLiteral("eData2"))->text);
    EXPECT_EQ(QStringLiteral("bez terminu*"), findText(p, QStringLiteral("eTermin"))->text);
    EXPECT_EQ(QStringLiteral("K/12"), findText(p, QStringLiteral("eIdent"))->text);
    EXPECT_EQ(QString(), findText(p, QStringLiteral("eBrak"))->text);
}

TEST(ReportControls, NumbersKeepTheDecimalPointUnderThePolishLocale) {
    kelm::ui::installPolishLanguage(); // widgets with the decimal comma
    // Checks the premise: if the default locale still used a point, the expectations below would
    // pass without proving anything.
    ASSERT_EQ(QStringLiteral(","), QLocale().decimalPoint());
    OneBand b;
    TableDataSource card({QStringLiteral("ZMPOZ")}, {{85.3}});
    b.r.setDataSource(&card);
    b.band->addField(QStringLiteral("eZmpoz"), QStringLiteral("ZMPOZ"), 0, 0, 100, 16);
    b.band->addField(QStringLiteral("eZmpoz2"), QStringLiteral("ZMPOZ"), 0, 16, 100, 16)
        ->setDisplayFormat(QStringLiteral("0.00"));
    const Page& p = b.page();
    EXPECT_EQ(QStringLiteral("85.3"), findText(p, QStringLiteral("eZmpoz"))->text);
    EXPECT_EQ(QStringLiteral("85.30"), findText(p, QStringLiteral("eZmpoz2"))->text);
    // The default locale belongs to the whole process, so it is put back for the tests that run
    // after this one.
    QLocale::setDefault(QLocale::c());
}

TEST(ReportControls, SystemDataAndHiddenControls) {
    OneBand b;
    b.band->addSystemData(QStringLiteral("sNr"), SystemData::Kind::PageNumber, 0, 0, 100, 16)
        ->setPrefix(QStringLiteral("Strona "));
    b.band->addSystemData(QStringLiteral("sData"), SystemData::Kind::Date, 0, 16, 100, 16);
    b.band->addSystemData(QStringLiteral("sCzas"), SystemData::Kind::DateTime, 0, 32, 200, 16);
    b.band->addLabel(QStringLiteral("lUkryty"), 0, 48, 100, 16, QStringLiteral("ukryty"))->setVisible(false);
    const Page& p = b.page();
    // Three texts from four controls: the invisible label leaves no item at all, not an empty one.
    // The expected order is that in which the controls were added.
    EXPECT_EQ((QStringList{QStringLiteral("Strona 1"), QStringLiteral("2009-01-10"),
                           QStringLiteral("2009-01-10 14:05:09")}),
              pageTexts(p));
}

TEST(ReportControls, ColoursFontsAndBackgroundsReachThePage) {
    OneBand b;
    auto* l = b.band->addLabel(QStringLiteral("qrlRyzyko"), 10, 10, 200, 16, QStringLiteral("duże"));
    // In a BGR integer red is the lowest byte, so 255 is pure red. Read as RGB it would come out
    // blue.
    l->setColor(kelm::ui::toQColor(255)); // red as a BGR integer
    l->setFont(reportFont(QStringLiteral("Arial"), 12, true));
    // 13558734 is 0xCEE3CE: blue 206, green 227, red 206. Being the same in both byte orders, it
    // cannot show a swap; the text colour above does that.
    l->setBackground(kelm::ui::toQColor(13558734));
    const Page& p = b.page();
    const auto t = findText(p, QStringLiteral("qrlRyzyko"));
    ASSERT_TRUE(t);
    EXPECT_EQ(QColor(255, 0, 0), t->color);
    EXPECT_EQ(QStringLiteral("Liberation Sans 12 bold"), describeFont(t->font));
    const auto items = b.items<TextItem>();
    EXPECT_EQ(QColor(206, 227, 206), items[0].background);
    // One line per item: page, position and size, text, font, text colour, and the background
    // after "on".
    EXPECT_EQ(QStringLiteral("page 1: 10,10,200,16 'duże' Liberation Sans 12 bold #ff0000 on #cee3ce\n"),
              dumpPage(p));
}

TEST(ReportControls, ShapesAndFramesBecomeRectanglesAndLines) {
    OneBand b;
    auto* box = b.band->addShape(QStringLiteral("QRShape2"), Shape::Kind::Rectangle, 0, 0, 300, 40);
    // 15987699 is 0xF3F3F3, which gives 243 for each channel.
    box->setFill(kelm::ui::toQColor(15987699));
    box->setPen(Qt::black, 2);
    // A horizontal line shape is drawn at half the height of its box: 50 + 10 / 2 = 55, over the
    // full width. The vertical one below runs at 100 + 10 / 2 = 105, from 60 to 60 + 40 = 100.
    b.band->addShape(QStringLiteral("lPozioma"), Shape::Kind::HorLine, 0, 50, 300, 10)->setPen(Qt::blue);
    b.band->addShape(QStringLiteral("lPion"), Shape::Kind::VertLine, 100, 60, 10, 40);
    auto* framed = b.band->addLabel(QStringLiteral("lRamka"), 0, 100, 100, 16, QStringLiteral("x"));
    // Each side of a frame is switched on separately and becomes a line of its own. With top and
    // right left off, this label adds two lines.
    framed->frame().left = true;
    framed->frame().bottom = true;
    framed->frame().color = Qt::red;
    b.page();
    const auto shapes = b.items<ShapeItem>();
    // Only the rectangle stays a shape; the line shapes reach the page as lines, together with the
    // frame sides.
    ASSERT_EQ(1u, shapes.size());
    EXPECT_EQ(QRectF(0, 0, 300, 40), shapes[0].rect);
    EXPECT_EQ(QColor(243, 243, 243), shapes[0].fill);
    EXPECT_EQ(2, shapes[0].penWidth);
    const auto lines = drawnLines(b.r.pages().at(0));
    // Two line shapes and two frame sides. The checks below also fix the order: controls as added,
    // and within the frame the bottom before the left side.
    ASSERT_EQ(4u, lines.size());
    EXPECT_EQ(QLineF(0, 55, 300, 55), lines[0].line); // through the middle
    EXPECT_EQ(QColor(Qt::blue), lines[0].color);
    EXPECT_EQ(QLineF(105, 60, 105, 100), lines[1].line);
    EXPECT_EQ(QLineF(0, 116, 100, 116), lines[2].line); // bottom side of the frame
    EXPECT_EQ(QLineF(0, 100, 0, 116), lines[3].line);   // left side
    EXPECT_EQ(QColor(Qt::red), lines[3].color);
}

TEST(ReportControls, ImagesFitStretchAndCentre) {
    // Fit scales by the smaller of the two ratios and centres the rest. For 400 × 100 that is
    // min(200 / 400, 100 / 100) = 0.5, so 200 × 50 at y = (100 - 50) / 2 = 25. For 50 × 40 it is
    // min(4, 2.5) = 2.5, so 125 × 100 at x = 3 + (200 - 125) / 2 = 40.5.
    struct Case {
        QSize picture;
        Image::Mode mode;
        QRectF target; // in a 200 × 100 box at (3, 0)
    } cases[] = {
        {{400, 100}, Image::Mode::Fit, {3, 25, 200, 50}},  // wide logo: full width, centred vertically
        {{100, 200}, Image::Mode::Fit, {78, 0, 50, 100}},  // tall logo: full height, centred
        {{50, 40}, Image::Mode::Fit, {40.5, 0, 125, 100}}, // small ones grow to the box
        {{50, 40}, Image::Mode::Normal, {3, 0, 50, 40}},   // natural size at the top-left
        {{50, 40}, Image::Mode::Centre, {78, 30, 50, 40}},
        {{400, 100}, Image::Mode::Stretch, {3, 0, 200, 100}},
    };
    for (const Case& c : cases) {
        // A new report for each case, so that the page holds exactly one image.
        OneBand b;
        QImage pic(c.picture, QImage::Format_RGB32);
        pic.fill(Qt::darkGreen);
        Image* img = b.band->addImage(QStringLiteral("qrLogo"), 3, 0, 200, 100);
        img->setImage(pic);
        img->setMode(c.mode);
        b.page();
        const auto images = b.items<ImageItem>();
        ASSERT_EQ(1u, images.size());
        EXPECT_EQ(c.target, images[0].target) << static_cast<int>(c.mode) << ' ' << c.picture.width();
        // The item carries both rectangles: target is where the picture is drawn, rect stays the
        // control's box in every mode.
        EXPECT_EQ(QRectF(3, 0, 200, 100), images[0].rect);
    }
}

TEST(ReportControls, AMissingPictureFileIsReportedToTheCaller) {
    OneBand b;
    Image* img = b.band->addImage(QStringLiteral("qrLogo"), 3, 0, 200, 100);
    EXPECT_FALSE(img->loadFile(kelm::test::tempDir() + QStringLiteral("/brak.bmp")));
    EXPECT_FALSE(img->errorString().isEmpty());
    // An empty path counts as a failure with a message too, not as a request for no picture.
    EXPECT_FALSE(img->loadFile(QString()));
    EXPECT_FALSE(img->errorString().isEmpty());
    b.page();
    // A control without a picture puts nothing on the page, and the failed loads do not stop the
    // report from being prepared.
    EXPECT_TRUE(b.items<ImageItem>().empty());

    // The same control is used again after its failures, to show that a good load clears the
    // earlier error text.
    const QString path = kelm::test::tempDir() + QStringLiteral("/logo.png");
    QImage pic(40, 20, QImage::Format_RGB32);
    pic.fill(Qt::red);
    ASSERT_TRUE(pic.save(path));
    EXPECT_TRUE(img->loadFile(path));
    EXPECT_TRUE(img->errorString().isEmpty());
    EXPECT_EQ(QSize(40, 20), img->image().size());
}

TEST(ReportControls, RotatedLabelAndRichText) {
    OneBand b;
    auto* rot = b.band->addLabel(QStringLiteral("lPion"), 0, 0, 20, 100, QStringLiteral("Krotność"));
    rot->setAngle(90);
    auto* rich =
        b.band->addRichText(QStringLiteral("OPIS"), 30, 0, 150, 16,
                            QStringLiteral("<p>Poziom <b>przekroczony</b> o 3 dB, m<sup>2</sup>. "
                                           "Zalecenia: ochronniki słuchu i skrócenie czasu pracy.</p>"));
    rich->setAutoStretch(true);
    b.page();
    const auto t = b.items<TextItem>();
    ASSERT_EQ(1u, t.size());
    EXPECT_EQ(90, t[0].angle);
    // The block is measured along the text, before it is turned, so its width is that of the text
    // and not the 20 pixels of the box.
    EXPECT_NEAR(textWidthPx(QStringLiteral("Krotność"), b.r.font()), t[0].block.width(), 0.01);
    const auto r = b.items<RichTextItem>();
    ASSERT_EQ(1u, r.size());
    // The plain text is the content without its tags, so the superscript in m<sup>2</sup> becomes
    // an ordinary 2.
    EXPECT_TRUE(r[0].plainText.startsWith(QStringLiteral("Poziom przekroczony o 3 dB, m2.")));
    // The control was 16 high; more than 32 means that auto-stretch made room for over two lines
    // of that height.
    EXPECT_GT(r[0].rect.height(), 32); // grew to several lines
}
