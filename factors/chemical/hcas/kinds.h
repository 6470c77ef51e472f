#pragma once
// TCzynnikChemHCAs: the kind of the fire and explosion hazard of chemical agents (type 22, factor
// 98). On a workstation the factor carries the hazard numbers of the agents (THCAsSpecCzynnik),
// chosen through the dialog TfrmListaHCAs with the category picker before 2018-01-01 and the
// H-statement picker from then, and kept in OHCAs beside its OCzStan row (Dodatkowe 1). A
// session's measurement keeps the three scales and the numbers in PHCAs; the kind lends the panel
// of TfrmHCAs.

#include "factors/chemical/hcas/measurements.h"
#include "framework/measurement_table.h"

namespace kelm::chemical {

class TCzynnikChemHCAs : public framework::TRodzajZTabela<TPomCzynnikaHCAs> {
public:
    // Bound to TfrmHCAs (gbHCAs) for factor 98 only (another factor is an internal error): the
    // panel is filled and rated, its three scales read back; a read-only panel keeps EL and LC
    // selectable, OHR stays locked.
    TCzynnikChemHCAs();

    void DajGrupeCzynn(const framework::TGenSpecCzynnik&, QString& Grupa) override;
    // The measurement's factor takes the numbers of the HCAs factor of the session's own
    // workstation (the main window's current one for a measurement without a session), and the
    // measurement takes the factor's.
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;
    void IniPolaFormCzynnNaStan(framework::TStanowisko* St) override;
    void UaktListeCzynnNaStan(framework::TStanowisko* St) override;
    bool UzupCzynnNaStan(framework::TStanowisko* St, QObject* Kontrolka) override;
    void DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override;
    void DBReadCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override;
    // The kind has one factor: the session's rows go whatever factor the caller names.
    void DBRemovePomDlaSesji(framework::TSesjaPom* Sesja, int, db::Transaction& Tr) override;
    void DodajCzynnikNaStan(framework::TStanowisko* St, int IdCzynn) override;

    // The numbers chosen in the last picker call, handed from UzupCzynnNaStan to
    // UaktListeCzynnNaStan.
    QString NumZwrotRHCAs;

protected:
    // The measurement's factor copy always carries numbers; a stored measurement's copy takes
    // the stored ones.
    std::unique_ptr<TPomCzynnikaHCAs> UtworzPomiar(framework::TSesjaPom* Sesja,
                                                   std::unique_ptr<framework::TGenSpecCzynnik> Spec) override;
    void PoOdczycie(TPomCzynnikaHCAs& p, db::Transaction& Tr) override;
    void KopiujWlasne(const TPomCzynnikaHCAs& Zrodlo, TPomCzynnikaHCAs& Cel) override;
};

} // namespace kelm::chemical
