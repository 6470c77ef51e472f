#pragma once
// TCzynnikATEX (type 28): own factors assessed by the customer's ATEX method - points chosen on the
// scale 1..6 (gbPunkty) or a measured value over five thresholds per group (gbWart) of
// TfrmTab_IqPiTi, as the factor's definition says. Their workstations' factors come from the check
// list chlbCzynnATEX of the own-factor list; a session's assessment is kept in PCzynnWl_ATEX. A
// changed definition is taken over after a question; the panel of its kind of data then takes
// the other's place on the session window's page.

#include "factors/own/atex/measurements.h"
#include "framework/measurement_table.h"

namespace kelm::own {

class TCzynnikATEX : public framework::TRodzajZTabela<TPomCzynnikATEX> {
public:
    TCzynnikATEX();

    void DajGrupeCzynn(const framework::TGenSpecCzynnik& Spec, QString& Grupa) override;
    // Compares the measurement's copy of the definition with the factor's and, when they differ,
    // takes the definition over after the user's Yes (the value stays); always true.
    bool UaktWartDopPom(framework::TGenPomCzynnika& Pom) override;
    void UaktListeCzynnNaStan(framework::TStanowisko* St) override;
    void DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override;
    // A new measurement with the factor's ATEX definition.
    std::unique_ptr<framework::TGenPomCzynnika>
    UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& Spec) override;

protected:
    // A session's measurement of the kind exists with its row only.
    bool CzytajBezWiersza() const override { return false; }
};

} // namespace kelm::own
