#pragma once
// TCzynnikPromNadfiol: the ultraviolet radiation kind (type 47, factor 50005), one physical
// factor behind the check box cbPromNadfiol. Its measurements keep their values in PPrmNadF; the
// entry panel of the card version (gbPromNadfiol or gbPromNadfiol01) is lent by
// ThofrmPromNadfiol. Reading the panel back takes the card version of the measurement date
// without a question.

#include "factors/radiation/ultraviolet/measurements.h"
#include "framework/measurement_table.h"

namespace kelm::radiation {

class TCzynnikPromNadfiol : public framework::TRodzajZTabela<TPomCzynPromNadfiol> {
public:
    TCzynnikPromNadfiol();

    void DajGrupeCzynn(const framework::TGenSpecCzynnik& SpecCzynnik, QString& Grupa) override;
    // The limits of the measurement's values. Always true.
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;
    void IniPolaFormCzynnNaStan(framework::TStanowisko* St) override;
    void UaktListeCzynnNaStan(framework::TStanowisko* St) override;
    bool UzupCzynnNaStan(framework::TStanowisko* St, QObject* Kontrolka) override;
    bool UzupCzynnStan(QObject* Argument, QObject* CheckBox) override;
    int DajLiczbeCzynn(QObject* Argument) override;
    // The list box shows "Promieniowanie nadfioletowe" while the check box is ticked.
    void UaktListeCzynn(QObject* Argument, QListWidget* Lista) override;
    void DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override;
    // The values of another session's measurement: a version-1 exposure whose stored limit is 0
    // keeps what the measurement holds.
    void DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) override;
    // The row is stored; a measurement without a valid estimate keeps no estimate rows.
    void DBUpdatePomDlaSesji(framework::TGenPomCzynnika& P, db::Transaction& Tr) override;
    // The session's estimate rows, then its rows.
    void DBRemovePomDlaSesji(framework::TSesjaPom* Sesja, int IdCzynn, db::Transaction& Tr) override;

protected:
    // Whether the estimator stored an estimate for the measurement read.
    void PoOdczycie(TPomCzynPromNadfiol& P, db::Transaction& Tr) override;
};

} // namespace kelm::radiation
