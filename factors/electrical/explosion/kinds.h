#pragma once
// TCzynnikWybuch (type 5): the explosion and fire hazard, factor 4000 behind the check box
// cbWybuch of the physical-factor list, measured in PCzWybuch (final index and total time of the
// activities), rated 10/20/30 against DPrwWybuch on the panel of TfrmCzWybuch (gbPomCzWybuch).
// An object of the kind also serves as an activity of the explosion-activity chooser
// (CreateZDanymi with the activity's values).

#include "factors/electrical/common/probability_kind.h"
#include "factors/electrical/explosion/measurements.h"

namespace kelm::electrical {

const OpisRodzajuPrawd& OpisWybuch();

class TCzynnikWybuch : public TRodzajPrawd<TPomCzynnikaWybuch> {
public:
    TCzynnikWybuch();
    // An activity of the chooser (one per PWybuchCzynnosc row, owned by the chooser's item): the
    // ordinary kind with the activity's identifier, name, probability index and hazard zone.
    static std::unique_ptr<TCzynnikWybuch> CreateZDanymi(int Id, const QString& NazwaCzynnosci,
                                                         float PrawdNast, int Strefa);

    int Id = 0;
    QString NazwaCzynnosci;
    float PrawdNast = 0.0f;
    int Strefa = 0;
};

} // namespace kelm::electrical
