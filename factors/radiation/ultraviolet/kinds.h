#pragma once
// TCzynnikPromNadfiol: the ultraviolet radiation kind (type 47, factor 50005), one physical
// factor behind the check box cbPromNadfiol. Its measurements keep their values in PPrmNadF; the
// entry panel of the card version (gbPromNadfiol or gbPromNadfiol01) is lent by
// ThofrmPromNadfiol. Reading the panel back takes the card version of the measurement date
// without a question.

#include "factors/radiation/estimator/estimated_kind.h"
#include "factors/radiation/ultraviolet/measurements.h"

namespace kelm::radiation {

class TCzynnikPromNadfiol : public TRodzajZSzacowaniem<TPomCzynPromNadfiol, RodzajSzacowania::Nadfiolet> {
public:
    TCzynnikPromNadfiol();

    // The limits of the measurement's values. Always true.
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;
    // The values of another session's measurement: a version-1 exposure whose stored limit is 0
    // keeps what the measurement holds.
    void DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) override;
};

} // namespace kelm::radiation
