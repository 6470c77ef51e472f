#pragma once
// The 0 Hz - 300 GHz card from its frequency components (with their stored results) and measuring
// points: the checks of every component, zones, exposure classes, the indices Wc and Wk, the time
// in protection zones, the 17 values of the card row and the calculation report.

#include "factors/emf/rules/em0300_component.h"
#include "factors/emf/rules/em0300_values.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kelm::emf {

// The point table sums the fields of one point symbol over the frequencies; it holds this many.
inline constexpr int kMaxSymboliEM0300 = 20;

struct WynikKartyEM0300 {
    DaneEM0300 Dane;    // cut to the card row's column sizes
    QStringList Raport; // the report lines, as the memo shows them
    bool Blad = false;  // some component misses data (errors 1 to 4)
    // The message for a point symbol beyond the table's limit (empty when none was refused).
    QString Komunikat;
};

// The frequency text of a component: the frequency, a blank and the unit.
QString TekstCzestotliwosciEM(const SkladowaEM0300& S);
// "  OK  " or "Błąd n" with the last failing check's number.
QString StatusSkladowejEM(const SkladowaEM0300& S);

// Components in the order of their numbers; points of every component (matched by PomiarId).
WynikKartyEM0300 ObliczKarteEM0300(const QList<SkladowaEM0300>& Skladowe, const QList<PunktEM0300>& Punkty);

} // namespace kelm::emf
