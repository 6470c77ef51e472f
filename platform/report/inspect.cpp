/*
 * Reads prepared pages back as plain data and as text, and checks such text against a reference
 * file. The collecting functions walk page.items in painting order and copy what they find; the
 * searches by control or by string build on texts. dumpPages puts a size line before the lines
 * dumpPage writes for each page, and its string can go to compareWithGolden. Coordinates are
 * converted from page pixels by the page's units on the way out, except in drawnLines, which
 * leaves them in pixels.
 */
#include "platform/report/inspect.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace kelm::report {

namespace {

QRectF toUnits(const QRectF& r, Units u) {
    return {fromPx(r.x(), u), fromPx(r.y(), u), fromPx(r.width(), u), fromPx(r.height(), u)};
}

// One decimal keeps tiny layout differences out of the dumps: 12.34 gives 12.3 and 12.04 gives 12.
// A value such as -0.04 rounds to negative zero, which must read as 0.
QString num(double v) {
    const double r = std::round(v * 10) / 10;
    QString s = QString::number(r, 'f', 1);
    if (s.endsWith(QStringLiteral(".0"))) s.chop(2);
    if (s == QStringLiteral("-0")) s = QStringLiteral("0");
    return s;
}

QString rectText(const QRectF& r) {
    return num(r.x()) + u',' + num(r.y()) + u',' + num(r.width()) + u',' + num(r.height());
}

QString escaped(QString s) {
    // The backslash goes first; done later, it would double the backslashes that the other
    // replacements add. Escaping line breaks keeps a text on one line of the dump.
    s.replace(u'\\', QStringLiteral("\\\\"));
    s.replace(u'\r', QStringLiteral("\\r"));
    s.replace(u'\n', QStringLiteral("\\n"));
    s.replace(u'\'', QStringLiteral("\\'"));
    return s;
}

QString colourText(const QColor& c) {
    return c.isValid() ? c.name() : QStringLiteral("none");
}

QString penStyleText(Qt::PenStyle s) {
    switch (s) {
    case Qt::NoPen:
        return QStringLiteral("nopen");
    case Qt::SolidLine:
        return QString();
    case Qt::DashLine:
        return QStringLiteral(" dash");
    case Qt::DotLine:
        return QStringLiteral(" dot");
    default:
        return QStringLiteral(" styled");
    }
}

// "x,y,w,h line #colour width style" of a line drawn on a page.
QString lineText(const QLineF& l, const QColor& color, double width, Qt::PenStyle style, Units u) {
    // The rectangle only carries the two end points: its width and height are the differences
    // between them, so a horizontal rule has height 0 and a line drawn leftwards a negative width.
    return rectText(toUnits(QRectF(l.p1(), l.p2()), u)) + QStringLiteral(" line ") + colourText(color) + u' ' +
           num(width) + penStyleText(style);
}

} // namespace

// Outlines of ShapeItems are not collected, only rules and the frame sides of texts.
std::vector<LineItem> drawnLines(const Page& page) {
    std::vector<LineItem> out;
    for (const PageItem& item : page.items) {
        if (const auto* l = std::get_if<LineItem>(&item)) {
            out.push_back(*l);
        } else if (const auto* t = std::get_if<TextItem>(&item)) {
            const Frame& f = t->frame;
            forEachSide(t->rect, f, [&](const QLineF& side) {
                out.push_back({side, f.color, f.width, f.style, t->control, t->band});
            });
        }
    }
    return out;
}

QString describeFont(const QFont& f) {
    // A font sized in pixels has no point size; Qt then reports -1, and that is printed.
    QString s = f.family() + u' ' + num(f.pointSizeF());
    if (f.bold()) s += QStringLiteral(" bold");
    if (f.italic()) s += QStringLiteral(" italic");
    if (f.underline()) s += QStringLiteral(" underline");
    return s;
}

std::vector<TextInfo> texts(const Page& page) {
    std::vector<TextInfo> out;
    for (const PageItem& item : page.items) {
        if (const auto* t = std::get_if<TextItem>(&item)) {
            out.push_back({page.number, t->text, toUnits(t->rect, page.units), t->font, t->color,
                           t->alignment, t->control, t->band});
        } else if (const auto* r = std::get_if<RichTextItem>(&item)) {
            // RichTextItem stores neither colour nor alignment, so fixed values fill these fields;
            // colours set inside its html do not show here.
            out.push_back({page.number, r->plainText, toUnits(r->rect, page.units), r->font,
                           QColor(Qt::black), Qt::AlignLeft | Qt::AlignTop, r->control, r->band});
        }
    }
    return out;
}

std::vector<TextInfo> texts(const std::vector<Page>& pages) {
    std::vector<TextInfo> out;
    for (const Page& p : pages) {
        auto t = texts(p);
        out.insert(out.end(), t.begin(), t.end());
    }
    return out;
}

QStringList pageTexts(const Page& page) {
    QStringList out;
    for (const TextInfo& t : texts(page))
        out.append(t.text);
    return out;
}

std::optional<TextInfo> findText(const Page& page, const QString& control) {
    // The list lives until the loop ends and the match is copied out of it. A control printed in
    // several rows yields its topmost entry in painting order.
    for (TextInfo& t : texts(page))
        if (t.control == control) return t;
    return std::nullopt;
}

std::vector<int> pagesWithText(const std::vector<Page>& pages, const QString& text) {
    std::vector<int> out;
    // The whole string of an item has to match, not a part of it. A page is listed once however
    // often the text occurs, by its own number rather than its index.
    for (const Page& p : pages)
        if (pageTexts(p).contains(text)) out.push_back(p.number);
    return out;
}

QString dumpPage(const Page& page) {
    QString out;
    const QString head = QStringLiteral("page ") + QString::number(page.number) + QStringLiteral(": ");
    const Units u = page.units;
    for (const PageItem& item : page.items) {
        QString line = head;
        if (const auto* t = std::get_if<TextItem>(&item)) {
            line += rectText(toUnits(t->rect, u)) + QStringLiteral(" '") + escaped(t->text) +
                    QStringLiteral("' ") + describeFont(t->font) + u' ' + colourText(t->color);
            if (t->angle != 0) line += QStringLiteral(" angle ") + num(t->angle);
            if (t->background.isValid()) line += QStringLiteral(" on ") + colourText(t->background);
            // The frame's sides, each on a line of its own as a rule's.
            forEachSide(t->rect, t->frame, [&](const QLineF& side) {
                // The page prefix is repeated because each side becomes a separate line within
                // this one item's string.
                line += u'\n' + head + lineText(side, t->frame.color, t->frame.width, t->frame.style, u);
            });
        } else if (const auto* s = std::get_if<ShapeItem>(&item)) {
            const char* kind = s->kind == ShapeItem::Kind::Ellipse     ? "ellipse"
                               : s->kind == ShapeItem::Kind::RoundRect ? "roundrect"
                                                                       : "rect";
            line += rectText(toUnits(s->rect, u)) + u' ' + QString::fromLatin1(kind);
            // An outline of zero width or without a pen is left out, so the entry then shows at
            // most a fill.
            if (s->penWidth > 0 && s->penStyle != Qt::NoPen)
                line += QStringLiteral(" pen ") + colourText(s->penColor) + u' ' + num(s->penWidth) +
                        penStyleText(s->penStyle);
            if (s->fill.isValid()) line += QStringLiteral(" fill ") + colourText(s->fill);
        } else if (const auto* l = std::get_if<LineItem>(&item)) {
            line += lineText(l->line, l->color, l->width, l->style, u);
        } else if (const auto* i = std::get_if<ImageItem>(&item)) {
            // The picture is described by its size in image pixels and its target rectangle; a
            // different picture of the same size and place gives the same dump.
            line += rectText(toUnits(i->rect, u)) + QStringLiteral(" image ") +
                    QString::number(i->image.width()) + u'x' + QString::number(i->image.height()) +
                    QStringLiteral(" at ") + rectText(toUnits(i->target, u));
        } else if (const auto* r = std::get_if<RichTextItem>(&item)) {
            line += rectText(toUnits(r->rect, u)) + QStringLiteral(" rich '") + escaped(r->plainText) +
                    QStringLiteral("' ") + describeFont(r->font);
        }
        // An item type added to PageItem without a branch above would print as the bare page
        // prefix.
        out += line + u'\n';
    }
    return out;
}

QString dumpPages(const std::vector<Page>& pages) {
    QString out;
    for (const Page& p : pages) {
        out += QStringLiteral("page ") + QString::number(p.number) + QStringLiteral(": size ") +
               num(fromPx(p.size.width(), p.units)) + u'x' + num(fromPx(p.size.height(), p.units)) + u'\n';
        out += dumpPage(p);
    }
    return out;
}

GoldenResult compareWithGolden(const QString& dump, const QString& goldenPath) {
    const QString regenerate =
        QStringLiteral("regenerate it by running the test with KELM_UPDATE_GOLDEN=1 (") + goldenPath + u')';
    // Only the value 1 switches to writing. The result is then ok whatever the dump holds, so such
    // a run compares nothing.
    if (qEnvironmentVariableIntValue("KELM_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(QFileInfo(goldenPath).absolutePath());
        QFile f(goldenPath);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {false, QStringLiteral("cannot write ") + goldenPath};
        f.write(dump.toUtf8());
        return {true, QStringLiteral("written ") + goldenPath};
    }
    QFile f(goldenPath);
    // A missing reference counts as a failure and is not created here. The file is read without
    // newline translation, so one saved with CRLF line ends differs from a dump, which uses plain
    // line feeds.
    if (!f.open(QIODevice::ReadOnly)) return {false, QStringLiteral("reference file missing: ") + regenerate};
    const QString expected = QString::fromUtf8(f.readAll());
    if (expected == dump) return {true, QString()};
    const QStringList a = expected.split(u'\n'), b = dump.split(u'\n');
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return {false, QStringLiteral("report differs from the reference at line ") + QString::number(i + 1) +
                       QStringLiteral(":\n  expected: ") + (i < a.size() ? a[i] : QStringLiteral("<end>")) +
                       QStringLiteral("\n  actual:   ") + (i < b.size() ? b[i] : QStringLiteral("<end>")) +
                       QStringLiteral("\nIf the change is intended, ") + regenerate};
}

} // namespace kelm::report
