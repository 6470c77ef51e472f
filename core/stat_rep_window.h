#pragma once
// The wait window shown while a report is prepared: a pop-up without a title bar whose notice
// blinks (BlinkTimer toggles it every 300 ms) between show and close.

#include <QWidget>

class QLabel;
class QTimer;

namespace kelm::core {

class TfrmStatRep : public QWidget {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 12120;
    static constexpr int InterwalMrugania = 300;

    explicit TfrmStatRep(QWidget* parent = nullptr);

    QLabel* lUwaga = nullptr;
    QTimer* BlinkTimer = nullptr;

    // One tick of the timer: toggles the visibility of lUwaga and repaints the window.
    void BlinkTimerTimer();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

} // namespace kelm::core
