#pragma once
// The order of the program's sorted lists and trees: the Polish alphabet, letter case ignored.

#include <QList>
#include <QStringList>

namespace kelm::core {

// The positions of the texts in that order (equal texts keep their order).
QList<int> kolejnoscWgTekstu(const QStringList& Teksty);
// Two texts in that order: < 0, 0 (the same place) or > 0.
int porownajTeksty(const QString& a, const QString& b);

} // namespace kelm::core
