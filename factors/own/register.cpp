#include "factors/own/register.h"

#include "factors/own/criteria/criteria_card.h"
#include "factors/own/criteria/kinds.h"
#include "factors/own/customer/kinds.h"
#include "factors/own/customer_tab.h"
#include "factors/own/data_tab.h"
#include "factors/own/definition_window.h"
#include "factors/own/fire_risk/kinds.h"
#include "factors/own/five_step/kinds.h"
#include "factors/own/nds_ndn/kinds.h"
#include "factors/own/list_window.h"
#include "factors/own/risk_score/assessment_tab.h"
#include "factors/own/risk_score/kinds.h"
#include "factors/own/risk_score/params_window.h"
#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::own {

void registerOwnFactors(framework::FamilyRegistry& R) {
    R.registerPanelForm(u"TfrmCzynnWl"_s, [] { return std::make_unique<TfrmCzynnWl>(); });
    R.registerPanelForm(u"TfrmNowyCzynnik"_s, [] { return std::make_unique<TfrmNowyCzynnik>(); });
    R.registerWindowCommand(u"TfrmAdministracja.bWlasnyCzynnik"_s,
                            [](QWidget*) { frmCzynnWl().WykonajForm(); });
    R.registerKind(18, u"TCzynnikRiskScore"_s, [] { return std::make_unique<TCzynnikRiskScore>(); });
    R.registerPanelForm(u"TfrmTab_RiskScore"_s, [] { return std::make_unique<TfrmTab_RiskScore>(); });
    R.registerPanelForm(u"TfrmParamRiscScore"_s, [] { return std::make_unique<TfrmParamRiscScore>(); });
    R.registerWindowCommand(u"TfrmCzynnWl.bRiskScore"_s,
                            [](QWidget*) { TfrmParamRiscScore::Forma().WykonajForm(0); });
    ZarejestrujKrokiOknaSesji(R);

    // The measured parameters with NDS/NDN limits on the own factors' data tab.
    R.registerKind(20, u"TCzynnikNDN"_s, [] { return std::make_unique<TCzynnikNDN>(); });
    R.registerPanelForm(u"TfrmTaby"_s, [] { return std::make_unique<TfrmTaby>(); });
    // The five-step and criteria methods on the same tab.
    R.registerKind(19, u"TCzynnik5Krok"_s, [] { return std::make_unique<TCzynnik5Krok>(); });
    R.registerKind(21, u"TCzynnikKryt"_s, [] { return std::make_unique<TCzynnikKryt>(); });
    // The customer methods' data tab: points, a measured value, fire risk.
    R.registerPanelForm(u"TfrmTab_IqPiTi"_s, [] { return std::make_unique<TfrmTab_IqPiTi>(); });
    R.registerKind(29, u"TCzynnikFR"_s, [] { return std::make_unique<TCzynnikFR>(); });
    // The customer's point methods KZU, Pistow, Tibex, chemical risk and ATEX on it.
    registerCustomerMethodKinds(R);
    // The criteria card of the own factors.
    registerCriteriaCard(R);
    // The tab keeps the measurement it shows; a new session's window shows its own.
    R.onSessionOpened([] {
        if (auto* f = framework::FamilyRegistry::current().madePanelForm<TfrmTaby>(u"TfrmTaby"_s)) f->Odlacz();
    });
}

} // namespace kelm::own
