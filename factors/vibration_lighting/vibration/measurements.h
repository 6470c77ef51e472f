#pragma once
// The measurement classes of vibration: a session's measurement of hand-transmitted (10100,
// table PDrgKonc) and whole-body vibration (10200, table PDrgOgln). Both keep the same values
// (DaneDrgan: plane, crest factor, the version-1 and version-2/3 values with their limits, card
// version, action threshold, daily exposure, uncertainty), stored through one column map per
// table; the texts, multiples and limits come from the family's rules.

#include "factors/vibration_lighting/rules/vibration_limits.h"
#include "factors/vibration_lighting/rules/vibration_measurement_texts.h"
#include "framework/column_map.h"
#include "framework/measurement.h"

namespace kelm::vibration {

class TPomCzynnikaDrgan : public framework::TGenPomCzynnika, public DaneDrgan {
public:
    const Drgania Czynnik;

    // A stored threshold of 0 reads as the factor's default (0.5 / 2.5 m/s^2).
    void PoOdczycie();
    // The measurement as the texts of the rules need it (the option of uncertainties included).
    PomiarDrgan DajPomiar() const;
    QDate DajDatePomiaru() const;

    QString DajNazweParamIJedn() const override;
    QString DajCzasEksp() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
    QString DajDopiskOceny() const override;
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override;
    int DajWersjeKarty() const override { return Wersja; }
    void ObliczKrotn() override;

protected:
    // Create: a new measurement with the defaults and the version of the session's date.
    TPomCzynnikaDrgan(Drgania C, framework::TSesjaPom* Sesja,
                      std::unique_ptr<framework::TGenSpecCzynnik> Spec);
};

// Whole-body vibration (TPomCzynnikaDrgOgln).
class TPomCzynnikaDrgOgln : public TPomCzynnikaDrgan {
public:
    static constexpr Drgania Rodzaj = Drgania::Ogolne;
    TPomCzynnikaDrgOgln(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynnikaDrgOgln>& Mapa();
};

// Hand-transmitted vibration (TPomCzynnikaDrgKonc).
class TPomCzynnikaDrgKonc : public TPomCzynnikaDrgan {
public:
    static constexpr Drgania Rodzaj = Drgania::Miejscowe;
    TPomCzynnikaDrgKonc(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynnikaDrgKonc>& Mapa();
};

} // namespace kelm::vibration
