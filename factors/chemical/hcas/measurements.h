#pragma once
// The fire and explosion hazard of chemical agents (HCAs, factor 98): the factor on a workstation
// or in a session (THCAsSpecCzynnik, carrying the hazard numbers of the agents, each followed by
// "#") and the measurement of a session (TPomCzynnikaHCAs: the three scale values and the numbers
// at the time of the measurement, stored in PHCAs).

#include "framework/column_map.h"
#include "framework/measurement.h"
#include "framework/workstation_factor.h"

namespace kelm::chemical {

class THCAsSpecCzynnik : public framework::TGenSpecCzynnik {
public:
    // CreateZDanymi.
    THCAsSpecCzynnik(int ID, const QString& Kod, const QString& Nazwa, const QString& NumZwrotR,
                     framework::TStanowisko* Stanowisko, framework::TGenCzynnik* Czynnik, int IdGrupy,
                     const QString& GrupaDostep, int Typ);
    // The values of Zrodlo with the numbers, for the given workstation (nullptr for a copy).
    THCAsSpecCzynnik(const framework::TGenSpecCzynnik& Zrodlo, const QString& NumZwrotR,
                     framework::TStanowisko* Stanowisko);
    // Create: read from DCzynn, no numbers yet.
    static std::unique_ptr<THCAsSpecCzynnik> Create(int ID, framework::TGenCzynnik* Czynnik,
                                                    framework::TStanowisko* Stanowisko);
    std::unique_ptr<framework::TGenSpecCzynnik>
    Klonuj(framework::TStanowisko* NaStanowisko = nullptr) const override;

    QString NumZwrotR;
};

// The numbers of a factor object (empty for a plain one).
QString NumeryHCAs(const framework::TGenSpecCzynnik* Spec);

class TPomCzynnikaHCAs : public framework::TGenPomCzynnika {
public:
    // Create: the scale values 0, the numbers from the factor object.
    TPomCzynnikaHCAs(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    // OHR, EL, LC and NUMZWROTR of PHCAs.
    static const framework::ColumnMap<TPomCzynnikaHCAs>& Mapa();

    int OHR = 0;
    int EL = 0;
    int LC = 0;
    QString NumZwrotR;

    QString DajNazweParamIJedn() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
};

} // namespace kelm::chemical
