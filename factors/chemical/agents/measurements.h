#pragma once
// TPomCzynnikaChem: the measurement of one chemical agent in a session - the framework's
// measurement with the values of PCzChem (DaneCzChem, whose members are the table's columns), a
// column map that stores them, and the texts, multiples and ratings computed from them
// (rules/chemical_measurement.h, rules/chemical_rating.h).

#include "factors/chemical/rules/chemical_measurement.h"
#include "framework/column_map.h"
#include "framework/measurement.h"

namespace kelm::chemical {

class TPomCzynnikaChem : public framework::TGenPomCzynnika, public DaneCzChem {
public:
    // Create: a new measurement, nothing measured, the version of the session date. The kind
    // fills the limits and hazard data from the dictionary (UstawZeSlownika).
    TPomCzynnikaChem(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynnikaChem>& Mapa();

    // The new measurement's values from the agent's dictionary row valid at the session date
    // (limits 0 without one).
    void UstawZeSlownika(const std::optional<WierszNDSChem>& Wiersz);
    // The session's date; null without a session or a date.
    QDate DataSesji() const;

    QString DajNazweParamIJedn() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
    // The largest multiple, with the combined exposure of a summed agent; the group flags are not
    // used. A limit of 0 gives no multiple.
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override;
    float DajKrotn() const override;
    int DajWersjeKarty() const override { return Wersja; }
    int DajTypSubstancji() const override { return TypCzyn; }
    void ObliczKrotn() override;

    // Recomputes the four group ratings (plain levels) from the stored values and the combined
    // rating from the employees per group (men, women, pregnant women, juveniles).
    void ObliczRyzyko(const int (&Zatrudnieni)[4]);

private:
    TekstyChem teksty() const;
};

} // namespace kelm::chemical
