#include "core/bit_btn_with_color.h"

#include "core/modal_result.h"
#include "platform/ui/help_service.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QDialog>
#include <QPainter>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kelm::core;
using kelm::ui::TColor;
using kelm::ui::toQColor;
using namespace Qt::Literals::StringLiterals;

namespace {
constexpr TColor kZielony = 12442045;  // the usual button face
constexpr TColor kOkno = 13558734;

QImage grabbed(QWidget& w) { return w.grab().toImage(); }

// A 16 x 16 image on a white background (its transparent colour) with a black cross.
QImage cross(int images = 1) {
    QImage img(16 * images, 16, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int k = 0; k < images; ++k)
        for (int i = 2; i < 14; ++i) {
            img.setPixelColor(16 * k + i, 8, k == 1 ? QColor(Qt::red) : QColor(Qt::black));
            img.setPixelColor(16 * k + 8, i, k == 1 ? QColor(Qt::red) : QColor(Qt::black));
        }
    return img;
}
} // namespace

TEST(BitBtnWithColor, TheFaceTakesItsColourUnderAnyStyle) {
    TBitBtnWithColor b(u"&Ok"_s);
    b.resize(100, 30);
    b.SetColor(kZielony);
    EXPECT_EQ(toQColor(kZielony), grabbed(b).pixelColor(8, 5));
    EXPECT_EQ(toQColor(kZielony), grabbed(b).pixelColor(92, 24));
    b.SetColor(kOkno);  // changed at run time: repainted
    EXPECT_EQ(toQColor(kOkno), grabbed(b).pixelColor(8, 5));
    b.setDown(true);  // pressed: the face keeps the colour
    EXPECT_EQ(toQColor(kOkno), grabbed(b).pixelColor(8, 5));
}

TEST(BitBtnWithColor, DefaultFaceIsTheSystemButtonColour) {
    TBitBtnWithColor b(u"Anuluj"_s);
    b.resize(100, 30);
    EXPECT_EQ(kelm::ui::clBtnFace, b.Color());
    EXPECT_EQ(toQColor(kelm::ui::clBtnFace), grabbed(b).pixelColor(8, 5));
}

TEST(BitBtnWithColor, GlyphImageCountFollowsItsProportions) {
    const struct {
        int width, height, numGlyphs;
    } cases[] = {{16, 16, 1}, {32, 16, 2}, {48, 16, 3}, {64, 16, 4}, {80, 16, 1}, {20, 16, 1}};
    for (const auto& c : cases) {
        TBitBtnWithColor b;
        QImage img(c.width, c.height, QImage::Format_RGB32);
        img.fill(Qt::white);
        b.SetGlyph(img);
        EXPECT_EQ(c.numGlyphs, b.NumGlyphs()) << c.width << "x" << c.height;
    }
    // A bitmap that is no whole multiple keeps the count set before.
    TBitBtnWithColor b;
    b.SetNumGlyphs(2);
    b.SetGlyph(QImage(20, 16, QImage::Format_RGB32));
    EXPECT_EQ(2, b.NumGlyphs());
}

TEST(BitBtnWithColor, GlyphStatesAndTransparentColour) {
    TBitBtnWithColor b;
    b.SetColor(kZielony);
    b.SetGlyph(cross(2));  // up and disabled images
    const QImage up = b.glyphImage(TBitBtnWithColor::bsUp);
    ASSERT_EQ(QSize(16, 16), up.size());
    EXPECT_EQ(toQColor(kZielony), up.pixelColor(0, 0));  // white (lower left) is transparent
    EXPECT_EQ(QColor(Qt::black), up.pixelColor(8, 8));
    EXPECT_EQ(QColor(Qt::red), b.glyphImage(TBitBtnWithColor::bsDisabled).pixelColor(8, 8));
    // No pressed image: the up image is used.
    EXPECT_EQ(QColor(Qt::black), b.glyphImage(TBitBtnWithColor::bsDown).pixelColor(8, 8));
}

TEST(BitBtnWithColor, GeneratedDisabledImageFollowsTheColour) {
    TBitBtnWithColor b;
    b.SetColor(kZielony);
    b.SetGlyph(cross(1));
    QImage dis = b.glyphImage(TBitBtnWithColor::bsDisabled);
    EXPECT_EQ(toQColor(kZielony), dis.pixelColor(0, 0));
    EXPECT_NE(QColor(Qt::black), dis.pixelColor(8, 8));  // embossed, not the original
    EXPECT_NE(toQColor(kZielony), dis.pixelColor(8, 8));
    b.SetColor(kOkno);
    dis = b.glyphImage(TBitBtnWithColor::bsDisabled);
    EXPECT_EQ(toQColor(kOkno), dis.pixelColor(0, 0));
}

// A disabled caption stands out from its face: on the program's light green panels, on the
// system face and on the strong colours the windows give their buttons.
TEST(BitBtnWithColor, ADisabledCaptionStandsOutFromItsFace) {
    const struct {
        TColor face;
        double contrast; // at least
    } cases[] = {{13558734, 4.5},  // the panels' light green
                 {0xFFFFFF, 4.5},  // white
                 {65535, 4.5},     // yellow
                 {0x00FF00, 4.5},  // lime
                 {0x008000, 3.0},  // green
                 {255, 3.0},       // red
                 {0x800000, 4.5},  // navy
                 {0, 4.5}};        // black
    for (const auto& c : cases) {
        const QColor face = toQColor(c.face);
        EXPECT_GE(KontrastKolorow(KolorTekstuWylaczonego(face), face), c.contrast) << face.name().toStdString();
    }
    // Painted: the caption's darkest pixel on the light green face is the chosen grey.
    TBitBtnWithColor b(u"Dodaj"_s);
    b.resize(80, 30);
    b.SetColor(13558734);
    b.setEnabled(false);
    const QImage img = grabbed(b);
    int najciemniejszy = 255;
    for (int y = 8; y < 22; ++y)
        for (int x = 20; x < 60; ++x)
            najciemniejszy = std::min(najciemniejszy, qGray(img.pixel(x, y)));
    EXPECT_LE(najciemniejszy, 100) << "the caption is dark enough to read";
}

TEST(BitBtnWithColor, GlyphIsPaintedBesideTheCaption) {
    TBitBtnWithColor b;
    b.resize(80, 30);
    b.SetColor(kZielony);
    b.SetGlyph(cross(1));
    // Without a caption the glyph is centred: its cross centre at (32 + 8, 7 + 8).
    const QImage img = grabbed(b);
    EXPECT_EQ(QColor(Qt::black), img.pixelColor(40, 15));
    EXPECT_EQ(toQColor(kZielony), img.pixelColor(33, 8));  // a transparent glyph pixel
    // With a left margin the glyph moves there.
    b.SetMargin(2);
    EXPECT_EQ(QColor(Qt::black), grabbed(b).pixelColor(3 + 2 + 8, 15));
}

TEST(BitBtnWithColor, ModalResultClosesTheDialogWithoutAHandler) {
    QDialog d;
    auto* b = new TBitBtnWithColor(u"Anuluj"_s, &d);
    b->SetModalResult(mrCancel);
    QTimer::singleShot(0, b, &QAbstractButton::click);
    EXPECT_EQ(mrCancel, d.exec());
}

TEST(BitBtnWithColor, AHandlerMayKeepTheDialogOpen) {
    QDialog d;
    auto* b = new TBitBtnWithColor(u"Ok"_s, &d);
    b->SetModalResult(mrOk);
    QObject::connect(b, &QAbstractButton::clicked, &d, [&] { setFormModalResult(&d, mrNone); });
    bool openAfterClick = false;
    QTimer::singleShot(0, b, &QAbstractButton::click);
    QTimer::singleShot(50, &d, [&] {
        openAfterClick = d.isVisible();
        d.done(mrAbort);
    });
    EXPECT_EQ(mrAbort, d.exec());
    EXPECT_TRUE(openAfterClick);
}

TEST(BitBtnWithColor, KindSetsFlagsAndReadsBackAsCustom) {
    TBitBtnWithColor ok;
    ok.SetKind(TBitBtnWithColor::bkOK);
    EXPECT_EQ(TBitBtnWithColor::bkOK, ok.Kind());
    EXPECT_TRUE(ok.isDefault());
    EXPECT_EQ(mrOk, ok.ModalResult());
    EXPECT_EQ(2, ok.NumGlyphs());
    ok.SetModalResult(mrNone);
    EXPECT_EQ(TBitBtnWithColor::bkCustom, ok.Kind());

    TBitBtnWithColor no;
    no.SetKind(TBitBtnWithColor::bkNo);
    EXPECT_TRUE(no.Cancel());
    EXPECT_FALSE(no.isDefault());
    EXPECT_EQ(mrNo, no.ModalResult());
    EXPECT_EQ(TBitBtnWithColor::bkNo, no.Kind());
    no.SetGlyph(cross(1));
    EXPECT_EQ(TBitBtnWithColor::bkCustom, no.Kind());

    TBitBtnWithColor help;
    help.SetKind(TBitBtnWithColor::bkHelp);
    EXPECT_EQ(mrNone, help.ModalResult());
    EXPECT_FALSE(help.Cancel());
}

TEST(BitBtnWithColor, HelpKindShowsTheNearestHelpContext) {
    kelm::ui::setHelpFolder(kelm::test::freshDir(u"help-empty"_s));
    QWidget form;
    kelm::ui::setHelpContext(&form, 21030000);
    QWidget panel(&form);
    auto* b = new TBitBtnWithColor(u"Pomoc"_s, &panel);
    b->SetKind(TBitBtnWithColor::bkHelp);
    kelm::test::PrompterGuard g;
    g->expectInformation(u"21030000"_s);
    b->click();
    kelm::ui::setHelpFolder(QString());
}

TEST(BitBtnWithColor, CloseKindClosesItsWindow) {
    QWidget form;
    auto* b = new TBitBtnWithColor(u"Zamknij"_s, &form);
    b->SetKind(TBitBtnWithColor::bkClose);
    form.show();
    ASSERT_TRUE(form.isVisible());
    b->click();
    EXPECT_FALSE(form.isVisible());
}
