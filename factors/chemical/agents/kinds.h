#pragma once
// TCzynnikChem: the kind of chemical agents (type 2, factors 100-1999 built in and 8000-9999
// defined by the users). The agents of a workstation are plain OCzStan rows chosen in the
// substance chooser; a session's measurement keeps its values in PCzChem through the
// measurement class's column map; in the session window the kind lends the panels of TfrmCzChem,
// fills them and reads them back, and refreshes the limit values from the dictionary when the
// measurement date changes.

#include "factors/chemical/agents/measurements.h"
#include "factors/chemical/agents/substances.h"
#include "framework/measurement_table.h"

#include <QListWidget>
#include <QPointer>

namespace kelm::chemical {

class TCzynnikChem : public framework::TRodzajZTabela<TPomCzynnikaChem> {
public:
    // Bound to TfrmCzChem: an agent with limit values shows gbPomCzChem and gbLaczNarCzChem (and
    // gbUwagaWS from 2018-08-21 for a substance of that bit), one without shows gbPomCzChemNoNDS,
    // each titled with the agent's name. The panels are read back with every text checked before
    // anything changes, then the multiples are computed. A measurement of another factor is an
    // internal error.
    TCzynnikChem();

    // An entry of the chooser's and the search's lists (the agent and its two masks).
    static TCzynnikChemPozycja CreateZDanymi(int Id, const QString& Kod, const QString& Nazwa,
                                             int TypCzynnika, int TypCzynnH);
    // The chooser's list of chosen agents, which IniPolaFormCzynnNaStan fills and
    // UaktListeCzynnNaStan applies (set by the chooser while it is open).
    void UstawListeWybranych(QListWidget* Lista) { m_wybrane = Lista; }
    // Whether the factor identifier is one of the kind's.
    static bool CzyChemiczny(int IdCzynn);

    void DajGrupeCzynn(const framework::TGenSpecCzynnik&, QString& Grupa) override;
    // The limits, substance bits and hazard data valid at the measurement date, with the user's
    // consent; false (after a message) when the agent has no valid dictionary row.
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;
    void IniPolaFormCzynnNaStan(framework::TStanowisko* St) override;
    void UaktListeCzynnNaStan(framework::TStanowisko* St) override;
    bool UzupCzynnNaStan(framework::TStanowisko*, QObject*) override { return false; }
    std::unique_ptr<framework::TGenPomCzynnika>
    UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& Spec) override;
    void DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override;
    void DBReadCzynnNaStan(framework::TStanowisko*, db::Transaction&) override {}
    void DBUpdatePomDlaSesji(framework::TGenPomCzynnika& P, db::Transaction& Tr) override;
    // An agent without limit values has no detail card.
    bool MaKarteSzczeg(const framework::TGenPomCzynnika& P) const override { return wlasny(P).MaLimity(); }
    // The session's combined exposure: the measurement takes the session's sum, and a summed
    // agent leaves the panel's list (CzyscSumeKrotn only takes it off).
    void ZapiszSumeKrotn(framework::TGenPomCzynnika& P) override;
    void CzyscSumeKrotn(framework::TGenPomCzynnika& P) override;

    // Reads the agent's first dictionary row for the panel's "Aktualizuj": true when it has a
    // hazard category and a physical state.
    bool CzytajKategorieZagr(int IdCzynn);

    // The card version before the last read-back of the panels, and whose it is.
    int PoprzWersja = 0;
    framework::KluczPomiaru PoprzPomiar;

protected:
    void PoOdczycie(TPomCzynnikaChem& p, db::Transaction& Tr) override;

private:
    void SprawdzIdentyfikator(const framework::TGenPomCzynnika& P) const;
    QPointer<QListWidget> m_wybrane;
};

} // namespace kelm::chemical
