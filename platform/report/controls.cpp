/*
 * Turns report controls into page items in two steps. lay() measures a control against a
 * LayoutContext and returns a LaidControl in page pixels relative to the band; produce() shifts
 * that by an origin and appends items to the caller's list. Text controls get their string from
 * the virtual text(), break it into lines and may change the rectangle, while images and shapes
 * need no more than the rectangle. Colours, frames and pictures are read from the control only in
 * produce(), so the control must outlive its LaidControl and keep its looks between the two steps.
 */
#include "platform/report/controls.h"

#include "platform/report/band.h"
#include "platform/report/data_source.h"
#include "platform/report/display_format.h"
#include "platform/report/fit.h"
#include "platform/report/report.h"

#include <QAbstractTextDocumentLayout>
#include <QImageReader>
#include <QTextDocument>
#include <algorithm>

namespace kelm::report {

namespace {

// A control without a band or report has no units of its own, so its geometry counts as pixels.
Units unitsOf(const Band* b) {
    return b && b->report() ? b->report()->units() : Units::Pixels;
}

} // namespace

// ---- Control

Control::Control(QString name) : name_(std::move(name)) {}
Control::~Control() = default;

void Control::setGeometry(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

QRectF Control::rectPx() const {
    const Units u = unitsOf(band_);
    return {toPx(left_, u), toPx(top_, u), toPx(width_, u), toPx(height_, u)};
}

QString Control::bandName() const {
    return band_ ? band_->name() : QString();
}

// Enough for images and shapes, which do not override it: no lines, and splittable stays false.
LaidControl Control::lay(const LayoutContext&) const {
    LaidControl l;
    l.control = this;
    l.rect = rectPx();
    return l;
}

// Sides are appended as separate line items after the content, so callers must call this last.
// Text controls do not use it; they pass the frame inside their TextItem.
void Control::produceFrame(const QRectF& r, std::vector<PageItem>& out) const {
    if (!frame_.any()) return;
    forEachSide(r, frame_, [&](const QLineF& side) {
        out.emplace_back(LineItem{side, frame_.color, frame_.width, frame_.style, name_, bandName()});
    });
}

// ---- TextControl

void TextControl::setFont(const QFont& f) {
    font_ = normalizedFont(f);
}

// Falls back from the own font to the report's, then to Arial 10 while the control has no band or
// report. lay() does not call this: it takes its fallback from the context.
QFont TextControl::font() const {
    if (font_) return *font_;
    const Band* b = band();
    return b && b->report() ? b->report()->font() : reportFont(QStringLiteral("Arial"), 10);
}

void TextControl::setFontSize(double points) {
    // Starts from the font in effect and stores the result as the own font. A control that
    // followed the report's font stops following it from here on, and one that is not on a band
    // yet freezes the Arial 10 fallback.
    QFont f = font();
    f.setPointSizeF(points);
    font_ = f;
}

void TextControl::setBold(bool on) {
    QFont f = font();
    f.setBold(on);
    font_ = f;
}

LaidControl TextControl::lay(const LayoutContext& ctx) const {
    LaidControl l;
    l.control = this;
    l.rect = rectPx();
    l.text = text(ctx);
    l.font = font_ ? *font_ : ctx.defaultFont;
    const FontMetrics m = fontMetrics(l.font);
    l.lineHeight = m.lineHeight;
    l.ascent = m.ascent;
    // Wrapping applies only to unrotated text; otherwise only the text's own line breaks count.
    l.lines = wordWrap_ && angle_ == 0 ? wrapText(l.text, l.font, l.rect.width()) : splitLines(l.text);
    l.widths.reserve(static_cast<size_t>(l.lines.size()));
    double maxWidth = 0;
    for (const QString& line : l.lines) {
        // widths runs parallel to lines, and produce() reads both with the same index, so whatever
        // changes one must change the other.
        l.widths.push_back(textWidthPx(line, l.font));
        maxWidth = std::max(maxWidth, l.widths.back());
    }
    if (autoSize_ && !wordWrap_ && angle_ == 0) {
        // Negative when the text is narrower than the control, so the box shrinks too. With left
        // 100, width 80 and a text of 50, grow is -30: right alignment gives 130 to 180, centring
        // 115 to 165, left alignment 100 to 150.
        const double grow = maxWidth - l.rect.width();
        if (alignment_ & Qt::AlignRight)
            l.rect.setLeft(l.rect.left() - grow);
        else if (alignment_ & Qt::AlignHCenter)
            l.rect.adjust(-grow / 2, 0, grow / 2, 0);
        else
            l.rect.setWidth(maxWidth);
    }
    const bool fitting = fitText_ || (ctx.report && ctx.report->fitsTexts());
    // Skipped where the box already follows the text, or where the text is rotated. It comes
    // before the stretch below, which relies on the final lines and line height.
    if (fitting && !autoSize_ && angle_ == 0 && !(autoStretch_ && wordWrap_)) fitLaid(*this, l, ctx);
    if (autoStretch_ && angle_ == 0) {
        // Stretching only adds height: three lines of 15 turn a box of 40 into 45, but leave one
        // of 60 alone. A text of several lines is splittable even when the box did not grow.
        const double needed = l.lines.size() * l.lineHeight;
        if (needed > l.rect.height()) l.rect.setHeight(needed);
        l.splittable = l.lines.size() > 1;
    }
    return l;
}

void TextControl::produce(const LaidControl& laid, QPointF origin, int first, int count, double height,
                          std::vector<PageItem>& out) const {
    // Made in its place on the page: an item is large, and the page's memory is where it ends.
    TextItem& item = std::get<TextItem>(out.emplace_back(std::in_place_type<TextItem>));
    item.rect = laid.rect.translated(origin);
    // Zero is a real height here; only a negative one keeps the laid height.
    if (height >= 0) item.rect.setHeight(height);
    const int total = static_cast<int>(laid.lines.size());
    // Clamping lets a caller ask for more lines than remain: of 5 lines, first 3 and count 10 give
    // the last 2. A start past the end gives an item without lines.
    first = std::clamp(first, 0, total);
    count = std::clamp(count, 0, total - first);
    // The whole text keeps its original string. A part is rebuilt from laid lines, so a wrap point
    // becomes a line break in it.
    item.text = first == 0 && count == total ? laid.text : laid.lines.mid(first, count).join(u'\n');
    item.font = laid.font;
    item.color = color_;
    item.alignment = alignment_;
    item.background = background();
    item.angle = angle_;
    item.control = name();
    item.band = bandName();
    const double blockHeight = count * laid.lineHeight;
    double blockWidth = 0;
    for (int i = first; i < first + count; ++i)
        blockWidth = std::max(blockWidth, laid.widths[static_cast<size_t>(i)]);
    item.block = QSizeF(blockWidth, blockHeight);
    // Lines are placed inside the rectangle, or inside the text block when rotated.
    const double boxWidth = angle_ == 0 ? item.rect.width() : blockWidth;
    double y0 = 0;
    // Vertical alignment applies only to a part that begins with the first line; a continuation
    // starts at the top. A block of 30 in a height of 60 starts at 30 for bottom and 15 for
    // centre. A block taller than the box makes y0 negative, which the clip test below catches.
    if (angle_ == 0 && first == 0) {
        if (alignment_ & Qt::AlignBottom)
            y0 = item.rect.height() - blockHeight;
        else if (alignment_ & Qt::AlignVCenter)
            y0 = (item.rect.height() - blockHeight) / 2;
    }
    item.lines.reserve(static_cast<size_t>(count));
    for (int i = first; i < first + count; ++i) {
        const double w = laid.widths[static_cast<size_t>(i)];
        double x = 0;
        if (alignment_ & Qt::AlignRight)
            x = boxWidth - w;
        else if (alignment_ & Qt::AlignHCenter)
            x = (boxWidth - w) / 2;
        // The point is the start of the baseline, relative to the box or block. With y0 0, line
        // height 15 and ascent 12, the second line of the part sits at 27.
        item.lines.push_back({laid.lines[i], QPointF(x, y0 + (i - first) * laid.lineHeight + laid.ascent)});
    }
    if (angle_ == 0) {
        // Half a pixel of tolerance, so rounding in the measured sizes does not count as overflow.
        const double eps = 0.5;
        // blanks at a line's end print nothing: they make no text cut
        double inkWidth = blockWidth;
        // Lines are measured again only when the full width overflows. In a box of 100, a line of
        // 103 that measures 98 without its end blanks is not clipped.
        if (blockWidth > item.rect.width() + eps) {
            inkWidth = 0;
            for (int i = first; i < first + count; ++i) {
                QString line = laid.lines[i];
                while (line.endsWith(u' '))
                    line.chop(1);
                inkWidth = std::max(inkWidth, textWidthPx(line, laid.font));
            }
        }
        item.clip =
            inkWidth > item.rect.width() + eps || y0 < -eps || y0 + blockHeight > item.rect.height() + eps;
    }
    item.frame = frame();
}

// ---- Label, Memo

Label::Label(QString name, QString caption) : TextControl(std::move(name)), caption_(std::move(caption)) {}

Memo::Memo(QString name, QString text) : TextControl(std::move(name)), text_(std::move(text)) {
    setWordWrap(true);
}

void Memo::setLines(const QStringList& lines) {
    text_ = lines.join(QStringLiteral("\r\n"));
}

void Memo::appendLine(const QString& line) {
    // The break goes before the new line, so the text never ends in a spare one. Appending to an
    // empty memo adds no break, so an empty first line leaves no trace.
    if (!text_.isEmpty()) text_ += QStringLiteral("\r\n");
    text_ += line;
}

// Measures with font() and the control's set width, outside any layout pass, so put the memo on
// its band first to get the report's units and font.
int Memo::lineCount() const {
    const double w = rectPx().width();
    return static_cast<int>((wordWrap() ? wrapText(text_, font(), w) : splitLines(text_)).size());
}

// ---- DataField

DataField::DataField(QString name, QString field) : TextControl(std::move(name)), field_(std::move(field)) {}

QString DataField::text(const LayoutContext& ctx) const {
    DataSource* src = source_ ? source_ : ctx.source;
    // Without a current record the hook still runs, with an invalid QVariant, so hooks must accept
    // one.
    if (!src || src->eof()) return hook_ ? hook_(QVariant()) : QString();
    if (hook_) return hook_(src->value(field_));
    if (!format_.isEmpty()) return formatValue(format_, src->value(field_));
    return src->displayText(field_);
}

// ---- SystemData

SystemData::SystemData(QString name, Kind kind) : TextControl(std::move(name)), kind_(kind) {}

QString SystemData::text(const LayoutContext& ctx) const {
    switch (kind_) {
    case Kind::PageNumber:
        return prefix_ + QString::number(ctx.pageNumber);
    case Kind::PageCount:
        return prefix_ + QString::number(ctx.pageCount);
    case Kind::Date:
        return prefix_ + ctx.printDate.date().toString(QStringLiteral("yyyy-MM-dd"));
    case Kind::Time:
        return prefix_ + ctx.printDate.time().toString(QStringLiteral("hh:mm:ss"));
    case Kind::DateTime:
        return prefix_ + ctx.printDate.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    case Kind::RecordNumber:
        return prefix_ + QString::number(ctx.recordNumber);
    }
    // Reached only if kind_ holds a value outside the enum.
    return prefix_;
}

// ---- RichText

RichText::RichText(QString name, QString html) : Control(std::move(name)), html_(std::move(html)) {}

void RichText::setFont(const QFont& f) {
    font_ = normalizedFont(f);
}

QFont RichText::font() const {
    if (font_) return *font_;
    const Band* b = band();
    return b && b->report() ? b->report()->font() : reportFont(QStringLiteral("Arial"), 10);
}

namespace {

void setDocumentContent(QTextDocument& doc, const QString& content) {
    // Plain text must not go through setHtml, which would fold its line breaks into blanks.
    if (Qt::mightBeRichText(content))
        doc.setHtml(content);
    else
        doc.setPlainText(content);
}

} // namespace

LaidControl RichText::lay(const LayoutContext& ctx) const {
    LaidControl l;
    l.control = this;
    l.rect = rectPx();
    l.font = font_ ? *font_ : ctx.defaultFont;
    // A set field wins over the control's own html, even without a current record: the text is
    // then empty.
    if (!field_.isEmpty())
        l.text = ctx.source && !ctx.source->eof() ? ctx.source->value(field_).toString() : QString();
    else
        l.text = html_;
    if (autoStretch_) {
        QTextDocument doc;
        // Font sizes are resolved against this device, so it must be set before the document is
        // measured.
        doc.documentLayout()->setPaintDevice(referenceDevice());
        doc.setDefaultFont(l.font);
        // Qt's default margin would narrow the text and add to the measured height.
        doc.setDocumentMargin(0);
        setDocumentContent(doc, l.text);
        doc.setTextWidth(l.rect.width());
        l.rect.setHeight(std::max(l.rect.height(), doc.size().height()));
    }
    return l;
}

void RichText::produce(const LaidControl& laid, QPointF origin, int, int, double height,
                       std::vector<PageItem>& out) const {
    RichTextItem item;
    item.rect = laid.rect.translated(origin);
    if (height >= 0) item.rect.setHeight(height);
    item.html = laid.text;
    // This document serves only to extract the plain text, so it needs no font, width or device.
    QTextDocument doc;
    setDocumentContent(doc, laid.text);
    item.plainText = doc.toPlainText();
    item.font = laid.font;
    item.control = name();
    item.band = bandName();
    const QRectF r = item.rect;
    if (!isTransparent()) {
        // The fill is its own item without a pen, appended first so that the text follows it in
        // the list.
        ShapeItem bg;
        bg.rect = r;
        bg.penWidth = 0;
        bg.fill = background();
        out.emplace_back(bg);
    }
    out.emplace_back(std::move(item));
    produceFrame(r, out);
}

// ---- Image

Image::Image(QString name) : Control(std::move(name)) {}

bool Image::loadFile(const QString& path) {
    // Cleared before any check, so a failed load cannot leave the previous picture in place.
    image_ = QImage();
    if (path.isEmpty()) {
        error_ = QStringLiteral("Nie podano nazwy pliku");
        return false;
    }
    QImageReader reader(path);
    QImage img = reader.read();
    if (img.isNull()) {
        error_ = reader.errorString();
        return false;
    }
    image_ = img;
    error_.clear();
    return true;
}

QRectF Image::targetRect(const QRectF& box) const {
    // Besides having nothing to place, a null picture would make the Fit case divide by zero.
    if (image_.isNull()) return {};
    const QSizeF natural(image_.width(), image_.height());
    switch (mode_) {
    case Mode::Normal:
        // One picture pixel takes one page pixel here and in Centre, so a large picture reaches
        // beyond the box.
        return {box.topLeft(), natural};
    case Mode::Centre:
        return {box.left() + (box.width() - natural.width()) / 2,
                box.top() + (box.height() - natural.height()) / 2, natural.width(), natural.height()};
    case Mode::Stretch:
        return box;
    case Mode::Fit: {
        // The smaller ratio keeps both sides inside. A 400 by 200 picture in a 100 by 100 box gets
        // 0.25, becomes 100 by 50 and starts 25 below the top. Small pictures are enlarged the
        // same way.
        const double scale = std::min(box.width() / natural.width(), box.height() / natural.height());
        const QSizeF s = natural * scale;
        return {box.left() + (box.width() - s.width()) / 2, box.top() + (box.height() - s.height()) / 2,
                s.width(), s.height()};
    }
    }
    return box;
}

void Image::produce(const LaidControl& laid, QPointF origin, int, int, double height,
                    std::vector<PageItem>& out) const {
    QRectF r = laid.rect.translated(origin);
    if (height >= 0) r.setHeight(height);
    if (!isTransparent()) {
        ShapeItem bg;
        bg.rect = r;
        bg.penWidth = 0;
        bg.fill = background();
        out.emplace_back(bg);
    }
    // Takes both the control's rectangle and the picture's, since the two differ in every mode but
    // Stretch, unless the sizes happen to match.
    if (!image_.isNull()) out.emplace_back(ImageItem{r, targetRect(r), image_, name(), bandName()});
    produceFrame(r, out);
}

// ---- Shape

Shape::Shape(QString name, Kind kind) : Control(std::move(name)), kind_(kind) {}

void Shape::setPen(const QColor& color, double width, Qt::PenStyle style) {
    penColor_ = color;
    penWidth_ = width;
    penStyle_ = style;
}

void Shape::produce(const LaidControl& laid, QPointF origin, int, int, double height,
                    std::vector<PageItem>& out) const {
    QRectF r = laid.rect.translated(origin);
    if (height >= 0) r.setHeight(height);
    // Line kinds use the pen alone; fill_ matters only for the closed shapes.
    auto line = [&](QPointF a, QPointF b) {
        out.emplace_back(LineItem{QLineF(a, b), penColor_, penWidth_, penStyle_, name(), bandName()});
    };
    auto shape = [&](ShapeItem::Kind k) {
        ShapeItem s;
        s.kind = k;
        s.rect = r;
        s.penColor = penColor_;
        s.penWidth = penWidth_;
        s.penStyle = penStyle_;
        s.fill = fill_;
        s.control = name();
        s.band = bandName();
        out.emplace_back(std::move(s));
    };
    switch (kind_) {
    case Kind::Rectangle:
        shape(ShapeItem::Kind::Rectangle);
        break;
    case Kind::Ellipse:
        shape(ShapeItem::Kind::Ellipse);
        break;
    case Kind::RoundRect:
        shape(ShapeItem::Kind::RoundRect);
        break;
    case Kind::HorLine:
        // r is a QRectF, so right() is exactly left plus width and the line spans the full
        // control.
        line({r.left(), r.center().y()}, {r.right(), r.center().y()});
        break;
    case Kind::VertLine:
        line({r.center().x(), r.top()}, {r.center().x(), r.bottom()});
        break;
    case Kind::TopAndBottom:
        line(r.topLeft(), r.topRight());
        line(r.bottomLeft(), r.bottomRight());
        break;
    case Kind::LeftAndRight:
        line(r.topLeft(), r.bottomLeft());
        line(r.topRight(), r.bottomRight());
        break;
    }
    // The control's frame is added on top of the shape's own outline, around the full rectangle
    // for every kind.
    produceFrame(r, out);
}

} // namespace kelm::report
