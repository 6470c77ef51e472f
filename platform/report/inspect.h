#pragma once
// Looking into prepared pages: the texts with their places, fonts and colours, and a
// text dump of whole pages that tests compare with checked-in reference files.

#include "platform/report/page.h"

#include <optional>

namespace kelm::report {

struct TextInfo {
    int page = 0;
    QString text;
    QRectF rect; // on the page, in the report's units
    QFont font;
    QColor color;
    Qt::Alignment alignment;
    QString control, band;
};

// Text items and rich texts (as plain text) of a page or of all pages, in painting order.
std::vector<TextInfo> texts(const Page& page);
std::vector<TextInfo> texts(const std::vector<Page>& pages);
// Just the strings of a page.
QStringList pageTexts(const Page& page);
// The first text printed by a control on a page.
std::optional<TextInfo> findText(const Page& page, const QString& control);
// The pages (from 1) on which a text appears exactly.
std::vector<int> pagesWithText(const std::vector<Page>& pages, const QString& text);

// Every line a page draws, in painting order: its rules and the sides of its framed texts (each
// side named by its text's control and band).
std::vector<LineItem> drawnLines(const Page& page);

// "Liberation Sans 10 bold italic".
QString describeFont(const QFont& font);

// One line per item: "page N: x,y,w,h 'text' font colour" for texts, and
// "page N: x,y,w,h rect|ellipse|line|image|rich ..." for the rest, a framed text followed by
// a line for each of its frame's sides; coordinates in the report's units, one decimal at most.
QString dumpPage(const Page& page);
QString dumpPages(const std::vector<Page>& pages);

// Compares a dump with a reference file. With KELM_UPDATE_GOLDEN=1 in the environment
// the file is (re)written instead. The message says what differs and how to regenerate.
struct GoldenResult {
    bool ok = false;
    QString message;
};
GoldenResult compareWithGolden(const QString& dump, const QString& goldenPath);

} // namespace kelm::report
