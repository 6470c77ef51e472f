/*
 * Converts between the program's BGR integers and QColor, taking system colours from the
 * application palette, or from a default QPalette while no application object exists.
 */
#include "platform/ui/tcolor.h"

#include <QGuiApplication>
#include <QPalette>

namespace kelm::ui {

namespace {
QColor systemColor(int index) {
    const QPalette pal = QGuiApplication::instance() ? QGuiApplication::palette() : QPalette();
    switch (index) {
    case 0x05: return pal.color(QPalette::Base);
    case 0x08: return pal.color(QPalette::Text);
    case 0x0D: return pal.color(QPalette::Highlight);
    case 0x0E: return pal.color(QPalette::HighlightedText);
    case 0x11: return pal.color(QPalette::Disabled, QPalette::Text);
    case 0x12: return pal.color(QPalette::ButtonText);
    case 0x18: return pal.color(QPalette::ToolTipBase);
    default: return pal.color(QPalette::Button);
    }
}
} // namespace

// The special values are tested first: clNone would otherwise come out as plain white. For
// clSkyBlue, 0xF0CAA6, the low byte gives red 166, then green 202 and blue 240.
QColor toQColor(TColor c) {
    const auto u = static_cast<unsigned>(c);
    if (c == clNone) return QColor(Qt::transparent);
    if (c == clDefault) return systemColor(0x0F);
    if ((u & 0xFF000000u) == 0xFF000000u || (u & 0xFF000000u) == 0x80000000u) return systemColor(int(u & 0xFF));
    return QColor(int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF));
}

TColor fromQColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

} // namespace kelm::ui
