/*
 * Gives windows ready-made behaviour for single controls and standard questions. The date helpers
 * build on each other: PoleDaty creates a picker limited by UstawZakresDat, and PowiazKalendarz
 * makes a picker follow a text field. Questions and messages go through ui::prompter().
 */
#include "core/widget_utils.h"

#include "core/delphi.h"
#include "core/utils.h"
#include "platform/ui/prompter.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDateEdit>
#include <QFocusEvent>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <optional>

namespace kelm::core {

void SilentCheck(QObject* Control, bool State) {
    auto* button = qobject_cast<QAbstractButton*>(Control);
    if (!button || !button->isCheckable()) {
        const QString name = Control ? QString::fromLatin1(Control->metaObject()->className()) : QStringLiteral("nil");
        throw Exception(QStringLiteral(" Funkcja SilentCheck nie obsluguje obiektow typu ") + name);
    }
    const QSignalBlocker blockButton(button);
    // Optional because a button need not belong to a group. Both blockers last until the function
    // returns, so they cover setChecked.
    std::optional<QSignalBlocker> blockGroup;
    if (button->group()) blockGroup.emplace(button->group());
    button->setChecked(State);
}

int DajSzerokoscListy(const QStringList& Items, const QFontMetrics& Metrics) {
    int widest = 0;
    // Each text gets 14 and the result another 14: a widest text of 100 gives 128.
    for (const QString& s : Items) widest = std::max(widest, Metrics.horizontalAdvance(s) + 14);
    return widest + 14;
}

int DajSzerokoscListy(const QListWidget* List) {
    if (!List) return 14;
    QStringList items;
    for (int i = 0; i < List->count(); ++i) items << List->item(i)->text();
    return DajSzerokoscListy(items, List->fontMetrics());
}

int DajSzerokoscListyWyboru(const QListWidget* List) { return DajSzerokoscListy(List); }

QRect DopasujLogo(const QImage& Picture, bool Narrow) { return DopasujLogo(Picture.size(), Narrow); }

bool PotwierdzTak(const QString& Text) {
    return ui::prompter().yesNoCancel(QStringLiteral("Potwierdzenie"), Text, ui::Answer::Yes) == ui::Answer::Yes;
}

bool ZamknacBezZapisu(QWidget* Parent, bool DomyslnieTak) {
    return ui::prompter().yesNo(QStringLiteral("Zamknąć okno ?"), QStringLiteral("Nie zapamiętane zmiany, czy zamknąć okno ?"),
                                DomyslnieTak ? ui::Answer::Yes : ui::Answer::No, Parent) == ui::Answer::Yes;
}

bool OpuszczaPole(const QEvent* Event) {
    if (Event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason Powod = static_cast<const QFocusEvent*>(Event)->reason();
    return Powod != Qt::ActiveWindowFocusReason && Powod != Qt::PopupFocusReason;
}

bool SprawdzLiczbeCalkowita(QLineEdit* Edit, QWidget* Parent) {
    bool ok = false;
    // Surrounding blanks are accepted; an empty text or a number outside the int range fails.
    Edit->text().trimmed().toInt(&ok);
    if (ok) return true;
    ui::prompter().message(QStringLiteral("Zły format danych!"), Parent);
    // The focus is set from the event loop, after the current focus change has finished. Edit is
    // the timer's context, so nothing runs if it is destroyed first.
    QTimer::singleShot(0, Edit, [Edit] { Edit->setFocus(); });
    return false;
}

QDateEdit* PoleDaty(QWidget* Rodzic, const QString& Nazwa) {
    auto* d = new QDateEdit(Rodzic);
    d->setObjectName(Nazwa);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    UstawZakresDat(d);
    return d;
}

void ZachowajMiejsce(QWidget* Kontrolka) {
    QSizePolicy p = Kontrolka->sizePolicy();
    // sizePolicy() returns a copy, so the change counts only once it is set back.
    p.setRetainSizeWhenHidden(true);
    Kontrolka->setSizePolicy(p);
}

void UstawZakresDat(QDateEdit* Pole) {
    Pole->setDateRange(NajwczesniejszaData(), NajpozniejszaData());
}

void PowiazKalendarz(QLineEdit* Pole, QDateEdit* Kalendarz, std::function<QDate()> Domyslna) {
    auto pokaz = [Pole, Kalendarz, Domyslna = std::move(Domyslna)] {
        const std::optional<QDate> D = DataPola(Pole->text());
        if (!D && !Pole->text().trimmed().isEmpty()) return;
        // Keeps the picker's own signals quiet, so a date coming from the field does not run the
        // handlers for a date chosen by the user.
        const QSignalBlocker b(Kalendarz);
        Kalendarz->setDate(D ? *D : Domyslna());
    };
    // Called once by hand because textChanged reports only later changes. Kalendarz is the context
    // of the connection, which ends when either widget is destroyed.
    pokaz();
    QObject::connect(Pole, &QLineEdit::textChanged, Kalendarz, pokaz);
}

} // namespace kelm::core
