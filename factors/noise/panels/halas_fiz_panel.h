#pragma once
// TvofrmHalasFiz: the entry panels of harmful noise, lent to the measurement-session window
// (gbHalasF, gbHalasFProgDz) and to the exposure calculator (gbHalasKalkulator). The form is
// never shown itself; the family registry owns it. While the user types it recomputes the
// multiples, the action-threshold state and the grades of the worker groups (rules/rating.h)
// and hands the grades to the session window through the rating callback.

#include "framework/factor_kind.h"

#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::noise {

class TPomCzynnikaHalasFiz;

class TvofrmHalasFiz : public QWidget {
    Q_OBJECT
public:
    TvofrmHalasFiz();
    // The form of the run (made on first use by the family registry).
    static TvofrmHalasFiz& Forma();

    // Fills every edit from the measurement; multiples from its values.
    void PokazPom(const TPomCzynnikaHalasFiz& Pom);
    // Reads the edits into the measurement (the action thresholds only when they apply): every
    // text is checked first, so that a text that is not a number changes nothing (core::Exception).
    void CzytajPom(TPomCzynnikaHalasFiz& Pom) const;
    // Shows the controls of the version: the rows of pregnant women and juveniles of b) and c),
    // the uncertainty panel.
    void UstawWidocznosc(int Wersja);

    // Recomputation after an entry (Sender: the edit left; nullptr when called by the kind).
    void ObliczKrotnosc(QLineEdit* Sender);
    // The rating pass: the grades of the groups to the rating callback.
    void DajOcene();
    void eCNPExit(QLineEdit* Sender);
    void bbKalkulatorClick();
    void eCzasExit();
    void udPoz8hClick(bool wGore);
    void udRownPozClick(bool wGore);
    void ObliczKalkulator();

    int WersjaHalasFiz = 0;
    framework::TUstawOcenyGrup PrzekazOceneHalasFiz;
    bool PominKomunikat = false;

    QGroupBox *gbHalasF = nullptr, *gbHalasFProgDz = nullptr, *gbHalasKalkulator = nullptr;
    QLineEdit *eZmPoz = nullptr, *eDopPoz = nullptr, *eKrPoz = nullptr, *eDopPozK = nullptr,
              *eKrPozK = nullptr, *eDopPozM = nullptr, *eKrPozM = nullptr;
    QLineEdit *eZmSz = nullptr, *eDopSz = nullptr, *eKrSz = nullptr, *eDopSzKM = nullptr, *eKrSzKM = nullptr;
    QLineEdit *eZmMaks = nullptr, *eDopMaks = nullptr, *eKrMaks = nullptr, *eDopMaksKM = nullptr,
              *eKrMaksKM = nullptr;
    QLabel *lSzczKM = nullptr, *lMaksKM = nullptr;
    QGroupBox* rgPomiar = nullptr;
    QButtonGroup* rgPomiarGrupa = nullptr;
    QWidget* pCNP = nullptr;
    QLineEdit *eZmPozNP = nullptr, *eZmSzNP = nullptr, *eZmMaksNP = nullptr;
    core::TBitBtnWithColor* bbKalkulator = nullptr;
    // Action thresholds.
    QLineEdit *eZmPozProgDz = nullptr, *eZmSzProgDz = nullptr, *eProgDzPoz = nullptr, *eProgDzSzcz = nullptr;
    QLabel* lProgDz = nullptr;
    // Calculator.
    QLineEdit *eRownPoz = nullptr, *eCzas = nullptr, *ePoz8h = nullptr;
    QWidget *udRownPoz = nullptr, *udPoz8h = nullptr;
    QLineEdit *eDopMK = nullptr, *eKrotnMK = nullptr, *eDopKc = nullptr, *eKrotnKc = nullptr,
              *eDopMl = nullptr, *eKrotnMl = nullptr;

private:
    void UtworzPanelWejscia();
    void UtworzProgi();
    void UtworzKalkulator();
};

} // namespace kelm::noise
