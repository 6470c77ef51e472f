#pragma once
// TCzynnik5Krok (type 19): own factors assessed by the five-step method - the probability of the
// consequences and their severity chosen on the gbPom5Krok panel of TfrmTaby give the rating.
// Their workstations' factors come from the check list chlbCzynn5Krok of the own-factor list; a
// session's assessment is kept in PCzynnWl_1. A new measurement takes the factor's defaults
// (D5KROKWLCZYN).

#include "factors/own/five_step/measurements.h"
#include "framework/measurement_table.h"

namespace kelm::own {

class TCzynnik5Krok : public framework::TRodzajZTabela<TPomCzynnik5Krok> {
public:
    TCzynnik5Krok();

    void DajGrupeCzynn(const framework::TGenSpecCzynnik& Spec, QString& Grupa) override;
    // The factor's defaults again, only for a measurement whose two grades are both -1; always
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
