#pragma once
// TCzynnikRiskScore (type 18): own factors assessed by the Risk Score method. Their workstations'
// factors come from the check list chlbCzynnRiskScore of the own-factor list; a session's
// assessment is kept in PCzynnWl_RiskScore and entered on the panel of TfrmTab_RiskScore. A new
// measurement takes the current method version; a stored one keeps its version until the user
// agrees to re-assess it by a newer one.

#include "factors/own/risk_score/measurements.h"
#include "framework/measurement_table.h"

namespace kelm::own {

class TCzynnikRiskScore : public framework::TRodzajZTabela<TPomCzynnikRiskScore> {
public:
    TCzynnikRiskScore();

    void DajGrupeCzynn(const framework::TGenSpecCzynnik& Spec, QString& Grupa) override;
    // Offers re-assessment by the current version when the measurement's is older; always True.
    bool UaktWartDopPom(framework::TGenPomCzynnika& Pom) override;
    void UaktListeCzynnNaStan(framework::TStanowisko* St) override;
    void DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override;
    // A new measurement takes the current version and its admissible value.
    std::unique_ptr<framework::TGenPomCzynnika>
    UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& Spec) override;
    // Without a row of the other session every value is 0 and every description empty.
    void DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& Pom, db::Transaction& Tr) override;
};

// Whether the session's Risk Score measurements carry different versions: the first non-zero
// version is the reference, any later one that differs (0 included) makes them different.
bool RozneWersjeRiskScore(const framework::TSesjaPom& Sesja);

// The session-window steps of the Risk Score factors (the version warning, closing the parameter
// window, holding the window's activation while it shows, the help button of an unmeasured factor).
void ZarejestrujKrokiOknaSesji(framework::FamilyRegistry& R);

} // namespace kelm::own
