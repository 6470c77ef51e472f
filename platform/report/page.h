#pragma once
// A prepared page: a display list of primitives in page pixels (1/96 inch) from the
// page's top-left corner. Renderers only paint what is here; they never query data.

#include "platform/report/text_metrics.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <variant>
#include <vector>

namespace kelm::report {

// One line of a text item: its text and where its baseline starts, relative to the
// item's rectangle (or, for a rotated item, to its unrotated text block).
struct TextLine {
    QString text;
    QPointF pos;
};

// Border lines of a control or band, per side. Width in page pixels.
struct Frame {
    bool left = false, top = false, right = false, bottom = false;
    Qt::PenStyle style = Qt::SolidLine;
    QColor color = Qt::black;
    double width = 1;

    void setAll(bool on) { left = top = right = bottom = on; }
    bool any() const { return left || top || right || bottom; }
};

// The sides of a frame around a rectangle as lines, in the order they are drawn: top, bottom,
// left, right.
template <typename F> void forEachSide(const QRectF& r, const Frame& f, F&& side) {
    if (f.top) side(QLineF(r.topLeft(), r.topRight()));
    if (f.bottom) side(QLineF(r.bottomLeft(), r.bottomRight()));
    if (f.left) side(QLineF(r.topLeft(), r.bottomLeft()));
    if (f.right) side(QLineF(r.topRight(), r.bottomRight()));
}

// QFont has no non-throwing move: the items that hold one declare theirs, so that the
// display lists move their items instead of copying them when they grow.
#define KELM_REPORT_MOVABLE(T)                                                                               \
    T() = default;                                                                                           \
    T(const T&) = default;                                                                                   \
    T& operator=(const T&) = default;                                                                        \
    T(T&&) noexcept = default;                                                                               \
    T& operator=(T&&) noexcept = default;                                                                    \
    ~T() = default;

// A text, with the frame of its cell: a framed cell is one item, its sides drawn after the text
// as lines of the frame's pen along rect.
struct TextItem {
    KELM_REPORT_MOVABLE(TextItem)
    QRectF rect;
    QString text; // the whole text as the control held it
    std::vector<TextLine> lines;
    QFont font;
    QString control, band; // names, for inspection
    double angle = 0;      // degrees, counter-clockwise; the block is centred in rect
    QSizeF block;          // size of the text block (used when rotated)
    Frame frame;           // no side: none
    QColor color;
    QColor background; // invalid: transparent
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool clip = false; // the text overflows rect and is cut at its edges
};

// A rectangle or ellipse with an optional outline and fill.
struct ShapeItem {
    enum class Kind { Rectangle, Ellipse, RoundRect };
    Kind kind = Kind::Rectangle;
    QRectF rect;
    QColor penColor = Qt::black;
    double penWidth = 1; // page pixels; 0: no outline
    Qt::PenStyle penStyle = Qt::SolidLine;
    QColor fill; // invalid: none
    QString control, band;
};

struct LineItem {
    QLineF line;
    QColor color = Qt::black;
    double width = 1;
    Qt::PenStyle style = Qt::SolidLine;
    QString control, band;
};

struct ImageItem {
    QRectF rect;   // the control; the picture is clipped to it
    QRectF target; // where the picture is drawn
    QImage image;
    QString control, band;
};

struct RichTextItem {
    KELM_REPORT_MOVABLE(RichTextItem)
    QRectF rect;
    QString html; // Qt rich text (or plain text)
    QString plainText;
    QFont font; // default font of the document
    QString control, band;
};

#undef KELM_REPORT_MOVABLE

using PageItem = std::variant<TextItem, ShapeItem, LineItem, ImageItem, RichTextItem>;

struct Page {
    int number = 0;              // 1-based
    QSizeF size;                 // page pixels (A4 portrait: 793.7 × 1122.5)
    Units units = Units::Pixels; // the report's units, for inspection
    std::vector<PageItem> items;
};

} // namespace kelm::report
