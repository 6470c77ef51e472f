#pragma once
// TPomCzynnikRiskScore: the Risk Score assessment of an own factor in a session (PCzynnWl_RiskScore):
// the chosen P, E and S with R and its level before protective measures and after them, the method
// version it was rated by and that version's admissible value of R. Its multiples are R before
// divided by the admissible value.

#include "factors/own/rules/risk_score_rules.h"
#include "framework/column_map.h"
#include "framework/measurement.h"

namespace kelm::own {

class TPomCzynnikRiskScore : public framework::TGenPomCzynnika {
public:
    // Version 0, every value 0 and every description empty (a copy's target, a stored row's
    // holder); the kind gives a new measurement the current version (UstawNajnowszaWersje).
    TPomCzynnikRiskScore(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynnikRiskScore>& Mapa();

    // The current version (the highest stored) and its admissible value, read in its own
    // transaction.
    void UstawNajnowszaWersje();

    ParyRiskScore Pary() const;
    void UstawPary(const ParyRiskScore& P);

    qint16 Wersja = 0;
    float Wart_P_Przed = 0, Wart_E_Przed = 0, Wart_S_Przed = 0, Wart_Ryz_Przed = 0;
    QString Opis_P_Przed, Opis_E_Przed, Opis_S_Przed, Opis_Ryz_Przed;
    float Wart_P_Po = 0, Wart_E_Po = 0, Wart_S_Po = 0, Wart_Ryz_Po = 0;
    QString Opis_P_Po, Opis_E_Po, Opis_S_Po, Opis_Ryz_Po;
    float WartDop = 0;

    QString DajNazweParamIJedn() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override;
    void ObliczKrotn() override;
};

// Whether the result texts show S after protective measures (the option of the program's
// settings); false when the settings cannot be read.
bool SkutkiPoRiskScore();

} // namespace kelm::own
