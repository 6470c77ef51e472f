#pragma once
// ThofrmMKlimGrc: the entry panel of hot microclimate (gbMKlimGrc), lent to the measurement-
// session window. The form is never shown itself; the family registry owns it. Every choice and
// the measured WBGT go into the measurement at once; the reference, the multiple and the codes
// of the worker groups follow (rules/microclimate_hot.h).

#include "framework/factor_kind.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;

namespace kelm::climate_load {

class TPomCzynMKlimGrc;

class ThofrmMKlimGrc : public QWidget {
    Q_OBJECT
public:
    ThofrmMKlimGrc();
    // The form of the run (made on first use by the family registry).
    static ThofrmMKlimGrc& Forma();

    // Binds the form to the measurement and shows it; the codes go to the callback.
    void PokazPomiar(TPomCzynMKlimGrc& Pom);
    // No measurement is bound (a new session is opened).
    void Odlacz() { Pomiar = nullptr; }
    // After the page was made editable: air movement is offered only for classes 3 and 4.
    void UstawRuchPowietrza();

    void cmbMtblChange();
    void rgrpRuchPowClick();
    void rgrpZaaklimClick();
    void eWartZmWBGTExit();
    void OcenRyzyko();

    framework::TUstawOcenyGrup PrzekazOcene;
    TPomCzynMKlimGrc* Pomiar = nullptr;

    QGroupBox* gbMKlimGrc = nullptr;
    QComboBox* cmbMtbl = nullptr;
    QGroupBox *rgrpRuchPow = nullptr, *rgrpZaaklim = nullptr;
    QButtonGroup *rgrpRuchPowGrupa = nullptr, *rgrpZaaklimGrupa = nullptr;
    QLineEdit *eWartZmWBGT = nullptr, *eWartDopWBGT = nullptr, *eKrotnWBGT = nullptr;

private:
    // The reference of the three choices, the multiple and the codes.
    void Przelicz();
    void PokazKrotnosc();
};

} // namespace kelm::climate_load
