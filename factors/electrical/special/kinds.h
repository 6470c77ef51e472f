#pragma once
// TCzynnikOper (type 9): the special factors 5100-5500, offered with the section [Operacyjni],
// ticked with their detail items in the special-factor list (chlbPolicja of TfrmListaPolicja) and
// kept on the workstation with their description (OOper beside the OCzStan row, Dodatkowe 1);
// measured as the mechanical factors in PCzOper, with the description copied into the measurement
// when it is created, rated against DPrwPol on the panel of TfrmCzPolicja (gbPomCzPolicja).

#include "factors/electrical/common/probability_kind.h"
#include "factors/electrical/special/measurements.h"

namespace kelm::electrical {

const OpisRodzajuPrawd& OpisOper();

class TCzynnikOper : public TRodzajPrawd<TPomCzynnikaPolicja> {
public:
    TCzynnikOper();

    // The thresholds of DPrwPol, and the measurement takes the description of its own factor (for
    // a new measurement the workstation's when it was made, for a stored one the stored one).
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;
    // The factors of the workstation take the descriptions chosen for their ticked entries.
    void UaktListeCzynnNaStan(framework::TStanowisko* St) override;
    // OOper and OCzStan (Dodatkowe 1) rewritten together.
    void DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override;
    // The workstation's special factors with their descriptions (OOper); what an earlier call
    // added is replaced, so the workstation ends with one entry per factor however often it runs.
    void DBReadCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override;
    void DodajCzynnikNaStan(framework::TStanowisko* St, int IdCzynn) override;

protected:
    void PrzyPokazaniuListy(const framework::TGenSpecCzynnik& C, int Wiersz) override;
    void PoZatwierdzeniuListy(framework::TGenSpecCzynnik& C, int Wiersz) override;
    std::unique_ptr<framework::TGenSpecCzynnik> NowyCzynnik(int Id, framework::TStanowisko* St,
                                                            int Wiersz) override;
    // A measurement's factor always carries a description; a stored measurement's the stored one.
    std::unique_ptr<TPomCzynnikaPolicja>
    UtworzPomiar(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec) override;
    void PoOdczycie(TPomCzynnikaPolicja& p, db::Transaction& Tr) override;
};

} // namespace kelm::electrical
