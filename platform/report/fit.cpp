#include "platform/report/fit.h"

#include "platform/report/band.h"
#include "platform/report/report.h"

#include <algorithm>
#include <cmath>

namespace kelm::report {

namespace {

constexpr double kEps = 0.5;
constexpr double kGap = 3; // kept free between a widened text and its neighbour (page pixels)

bool prints(const Control& o, const LayoutContext& ctx) {
    if (!o.isVisible()) return false;
    if (const auto* t = dynamic_cast<const TextControl*>(&o))
        return o.frame().any() || !o.isTransparent() || !t->text(ctx).isEmpty();
    return true;
}

// What another control of the band puts on the page that a text must not cover: its rectangle,
// or only its lines (rules, frames, the edges of a box around the text).
void blockers(const Control& o, const QRectF& self, const LayoutContext& ctx, std::vector<QRectF>& out) {
    const QRectF r = o.rectPx();
    auto edges = [&](bool l, bool t, bool rt, bool b) {
        if (l) out.emplace_back(r.left(), r.top(), 0, r.height());
        if (rt) out.emplace_back(r.right(), r.top(), 0, r.height());
        if (t) out.emplace_back(r.left(), r.top(), r.width(), 0);
        if (b) out.emplace_back(r.left(), r.bottom(), r.width(), 0);
    };
    const Frame& f = o.frame();
    edges(f.left, f.top, f.right, f.bottom);
    if (const auto* s = dynamic_cast<const Shape*>(&o)) {
        switch (s->kind()) {
        case Shape::Kind::HorLine:
            out.emplace_back(r.left(), r.center().y(), r.width(), 0);
            return;
        case Shape::Kind::VertLine:
            out.emplace_back(r.center().x(), r.top(), 0, r.height());
            return;
        case Shape::Kind::TopAndBottom:
            edges(false, true, false, true);
            return;
        case Shape::Kind::LeftAndRight:
            edges(true, false, true, false);
            return;
        default:
            // A box around the text bounds it by its edges; a filled one is the text's background.
            if (r.adjusted(-kEps, -kEps, kEps, kEps).contains(self) || s->fill().isValid()) {
                edges(true, true, true, true);
                return;
            }
            out.push_back(r);
            return;
        }
    }
    // A box around the text (a shaded background, a frame) bounds it by its frame lines only.
    if (!prints(o, ctx) || r.adjusted(-kEps, -kEps, kEps, kEps).contains(self)) return;
    // A plain one-line text takes only the part of its control its text covers.
    const auto* t = dynamic_cast<const TextControl*>(&o);
    if (t && o.isTransparent() && !f.any() && !t->wordWrap() && !t->autoSize() && t->angle() == 0) {
        double w = 0;
        for (const QString& line : splitLines(t->text(ctx)))
            w = std::max(w, textWidthPx(line, t->hasOwnFont() ? t->font() : ctx.defaultFont));
        if (w <= r.width()) {
            double x = r.left();
            if (t->alignment() & Qt::AlignRight)
                x = r.right() - w;
            else if (t->alignment() & Qt::AlignHCenter)
                x = r.left() + (r.width() - w) / 2;
            out.emplace_back(x, r.top(), w, r.height());
            return;
        }
    }
    out.push_back(r);
}

bool overlapsV(const QRectF& a, const QRectF& b) {
    return b.top() < a.bottom() - kEps && b.bottom() > a.top() + kEps;
}
bool overlapsH(const QRectF& a, const QRectF& b) {
    return b.left() < a.right() - kEps && b.right() > a.left() + kEps;
}

double bandWidthPx(const Report& r) {
    return mmToPx(r.pageSizeMm().width() - r.margins().left - r.margins().right);
}

} // namespace

double smallestFontSize(const Report& r) {
    double smallest = 0;
    for (const Band* b : r.bands()) {
        if (!b->isEnabled()) continue;
        for (const auto& c : b->controls()) {
            const auto* t = dynamic_cast<const TextControl*>(c.get());
            if (!t || !t->isVisible()) continue;
            const double pt = t->font().pointSizeF();
            if (pt > 0 && (smallest == 0 || pt < smallest)) smallest = pt;
        }
    }
    return smallest;
}

QRectF freeRoom(const Control& c, const LayoutContext& ctx) {
    const Band* band = c.band();
    const QRectF self = c.rectPx();
    if (!band || !band->report()) return self;
    double left = 0, right = bandWidthPx(*band->report());
    double bottom = std::max(self.bottom(), toPx(band->height(), band->report()->units()));
    std::vector<QRectF> bs;
    for (const auto& o : band->controls())
        if (o.get() != &c && o->isVisible()) blockers(*o, self, ctx, bs);
    for (const QRectF& b : bs) {
        if (!overlapsV(self, b)) continue;
        if (b.right() <= self.left() + kEps)
            left = std::max(left, b.right() + kGap);
        else if (b.left() >= self.right() - kEps)
            right = std::min(right, b.left() - kGap);
    }
    // (a neighbour's text may reach into the control's own rectangle: the room ends before it)
    if (right < left) right = left;
    const QRectF wide(left, self.top(), right - left, self.height());
    for (const QRectF& b : bs)
        if (overlapsH(wide, b) && b.top() >= self.bottom() - kEps) bottom = std::min(bottom, b.top() - 1);
    bottom = std::max(bottom, self.bottom());
    return {left, self.top(), right - left, bottom - self.top()};
}

double wrapToText(TextControl& c, const QString& text) {
    const Units u = c.band() && c.band()->report() ? c.band()->report()->units() : Units::Pixels;
    c.setWordWrap(true);
    const QFont f = c.font();
    const double needed = linesHeight(lineCount(text, f, c.width(), u), f, u);
    if (needed > c.height()) c.setHeight(needed);
    return c.height();
}

double longestWordPx(const QString& text, const QFont& font) {
    double w = 0;
    for (const QString& line : splitLines(text))
        for (const QString& word : line.split(u' ', Qt::SkipEmptyParts))
            w = std::max(w, textWidthPx(word, font));
    return w;
}

bool fitLaid(const TextControl& c, LaidControl& laid, const LayoutContext& ctx, double minPointSize) {
    const double eps = 0.5;
    // (blanks at a line's end print nothing)
    auto widest = [](const LaidControl& l) {
        double w = 0;
        for (qsizetype i = 0; i < l.lines.size(); ++i) {
            double x = l.widths[static_cast<size_t>(i)];
            if (l.lines[i].endsWith(u' ')) {
                QString line = l.lines[i];
                while (line.endsWith(u' '))
                    line.chop(1);
                x = textWidthPx(line, l.font);
            }
            w = std::max(w, x);
        }
        return w;
    };
    auto fits = [&](const LaidControl& l) {
        return widest(l) <= l.rect.width() + eps &&
               static_cast<double>(l.lines.size()) * l.lineHeight <= l.rect.height() + eps;
    };
    if (fits(laid) || laid.text.isEmpty()) return true;

    const QRectF own = laid.rect;
    const QRectF room = freeRoom(c, ctx);
    if (minPointSize <= 0) minPointSize = ctx.minFontSize;
    const double startPt = laid.font.pointSizeF();
    if (minPointSize <= 0 || minPointSize > startPt) minPointSize = startPt;

    // The text at a font and width: its lines and their widths.
    auto layout = [&](const QFont& font, double width) {
        LaidControl l = laid;
        l.font = font;
        const FontMetrics m = fontMetrics(font);
        l.lineHeight = m.lineHeight;
        l.ascent = m.ascent;
        l.lines = wrapText(laid.text, font, width);
        l.widths.clear();
        for (const QString& line : l.lines)
            l.widths.push_back(textWidthPx(line, font));
        return l;
    };
    // Places a block of the given size in the room, keeping the side the text is aligned to
    // where the room allows.
    auto place = [&](LaidControl& l, double width, double height) {
        QRectF r = own;
        double left = own.left();
        if (c.alignment() & Qt::AlignRight)
            left = own.right() - width;
        else if (c.alignment() & Qt::AlignHCenter)
            left = own.center().x() - width / 2;
        left = std::max(room.left(), std::min(left, room.right() - width));
        r.setLeft(left);
        r.setWidth(width);
        if (height > r.height()) r.setHeight(height);
        l.rect = r;
    };
    const double ownWidth = std::min(own.width(), room.width());

    // A band that flows with the page grows for a text that nothing of the band is under.
    const Band* band = c.band();
    const bool grows = band && band->type() != BandType::PageHeader && band->type() != BandType::PageFooter &&
                       band->type() != BandType::ColumnHeader &&
                       room.bottom() >= toPx(band->height(), band->report() ? band->report()->units() : Units::Pixels) - eps;

    for (double pt = startPt; pt >= minPointSize - 0.01; pt -= 0.5) {
        QFont font = laid.font;
        font.setPointSizeF(pt);
        const double word = longestWordPx(laid.text, font);
        const double lineH = fontMetrics(font).lineHeight;
        // Wrapped between words in its own width, then widened, then taller.
        for (const double maxHeight : {own.height(), room.height()}) {
            for (const double width : {ownWidth, room.width()}) {
                if (word > width + eps) continue;
                LaidControl l = layout(font, width);
                const double height = static_cast<double>(l.lines.size()) * lineH;
                if (height > maxHeight + eps) continue;
                place(l, std::max(ownWidth, std::min(width, widest(l))), height);
                laid = l;
                return true;
            }
        }
        if (grows && pt == startPt) {
            const double width = word <= ownWidth + eps ? ownWidth : room.width();
            LaidControl l = layout(font, width);
            place(l, std::max(ownWidth, std::min(width, widest(l))),
                  static_cast<double>(l.lines.size()) * lineH);
            laid = l;
            return true;
        }
    }
    // No room: the smallest font in all the room, words broken where they must be.
    QFont font = laid.font;
    font.setPointSizeF(minPointSize);
    LaidControl l = layout(font, room.width());
    place(l, room.width(), std::min(room.height(), static_cast<double>(l.lines.size()) * l.lineHeight));
    laid = l;
    return fits(laid);
}

} // namespace kelm::report
