/*
 * Draws the items of a prepared page with a QPainter, in the order they were added, so later items
 * cover earlier ones. renderPage scales the painter from page pixels to the target's resolution
 * and visits each item with Painter, which has one overload per item type. The overloads restore
 * the painter's state after changing it, so items don't affect each other. renderToImage wraps
 * this for a QImage.
 */
#include "platform/report/render.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <cmath>

namespace kelm::report {

namespace {

// Fonts are given in points for 96 dpi: on a device of another resolution the painter's
// scale does the rest, so the point size is corrected for the device's own resolution.
QFont deviceFont(const QFont& f, double deviceDpi) {
    // For a 12 pt font on a 600 dpi device this gives 12 * 96 / 600 = 1.92 pt, and the painter's
    // scale of 6.25 brings it back to 12.
    QFont out(f);
    out.setPointSizeF(f.pointSizeF() * kPxPerInch / deviceDpi);
    return out;
}

QPen makePen(const QColor& color, double width, Qt::PenStyle style) {
    // Qt draws a pen of width 0 as a one-pixel line, so a zero width must become no pen at all.
    if (width <= 0 || style == Qt::NoPen) return Qt::NoPen;
    QPen pen(color, width, style);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

struct Painter {
    QPainter& p;
    double deviceDpi;

    void operator()(const TextItem& t) const {
        if (t.background.isValid()) p.fillRect(t.rect, t.background);
        p.save();
        p.setFont(deviceFont(t.font, deviceDpi));
        p.setPen(t.color);
        if (t.angle != 0) {
            p.translate(t.rect.center());
            // QPainter turns clockwise for positive angles, so a positive item angle turns the
            // text counter-clockwise. The text block is centred on the rectangle, and its lines
            // are placed relative to the block.
            p.rotate(-t.angle);
            p.translate(-t.block.width() / 2, -t.block.height() / 2);
            for (const TextLine& l : t.lines)
                p.drawText(l.pos, l.text);
        } else {
            if (t.clip) p.setClipRect(t.rect, Qt::IntersectClip);
            for (const TextLine& l : t.lines)
                p.drawText(t.rect.topLeft() + l.pos, l.text);
        }
        p.restore();
        // Drawn after the restore, so that neither the clip nor the rotation of the text affects
        // the frame.
        if (!t.frame.any()) return;
        p.save();
        p.setPen(makePen(t.frame.color, t.frame.width, t.frame.style));
        forEachSide(t.rect, t.frame, [this](const QLineF& side) { p.drawLine(side); });
        p.restore();
    }

    void operator()(const ShapeItem& s) const {
        p.save();
        p.setPen(makePen(s.penColor, s.penWidth, s.penStyle));
        p.setBrush(s.fill.isValid() ? QBrush(s.fill) : QBrush(Qt::NoBrush));
        // The outline lies inside the shape's rectangle.
        const double inset = s.penWidth > 0 ? s.penWidth / 2 : 0;
        // A pen is centred on the outline: a 2 px pen needs the rectangle pulled in by 1 px on
        // each side.
        const QRectF r = s.rect.adjusted(inset, inset, -inset, -inset);
        switch (s.kind) {
        case ShapeItem::Kind::Rectangle:
            p.drawRect(r);
            break;
        case ShapeItem::Kind::Ellipse:
            p.drawEllipse(r);
            break;
        case ShapeItem::Kind::RoundRect:
            p.drawRoundedRect(r, 25, 25, Qt::RelativeSize);
            break;
        }
        p.restore();
    }

    void operator()(const LineItem& l) const {
        p.save();
        p.setPen(makePen(l.color, l.width, l.style));
        p.drawLine(l.line);
        p.restore();
    }

    void operator()(const ImageItem& i) const {
        p.save();
        // The target may be larger than the item's rectangle; what sticks out is cut off.
        p.setClipRect(i.rect, Qt::IntersectClip);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(i.target, i.image);
        p.restore();
    }

    void operator()(const RichTextItem& r) const {
        QTextDocument doc;
        // Layout measures against the same reference device whatever the target, so lines don't
        // break differently on screen and printer.
        doc.documentLayout()->setPaintDevice(referenceDevice());
        doc.setDefaultFont(r.font);
        doc.setDocumentMargin(0);
        if (Qt::mightBeRichText(r.html))
            doc.setHtml(r.html);
        else
            doc.setPlainText(r.html);
        doc.setTextWidth(r.rect.width());
        p.save();
        p.translate(r.rect.topLeft());
        doc.drawContents(&p, QRectF(0, 0, r.rect.width(), r.rect.height()));
        p.restore();
    }
};

} // namespace

void renderPage(const Page& page, QPainter& painter, double targetDpi) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double scale = targetDpi / kPxPerInch;
    painter.scale(scale, scale);
    // Fonts follow the device's own resolution, which may differ from the target; without a usable
    // value the target's is taken.
    const double deviceDpi = painter.device() ? painter.device()->logicalDpiY() : targetDpi;
    const Painter draw{painter, deviceDpi > 0 ? deviceDpi : targetDpi};
    for (const PageItem& item : page.items)
        std::visit(draw, item);
    painter.restore();
}

QSize imageSize(const Page& page, double dpi) {
    const double s = dpi / kPxPerInch;
    return {static_cast<int>(std::lround(page.size.width() * s)),
            static_cast<int>(std::lround(page.size.height() * s))};
}

QImage renderToImage(const Page& page, double dpi, QImage::Format format) {
    QImage img(imageSize(page, dpi), format);
    // Set before painting, because the image derives its logical dpi from it and renderPage
    // corrects fonts by that: 150 dpi gives 5906 dots per metre.
    const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    // A new QImage holds undefined pixels, and a page paints only its items.
    img.fill(Qt::white);
    QPainter painter(&img);
    renderPage(page, painter, dpi);
    painter.end();
    return img;
}

} // namespace kelm::report
