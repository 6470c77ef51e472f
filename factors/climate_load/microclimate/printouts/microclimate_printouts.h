#pragma once
// The printed measurement cards of the microclimate: hot (TEdMH1R1Form), cold by card version
// (TEdMC1R1Form, TEdMC2R1Form, TEdMC3R1Form) and moderate (TEdMU1R1Form). The base prints what
// every card shares; each printout adds the card's results with their multiples (the marking
// shKr when the measured value exceeds its limit) and the measurement or activity rows. The cold
// cards of versions 2 and 3 print the clothing result alone without outdoor work and, with it,
// the second results band with the outdoor index; their activity rows get the required
// insulation computed again.

#include "framework/card_printout.h"

namespace kelm::climate_load {

// Hot and version-1 cold: WARTZM / WARTDOP as Krotn.
class TEdMH1R1Form : public framework::TRepForm {
public:
    TEdMH1R1Form();
    report::Shape* shKr = nullptr;
};

class TEdMC1R1Form : public framework::TRepForm {
public:
    TEdMC1R1Form();
    report::Shape* shKr = nullptr;
};

// Versions 2 and 3: Krotn = ICLR / IREQMIN and KrotnWCI = WARTZM / WARTDOP, both 0 when IREQMIN is 0.
class TEdMCIREQR1Form : public framework::TRepForm {
public:
    int Wersja() const { return m_wersja; }

protected:
    explicit TEdMCIREQR1Form(int Wersja);

private:
    void wyniki();
    void wynikiZewn();
    void szczegoly();
    int m_wersja;
};

class TEdMC2R1Form : public TEdMCIREQR1Form {
public:
    TEdMC2R1Form() : TEdMCIREQR1Form(2) {}
};

class TEdMC3R1Form : public TEdMCIREQR1Form {
public:
    TEdMC3R1Form() : TEdMCIREQR1Form(3) {}
};

// Moderate: PMV and PPD, no multiple.
class TEdMU1R1Form : public framework::TRepForm {
public:
    TEdMU1R1Form();
};

} // namespace kelm::climate_load
