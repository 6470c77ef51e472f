#pragma once
// The progress window of long structure and report operations. It has no behaviour of its own:
// callers set its caption, the bar's range and position, show it, advance the bar and close it.

#include <QDialog>

class QProgressBar;

namespace kelm::core {

class TfrmProgres : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 1000;

    explicit TfrmProgres(QWidget* parent = nullptr);

    QProgressBar* pb = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace kelm::core
