#pragma once
// The rules of the printed Z-10 form that need no window: the character boxes, the PKD code as
// the five boxes take it, the activity status marks and the labels a new run clears.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kelm::reports::z10 {

// WpiszDoKratek: the characters that go into boxes 1, 2, ... of a row of Ile boxes. A null or
// empty value writes nothing; otherwise the value trimmed, one character per box, or nothing at
// all when it has more characters than there are boxes.
QStringList ZnakiKratek(const QVariant& Wartosc, int Ile);

// The PKD code as the boxes take it: its 3rd character removed, then the 5th character of what
// is left (12.34.Z -> 1234Z). A shorter code loses only what it has at those places.
QString KodPKDDoKratek(const QString& KodPKD);

// The activity status codes of the form, by AKTPRAW (the index of the status, 0 to 7).
const QList<int>& KodyStatusow();
// The mark label of a stored AKTPRAW ("aktpraw_23" for 4); empty for a null or any other value.
QString EtykietaStatusu(const QVariant& AKTPRAW);

// Whether a label of the printout is emptied at the start of a run: its name contains "dzial",
// "zatr31xii", "pkd", "regon", "mail" or "aktpraw" (as written, case counts).
bool EtykietaCzyszczona(const QString& Nazwa);

} // namespace kelm::reports::z10
