#pragma once
// What the families' entry panels share: their edits and labels, and the measurement date the
// session window shows.

#include <QDate>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

namespace kelm::framework {

// An edit of an entry panel with its component name (read-only for computed and limit values).
QLineEdit* edycjaPanelu(QWidget* Rodzic, const QString& Nazwa, bool TylkoOdczyt);
// The same edit showing "0" until its measurement is shown.
QLineEdit* edycjaPaneluZero(QWidget* Rodzic, const QString& Nazwa, bool TylkoOdczyt = false);
// A label of an entry panel; named when it is looked up by name.
QLabel* etykietaPanelu(QWidget* Rodzic, const QString& Tekst, const QString& Nazwa = {});
// The date in the measurement-session window's date edit; null without a window, with an empty
// edit or a text that is not a date.
QDate dataPomiaruOkna();
// Whether the user has changed the measurement date in the measurement-session window (false
// without a window); a kind reading its panel back then takes the card version of the new date.
bool zmianaDatyPomiaru();
// An up-down pair of arrow buttons named after the control (<nazwa>Gora, <nazwa>Dol); klik gets
// true for up.
QWidget* goraDol(QWidget* Rodzic, const QString& Nazwa, std::function<void(bool)> Klik);

} // namespace kelm::framework
