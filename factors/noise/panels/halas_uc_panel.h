#pragma once
// TvofrmHalasUc: the entry panel of onerous noise, lent to the measurement-session window
// (gbHalasU) and to the exposure calculator (gbHalasKalkulator). It shows the room type, recomputes
// the multiples and the grades of adults and of pregnant women and juveniles (one group) while the
// user types, and hands the grades to the session window through the rating callback.

#include "framework/factor_kind.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::noise {

class TPomCzynnikaHalasUc;

class TvofrmHalasUc : public QWidget {
    Q_OBJECT
public:
    TvofrmHalasUc();
    static TvofrmHalasUc& Forma();

    void PokazPom(const TPomCzynnikaHalasUc& Pom);
    // Reads the edits into the measurement (the rows of pregnant women and juveniles and the
    // uncertainties from period 2); a text that is not a number changes nothing (core::Exception).
    void CzytajPom(TPomCzynnikaHalasUc& Pom) const;
    // The rows of pregnant women and juveniles (from period 2) and the uncertainty panel.
    void UstawWidocznosc(int Wersja);

    void ObliczKrotnosc(QLineEdit* Sender);
    void DajOcene();
    void eCNPExit(QLineEdit* Sender);
    void bbKalkulatorClick();
    void eCzasExit();
    void udPoz8hClick(bool wGore);
    void udRownPozClick(bool wGore);
    void ObliczKalkulator();

    int WersjaHalasUc = 0;
    framework::TUstawOcenyGrup PrzekazOceneHalasUc;
    bool PominKomunikat = false;

    QGroupBox *gbHalasU = nullptr, *gbHalasKalkulator = nullptr;
    QLineEdit *eZmPoz = nullptr, *eDopPoz = nullptr, *eKrPoz = nullptr;
    QLineEdit *eZmSz = nullptr, *eDopSz = nullptr, *eKrSz = nullptr, *eDopSzKM = nullptr, *eKrSzKM = nullptr;
    QLineEdit *eZmMaks = nullptr, *eDopMaks = nullptr, *eKrMaks = nullptr, *eDopMaksKM = nullptr,
              *eKrMaksKM = nullptr;
    QLabel *lSzczKM = nullptr, *lMaksKM = nullptr, *lRodzPom = nullptr;
    QWidget* pCNP = nullptr;
    QLineEdit *eZmPozNP = nullptr, *eZmSzNP = nullptr, *eZmMaksNP = nullptr;
    core::TBitBtnWithColor* bbKalkulator = nullptr;
    QLineEdit *eRownPoz = nullptr, *eCzas = nullptr, *ePoz8h = nullptr, *eDopMK = nullptr,
              *eKrotnMK = nullptr;
    QWidget *udRownPoz = nullptr, *udPoz8h = nullptr;

private:
    void UtworzPanelWejscia();
    void UtworzKalkulator();
};

} // namespace kelm::noise
