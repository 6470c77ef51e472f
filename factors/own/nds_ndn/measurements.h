#pragma once
// TPomCzynnikNDN: the measurement of an own factor assessed by measured parameters with NDS/NDN
// limits (factors 5900-7900 of TCzynnikNDN) - up to ten parameters copied from the factor's
// definition (OCzynnWlParam) with their measured values, stored one row per parameter in
// PCzynnWl_3. Its multiples and texts are those of rules/own_ratings.h.

#include "factors/own/rules/own_ratings.h"
#include "framework/column_map.h"
#include "framework/measurement.h"

#include <array>

namespace kelm::own {

class TPomCzynnikNDN : public framework::TGenPomCzynnika {
public:
    // A measurement without parameters (the kind reads the definition for a new one).
    TPomCzynnikNDN(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);

    // The columns of a parameter in PCzynnWl_3 (after Id, IDSesjaPom, IDCzynn).
    static const framework::ColumnMap<TParametr>& Mapa();
    // The factor's definition in NrParam order (at most ten), measured values 0.
    static QList<TParametr> CzytajDefinicje(db::Transaction& Tr, int IdCzynn);

    std::array<TParametr, kMaksParametrow> Parametry{};
    qint16 LiczbaParam = 0;

    TParametr& DajParametr(int i) { return Parametry[size_t(i)]; }
    // The parameters in use.
    QList<TParametr> WUzyciu() const;
    // Slots 0..n-1 take the parameters (at most ten), the others are cleared.
    void UstawParametry(const QList<TParametr>& P);

    QString DajNazweParamIJedn() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override;
    // The group aggregates in MAKS_ and WYB_; MaxMinKrotn 1 in min mode with a lower limit, 0 in
    // max mode.
    void ObliczKrotn() override;
};

} // namespace kelm::own
