#pragma once
// TCzynnikPromJon: the ionizing radiation kind (type 23, factor 50010), one physical factor behind
// the check box cbPromJon. Its measurements keep their values in PPrmJon; the data form
// TfrmPromJon lends the device and substance panels and, when a dose limit was exceeded, the note
// "Informacja dodatkowa". The dose flag of a measurement is taken from the dose registry whenever
// the measurement is made or read, never copied.

#include "factors/radiation/ionizing/measurements.h"
#include "framework/measurement_table.h"

namespace kelm::ionizing {

class TCzynnikPromJon : public framework::TRodzajZTabela<TPomCzynPromJon> {
public:
    TCzynnikPromJon();

    void DajGrupeCzynn(const framework::TGenSpecCzynnik& SpecCzynnik, QString& Grupa) override;
    // No admissible values follow the measurement date: any date is accepted.
    bool UaktWartDopPom(framework::TGenPomCzynnika&) override { return true; }
    void IniPolaFormCzynnNaStan(framework::TStanowisko* St) override;
    void UaktListeCzynnNaStan(framework::TStanowisko* St) override;
    bool UzupCzynnNaStan(framework::TStanowisko* St, QObject* Kontrolka) override;
    void DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override;
    void DBReadCzynnNaStan(framework::TStanowisko*, db::Transaction&) override {}
    // A new measurement with the dose flag of the session.
    std::unique_ptr<framework::TGenPomCzynnika>
    UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& Spec) override;
    // A session's rows go whatever factor the caller names.
    void DBRemovePomDlaSesji(framework::TSesjaPom* Sesja, int IdCzynn, db::Transaction& Tr) override;
    // Every value but the dose flag, which the target keeps.
    void KopiujPom(const framework::TGenPomCzynnika& Zrodlo, framework::TGenPomCzynnika& Cel) override;
    // An empty measurement with the dose flag of the target session, filled by KopiujPom.
    void KopiujPomDoSesji(framework::TSesjaPom* Cel, std::unique_ptr<framework::TGenSpecCzynnik> Spec,
                          const framework::TGenPomCzynnika& Zrodlo) override;

protected:
    // The stored flag is replaced by the registry's answer.
    void PoOdczycie(TPomCzynPromJon& P, db::Transaction& Tr) override;
};

} // namespace kelm::ionizing
