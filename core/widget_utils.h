#pragma once
// Small helpers for widgets: setting a check state without its handlers, list widths and the
// Yes/No/Cancel confirmation.

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QStringList>

class QEvent;
class QDateEdit;
class QImage;
class QObject;
class QLineEdit;
class QListWidget;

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

// A date picker with a calendar pop-up showing the short date format (yyyy-MM-dd).
QDateEdit* PoleDaty(QWidget* Rodzic, const QString& Nazwa);

// DopasujLogo (utils.h) for a loaded picture.
QRect DopasujLogo(const QImage& Picture, bool Narrow);

// Asks the question with Yes, No and Cancel; true only for Yes.
bool PotwierdzTak(const QString& Text);

} // namespace kelm::core
