#pragma once
// Special factors (5100-5500): the factor on a workstation or in a session with its description
// "Uszczegółowienie czynnika" (TPolicjaSpecCzynnik: the chosen detail texts joined by ", ", kept
// in OOper), and its measurement (TPomCzynnikaPolicja: the mechanical values and the description
// at the time of the measurement, stored in PCzOper). A special measurement has no multiple.

#include "factors/electrical/common/probability_measurement.h"
#include "framework/workstation_factor.h"

namespace kelm::electrical {

class TPolicjaSpecCzynnik : public framework::TGenSpecCzynnik {
public:
    // CreateZDanymi.
    TPolicjaSpecCzynnik(int ID, const QString& Kod, const QString& Nazwa, const QString& OpisCzyn,
                        framework::TStanowisko* Stanowisko, framework::TGenCzynnik* Czynnik, int IdGrupy,
                        const QString& GrupaDostep, int Typ);
    // The values of Zrodlo with the description, for the given workstation (nullptr for a copy).
    TPolicjaSpecCzynnik(const framework::TGenSpecCzynnik& Zrodlo, const QString& OpisCzyn,
                        framework::TStanowisko* Stanowisko);
    // Create: read from DCzynn (EInvalidCzynnikID without a row), no description.
    static std::unique_ptr<TPolicjaSpecCzynnik> Create(int ID, framework::TGenCzynnik* Czynnik,
                                                       framework::TStanowisko* Stanowisko);
    std::unique_ptr<framework::TGenSpecCzynnik>
    Klonuj(framework::TStanowisko* NaStanowisko = nullptr) const override;

    QString OpisCzyn;
};

// The description of a factor object (empty for a plain one).
QString OpisCzynnika(const framework::TGenSpecCzynnik* Spec);

class TPomCzynnikaPolicja : public TPomCiezkosci {
public:
    // Create: the mechanical defaults and the description of the factor object.
    TPomCzynnikaPolicja(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynnikaPolicja>& Mapa();

    QString OpisCzyn;

    QString OpisNaPanelu() const override { return OpisCzyn; }
    // The name, a line break and the description in parentheses.
    QString DajNazweWyswCzynn() const override;
    // No multiple: -1, and none computed.
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override;
    void ObliczKrotn() override;
};

} // namespace kelm::electrical
