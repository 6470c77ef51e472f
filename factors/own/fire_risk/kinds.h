#pragma once
// TCzynnikFR (type 29): own factors assessed by the fire-risk method - the weight of a fire and
// its probability chosen on the gbFR panel of TfrmTab_IqPiTi give the rating. Their workstations'
// factors come from the check list chlbCzynnFR of the own-factor list; a session's assessment is
// kept in PCZYNNWL_FR. A new measurement takes the factor's defaults (D5KROKWLCZYN).

#include "factors/own/fire_risk/measurements.h"
#include "framework/measurement_table.h"

namespace kelm::own {

class TCzynnikFR : public framework::TRodzajZTabela<TPomCzynnikFR> {
public:
    TCzynnikFR();

    void DajGrupeCzynn(const framework::TGenSpecCzynnik& Spec, QString& Grupa) override;
    // The factor's defaults again, only for a measurement whose two values are both -1; always
    // true.
    bool UaktWartDopPom(framework::TGenPomCzynnika& Pom) override;
    void UaktListeCzynnNaStan(framework::TStanowisko* St) override;
    void DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override;
    // A new measurement with the factor's defaults (both 0 without them).
    std::unique_ptr<framework::TGenPomCzynnika>
    UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& Spec) override;

protected:
    // A session's measurement of the kind exists with its row only.
    bool CzytajBezWiersza() const override { return false; }
};

} // namespace kelm::own
