#pragma once
// The start-up window: shown while the program prepares its windows and data, with a
// progress bar of five steps (one per group of windows).

#include <QWidget>

class QLabel;
class QProgressBar;

namespace kelm::core {

class TInformForm : public QWidget {
    Q_OBJECT
public:
    explicit TInformForm(QWidget* parent = nullptr);

    QLabel* LabelTitle = nullptr;
    QProgressBar* ProgressBar = nullptr;

    // Advances the progress bar by one step and repaints at once.
    void krok();
    // Shows the window centred on the screen and paints it at once.
    void pokaz();
};

} // namespace kelm::core
