#pragma once
// The measurement classes of the five lighting factors: illuminance (10300, POswNatz),
// uniformity (10500, POswRown), glare (10400, POswOlsn), colour rendering (10700, POswBarw) and
// flicker (10600, POswTetn). Each keeps the values of its table, stored through one column map;
// the texts and multiples come from the lighting rules. A new measurement takes the method
// version of its session's date (1 before 2004-11-09, else 2).

#include "factors/vibration_lighting/rules/lighting_measurement_texts.h"
#include "framework/column_map.h"
#include "framework/measurement.h"

namespace kelm::lighting {

class TOswSpecCzynnik;

// What the five classes share: the version and the session's date.
class TPomCzynnikaOsw : public framework::TGenPomCzynnika {
public:
    int Wersja = 0;
    // The measurement date; null when none is set.
    QDate DajDatePomiaru() const;
    int DajWersjeKarty() const override { return Wersja; }

protected:
    TPomCzynnikaOsw(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    // The factor copy's room data; nullptr for a plain factor.
    const TOswSpecCzynnik* Pomieszczenie() const;
};

// The texts of a measurement from the rules, by its values (Dane: the rules' measurement type);
// Krotnosci adds the rated multiple (DajMaxKrotnGrup) and ObliczKrotn.
template <class Self, class Dane, bool Krotnosci> class TPomOswTeksty : public TPomCzynnikaOsw {
public:
    QString DajNazweParamIJedn() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override;
    void ObliczKrotn() override;

protected:
    using TPomCzynnikaOsw::TPomCzynnikaOsw;

private:
    Dane dane() const { return static_cast<const Self&>(*this).DajPomiar(); }
};

class TPomCzynnikaOswNatz : public TPomOswTeksty<TPomCzynnikaOswNatz, PomiarNatezenia, true> {
public:
    static constexpr int Rodzaj = 10300;
    // Create: plane 1; version 1 takes the room type and its illuminance from the factor, version 2
    // starts with type 10 and no requirement.
    TPomCzynnikaOswNatz(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynnikaOswNatz>& Mapa();
    // The uncertainty is a whole number.
    void PoOdczycie();
    PomiarNatezenia DajPomiar() const;

    int IDPomiesz = 0;
    float OswNatz = 0, WartDopOswN = 0;
    int NrPlaszcz = 1;
    QString NazwaPlaszcz, NazwaPomiesz;
    float OswNatzOt = 0, WartDopOswNOt = 0, OswNatNP = 0;
};

class TPomCzynnikaOswRown : public TPomOswTeksty<TPomCzynnikaOswRown, PomiarRownomiernosci, true> {
public:
    static constexpr int Rodzaj = 10500;
    // Create: continuous work, required 0.7 (surroundings 0.5), plane 1.
    TPomCzynnikaOswRown(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynnikaOswRown>& Mapa();
    // The surroundings, the uncertainty and the confidence statement belong to version 2 only.
    void PoOdczycie();
    PomiarRownomiernosci DajPomiar() const;

    int RodzPomieszR = 1;
    float OswRown = 0, WartDopOswR = 0.7f;
    int NrPlaszcz = 1;
    QString NazwaPlaszcz;
    float OswRownOt = 0, WartDopOswROt = 0.5f, OswRownNP = 0;
};

class TPomCzynnikaOswOlsn : public TPomOswTeksty<TPomCzynnikaOswOlsn, PomiarOlsnienia, true> {
public:
    static constexpr int Rodzaj = 10400;
    // Create: version 1 takes the room type and glare class from the factor, limit 2200 cd/m2;
    // version 2 the limit 500 kcd/m2 without a room type.
    TPomCzynnikaOswOlsn(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynnikaOswOlsn>& Mapa();
    void PoOdczycie() {}
    PomiarOlsnienia DajPomiar() const;

    int IDPomiesz = 0;
    float OswNatz = 0;
    int KlasaOlsn = 0, PlaOpr = 0, TypOpr = 0, KatOpr = 0;
    float OswOlsn = 0, WartDopOswO = 2200, OswOlsnNP = 0;
};

class TPomCzynnikaOswBarw : public TPomOswTeksty<TPomCzynnikaOswBarw, PomiarBarw, true> {
public:
    static constexpr int Rodzaj = 10700;
    // Create: version 1 requires Ra 85.
    TPomCzynnikaOswBarw(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynnikaOswBarw>& Mapa();
    void PoOdczycie() {}
    PomiarBarw DajPomiar() const;

    int RodzPomieszB = 0;
    float OswBarw = 0, WartDopOswB = 0;
    QString NazwaPom;
};

class TPomCzynnikaOswTetn : public TPomOswTeksty<TPomCzynnikaOswTetn, PomiarTetnienia, false> {
public:
    static constexpr int Rodzaj = 10600;
    TPomCzynnikaOswTetn(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    static const framework::ColumnMap<TPomCzynnikaOswTetn>& Mapa();
    void PoOdczycie() {}
    PomiarTetnienia DajPomiar() const;

    int RodzMaszynT = 0;
};

} // namespace kelm::lighting
