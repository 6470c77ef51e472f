#pragma once
// The look the registry's windows share (core/window_style.h) and windows made on first use.

#include "core/window_registry.h"
#include "core/window_style.h"
#include "registry/main_window.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace kelm::registry {

using core::kKolorPaneli;
using core::kKolorPrzyciskow;
using core::ograniczDlugosc;
using core::przycisk;

// The background of an editable field in the registry's dialogs.
inline constexpr ui::TColor kKolorEdycji = 14680063;
using core::ustawPrawoEdycji;
using core::ustawKolor;

// A window made on first use and then reused: a child of the main window (so it goes with it),
// or, when there is no main window, owned by the program's window registry, which destroys it
// with the other windows before the application object goes.
template <typename T> T* oknoNaZadanie() {
    static QPointer<T> w;
    if (!w) {
        if (QWidget* glowne = frmStanowiska()) {
            w = new T(glowne);
            w->setWindowFlag(Qt::Window);
        } else {
            w = new T();
            core::windowRegistry().adopt(w);
        }
    }
    return w;
}

} // namespace kelm::registry
