#pragma once
// Small helpers for widgets: setting a check state without its handlers, list widths and the
// Yes/No/Cancel confirmation.

#include <QDate>
#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QEvent;
class QDateEdit;
class QImage;
class QObject;
class QLineEdit;
class QListWidget;
class QWidget;

namespace kelm::core {

// Sets the check state of a check box or radio button without running its handlers (its
// signals and those of its button group are blocked for the change). Any other object raises
// Exception(" Funkcja SilentCheck nie obsluguje obiektow typu " + class name).
void SilentCheck(QObject* Control, bool State);

// Scroll width for a list: the greatest item text width + 14, plus 14 (14 for an empty list).
int DajSzerokoscListy(const QStringList& Items, const QFontMetrics& Metrics);
int DajSzerokoscListy(const QListWidget* List);
// The same for a list with check boxes.
int DajSzerokoscListyWyboru(const QListWidget* List);

// True for an event that leaves an edit field for another field of its window. Focus going to
// another window or a popup (a message box, a calendar opened from the field) is not leaving it,
// so a check that shows a message on leaving does not run again for its own message.
bool OpuszczaPole(const QEvent* Event);

// The check of a field that takes a whole number: false with "Zły format danych!" (over Parent)
// and the focus given back to the field when its text is not one.
bool SprawdzLiczbeCalkowita(QLineEdit* Edit, QWidget* Parent);

// A date picker with a calendar pop-up showing the short date format (yyyy-MM-dd), over the
// dates the program takes.
QDateEdit* PoleDaty(QWidget* Rodzic, const QString& Nazwa);
// Every date picker of the program offers only the dates a date field takes (DataPola).
void UstawZakresDat(QDateEdit* Pole);
// A date picker beside a text date field shows the field's date, and Domyslna() while the field
// is empty, whichever way the text came (typed, chosen, set for another record); a text being
// typed that is no date yet leaves it where it was.
void PowiazKalendarz(QLineEdit* Pole, QDateEdit* Kalendarz, std::function<QDate()> Domyslna);

// A control that is shown and hidden as the data change keeps its room while hidden, so the
// controls around it stay where they are.
void ZachowajMiejsce(QWidget* Kontrolka);

// DopasujLogo (utils.h) for a loaded picture.
QRect DopasujLogo(const QImage& Picture, bool Narrow);

// Asks the question with Yes, No and Cancel; true only for Yes.
bool PotwierdzTak(const QString& Text);

// Closing a window whose changes were not stored: "Nie zapamiętane zmiany, czy zamknąć okno ?"
// (caption "Zamknąć okno ?"); true when the user answers Yes. Domyslnie: the answer of Enter,
// Yes as the windows ask it, No where typed data would be lost by a stray key.
bool ZamknacBezZapisu(QWidget* Parent, bool DomyslnieTak = true);

} // namespace kelm::core
