/*
 * Builds a frameless window of centred labels over a progress bar and keeps it painted while the
 * caller is busy. The constructor lays everything out, pokaz puts the window on the screen, and
 * each krok moves the bar on. Both paint synchronously, so progress shows even when the caller
 * does not return to the event loop between steps.
 */
#include "core/inform_form.h"

#include "platform/ui/tcolor.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::core {

namespace {
QLabel* label(QWidget* parent, const QString& name, const QString& text, int pointSize, bool bold) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    l->setFont(f);
    return l;
}
} // namespace

TInformForm::TInformForm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(u"InformForm"_s);
    setWindowTitle(u"Informacja"_s);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ui::toQColor(13558734));
    setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(10);
    layout->addWidget(
        label(this, u"Label1"_s, u"Moduł Rejestracji Zagrożeń i Oceny Ryzyka Zawodowego "_s, 10, false));
    layout->addWidget(label(this, u"Label2"_s, u"KELM - Ryzyko"_s, 16, true));
    LabelTitle = label(this, u"LabelTitle"_s, QString(), 9, false);
    layout->addWidget(LabelTitle, 0, Qt::AlignHCenter);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(u"ProgressBar"_s);
    ProgressBar->setTextVisible(false);
    ProgressBar->setRange(0, 5);
    ProgressBar->setValue(0);
    layout->addWidget(ProgressBar);
    layout->addWidget(label(this, u"Label3"_s, u"Proszę chwilę poczekać..."_s, 9, false));
}

void TInformForm::krok() {
    // Stops at the maximum, so calls beyond the fifth leave the bar full.
    ProgressBar->setValue(qMin(ProgressBar->value() + 1, ProgressBar->maximum()));
    ProgressBar->repaint();
}

void TInformForm::pokaz() {
    // The size must be settled before the move, because centring subtracts the middle of rect().
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    show();
    repaint();
    // Lets pending window events through, while clicks and keys wait until later, so the user
    // cannot trigger anything from inside this call.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace kelm::core
