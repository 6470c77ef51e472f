#pragma once
// TfrmZ10: "Dane do sprawozdania o warunkach pracy Z10", the figures of the Z-10 report of a
// structure element for a year (one WZ10 row) on five tabs. A stored row is shown as stored; an
// element without one for the year gets the proposal at once, and "&Przelicz" proposes again
// (everything but the e-mail address cleared first). "Ok" stores the row while the form is still
// open: a failure is shown and the form keeps the figures. A user whose WZ10 right is not full
// sees the figures and stores nothing.

#include "reports/z10_proposal.h"

#include <QDialog>
#include <QHash>
#include <QModelIndex>
#include <QString>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::reports {

class TfrmZ10 : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 53010000;

    explicit TfrmZ10(QWidget* parent = nullptr);
    ~TfrmZ10() override;

    // The figures of the element of the node (an index of any structure view; the workstations
    // under it in the view's order are counted) for the year, shown modally. Returns the modal
    // result: mrOk once the row is stored (or, for a read-only user, shown).
    int WykonajForm(const QModelIndex& Wezel, int Rok);
    // The proposal for the shown element and year (the figures in the edits, nothing stored).
    void PrzeliczDane();

    // The element and year shown.
    int IdStrukt = 0;
    int Rok = 0;
    // The edit of a WZ10 field ("Dzial1_07_4", "Zatr31XII", "EMAIL", ...); nullptr when the form
    // does not show it.
    QLineEdit* Pole(const QString& Nazwa) const;
    // The figures as the edits hold them (throws EConvertError for a text that is no number).
    WierszWZ10 Wiersz() const;

    QLineEdit* eRok = nullptr;
    QPlainTextEdit* mStrukt = nullptr;
    QTabWidget* pcZ10 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    core::TBitBtnWithColor* bOk = nullptr;
    core::TBitBtnWithColor* bAnuluj = nullptr;
    core::TBitBtnWithColor* bPrzel = nullptr;

protected:
    // The close box and Escape: asks before the form closes.
    void reject() override;

private:
    void Pokaz(const WierszWZ10& W);
    void bOkClick();

    QHash<QString, QLineEdit*> m_pola; // by upper-case field name
    WierszWZ10 m_wiersz;               // the row shown
    QHash<QString, QString> m_pokazane; // the texts the edits were given
    QPersistentModelIndex m_wezel;
    bool m_pelny = false;
};

// The form made on first use (a window of the main window's).
TfrmZ10* frmZ10();

} // namespace kelm::reports
