#pragma once
// The measurement classes of static load (30006) and monotony (30007): a session's measurement
// with the 18 posture times of PObcStat or the three repetition counts of PMonot, a column map
// that stores them, and the texts and multiples their rules compute (rules/static_load.h,
// rules/monotony.h).

#include "factors/climate_load/rules/monotony.h"
#include "factors/climate_load/rules/static_load.h"
#include "framework/column_map.h"
#include "framework/measurement.h"

namespace kelm::climate_load {

// Static load: table PObcStat (its break time belongs to the card editor).
class TPomCzynnikaObcStat : public framework::TGenPomCzynnika {
public:
    static constexpr int IdCzynnika = 30006;
    // Every time 0.
    TPomCzynnikaObcStat(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynnikaObcStat>& Mapa();

    // Per cent of the shift, in the order of the PObcStat columns.
    climate_load::CzasyPozycji CzasyPozycji{};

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

// Monotony: table PMonot.
class TPomCzynnikaMonotypia : public framework::TGenPomCzynnika {
public:
    static constexpr int IdCzynnika = 30007;
    // Every count 0.
    TPomCzynnikaMonotypia(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynnikaMonotypia>& Mapa();

    int LiczbaPow1 = 0; // precision work
    int LiczbaPow2 = 0; // operations up to 10 kg
    int LiczbaPow3 = 0; // operations over 10 kg
    LiczbyPowtorzen Liczby() const { return {LiczbaPow1, LiczbaPow2, LiczbaPow3}; }

    QString DajNazweParamIJedn() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
    // The multiple, whatever the groups.
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override;
    // The multiple into all eight multiple fields.
    void ObliczKrotn() override;
};

} // namespace kelm::climate_load
