#pragma once
// TPomCzynWyslFiz: the physical-effort measurement (factor 50003) of one session - the energy
// expenditure per shift, per minute and per 6 hours, the groups employed and the juvenile
// categories assessed, the limits of those groups and the method version - kept in PWysFiz. The
// numbers and texts are those of rules/physical_effort.h.

#include "factors/climate_load/rules/physical_effort.h"
#include "framework/column_map.h"
#include "framework/measurement.h"

namespace kelm::climate_load {

class TPomCzynWyslFiz : public framework::TGenPomCzynnika {
public:
    static constexpr int IdCzynnika = 50003;
    // Every value and flag 0, version 2 (the kind's new measurement fills it from the employees).
    TPomCzynWyslFiz(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynWyslFiz>& Mapa();

    qint16 Wersja = 2;
    qint16 Kobiety = 0, KobCiez = 0, Mezczyzni = 0;
    qint16 Chlpc18 = 0, Dziewcz18 = 0, Chlpc16 = 0, Dziewcz16 = 0;
    float WartZmNaZmRob = 0, WartZmNaMin = 0, WartZmNa6h = 0;
    float WartDopNaZmRob = 0, WartDopNaMin = 0, WartDopNa6h = 0;

    // The values as the rules take them, and back.
    PomiarWysilku Dane() const;
    void UstawDane(const PomiarWysilku& P);
    GrupyWysilku Grupy() const { return Dane().Grupy; }
    void UstawGrupy(const GrupyWysilku& G);
    // The limits of the version from the flags.
    void UaktWartDop();

    QString DajNazweParamIJedn() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override;
    int DajWersjeKarty() const override;
    void ObliczKrotn() override;
};

} // namespace kelm::climate_load
