#pragma once

// What a reader of a prepared page would find wrong with its texts: a text cut at its control's
// edge, a text printed over another text or over a rule, a text printed against the text next to
// it on its line with no room between them.

#include "platform/report/page.h"

#include <QStringList>
#include <variant>
#include <vector>

namespace kelm::test {

// The controls whose text does not fit its place and is printed cut.
inline QStringList cutTexts(const std::vector<report::Page>& pages) {
    QStringList l;
    for (const report::Page& p : pages)
        for (const report::PageItem& i : p.items)
            if (const auto* t = std::get_if<report::TextItem>(&i); t && t->clip) l << t->control;
    return l;
}

namespace detail {

// The ink of one printed line: from its first to its last visible character, from the top of the
// capitals to a little below the baseline.
struct Ink {
    QRectF box;
    double baseline = 0;
    QString text, control;
};

inline std::vector<Ink> inkOf(const report::TextItem& t) {
    std::vector<Ink> out;
    if (t.angle != 0) return out;
    const report::FontMetrics m = report::fontMetrics(t.font);
    for (const report::TextLine& l : t.lines) {
        // word by word: a text may leave a gap for another (a superscript between its blanks)
        qsizetype from = 0;
        while (from < l.text.size()) {
            while (from < l.text.size() && l.text.at(from) == u' ')
                ++from;
            qsizetype to = from;
            while (to < l.text.size() && l.text.at(to) != u' ')
                ++to;
            if (to == from) break;
            const QString word = l.text.mid(from, to - from);
            const double x = t.rect.left() + l.pos.x() + report::textWidthPx(l.text.left(from), t.font);
            const double base = t.rect.top() + l.pos.y();
            QRectF box(x, base - 0.7 * m.ascent, report::textWidthPx(word, t.font), 0.7 * m.ascent + 0.3 * m.descent);
            if (t.clip) box = box.intersected(t.rect);
            if (!box.isEmpty()) out.push_back({box, base, word, t.control});
            from = to;
        }
    }
    return out;
}

} // namespace detail

// "text 'a' over text 'b'", "text 'a' over a rule", "text 'a' against 'b'", once per pair.
inline QStringList crowdedTexts(const std::vector<report::Page>& pages) {
    QStringList l;
    for (const report::Page& p : pages) {
        std::vector<detail::Ink> ink;
        std::vector<QLineF> rules;
        std::vector<QRectF> ellipses;
        for (const report::PageItem& i : p.items) {
            if (const auto* t = std::get_if<report::TextItem>(&i)) {
                for (const detail::Ink& k : detail::inkOf(*t))
                    ink.push_back(k);
                report::forEachSide(t->rect, t->frame, [&rules](const QLineF& side) { rules.push_back(side); });
            } else if (const auto* li = std::get_if<report::LineItem>(&i)) {
                rules.push_back(li->line);
            } else if (const auto* e = std::get_if<report::ShapeItem>(&i);
                       e && e->penWidth > 0 && e->kind == report::ShapeItem::Kind::Ellipse) {
                ellipses.push_back(e->rect);
            } else if (const auto* s = std::get_if<report::ShapeItem>(&i); s && s->penWidth > 0) {
                const QRectF r = s->rect;
                rules.insert(rules.end(), {QLineF(r.topLeft(), r.topRight()), QLineF(r.bottomLeft(), r.bottomRight()),
                                           QLineF(r.topLeft(), r.bottomLeft()), QLineF(r.topRight(), r.bottomRight())});
            }
        }
        auto add = [&l](const QString& s) {
            if (!l.contains(s)) l << s;
        };
        for (size_t a = 0; a < ink.size(); ++a) {
            const QRectF& A = ink[a].box;
            for (size_t b = a + 1; b < ink.size(); ++b) {
                const QRectF& B = ink[b].box;
                if (ink[a].control == ink[b].control && ink[a].baseline != ink[b].baseline) continue;
                const QRectF both = A.intersected(B);
                if (both.width() > 0.5 && both.height() > 1) {
                    add(u"'" + ink[a].text + u"' over '" + ink[b].text + u"'");
                } else if (std::abs(ink[a].baseline - ink[b].baseline) < 1.5 && ink[a].control != ink[b].control) {
                    const double gap = A.left() < B.left() ? B.left() - A.right() : A.left() - B.right();
                    if (gap > -0.5 && gap < 1.5) add(u"'" + ink[a].text + u"' against '" + ink[b].text + u"'");
                }
            }
            for (const QLineF& r : rules) {
                const bool hor = std::abs(r.dy()) < 0.01, ver = std::abs(r.dx()) < 0.01;
                const double x0 = std::min(r.x1(), r.x2()), x1 = std::max(r.x1(), r.x2());
                const double y0 = std::min(r.y1(), r.y2()), y1 = std::max(r.y1(), r.y2());
                const bool across = (hor && r.y1() > A.top() + 1 && r.y1() < A.bottom() - 1 &&
                                     std::min(x1, A.right()) - std::max(x0, A.left()) > 1) ||
                                    (ver && r.x1() > A.left() + 1 && r.x1() < A.right() - 1 &&
                                     std::min(y1, A.bottom()) - std::max(y0, A.top()) > 1);
                if (across) add(u"'" + ink[a].text + u"' over a rule");
            }
            // An ellipse around a text holds all of it or none: its line crosses no character.
            for (const QRectF& e : ellipses) {
                auto inside = [&e](QPointF p) {
                    const double dx = (p.x() - e.center().x()) / (e.width() / 2);
                    const double dy = (p.y() - e.center().y()) / (e.height() / 2);
                    return dx * dx + dy * dy < 1;
                };
                const QRectF k = A.adjusted(1, 1, -1, -1);
                int in = 0;
                for (const QPointF p : {k.topLeft(), k.topRight(), k.bottomLeft(), k.bottomRight(), k.center()})
                    in += inside(p) ? 1 : 0;
                if (in > 0 && in < 5) add(u"'" + ink[a].text + u"' crossed by an ellipse");
            }
        }
    }
    return l;
}

} // namespace kelm::test
