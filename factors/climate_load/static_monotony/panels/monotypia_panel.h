#pragma once
// TvofrmMonotypia: the entry panel of monotony (gbMonotypia), lent to the measurement-session
// window: the repetitions per shift of precision work and of operations up to and over 10 kg.
// Leaving an edit rates the counts and hands the rating of all four groups to the window
// (rules/monotony.h). The form is never shown itself; the family registry owns it.

#include "factors/climate_load/rules/monotony.h"
#include "framework/factor_kind.h"

#include <QWidget>

class QGroupBox;
class QLineEdit;

namespace kelm::climate_load {

class TPomCzynnikaMonotypia;

class TvofrmMonotypia : public QWidget {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 11400;

    TvofrmMonotypia();
    static TvofrmMonotypia& Forma();

    // Fills the three edits from the measurement (decimal integers).
    void PokazPom(const TPomCzynnikaMonotypia& Pom);
    // The three counts typed; a text that is not an integer raises the conversion error.
    LiczbyPowtorzen Liczby() const;
    // Reads the edits into the measurement (nothing changes when one is not an integer).
    void CzytajPom(TPomCzynnikaMonotypia& Pom) const;
    // The rating of the counts to the rating callback; a text that is not an integer stops it
    // with the conversion error and sends nothing.
    void ObliczOcene();
    void ePrPrecExit() { ObliczOcene(); }
    void eDo10Exit() { ObliczOcene(); }
    void ePonad10Exit() { ObliczOcene(); }

    framework::TUstawOcenyGrup PrzekazOceneMonotypia;

    QGroupBox* gbMonotypia = nullptr;
    QLineEdit *ePrPrec = nullptr, *eDo10 = nullptr, *ePonad10 = nullptr;
};

} // namespace kelm::climate_load
