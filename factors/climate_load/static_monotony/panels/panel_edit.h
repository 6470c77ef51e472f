#pragma once
// An edit of the static-load and monotony panels: initial text "0", the panels' entry colour,
// and the exit handler run under the error guard (a conversion error is shown, nothing more).

#include "core/window_style.h"
#include "framework/entry_panel.h"
#include "platform/db/error_display.h"

#include <QLineEdit>

namespace kelm::climate_load {

template <typename Fn>
QLineEdit* edycjaObcMon(QWidget* Rodzic, const QString& Nazwa, QWidget* Forma, Fn Wyjscie) {
    constexpr ui::TColor kKolorEdycji = 14680063;
    QLineEdit* e = framework::edycjaPanelu(Rodzic, Nazwa, false);
    e->setText(QStringLiteral("0"));
    core::ustawKolor(e, kKolorEdycji, QPalette::Base);
    QObject::connect(e, &QLineEdit::editingFinished, Forma, db::guard(std::move(Wyjscie), Forma));
    return e;
}

} // namespace kelm::climate_load
