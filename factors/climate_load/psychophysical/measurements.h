#pragma once
// TPomCzynnikaPsych: the psychological-load measurement (factor 20001) of one session - the number
// of points, typed on the entry panel or counted by the card's questionnaire - kept in PPsych.
// The numbers and texts are those of rules/psychophysical.h.

#include "framework/column_map.h"
#include "framework/measurement.h"

namespace kelm::climate_load {

class TPomCzynnikaPsych : public framework::TGenPomCzynnika {
public:
    static constexpr int IdCzynnika = 20001;
    // 0 points.
    TPomCzynnikaPsych(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynnikaPsych>& Mapa();

    int LiczbaPkt = 0;

    QString DajNazweParamIJedn() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
    // Points / 12, whatever the groups.
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override;
    // Points / 12 into all eight multiple fields.
    void ObliczKrotn() override;
};

} // namespace kelm::climate_load
