#pragma once
// Captions of the own-factor windows' message boxes.

#include <QString>

namespace kelm::own {

inline const QString kTytulBledu = QStringLiteral("Błąd");
inline const QString kTytulUwagi = QStringLiteral("Uwaga");

} // namespace kelm::own
