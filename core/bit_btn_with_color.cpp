/*
 * Paints a push button with its own face colour, a multi-image glyph and a caption, and passes a
 * click on as a modal result, a window close or a help call. SetKind() loads a preset of glyph,
 * default and cancel flags and result; Kind() later checks that the preset is still intact, and
 * onClicked() acts on that answer. Painting takes the glyph for the current state from
 * glyphImage() and places it with the caption by layout, margin and spacing. The contrast
 * functions at the end pick the grey of a disabled caption.
 */
#include "core/bit_btn_with_color.h"

#include "core/modal_result.h"
#include "platform/ui/help_service.h"

#include <QIcon>
#include <QKeySequence>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <cmath>
#include <qdrawutil.h>

namespace kelm::core {

namespace {

// What a preset sets on the button; Kind() compares the flags and the result with the button's
// present state.
struct KindInfo {
    QStyle::StandardPixmap pixmap;
    bool isDefault;
    bool isCancel;
    int modalResult;
};

KindInfo kindInfo(TBitBtnWithColor::TBitBtnKind k) {
    using B = TBitBtnWithColor;
    switch (k) {
    case B::bkOK: return {QStyle::SP_DialogOkButton, true, false, mrOk};
    case B::bkCancel: return {QStyle::SP_DialogCancelButton, false, true, mrCancel};
    case B::bkHelp: return {QStyle::SP_DialogHelpButton, false, false, mrNone};
    case B::bkYes: return {QStyle::SP_DialogYesButton, true, false, mrYes};
    case B::bkNo: return {QStyle::SP_DialogNoButton, false, true, mrNo};
    // No modal result here: onClicked() closes the window itself for this kind.
    case B::bkClose: return {QStyle::SP_DialogCloseButton, false, false, mrNone};
    case B::bkAbort: return {QStyle::SP_BrowserStop, false, false, mrAbort};
    case B::bkRetry: return {QStyle::SP_BrowserReload, false, false, mrRetry};
    case B::bkIgnore: return {QStyle::SP_DialogDiscardButton, false, false, mrIgnore};
    case B::bkAll: return {QStyle::SP_DialogApplyButton, false, false, mrAll};
    case B::bkCustom: break;
    }
    // Neutral values for bkCustom. Kind() and SetKind() both return before asking for them, so the
    // placeholder pixmap is not drawn.
    return {QStyle::SP_CustomBase, false, false, mrNone};
}

// The caption without its mnemonic marks, for measuring.
QSize captionSize(const QFontMetrics& fm, const QString& caption) {
    // An empty caption must take no room, not even a line's height, in sizeHint() and
    // paintEvent().
    if (caption.isEmpty()) return QSize(0, 0);
    return fm.size(Qt::TextShowMnemonic | Qt::TextSingleLine, caption);
}

} // namespace

TBitBtnWithColor::TBitBtnWithColor(QWidget* parent) : QPushButton(parent) { init(); }

TBitBtnWithColor::TBitBtnWithColor(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    init();
}

TBitBtnWithColor::~TBitBtnWithColor() = default;

void TBitBtnWithColor::init() {
    // Connected first, so that a click handler may still set the dialog's result back to mrNone.
    connect(this, &QAbstractButton::clicked, this, &TBitBtnWithColor::onClicked);
}

void TBitBtnWithColor::SetColor(ui::TColor c) {
    if (c == m_color) return;
    m_color = c;
    update();
}

// Guesses the number of images from square cells: 32x16 gives 2, 80x16 would give 5 and falls back
// to 1. A width that is no multiple of the height, such as 40x16, keeps the previous count. Call
// SetNumGlyphs() afterwards to override the guess.
void TBitBtnWithColor::SetGlyph(const QImage& glyph) {
    m_glyph = glyph;
    if (!glyph.isNull() && glyph.height() > 0 && glyph.width() % glyph.height() == 0) {
        const int g = glyph.width() / glyph.height();
        m_numGlyphs = g > 4 || g < 1 ? 1 : g;
    }
    updateGeometry();
    update();
}

void TBitBtnWithColor::SetNumGlyphs(int n) {
    // At least 1, because sizeHint() and glyphImage() divide by it.
    m_numGlyphs = std::clamp(n, 1, 4);
    updateGeometry();
    update();
}

void TBitBtnWithColor::SetLayout(TButtonLayout l) {
    m_layout = l;
    updateGeometry();
    update();
}

void TBitBtnWithColor::SetMargin(int m) {
    // -1 means automatic placement, and lower values are folded into it. sizeHint() does not use
    // the margin, so no updateGeometry() is needed.
    m_margin = std::max(m, -1);
    update();
}

void TBitBtnWithColor::SetSpacing(int s) {
    m_spacing = s;
    updateGeometry();
    update();
}

// Reports the preset only while glyph, default flag, cancel flag and modal result all still match
// it. After SetKind(bkOK) and SetCancel(true) the answer is bkCustom, but m_kind is kept, so
// undoing the change brings bkOK back.
TBitBtnWithColor::TBitBtnKind TBitBtnWithColor::Kind() const {
    if (m_kind == bkCustom) return bkCustom;
    const KindInfo info = kindInfo(m_kind);
    if (m_glyph.cacheKey() != m_kindGlyphKey || isDefault() != info.isDefault || Cancel() != info.isCancel ||
        m_modalResult != info.modalResult)
        return bkCustom;
    return m_kind;
}

// bkCustom only records the kind and leaves the glyph, flags and result as they were.
void TBitBtnWithColor::SetKind(TBitBtnKind k) {
    m_kind = k;
    if (k == bkCustom) return;
    const KindInfo info = kindInfo(k);
    const QIcon icon = style()->standardIcon(info.pixmap, nullptr, this);
    const int side = 16;
    // Two 16x16 cells side by side, normal then disabled; SetGlyph() reads the 32x16 size as two
    // images.
    QImage bitmap(side * 2, side, QImage::Format_ARGB32);
    bitmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the bitmap is handed to SetGlyph().
        QPainter p(&bitmap);
        p.drawPixmap(0, 0, icon.pixmap(side, side, QIcon::Normal));
        p.drawPixmap(side, 0, icon.pixmap(side, side, QIcon::Disabled));
    }
    SetGlyph(bitmap);
    // Must follow SetGlyph(): the key identifies the stored image, and a key from an earlier glyph
    // would make Kind() answer bkCustom.
    m_kindGlyphKey = m_glyph.cacheKey();
    setDefault(info.isDefault);
    SetCancel(info.isCancel);
    m_modalResult = info.modalResult;
}

void TBitBtnWithColor::SetCancel(bool on) {
    // Also keeps a second shortcut from being created. Two active Escape shortcuts in one window
    // are ambiguous to Qt, which then does not emit activated, so a window should have one cancel
    // button.
    if (on == Cancel()) return;
    if (on) {
        // The button is the shortcut's parent, so the shortcut is destroyed with it.
        m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        m_escape->setContext(Qt::WindowShortcut);
        connect(m_escape, &QShortcut::activated, this, [this] {
            // click() ignores a disabled button by itself but not a hidden one. It emits clicked,
            // so Escape takes the same path as the mouse.
            if (isEnabled() && isVisible()) click();
        });
    } else {
        delete m_escape;
        m_escape = nullptr;
    }
}

void TBitBtnWithColor::onClicked() {
    // Asks Kind() and not m_kind, so a preset changed afterwards loses its special action and only
    // its modal result counts.
    switch (Kind()) {
    case bkClose:
        window()->close();
        return;
    case bkHelp:
        // The nearest widget with a nonzero help context wins, starting at the button itself and
        // going up through its parents.
        for (QWidget* w = this; w; w = w->parentWidget()) {
            if (const int ctx = ui::helpContext(w)) {
                ui::PokazPomoc(ctx, window());
                return;
            }
        }
        break;
    default: break;
    }
    // mrNone leaves the form's result untouched.
    if (m_modalResult != mrNone) setFormModalResult(window(), m_modalResult);
}

// Returns one cell of the glyph already blended onto the face colour, or a null image when there
// is nothing to draw.
QImage TBitBtnWithColor::glyphImage(TButtonState state) const {
    if (m_glyph.isNull() || m_numGlyphs < 1) return QImage();
    const int w = m_glyph.width() / m_numGlyphs;
    const int h = m_glyph.height();
    if (w <= 0 || h <= 0) return QImage();
    const QColor face = ui::toQColor(m_color);
    const QImage src = m_glyph.convertToFormat(QImage::Format_ARGB32);
    // The bottom-left pixel of the first image sets the transparent colour for the other images
    // too.
    const QRgb transparent = src.pixel(0, h - 1);

    // The images of the bitmap with the transparent colour made see-through.
    auto part = [&](int index) {
        QImage img = src.copy(index * w, 0, w, h);
        for (int y = 0; y < h; ++y) {
            // One QRgb per pixel holds because src was converted to Format_ARGB32.
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < w; ++x)
                if (line[x] == transparent) line[x] = qRgba(0, 0, 0, 0);
        }
        return img;
    };

    QImage out(w, h, QImage::Format_ARGB32);
    out.fill(face);
    // The state's number is also the position of its image in the bitmap.
    int index = static_cast<int>(state);
    if (state == bsDisabled && m_numGlyphs < 2) {
        // Embossed from the up image: highlight one pixel down-right, shadow on top.
        const QImage up = part(0);
        const QColor highlight = palette().color(QPalette::Light);
        const QColor shadow = palette().color(QPalette::Dark);
        // The highlight goes first so that the shadow wins where they overlap; highlight pixels
        // past the right or bottom edge are dropped.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (qAlpha(up.pixel(x, y)) > 0 && x + 1 < w && y + 1 < h) out.setPixelColor(x + 1, y + 1, highlight);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (qAlpha(up.pixel(x, y)) > 0) out.setPixelColor(x, y, shadow);
        return out;
    }
    // A state without an image of its own uses the first one.
    if (index >= m_numGlyphs) index = 0;
    QPainter p(&out);
    p.drawImage(0, 0, part(index));
    p.end();
    return out;
}

// Adds padding of 16x10 to the content and never goes below the style's own hint. With the glyph
// at the left, a 40x14 caption, a 32x16 bitmap of two images and spacing 4, the content is 60x16
// and the request 76x26.
QSize TBitBtnWithColor::sizeHint() const {
    const QSize base = QPushButton::sizeHint();
    const QSize ts = captionSize(fontMetrics(), text());
    const QSize gs = m_glyph.isNull() ? QSize(0, 0) : QSize(m_glyph.width() / m_numGlyphs, m_glyph.height());
    // Automatic spacing (-1) counts as 0 here, since it is only worked out from the real size
    // while painting.
    const int gap = (ts.isEmpty() || gs.isEmpty()) ? 0 : std::max(m_spacing, 0);
    QSize content;
    if (m_layout == blGlyphLeft || m_layout == blGlyphRight)
        content = QSize(ts.width() + gap + gs.width(), std::max(ts.height(), gs.height()));
    else
        content = QSize(std::max(ts.width(), gs.width()), ts.height() + gap + gs.height());
    return base.expandedTo(content + QSize(16, 10));
}

void TBitBtnWithColor::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect client = rect();
    QRect r = client;
    const bool focused = hasFocus();
    // A checked checkable button is drawn like one held down.
    const bool pressed = isDown() || (isCheckable() && isChecked());
    const TButtonState state = !isEnabled() ? bsDisabled : pressed ? bsDown : bsUp;
    const QColor face = ui::toQColor(m_color);

    // Frame of the focused or default button.
    if (focused || isDefault()) {
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the -1
        // at the right and bottom.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    if (pressed) {
        p.setPen(palette().color(QPalette::Dark));
    } else {
        qDrawWinButton(&p, r, palette(), false, nullptr);
        r.adjust(2, 2, -2, -2);
        p.setPen(face);
    }
    p.setBrush(face);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);

    // Only the content area changes here, as the frame is already drawn: a focused 75x25 button
    // lays out its content in 73x23, whatever the frame took off.
    if (focused) r = client.adjusted(1, 1, -1, -1);
    if (pressed) r.translate(1, 1);

    // Glyph and caption laid out by Layout, Margin and Spacing.
    const QImage glyph = glyphImage(state);
    const QSize gs = glyph.isNull() ? QSize(0, 0) : glyph.size();
    const QString caption = text();
    const QSize ts = captionSize(fontMetrics(), caption);
    const bool horizontal = m_layout == blGlyphLeft || m_layout == blGlyphRight;
    // The main axis runs along glyph and caption, so one calculation serves the horizontal and the
    // vertical layouts.
    const int clientMain = horizontal ? r.width() : r.height();
    const int glyphMain = horizontal ? gs.width() : gs.height();
    const int textMain = horizontal ? ts.width() : ts.height();
    int margin = m_margin;
    // With only a glyph or only a caption there is no gap, and the automatic margin below simply
    // centres it.
    int spacing = (caption.isEmpty() || glyph.isNull()) ? 0 : m_spacing;
    if (margin == -1) {
        if (spacing == -1) {
            // Splits the free room into three. Width 75, glyph 16 and text 30 leave 29, so margin
            // and spacing are 9 each.
            margin = (clientMain - glyphMain - textMain) / 3;
            spacing = margin;
        } else {
            // Centres the group, rounding up: with spacing 4 the same sizes give (75 - 50 + 1) / 2
            // = 13.
            margin = (clientMain - (glyphMain + spacing + textMain) + 1) / 2;
        }
    } else if (spacing == -1) {
        // With a fixed margin the caption is centred in the room left beside the glyph: margin 5
        // gives (75 - 21 - 30) / 2 = 12.
        spacing = (clientMain - (margin + glyphMain) - textMain) / 2;
    }
    QPoint gp, tp;
    switch (m_layout) {
    case blGlyphLeft:
        gp.setX(margin);
        tp.setX(gp.x() + gs.width() + spacing);
        break;
    case blGlyphRight:
        // For the right and bottom layouts the margin counts from the far edge, and the caption is
        // placed back from the glyph.
        gp.setX(r.width() - margin - gs.width());
        tp.setX(gp.x() - spacing - ts.width());
        break;
    case blGlyphTop:
        gp.setY(margin);
        tp.setY(gp.y() + gs.height() + spacing);
        break;
    case blGlyphBottom:
        gp.setY(r.height() - margin - gs.height());
        tp.setY(gp.y() - spacing - ts.height());
        break;
    }
    if (horizontal) {
        gp.setY((r.height() - gs.height() + 1) / 2);
        tp.setY((r.height() - ts.height() + 1) / 2);
    } else {
        gp.setX((r.width() - gs.width() + 1) / 2);
        tp.setX((r.width() - ts.width() + 1) / 2);
    }
    // Up to here the positions are relative to r; this also brings in the one-pixel shift of a
    // pressed button.
    gp += r.topLeft();
    tp += r.topLeft();
    if (!glyph.isNull()) p.drawImage(gp, glyph);
    if (!caption.isEmpty()) {
        const QRect textRect(tp, ts);
        const int flags = Qt::TextShowMnemonic | Qt::TextSingleLine | Qt::AlignCenter;
        p.setFont(font());
        if (state == bsDisabled) {
            // Embossed as a disabled caption, in a grey that stands out from the face (the
            // palette's light and dark greys vanished on the light faces).
            const QColor Tekst = KolorTekstuWylaczonego(face);
            // The offset copy stays close to the face colour, lighter under dark text and darker
            // under light text, so it gives relief without competing with the caption.
            p.setPen(Tekst.lightness() < 128 ? face.lighter(115) : face.darker(130));
            p.drawText(textRect.translated(1, 1), flags, caption);
            p.setPen(Tekst);
        } else {
            p.setPen(palette().color(QPalette::ButtonText));
        }
        p.drawText(textRect, flags, caption);
    }

    if (focused) {
        QPen pen(palette().color(QPalette::ButtonText));
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // Drawn last, over the content. The -5 is the inset of 4 plus the pixel the pen adds.
        p.drawRect(client.adjusted(4, 4, -5, -5));
    }
}

namespace {
// Relative luminance as in WCAG: each sRGB channel is made linear, then weighted, giving 0 for
// black and 1 for white.
double luminancja(const QColor& c) {
    auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
}
} // namespace

double KontrastKolorow(const QColor& a, const QColor& b) {
    const double la = luminancja(a), lb = luminancja(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Takes the grey with the higher contrast, the dark one on a tie. On white the dark grey has about
// 8.1 against 1.1; on black the light one wins with about 19 against 2.6.
QColor KolorTekstuWylaczonego(const QColor& Face) {
    const QColor Ciemny(80, 80, 80), Jasny(245, 245, 245);
    return KontrastKolorow(Ciemny, Face) >= KontrastKolorow(Jasny, Face) ? Ciemny : Jasny;
}

} // namespace kelm::core
