#pragma once
// The program's message window for the longer notices of the entry panels: a fixed label with
// the text, centred, and a "Zamknij" button.

#include <QDialog>
#include <QString>

class QLabel;

namespace kelm::core {

class TBitBtnWithColor;

class TfrmMessage : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33030000;

    explicit TfrmMessage(QWidget* parent = nullptr);

    QLabel* lMessage = nullptr;      // 537 x 81, fixed: a longer text is clipped
    TBitBtnWithColor* bOK = nullptr; // "Zamknij": closes with the result cancel

    // Keeps Text and shows the window modally; the label gets the text when the window shows.
    void PokazKomunikat(const QString& Text);
    // The text kept for the next showing.
    const QString& komunikat() const { return m_text; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_text;
};

} // namespace kelm::core
