#pragma once
// TPomCzynnikATEX: the ATEX assessment of an own factor in a session (PCzynnWl_ATEX): points
// chosen on the scale 1..6 (-1 while none is chosen) or a measured value with the five thresholds
// of men and of women copied from the factor's definition. Its admissible value is a group's
// largest threshold; multiples and texts are those of rules/customer_methods.h.

#include "factors/own/rules/customer_methods.h"
#include "framework/column_map.h"
#include "framework/measurement.h"

namespace kelm::own {

class TPomCzynnikATEX : public framework::TGenPomCzynnika, public TDaneSkali {
public:
    // Points, value 0, no thresholds (a copy's target, a stored row's holder); the kind gives a
    // new measurement the factor's definition (CzytajDefinicje).
    TPomCzynnikATEX(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynnikATEX>& Mapa();

    // The factor's ATEX scale, with -1 (no points chosen) or 0 (no value) as the value; nothing
    // changes without one.
    void CzytajDefinicje();
    float MaxM() const { return MaxProgATEX(WartDopM); }
    float MaxK() const { return MaxProgATEX(WartDopK); }

    QString DajNazweParamIJedn() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override;
    // Men's multiples into MAKS_M and WYB_M, women's into the other groups'.
    void ObliczKrotn() override;
};

} // namespace kelm::own
