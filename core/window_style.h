#pragma once
// The look the program's windows share: panel and button colours, coloured buttons.

#include "core/bit_btn_with_color.h"
#include "platform/ui/tcolor.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QString>
#include <QWidget>

namespace kelm::core {

inline constexpr ui::TColor kKolorPaneli = 13558734;
inline constexpr ui::TColor kKolorPrzyciskow = 12442045;

// Fills the widget's background (or another colour role, e.g. an edit's Base) with the colour.
inline void ustawKolor(QWidget* w, ui::TColor kolor, QPalette::ColorRole rola = QPalette::Window) {
    QPalette pal = w->palette();
    pal.setColor(rola, ui::toQColor(kolor));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// A push button of the program's colour with its component name.
inline TBitBtnWithColor* przycisk(QWidget* rodzic, const QString& nazwa, const QString& tekst) {
    auto* b = new TBitBtnWithColor(tekst, rodzic);
    b->setObjectName(nazwa);
    b->SetColor(kKolorPrzyciskow);
    return b;
}

// A memo that takes at most Dlugosc characters: what is typed or pasted beyond it is cut off.
inline void ograniczDlugosc(QPlainTextEdit* m, int Dlugosc) {
    QObject::connect(m, &QPlainTextEdit::textChanged, m, [m, Dlugosc] {
        const QString t = m->toPlainText();
        if (t.size() <= Dlugosc) return;
        const QSignalBlocker b(m);
        m->setPlainText(t.left(Dlugosc));
        m->moveCursor(QTextCursor::End);
    });
}

} // namespace kelm::core
