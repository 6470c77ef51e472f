#pragma once
// TfrmTab_RiskScore: the Risk Score assessment panel (gbTabRiskScore) lent to the
// measurement-session window. The user picks S, P and E from the lists of the measurement's method
// version twice - as predicted now and after protective measures; each triple gives R = S x P x E
// and its level. The level before measures rates every worker group (the rating callback), the
// level after measures is shown as the final assessment. One form for the run, owned by the family
// registry; never shown itself.

#include "factors/own/rules/risk_score_rules.h"
#include "framework/factor_kind.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::own {

class TPomCzynnikRiskScore;

class TfrmTab_RiskScore : public QWidget {
    Q_OBJECT
public:
    TfrmTab_RiskScore();
    // The program's form (made on first use by the family registry).
    static TfrmTab_RiskScore& Forma();

    // Fills the six lists with the values of version v (loaded into the version list when absent).
    void WypelnijListyParam(int v);
    // The value of the version's parameter chosen in the list (Typ from its Tag, NrPoz its index +
    // 1); 0 without a choice or such a parameter.
    float DajWartParam(const QComboBox* Lista) const;
    // The level of R in the tab's version: sets the current level code and gives its description.
    void DajPoziomRyzyka(float R, QString& Opis);
    // A list changed (every list's handler).
    void DajOcene(QComboBox* Lista);
    void DajOcenePrzed(const QString& Nazwa);
    void DajOcenePo();
    // Shows the red note when an after choice differs from the before one while the measurement
    // records no protection and no risk-reduction method.
    void PokazUwage(const framework::TGenPomCzynnika* Pom);
    // Fills the tab from the measurement and reports its ratings; reads the tab back into it.
    void Pokaz(TPomCzynnikRiskScore& Pom);
    void Czytaj(TPomCzynnikRiskScore& Pom);
    // The version's definition in the parameter window (view mode).
    void bHelpClick();

    framework::TUstawOcenyGrup PrzekazOceneRiskScore;

    int Wersja = 0;
    int Poziom = 10; // the current level code
    float SPrzed = 0, PPrzed = 0, EPrzed = 0, SPo = 0, PPo = 0, EPo = 0;
    float RPrzed = 0, RPo = 0;
    QString OpisPrzed, OpisPo;

    QGroupBox* gbTabRiskScore = nullptr;
    QLabel* lUwaga = nullptr;
    QComboBox *cmbPrzed_S = nullptr, *cmbPrzed_P = nullptr, *cmbPrzed_E = nullptr;
    QComboBox *cmbPo_S = nullptr, *cmbPo_P = nullptr, *cmbPo_E = nullptr;
    QLabel* lSkutki = nullptr;
    QLabel *lRyzykoPrzed = nullptr, *lRyzykoPo = nullptr;
    core::TBitBtnWithColor* bHelp = nullptr;

private:
    // The pair a list shows (value 0 and no description without a choice).
    TWartOpis Wybor(const QComboBox* Lista) const;
    // Shows the after level on the session window's final assessment when it counts employees.
    void PokazOceneKoncowa() const;
};

} // namespace kelm::own
