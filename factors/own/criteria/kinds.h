#pragma once
// TCzynnikKryt (type 21): own factors assessed by criteria - the probability index p (normally
// computed on the criteria card) against the factor's thresholds P1 and P2, with the class of the
// consequences chosen on the gbPomCzKryt panel of TfrmTaby, gives the rating. Their workstations'
// factors come from the check list chlbCzynnKryt of the own-factor list; a session's assessment
// is kept in PCzynnWl_2. A measurement takes the factor's current thresholds when it is made and
// whenever the session window refreshes its admissible values.

#include "factors/own/criteria/measurements.h"
#include "framework/measurement_table.h"

namespace kelm::own {

class TCzynnikKryt : public framework::TRodzajZTabela<TPomCzynnikKryt> {
public:
    TCzynnikKryt();

    void DajGrupeCzynn(const framework::TGenSpecCzynnik& Spec, QString& Grupa) override;
    // The factor's current thresholds; always true.
    bool UaktWartDopPom(framework::TGenPomCzynnika& Pom) override;
    void UaktListeCzynnNaStan(framework::TStanowisko* St) override;
    void DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override;
    // A new measurement with the factor's thresholds.
    std::unique_ptr<framework::TGenPomCzynnika>
    UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& Spec) override;

protected:
    // A session's measurement of the kind exists with its row only.
    bool CzytajBezWiersza() const override { return false; }

private:
    void sprawdz(const TPomCzynnikKryt& p) const;
};

} // namespace kelm::own
