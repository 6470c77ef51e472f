#pragma once
// TCzynnikKlienta: the kind of the own factors assessed by one of the customer's point methods -
// KZU (TCzynnikIqP, type 24), Pistow (TCzynnikPistow, 25), Tibex (TCzynnikTibex, 26), chemical
// risk (TCzynnikCR, 27) and ATEX (TCzynnikATEX, 28) - one class, told apart by the method's
// descriptor. The points or the measured value are entered on the gbPunkty or gbWart panel of the
// customer methods' data tab TfrmTab_IqPiTi, which rates them; the workstation's factors come
// from the method's check list of the own-factor list; a session's assessment is kept in the
// method's table. A new measurement takes the factor's definition of the method; a changed
// definition is offered to the measurement when the admissible values are refreshed. Offered only
// with the customer's methods switched on (the own-factor list hides their lists otherwise).

#include "factors/own/customer/measurements.h"
#include "framework/measurement_table.h"

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::own {

class TCzynnikKlienta : public framework::TRodzajZTabela<TPomCzynnikKlienta> {
public:
    explicit TCzynnikKlienta(const OpisPomiaruKlienta& Opis);

    void DajGrupeCzynn(const framework::TGenSpecCzynnik& Spec, QString& Grupa) override;
    // Compares the measurement with the factor's definition (of any method) and, when anything
    // differs, asks whether to take the definition over (the value or points stay); always true.
    bool UaktWartDopPom(framework::TGenPomCzynnika& Pom) override;
    void UaktListeCzynnNaStan(framework::TStanowisko* St) override;
    void DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override;
    // A new measurement with the factor's definition of the method (zeros without one).
    std::unique_ptr<framework::TGenPomCzynnika>
    UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& Spec) override;

    const OpisPomiaruKlienta& Opis;

protected:
    // A session's measurement of the kind exists with its row only.
    bool CzytajBezWiersza() const override { return false; }
    std::unique_ptr<TPomCzynnikKlienta> UtworzPomiar(framework::TSesjaPom* Sesja,
                                                     std::unique_ptr<framework::TGenSpecCzynnik> Spec) override;
};

// The five kinds under their class names.
void registerCustomerMethodKinds(framework::FamilyRegistry& R);

} // namespace kelm::own
