#pragma once
// TvofrmObcStat: the entry panel of static load (gbObcStat), lent to the measurement-session
// window: the time each worker group holds a posture of each category, in per cent of the shift.
// Leaving an edit rates the three rows and hands the ratings to the window (rules/static_load.h);
// the juveniles are rated by the window's juvenile counts. The form is never shown itself; the
// family registry owns it.

#include "factors/climate_load/rules/static_load.h"
#include "framework/factor_kind.h"

#include <QWidget>
#include <array>

class QGroupBox;
class QLineEdit;

namespace kelm::climate_load {

class TPomCzynnikaObcStat;

class TvofrmObcStat : public QWidget {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 11500;

    TvofrmObcStat();
    // The form of the run (made on first use by the family registry).
    static TvofrmObcStat& Forma();

    // Fills the 18 edits from the measurement.
    void PokazPom(const TPomCzynnikaObcStat& Pom);
    // The 18 times typed; a text that is not a number raises the conversion error and nothing is
    // taken.
    CzasyPozycji Czasy() const;
    // Reads the edits into the measurement (nothing changes when one is not a number).
    void CzytajPom(TPomCzynnikaObcStat& Pom) const;
    // The rating of the three rows to the rating callback; a text that is not a number stops it
    // with the conversion error and sends nothing.
    void DajOcene();

    framework::TUstawOcenyGrup PrzekazOceneObcStat;

    QGroupBox* gbObcStat = nullptr;
    // In the order of the PObcStat columns: per row forced 1..4, unforced 1 and 2.
    std::array<QLineEdit*, kCzasowPozycji> Edycje{};
    QLineEdit *eWM1 = nullptr, *eWM2 = nullptr, *eWM3 = nullptr, *eWM4 = nullptr, *eNM1 = nullptr,
              *eNM2 = nullptr;
    QLineEdit *eWKMl1 = nullptr, *eWKMl2 = nullptr, *eWKMl3 = nullptr, *eWKMl4 = nullptr, *eNKMl1 = nullptr,
              *eNKMl2 = nullptr;
    QLineEdit *eWMl1 = nullptr, *eWMl2 = nullptr, *eWMl3 = nullptr, *eWMl4 = nullptr, *eNMl1 = nullptr,
              *eNMl2 = nullptr;
};

} // namespace kelm::climate_load
