#pragma once
// Controls placed on bands: labels, data fields, memos, rich text, images, shapes and
// system data. Geometry is in the report's units, relative to the band's top-left corner.

#include "platform/report/page.h"

#include <QDateTime>
#include <QImage>
#include <functional>
#include <optional>

namespace kelm::report {

class Band;
class Report;
class DataSource;

// What a control needs while it is laid out on a page.
struct LayoutContext {
    const Report* report = nullptr;
    DataSource* source = nullptr; // the data of the band being printed
    int pageNumber = 0;
    int pageCount = 0;    // 0 until a counting pass has run
    int recordNumber = 0; // record of the band's data loop, from 1
    QDateTime printDate;
    QFont defaultFont;
    double minFontSize = 0; // the smallest font the report uses (points), for fitting texts
};

class Control;

// A control laid out in its band (page pixels, relative to the band).
struct LaidControl {
    const Control* control = nullptr;
    QRectF rect;
    QString text;
    QStringList lines;
    std::vector<double> widths;
    QFont font;
    double lineHeight = 0;
    double ascent = 0;
    bool splittable = false; // stretching text that may go on over a page break
};

class Control {
public:
    explicit Control(QString name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& name() const { return name_; }
    Band* band() const { return band_; }

    void setGeometry(double left, double top, double width, double height);
    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setLeft(double v) { left_ = v; }
    void setTop(double v) { top_ = v; }
    void setWidth(double v) { width_ = v; }
    void setHeight(double v) { height_ = v; }

    // A hidden control prints nothing.
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }

    Frame& frame() { return frame_; }
    const Frame& frame() const { return frame_; }

    // Background fill; an invalid colour (the default) leaves the control transparent.
    void setBackground(const QColor& c) { background_ = c; }
    QColor background() const { return background_; }
    bool isTransparent() const { return !background_.isValid(); }
    void setTransparent(bool t) {
        if (t) background_ = QColor();
    }

    // Used while preparing pages.
    virtual LaidControl lay(const LayoutContext& ctx) const;
    // Adds the items of lines [first, first + count) (text controls; others ignore them)
    // at origin; height < 0 keeps the laid height.
    virtual void produce(const LaidControl& laid, QPointF origin, int first, int count, double height,
                         std::vector<PageItem>& out) const = 0;

    // The control's rectangle in page pixels, relative to its band.
    QRectF rectPx() const;

protected:
    void produceFrame(const QRectF& r, std::vector<PageItem>& out) const;
    QString bandName() const;

private:
    friend class Band;
    QString name_;
    Band* band_ = nullptr;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    Frame frame_;
    QColor background_;
};

// Common part of all controls that print a text.
class TextControl : public Control {
public:
    using Control::Control;

    // Own font (family mapped to its metric twin); without one the report's font is used.
    void setFont(const QFont& f);
    QFont font() const;
    bool hasOwnFont() const { return font_.has_value(); }
    void setFontSize(double points);
    void setBold(bool on);

    QColor color() const { return color_; }
    void setColor(const QColor& c) { color_ = c; }
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment a) { alignment_ = a; }
    // Auto size: the width follows the text (keeping the left edge, centre or right edge
    // by the alignment). Word wrap: lines break at the width. Auto stretch: the height
    // grows to the lines (and the band with it).
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on) { autoSize_ = on; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on) { wordWrap_ = on; }
    bool autoStretch() const { return autoStretch_; }
    void setAutoStretch(bool on) { autoStretch_ = on; }
    double angle() const { return angle_; }
    // Fitting (also on for every text control of a report that fits its texts, see fit.h): a
    // text that does not fit is wrapped, widened or made taller into its band's free room, and
    // only then set smaller, down to the report's smallest font.
    bool fitText() const { return fitText_; }
    void setFitText(bool on) { fitText_ = on; }

    // The text this control prints now.
    virtual QString text(const LayoutContext& ctx) const = 0;

    LaidControl lay(const LayoutContext& ctx) const override;
    void produce(const LaidControl& laid, QPointF origin, int first, int count, double height,
                 std::vector<PageItem>& out) const override;

protected:
    double angle_ = 0;

private:
    std::optional<QFont> font_;
    QColor color_ = Qt::black;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    bool autoStretch_ = false;
    bool fitText_ = false;
};

// A fixed text (may hold line breaks); optionally rotated.
class Label : public TextControl {
public:
    explicit Label(QString name, QString caption = QString());
    const QString& caption() const { return caption_; }
    void setCaption(const QString& c) { caption_ = c; }
    // Rotation in degrees, counter-clockwise; the text is centred in the control.
    void setAngle(double degrees) { angle_ = degrees; }
    QString text(const LayoutContext&) const override { return caption_; }

private:
    QString caption_;
};

// A multi-line text that wraps at its width.
class Memo : public TextControl {
public:
    explicit Memo(QString name, QString text = QString());
    const QString& text() const { return text_; }
    void setText(const QString& t) { text_ = t; }
    void setLines(const QStringList& lines);
    void appendLine(const QString& line);
    void clear() { text_.clear(); }
    QString text(const LayoutContext&) const override { return text_; }
    // Lines the text needs at the memo's width and font.
    int lineCount() const;

private:
    QString text_;
};

// The value of a field of the band's data (or of an own data source).
class DataField : public TextControl {
public:
    using TextHook = std::function<QString(const QVariant& value)>;
    explicit DataField(QString name, QString field = QString());
    const QString& field() const { return field_; }
    void setField(const QString& f) { field_ = f; }
    // Data source of this field alone; without one the band's data is used.
    void setDataSource(DataSource* s) { source_ = s; }
    DataSource* dataSource() const { return source_; }
    // Display format (see display_format.h); empty: the source's own display text.
    const QString& displayFormat() const { return format_; }
    void setDisplayFormat(const QString& f) { format_ = f; }
    // A hook that makes the text from the value; it wins over the display format.
    void setTextHook(TextHook h) { hook_ = std::move(h); }
    QString text(const LayoutContext& ctx) const override;

private:
    QString field_;
    DataSource* source_ = nullptr;
    QString format_;
    TextHook hook_;
};

// Page number, page count, date or time, after an optional prefix.
class SystemData : public TextControl {
public:
    enum class Kind { PageNumber, PageCount, Date, Time, DateTime, RecordNumber };
    explicit SystemData(QString name, Kind kind = Kind::PageNumber);
    Kind kind() const { return kind_; }
    void setKind(Kind k) { kind_ = k; }
    const QString& prefix() const { return prefix_; }
    void setPrefix(const QString& p) { prefix_ = p; }
    QString text(const LayoutContext& ctx) const override;

private:
    Kind kind_;
    QString prefix_;
};

// Qt rich text (HTML subset), from the control or from a field of the band's data.
class RichText : public Control {
public:
    explicit RichText(QString name, QString html = QString());
    const QString& html() const { return html_; }
    void setHtml(const QString& h) { html_ = h; }
    void setField(const QString& f) { field_ = f; }
    const QString& field() const { return field_; }
    void setFont(const QFont& f);
    QFont font() const;
    bool autoStretch() const { return autoStretch_; }
    void setAutoStretch(bool on) { autoStretch_ = on; }

    LaidControl lay(const LayoutContext& ctx) const override;
    void produce(const LaidControl& laid, QPointF origin, int first, int count, double height,
                 std::vector<PageItem>& out) const override;

private:
    QString html_, field_;
    std::optional<QFont> font_;
    bool autoStretch_ = false;
};

// A picture: natural size at the top-left, natural size centred, stretched over the
// control, or fitted into it keeping its proportions (centred).
class Image : public Control {
public:
    enum class Mode { Normal, Centre, Stretch, Fit };
    explicit Image(QString name);
    // Loads a picture file. On failure the picture is cleared, errorString() says why
    // and false is returned: the caller decides what to tell the user.
    bool loadFile(const QString& path);
    QString errorString() const { return error_; }
    void setImage(const QImage& img) {
        image_ = img;
        error_.clear();
    }
    const QImage& image() const { return image_; }
    void clearImage() { image_ = QImage(); }
    Mode mode() const { return mode_; }
    void setMode(Mode m) { mode_ = m; }
    // Where the picture lands inside a control rectangle (page pixels).
    QRectF targetRect(const QRectF& box) const;

    void produce(const LaidControl& laid, QPointF origin, int first, int count, double height,
                 std::vector<PageItem>& out) const override;

private:
    QImage image_;
    QString error_;
    Mode mode_ = Mode::Normal;
};

// Rectangle, ellipse, rounded rectangle, or lines: horizontal or vertical through the
// middle, top and bottom edges, left and right edges.
class Shape : public Control {
public:
    enum class Kind { Rectangle, Ellipse, RoundRect, HorLine, VertLine, TopAndBottom, LeftAndRight };
    explicit Shape(QString name, Kind kind = Kind::Rectangle);
    Kind kind() const { return kind_; }
    void setKind(Kind k) { kind_ = k; }
    void setPen(const QColor& color, double width = 1, Qt::PenStyle style = Qt::SolidLine);
    QColor penColor() const { return penColor_; }
    double penWidth() const { return penWidth_; }
    // Fill colour; invalid (the default): not filled.
    void setFill(const QColor& c) { fill_ = c; }
    QColor fill() const { return fill_; }

    void produce(const LaidControl& laid, QPointF origin, int first, int count, double height,
                 std::vector<PageItem>& out) const override;

private:
    Kind kind_;
    QColor penColor_ = Qt::black;
    double penWidth_ = 1;
    Qt::PenStyle penStyle_ = Qt::SolidLine;
    QColor fill_;
};

} // namespace kelm::report
