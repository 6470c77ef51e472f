#pragma once
// TfrmHCAs: the entry panel of the fire and explosion hazard of chemical agents (gbHCAs), lent to
// the measurement-session window: the agents' hazard numbers and the three scales - objective
// hazard rating (cbOHR), exposure level (cbEL) and level of consequences (cbLC). The OHR and LC
// values of the choices are kept in the Tag of the hidden edits eOHR and eLC. Every change rates
// all four worker groups with the same code and hands it to the window. The form is never shown
// itself; the family registry owns it.

#include "framework/factor_kind.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace kelm::chemical {

class TPomCzynnikaHCAs;

class TfrmHCAs : public QWidget {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 16000;

    TfrmHCAs();
    static TfrmHCAs& Forma();

    // Fills the panel from the measurement (without running the choice handlers).
    void WypelnijZPomiaru(const TPomCzynnikaHCAs& Pom);
    // The rating of R = OHR x EL x LC for every worker group, through the callback.
    void ObliczRyzyko();
    // The values shown: OHR and LC from the edits' Tag, EL = entry + 1 (0 for none).
    int OHR() const;
    int EL() const;
    int LC() const;

    void cbOHRChange();
    void cbELChange();
    void cbLCChange();

    // Set by the kind for the measurement shown.
    framework::TUstawOcenyGrup PrzekazOceneHCAs;

    QGroupBox* gbHCAs = nullptr;
    QLabel* lNumZwrotR = nullptr;
    QLabel *lOHR = nullptr, *lEL = nullptr, *lLC = nullptr;
    QComboBox *cbOHR = nullptr, *cbEL = nullptr, *cbLC = nullptr;
    QLineEdit *eOHR = nullptr, *eLC = nullptr;
};

} // namespace kelm::chemical
