/*
 * Joins a text field and a drop-down button into one date input whose value is held only as the
 * field's text. The button opens a popup calendar, built on first use and then kept, at a day
 * worked out from that text. Choosing a day writes it back as text and hides the popup.
 */
#include "cards/date_field.h"

#include "core/delphi.h"
#include "core/program_state.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace kelm::cards {

TPoleDaty::TPoleDaty(const QString& NazwaPola, const QString& NazwaKalendarza, QWidget* parent)
    : QWidget(parent) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    Pole = new QLineEdit(this);
    Pole->setObjectName(NazwaPola);
    Kalendarz = new QToolButton(this);
    Kalendarz->setObjectName(NazwaKalendarza);
    Kalendarz->setArrowType(Qt::DownArrow);
    Kalendarz->setFocusPolicy(Qt::NoFocus);
    l->addWidget(Pole, 1);
    l->addWidget(Kalendarz);
    connect(Kalendarz, &QToolButton::clicked, this, [this] { PokazKalendarz(); });
}

// Text that parses as a date wins, then the program's reference date if valid, and today as the
// last resort.
QDate TPoleDaty::DataKalendarza() const {
    if (const auto d = core::DataPola(Pole->text())) return *d;
    const QDate stan = core::programState().DataStanu;
    return stan.isValid() ? stan : QDate::currentDate();
}

void TPoleDaty::WybierzDate(const QDate& Data) {
    Pole->setText(core::DateToStr(Data));
    if (m_kalendarz) m_kalendarz->hide();
}

void TPoleDaty::PokazKalendarz() {
    if (Pole->isReadOnly()) return;
    if (!m_kalendarz) {
        m_kalendarz = new QCalendarWidget(this);
        // The popup flag makes this child a window of its own, which is why it is moved to global
        // coordinates below.
        m_kalendarz->setWindowFlags(Qt::Popup);
        m_kalendarz->setGridVisible(true);
        m_kalendarz->setDateRange(core::NajwczesniejszaData(), core::NajpozniejszaData());
        connect(m_kalendarz, &QCalendarWidget::clicked, this, [this](QDate d) { WybierzDate(d); });
        connect(m_kalendarz, &QCalendarWidget::activated, this, [this](QDate d) { WybierzDate(d); });
    }
    m_kalendarz->setSelectedDate(DataKalendarza());
    m_kalendarz->move(Pole->mapToGlobal(QPoint(0, Pole->height())));
    m_kalendarz->show();
}

void TPoleDaty::setReadOnly(bool On) {
    Pole->setReadOnly(On);
    Kalendarz->setEnabled(!On);
}

} // namespace kelm::cards
