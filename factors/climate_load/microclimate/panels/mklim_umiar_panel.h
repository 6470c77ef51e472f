#pragma once
// ThofrmMKlimUmiar: the entry panel of moderate microclimate (gbMKlimUmiar), lent to the
// measurement-session window: the PMV and PPD indices. The method applies for PMV from -2 to 2:
// outside it every worker group is undetermined (0), inside small (10).

#include "framework/factor_kind.h"

#include <QWidget>

class QGroupBox;
class QLineEdit;

namespace kelm::climate_load {

class TPomCzynMKLimUmiar;

class ThofrmMKlimUmiar : public QWidget {
    Q_OBJECT
public:
    ThofrmMKlimUmiar();
    static ThofrmMKlimUmiar& Forma();

    void PokazPomiar(TPomCzynMKLimUmiar& Pom);
    void Odlacz() { Pomiar = nullptr; }
    void ePMVExit();
    // PPD alone changes no rating.
    void ePPDExit();
    void OcenRyzyko();

    framework::TUstawOcenyGrup PrzekazOcene;
    TPomCzynMKLimUmiar* Pomiar = nullptr;

    QGroupBox* gbMKlimUmiar = nullptr;
    QLineEdit *ePMV = nullptr, *ePPD = nullptr;
};

} // namespace kelm::climate_load
