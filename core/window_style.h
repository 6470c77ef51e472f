#pragma once
// The look the program's windows share: panel and button colours, coloured buttons.

#include "core/bit_btn_with_color.h"
#include "platform/db/error_display.h"
#include "platform/ui/tcolor.h"

#include <QLineEdit>

#include <QPalette>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QString>
#include <QWidget>

namespace kelm::core {

inline constexpr ui::TColor kKolorPaneli = 13558734;
inline constexpr ui::TColor kKolorPrzyciskow = 12442045;

// Fills the widget's background (or another colour role, e.g. an edit's Base) with the colour.
// An edit's text stays readable on its colour while the edit is disabled (a page locked after
// its card was filled): the style's pale disabled text would vanish on a grey field.
inline void ustawKolor(QWidget* w, ui::TColor kolor, QPalette::ColorRole rola = QPalette::Window) {
    QPalette pal = w->palette();
    pal.setColor(rola, ui::toQColor(kolor));
    if (rola == QPalette::Base) pal.setColor(QPalette::Disabled, QPalette::Text, ui::toQColor(kolor).darker(250));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// Sets the colour of a widget's text (a group box's caption, a label) and leaves its background.
inline void ustawKolorTekstu(QWidget* w, ui::TColor kolor) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, ui::toQColor(kolor));
    w->setPalette(pal);
}

// A push button of the program's colour with its component name.
inline TBitBtnWithColor* przycisk(QWidget* rodzic, const QString& nazwa, const QString& tekst) {
    auto* b = new TBitBtnWithColor(tekst, rodzic);
    b->setObjectName(nazwa);
    b->SetColor(kKolorPrzyciskow);
    return b;
}

// A button as above, wired to its window's command: whatever the command throws is shown and the
// window stays usable.
template <typename Fn>
TBitBtnWithColor* przycisk(QWidget* rodzic, const QString& nazwa, const QString& tekst, QWidget* okno,
                           Fn polecenie) {
    TBitBtnWithColor* b = przycisk(rodzic, nazwa, tekst);
    QObject::connect(b, &QPushButton::clicked, okno, db::guard(std::move(polecenie), okno));
    return b;
}

// A dictionary window's storing controls by the user's right: the buttons are enabled and the
// text fields writable only with the full right; anything less only shows the data.
inline void ustawPrawoEdycji(bool Pelne, std::initializer_list<QWidget*> Przyciski,
                             std::initializer_list<QWidget*> Pola) {
    for (QWidget* b : Przyciski)
        b->setEnabled(Pelne);
    for (QWidget* p : Pola) {
        if (auto* e = qobject_cast<QLineEdit*>(p)) e->setReadOnly(!Pelne);
        if (auto* m = qobject_cast<QPlainTextEdit*>(p)) m->setReadOnly(!Pelne);
    }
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
