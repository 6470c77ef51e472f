#pragma once
// TCzynnikEM0_300G: the kind of the electromagnetic field from 0 Hz to 300 GHz (type 6, factor
// 40010) behind the check box cbEM0_300G of the physical-factor list. Its measurements keep their
// 17 summary values in PEM0300 (the card row, which the card editor extends); its entry panel is
// lent by Tfrm0_300G.

#include "factors/emf/em0300/measurements.h"
#include "framework/measurement_table.h"

namespace kelm::emf {

class TCzynnikEM0_300G : public framework::TRodzajZTabela<TPomCzynEM0_300G> {
public:
    // Bound to Tfrm0_300G: both group boxes (a measurement of another factor raises the internal
    // error); the panel is filled and rated; read back whole or not at all (a Wc, Wk or zone time
    // that is not a number raises the conversion error and changes nothing).
    TCzynnikEM0_300G();

    // "Fizyczne".
    void DajGrupeCzynn(const framework::TGenSpecCzynnik& SpecCzynnik, QString& Grupa) override;
    // No admissible values are kept in the measurement.
    bool UaktWartDopPom(framework::TGenPomCzynnika& Pom) override;
    void IniPolaFormCzynnNaStan(framework::TStanowisko* Stanowisko) override;
    // Ticked with no factor 40010 on the workstation: one is added; clear: it is taken off.
    void UaktListeCzynnNaStan(framework::TStanowisko* Stanowisko) override;
    bool UzupCzynnNaStan(framework::TStanowisko* Stanowisko, QObject* Kontrolka) override;
    void DBUpdateCzynnNaStan(framework::TStanowisko* Stanowisko, db::Transaction& Tr) override;
    // The OCzStan rows are the whole record: the framework builds the factors.
    void DBReadCzynnNaStan(framework::TStanowisko* Stanowisko, db::Transaction& Tr) override;
    // Without a stored row every value is 0 or empty.
    void DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& Pom, db::Transaction& Tr) override;
    // Every PEM0300 row of the session, whatever factor is named.
    void DBRemovePomDlaSesji(framework::TSesjaPom* Sesja, int IdCzynn, db::Transaction& Tr) override;
};

} // namespace kelm::emf
