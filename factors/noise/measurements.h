#pragma once
// The measurement classes of the noise kinds: a session's measurement of noise (30001, onerous
// 30004), infrasound (30002, onerous 30005) and ultrasound (30003). Each is the framework's measurement with
// the values of its table (the family's data structure, whose members are the table's columns), a column map
// that stores them, and the virtual operations that compute from them (rules/).

#include "factors/noise/rules/limits.h"
#include "factors/noise/rules/measurement_texts.h"
#include "framework/column_map.h"
#include "framework/measurement.h"
#include "framework/workstation_factor.h"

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
    QString DajNazweParamIJedn() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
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
    QString DajNazweParamIJedn() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override;
    int DajWersjeKarty() const override { return Wersja; }
    void ObliczKrotn() override;

    // The bands the last results text of versions 2 to 4 chose (IndPasmaMK, IndPasmaKC, IndPasmaML).
    mutable PasmaWybraneUltra IndPasma;
};

// A factor of the onerous kinds (30004, 30005) on a workstation or in a measurement, with the
// type of the room it is assessed in (an item of the kind's room-type dialog).
class THalasSpecCzynnik : public framework::TGenSpecCzynnik {
public:
    using TGenSpecCzynnik::TGenSpecCzynnik;
    // A plain factor object taken over with the room type given.
    THalasSpecCzynnik(const framework::TGenSpecCzynnik& Zrodlo, int TypPom,
                      framework::TStanowisko* NaStanowisku);
    std::unique_ptr<framework::TGenSpecCzynnik>
    Klonuj(framework::TStanowisko* NaStanowisko = nullptr) const override;
    // The room-type dialog's label of TypPom (30004: noise rooms, 30005: infrasound rooms); an
    // unknown type raises core::Exception; another factor gives an empty text.
    QString DajOpisPomieszcz() const override;

    int TypPom = 0;
};

// The room type of a factor object; 0 for a plain one.
int TypPomieszczenia(const framework::TGenSpecCzynnik* Spec);

// Onerous noise: table PHalU. The room type (TypPom, column RodzPomieszcz) comes from the factor.
class TPomCzynnikaHalasUc : public framework::TGenPomCzynnika, public DaneHalasUc {
public:
    static constexpr RodzajHalasu Rodzaj = RodzajHalasu::HalasUc;
    TPomCzynnikaHalasUc(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynnikaHalasUc>& Mapa();

    void PoOdczycie() {}
    // The limits of the room type given (UaktWartDopPom).
    void UaktLimity(int TypPomieszczenia);
    QString DajZnakNiepewnosci() const;

    QString DajNazweParamIJedn() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override;
    int DajWersjeKarty() const override { return Wersja; }
    void ObliczKrotn() override;
};

// Onerous infrasound: table PHalInfU. The room type (RodzPomieszcz) comes from the factor.
class TPomCzynnikaHalasInfraUc : public framework::TGenPomCzynnika, public DaneHalasInfraUc {
public:
    static constexpr RodzajHalasu Rodzaj = RodzajHalasu::HalasInfraUc;
    TPomCzynnikaHalasInfraUc(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynnikaHalasInfraUc>& Mapa();

    void PoOdczycie() {}
    void UaktLimity();
    QString DajNazweParamIJedn() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override;
    int DajWersjeKarty() const override { return Wersja; }
    void ObliczKrotn() override;
};

} // namespace kelm::noise
