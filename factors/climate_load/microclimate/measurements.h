#pragma once
// The measurement classes of the microclimate kinds: a session's measurement of hot (50001),
// cold (50002) and moderate (50007) microclimate. Each is the framework's measurement with the
// values of its table (rules/microclimate_texts.h), a column map that stores them, and the
// virtual operations that compute from them (rules/).

#include "factors/climate_load/rules/microclimate_texts.h"
#include "framework/column_map.h"
#include "framework/measurement.h"

namespace kelm::climate_load {

// Hot microclimate: table PMKlmGrc.
class TPomCzynMKlimGrc : public framework::TGenPomCzynnika, public DaneMKlimGrc {
public:
    static constexpr int IdCzynnika = 50001;
    // Create: class 1, no perceptible air movement, not acclimatised, measured 0, reference 29.
    TPomCzynMKlimGrc(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynMKlimGrc>& Mapa();

    // The reference of the three choices.
    void UaktWartDop();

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

// Cold microclimate: table PMKlmZim (VAR and TA belong to the version-1 card editor).
class TPomCzynMKLimZimny : public framework::TGenPomCzynnika, public DanePomMKlimZimny {
public:
    static constexpr int IdCzynnika = 50002;
    // Create: version, limit and allowed time of the session's date.
    TPomCzynMKLimZimny(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynMKLimZimny>& Mapa();

    // The limit of the version (another version keeps its limit).
    void UaktWartDop();
    QString DajDozwCzasTxt() const;

    QString DajNazweParamIJedn() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override;
    float DajKrotn() const override;
    int DajWersjeKarty() const override { return Wersja; }
    // The deciding multiple into the eight multiples; MaxMinKrotn 1 when the clothing decides.
    void ObliczKrotn() override;
};

// Moderate microclimate: table PMKlmUmiar. No multiples: the base's -1 stays.
class TPomCzynMKLimUmiar : public framework::TGenPomCzynnika, public DaneMKlimUmiar {
public:
    static constexpr int IdCzynnika = 50007;
    TPomCzynMKLimUmiar(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynMKLimUmiar>& Mapa();

    QString DajNazweParamIJedn() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
};

} // namespace kelm::climate_load
