#pragma once
// TCzynnikPromPodczerw: the infrared radiation kind (type 46, factor 50004), one physical factor
// behind the check box cbPromPodczerw. Its measurements keep their values in PPrmPodc; the entry
// panel of the card version (gbPromPodczerw, or gbPromPodczerw01 with the version's captions) is
// lent by ThofrmPromPodczerw. Reading the panel back re-checks the card version against the
// measurement date: a date just changed asks whether to switch; the retina value is converted
// between versions 2 and 3, and the card's rows of a card that no longer fits go with the next
// save of the session.

#include "factors/radiation/infrared/measurements.h"
#include "framework/measurement_table.h"

namespace kelm::radiation {

class ThofrmPromPodczerw;

class TCzynnikPromPodczerw : public framework::TRodzajZTabela<TPomCzynPromPodczerw> {
public:
    TCzynnikPromPodczerw();

    void DajGrupeCzynn(const framework::TGenSpecCzynnik& SpecCzynnik, QString& Grupa) override;
    // Every limit from the stored times. Always true.
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;
    void IniPolaFormCzynnNaStan(framework::TStanowisko* St) override;
    void UaktListeCzynnNaStan(framework::TStanowisko* St) override;
    bool UzupCzynnNaStan(framework::TStanowisko* St, QObject* Kontrolka) override;
    bool UzupCzynnStan(QObject* Argument, QObject* CheckBox) override;
    int DajLiczbeCzynn(QObject* Argument) override;
    // The list box shows "Promieniowanie podczerwone" while the check box is ticked.
    void UaktListeCzynn(QObject* Argument, QListWidget* Lista) override;
    void DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override;
    // The values of another session's measurement: the eye and skin values of version 1 only
    // with their time (and their limit) set; the others as stored.
    void DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) override;
    // The card rows of a confirmed version change go first; the row is stored; a measurement
    // without a valid estimate keeps no estimate rows.
    void DBUpdatePomDlaSesji(framework::TGenPomCzynnika& P, db::Transaction& Tr) override;
    // The session's estimate rows, then its rows.
    void DBRemovePomDlaSesji(framework::TSesjaPom* Sesja, int IdCzynn, db::Transaction& Tr) override;

    // The card-version re-check and conversion (see the class comment); F shows the converted
    // values when it shows the measurement.
    static void SprawdzWersje(ThofrmPromPodczerw& F, TPomCzynPromPodczerw& P);
    // The captions of the versions-2-and-3 panel for the version.
    static void UstawEtykietyWersji(int Wersja);

    // The limits under the kind's name (the cards call them).
    static float DajWartDopOka(double t);
    static float DajWartDopSkory(double t);
    static float DajWartDopRogowki(double t);
    static float DajWartDopSkoryTerm(double t);
    static float DajWartDopSiatkowki(int Wersja, int Bodziec, double Alfa, double t);

protected:
    // Whether the estimator stored an estimate for the measurement read.
    void PoOdczycie(TPomCzynPromPodczerw& P, db::Transaction& Tr) override;
};

} // namespace kelm::radiation
