#pragma once
// A date that may stay empty: a text field in the short date format with a calendar drop-down
// beside it. Choosing a day in the calendar writes it into the field; the calendar opens at the
// field's date or, when the field is empty or holds no date, at the main window's reference date.

#include <QDate>
#include <QWidget>

class QLineEdit;
class QToolButton;
class QCalendarWidget;

namespace kelm::cards {

class TPoleDaty : public QWidget {
    Q_OBJECT
public:
    // The field and the calendar button get the component names given (e.g. eTermRealiz, dtPick).
    TPoleDaty(const QString& NazwaPola, const QString& NazwaKalendarza, QWidget* parent = nullptr);

    QLineEdit* Pole = nullptr;
    QToolButton* Kalendarz = nullptr;

    // The day the calendar opens at.
    QDate DataKalendarza() const;
    // What choosing a day in the calendar does.
    void WybierzDate(const QDate& Data);
    // Opens the calendar below the field.
    void PokazKalendarz();
    void setReadOnly(bool On);

private:
    QCalendarWidget* m_kalendarz = nullptr;
};

} // namespace kelm::cards
