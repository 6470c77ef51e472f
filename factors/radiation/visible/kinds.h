#pragma once
// TCzynnikPromWidz: the visible radiation kind (type 17, factor 50008), one physical factor
// behind the check box cbPromWidz. Its measurements keep their values in PPrmWidz; the entry
// panel gbPromWidz is lent by TvofrmPromWidz. Reading the panel back re-checks the method variant
// against the measurement date (a date just changed asks whether to switch; the shown values are
// converted to the new variant's units, and the card's rows of a computed card go with the next
// save of the session).

#include "factors/radiation/visible/measurements.h"
#include "framework/measurement_table.h"

namespace kelm::radiation {

class TvofrmPromWidz;

class TCzynnikPromWidz : public framework::TRodzajZTabela<TPomCzynPromWidz> {
public:
    TCzynnikPromWidz();

    void DajGrupeCzynn(const framework::TGenSpecCzynnik& SpecCzynnik, QString& Grupa) override;
    // The limits of the measurement's values. Always true.
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;
    void IniPolaFormCzynnNaStan(framework::TStanowisko* St) override;
    void UaktListeCzynnNaStan(framework::TStanowisko* St) override;
    bool UzupCzynnNaStan(framework::TStanowisko* St, QObject* Kontrolka) override;
    bool UzupCzynnStan(QObject* Argument, QObject* CheckBox) override;
    int DajLiczbeCzynn(QObject* Argument) override;
    // The list box shows "Promieniowanie widzialne" while the check box is ticked.
    void UaktListeCzynn(QObject* Argument, QListWidget* Lista) override;
    void DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override;
    // The card rows of a confirmed variant change go first; the row is stored; a measurement
    // without a valid estimate keeps no estimate rows.
    void DBUpdatePomDlaSesji(framework::TGenPomCzynnika& P, db::Transaction& Tr) override;
    // The session's estimate rows, then its rows, whatever factor the caller names.
    void DBRemovePomDlaSesji(framework::TSesjaPom* Sesja, int IdCzynn, db::Transaction& Tr) override;

    // The variant re-check and the reading of the panel (see the class comment).
    static void SprawdzWariant(TvofrmPromWidz& F, TPomCzynPromWidz& P);

    // The limit and label functions under the kind's name (the reports and cards call them).
    static float DajWartDopFotochem(int Wersja, float T, float Alfa);
    static QString DajParJednFotochem(int Wersja, float T, float Alfa);
    static QString DajParFotochem(int Wersja, float T, float Alfa);
    static QString DajJednFotochem(int Wersja, float T, float Alfa);
    static float DajWartDopTerm(int Wersja, float T, float Alfa);
    static QString DajParJednTerm(int Wersja);
    static float PrzeliczWartFotochem(int Stara, int Nowa, float T, float Alfa, float X);
    static float PrzeliczWartTerm(int Stara, int Nowa, float X);

protected:
    // Whether the estimator stored an estimate for the measurement read.
    void PoOdczycie(TPomCzynPromWidz& P, db::Transaction& Tr) override;
};

} // namespace kelm::radiation
