#pragma once
// TPomCzynnikKryt: the criteria assessment of an own factor in a session (PCzynnWl_2, whose row
// the criteria card edits too): the probability index p of the consequences, their class, the
// factor's thresholds P1 and P2 applied, the working time and the card's W, Z and N. The texts
// and the multiples (p / P2, none without a P2) are those of the probability-index hazards.

#include "factors/electrical/common/probability_measurement.h"

namespace kelm::own {

class TPomCzynnikKryt : public electrical::TPomCiezkosci {
public:
    // Class 1, p 0, working time 480, W = Z = N = 0, no thresholds (the kind reads the factor's
    // for a new measurement).
    using TPomCiezkosci::TPomCiezkosci;
    static const framework::ColumnMap<TPomCzynnikKryt>& Mapa();

    // The factor's current P1 and P2 (DPRWWLCZYN), read in their own transaction; both 0 when the
    // factor has none.
    void CzytajProgi();
};

} // namespace kelm::own
