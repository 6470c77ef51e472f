#pragma once
// TPomCzynnik5Krok: the five-step assessment of an own factor in a session (PCzynnWl_1): the
// probability of the consequences and their severity, each a grade 1..3 (0 while not chosen).
// It has no multiple of its own.

#include "framework/column_map.h"
#include "framework/measurement.h"

namespace kelm::own {

class TPomCzynnik5Krok : public framework::TGenPomCzynnika {
public:
    // Both grades 0 (a copy's target, a stored row's holder); the kind gives a new measurement the
    // factor's defaults (CzytajDomyslne).
    TPomCzynnik5Krok(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynnik5Krok>& Mapa();

    // The factor's default grades (D5KROKWLCZYN), read in their own transaction; whether the
    // factor has them (without them the grades are left as they are).
    bool CzytajDomyslne();

    qint16 Ciezkosc = 0; // 1 "mała", 2 "średnia", 3 "duża"
    qint16 Prawdop = 0;  // 1 "mało prawdopodobne", 2 "prawdopodobne", 3 "wysoce prawdopodobne"

    QString DajNazweParamIJedn() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
};

} // namespace kelm::own
