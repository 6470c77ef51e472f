#pragma once
// TPomCzynnikKlienta: the assessment of an own factor in a session by one of the customer's point
// methods (KZU, Pistow, Tibex, chemical risk; the method's descriptor says which): the points
// chosen on the method's scale or a measured value with the factor's thresholds, kept in the
// method's session table. The same measurement serves the four kinds TCzynnikIqP,
// TCzynnikPistow, TCzynnikTibex and TCzynnikCR.

#include "factors/own/rules/customer_measurement.h"
#include "framework/column_map.h"
#include "framework/measurement.h"

#include <QDate>
#include <optional>

namespace kelm::own {

class TPomCzynnikKlienta : public framework::TGenPomCzynnika, public TDaneSkali {
public:
    // Every value 0 (a copy's target, a stored row's holder); the kind gives a new measurement the
    // factor's definition (PrzejmijDefinicjeCzynnika).
    TPomCzynnikKlienta(const OpisPomiaruKlienta& Opis, framework::TSesjaPom* Sesja,
                       std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    // The columns of the method's session table.
    static framework::ColumnMap<TPomCzynnikKlienta> Mapa(const OpisPomiaruKlienta& Opis);

    // The factor's definition of this method (its OCzynnWl_IqPiTi row), read in its own
    // transaction; without one the values stay. Points not chosen yet are -1, a value 0.
    void PrzejmijDefinicjeCzynnika();

    const OpisPomiaruKlienta& Opis;

    // The date multiples and ratings go by: the measurement's, else its session's.
    QDate DataOdniesienia() const;

    QString DajNazweParamIJedn() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override;
    void ObliczKrotn() override;
};

// The definition row of an own factor with the pairs of a method (zeros past them), read in its own
// transaction; TylkoTejMetody: only a row of the descriptor's method. Nothing without a row.
std::optional<TDaneSkali> DefinicjaKlienta(int IdCzynn, const OpisPomiaruKlienta& Opis, bool TylkoTejMetody);

} // namespace kelm::own
