#pragma once
// TCzynnikNDN (type 20): own factors assessed by measured parameters with NDS/NDN limits. Their
// workstations' factors come from the check list chlbCzynnNDN of the own-factor list; a session's
// measurement keeps one PCzynnWl_3 row per parameter, entered on the NDS/NDN panels of TfrmTaby.
// A changed definition of the factor is taken over (after a question about the measured values)
// unless the session may not be changed.

#include "factors/own/nds_ndn/measurements.h"
#include "framework/factor_kind.h"

namespace kelm::own {

class TCzynnikNDN : public framework::TGenCzynnik {
public:
    TCzynnikNDN();

    void DajGrupeCzynn(const framework::TGenSpecCzynnik& Spec, QString& Grupa) override;
    // Takes over a changed definition of the factor; always true.
    bool UaktWartDopPom(framework::TGenPomCzynnika& Pom) override;
    void UaktListeCzynnNaStan(framework::TStanowisko* St) override;
    void DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override;
    // A new measurement with the factor's definition.
    std::unique_ptr<framework::TGenPomCzynnika>
    UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& Spec) override;
    // Every parameter slot and their number.
    void KopiujPom(const framework::TGenPomCzynnika& Zrodlo, framework::TGenPomCzynnika& Cel) override;
    // The session's measurements of the kind: each with its general part and its parameter rows
    // (a measurement of a factor without parameters is read too).
    void DBReadPomDlaSesji(framework::TSesjaPom* Sesja, db::Transaction& Tr) override;
    // The parameters stored for the measurement's factor under another session.
    void DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& Pom, db::Transaction& Tr) override;
    // The measurement's rows written again (deleted, then one per parameter in use).
    void DBUpdatePomDlaSesji(framework::TGenPomCzynnika& Pom, db::Transaction& Tr) override;
    void DBRemovePomDlaSesji(framework::TSesjaPom* Sesja, int IdCzynn, db::Transaction& Tr) override;
    QString DajNazweTabPom() override;
    void KopiujPomDoSesji(framework::TSesjaPom* Cel, std::unique_ptr<framework::TGenSpecCzynnik> Spec,
                          const framework::TGenPomCzynnika& Zrodlo) override;

private:
    TPomCzynnikNDN& wlasny(framework::TGenPomCzynnika& P) const;
    const TPomCzynnikNDN& wlasny(const framework::TGenPomCzynnika& P) const;
    QList<TParametr> czytajParametry(db::Transaction& Tr, int IdSesji, int IdCzynn) const;
};

} // namespace kelm::own
