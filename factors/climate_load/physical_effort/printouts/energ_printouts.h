#pragma once
// The printed measurement cards of physical effort: TEdEnergR1Form (card version 0 or 1) and
// TEdEnerg2R1Form (version 2). The base prints what every card shares; these print, for each
// worker group the card row names (men; women or pregnant women; juveniles), the measured values
// with the fixed limits of the version and their multiples, a mark beside each multiple above 1,
// and the activities.

#include "framework/card_printout.h"

namespace kelm::climate_load {

class TEdEnergRepForm : public framework::TRepForm {
protected:
    // Wersja: the version whose limits are printed (1 or 2).
    explicit TEdEnergRepForm(int Wersja);

private:
    void pasmo(report::Band* Pasmo, const QString& Tytul, int Grupa);
    void przedPasmem(report::Band& Pasmo, bool& Drukuj, int Grupa);

    int m_wersja;
};

class TEdEnergR1Form : public TEdEnergRepForm {
public:
    TEdEnergR1Form() : TEdEnergRepForm(1) {}
};

class TEdEnerg2R1Form : public TEdEnergRepForm {
public:
    TEdEnerg2R1Form() : TEdEnergRepForm(2) {}
};

} // namespace kelm::climate_load
