#pragma once
// TCzynnikBiol: the kind of biological agents (type 4, factors 3000-3998). The agents of a
// workstation are plain OCzStan rows chosen in the agent chooser (TfrmWybZwBiol), which lends the
// kind its list of chosen agents; a session's measurement keeps its values in PCzBiol. Agents
// 3000-3019 carry fixed ratings and no entry panel; the others are rated on the panel of
// TfrmBiol by their hazard group, its lowering and forbidden work.

#include "factors/climate_load/biological/measurements.h"
#include "framework/measurement_table.h"

#include <QDate>
#include <QMetaType>
#include <QPointer>
#include <optional>

class QListWidget;
class QListWidgetItem;

namespace kelm::climate_load {

// An entry of the chooser's lists: the agent with its parameters valid at the chooser's date
// (all 0 and empty for an agent without such a row).
struct TCzynnikBiolPozycja {
    int ID = 0;
    QString Kod;
    QString Nazwa;
    int GrZagr = 0;
    int UszczGrZagr = 0;
    QString OznDod;
    int TypCzynnika = 0;
};

// Appends the entry under its name (its identifier also in TMemForm::IdCzynnikaRole).
QListWidgetItem* DodajPozycjeBiol(QListWidget* Lista, const TCzynnikBiolPozycja& Pozycja);
// The entry an item carries; nothing for an item of another list.
std::optional<TCzynnikBiolPozycja> PozycjaBiol(const QListWidgetItem* Element);

// The DParBiol row of the agent valid on the date (the latest starting one, should the rows
// overlap); nothing when there is none.
std::optional<ParametryBiol> CzytajParametryBiol(db::Transaction& Tr, int IdCzBiol, const QDate& Data);

class TCzynnikBiol : public framework::TRodzajZTabela<TPomCzynnikaBiol> {
public:
    // Bound to TfrmBiol: 3000-3019 have no panel and show their fixed rating; from 3020 the panel
    // gbBiol, captioned with the agent's name, is filled and rated. A measurement of another
    // factor is an internal error.
    TCzynnikBiol();

    // The chooser's list of chosen agents and its date, which IniPolaFormCzynnNaStan fills and
    // UaktListeCzynnNaStan applies (set by the chooser while it is open).
    void UstawListeWybranych(QListWidget* Lista, const QDate& Data);

    void DajGrupeCzynn(const framework::TGenSpecCzynnik&, QString& Grupa) override;
    // Agents have no limit values: any measurement date is accepted.
    bool UaktWartDopPom(framework::TGenPomCzynnika&) override { return true; }
    void IniPolaFormCzynnNaStan(framework::TStanowisko* St) override;
    void UaktListeCzynnNaStan(framework::TStanowisko* St) override;
    // The kind has no check box.
    bool UzupCzynnNaStan(framework::TStanowisko*, QObject*) override { return false; }
    // A new measurement with the group and lowering mark valid at the session date.
    std::unique_ptr<framework::TGenPomCzynnika>
    UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& Spec) override;
    void DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override;
    void DBReadCzynnNaStan(framework::TStanowisko*, db::Transaction&) override {}
    // The kind's rows of a block of sessions, and the lowering marks of the block's measurements
    // (one statement for all of them).
    bool DBReadPomBloku(framework::OgolnePomiarow& Ogolne, const framework::BlokSesji& Blok,
                        db::Transaction& Tr) override;

protected:
    // A stored measurement takes its lowering mark from DParBiol at the session date (read ahead
    // with its block of sessions, or looked up alone).
    void PoOdczycie(TPomCzynnikaBiol& p, db::Transaction& Tr) override;

private:
    QPointer<QListWidget> m_wybrane;
    QDate m_data;
};

} // namespace kelm::climate_load

Q_DECLARE_METATYPE(kelm::climate_load::TCzynnikBiolPozycja)
