#pragma once
// The dust measurements: TPomCzynnikaPylyGen (every dust; plain kinds before 2018 and every 2018
// kind), TPomCzynnikaPylyKrzem (kinds with a crystalline-silica range: its position IDAtryb and
// name NazwaAtryb) and TPomCzynnikaPylyAtryb (kinds with an attribute radio button: its name
// NazwaAtryb). The values are the columns of PPyly (DanePylu); the texts, multiples and ratings
// come from rules/dust_measurement.h and factors/chemical/rules/dust_rating.h.

#include "factors/chemical/rules/dust_kinds.h"
#include "factors/chemical/rules/dust_measurement.h"
#include "framework/column_map.h"
#include "framework/measurement.h"

namespace kelm::chemical {

struct WierszNDSPylu;

class TPomCzynnikaPylyGen : public framework::TGenPomCzynnika, public DanePylu {
public:
    // A new measurement: nothing measured, the card version of the session date.
    TPomCzynnikaPylyGen(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    // The PPyly columns shared by every dust (the silica range and the attribute are stored by
    // the kind, by class).
    static const framework::ColumnMap<TPomCzynnikaPylyGen>& Mapa();

    // How the kind chooses its limit values: by a silica range, an attribute or neither.
    virtual WyborPylu Wybor() const { return WyborPylu::Brak; }

    // The silica range's position (silica kinds) and the range's or attribute's name.
    int IDAtryb = 0;
    QString NazwaAtryb;

    // A new 2018 measurement takes its limits, flags, remark and units from the record in force
    // (none: limits 0, no units, flags 0, not summed); it is summed unless NDSCalk is -1 or flag
    // bit 1 is set.
    void UstawZRekordu(const std::optional<WierszNDSPylu>& Wiersz);
    // The date a new 2018 measurement reads its record on: the reference date when the session
    // is dated before 2018-08-21, otherwise the session's date.
    QDate DataRekordu() const;

    QDate DataSesji() const;
    QDate DataPomiaru() const;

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
    // The dust's type flags (8 fibrogenic, 1 and 2 carcinogenic).
    int DajTypSubstancji() const override { return TypCzynnika; }
    void ObliczKrotn() override;

    // Recomputes the four group ratings (plain levels) from the stored values and the combined
    // rating from the employees per group (men, women, pregnant women, juveniles).
    void ObliczRyzyko(const int (&Zatrudnieni)[4]);

private:
    KontekstPylu kontekst() const;
};

class TPomCzynnikaPylyKrzem : public TPomCzynnikaPylyGen {
public:
    using TPomCzynnikaPylyGen::TPomCzynnikaPylyGen;
    WyborPylu Wybor() const override { return WyborPylu::Zakres; }
};

class TPomCzynnikaPylyAtryb : public TPomCzynnikaPylyGen {
public:
    using TPomCzynnikaPylyGen::TPomCzynnikaPylyGen;
    WyborPylu Wybor() const override { return WyborPylu::Atrybut; }
};

} // namespace kelm::chemical
