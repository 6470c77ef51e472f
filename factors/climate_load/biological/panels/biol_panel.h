#pragma once
// TfrmBiol: the entry panel of biological agents from 3020 (gbBiol), lent to the
// measurement-session window: the hazard group of the agent, the box that lowers it by one for a
// worker who does no manual work (offered for the agents whose parameters allow it) and the box
// of forbidden work (offered when the window counts pregnant women or juveniles). Every change
// rates the four worker groups (rules/biological.h) and hands the rating to the window. The
// form is never shown itself; the family registry owns it.

#include "framework/factor_kind.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;

namespace kelm::climate_load {

class TPomCzynnikaBiol;

class TfrmBiol : public QWidget {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 10000;

    TfrmBiol();
    static TfrmBiol& Forma();

    // Fills the panel from the measurement (group, lowering offered and applied, forbidden work
    // offered by the window's counts) and sends its rating.
    void PokazPom(const TPomCzynnikaBiol& Pom);
    // Reads the panel into the measurement: the group shown, the lowering, the forbidden work
    // (0 when not offered, 2 checked, 1 not).
    void CzytajPom(TPomCzynnikaBiol& Pom) const;
    // The rating of the group and the forbidden-work flag to the rating callback.
    void DajOcene(int GrZagr, bool PracaWzbroniona);
    // The group shown on the panel.
    int Grupa() const;

    void cbUszczGrZagrClick();
    void cbPrWzbrKcMlClick();

    // Set by the kind for the measurement shown.
    framework::TUstawOcenyGrup PrzekazOceneBiol;

    QGroupBox* gbBiol = nullptr;
    QLabel* lGrZagr = nullptr;
    QCheckBox* cbUszczGrZagr = nullptr;
    QCheckBox* cbPrWzbrKcMl = nullptr;
};

} // namespace kelm::climate_load
