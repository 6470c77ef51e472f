#pragma once
// The static-load (type 16, factor 30006) and monotony (type 15, factor 30007) kinds: two onerous
// factors, each behind one check box of the onerous-factor list (family_kind.h), their values
// in PObcStat / PMonot, their entry panels lent by the forms of panels/.

#include "factors/climate_load/common/family_kind.h"
#include "factors/climate_load/static_monotony/measurements.h"

namespace kelm::climate_load {

class TCzynnikObcStat : public TRodzajKlimObc<TPomCzynnikaObcStat> {
public:
    // Bound to TvofrmObcStat (gbObcStat): the 18 edits are read into the measurement (a text that
    // is not a number raises the conversion error and changes nothing), then the multiples; the
    // panel is filled, then rated.
    TCzynnikObcStat();
    // Without a stored row every time is 0.
    void DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) override;
};

class TCzynnikMonotypia : public TRodzajKlimObc<TPomCzynnikaMonotypia> {
public:
    // Bound to TvofrmMonotypia (gbMonotypia): the three edits are read into the measurement (a
    // text that is not an integer raises the conversion error and changes nothing), then the
    // multiple; the panel is filled, then rated.
    TCzynnikMonotypia();
    // Without a stored row every count is 0.
    void DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) override;
};

} // namespace kelm::climate_load
