#pragma once
// TPomCzynnikFR: the fire-risk assessment of an own factor in a session (PCZYNNWL_FR): the weight
// of a fire and its probability, each 1..5 (0 while not chosen). It has no multiple of its own.

#include "framework/column_map.h"
#include "framework/measurement.h"

namespace kelm::own {

class TPomCzynnikFR : public framework::TGenPomCzynnika {
public:
    // Weight and probability 0 (a copy's target, a stored row's holder); the kind gives a new
    // measurement the factor's defaults (CzytajDomyslne).
    TPomCzynnikFR(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynnikFR>& Mapa();

    // The factor's default weight and probability (D5KROKWLCZYN); both left as they are without
    // them.
    void CzytajDomyslne();

    qint16 WAGA = 0;  // 1 "mała" .. 5 "katastrofalna"
    qint16 PRAWD = 0; // 1 "mało prawdopodobne" .. 5 "bardzo częste"

    QString DajNazweParamIJedn() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
};

} // namespace kelm::own
