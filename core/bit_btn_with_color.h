#pragma once
// The push button of all the program's windows: a caption with an optional glyph (up to four
// images side by side: up, disabled, pressed, down) on a face painted in its own colour.

#include "platform/ui/tcolor.h"

#include <QColor>
#include <QImage>
#include <QPushButton>

class QShortcut;

namespace kelm::core {

// The caption colour of a disabled button on a face: a dark or a light grey, whichever stands out
// more from the face (at least 3 : 1 on the faces the program uses).
QColor KolorTekstuWylaczonego(const QColor& Face);
// The contrast ratio of two colours (1 to 21), from their relative luminances.
double KontrastKolorow(const QColor& a, const QColor& b);

class TBitBtnWithColor : public QPushButton {
    Q_OBJECT
public:
    enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
    enum TButtonStyle { bsAutoDetect, bsWin31, bsNew };
    enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
    enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };
    Q_ENUM(TButtonLayout)
    Q_ENUM(TBitBtnKind)

    explicit TBitBtnWithColor(QWidget* parent = nullptr);
    explicit TBitBtnWithColor(const QString& caption, QWidget* parent = nullptr);
    ~TBitBtnWithColor() override;

    // Face colour (BGR); the system button face by default.
    ui::TColor Color() const { return m_color; }
    void SetColor(ui::TColor c);

    // The glyph bitmap as assigned. A bitmap whose width is a whole multiple (below 5) of its
    // height sets NumGlyphs to that multiple; 5 or more gives 1. Its lower left pixel is the
    // transparent colour.
    const QImage& Glyph() const { return m_glyph; }
    void SetGlyph(const QImage& glyph);
    int NumGlyphs() const { return m_numGlyphs; }
    void SetNumGlyphs(int n);  // 1..4

    TButtonLayout Layout() const { return m_layout; }
    void SetLayout(TButtonLayout l);
    int Margin() const { return m_margin; }  // -1: centred
    void SetMargin(int m);
    int Spacing() const { return m_spacing; }  // pixels between glyph and caption
    void SetSpacing(int s);
    TButtonStyle Style() const { return m_style; }
    void SetStyle(TButtonStyle s) { m_style = s; }

    // A kind other than custom sets a glyph of two images, the default and cancel flags and
    // the modal result; it reads back as custom once any of them no longer matches.
    TBitBtnKind Kind() const;
    void SetKind(TBitBtnKind k);

    // Clicking sets this result on the button's dialog, which then closes with it.
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int r) { m_modalResult = r; }
    // Escape in the button's window clicks it.
    bool Cancel() const { return m_escape != nullptr; }
    void SetCancel(bool on);

    // The glyph image drawn in a state: transparent pixels (and the background of a generated
    // disabled image) take the face colour. Null without a glyph.
    QImage glyphImage(TButtonState state) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void init();
    void onClicked();

    ui::TColor m_color = ui::clBtnFace;
    QImage m_glyph;
    int m_numGlyphs = 1;
    TButtonLayout m_layout = blGlyphLeft;
    int m_margin = -1;
    int m_spacing = 4;
    TButtonStyle m_style = bsAutoDetect;
    TBitBtnKind m_kind = bkCustom;
    qint64 m_kindGlyphKey = 0;
    int m_modalResult = 0;
    QShortcut* m_escape = nullptr;
};

} // namespace kelm::core
