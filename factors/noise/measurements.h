#pragma once
// The measurement classes of the harmful noise kinds: a session's measurement of noise (30001),
// infrasound (30002) and ultrasound (30003). Each is the framework's measurement with the values
// of its table (the family's data structure, whose members are the table's columns), a column
// map that stores them, and the virtual operations that compute from them (rules/).

#include "factors/noise/rules/limits.h"
#include "framework/column_map.h"
#include "framework/measurement.h"

namespace kelm::noise {

// Harmful noise: table PHalF.
class TPomCzynnikaHalasFiz : public framework::TGenPomCzynnika, public DaneHalasFiz {
public:
    static constexpr RodzajHalasu Rodzaj = RodzajHalasu::HalasFiz;
    // Create: a new measurement with the limits, thresholds and version of the session's date.
    TPomCzynnikaHalasFiz(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynnikaHalasFiz>& Mapa();

    // Stored action thresholds that are both 0 read as 80 and 135.
    void PoOdczycie();
    // The built-in limits (UaktWartDopPom).
    void UaktLimity();
    QString DajZnakNiepewnosci() const;

    QString DajNazweParamIJedn() const override;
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
};

// Harmful infrasound: table PHalInfF.
class TPomCzynnikaHalasInfraFiz : public framework::TGenPomCzynnika, public DaneHalasInfraFiz {
public:
    static constexpr RodzajHalasu Rodzaj = RodzajHalasu::HalasInfraFiz;
    TPomCzynnikaHalasInfraFiz(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynnikaHalasInfraFiz>& Mapa();

    void PoOdczycie() {}
    void UaktLimity();
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override;
    int DajWersjeKarty() const override { return Wersja; }
    void ObliczKrotn() override;
};

// Ultrasound: table PHalUltF.
class TPomCzynnikaHalasUltraFiz : public framework::TGenPomCzynnika, public DaneHalasUltra {
public:
    static constexpr RodzajHalasu Rodzaj = RodzajHalasu::HalasUltraFiz;
    TPomCzynnikaHalasUltraFiz(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynnikaHalasUltraFiz>& Mapa();

    // The bands above 40 kHz have no maximum-level limit for pregnant women of their own: they
    // take that of the 40 kHz band.
    void PoOdczycie();
    void UaktLimity();
    // The measuring methods, followed by the note that the assessment follows DORW's proposal.
    QString DajMetodyPom() const override;
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override;
    int DajWersjeKarty() const override { return Wersja; }
    void ObliczKrotn() override;
};

} // namespace kelm::noise
