#pragma once
// Remembered position and size of windows and of some of their panels, in the INI file named
// after the executable (kelmryz.ini): one section per window, named after
// the window's objectName, with the keys <object>.ClassName, .Top, .Left, .Width and .Height.
// The file lies beside the configuration file (configFolder(), program_state.h).

#include <QString>

class QWidget;

namespace kelm::core {

// Full path of the window-position file.
QString plikRozmiarowForm();

// The part of a key before its first "."; empty when the key has no ".".
QString DajNazweObiektu(const QString& Text);

// Restores the stored position and size of the window and of its remembered controls.
// A missing file, section or key, a stored -9999 and an object that no longer exists change
// nothing.
void CzytajRozmiarFormy(QWidget* Form);

// Stores the position and size of the window and, when given, of one or two of its controls.
// Returns false when the file could not be written.
bool ZapiszRozmiarFormy(QWidget* Form, QWidget* Control1 = nullptr, QWidget* Control2 = nullptr);

} // namespace kelm::core
