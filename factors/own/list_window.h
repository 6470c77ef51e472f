#pragma once
// TfrmCzynnWl "Lista własnych czynników ": the own factors of one assessment method, with
// adding, changing (in the definition window) and deleting. The administration menu opens it
// under its function lock. A user who may only read the own factors can look at the definitions
// and change nothing.

#include "factors/own/rules/definitions.h"

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QListWidget;
class QStatusBar;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::own {

class TfrmCzynnWl : public QDialog {
public:
    static constexpr int KontekstPomocy = 61040000;

    TfrmCzynnWl();
    ~TfrmCzynnWl() override;

    // Prepares the method combo (always on "Risk score"), fills the list and shows the window.
    void WykonajForm();
    void FormShow();
    // Refills the list for the chosen method.
    void WypelnijListe();
    void bDodajClick();
    void bZmienClick();
    void bbUsunClick();
    void bRiskScoreClick();

    // The factor of a list row; nullptr for none.
    const TziWlCzyn* Rekord(int Wiersz) const;

    // The chosen method.
    QString NazwaKlasy;
    int RodzajMetody = rmRiskScore;

    QComboBox* cmbTypCzyn = nullptr;
    core::TBitBtnWithColor* bRiskScore = nullptr;
    QListWidget* lbCzyn = nullptr;
    core::TBitBtnWithColor* bDodaj = nullptr;
    core::TBitBtnWithColor* bZmien = nullptr;
    core::TBitBtnWithColor* bbUsun = nullptr;
    core::TBitBtnWithColor* bUtworz = nullptr;
    QStatusBar* StatusBar = nullptr;

private:
    QList<TziWlCzyn> m_czynniki; // parallel to lbCzyn
};

// The program's window (the family registry's form, made on first use).
TfrmCzynnWl& frmCzynnWl();

} // namespace kelm::own
