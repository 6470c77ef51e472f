#pragma once
// The microclimate kinds: hot (type 44, factor 50001), cold (45, 50002) and moderate (50, 50007).
// Each is one factor behind one check box (family_kind.h); its entry panel is lent by a form of
// panels/.

#include "factors/climate_load/common/family_kind.h"
#include "factors/climate_load/microclimate/measurements.h"

namespace kelm::climate_load {

// The microclimate kinds also answer for their check box's state and count one factor.
template <class Pom> class TCzynnikMKlim : public TRodzajKlimObc<Pom> {
public:
    bool UzupCzynnStan(QObject*, QObject* CheckBox) override {
        return this->PowiazCheckBox(CheckBox)->isChecked();
    }
    int DajLiczbeCzynn(QObject*) override { return 1; }

protected:
    TCzynnikMKlim(const QString& Klasa, QString Grupa) : TRodzajKlimObc<Pom>(Klasa, std::move(Grupa)) {}
};

class TCzynnikMKlimGrc : public TCzynnikMKlim<TPomCzynMKlimGrc> {
public:
    // Bound to ThofrmMKlimGrc (gbMKlimGrc), which writes every value as it is edited: reading it
    // back computes the multiples.
    TCzynnikMKlimGrc();
    // The reference WBGT [°C] of a metabolic class, air movement and acclimatisation.
    static float DajWartDopWBGT(int Mtbl, bool OdczRuch, bool OsZaaklim);

    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;
    // A stored row whose reference reads as 0 is not taken; the reference reads as a whole number.
    void DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) override;
};

class TCzynnikMKlimZimny : public TCzynnikMKlim<TPomCzynMKLimZimny> {
public:
    // Bound to ThofrmMKlimZimny: version 1 shows gbMKlimZimny, versions 2 and 3 gbMKlimZimny2 set
    // up for the version, any other none. Reading it back takes the version of a date just changed
    // in the session window (with its message; the measured value of versions 2 and 3 is
    // cleared), then the panel's values, then the multiples.
    TCzynnikMKlimZimny();

    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;
    // A version-1 measurement copied into a later version's measurement means outdoor work.
    void KopiujPom(const framework::TGenPomCzynnika& Zrodlo, framework::TGenPomCzynnika& Cel) override;
    // Without a stored row every value is 0 and the texts empty.
    void DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) override;
};

class TCzynnikMKlimUmiar : public TCzynnikMKlim<TPomCzynMKLimUmiar> {
public:
    // Bound to ThofrmMKlimUmiar (gbMKlimUmiar), which writes every value as it is edited.
    TCzynnikMKlimUmiar();

    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;
    // Without a stored row both values are 0.
    void DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) override;
};

} // namespace kelm::climate_load
