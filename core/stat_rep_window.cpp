/*
 * Builds a small fixed-size wait window and makes its notice blink while it is on screen. The
 * constructor only prepares the timer; showing the window centres it and starts the blinking,
 * hiding it stops the timer. The ticks arrive through the event loop.
 */
#include "core/stat_rep_window.h"

#include "core/small_windows.h"
#include "platform/ui/help_service.h"
#include "platform/ui/tcolor.h"

#include <QLabel>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace kelm::core {

TfrmStatRep::TfrmStatRep(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(u"frmStatRep"_s);
    ui::setHelpContext(this, KontekstPomocy);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ui::toQColor(ui::clMaroon));
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(389, 63);

    // The thin border of the pop-up.
    auto* ramka = new QFrame(this);
    ramka->setFrameShape(QFrame::Box);
    ramka->setGeometry(0, 0, 389, 63);

    lUwaga = new QLabel(u"Proszę czekać - trwa proces przygotowania raportu !"_s, this);
    lUwaga->setObjectName(u"lUwaga"_s);
    // 8 + 373 + 8 = 389, so the label keeps equal margins inside the fixed window width.
    lUwaga->setGeometry(8, 20, 373, 22);
    lUwaga->setAlignment(Qt::AlignCenter);
    QFont f = lUwaga->font();
    f.setBold(true);
    lUwaga->setFont(f);
    QPalette lp = lUwaga->palette();
    lp.setColor(QPalette::WindowText, ui::toQColor(ui::clWhite));
    lUwaga->setPalette(lp);

    BlinkTimer = new QTimer(this);
    BlinkTimer->setObjectName(u"BlinkTimer"_s);
    BlinkTimer->setInterval(InterwalMrugania);
    connect(BlinkTimer, &QTimer::timeout, this, &TfrmStatRep::BlinkTimerTimer);
}

void TfrmStatRep::BlinkTimerTimer() {
    // isHidden() reads the label's own hide flag, whatever the state of the window, so each tick
    // flips it reliably.
    lUwaga->setHidden(!lUwaga->isHidden());
    // repaint() draws at once instead of queuing a paint event.
    repaint();
}

void TfrmStatRep::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    centrujNaEkranie(this);
    BlinkTimer->start();
}

void TfrmStatRep::hideEvent(QHideEvent* event) {
    BlinkTimer->stop();
    QWidget::hideEvent(event);
}

} // namespace kelm::core
