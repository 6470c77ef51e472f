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
    TCzynnikMKlimGrc();
    // The reference WBGT [°C] of a metabolic class, air movement and acclimatisation.
    static float DajWartDopWBGT(int Mtbl, bool OdczRuch, bool OsZaaklim);

    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;
    QList<QGroupBox*> DajTabyDlaCzynnika(framework::TGenPomCzynnika& P,
                                         framework::TUstawOcenyGrup Ocena) override;
    // The panel has written every value already.
    void ZczytajTabyDlaCzynnika(framework::TGenPomCzynnika& P) override;
    void OdswiezForm(framework::TGenPomCzynnika& P) override;
    void UstawFormPoOdblok(framework::TGenPomCzynnika& P) override;
    // A stored row whose reference reads as 0 is not taken; the reference reads as a whole number.
    void DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) override;
};

class TCzynnikMKlimZimny : public TCzynnikMKlim<TPomCzynMKLimZimny> {
public:
    TCzynnikMKlimZimny();

    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;
    // Version 1 gbMKlimZimny, versions 2 and 3 gbMKlimZimny2 set up for the version; none else.
    QList<QGroupBox*> DajTabyDlaCzynnika(framework::TGenPomCzynnika& P,
                                         framework::TUstawOcenyGrup Ocena) override;
    // The version of a date just changed in the session window (with its message; the measured
    // value of versions 2 and 3 is cleared), the panel's values, the multiples.
    void ZczytajTabyDlaCzynnika(framework::TGenPomCzynnika& P) override;
    void OdswiezForm(framework::TGenPomCzynnika& P) override;
    // A version-1 measurement copied into a later version's measurement means outdoor work.
    void KopiujPom(const framework::TGenPomCzynnika& Zrodlo, framework::TGenPomCzynnika& Cel) override;
    // Without a stored row every value is 0 and the texts empty.
    void DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) override;
};

class TCzynnikMKlimUmiar : public TCzynnikMKlim<TPomCzynMKLimUmiar> {
public:
    TCzynnikMKlimUmiar();

    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;
    QList<QGroupBox*> DajTabyDlaCzynnika(framework::TGenPomCzynnika& P,
                                         framework::TUstawOcenyGrup Ocena) override;
    void ZczytajTabyDlaCzynnika(framework::TGenPomCzynnika& P) override;
    void OdswiezForm(framework::TGenPomCzynnika& P) override;
    // Without a stored row both values are 0.
    void DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) override;
};

} // namespace kelm::climate_load
