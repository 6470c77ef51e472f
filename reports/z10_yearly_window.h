#pragma once
// TfrmZ10Info: "Dane do sprawozdania Z10", the yearly accident and occupational-disease figures
// of the main window's workstation (OZ10), opened by "Świa&dczenia" under the workstation lock.
// Fifteen rows of a W (accidents at work), a C (occupational diseases) and a read-only total
// edit; the year from the reference year back 40 years; "Pobierz" takes the accident part from
// the accident registry. "Ok" stores the figures while the window is still open: a failure is
// shown and the window keeps what was typed.

#include <QDialog>
#include <QHash>
#include <QString>

class QLabel;
class QLineEdit;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::reports {

class TfrmZ10Info : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 23000000;

    explicit TfrmZ10Info(QWidget* parent = nullptr);

    // The figures of the main window's workstation for the year of its reference date, shown
    // modally; returns the modal result.
    int WykonajForm();
    // Loads the record of the workstation and year into the edits ("0" / "0.00" without one).
    void CzytajRok(const QString& Rok);

    // The edit of a column ('W', 'C' or 'O' for the total) and row suffix ("LiczPrzyp", ...).
    QLineEdit* Pole(QChar Kolumna, const QString& Sufiks) const;
    // The loaded record's Id (0: new).
    int IdRekordu() const { return m_id; }
    bool PelnyDostep() const { return m_pelny; }

    QLineEdit* eRok = nullptr;
    core::TBitBtnWithColor* bbPobierz = nullptr;
    core::TBitBtnWithColor* bOK = nullptr;
    core::TBitBtnWithColor* bAnuluj = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // The close box and Escape: asks before the window closes.
    void reject() override;

private:
    void FormShow();
    void OnExitRok();
    // The total of row i from its W and C edits.
    void PrzeliczSume(int Wiersz);
    void bbPobierzClick();
    void bOKClick();
    void PokazWartosc(QLineEdit* Pole, double Wartosc, bool Kwota);

    QHash<QString, QLineEdit*> m_pola;
    int m_idStan = 0;
    int m_rokOdn = 0;
    int m_rok = 0; // the year loaded
    int m_id = 0;
    bool m_pelny = false;
};

// The window made on first use (a window of the main window's).
TfrmZ10Info* frmZ10Info();

} // namespace kelm::reports
