#pragma once
// TPomCzynEM0_300G: a session's measurement of the electromagnetic field from 0 Hz to 300 GHz
// (factor 40010) with the 17 summary values of its PEM0300 row (rules/em0300_values.h), the column
// map that stores them and its texts (rules/em0300_texts.h).

#include "factors/emf/rules/em0300_values.h"
#include "framework/column_map.h"
#include "framework/measurement.h"

namespace kelm::emf {

class TPomCzynEM0_300G : public framework::TGenPomCzynnika, public DaneEM0300 {
public:
    static constexpr int IdCzynnika = 40010;
    // Every value 0 or empty.
    TPomCzynEM0_300G(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    // PEM0300: the 17 values in their order.
    static const framework::ColumnMap<TPomCzynEM0_300G>& Mapa();

    DaneEM0300& Dane() { return *this; }
    const DaneEM0300& Dane() const { return *this; }

    QString DajNazweParamIJedn() const override;
    // The exposure time enters the exposure index instead of being shown.
    QString DajCzasEksp() const override;
    QString DajJednCzasuEksp() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
    // The greater zone code (0, 1 or 2): what the check of the previous measurement compares.
    float DajKrotn() const override;
};

} // namespace kelm::emf
