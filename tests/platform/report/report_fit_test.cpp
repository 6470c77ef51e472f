// Texts printed whole: lines break between words, a word too long for its width breaks with a
// hyphen; a text that does not fit its control is wrapped, widened or made taller into its band's
// free room, and set smaller only where there is none - never below the report's smallest font.

#include "platform/report/fit.h"
#include "platform/report/inspect.h"
#include "platform/report/report.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::report;
using namespace Qt::StringLiterals;

namespace {

const QFont kArial8 = reportFont(u"Arial"_s, 8);

TEST(ReportFit, LinesBreakBetweenWordsAndALongWordWithAHyphen) {
    const double w = textWidthPx(u"ekspozycji na"_s, kArial8) + 1;
    const struct {
        QString text;
        double width;
        QStringList lines;
    } cases[] = {
        // whole words on each line, the blank at the break dropped
        {u"czas ekspozycji na hałas"_s, w, {u"czas"_s, u"ekspozycji na"_s, u"hałas"_s}},
        // a word wider than the width: its parts end with a hyphen, no letter lost
        {u"napromienienia"_s, textWidthPx(u"napromie-"_s, kArial8) + 0.5, {u"napromie-"_s, u"nienia"_s}},
        // a word's own slash or hyphen is the break, nothing added
        {u"proponowana/zatwierdzona"_s, textWidthPx(u"proponowana/"_s, kArial8) + 0.5,
         {u"proponowana/"_s, u"zatwierdzona"_s}},
        // paragraphs stay; a text that fits is one line with its blanks
        {u"a  b\r\nc"_s, 200, {u"a  b"_s, u"c"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QStringList lines = wrapText(c.text, kArial8, c.width);
        EXPECT_EQ(c.lines, lines);
        for (const QString& l : lines)
            EXPECT_LE(textWidthPx(l, kArial8), c.width + 0.01) << l.toStdString();
    }
}

// A band 200 px high with a label 100 px wide at (100, 0) and the given neighbours.
struct FitBand {
    Report r;
    Band* band;
    Label* label;
    FitBand(double labelHeight, const QString& caption) {
        r.setMargins(0, 0, 0, 0);
        r.setFitsTexts(true);
        band = r.addBand(BandType::Title, u"Title"_s, 200);
        label = band->addLabel(u"lTekst"_s, 100, 0, 100, labelHeight, caption);
        label->setFont(kArial8);
    }
    TextItem item() {
        r.prepare();
        for (const PageItem& i : r.pages().at(0).items)
            if (const auto* t = std::get_if<TextItem>(&i); t && t->control == u"lTekst"_s) return *t;
        return {};
    }
};

double widest(const TextItem& t) {
    double w = 0;
    for (const TextLine& l : t.lines)
        w = std::max(w, textWidthPx(l.text, t.font));
    return w;
}

TEST(ReportFit, ATextTooWideTakesTheRoomItsBandLeaves) {
    const QString dlugi = u"Średnie natężenie oświetlenia w polu zadania"_s; // about 160 px at 8 pt
    {
        SCOPED_TRACE("two lines high: wrapped in its own place");
        FitBand b(30, u"Średnie natężenie oświetlenia"_s);
        const TextItem t = b.item();
        EXPECT_FALSE(t.clip);
        EXPECT_EQ(2u, t.lines.size());
        EXPECT_EQ(QRectF(100, 0, 100, 30), t.rect);
    }
    {
        SCOPED_TRACE("one line high, free room on the right: widened, not over the neighbour's text");
        FitBand b(14, dlugi);
        b.band->addLabel(u"lWartosc"_s, 300, 0, 50, 14, u"450"_s);
        const TextItem t = b.item();
        EXPECT_FALSE(t.clip);
        EXPECT_EQ(1u, t.lines.size());
        EXPECT_LE(t.rect.right(), 297.01);
        EXPECT_EQ(8, t.font.pointSizeF());
    }
    {
        SCOPED_TRACE("right-aligned: widened to the left, up to a rule");
        FitBand b(14, dlugi);
        b.label->setAlignment(Qt::AlignRight);
        b.band->addShape(u"sLinia"_s, Shape::Kind::VertLine, 0, 0, 20, 200);
        b.band->addLabel(u"lWartosc"_s, 200, 0, 50, 14, u"450"_s);
        const TextItem t = b.item();
        EXPECT_FALSE(t.clip);
        EXPECT_DOUBLE_EQ(197, t.rect.right()); // a blank's room before the neighbour's text
        EXPECT_GE(t.rect.left(), 10 + 2.99);
    }
    {
        SCOPED_TRACE("neighbours on both sides, room below: in its width, taller");
        FitBand b(14, dlugi);
        b.band->addLabel(u"lLewy"_s, 0, 0, 98, 14, u"Kc"_s)->setAlignment(Qt::AlignRight);
        b.band->addLabel(u"lPrawy"_s, 202, 0, 50, 14, u"450"_s);
        b.band->addLabel(u"lPod"_s, 100, 60, 100, 14, u"pod spodem"_s);
        const TextItem t = b.item();
        EXPECT_FALSE(t.clip);
        EXPECT_GE(t.lines.size(), 2u);
        EXPECT_GE(t.rect.left(), 100.99); // clear of both neighbours' texts
        EXPECT_LE(t.rect.right(), 199.01);
        EXPECT_LE(t.rect.bottom(), 59.01);
        EXPECT_EQ(8, t.font.pointSizeF());
    }
}

TEST(ReportFit, ASmallerFontOnlyWhereNoRoomAndNeverBelowTheReportsSmallest) {
    // Boxed in on every side: the font goes down, to 6 pt (the smallest the report uses) at most.
    FitBand b(14, u"Prawdopodobieństwo"_s);
    b.band->addLabel(u"lLewy"_s, 0, 0, 98, 14, u"Kc"_s)->setAlignment(Qt::AlignRight);
    b.band->addLabel(u"lPrawy"_s, 202, 0, 50, 14, u"450"_s);
    b.band->addLabel(u"lPod"_s, 100, 15, 100, 14, u"pod spodem"_s);
    auto* maly = b.band->addLabel(u"lMaly"_s, 300, 100, 50, 14, u"x"_s);
    maly->setFont(reportFont(u"Arial"_s, 6));
    EXPECT_DOUBLE_EQ(6, smallestFontSize(b.r));
    b.label->setCaption(u"Prawdopodobieństwo wystąpienia"_s);
    TextItem t = b.item();
    EXPECT_GE(t.font.pointSizeF(), 6);
    // "Prawdopodobieństwo" alone fits 100 px at a smaller font: not broken, smaller.
    b.label->setCaption(u"Prawdopodobieństwo"_s);
    t = b.item();
    EXPECT_FALSE(t.clip);
    EXPECT_LT(t.font.pointSizeF(), 8);
    EXPECT_GE(t.font.pointSizeF(), 6);
    EXPECT_EQ(1u, t.lines.size());
    EXPECT_LE(widest(t), 100.5);
}

TEST(ReportFit, ATextThatFitsAndAReportThatDoesNotFitStayAsTheyAre) {
    FitBand b(14, u"Kc"_s);
    EXPECT_EQ(QRectF(100, 0, 100, 14), b.item().rect);
    FitBand off(14, u"Średnie natężenie oświetlenia w polu zadania"_s);
    off.r.setFitsTexts(false);
    const TextItem t = off.item();
    EXPECT_TRUE(t.clip);
    EXPECT_EQ(QRectF(100, 0, 100, 14), t.rect);
}

TEST(ReportFit, ARowGrownForItsTextTakesItsRulesAndFramedCellsDown) {
    Report r;
    r.setMargins(0, 0, 0, 0);
    r.setFitsTexts(true);
    Band* row = r.addBand(BandType::Title, u"Wiersz"_s, 16);
    Memo* opis = row->addMemo(u"mOpis"_s, 0, 0, 60, 16, u"Szlifowanie powierzchni elementów stalowych"_s);
    opis->setAutoStretch(true);
    opis->setFont(kArial8);
    row->addShape(u"sPion"_s, Shape::Kind::VertLine, 60, 0, 4, 16);
    row->addShape(u"sDol"_s, Shape::Kind::HorLine, 0, 14, 200, 2);
    Label* wartosc = row->addLabel(u"lWartosc"_s, 64, 0, 50, 16, u"888.888"_s);
    wartosc->frame().setAll(true);
    row->addShape(u"sKrotki"_s, Shape::Kind::VertLine, 130, 0, 4, 8); // ends above the bottom: stays
    r.prepare();
    const Page& p = r.pages().at(0);
    double height = 0;
    QMap<QString, QLineF> linie;
    for (const PageItem& i : p.items)
        if (const auto* t = std::get_if<TextItem>(&i); t && t->control == u"mOpis"_s) height = t->rect.height();
    for (const LineItem& l : drawnLines(p))
        linie.insert(l.control + QString::number(l.line.x1()), l.line);
    ASSERT_GT(height, 30);
    EXPECT_DOUBLE_EQ(height, linie.value(u"sPion62"_s).y2());
    EXPECT_DOUBLE_EQ(height - 1, linie.value(u"sDol0"_s).y1());
    EXPECT_DOUBLE_EQ(height, linie.value(u"lWartosc64"_s).y2());  // the cell's left edge
    EXPECT_DOUBLE_EQ(8, linie.value(u"sKrotki132"_s).y2());
}

} // namespace
